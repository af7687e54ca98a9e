/*
 * Provides an editable table that takes blocks of tab-separated text from the clipboard, whether
 * the paste starts on the grid or inside an open cell editor. A block is split by SplitBlock and
 * checked by RefusedCell before anything is written, so one bad cell stops the whole paste.
 * PasteByRoad then hands the raw text to road_ or lets PasteText fill the cells from the current
 * one. edit remembers the open editor and fits it with an event filter that sends blocks to the
 * grid and keeps single values. Resizing and pasting commit an open edit first.
 */
#include "platform/qt/paste_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPersistentModelIndex>
#include <algorithm>

#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/vb_error.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/typed_box.h"

namespace kv {

// Masking the modifiers drops the keypad flag, so Shift+Insert counts from the number pad too.
bool IsPasteKey(const QKeyEvent* e) {
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return (e->key() == Qt::Key_Insert && mods == Qt::ShiftModifier) || e->matches(QKeySequence::Paste);
}

bool HoldsBreak(const QString& cell) {
    return cell.contains('\t') || cell.contains('\n') || cell.contains('\r');
}

// length tells the caller why: 0 for a tab or line end, otherwise the trimmed length that is over
// the limit. CellNotTakenText picks its wording by that zero. Blanks around the value do not count
// towards the limit.
bool CellNotTaken(const QString& cell, qsizetype& length) {
    length = 0;
    if (HoldsBreak(cell)) return true;
    const qsizetype kept = QStringView(cell).trimmed().size();
    if (kept <= static_cast<qsizetype>(kLongestBoxText)) return false;
    length = kept;
    return true;
}

std::optional<BlockCell> FirstCellNotTaken(const QList<QStringList>& block) {
    for (int i = 0; i < block.size(); ++i)
        for (int j = 0; j < block[i].size(); ++j)
            if (qsizetype length = 0; CellNotTaken(block[i][j], length)) return BlockCell{i, j, length};
    return std::nullopt;
}

std::string CellWithBreakText(const std::string& cell) {
    return "The cell pasted into " + cell +
           " holds a tab or a line end, so it is more than one value: nothing was pasted. Correct that cell "
           "where it was copied from, then paste again.";
}

std::string CellNotTakenText(const std::string& cell, const BlockCell& refused) {
    if (refused.length == 0) return CellWithBreakText(cell);
    return "The cell pasted into " + cell + " holds " + std::to_string(refused.length) +
           " characters, and a cell holds at most " + std::to_string(kLongestBoxText) +
           ": nothing was pasted. Correct that cell where it was copied from, then paste again.";
}

std::string CellsLeftOutText(int cells) {
    return "The pasted block reaches beyond the grid: " + std::to_string(cells) +
           (cells == 1 ? " cell was" : " cells were") + " left out.";
}

namespace {

// Sees the paste keys of one open cell editor before the editor does.
class CellEditorPaste : public QObject {
  public:
    CellEditorPaste(QLineEdit* editor, std::function<void(const QString&)> pasteBlock)
        : QObject(editor), editor_(editor), pasteBlock_(std::move(pasteBlock)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != editor_ || editor_->isReadOnly()) return false;
        if (e->type() == QEvent::KeyPress && IsPasteKey(static_cast<QKeyEvent*>(e))) {
            Paste();
            return true;
        }
        // The editor's own menu, its Paste taking the same road as the keys.
        if (e->type() == QEvent::ContextMenu && editor_->contextMenuPolicy() == Qt::DefaultContextMenu) {
            QMenu* menu = editor_->createStandardContextMenu();
            TakeMenuPaste(menu, [this] { Paste(); });
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
        return false;
    }

  private:
    // A lone value goes into the box, anything else to the grid: "12.5" followed by a line end is
    // one cell and is inserted, while "1", a tab and "2" make two cells and are handed over as the
    // unsplit text.
    void Paste() {
        const QClipboard* cb = QApplication::clipboard();
        const QString text = cb ? cb->text() : QString();
        const QList<QStringList> block = PasteGrid::SplitBlock(text);
        if (block.isEmpty()) return;
        // A blank cell too: what it means is the grid's (a cell of one blank may keep a result).
        const QString& cell = block.front().front();
        if (block.size() > 1 || block.front().size() > 1 || HoldsBreak(cell) || cell.trimmed().isEmpty()) {
            // The handler may close the editor; it goes only once the event is over.
            pasteBlock_(text);
            return;
        }
        const QString kept = cell.trimmed();
        if (!RefusedAsTooLong(editor_, kept.size())) editor_->insert(kept);
    }

