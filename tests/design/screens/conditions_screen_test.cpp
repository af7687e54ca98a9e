// The conditions screen driven through its controls: the table of one condition, the run order in its
// heading, stepping, printing the condition shown and all of them, and saving with the note.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "core/screen_codes.h"
#include "core/screens/F02SaveAs.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/conditions.h"
#include "design/screens/CC01TrialCondition.h"
#include "design/screens/CC02NoteCond.h"
#include "design/screens/report_commands.h"
#include "platform/basic/datetime.h"
#include "platform/basic/random.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/screen_test.h"

namespace kv {
namespace {

// Level of column c (1..2^k - 1) in trial t of the two-level array of 2^k trials: the parity of the trial's
// bits that the column's number selects.
uint8_t TwoLevel(int c, int t) { return static_cast<uint8_t>(1 + __builtin_popcount(c & (t - 1)) % 2); }

// Fixture that gives each test a fresh experiment and a printer that records pages. The usual
// order is Design to fill an array, Open to show the screen, then clicks on its controls. Handlers
// for modal forms and message boxes have to be queued before the click that brings them up.
class ConditionsScreen : public test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Rec, App and ConditionNote are globals that outlive a test, so a mode, file name or note
        // left by one test would leak into the next.
        Rec = ExperimentRecord();
        App = AppState();
        ConditionNote.clear();
        Rec.SavePath = HomeDir() + "/";
        Rec.CurrentFileName = "PISTON.KVW";
        // A constant seed, so the tests that compare drawn orders do not depend on the clock.
        Randomize(2026);
        ProgramPrinter();  // installed once; the tests put the recording printer in its place
        // SetPrinter hands back the surface it replaces. That one must be kept, because printer_
        // dies with the fixture and the global must not go on pointing at it.
        old_ = SetPrinter(&printer_);
    }
    void TearDown() override {
        SetPrinter(old_);
        ScreenTest::TearDown();
    }

    // A two-level array of `trials` trials with every column a factor; `outer` fills the outer array.
    void Design(int trials, bool outer = false) {
        // A two-level array of 2^k trials has one column fewer than trials, so 8 trials give 7
        // columns. Pass a power of two, or TwoLevel's columns are no longer balanced.
        const int columns = trials - 1;
        auto& names = outer ? Rec.NoiseFactorName : Rec.FactorName;
        auto& descs = outer ? Rec.NoiseLevelDesc : Rec.LevelDesc;
        auto& array = outer ? Rec.OuterArray : Rec.InnerArray;
        (outer ? Rec.NumOuterTrials : Rec.NumTrials) = static_cast<int16_t>(trials);
        (outer ? Rec.NumOuterColumns : Rec.NumColumns) = static_cast<int16_t>(columns);
        for (int c = 1; c <= columns; ++c) {
            names(c) = "Factor " + std::to_string(c);
            descs(c, 1) = "Low " + std::to_string(c);
            descs(c, 2) = "High " + std::to_string(c);
            // Columns and trials count from 1. Column 1 in trial 2 gives 1 & 1, one bit set, so
            // level 2; column 3 in trial 4 gives 3 & 3, two bits set, so level 1.
            for (int t = 1; t <= trials; ++t) array(c, t) = TwoLevel(c, t);
        }
    }
    // Sets the mode before Show, so the screen finds it when it loads. Design must have run
    // already, since nothing here fills the arrays.
    CC01TrialCondition& Open(const char* mode) {
        Rec.ConditionMode = mode;
        Rec.WhichForm = ScreenCode::CC01TrialCondition;
        CC01TrialCondition& f = Forms::Get<CC01TrialCondition>();
        f.Show();
        return f;
    }
    static std::string Label(const CC01TrialCondition& f) { return f.TrialNumLabel->text().toStdString(); }
    // Row 0 holds the headings, so factors start at row 1; the columns are name, level description
    // and level number.
    static std::string Cell(const CC01TrialCondition& f, int r, int c) {
        return f.Condition->TextMatrix(r, c).toStdString();
    }
    // Answers the note form with `note` typed and Proceed, and the Save As dialog with `name` and OK.
    void SaveAnswering(const std::string& note, const std::string& name) {
        // Both handlers capture their strings by value. They run only at the later click, when the
        // temporaries passed to this function are already gone.
        OnModal<CC02NoteCond>([note](CC02NoteCond& n) {
            n.txtNote->setPlainText(QString::fromStdString(note));
            n.Command1->click();
        });
        OnModal<F02SaveAs>([name](F02SaveAs& d) {
            d.FileText->setText(QString::fromStdString(name));
            d.CmdOK->click();
        });
    }
    // Binary mode keeps the carriage returns that the tests look for. A file that cannot be opened
    // gives an empty string, not an error.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    RecordingSurface printer_;
    Surface* old_ = nullptr;
};

