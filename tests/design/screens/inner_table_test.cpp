// The array editor driven as a user drives it: layout and scrolling by array, typing levels, the L-8 rule,
// Examine, Reset Col, Reset Array, the checks of OK with their messages, and the ways out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "core/screens/shared_state.h"
#include "datagen/standard_arrays.h"
#include "design/design_fixture.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/controls.h"
#include "platform/qt/qt_printer_surface.h"

namespace kv {
namespace {

class ArrayEditor : public test::DesignTest {
  protected:
    // The standard array of a design just described (the factor grid's OK has set LoadStandardArray).
    InnerTable& OpenStandard(const char* array, const char* editArray = "INNER") {
        Rec.EditArray = editArray;
        Rec.EditMode = "DESIGN";
        Rec.CurrentArrayName = array;
        Rec.LoadStandardArray = -1;
        Rec.WhichForm = ScreenCode::InnerTable;
        return Next<InnerTable>(ScreenCode::InnerTable);
    }
    // A stored array opened by Edit > Inner Array.
    InnerTable& OpenStored(const char* array) {
        const OrthogonalArray a = BuildStandardArray(array);
        Rec.NumTrials = static_cast<int16_t>(a.rows);
        Rec.NumColumns = static_cast<int16_t>(a.columns);
        for (int t = 1; t <= a.rows; ++t)
            for (int c = 1; c <= a.columns; ++c) Rec.InnerArray(c, t) = static_cast<uint8_t>(a.Level(t, c));
        Rec.EditArray = "INNER";
        Rec.EditMode = "EDIT";
        Rec.CurrentArrayName = array;
        Rec.LoadStandardArray = 0;
        Rec.WhichForm = ScreenCode::InnerTable;
        return Next<InnerTable>(ScreenCode::InnerTable);
    }
    static void TypeAt(InnerTable& e, int trial, int col, char digit) {
        GoTo(e, trial, col);
        TypeLevel(e, digit);
    }
};

TEST_F(ArrayEditor, ScrollBarsAndTotalsByArray) {
    struct Case {
        const char* array;
        int hMax;  // -1: no bar
        int vMax;
        const char* total;
    };
    for (const Case& c : {Case{"L8", -1, -1, "12"}, Case{"L9", -1, -1, "18"}, Case{"L16", -1, -1, "24"},
                          Case{"L18", -1, 2, "27"}, Case{"L32", 16, 16, "48"}, Case{"L64", 48, 48, "96"},
                          Case{"L81", 25, 65, "162"}}) {
        SCOPED_TRACE(c.array);
        InnerTable& e = OpenStandard(c.array);
        EXPECT_EQ(e.HScroll1->isVisible() ? e.HScroll1->maximum() : -1, c.hMax);
        EXPECT_EQ(e.VScroll1->isVisible() ? e.VScroll1->maximum() : -1, c.vMax);
        EXPECT_EQ(Total(e, 1), c.total);
        EXPECT_EQ(e.TotalGrid->TextMatrix(0, 0), "Total");
        EXPECT_EQ(e.Caption(), "Edit Inner Array");
        EXPECT_EQ(e.txtArrayType->text(), QString("  L - %1").arg(e.ArrayRows));
        // Exactly the visible cells fit: the last visible column is whole and the next one is not shown.
        EXPECT_TRUE(e.ArrayGrid->table()->viewport()->rect().contains(e.ArrayGrid->table()->visualRect(
            e.ArrayGrid->table()->model()->index(1, std::min<int>(15, e.ArrayColumns)))));
        Forms::DestroyAll();
    }
}

TEST_F(ArrayEditor, KeysWithinTheLevelLimitOnly) {
    struct Case {
        const char* array;
        QString keys;
        QString shown;  // trial 1 of column 1 (level 1 in every array) after each key in turn
    };
    for (const Case& c : {Case{"L4", "3a2\b0", "11220"}, Case{"L9", "4x3", "113"}, Case{"M16", "4", "4"},
                          Case{"L54", "43", "13"}}) {
        SCOPED_TRACE(c.array);
        InnerTable& e = OpenStandard(c.array);
        for (int i = 0; i < c.keys.size(); ++i) {
            QTest::keyClick(e.ArrayGrid->table(), c.keys.at(i).toLatin1());
            EXPECT_EQ(Cell(e, 1, 1), QString(c.shown.at(i))) << "after key " << i;
        }
        EXPECT_TRUE(Boxes().Shown().empty()) << "dropped without a message";
        Forms::DestroyAll();
    }
}

TEST_F(ArrayEditor, TypedLevelUpdatesTheColumnTotalAndTheBox) {
    InnerTable& e = OpenStandard("L8");
    TypeAt(e, 3, 4, '2');
    const int before = BuildStandardArray("L8").Level(3, 4);
    EXPECT_EQ(Total(e, 4).toInt(), 12 - before + 2);
    EXPECT_EQ(e.Text1->text(), "2");
    // The box sits over the current cell.
    const QRect cell = e.ArrayGrid->table()->visualRect(e.ArrayGrid->table()->model()->index(3, 4));
    EXPECT_NEAR(e.Text1->x(), e.ArrayGrid->table()->viewport()->mapTo(&e, cell.topLeft()).x(), 2);
    EXPECT_NEAR(e.Text1->y(), e.ArrayGrid->table()->viewport()->mapTo(&e, cell.topLeft()).y(), 2);
}

TEST_F(ArrayEditor, L8AllowsOneColumnWithLevelThreeOrFour) {
    InnerTable& e = OpenStandard("L8");
    TypeAt(e, 1, 2, '3');
    EXPECT_EQ(e.HighLevel.HighLevelColumn, 2);
    Boxes().Expect("In an L-8 array, there can be only one column with a level 3 or higher!", "Kestrava-4",
                   vbOK);
    TypeAt(e, 1, 5, '4');
    Boxes().Verify();
    EXPECT_EQ(Cell(e, 1, 5), "1") << "the cell keeps its level";
    TypeAt(e, 2, 2, '4');
    EXPECT_EQ(Cell(e, 2, 2), "4");
    // Once column 2 is back to two levels another column may take them.
    GoTo(e, 1, 2);
    Click(e.CmdResCol);
    TypeAt(e, 1, 5, '3');
    EXPECT_EQ(Cell(e, 1, 5), "3");
    EXPECT_EQ(e.HighLevel.HighLevelColumn, 5);
}

TEST_F(ArrayEditor, OkRefusesTwoHighLevelColumnsInAnL8ButNotInAnL16) {
    InnerTable& e = OpenStandard("L8");
    TypeAt(e, 1, 2, '3');
    // The overlay box takes a digit without the rule; OK applies it.
    GoTo(e, 1, 5);
    QTest::keyClicks(e.Text1, "3");
    EXPECT_EQ(Cell(e, 1, 5), "3");
    EXPECT_EQ(Total(e, 5), "12") << "the box leaves the total as it was";
    Boxes().Expect(
        "It has been detected that there are two or more columns with levels\n\r"
        "of 3 or higher.  In an L-8 array, only one column can have 3 or 4\n\r"
        "levels.  Please correct this in order to proceed.",
        "", vbOK);
    Click(e.CmdOk);
    Boxes().Verify();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(Rec.InnerArray(2, 1), 0);
    Forms::DestroyAll();

    InnerTable& f = OpenStandard("L16");
    for (int c = 1; c <= 6; ++c) TypeAt(f, 1, c, c % 2 ? '3' : '4');
    Click(f.CmdOk);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
    EXPECT_EQ(Rec.InnerArray(2, 1), 4);
}

TEST_F(ArrayEditor, ZeroRuleNamesTheFirstBrokenColumnAndTheScreenStays) {
    InnerTable& e = OpenStandard("L8");
    TypeAt(e, 1, 4, '0');  // trial 1 zero, the rest not
    TypeAt(e, 5, 6, '0');  // zero in trial 5 only
    Boxes().Expect(ZeroRuleMessage(4), "Kestrava-4", vbOK);
    Click(e.CmdOk);
    Boxes().Verify();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.ArrayGrid->Row(), 5) << "the current cell stays";
    EXPECT_EQ(e.ArrayGrid->Col(), 6);
    // A whole column of zeros passes; column 6 is next.
    for (int t = 2; t <= 8; ++t) TypeAt(e, t, 4, '0');
    Boxes().Expect(ZeroRuleMessage(6), "", vbOK);
    Click(e.CmdOk);
    Boxes().Verify();
    // A refused OK leaves the window's close free to lead to the project description.
    Boxes().Expect(kDropChangesText, kDropChangesCaption, vbYes);
    e.close();
    Pump();
    Boxes().Verify();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::Comment);
    EXPECT_EQ(Rec.InnerArray(4, 1), 0);
}

