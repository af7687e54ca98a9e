/*
 * Takes two-level factors in a grid, one to a row, and holds typed and pasted text to the same key
 * rule for each column: typing through the cell delegate, pasting through PasteHeldToKeyRule. OK
 * first closes an open cell editor, then reads all rows, has them checked and asks the user to
 * confirm their number. Only after that are they stored in RankedDesign and the interaction screen
 * named in Rec.WhichForm. A refusal on the way leaves the grid as it is.
 */
#include "design/auto/screens/DA03New2Lev.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdint>

#include "core/experiment_record.h"
#include "core/file_text_keys.h"
#include "core/file_widths.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/auto/screens/ranked_screen.h"
#include "design/factor_levels.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DA03New2Lev, DA03New2Lev);

namespace {

// The values serve both as grid columns and as indices into the cells arrays of GridRows and
// Command1_Click, so the three must keep the same order.
enum GridColumn { kName = 0, kLevel1 = 1, kLevel2 = 2 };

// The most characters the experiment file keeps of a cell's text: the name and Level 1 are fixed-width
// fields; Level 2 is kept whole (0).
size_t CellWidth(int column) {
    return column == kName ? file_width::FactorName : column == kLevel1 ? file_width::LevelDesc1 : 0;
}

std::string CellKeyRefusal(int column, const TextAroundKey& text, int key) {
    const size_t width = CellWidth(column);
    // A width of 0 means no limit in this file and is turned into the largest size before it goes
    // out as one.
    return FactorKeyRefusal(text, key, width == 0 ? SIZE_MAX : width);
}

// Typing into a cell stops at what the experiment file keeps of its text, and no cell takes what the file
// would not give back as typed.
class FileWidthCells : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* box = qobject_cast<QLineEdit*>(editor)) {
            const int column = index.column();
            // A width of 0 must not reach setMaxLength, which would then let nothing be typed into
            // Level 2.
            if (CellWidth(column) != 0) box->setMaxLength(static_cast<int>(CellWidth(column)));
            // The first function decides whether a key is taken, the second words the note for a
            // refused one. Both hold the column by value, as the editor calls them after this
            // function has returned.
            KeepInsertionsToPlacedKeyRule(
                box, BoxHolds::Text(),
                [column](const TextAroundKey& text, int key) {
                    return CellKeyRefusal(column, text, key).empty();
                },
                [column](const TextAroundKey& text, int key) {
                    return QString::fromStdString(KeyRefusedText(key, CellKeyRefusal(column, text, key)));
                });
        }
        return editor;
    }
    // A cell left shows its text as the file will give it back.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QLineEdit*>(editor)) {
            model->setData(index, QString::fromStdString(FileKeptText(box->text().toStdString())));
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

// A block pasted from the clipboard goes through the cells' key rule as typing does: each cell keeps the
// characters its rule takes. `note` gets the note of the first character left out.
QString BlockHeldToKeyRule(const QString& text, int firstColumn, QString& note) {
    QStringList rows;
    for (const QStringList& cells : PasteGrid::SplitBlock(text)) {
        QStringList kept;
        for (int j = 0; j < cells.size(); ++j) {
            QString held;
            // It grows only with the characters kept, in step with held. If the third character of
            // a cell is refused, the fourth is judged as though it followed the second.
            TextAroundKey around;  // held, as the rule reads it
            for (const QChar ch : cells[j].trimmed()) {
                // The block's first cell falls on firstColumn, so with a paste at Level 1 its
                // second cell is held to the rule of Level 2. Columns past the third have no width
                // limit.
                const std::string why = CellKeyRefusal(firstColumn + j, around, ch.unicode());
                if (why.empty()) {
                    held += ch;
                    TakeText(around, QStringView(&ch, 1));
                } else if (note.isEmpty()) {
                    note = QString::fromStdString(KeyRefusedText(ch.unicode(), why));
                }
            }
            kept << held;
        }
        rows << kept.join('\t');
    }
    return rows.join('\n');
}

}  // namespace

