// Results pasted from a spreadsheet through the transfer screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <functional>

#include "core/screens/shared_state.h"
#include "results/results_screen_fixture.h"
#include "results/results_transfer.h"
#include "results/screens/RE02ResTransfer.h"

namespace kv {
namespace {

using Transfer = test::ResultsScreenTest;

// Eight trials by three samples as a spreadsheet copies them: tab between cells, CR LF after each row.
const char* const kCopied =
    "11.5\t12\t-3.25\r\n21.5\t22\t23\r\n31.5\t32\t33\r\n41.5\t42\t43\r\n"
    "51.5\t52\t53\r\n61.5\t62\t63\r\n71.5\t72\t73\r\n81.5\t82\t1 234\r\n";

// Pastes the copied block at the sheet's first cell with Shift+Ins.
void PasteCopied(RE02ResTransfer& x) {
    QApplication::clipboard()->setText(kCopied);
    x.xgdTransferData->setCurrentCell(0, 0);
    QTest::keyClick(x.xgdTransferData, Qt::Key_Insert, Qt::ShiftModifier);
}

void ExpectCopiedStored() {
    ASSERT_EQ(Rec.NumResultsPerTrial, 3);
    for (int t = 1; t <= 7; ++t) {
        EXPECT_FLOAT_EQ(Rec.ResultData(1, t), t * 10 + 1.5f) << t;
        EXPECT_FLOAT_EQ(Rec.ResultData(2, t), t * 10 + 2.0f) << t;
    }
    EXPECT_FLOAT_EQ(Rec.ResultData(3, 1), -3.25f);
    EXPECT_FLOAT_EQ(Rec.ResultData(3, 8), 1234.0f) << "blanks inside a pasted number are skipped";
}

TEST_F(Transfer, APastedSpreadsheetBlockBecomesTheResults) {
    Rec.NumResultsPerTrial = 0;
    Boxes()
        .ExpectInput(kColumnsPrompt, kColumnsTitle, "0")
        .Expect("INVALID VALUE ENTERED!  '0' You entered is not a valid number", "Kestrava-4", vbOK)
        .ExpectInput(kColumnsPrompt, kColumnsTitle, "3.8")
        .Expect("Current results, if any, will be replaced by the data being transferred.", "Kestrava-4",
                vbOK);
    OnModal<RE02ResTransfer>([](RE02ResTransfer& x) {
        EXPECT_EQ(x.xgdTransferData->Rows(), 8);
        EXPECT_EQ(x.xgdTransferData->Cols(), 120);
        EXPECT_EQ(x.txtCols->text(), " 120");
        EXPECT_EQ(x.xgdTransferData->height(), DisplayGrid::TwipsToPx(8 * 258 + 525));
        PasteCopied(x);
        x.xgdTransferData->SetTargetCell(2, 7);
        EXPECT_EQ(x.xgdTransferData->Value(), "1 234");
        x.cmdAcceptData->click();
    });
    Forms::Get<RE02ResTransfer>().Show(vbModal);
    EXPECT_TRUE(Forms::Get<RE02ResTransfer>().Accepted());
    ExpectCopiedStored();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid) << "the results grid shows them next";
    EXPECT_EQ(Rec.EditMode, "EDIT");
    EXPECT_EQ(Rec.AnalysisReady, 0);
}

TEST_F(Transfer, CaptionsShowWholeAndApart) {
    OnModal<RE02ResTransfer>([](RE02ResTransfer& x) {
        for (QPushButton* b : {x.cmdCurrent, x.cmdAcceptData, x.cmdClearGrids, x.cmdDummyData, x.cmdReturn})
            EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
        EXPECT_LE(x.lblDummy->sizeHint().width(), x.lblDummy->width());
        EXPECT_FALSE(x.lblDummy->geometry().intersects(x.txtDummy->geometry()));
        EXPECT_LE(x.cmdAcceptData->geometry().right(), x.width());
        x.cmdReturn->click();
    });
    Forms::Get<RE02ResTransfer>().Show(vbModal);
}

TEST_F(Transfer, CancelChangesNothing) {
    const ExperimentRecord before = Rec;
    Rec.NumResultsPerTrial = 0;
    Rec.WhichForm = ScreenCode::C00MainScreen;
    // Cancel/Return drops the sheet's work as chosen, asking nothing.
    OnModal<RE02ResTransfer>([](RE02ResTransfer& x) {
        EXPECT_EQ(x.ResultsPerTrial(), 120);
        PasteCopied(x);
        x.cmdDummyData->click();
        x.cmdReturn->click();
    });
    Forms::Get<RE02ResTransfer>().Show(vbModal);
    Boxes().Verify();
    EXPECT_FALSE(Forms::Get<RE02ResTransfer>().Accepted());
    EXPECT_EQ(Rec.NumResultsPerTrial, 0) << "not the screen's 120";
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(Rec.ResultData(s, t), before.ResultData(s, t));

    // A cancelled column question stores nothing either.
    Boxes()
        .ExpectInput(kColumnsPrompt, kColumnsTitle, "")
        .Expect(kNothingTypedText, "Kestrava-4", vbOK)
        .Expect(kDropChangesText, kDropChangesCaption, vbYes);
    OnModal<RE02ResTransfer>([](RE02ResTransfer& x) {
        PasteCopied(x);
        x.cmdAcceptData->click();
        EXPECT_TRUE(x.isVisible());
        x.close();
    });
    Forms::Get<RE02ResTransfer>().Show(vbModal);
    EXPECT_EQ(Rec.NumResultsPerTrial, 0);
    EXPECT_EQ(Rec.ResultData(1, 1), before.ResultData(1, 1));
}

TEST_F(Transfer, FromTheResultsGridTheGridShowsTheTransferredValues) {
    StartEdit();
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    RE01Resgrid& g = OpenGrid();
    ASSERT_EQ(Cell(g, 0, 0), "24.6");
    Boxes()
        .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
        .Expect("Current results, if any, will be replaced", "Kestrava-4", vbOK);
    OnModal<RE02ResTransfer>([](RE02ResTransfer& x) {
        PasteCopied(x);
        x.cmdAcceptData->click();
    });
    g.cmdTransferData->click();
    ExpectCopiedStored();
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(Cell(g, 0, 0), "11.5");
    EXPECT_EQ(Cell(g, 0, 2), "-3.25");
    EXPECT_EQ(Cell(g, 7, 2), "1234");
    EXPECT_EQ(g.Text1->text(), "11.5") << "the box shows its cell's new value";

    // Accepting the grid stores what it shows.
    g.CmdOk->click();
    ExpectCopiedStored();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
}

// Pastes a block of text at the sheet's first cell, as Shift+Ins does.
void PasteBlock(RE02ResTransfer& x, const char* block) {
    QApplication::clipboard()->setText(block);
    x.xgdTransferData->setCurrentCell(0, 0);
    QTest::keyClick(x.xgdTransferData, Qt::Key_Insert, Qt::ShiftModifier);
}

struct StoredResults {
    Table2<float> data;
    int16_t count;
};
StoredResults Stored() { return {Rec.ResultData, Rec.NumResultsPerTrial}; }
void ExpectUnchanged(const StoredResults& before) {
    EXPECT_EQ(Rec.NumResultsPerTrial, before.count);
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(Rec.ResultData(s, t), before.data(s, t)) << t << "," << s;
}

TEST_F(Transfer, ATextCellIsRefusedAndNamedAndNothingIsReplaced) {
    const StoredResults before = Stored();
    Boxes()
        .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
        .Expect("Row 1, column A (trial 1, sample 1) holds \"abc\", which is not a number.", "Kestrava-4",
                vbOK)
        .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
        .Expect("Row 2, column C (trial 2, sample 3) holds \"12abc\", which is not a number.", "Kestrava-4",
                vbOK);
    OnModal<RE02ResTransfer>([](RE02ResTransfer& x) {
        PasteBlock(x, "abc\tabc\tabc\r\nabc\tabc\tabc\r\n");
        x.cmdAcceptData->click();
        EXPECT_TRUE(x.isVisible()) << "the user stays on the sheet";
        EXPECT_EQ(x.xgdTransferData->currentRow(), 0);
        EXPECT_EQ(x.xgdTransferData->currentColumn(), 0);
        PasteBlock(x, "1\t2\t3\r\n4\t5\t12abc\r\n");
        x.cmdAcceptData->click();
        EXPECT_EQ(x.xgdTransferData->currentRow(), 1);
        EXPECT_EQ(x.xgdTransferData->currentColumn(), 2);
        x.cmdReturn->click();
    });
    Forms::Get<RE02ResTransfer>().Show(vbModal);
    Boxes().Verify();
    EXPECT_FALSE(Forms::Get<RE02ResTransfer>().Accepted());
    ExpectUnchanged(before);
}

TEST_F(Transfer, ABlockShortOfTheTrialsAsksFirst) {
    const StoredResults before = Stored();
    Boxes()
        .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
        .Expect("Current results, if any, will be replaced", "Kestrava-4", vbOK)
        .Expect(
            "The pasted results cover trials 1 to 2 only; the experiment has 8 trials. 18 results "
            "without a pasted value will be 0 in place of the present one. Transfer anyway?",
            "Kestrava-4", vbNo)
        .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
        .Expect("Current results, if any, will be replaced", "Kestrava-4", vbOK)
        .Expect("The pasted results cover trials 1 to 2 only", "Kestrava-4", vbYes);
    OnModal<RE02ResTransfer>([&before](RE02ResTransfer& x) {
        PasteBlock(x, "1\t2\t3\r\n4\t5\t6\r\n");
        x.cmdAcceptData->click();
        EXPECT_TRUE(x.isVisible());
        ExpectUnchanged(before);
        x.cmdAcceptData->click();
    });
    Forms::Get<RE02ResTransfer>().Show(vbModal);
    Boxes().Verify();
    ASSERT_TRUE(Forms::Get<RE02ResTransfer>().Accepted());
    EXPECT_EQ(Rec.ResultData(3, 2), 6.0f);
    for (int t = 3; t <= 8; ++t) EXPECT_EQ(Rec.ResultData(1, t), 0.0f) << "on the user's word";
}

// The column question answered with `samples`, the replacement notice, and the question of a block that
// leaves one result to become 0 and two cells of one blank keeping theirs, answered Yes.
void ExpectTransferAskedWithTwoKept(test::BoxScript& boxes, int samples) {
    const std::string n = std::to_string(samples);
    boxes.ExpectInput(kColumnsPrompt, kColumnsTitle, n)
        .Expect("Current results, if any, will be replaced", "Kestrava-4", vbOK)
        .Expect(
            "The pasted results leave cells of the 8 trials by " + n +
                " samples empty. 1 result without a pasted value will be 0 in place of the present one. 2 "
                "cells holding one blank keep their present result. Transfer anyway?",
            "Kestrava-4", vbYes);
}

// A cell pasted as one blank keeps the stored result and the question counts only the cells that become 0; a
// value too small for a result to keep is named, not stored as 0.
TEST_F(Transfer, ACellOfOneBlankKeepsItsResultAndATooSmallValueIsNamed) {
    const StoredResults before = Stored();
    ASSERT_EQ(before.count, 3);
    Boxes()
        .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
        .Expect(
            "Row 2, column B (trial 2, sample 2) holds \"1e-50\", which is too small to be kept as a result",
            "Kestrava-4", vbOK);
    ExpectTransferAskedWithTwoKept(Boxes(), 3);
    OnModal<RE02ResTransfer>([&before](RE02ResTransfer& x) {
        PasteBlock(x, "1\t2\t3\r\n1\t1e-50\t3\r\n");
        x.cmdAcceptData->click();
        ExpectUnchanged(before);
        PasteBlock(x,
                   " \t2\t3\r\n1\t \t3\r\n1\t\t3\r\n1\t2\t3\r\n1\t2\t3\r\n1\t2\t3\r\n1\t2\t3\r\n1\t2\t3\r\n");
        x.cmdAcceptData->click();
    });
    Forms::Get<RE02ResTransfer>().Show(vbModal);
    Boxes().Verify();
    ASSERT_TRUE(Forms::Get<RE02ResTransfer>().Accepted());
    EXPECT_EQ(Rec.ResultData(1, 1), before.data(1, 1)) << "kept";
    EXPECT_EQ(Rec.ResultData(2, 2), before.data(2, 2)) << "kept";
    EXPECT_EQ(Rec.ResultData(2, 3), 0.0f) << "an empty cell stores 0";
    EXPECT_EQ(Rec.ResultData(2, 1), 2.0f);
    EXPECT_EQ(Rec.ResultData(3, 8), 3.0f);
}

// Over the results grid a cell of one blank keeps what the grid shows, typed there and not yet stored, as
// the grid shows it: it is not 0, nor counted among the results that will be 0. One over an empty grid cell
// has nothing to keep.
TEST_F(Transfer, ACellOfOneBlankKeepsWhatTheResultsGridShowsTypedAndNotStored) {
    StartNewEntry();
    Rec.NumResultsPerTrial = 0;  // a new experiment: no results stored yet
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    RE01Resgrid& g = OpenGrid();
    Type(g, "4.250");
    Type(g, "-5.5");
    ExpectTransferAskedWithTwoKept(Boxes(), 2);
    OnModal<RE02ResTransfer>([](RE02ResTransfer& x) {
        PasteBlock(x, " \t1\r\n9\t2\r\n \t3\r\n4\t4\r\n5\t5\r\n6\t6\r\n7\t7\r\n8\t8\r\n");
        // A cell of one blank pasted into the open editor of trial 2, sample 1 is one as on the sheet.
        PasteGrid* sheet = x.xgdTransferData;
        sheet->setCurrentCell(1, 0);
        sheet->edit(sheet->model()->index(1, 0));
        QApplication::clipboard()->setText(" \r\n");
        QTest::keyClick(sheet->indexWidget(sheet->model()->index(1, 0)), Qt::Key_Insert, Qt::ShiftModifier);
        x.cmdAcceptData->click();
    });
    g.cmdTransferData->click();
    Boxes().Verify();
    EXPECT_EQ(Cell(g, 0, 0), "4.250") << "as the grid showed it";
    EXPECT_EQ(Cell(g, 1, 0), "-5.5");
    EXPECT_EQ(Cell(g, 2, 0), "0") << "nothing shown there to keep";
    EXPECT_EQ(Cell(g, 0, 1), "1");
    g.CmdOk->click();
    EXPECT_EQ(Rec.NumResultsPerTrial, 2);
    EXPECT_EQ(Rec.ResultData(1, 1), 4.25f);
    EXPECT_EQ(Rec.ResultData(1, 2), -5.5f);
    EXPECT_EQ(Rec.ResultData(1, 3), 0.0f);
    EXPECT_EQ(Rec.ResultData(2, 3), 3.0f);
}

// Current Results over the results grid writes what the grid shows, typed and not yet stored, rather than the
// stored results (none on a new experiment, which would write 0 into every cell).
TEST_F(Transfer, CurrentResultsOverTheResultsGridAreWhatItShows) {
    StartNewEntry();
    Rec.NumResultsPerTrial = 0;
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    RE01Resgrid& g = OpenGrid();
    Type(g, "4.250");
    Type(g, "-5.5");
    std::vector<std::string> sheet;
    OnModal<RE02ResTransfer>([&sheet](RE02ResTransfer& x) {
        x.cmdCurrent->click();
        for (const auto& [row, col] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}}) {
            x.xgdTransferData->SetTargetCell(col, row);
            sheet.push_back(x.xgdTransferData->Value().toStdString());
        }
        x.cmdReturn->click();
    });
    g.cmdTransferData->click();
    Boxes().Verify();
    EXPECT_EQ(sheet, (std::vector<std::string>{"4.250", "-5.5", "", ""}));
}