TEST_F(ConditionsScreen, ShowsOneTrialWithItsRunNumber) {
    Design(8);
    Rec.LevelDesc(3, 1) = "  *INTER*";  // a marked column, leading blanks and all, is left out
    Rec.FactorName(3) = "INTER COLS 1 x 2";
    CC01TrialCondition& f = Open("TRIAL");
    EXPECT_EQ(f.Caption(),
              "Descriptions of Trial Conditions" + std::string(81, ' ') + "Kestrava-4 (CC01TrialCondition)");
    // Seven columns less the marked one leave six factors, plus the heading row.
    ASSERT_EQ(f.Condition->Rows(), 7);
    EXPECT_EQ(Cell(f, 0, 0), " Factors");
    EXPECT_EQ(Cell(f, 0, 1), "Level Description");
    EXPECT_EQ(Cell(f, 0, 2), "Level #");
    // With column 3 left out, the fourth factor moves up to row 3.
    EXPECT_EQ(Cell(f, 3, 0), " Factor 4");
    EXPECT_EQ(Cell(f, 1, 1), "Low 1");
    EXPECT_EQ(Cell(f, 1, 2), "1");
    // 300 twips a row; all seven rows fit, so no scroll bar is needed.
    EXPECT_EQ(f.Condition->HeightTwips(), 7 * 300);
    EXPECT_FALSE(f.VScroll1->isVisibleTo(&f));

    std::vector<int> runs;
    for (int t = 1; t <= 8; ++t) runs.push_back(Rec.RandomOrder(t));
    std::sort(runs.begin(), runs.end());
    // Sorted, the run numbers must be exactly 1 to 8: none missing and none drawn twice.
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Label(f), "Trial Condition 1   (Random order for running this Trial is " +
                            std::to_string(Rec.RandomOrder(1)) + ")");

    // Next steps through the trials in their own numbering and wraps after the last.
    f.CmdNext->click();
    // Despite its name, RandomOrderCount holds the number of the trial on show, not a count of
    // draws.
    EXPECT_EQ(Rec.RandomOrderCount, 2);
    EXPECT_EQ(Cell(f, 1, 2), "2");  // column 1 is at level 2 in trial 2
    // Six more clicks go from trial 2 to trial 8, the last; the one after that wraps to 1.
    for (int i = 0; i < 6; ++i) f.CmdNext->click();
    EXPECT_EQ(Rec.RandomOrderCount, 8);
    f.CmdNext->click();
    EXPECT_EQ(Rec.RandomOrderCount, 1);

    f.CmdReturn->click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(ConditionsScreen, EveryOpeningDrawsANewOrder) {
    Design(16);
    std::vector<std::vector<int>> orders;
    for (int i = 0; i < 3; ++i) {
        Open("TRIAL");
        std::vector<int> order;
        for (int t = 1; t <= 16; ++t) order.push_back(Rec.RandomOrder(t));
        orders.push_back(order);
        // Closes the screen so that the next Open is a true opening, which is when the order is
        // drawn.
        Forms::Get<CC01TrialCondition>().CmdReturn->click();
    }
    EXPECT_NE(orders[0], orders[1]);
    EXPECT_NE(orders[1], orders[2]);
}

TEST_F(ConditionsScreen, FifteenFactorsScroll) {
    Design(16);
    CC01TrialCondition& f = Open("TRIAL");
    EXPECT_EQ(f.Condition->Rows(), 16);
    // Fifteen factors and the heading would need 16 * 300 = 4800 twips, but the table stops at
    // 4500, or 15 rows. The one row left over is why the bar's maximum is 1.
    EXPECT_EQ(f.Condition->HeightTwips(), 4500);
    EXPECT_TRUE(f.VScroll1->isVisibleTo(&f));
    EXPECT_EQ(f.VScroll1->minimum(), 0);
    EXPECT_EQ(f.VScroll1->maximum(), 1);
    f.VScroll1->setValue(1);
    // The top row is one more than the bar's value, because row 0 is the heading.
    EXPECT_EQ(f.Condition->TopRow(), 2);
}

TEST_F(ConditionsScreen, NoiseModeListsTheOuterArray) {
    Design(4, true);
    CC01TrialCondition& f = Open("NOISE");
    EXPECT_EQ(f.Caption(), "Descriptions of Noise Conditions" + std::string(30, ' ') + "Kestrava-4");
    EXPECT_EQ(f.Condition->Rows(), 4);
    EXPECT_EQ(Label(f),
              " Noise Condition 1  (Randomly selected order # " + std::to_string(Rec.RandomOrder(1)) + ")");
    // The order is sized by the outer array's four trials; the inner array was never filled here.
    EXPECT_EQ(Rec.RandomOrder.Hi(), 4);
}