// The overlay box takes single digits within the limit only: text pasted, cut or dropped into it never
// reaches the grid, whose levels OK stores.
TEST_F(ArrayEditor, OverlayBoxTakesNoPastedOrCutText) {
    InnerTable& e = OpenStandard("L8");
    // Ctrl+V and Ctrl+X as the keyboard sends them: with their control characters as text.
    auto ctrlKey = [&](Qt::Key key, char16_t control) {
        e.Text1->selectAll();
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(control)));
        QApplication::sendEvent(e.Text1, &press);
    };
    GoTo(e, 1, 1);
    QTest::mouseClick(e.Text1, Qt::LeftButton);
    for (const char* pasted : {"9", "12", "x"}) {
        QGuiApplication::clipboard()->setText(pasted);
        ctrlKey(Qt::Key_V, 0x16);
        EXPECT_EQ(e.Text1->text(), "1") << pasted;
    }
    ctrlKey(Qt::Key_X, 0x18);
    EXPECT_EQ(e.Text1->text(), "1");
    EXPECT_EQ(e.Text1->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(e.Text1->acceptDrops());
    GoTo(e, 2, 2);
    EXPECT_EQ(Cell(e, 1, 1), "1");
    Click(e.CmdOk);
    EXPECT_EQ(Rec.InnerArray(1, 1), 1);
}