TEST_F(Transfer, CancelOnTheResultsScreenThatFollowsPutsTheResultsBack) {
    const StoredResults before = Stored();
    // From the main screen's menu: the results screen opens on the pasted values.
    Rec.WhichForm = ScreenCode::C00MainScreen;
    Boxes()
        .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
        .Expect("Current results, if any, will be replaced", "Kestrava-4", vbOK);
    OnModal<RE02ResTransfer>([](RE02ResTransfer& x) {
        PasteCopied(x);
        x.cmdAcceptData->click();
    });
    Forms::Get<RE02ResTransfer>().Show(vbModal);
    ASSERT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    ExpectCopiedStored();
    RE01Resgrid& g = OpenGrid();
    EXPECT_EQ(Cell(g, 0, 0), "11.5");
    g.CmdCancel->click();
    Boxes().Verify();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    ExpectUnchanged(before);

    // From the results screen itself, twice over, and the window closed: the results of before the first.
    StartEdit();
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    RE01Resgrid& again = OpenGrid();
    for (int i = 0; i < 2; ++i) {
        Boxes()
            .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
            .Expect("Current results, if any, will be replaced", "Kestrava-4", vbOK);
        OnModal<RE02ResTransfer>([](RE02ResTransfer& x) {
            PasteCopied(x);
            x.cmdAcceptData->click();
        });
        again.cmdTransferData->click();
    }
    ExpectCopiedStored();
    Boxes().Expect(kDropChangesText, kDropChangesCaption, vbYes);
    again.close();
    Boxes().Verify();
    EXPECT_FALSE(again.IsLoaded());
    ExpectUnchanged(before);
}