void DA03New2Lev::CreateControls() {
    SetCaption("Input of 2-Level Factors" + std::string(45, ' ') + "Kestrava-4");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 8400, 6600);
    setFixedSize(size());

    RankedLabel(this, "Label1",
                "Enter one factor per row: its name and the texts of its two levels. Rows without a name are "
                "passed over.",
                360, 180, 7680, 480);
    FactorGrid = new PasteGrid(this);
    FactorGrid->setObjectName("FactorGrid");
    FactorGrid->SetRows(kRankedGridRows);
    FactorGrid->SetCols(3);
    SetGridHeadings(*FactorGrid, {"Factor", "Level 1", "Level 2"}, 0);
    FactorGrid->setColumnWidth(kName, TwipsToPixelsX(3300));
    FactorGrid->setColumnWidth(kLevel1, TwipsToPixelsX(1800));
    FactorGrid->horizontalHeader()->setStretchLastSection(true);
    FactorGrid->setItemDelegate(new FileWidthCells(FactorGrid));
    // Leads the grid's pastes through the column rules that the delegate applies to typing.
    FactorGrid->SetPasteRoad([this](const QString& text) { PasteHeldToKeyRule(text); });
    PlaceTwips(FactorGrid, 360, 720, 7680, 4800);

    Command1 = NewButton(this, "Command1", "Enter Dummy Data", 360, 5760, 1920, 450);
    cmdOk = NewButton(this, "cmdOk", "&OK", 3000, 5760, 1560, 450);
    cmdCancel = NewButton(this, "cmdCancel", "&Cancel", 4740, 5760, 1560, 450);
    cmdHelp = NewButton(this, "cmdHelp", "&Help", 6480, 5760, 1560, 450);
    SetCancelButton(cmdCancel);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    KeysBackAfterButtons(this, [this]() -> QWidget* { return FactorGrid; });
}

void DA03New2Lev::Form_Load() {
    BeginLoad();
    // What is typed first goes into the first factor's name.
    FactorGrid->setCurrentCell(0, kName);
    FactorGrid->setFocus();
    // The factors typed here are lost by Cancel, and kept by the design's end alone.
    WatchTypedWork([this] { return FactorGrid->Entries(); });
}

void DA03New2Lev::PasteHeldToKeyRule(const QString& text) {
    QString note;
    // The current column is -1 when no cell is current; the block is then judged from the name
    // column.
    FactorGrid->PasteText(BlockHeldToKeyRule(text, std::max(FactorGrid->currentColumn(), 0), note));
    // Refused characters are left out without stopping the paste, so the note comes once the rest
    // is in the grid.
    if (!note.isEmpty()) ShowRefusedKey(FactorGrid, note);
}

std::vector<FactorRow> DA03New2Lev::GridRows() {
    // A cell being typed in counts with what it shows.
    FactorGrid->setCurrentCell(kRankedGridRows - 1, kName);
    FactorGrid->setCurrentCell(0, kName);
    std::vector<FactorRow> rows;
    // Blank rows are returned too, so an index in the result is also the row in the grid.
    for (int r = 0; r < kRankedGridRows; ++r) {
        FactorRow row;
        std::string* cells[] = {&row.Name, &row.Level1, &row.Level2};
        for (int c = kName; c <= kLevel2; ++c) {
            // SetTargetCell takes the column first, unlike setCurrentCell above, which takes the
            // row first.
            FactorGrid->SetTargetCell(c, r);
            *cells[c] = FactorGrid->Value().toStdString();
        }
        rows.push_back(row);
    }
    return rows;
}

void DA03New2Lev::Command1_Click() {
    std::string refusal;
    const int m = DummyFactorCount(InputBox("Enter the number of factors"), refusal);
    if (!refusal.empty()) {
        MsgBox(refusal, vbExclamation, "Invalid");
        return;
    }
    // Factors count from 1 and grid rows from 0, so factor 1 fills row 0. With m = 3 the rows 0 to
    // 2 are overwritten and later rows keep what they hold.
    for (int k = 1; k <= m; ++k) {
        const FactorRow row = DummyFactorRow(k);
        const std::string* cells[] = {&row.Name, &row.Level1, &row.Level2};
        for (int c = kName; c <= kLevel2; ++c) {
            FactorGrid->SetTargetCell(c, k - 1);
            FactorGrid->SetValue(QString::fromStdString(*cells[c]));
        }
    }
}

void DA03New2Lev::cmdOk_Click() {
    // Read once, so that the rows checked here are the very rows stored below.
    const std::vector<FactorRow> rows = GridRows();
    const FactorCheckOutcome o = CheckFactorRows(rows);
    if (o.kind != FactorCheck::Ok) {
        MsgBox(FactorCheckMessage(o), vbExclamation, FactorCheckCaption(o));
        return;
    }
    // Nothing outside the grid has changed up to this point, so a No simply returns to the entry.
    if (MsgBox(FactorCountQuestion(o.count), vbYesNo | vbQuestion, "Factor Verification") == vbNo) return;
    StoreFactorRows(rows, RankedDesign);
    Rec.WhichForm = ScreenCode::DA03NewInteraction;
    Hide();
}

void DA03New2Lev::cmdCancel_Click() { LeaveByCancel(); }

void DA03New2Lev::cmdHelp_Click() { ShowScreenHelp(help::RankedInteractionDesign); }

}  // namespace kv
