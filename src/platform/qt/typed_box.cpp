#include "platform/qt/typed_box.h"

#include <QLineEdit>
#include <memory>

#include "platform/qt/controls.h"
#include "platform/qt/form.h"

namespace kv {

QString TextKeptByKey(const QLineEdit* box) {
    QString kept = box->text();
    if (box->hasSelectedText()) kept.remove(box->selectionStart(), box->selectedText().size());
    return kept;
}

void KeepInsertionsToKeyRule(QLineEdit* box, KeyRule accept) {
    // The text before the user's edit: textEdited comes before textChanged, and a text put right here is
    // followed by the edit's own, stale textChanged, so the box is asked rather than the signal.
    auto before = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [box, before] { *before = box->text(); });
    QObject::connect(box, &QLineEdit::textEdited, box, [box, before, accept = std::move(accept)] {
        const QString now = box->text();
        const QString& was = *before;
        qsizetype head = 0;
        while (head < now.size() && head < was.size() && now[head] == was[head]) ++head;
        qsizetype tail = 0;
        while (tail < now.size() - head && tail < was.size() - head &&
               now[now.size() - 1 - tail] == was[was.size() - 1 - tail])
            ++tail;
        const QString inserted = now.mid(head, now.size() - head - tail);
        QString kept;
        bool refused = false;
        for (qsizetype i = 0; i < inserted.size(); ++i) {
            // An emoji's two halves stand or fall together.
            const qsizetype n = inserted[i].isHighSurrogate() && i + 1 < inserted.size() ? 2 : 1;
            if (accept(now.left(head) + kept + now.right(tail), inserted[i].unicode()))
                kept += inserted.mid(i, n);
            else
                refused = true;
            i += n - 1;
        }
        if (!refused) return;
        box->setText(now.left(head) + kept + now.right(tail));
        box->setCursorPosition(static_cast<int>(head + kept.size()));
        box->setModified(true);
        ScreenBeep();
    });
}

GridEditBox::GridEditBox(QWidget* parent) : QLineEdit(parent) {}

void GridEditBox::Bind(DisplayGrid* grid, int row, int col) {
    grid_ = grid;
    row_ = row;
    col_ = col;
}

void GridEditBox::Unbind() { Bind(nullptr, -1, -1); }

void GridEditBox::OpenOn(DisplayGrid* grid, int row, int col, int widthTwips, int heightTwips) {
    PlaceTwips(this, grid->LeftTwips() + grid->ColPos(col), grid->TopTwips() + grid->RowPos(row), widthTwips,
               heightTwips);
    Bind(grid, row, col);
    Reload();
    show();
    raise();
}

bool GridEditBox::CellExists() const {
    return grid_ && row_ >= 0 && row_ < grid_->Rows() && col_ >= 0 && col_ < grid_->Cols();
}

bool GridEditBox::WriteBack() {
    if (!CellExists()) return false;
    grid_->SetTextMatrix(row_, col_, text());
    return true;
}

void GridEditBox::Reload() {
    if (CellExists()) setText(grid_->TextMatrix(row_, col_));
}

GridEditBox* NewGridEditBox(QWidget* screen, KeyRule accept) {
    auto* box = new GridEditBox(screen);
    box->setObjectName("Text1");
    box->setFrame(false);
    box->hide();
    box->installEventFilter(screen);
    KeepInsertionsToKeyRule(box, [accept = std::move(accept)](const QString& text, int key) {
        return key >= 32 && key != 127 && accept(text, key);
    });
    return box;
}

}  // namespace kv