TEST_F(Transfer, AnOuterArrayTakesItsRunsOnlyAndAsksNoColumnCount) {
    Rec.NumOuterTrials = 4;
    Boxes()
        .Expect(
            "NOTICE:  Since the experiment utilizes an L-4 OUTER ARRAY, only the first 4 columns of the data "
            "matrix will be tranferred.",
            "Kestrava-4", vbOK)
        .Expect("[Result matrix: 8, 4]", "Kestrava-4", vbOK);
    OnModal<RE02ResTransfer>([](RE02ResTransfer& x) {
        EXPECT_EQ(x.xgdTransferData->Cols(), 4);
        x.txtDummy->setText("6");
        x.cmdDummyData->click();
        EXPECT_EQ(x.xgdTransferData->Cols(), 6);
        x.xgdTransferData->SetTargetCell(2, 1);
        EXPECT_EQ(x.xgdTransferData->Value(), " 2. 3");
        x.cmdAcceptData->click();
    });
    Forms::Get<RE02ResTransfer>().Show(vbModal);
    EXPECT_EQ(Rec.NumResultsPerTrial, 4);
    EXPECT_FLOAT_EQ(Rec.ResultData(3, 2), 2.3f);
    EXPECT_FLOAT_EQ(Rec.ResultData(4, 8), 8.4f);
    EXPECT_FLOAT_EQ(Rec.ResultData(5, 2), 0.0f) << "columns past the outer array are not stored";
}

