// The two grid controls, driven as the screens drive them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "platform/basic/vb_error.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/paste_grid.h"

namespace kv {
namespace {

// A grid of 10 rows by 6 columns with one fixed row and column. The offscreen platform reports 96 DPI, so
// 15 twips are one pixel.
class DisplayGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid.SetRows(10);
        grid.SetCols(6);
        grid.resize(400, 200);
    }
    DisplayGrid grid;
};

TEST_F(DisplayGridTest, CurrentCellFromCodeRaisesRowColChangeAtOnceAndAddressesTheText) {
    QSignalSpy spy(&grid, &DisplayGrid::RowColChange);
    grid.SetRow(3);
    EXPECT_EQ(spy.count(), 1) << "raised by the move itself, not later by the event loop";
    grid.SetCol(4);
    EXPECT_EQ(spy.count(), 2);
    grid.SetCol(4);
    EXPECT_EQ(spy.count(), 2) << "no change, no event";
    grid.SetText("12.5");
    EXPECT_EQ(grid.TextMatrix(3, 4), "12.5");
    EXPECT_EQ(grid.table()->item(3, 4)->text(), "12.5");

    // A busy flag set around a move, as the screens do, sees the event inside the move.
    bool busy = false, sawBusy = false;
    QObject::connect(&grid, &DisplayGrid::RowColChange, [&] { sawBusy = busy; });
    busy = true;
    grid.SetRow(0);  // a fixed row is addressable from code, to write its heading
    busy = false;
    EXPECT_TRUE(sawBusy);
    grid.SetText("Trial");
    EXPECT_EQ(grid.TextMatrix(0, 4), "Trial");
    EXPECT_EQ(grid.Text(), "Trial");
}

TEST_F(DisplayGridTest, OutOfRangeCellsRaiseAndLeaveTheCurrentCell) {
    grid.SetRow(2);
    EXPECT_THROW(grid.SetRow(10), VbError);
    EXPECT_THROW(grid.SetCol(-1), VbError);
    EXPECT_THROW(grid.TextMatrix(0, 6), VbError);
    EXPECT_EQ(grid.Row(), 2);
    // Shrinking the grid pulls the current cell inside it.
    grid.SetRow(9);
    grid.SetRows(5);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_NO_THROW(grid.SetText("x"));
}

TEST_F(DisplayGridTest, SizesAndPositionsInTwips) {
    grid.SetColWidth(0, 230);
    grid.SetColWidth(1, 1165);
    grid.SetColWidth(2, 1200);
    grid.SetRowHeight(0, 300);
    grid.SetRowHeight(1, 240);
    EXPECT_EQ(grid.ColWidth(2), 1200);  // 80 px at 96 DPI
    EXPECT_EQ(grid.table()->columnWidth(2), 80);
    EXPECT_EQ(grid.RowHeight(0), 300);
    // Positions within the control count the 1-pixel border (15 twips).
    EXPECT_EQ(grid.ColPos(0), 15);
    EXPECT_EQ(grid.ColPos(2), 15 + 225 + 1170);  // 230 and 1165 twips round to whole pixels
    EXPECT_EQ(grid.RowPos(2), 15 + 300 + 240);

    grid.MoveTwips(1500, 300, 6000, 3000);
    EXPECT_EQ(grid.geometry(), QRect(100, 20, 400, 200));
    EXPECT_EQ(grid.LeftTwips(), 1500);
    EXPECT_EQ(grid.HeightTwips(), 3000);
}

TEST_F(DisplayGridTest, ScrollingKeepsFixedCellsAndMovesPositions) {
    QSignalSpy scrolls(&grid, &DisplayGrid::Scroll);
    grid.SetTopRow(4);
    grid.SetLeftCol(3);
    EXPECT_EQ(grid.TopRow(), 4);
    EXPECT_EQ(grid.LeftCol(), 3);
    EXPECT_EQ(scrolls.count(), 2);
    // The fixed row and column stay in place; row 4 follows row 0 directly.
    EXPECT_FALSE(grid.table()->isRowHidden(0));
    EXPECT_TRUE(grid.table()->isRowHidden(1));
    EXPECT_TRUE(grid.table()->isRowHidden(3));
    EXPECT_FALSE(grid.table()->isColumnHidden(0));
    EXPECT_TRUE(grid.table()->isColumnHidden(2));
    EXPECT_EQ(grid.RowPos(4), 15 + grid.RowHeight(0));
    EXPECT_EQ(grid.ColPos(3), 15 + grid.ColWidth(0));
    EXPECT_LT(grid.RowPos(2), grid.RowPos(4)) << "a row scrolled out lies above the visible ones";

    // Out-of-range values are held to the grid: never a fixed row, never past the last.
    grid.SetTopRow(0);
    EXPECT_EQ(grid.TopRow(), 1);
    grid.SetTopRow(99);
    EXPECT_EQ(grid.TopRow(), 9);
    // One column past the last scrolls every scrolling column out of view.
    grid.SetLeftCol(6);
    EXPECT_EQ(grid.LeftCol(), 6);
    for (int c = 1; c < 6; ++c) EXPECT_TRUE(grid.table()->isColumnHidden(c));

    // A grid without fixed rows shows its first row again.
    grid.SetFixedRows(0);
    EXPECT_EQ(grid.TopRow(), 0);
    EXPECT_FALSE(grid.table()->isRowHidden(0));
}