TEST_F(ConditionsScreen, PrintsTheConditionShownAndAllConditionsWithoutAsking) {
    Design(8);
    App.AskInitials = -1;  // the screen prints without the initials form all the same
    CC01TrialCondition& f = Open("TRIAL");
    // Moves off trial 1, so that a printout of the first condition instead of the one shown would
    // be caught.
    f.CmdNext->click();
    f.CmdCurrent->click();
    ASSERT_EQ(printer_.DocumentsEnded(), 1);
    const std::string heading =
        "Trial Condition 2 (Randomly Selected Order " + std::to_string(Rec.RandomOrder(2)) + ")";
    EXPECT_NE(printer_.FindText(heading), nullptr);
    EXPECT_NE(printer_.FindText(" Factor 1"), nullptr);  // as the table shows it
    // Trial 2 has column 1 at level 2, hence the High text.
    EXPECT_NE(printer_.FindText("High 1"), nullptr);

    // The first page holds " Factor 1" with its leading blank, so without clearing, the check
    // below that it is absent would fail. The document count starts again too.
    printer_.Clear();
    f.CmdAll->click();
    EXPECT_EQ(printer_.DocumentsEnded(), 1);
    EXPECT_NE(printer_.FindText("Trial Conditions"), nullptr);
    EXPECT_NE(printer_.FindText("Factor 1"), nullptr);  // as stored
    EXPECT_EQ(printer_.FindText(" Factor 1"), nullptr);
    // Each heading must carry the number already in Rec.RandomOrder, so printing all conditions
    // may not draw a new order.
    for (int t = 1; t <= 8; ++t)
        EXPECT_NE(printer_.FindText("Trial Condition " + std::to_string(t) + " (Randomly selected order " +
                                    std::to_string(Rec.RandomOrder(t)) + ")"),
                  nullptr);
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(ConditionsScreen, SavesTheConditionsWithTheNote) {
    Design(4);
    CC01TrialCondition& f = Open("TRIAL");
    SaveAnswering("Ask for Jo\nat the press", "RUN1");
    f.cmdSaveTrials->click();
    EXPECT_TRUE(ModalActionsDone());
    const std::string path = HomeDir() + "/RUN1.TRL";
    const std::string text = Read(path);
    // Guards the last check of this test as well: if no file were written, Read would return two
    // equal empty strings.
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("Description of Experimental Trial Conditions (RUN1.TRL)\r\n"), std::string::npos);
    // The note's bare line feeds become CR LF in the file, while ConditionNote keeps them as
    // typed.
    EXPECT_NE(text.find("\r\nAsk for Jo\r\nat the press\r\n____"), std::string::npos);
    EXPECT_NE(
        text.find("Trial # 1 (Random order to conduct test is " + std::to_string(Rec.RandomOrder(1)) + ")"),
        std::string::npos);
    EXPECT_EQ(ConditionNote, "Ask for Jo\nat the press");
    // The experiment keeps its own name: later page footers and the main screen name the experiment.
    EXPECT_EQ(Rec.CurrentFileName, "PISTON.KVW");
    EXPECT_EQ(Rec.FileDialogOk, 0);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    // The screen stays open after a save although WhichForm already names the main screen, so a
    // second save can follow directly.
    EXPECT_TRUE(f.IsLoaded());

    // Saving again under the same name asks before replacing it; No leaves the file as it was.
    SaveAnswering("Another note", "RUN1");
    Boxes().Expect("This file already exists. Overwrite?", "Kestrava-4", vbNo);
    f.cmdSaveTrials->click();
    // The whole content is compared, so "Another note" reaching the file would show.
    EXPECT_EQ(Read(path), text);
}

TEST_F(ConditionsScreen, CancelledNoteOrDialogSavesNothing) {
    Design(4, true);
    CC01TrialCondition& f = Open("NOISE");
    // No answer is queued for the Save As dialog, since cancelling the note must end the save
    // before it opens.
    OnModal<CC02NoteCond>([](CC02NoteCond& n) { n.cmdCancel->click(); });
    f.cmdSaveTrials->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);

    OnModal<CC02NoteCond>([](CC02NoteCond& n) { n.Command1->click(); });
    OnModal<F02SaveAs>([](F02SaveAs& d) { d.CmdCancel->click(); });
    Boxes().Expect("The file will not be saved. Is that Ok?", "", vbOK);
    f.cmdSaveTrials->click();
    EXPECT_TRUE(ModalActionsDone());
    // Noise conditions are saved with .OUT, where trial conditions get .TRL.
    EXPECT_EQ(Rec.SaveExtension, ".OUT");
    EXPECT_TRUE(QDir(QString::fromStdString(HomeDir())).entryList({"*.OUT"}, QDir::Files).isEmpty());
}