// Opens the sheet's own editor on a cell and types into it, as a double click and keys do; or, as code may,
// leaves the current cell at the top-left one.
QWidget* TypeInCell(RE02ResTransfer& x, int row, int col, const char* text, bool makeCurrent = true) {
    PasteGrid* sheet = x.xgdTransferData;
    sheet->setFocus();
    sheet->setCurrentCell(makeCurrent ? row : 0, makeCurrent ? col : 0);
    sheet->edit(sheet->model()->index(row, col));
    QWidget* editor = sheet->indexWidget(sheet->model()->index(row, col));
    EXPECT_NE(editor, nullptr);
    if (editor) QTest::keyClicks(editor, text);
    return editor;
}

// Every command of the sheet while its cell editor is open, pressed by its access key (the editor keeps the
// focus) or clicked: what was typed counts as the user sees it, and Qt has nothing to warn of (a warning
// fails the test).
TEST_F(Transfer, EveryCommandTakesWhatTheOpenCellEditorHolds) {
    struct Road {
        const char* name;
        std::function<void(RE02ResTransfer&)> act;
        const char* cellAfter;  // the edited cell once the command ran; nullptr: not looked at
        bool asks = true;       // leaving the sheet then by its close box asks before its changes are dropped
        int col = 1;            // of the edited cell, in row 2
        bool editedCurrent = true;  // the edited cell is the current one
    };
    const auto key = [](char k) {
        return [k](RE02ResTransfer& x) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &x, k,
                            Qt::AltModifier);
        };
    };
    const Road roads[] = {
        // Alt+C names Cancel/Return as well: the editor keeps what was typed, and leaving asks.
        {"Clear Grid by its key", key('c'), ""},
        {"Clear Grid clicked", [](RE02ResTransfer& x) { QTest::mouseClick(x.cmdClearGrids, Qt::LeftButton); },
         "", false},
        {"Dummy Data", [](RE02ResTransfer& x) { x.cmdDummyData->click(); }, nullptr},
        {"Dummy Data, the cell beyond its columns", [](RE02ResTransfer& x) { x.cmdDummyData->click(); },
         nullptr, true, 7},
        {"Current Results", [](RE02ResTransfer& x) { x.cmdCurrent->click(); }, " 22"},
        {"a paste", [](RE02ResTransfer& x) { PasteCopied(x); }, "22"},
        {"a paste with the editor open on a cell outside the pasted block",
         [](RE02ResTransfer& x) { PasteCopied(x); }, "7.5", true, 7, false},
        // Cancel/Return is the user's choice: it drops what was typed without a question.
        {"Cancel/Return", [](RE02ResTransfer& x) { x.cmdReturn->click(); }, nullptr, false},
        {"the close box", [](RE02ResTransfer& x) { x.close(); }, nullptr},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const StoredResults before = Stored();
        if (road.asks) Boxes().Expect(kDropChangesText, kDropChangesCaption, vbYes);
        OnModal<RE02ResTransfer>([&](RE02ResTransfer& x) {
            TypeInCell(x, 1, road.col, "7.5", road.editedCurrent);
            road.act(x);
            Pump();
            if (x.isVisible()) {
                if (road.col < x.xgdTransferData->Cols()) x.xgdTransferData->SetTargetCell(road.col, 1);
                if (road.cellAfter) {
                    EXPECT_EQ(x.xgdTransferData->Value().toStdString(), road.cellAfter);
                }
                x.close();
            }
        });
        Forms::Get<RE02ResTransfer>().Show(vbModal);
        Boxes().Verify();
        EXPECT_TRUE(ModalActionsDone());
        ExpectUnchanged(before);
    }

    // Proceed stores the typed value with the rest of the sheet, by its key as by a click.
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Proceed by its key" : "Proceed clicked");
        Boxes()
            .ExpectInput(kColumnsPrompt, kColumnsTitle, "3")
            .Expect("Current results, if any, will be replaced", "Kestrava-4", vbOK);
        OnModal<RE02ResTransfer>([&](RE02ResTransfer& x) {
            x.cmdCurrent->click();
            TypeInCell(x, 1, 1, "7.5");
            if (byKey)
                QTest::keyClick(QApplication::focusWidget(), 'p', Qt::AltModifier);
            else
                QTest::mouseClick(x.cmdAcceptData, Qt::LeftButton);
        });
        Forms::Get<RE02ResTransfer>().Show(vbModal);
        Boxes().Verify();
        ASSERT_TRUE(Forms::Get<RE02ResTransfer>().Accepted());
        EXPECT_EQ(Rec.ResultData(2, 2), 7.5f);
    }
}

}  // namespace
}  // namespace kv
