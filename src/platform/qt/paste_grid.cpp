#include "platform/qt/paste_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "platform/basic/conversions.h"
#include "platform/basic/vb_error.h"
#include "platform/qt/display_grid.h"

namespace kv {

PasteGrid::PasteGrid(QWidget* parent) : QTableWidget(parent) {
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(DisplayGrid::TwipsToPx(255));
    SetRows(10);
    SetCols(5);
}

QString PasteGrid::ColumnHeading(int col) { return QString::fromStdString(SheetColumnHeading(col)); }

void PasteGrid::CommitEdit() {
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void PasteGrid::SetRows(int n) {
    if (n < 0) RaiseError(kErrIllegalCall);
    CommitEdit();
    setRowCount(n);
}

void PasteGrid::SetCols(int n) {
    if (n < 0) RaiseError(kErrIllegalCall);
    CommitEdit();
    setColumnCount(n);
    QStringList heads;
    for (int c = 0; c < n; ++c) heads << ColumnHeading(c);
    setHorizontalHeaderLabels(heads);
}

void PasteGrid::SetTargetCell(int col, int row) {
    if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount()) RaiseError(kErrSubscript);
    targetCol_ = col;
    targetRow_ = row;
}

QString PasteGrid::Value() const {
    if (targetCol_ >= columnCount() || targetRow_ >= rowCount()) RaiseError(kErrSubscript);
    const QTableWidgetItem* it = item(targetRow_, targetCol_);
    return it ? it->text() : QString();
}

void PasteGrid::SetValue(const QString& s) {
    if (targetCol_ >= columnCount() || targetRow_ >= rowCount()) RaiseError(kErrSubscript);
    QTableWidgetItem* it = item(targetRow_, targetCol_);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(targetRow_, targetCol_, it);
    }
    it->setText(s);
}

void PasteGrid::SetHeightTwips(int twips) { resize(width(), DisplayGrid::TwipsToPx(std::max(0, twips))); }

QList<QStringList> PasteGrid::SplitBlock(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;    // inside a quoted cell
    bool cellOpen = false;  // the cell has begun (text or an opening quote)
    bool lineOpen = false;  // the line has begun, so the end of the text closes a real row
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (quoted) {
            if (ch != '"') {
                cell += ch;
            } else if (i + 1 < text.size() && text.at(i + 1) == '"') {
                cell += '"';
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        if (ch == '"' && !cellOpen) {
            quoted = cellOpen = lineOpen = true;
        } else if (ch == '\t') {
            row << cell;
            cell.clear();
            cellOpen = false;
            lineOpen = true;
        } else if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') ++i;
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            cellOpen = lineOpen = false;
        } else {
            cell += ch;
            cellOpen = lineOpen = true;
        }
    }
    if (lineOpen) {
        row << cell;
        rows << row;
    }
    return rows;
}

int PasteGrid::PasteText(const QString& text) {
    CommitEdit();
    const QList<QStringList> block = SplitBlock(text);
    int r0 = currentRow(), c0 = currentColumn();
    if (r0 < 0 || c0 < 0) r0 = c0 = 0;
    int written = 0;
    for (int i = 0; i < block.size() && r0 + i < rowCount(); ++i) {
        for (int j = 0; j < block[i].size() && c0 + j < columnCount(); ++j) {
            QTableWidgetItem* it = item(r0 + i, c0 + j);
            if (!it) {
                it = new QTableWidgetItem;
                setItem(r0 + i, c0 + j, it);
            }
            const QString& cell = block[i][j];
            it->setText(keepOneBlank_ && cell == " " ? cell : cell.trimmed());
            ++written;
        }
    }
    return written;
}

int PasteGrid::Paste() {
    const QClipboard* cb = QApplication::clipboard();
    return cb ? PasteText(cb->text()) : 0;
}

void PasteGrid::Copy() {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty()) return;
    const QTableWidgetSelectionRange& s = ranges.first();
    QString out;
    for (int r = s.topRow(); r <= s.bottomRow(); ++r) {
        QStringList cells;
        for (int c = s.leftColumn(); c <= s.rightColumn(); ++c) {
            const QTableWidgetItem* it = item(r, c);
            cells << (it ? it->text() : QString());
        }
        out += cells.join('\t') + "\r\n";
    }
    if (QClipboard* cb = QApplication::clipboard()) cb->setText(out);
}

void PasteGrid::keyPressEvent(QKeyEvent* e) {
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if ((e->key() == Qt::Key_Insert && mods == Qt::ShiftModifier) || e->matches(QKeySequence::Paste)) {
        Paste();
        return;
    }
    if ((e->key() == Qt::Key_Insert && mods == Qt::ControlModifier) || e->matches(QKeySequence::Copy)) {
        Copy();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

}  // namespace kv
