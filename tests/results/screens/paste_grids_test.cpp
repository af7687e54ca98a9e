// Every grid that takes a pasted block, with a cell's editor open: a block pasted there, by the keys or by
// the editor's menu, goes into the grid from that cell as a paste on the grid does (never all its values into
// the one cell), one copied cell goes into the editor without its line end, and a copied cell holding a tab
// or a line end, or longer than a box takes, is refused, named, with nothing of its block pasted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

#include "design/auto/screens/DA03New2Lev.h"
#include "oec/screens/R02EvalCrit.h"
#include "platform/qt/paste_grid.h"
#include "platform/qt/refused_key.h"
#include "quality/screens/L04PopStat.h"
#include "results/results_screen_fixture.h"
#include "results/screens/RE02ResTransfer.h"

namespace kv {
namespace {

using PasteGrids = test::ResultsScreenTest;

// Opens the sheet's own editor on a cell and types into it, as a double click and keys do.
QLineEdit* OpenSheetEditor(PasteGrid& sheet, int row, int col) {
    sheet.setFocus();
    sheet.setCurrentCell(row, col);
    sheet.edit(sheet.model()->index(row, col));
    auto* editor = qobject_cast<QLineEdit*>(sheet.indexWidget(sheet.model()->index(row, col)));
    EXPECT_NE(editor, nullptr);
    if (editor) QTest::keyClicks(editor, "9");
    return editor;
}

QString SheetCell(PasteGrid& sheet, int row, int col) {
    sheet.SetTargetCell(col, row);
    return sheet.Value();
}

void ClickReading(R02EvalCrit& s, int row, int col) {
    s.ResultGrid->SetRow(row);
    s.ResultGrid->SetCol(col);
    s.ResultGrid_Click();
}

void ClickCriterion(R02EvalCrit& s, int row, int col) {
    s.DescGrid->SetRow(row);
    s.DescGrid->SetCol(col);
    s.DescGrid_Click();
}

// Two criteria, complete and used, whose weights add up to 100.
void TwoCriteria(R02EvalCrit& s) {
    for (int k = 1; k <= 2; ++k) {
        const char* texts[] = {k == 1 ? "Taste" : "Cost", "0", "10"};
        for (int c = 1; c <= 3; ++c) {
            ClickCriterion(s, k, c);
            s.Text1->selectAll();
            QTest::keyClicks(s.Text1, texts[c - 1]);
        }
        ClickCriterion(s, k, 5);
        s.Text1->selectAll();
        QTest::keyClicks(s.Text1, "50");
        ClickCriterion(s, k, 4);
        ClickCriterion(s, k, 0);
    }
}

void PasteInto(QLineEdit* editor, const char* text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
}

TEST_F(PasteGrids, ABlockPastedIntoAnOpenCellGoesIntoTheGridAndACellWithABreakIsRefused) {
    StartEdit();
    struct Road {
        const char* name;
        std::function<void()> show;
        // Opens the editor on the cell the block starts at (row 1, column 1 of the grid's cells, its heading
        // aside) and types "9" into it; gives back the editor.
        std::function<QLineEdit*()> edit;
        // The cell i rows and j columns from there, as the grid shows it.
        std::function<QString(int i, int j)> cell;
        int cols;  // of the block the grid takes: a column of values takes one
        // The cell two rows below the start as the refusal names it.
        const char* refused;
        std::function<void()> close;
    };
    const auto typeNine = [](QLineEdit* box) {
        box->selectAll();
        QTest::keyClicks(box, "9");
        return box;
    };
    const Road roads[] = {
        {"transfer sheet", [] { Forms::Get<RE02ResTransfer>().Show(); },
         [] { return OpenSheetEditor(*Forms::Get<RE02ResTransfer>().xgdTransferData, 1, 1); },
         [](int i, int j) { return SheetCell(*Forms::Get<RE02ResTransfer>().xgdTransferData, 1 + i, 1 + j); },
         2, "row 4, column B", [] { Forms::Get<RE02ResTransfer>().Unload(); }},
        {"results grid", [] { OpenGrid(); },
         [&] {
             RE01Resgrid& g = Forms::Get<RE01Resgrid>();
             g.MainGrid->SetRow(1);
             g.MainGrid->SetCol(1);
             return typeNine(g.Text1);
         },
         [](int i, int j) { return Forms::Get<RE01Resgrid>().MainGrid->TextMatrix(1 + i, 1 + j); }, 2,
         "trial 4, sample 2", [] { Forms::Get<RE01Resgrid>().Unload(); }},
        {"ranked entry grid", [] { Forms::Get<DA03New2Lev>().Show(); },
         [] { return OpenSheetEditor(*Forms::Get<DA03New2Lev>().FactorGrid, 1, 1); },
         [](int i, int j) { return SheetCell(*Forms::Get<DA03New2Lev>().FactorGrid, 1 + i, 1 + j); }, 2,
         "row 3, column Level 1", [] { Forms::Get<DA03New2Lev>().Unload(); }},
        {"population column", [] { Forms::Get<L04PopStat>().Show(); },
         [&] {
             L04PopStat& p = Forms::Get<L04PopStat>();
             p.xgdUserData->SetRow(2);
             return typeNine(p.Text1);
         },
         [](int i, int) { return Forms::Get<L04PopStat>().xgdUserData->TextMatrix(2 + i, 1); }, 1, "row 4",
         [] { Forms::Get<L04PopStat>().Unload(); }},
        {"criteria readings grid",
         [] {
             R02EvalCrit& s = Forms::Get<R02EvalCrit>();
             s.Show();
             TwoCriteria(s);
         },
         [&] {
             R02EvalCrit& s = Forms::Get<R02EvalCrit>();
             ClickReading(s, 1, 1);
             return typeNine(s.Text1);
         },
         [](int i, int j) { return Forms::Get<R02EvalCrit>().ResultGrid->TextMatrix(1 + i, 1 + j); }, 2,
         "criterion 3, sample 2", [] { Forms::Get<R02EvalCrit>().Unload(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        road.show();

        // A cell holding a line end (a spreadsheet's cell of two lines) is no one value.
        QLineEdit* editor = road.edit();
        ASSERT_NE(editor, nullptr);
        const QString below = road.cell(1, 0);
        Boxes().Expect(CellWithBreakText(road.refused), "Paste", vbOK);
        PasteInto(editor, "8\r\n8\r\n\"8\n8\"\r\n");
        Boxes().Verify();
        EXPECT_EQ(road.cell(1, 0), below) << "nothing of the block is pasted";
        Pump();

        // A cell longer than a box takes would keep its grid busy: it is refused, named with its length, and
        // nothing of its block is pasted; one such cell alone is refused by the editor, whole.
        editor = road.edit();
        const QString million(1000000, '8');
        Boxes().Expect(CellNotTakenText(road.refused, {2, 0, million.size()}), "Paste", vbOK);
        PasteInto(editor, ("8\r\n8\r\n" + million + "\r\n").toUtf8().constData());
        Boxes().Verify();
        EXPECT_EQ(road.cell(1, 0), below) << "nothing of the block is pasted";
        Pump();
        editor = road.edit();
        const QString held = editor->text();
        PasteInto(editor, (million + "\r\n").toUtf8().constData());
        EXPECT_EQ(editor->text(), held) << "the editor keeps what it held";
        ASSERT_NE(RefusedKeyNote(editor), nullptr);
        EXPECT_NE(
            RefusedKeyNote(editor)->text().toStdString().find(
                "would hold " + std::to_string(held.size() - editor->selectionLength() + million.size()) +
                " characters"),
            std::string::npos);

        // One copied cell goes into the editor as typed, without the line end copied after it.
        editor = road.edit();
        editor->selectAll();
        PasteInto(editor, "7.25\r\n");
        EXPECT_EQ(editor->text(), "7.25");

        // Two rows by two columns: from the editor's cell, never run together in it.
        PasteInto(editor, "1.5\t2.5\r\n3.5\t4.5\r\n");
        Pump();
        EXPECT_EQ(road.cell(0, 0), "1.5");
        EXPECT_EQ(road.cell(1, 0), "3.5");
        if (road.cols == 2) {
            EXPECT_EQ(road.cell(0, 1), "2.5");
            EXPECT_EQ(road.cell(1, 1), "4.5");
        }

        // The same by the editor's menu.
        editor = road.edit();
        QApplication::clipboard()->setText("5.5\t6.5\r\n7.5\t8.5\r\n");
        ASSERT_TRUE(test::PasteByMenu(editor));
        Pump();
        EXPECT_EQ(road.cell(0, 0), "5.5");
        EXPECT_EQ(road.cell(1, 0), "7.5");
        road.close();
        Pump();
    }
}

// What a grid of its own cells cannot take is said: cells beyond the results grid are left out, and the
// readings take a block in the rows of used criteria only, of what a typed reading takes, and not over the
// criteria table.
TEST_F(PasteGrids, CellsAGridCannotTakeAreLeftOutOrRefusedAndSaid) {
    StartEdit();
    RE01Resgrid& g = OpenGrid();
    g.MainGrid->SetRow(6);
    Boxes().Expect("The pasted block reaches beyond the grid: 2 cells were left out.", "Paste", vbOK);
    PasteInto(g.Text1, "1\r\n2\r\n3\r\n4\r\n");
    Boxes().Verify();
    EXPECT_EQ(g.MainGrid->TextMatrix(6, 0), "1");
    EXPECT_EQ(g.MainGrid->TextMatrix(7, 0), "2");
    g.Unload();

    R02EvalCrit& s = Forms::Get<R02EvalCrit>();
    s.Show();
    TwoCriteria(s);
    ClickReading(s, 2, 0);
    const char* refused[][2] = {
        {"5\r\n5\r\n", "The cell pasted into criterion 3, sample 1 is of a criterion not selected"},
        {"5\t1,5\r\n", "The cell pasted into criterion 2, sample 2 holds \"1,5\", which is not a reading"},
    };
    for (const auto& [block, message] : refused) {
        Boxes().Expect(message, "Paste", vbOK);
        PasteInto(s.Text1, block);
        Boxes().Verify();
        EXPECT_EQ(s.ResultGrid->TextMatrix(2, 0), "") << block;
    }
    ClickCriterion(s, 1, 1);
    Boxes().Expect("A block of cells is pasted into the readings only", "Paste", vbOK);
    PasteInto(s.Text1, "Taste\tSalt\r\n");
    Boxes().Verify();
    EXPECT_EQ(s.DescGrid->TextMatrix(1, 2), "0");
    s.Unload();
}

}  // namespace
}  // namespace kv
