#pragma once
// The paste grid: a sheet whose columns are headed A, B, C ... and whose rows are numbered from 1. Screens
// reach a cell by TargetCell (column, row, both from 0) and read or write it through Value, as text.
// The user may type into cells, and paste a block copied from a spreadsheet or a word processor
// (tab-separated cells, one line per row) at the current cell with Shift+Ins or Ctrl+V; Ctrl+Ins or Ctrl+C
// copies the selected block the same way.
#include <QString>
#include <QStringList>
#include <QTableWidget>

namespace kv {

class PasteGrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit PasteGrid(QWidget* parent = nullptr);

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
    // keeps such cells (a sheet whose reader gives that blank a meaning of its own).
    int PasteText(const QString& text);
    void KeepOneBlankCells(bool keep) { keepOneBlank_ = keep; }
    // The clipboard's text, pasted as above.
    int Paste();
    // The selected cells as a tab-separated block, one line per row, put on the clipboard.
    void Copy();

    // Ends an edit in progress as leaving the cell does: the open cell editor's text goes into its cell and
    // the editor closes. A command that reads, fills or reshapes the sheet calls it first, since a command
    // reached by its access key leaves the focus (and the typed text) in the editor. Pasting and reshaping do
    // it themselves.
    void CommitEdit();

    // Splits copied cells: rows end at CR LF or LF (a final line end adds no row), cells at tabs; a cell in
    // double quotes may hold tabs, line ends and doubled quotes, as spreadsheets write them.
    static QList<QStringList> SplitBlock(const QString& text);

    // Column heading of a 0-based column: A..Z, AA, AB ...
    static QString ColumnHeading(int col);

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    int targetCol_ = 0, targetRow_ = 0;
    bool keepOneBlank_ = false;
};

}  // namespace kv