TEST_F(ArrayEditor, ExamineExplainsAndBeepsOnce) {
    InnerTable& e = OpenStandard("L4");
    const int beeps = ScreenBeepCount();
    Boxes().Expect(std::string(kExamineText), "Review Array for Accuracy and Compatibility ", vbOK);
    Click(e.cmdExamine);
    Boxes().Verify();
    EXPECT_EQ(ScreenBeepCount(), beeps + 1);
    EXPECT_EQ(Boxes().Shown().at(0).style, vbOKOnly | vbInformation);
    EXPECT_NE(std::string(kExamineText).find("levels in first row must all be either 1  or 0"),
              std::string::npos);
}

TEST_F(ArrayEditor, ResetColumnAndResetArrayRestoreTheStandardLevels) {
    // Column 3 unused and column 5 upgraded: they load as zeros.
    Rec.ColumnStatus.ReDim(1, 7);
    Rec.ColumnStatus(3) = -1;
    Rec.ColumnStatus(5) = -2;
    InnerTable& e = OpenStandard("L8");
    EXPECT_EQ(Total(e, 3), "0");
    EXPECT_EQ(Cell(e, 8, 5), "0");
    const OrthogonalArray l8 = BuildStandardArray("L8");
    TypeAt(e, 2, 1, '2');
    TypeAt(e, 7, 7, '1');
    GoTo(e, 4, 3);
    Click(e.CmdResCol);
    for (int t = 1; t <= 8; ++t) EXPECT_EQ(Cell(e, t, 3).toInt(), l8.Level(t, 3));
    EXPECT_EQ(Total(e, 3), "12");
    EXPECT_EQ(e.Text1->text(), QString::number(l8.Level(4, 3)));
    EXPECT_EQ(Cell(e, 2, 1), "2") << "other columns keep their edits";

    GoTo(e, 6, 7);
    Click(e.CmdResArr);
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(Total(e, c), "12") << c;
        for (int t = 1; t <= 8; ++t) ASSERT_EQ(Cell(e, t, c).toInt(), l8.Level(t, c));
    }
    EXPECT_EQ(e.ArrayGrid->Row(), 1);
    EXPECT_EQ(e.ArrayGrid->Col(), 1);
    EXPECT_EQ(e.Text1->text(), "1");
    // Restored columns pass OK only without zeros: all of them here.
    Click(e.CmdOk);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
    EXPECT_EQ(Rec.InnerArray(5, 8), l8.Level(8, 5));
}