    QLineEdit* editor_;
    std::function<void(const QString&)> pasteBlock_;
};

}  // namespace

// Paste is found by its translated label up to the tab, because the menu may append the shortcut:
// "&Paste", a tab and "Ctrl+V" are cut to "&Paste". The loop walks a copy of the action list, so
// changing the menu inside it does not upset the walk.
void TakeMenuPaste(QMenu* menu, const std::function<void()>& paste) {
    // The box's own action, which may be wired to a part of the box, gives way to one of the same look.
    for (QAction* own : menu->actions())
        if (own->text().section('\t', 0, 0) == QLineEdit::tr("&Paste")) {
            auto* held = new QAction(own->icon(), own->text(), menu);
            held->setEnabled(own->isEnabled());
            menu->insertAction(own, held);
            menu->removeAction(own);
            QObject::connect(held, &QAction::triggered, menu, paste);
        }
}

void PasteBlocksIntoGrid(QLineEdit* editor, std::function<void(const QString& text)> pasteBlock) {
    // Once per editor, however often the grid reopens it.
    if (editor->property(kPastesBlocksProperty).toBool()) return;
    editor->setProperty(kPastesBlocksProperty, true);
    editor->installEventFilter(new CellEditorPaste(editor, std::move(pasteBlock)));
}

PasteGrid::PasteGrid(QWidget* parent) : QTableWidget(parent) {
    // Copy reads only the first selected range, which relies on a selection being one rectangle.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    UseGridCells(this);
    verticalHeader()->setDefaultSectionSize(DisplayGrid::TwipsToPx(255));
    SetRows(10);
    SetCols(5);
}

QString PasteGrid::ColumnHeading(int col) { return QString::fromStdString(SheetColumnHeading(col)); }

// Writes the open editor's text into its cell, then closes it; does nothing when no edit is open.
// The remembered editor is preferred because the current cell may have moved on. NoHint keeps
// closeEditor from going down a row.
void PasteGrid::CommitEdit() {
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = openEditor_ ? openEditor_.data() : indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Gives the size first, then the cells row by row: a 2 by 3 grid gives "2x3" and six texts, which
// tells it from a 3 by 2 grid with the same texts. An open edit is read from its box without being
// committed.
std::vector<std::string> PasteGrid::Entries(const EntryReading& read) const {
    std::vector<std::string> out{std::to_string(rowCount()) + "x" + std::to_string(columnCount())};
    const auto* editor = state() == QAbstractItemView::EditingState && openCell_.isValid()
                             ? qobject_cast<const QLineEdit*>(openEditor_.data())
                             : nullptr;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            const QTableWidgetItem* it = item(r, c);
            const bool editing = editor && openCell_.row() == r && openCell_.column() == c;
            const std::string cell = (editing ? editor->text() : it ? it->text() : QString()).toStdString();
            out.push_back(read ? read(r, c, cell) : cell);
        }
    return out;
}

void PasteGrid::SetRows(int n) {
    if (n < 0) RaiseError(kErrIllegalCall);
    // Done before resizing, so that what is being typed is stored while its cell still exists.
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
    // Checked again here because the grid may have shrunk since SetTargetCell: target row 9 is out
    // of range after SetRows(5).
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

// Reads the text one character at a time: tabs part cells, line ends part rows, and a cell that
// opens with a quote may hold both. "1", a tab, "2" and CR LF give one row of two cells, with no
// empty row after it. Empty text gives no rows; a row returned has at least one cell, which the
// cell editor's Paste relies on.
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
                // A doubled quote inside a quoted cell stands for one quote; skipping the second
                // keeps it from closing the cell.
                cell += '"';
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        // Only a quote that begins a cell opens quoting, so the inch mark in 5" stays plain text.
        if (ch == '"' && !cellOpen) {
            quoted = cellOpen = lineOpen = true;
        } else if (ch == '\t') {
            row << cell;
            cell.clear();
            cellOpen = false;
            lineOpen = true;
        } else if (ch == '\r' || ch == '\n') {
            // CR LF counts as one line end; taken apart, it would add an empty row after each
            // line.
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
    // Closes a last line that has no line end, and also a quoted cell left open at the end. A text
    // ending in a tab gets an empty last cell.
    if (lineOpen) {
        row << cell;
        rows << row;
    }
    return rows;
}

// Shows a message and answers true when the block holds a cell that cannot be taken. Cells that
// would fall outside the grid are checked as well.
bool PasteGrid::RefusedCell(const QList<QStringList>& block) {
    const std::optional<BlockCell> at = FirstCellNotTaken(block);
    if (!at) return false;
    int r0 = currentRow(), c0 = currentColumn();
    if (r0 < 0 || c0 < 0) r0 = c0 = 0;
    // The cell as the sheet heads its row and column.
    const int r = r0 + at->row, c = c0 + at->col;
    const QTableWidgetItem* rowHead = verticalHeaderItem(r);
    const QTableWidgetItem* colHead = horizontalHeaderItem(c);
    // Without a header item, or past the grid's edge, the number stands in: current row 2 and
    // block row 1 give r = 3, named "row 4".
    const QString row = rowHead ? rowHead->text() : QString::number(r + 1);
    const QString col = colHead ? colHead->text() : ColumnHeading(c);
    MsgBox(CellNotTakenText("row " + row.toStdString() + ", column " + col.toStdString(), *at),
           vbOKOnly | vbExclamation, "Paste");
    return true;
}

// Answers how many cells were written. What reaches past the edge is dropped: a 3 by 2 block
// pasted at the bottom right cell writes 1. A refused block writes nothing and answers 0.
int PasteGrid::PasteText(const QString& text) {
    // An edit left open could write its own text over the pasted value when it closes.
    CommitEdit();
    const QList<QStringList> block = SplitBlock(text);
    if (RefusedCell(block)) return 0;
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
            // With keepOneBlank_ a cell of exactly one blank is kept; two blanks are still trimmed
            // to nothing.
            it->setText(keepOneBlank_ && cell == " " ? cell : cell.trimmed());
            ++written;
        }
    }
    return written;
}