TEST_F(ConditionsScreen, NoteFormStartsWithItsLinesAndOffersTheLastNote) {
    ConditionNote = "Kept from the last save";
    OnModal<CC02NoteCond>([](CC02NoteCond& n) {
        EXPECT_EQ(n.txtNote->toPlainText().toStdString(),
                  "Name of Analyst/Experimenter: \nPhone & E-mail: \n\nAdditional Instructions:\n");
        // The form opens with its template even when a note is kept; the copy button replaces the
        // whole text with that note and does not append it.
        n.cmdCopy->click();
        EXPECT_EQ(n.txtNote->toPlainText().toStdString(), "Kept from the last save");
        n.txtNote->setPlainText("New");
        n.Command1->click();
    });
    // A modal Show returns only once the handler has closed the form, so the checks below see the
    // final state.
    Forms::Get<CC02NoteCond>().Show(vbModal);
    EXPECT_EQ(ConditionNote, "New");
    EXPECT_FALSE(Forms::Get<CC02NoteCond>().IsLoaded());
}

TEST_F(ConditionsScreen, ReportMenuDrawsAnOrderForEachPrintout) {
    Design(16);
    // One element with the value 5 serves as a marker: a menu printout that drew into the shared
    // order would change its size or its value.
    Rec.RandomOrder.ReDim(1, 1);  // the screen's order is not touched
    Rec.RandomOrder(1) = 5;
    PrintTrialConditionsFromMenu();
    PrintTrialConditionsFromMenu();
    ASSERT_EQ(printer_.DocumentsEnded(), 2);
    std::vector<std::vector<int>> orders(2);
    for (const PrintRecord& t : printer_.Records()) {
        const std::string prefix = "Trial Condition ";
        // The trailing blank in the prefix keeps out the page title "Trial Conditions"; rfind from
        // position 0 accepts a match only at the start.
        if (t.kind != PrintRecord::Kind::Text || t.text.rfind(prefix, 0) != 0) continue;
        // "order " is six characters long, so the number starts at at + 6, and stoi stops at the
        // closing bracket: "(Randomly selected order 12)" gives 12.
        const size_t at = t.text.find("order ");
        if (at != std::string::npos)
            orders[static_cast<size_t>(t.document - 1)].push_back(std::stoi(t.text.substr(at + 6)));
    }
    // Taken by value on purpose. Sorting the stored orders themselves would make them equal and
    // defeat the comparison after the loop.
    for (auto order : orders) {
        std::sort(order.begin(), order.end());
        std::vector<int> all(16);
        for (int i = 0; i < 16; ++i) all[static_cast<size_t>(i)] = i + 1;
        EXPECT_EQ(order, all);
    }
    EXPECT_NE(orders[0], orders[1]);
    EXPECT_EQ(Rec.RandomOrder.Hi(), 1);
    EXPECT_EQ(Rec.RandomOrder(1), 5);
}

TEST_F(ConditionsScreen, ReportMenuAsksForInitialsOnly) {
    Design(8);
    // -1 is Basic's True; with it set, the menu command opens the initials form before printing.
    App.AskInitials = -1;
    OnModal<Initial_Entry>([](Initial_Entry& i) {
        i.txtInitials->setText("ABC");
        i.cmdOk->click();
    });
    PrintFactorsFromMenu();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_NE(printer_.FindText("Control Factors"), nullptr);
    EXPECT_NE(printer_.FindText(PageFooterText("PISTON.KVW", "ABC", DateText())), nullptr);
    // With the flag off, the four commands below must print without a modal form, as no further
    // answer is queued.
    App.AskInitials = 0;
    PrintInnerArrayFromMenu();
    PrintNoiseFactorsFromMenu();
    PrintOuterArrayFromMenu();
    PrintNoiseConditionsFromMenu();
    // One document with initials and four without. The noise reports still produce their pages
    // although this test fills only the inner array.
    EXPECT_EQ(printer_.DocumentsEnded(), 5);
    EXPECT_NE(printer_.FindText("Inner Array"), nullptr);
    EXPECT_NE(printer_.FindText("Noise Factors"), nullptr);
    EXPECT_NE(printer_.FindText("Outer Array"), nullptr);
    EXPECT_NE(printer_.FindText("Noise Conditions"), nullptr);
    EXPECT_EQ(ScreenMousePointer(), vbDefault);
    EXPECT_TRUE(Boxes().Shown().empty());
}

}  // namespace
}  // namespace kv
