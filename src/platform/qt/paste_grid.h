#pragma once
// The paste grid: a sheet whose columns are headed A, B, C ... and whose rows are numbered from 1. Screens
// reach a cell by TargetCell (column, row, both from 0) and read or write it through Value, as text.
// The user may type into cells, and paste a block copied from a spreadsheet or a word processor
// (tab-separated cells, one line per row) at the current cell with Shift+Ins or Ctrl+V; Ctrl+Ins or Ctrl+C
// copies the selected block the same way.
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/display_grid.h"

class QKeyEvent;
class QLineEdit;
class QMenu;

namespace kv {

// Shift+Ins, or the platform's paste keys (Ctrl+V).
bool IsPasteKey(const QKeyEvent* e);

// No grid takes a cell of copied text that holds a tab or a line end (a spreadsheet copies such a cell in
// double quotes: it is more than one value), nor one that would be longer than a box takes (kLongestBoxText
// of key_text.h, without the blanks around it), and nothing of its block is pasted.
bool HoldsBreak(const QString& cell);
struct BlockCell {
    int row = 0, col = 0;  // within the block, from 0
    qsizetype length = 0;  // the characters of a cell refused for its length (0: for a break)
};
// Whether no grid takes `cell`: `length` then holds its characters when it is refused for them, else 0.
bool CellNotTaken(const QString& cell, qsizetype& length);
std::optional<BlockCell> FirstCellNotTaken(const QList<QStringList>& block);
// The refusal of such a paste; `cell` names where the cell would have gone as its grid names it ("row 2,
// column B").
std::string CellNotTakenText(const std::string& cell, const BlockCell& refused);
std::string CellWithBreakText(const std::string& cell);
// The note after a paste whose block reached beyond its grid.
std::string CellsLeftOutText(int cells);

// A paste into a grid's open cell editor. A block of more than one cell goes to `pasteBlock`, which pastes it
// into the grid from the editor's cell as a paste on the grid does: the cells never run together in the one
// cell. One cell goes into the editor as typed text would, without the line end a spreadsheet copies after it
// (one holding a tab or a line end goes to `pasteBlock` too, to be refused there, and so does a blank one,
// which the grid writes as a paste on it does).
void PasteBlocksIntoGrid(QLineEdit* editor, std::function<void(const QString& text)> pasteBlock);
// What marks such an editor (a property of it).
inline constexpr const char* kPastesBlocksProperty = "kvPastesBlocksIntoGrid";
// Gives the Paste of a box's own menu (createStandardContextMenu) to `paste` instead of the box.
void TakeMenuPaste(QMenu* menu, const std::function<void()>& paste);

class PasteGrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit PasteGrid(QWidget* parent = nullptr);
    using QTableWidget::edit;

    int Rows() const { return rowCount(); }
    void SetRows(int n);
    int Cols() const { return columnCount(); }
    void SetCols(int n);

    // Selects the cell that Value reads and writes. Outside the sheet: run-time error 9.
    void SetTargetCell(int col, int row);
    int TargetCol() const { return targetCol_; }
    int TargetRow() const { return targetRow_; }
    // A cell never filled reads as an empty text.
    QString Value() const;
    void SetValue(const QString& s);

    void SetHeightTwips(int twips);

    // Pastes a block of text at the current cell (the top-left cell when there is none). Cells that would
    // fall outside the sheet are left out; the sheet keeps its size. Returns the number of cells written.
    // Each cell is pasted without the blanks around it, but for a cell of exactly one blank on a sheet that
    // keeps such cells (a sheet whose reader gives that blank a meaning of its own). A block with a cell no
    // grid takes (CellNotTaken) is refused, naming the cell, and nothing is written.
    int PasteText(const QString& text);
    void KeepOneBlankCells(bool keep) { keepOneBlank_ = keep; }
    // What a paste by the keys, on the sheet or in its open cell editor, does with its text: PasteText,
    // unless the screen holds pasted cells to a rule of its own (which then calls PasteText).
    void SetPasteRoad(std::function<void(const QString& text)> road) { road_ = std::move(road); }
    // Pastes `text` by that road, a block with a cell no grid takes refused first.
    void PasteByRoad(const QString& text);
    // The clipboard's text, pasted by that road.
    void Paste();
    // The selected cells as a tab-separated block, one line per row, put on the clipboard.
    void Copy();

    // Ends an edit in progress as leaving the cell does: the open cell editor's text goes into its cell (the
    // editor's own, whichever cell is current) and the editor closes. A command that reads, fills or reshapes
    // the sheet calls it first, since a command reached by its access key leaves the focus (and the typed
    // text) in the editor. Pasting and reshaping do it themselves.
    void CommitEdit();
    // What a screen holds on the sheet, for its typed work (Form::WatchTypedWork): its size, then every
    // cell's text row by row as `read` names it (EntryReading of display_grid.h), a cell whose editor is
    // open holding what the editor holds.
    std::vector<std::string> Entries(const EntryReading& read = {}) const;

    // Splits copied cells: rows end at CR LF or LF (a final line end adds no row), cells at tabs; a cell in
    // double quotes may hold tabs, line ends and doubled quotes, as spreadsheets write them.
    static QList<QStringList> SplitBlock(const QString& text);

    // Column heading of a 0-based column: A..Z, AA, AB ...
    static QString ColumnHeading(int col);

  protected:
    // Enter goes down to the next row, as on a sheet, once a typed cell is in: a column typed without a look
    // at the screen fills its cells one under the other.
    void keyPressEvent(QKeyEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // Every cell editor the sheet opens hands a pasted block back to the sheet.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

  private:
    // Refuses a block with a cell no grid takes, naming the sheet's cell.
    bool RefusedCell(const QList<QStringList>& block);
    void NextRow();

    int targetCol_ = 0, targetRow_ = 0;
    bool keepOneBlank_ = false;
    QPointer<QWidget> openEditor_;    // the editor opened last, on the current cell or (by code) on another
    QPersistentModelIndex openCell_;  // the cell it edits
    std::function<void(const QString&)> road_;
};

}  // namespace kv
