#pragma once
// The display grid: a table of text cells, rows and columns numbered from 0, with fixed (non-scrolling)
// header rows at the top and fixed columns at the left counted in. The screens drive it through a current
// cell (Row, Col, Text) and read and write sizes in twips, as their layouts are given in twips.
//
// Scrolling keeps the fixed rows and columns in place: the first visible scrolling row and column
// (TopRow, LeftCol) are shown right after the fixed ones. The grid scrolls by the mouse wheel, by its own
// scroll bars (shown when the cells do not fit) and when the current cell moves out of view.
#include <QFrame>
#include <QString>
#include <QStyleOptionViewItem>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QScrollBar;

namespace kv {

class DisplayGrid : public QFrame {
    Q_OBJECT
  public:
    explicit DisplayGrid(QWidget* parent = nullptr);

    // Sizes. Fixed rows and columns are counted in Rows and Cols and stay below them.
    int Rows() const { return rows_; }
    void SetRows(int n);
    int Cols() const { return cols_; }
    void SetCols(int n);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);

    // The current cell. Setting either from code raises RowColChange at once when the cell changes.
    // A row or column outside the grid raises run-time error 30009 / 30010.
    int Row() const { return row_; }
    void SetRow(int r);
    int Col() const { return col_; }
    void SetCol(int c);
    QString Text() const { return TextMatrix(row_, col_); }
    void SetText(const QString& s) { SetTextMatrix(row_, col_, s); }

    // Any cell by row and column, without moving the current cell.
    QString TextMatrix(int r, int c) const;
    void SetTextMatrix(int r, int c, const QString& s);
    void Clear();  // every cell's text, fixed ones included

    // First visible scrolling row and column; writing scrolls (clamped to the scrolling part).
    int TopRow() const { return topRow_; }
    void SetTopRow(int r);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int c);

    // Heights and widths in twips.
    int RowHeight(int r) const;
    void SetRowHeight(int r, int twips);
    int ColWidth(int c) const;
    void SetColWidth(int c, int twips);

    // 0 left, 1 right, 2 centre. ColAlignment applies to the scrolling cells of column c,
    // FixedAlignment to its fixed cells.
    void SetColAlignment(int c, int alignment);
    int ColAlignment(int c) const;
    void SetFixedAlignment(int c, int alignment);
    int FixedAlignment(int c) const;

    // Top of row r and left of column c within the control, in twips, as the grid is scrolled now.
    // Together with the control's own left and top they place an edit box over a cell.
    int RowPos(int r) const;
    int ColPos(int c) const;

    // Control geometry in twips (left, top, width, height within the parent).
    void MoveTwips(int left, int top, int width, int height);
    int LeftTwips() const;
    int TopTwips() const;
    int WidthTwips() const;
    int HeightTwips() const;

    // The grid's own scroll bars, shown when needed (default) or never.
    void SetScrollBarsEnabled(bool on);
    // Whether the current cell shows as picked (the default). A table only to be read turns it off, so that
    // no cell of it stands out as chosen.
    void SetHighLight(bool on);
    // Tab and Shift+Tab move the current cell right and left, on into the next row at the end of one and
    // back into the previous row at its start, as on a sheet typed into. Off (the default), they leave the
    // grid for the next control, as in any other control.
    void SetTabMovesCell(bool on) { tabMovesCell_ = on; }

    QTableWidget* table() const { return table_; }

    // A cell as it is drawn: its text, alignment, font and box. A figure too wide for its cell is drawn in a
    // smaller font (down to 1.25 points below the grid's) with every digit, and only where that does not hold
    // it in E notation with as many of its digits as fit (FigureThatFits); a text too wide is drawn from its
    // first character: nothing is ever cut on the left. TextMatrix keeps the whole text, and the cell's tip
    // shows it.
    QStyleOptionViewItem CellOption(int r, int c) const;

    // Twips <-> pixels at the screen's logical resolution (15 twips per pixel at 96 DPI).
    static int TwipsToPx(int twips);
    static int PxToTwips(int pixels);

  signals:
    void RowColChange();
    // Button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x and y in twips within the control.
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    // The key's character code; a handler may set it to 0 to swallow the key.
    void KeyPress(int& keyAscii);
    // The first visible row or column changed.
    void Scroll();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QTableWidgetItem* ItemAt(int r, int c);
    void ApplyAlignment(int c);
    void ApplyScroll();
    void UpdateScrollBars();
    int MaxTopRow() const;
    int MaxLeftCol() const;
    void MoveCurrent(int r, int c, bool fromUser);
    void SyncTableCurrent();  // puts the table's own current cell on ours (none on a fixed cell)
    void EnsureCurrentVisible();
    void StyleCell(int r, int c);
    void OnTableCurrentChanged(int r, int c);

    QTableWidget* table_;
    QScrollBar* vbar_;
    QScrollBar* hbar_;
    bool scrollBarsOn_ = true;
    bool tabMovesCell_ = false;
    bool syncing_ = false;
    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    int row_ = 0, col_ = 0;
    int topRow_ = 0, leftCol_ = 0;
    QList<int> colAlign_, fixedAlign_;
    QList<int> rowPx_, colPx_;  // sizes in pixels; Qt reports 0 for a hidden row or column
};

// Whether a text is a figure: a decimal number, blanks around it aside ("12.5", "-.003", "1.5E+10").
bool IsFigureText(const QString& text);
// A figure as it fits a room: whole when `fits` takes it, else in E notation with the most of its significant
// digits that fit, cut and not rounded, so that every digit shown is one of the figure's ("2226487233.393"
// -> "2.226487E+09"); with one digit when none fits. A text that is no figure comes back as it is.
QString FigureThatFits(const QString& text, const std::function<bool(const QString&)>& fits);
// Gives a table of another kind (an editing sheet) the cells of the display grid: a figure too wide in E
// notation, any other text too wide from its first character, the whole text in the tip.
void UseGridCells(QTableWidget* table);
// A cell of such a table as it is drawn in a box of `width` by `height` pixels (its grid lines counted in).
QStyleOptionViewItem GridCellOption(const QTableWidget* table, int r, int c, int width, int height);

// A label that shows a figure beside a grid's (a total under its column): the figure as it fits the label
// (FigureThatFits), its tip the whole figure when it is shortened.
void SetFigureText(QLabel* label, const QString& text);

// A grid for a screen that scrolls several grids together with scroll bars of its own: the grid gets its
// object name, no scroll bars and the fixed rows and columns given (none unless asked); rows and columns stay
// as a new grid has them until the screen sizes it.
DisplayGrid* NewGrid(QWidget* parent, const char* name, int fixedRows = 0, int fixedCols = 0);

// How a screen's typed work names a cell's text (row and column in the grid): a number cell as the value its
// screen's accepting reads (HeldNumber of form.h), so that a number typed back in another form is no change.
// None: every cell by its text.
using EntryReading = std::function<std::string(int row, int col, const std::string& text)>;

// What a screen holds in a grid, for its typed work (Form::WatchTypedWork): the grid's size, then every
// cell's text row by row, as `read` names it. The cell (row, col), when given, holds `text` instead: the edit
// box over it, typed and not yet written back.
std::vector<std::string> GridEntries(const DisplayGrid& grid, int row = -1, int col = -1,
                                     const QString& text = {}, const EntryReading& read = {});

}  // namespace kv