void PasteGrid::PasteByRoad(const QString& text) {
    if (!road_) {
        PasteText(text);
        return;
    }
    CommitEdit();
    if (!RefusedCell(SplitBlock(text))) road_(text);
}

void PasteGrid::Paste() {
    const QClipboard* cb = QApplication::clipboard();
    if (cb) PasteByRoad(cb->text());
}

bool PasteGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QTableWidget::edit(index, trigger, event)) return false;
    if (QWidget* editor = indexWidget(index)) {
        // Kept for CommitEdit and Entries, which need the editor even after the current cell has
        // moved.
        openEditor_ = editor;
        openCell_ = index;
    }
    if (auto* box = qobject_cast<QLineEdit*>(indexWidget(index))) {
        const QPersistentModelIndex cell(index);
        PasteBlocksIntoGrid(box, [this, cell](const QString& text) {
            // From the editor's own cell, whichever cell is current.
            if (cell.isValid() && currentIndex() != QModelIndex(cell)) setCurrentIndex(cell);
            PasteByRoad(text);
        });
    }
    return true;
}

// Writes the selection as tab-separated lines, each ended by CR LF. A cell without an item is
// copied as empty so that the columns stay aligned. With nothing selected the clipboard is left as
// it was.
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
    if (IsPasteKey(e)) {
        Paste();
        return;
    }
    if ((e->key() == Qt::Key_Insert && mods == Qt::ControlModifier) || e->matches(QKeySequence::Copy)) {
        Copy();
        return;
    }
    // Enter moves down here only when no edit is open; during an edit, closeEditor makes the move.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::NoModifier &&
        state() != QAbstractItemView::EditingState) {
        NextRow();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void PasteGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The cell editor's Enter ends with this hint on the current cell; a move of the current cell to another
    // row ends an edit with it too, and is a move already.
    const bool enter = hint == QAbstractItemDelegate::SubmitModelCache && editor &&
                       currentIndex().isValid() &&
                       visualRect(currentIndex()).contains(editor->geometry().center());
    // enter is settled before this call, because the base class takes the editor away and the
    // position test needs it in place.
    QTableWidget::closeEditor(editor, hint);
    if (enter) NextRow();
}

void PasteGrid::NextRow() {
    const QModelIndex at = currentIndex();
    if (at.isValid() && at.row() + 1 < rowCount()) setCurrentIndex(model()->index(at.row() + 1, at.column()));
}

}  // namespace kv