TEST_F(ArrayEditor, ScrollingKeepsTheCurrentCellInView) {
    InnerTable& e = OpenStandard("L32");
    GoTo(e, 2, 3);
    e.HScroll1->setValue(10);
    Pump();
    EXPECT_EQ(e.ArrayGrid->LeftCol(), 11);
    EXPECT_EQ(e.TotalGrid->LeftCol(), 11);
    EXPECT_EQ(e.ArrayGrid->Col(), 11);
    e.VScroll1->setValue(16);
    Pump();
    EXPECT_EQ(e.ArrayGrid->Row(), 17);
    TypeLevel(e, '2');
    EXPECT_EQ(Cell(e, 17, 11), "2");
    // The arrow keys scroll the grid, and the bar and the totals follow.
    for (int i = 0; i < 20; ++i) QTest::keyClick(e.ArrayGrid->table(), Qt::Key_Right);
    EXPECT_EQ(e.ArrayGrid->Col(), 31);
    EXPECT_EQ(e.HScroll1->value(), 16);
    EXPECT_EQ(e.TotalGrid->LeftCol(), 17);
}

TEST_F(ArrayEditor, WaysOut) {
    // Cancel on an array opened from the main screen goes back there, storing nothing.
    InnerTable& e = OpenStored("L4");
    TypeAt(e, 1, 1, '2');
    Click(e.CmdCancel);
    Boxes().Verify();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(Rec.InnerArray(1, 1), 1);
    EXPECT_FALSE(Forms::IsLoaded<InnerTable>());
    // At the end of a design it goes back to the project description.
    Click(OpenStandard("L4").CmdCancel);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::Comment);
    // An automatic design with noise factors goes on to the outer array's factor grid.
    Rec.EditMode = "AUTO";
    Rec.OuterDesignPending = -1;
    Rec.OuterArrayName = "L4";
    Rec.WhichForm = ScreenCode::InnerTable;
    Click(Next<InnerTable>(ScreenCode::InnerTable).CmdOk);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::FactorGrid);
    EXPECT_EQ(Rec.EditArray, "OUTER");
    EXPECT_EQ(Rec.CurrentArrayName, "L4");
    EXPECT_EQ(Rec.SaveOnDialogOk, -1);
}

TEST_F(ArrayEditor, StoredOuterArrayShowsUnderItsOwnCaption) {
    Rec.NumOuterTrials = 9;
    Rec.NumOuterColumns = 4;
    const OrthogonalArray l9 = BuildStandardArray("L9");
    for (int t = 1; t <= 9; ++t)
        for (int c = 1; c <= 4; ++c) Rec.OuterArray(c, t) = static_cast<uint8_t>(l9.Level(t, c));
    Rec.OuterColumnStatus.ReDim(1, 4);
    Rec.OuterColumnStatus(4) = -1;
    Rec.EditArray = "OUTER";
    Rec.EditMode = "EDIT";
    Rec.CurrentArrayName = "L9";
    Rec.WhichForm = ScreenCode::InnerTable;
    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    EXPECT_EQ(e.Caption(), "Edit Outer Array");
    EXPECT_EQ(e.txtArrayType->text(), "  L - 9");
    EXPECT_EQ(Total(e, 4), "0");
    EXPECT_EQ(Total(e, 3), "18");
}

TEST_F(ArrayEditor, PrintShowsTheStoredInnerArrayEvenFromTheOuterEditor) {
    ProgramPrinter();
    RecordingSurface paper;
    Surface* before = SetPrinter(&paper);
    const OrthogonalArray l4 = BuildStandardArray("L4");
    Rec.NumTrials = 4;
    Rec.NumColumns = 3;
    for (int t = 1; t <= 4; ++t)
        for (int c = 1; c <= 3; ++c) Rec.InnerArray(c, t) = static_cast<uint8_t>(l4.Level(t, c));
    InnerTable& e = OpenStandard("L9", "OUTER");
    TypeAt(e, 1, 1, '3');
    Boxes().Expect("Print?", "Print Confirmation", vbNo);
    Click(e.CmdPrint);
    EXPECT_EQ(paper.DocumentsBegun(), 0);
    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    Click(e.CmdPrint);
    Boxes().Verify();
    SetPrinter(before);
    EXPECT_EQ(paper.DocumentsEnded(), 1);
    EXPECT_NE(paper.FindText("Inner Array"), nullptr);
    EXPECT_NE(paper.FindText("Trial 4"), nullptr);
    EXPECT_EQ(paper.FindText("Trial 5"), nullptr) << "the inner array's four trials, not the outer nine";
}

}  // namespace
}  // namespace kv