TEST(DisplayGridStrip, ShrinkingUnderTheCurrentCellScrollsNothing) {
    // A new grid made a one-column strip without fixed cells before it has its size, as the value strip
    // beside the results: the column under the current cell goes, and the first row must stay in view.
    DisplayGrid strip;
    strip.SetFixedRows(0);
    strip.SetFixedCols(0);
    QSignalSpy spy(&strip, &DisplayGrid::RowColChange);
    strip.SetRows(8);
    strip.SetCols(1);
    strip.resize(80, 8 * strip.table()->rowHeight(0));
    strip.show();
    QApplication::processEvents();
    EXPECT_EQ(strip.TopRow(), 0);
    EXPECT_FALSE(strip.table()->isRowHidden(0));
    EXPECT_EQ(strip.Col(), 0);
    EXPECT_EQ(spy.count(), 0) << "no move of the user's";
}

TEST_F(DisplayGridTest, UserMovesRaiseRowColChangeAndScrollIntoView) {
    grid.resize(400, 100);  // room for a few rows only
    grid.show();
    QSignalSpy spy(&grid, &DisplayGrid::RowColChange);
    grid.table()->setFocus();
    for (int i = 0; i < 8; ++i) QTest::keyClick(grid.table(), Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 9);
    EXPECT_EQ(spy.count(), 8);
    EXPECT_GT(grid.TopRow(), 1) << "the last row was brought into view";
    QTest::keyClick(grid.table(), Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 9);
    QTest::keyClick(grid.table(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.TopRow(), 1);

    int seen = 0;
    QObject::connect(&grid, &DisplayGrid::KeyPress, [&](int& k) { seen = k; });
    QTest::keyClick(grid.table(), '7');
    EXPECT_EQ(seen, '7');
    QTest::keyClick(grid.table(), Qt::Key_Return);
    EXPECT_EQ(seen, 13);
}

TEST_F(DisplayGridTest, AlignmentCentresScrollingAndFixedCellsSeparately) {
    grid.SetTextMatrix(0, 2, "head");
    grid.SetTextMatrix(5, 2, "cell");
    grid.SetColAlignment(2, 2);
    EXPECT_EQ(grid.table()->item(5, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(grid.table()->item(0, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    grid.SetFixedAlignment(2, 1);
    EXPECT_EQ(grid.table()->item(0, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    grid.SetTextMatrix(7, 2, "later");  // a cell created afterwards takes its column's alignment
    EXPECT_EQ(grid.table()->item(7, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

struct SplitCase {
    const char* name;
    QString text;
    QList<QStringList> rows;
};

class SplitBlockTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitBlockTest, SplitsCopiedCells) {
    EXPECT_EQ(PasteGrid::SplitBlock(GetParam().text), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, SplitBlockTest,
    ::testing::Values(SplitCase{"spreadsheet", "1\t2\t3\r\n4\t5\t6\r\n", {{"1", "2", "3"}, {"4", "5", "6"}}},
                      SplitCase{"lf_without_final_end", "1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
                      SplitCase{
                          "empty_cells_kept", "\t2\t\r\n\r\n5\t\t", {{"", "2", ""}, {""}, {"5", "", ""}}},
                      SplitCase{"quoted_cell",
                                "\"a\tb\"\t\"say \"\"hi\"\"\"\r\n\"x\ny\"\r\n",
                                {{"a\tb", "say \"hi\""}, {"x\ny"}}},
                      SplitCase{"nothing", "", {}}),
    [](const auto& tp) { return std::string(tp.param.name); });

// A figure wider than its room: whole while it fits, else in E notation by as many of its leading digits as
// fit, cut (never rounded up), trailing zeros of the shown digits dropped. Rooms in characters.
TEST(FigureThatFits, KeepsTheLeadingDigitsInENotation) {
    const struct {
        const char* text;
        int room;
        const char* shown;
    } cases[] = {
        {"477375189.306", 13, "477375189.306"},  // fits: whole
        {"2226487233.393", 12, "2.226487E+09"},
        {"2226487233.393", 9, "2.226E+09"},  // no room for all: the first digits, cut
        {"-59999920001.885", 12, "-5.99999E+10"},
        {"99999999999.999", 9, "9.999E+10"},  // cut, not rounded up to 1E+11
        {"1000000000.5", 9, "1E+09"},         // the zeros after the shown digit are dropped
        {".0000123456", 9, "1.234E-05"},
        {"-0.000000012", 7, "-1E-08"},
        {" 1.5E+300 ", 8, "1.5E+300"},
        {"12345678", 2, "1E+07"},  // not even that fits: the shortest form
        {"0.00000000", 3, "0"},
        {"P O O L E D", 3, "P O O L E D"},  // no figure: left as it is
        {"-----", 2, "-----"},
        {"1-2", 1, "1-2"},
    };
    for (const auto& c : cases) {
        const auto fits = [&c](const QString& t) { return t.size() <= c.room; };
        EXPECT_EQ(FigureThatFits(c.text, fits).toStdString(), c.shown) << c.text << " in " << c.room;
    }
}

// The grid draws what FigureThatFits gives for the cell's room and keeps the whole text; a name too wide
// shows from its first letter whatever its alignment.
TEST(DisplayGridCells, AFigureTooWideIsDrawnInENotationAndTheTextKeptWhole) {
    DisplayGrid grid;
    grid.SetRows(2);
    grid.SetCols(2);
    grid.SetColWidth(1, 900);  // 60 pixels
    grid.SetColAlignment(1, 1);
    grid.SetTextMatrix(1, 1, "9882709475.388");
    grid.SetTextMatrix(0, 1, "Sum of squares of the factors");
    grid.resize(400, 100);
    const QStyleOptionViewItem figure = grid.CellOption(1, 1);
    EXPECT_TRUE(figure.text.startsWith("9.88")) << figure.text.toStdString();
    EXPECT_TRUE(figure.text.endsWith("E+09")) << figure.text.toStdString();
    EXPECT_TRUE(figure.displayAlignment & Qt::AlignRight);
    EXPECT_EQ(grid.TextMatrix(1, 1), "9882709475.388");
    grid.SetFixedAlignment(1, 1);
    const QStyleOptionViewItem name = grid.CellOption(0, 1);
    EXPECT_TRUE(name.displayAlignment & Qt::AlignLeft);
    grid.SetTextMatrix(1, 1, "12.5");
    EXPECT_EQ(grid.CellOption(1, 1).text, "12.5");
    EXPECT_TRUE(grid.CellOption(1, 1).displayAlignment & Qt::AlignRight);
    EXPECT_EQ(grid.CellOption(1, 1).font, grid.table()->font());
}

// A figure a little too wide for its cell keeps every digit in a smaller font, so that averages of 1234567500
// and 1234568500 never read alike ("1.2345E+09"); the font is no smaller than 1.25 points below the grid's.
TEST(DisplayGridCells, AFigureALittleTooWideIsDrawnSmallerWithEveryDigit) {
    DisplayGrid grid;
    grid.SetRows(2);
    grid.SetCols(1);
    grid.SetColWidth(0, 1005);  // 67 pixels
    grid.resize(200, 100);
    for (const char* figure : {"1234567500", "1234568500"}) {
        grid.SetTextMatrix(1, 0, figure);
        const QStyleOptionViewItem opt = grid.CellOption(1, 0);
        EXPECT_EQ(opt.text, figure);
        EXPECT_LT(opt.font.pointSizeF(), grid.table()->font().pointSizeF()) << figure;
        EXPECT_GE(opt.font.pointSizeF(), grid.table()->font().pointSizeF() - 1.25) << figure;
    }
}

TEST(PasteGridTest, PastesABlockAtTheCurrentCellAndReadsItBackByTargetCell) {
    PasteGrid grid;
    grid.SetRows(4);
    grid.SetCols(3);
    EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), "C");
    EXPECT_EQ(PasteGrid::ColumnHeading(26), "AA");
    grid.setCurrentCell(1, 1);
    QApplication::clipboard()->setText("10.5\t11\t12\r\n20\t 21 \t22\r\n30\t31\t32\r\n40\t41\t42\r\n");
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ShiftModifier);

    // The block lands at B2; what falls outside the 4 x 3 sheet is left out and the sheet keeps its size.
    const QString expected[4][3] = {{"", "", ""}, {"", "10.5", "11"}, {"", "20", "21"}, {"", "30", "31"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            grid.SetTargetCell(c, r);
            EXPECT_EQ(grid.Value(), expected[r][c]) << "row " << r << " col " << c;
        }
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 3);

    // Ctrl+V does the same, and a written value reads back.
    grid.setCurrentCell(0, 0);
    QApplication::clipboard()->setText("a\tb\n");
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    grid.SetTargetCell(1, 0);
    EXPECT_EQ(grid.Value(), "b");
    grid.SetValue("typed");
    EXPECT_EQ(grid.item(0, 1)->text(), "typed");
    EXPECT_THROW(grid.SetTargetCell(3, 0), VbError);
}

TEST(PasteGridTest, CopiesTheSelectionAsTabSeparatedLines) {
    PasteGrid grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetTargetCell(0, 0);
    grid.SetValue("1");
    grid.SetTargetCell(1, 1);
    grid.SetValue("4");
    grid.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1\t\r\n\t4\r\n");
}

}  // namespace
}  // namespace kv
