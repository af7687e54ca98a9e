// The main screen's menus chosen as a user chooses them: each item is found on the menu bar by its name and
// triggered, and the test reads the questions it asks, the globals it sets, the code it leaves for the next
// screen and what the screen shows afterwards.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/trial_values.h"
#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/file_dialog_test_support.h"
#include "core/file_widths.h"
#include "core/menu_commands.h"
#include "core/recent_files.h"
#include "core/results_file.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/F01Openfile.h"
#include "core/screens/F02SaveAs.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/kept_work.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "core/shell_utilities.h"
#include "design/auto/screens/DA01autodesign.h"
#include "design/auto/screens/DA02autodesign.h"
#include "design/screens/CC01TrialCondition.h"
#include "design/screens/CC02NoteCond.h"
#include "design/screens/Comment.h"
#include "design/screens/DM01InnArray.h"
#include "design/screens/FactorGrid.h"
#include "design/screens/InnerTable.h"
#include "dynamic/screens/DC01PDiagram.h"
#include "dynamic/screens/DCEntLevels.h"
#include "dynamic/screens/DCEquation.h"
#include "dynamic/screens/DCSelection.h"
#include "oec/screens/R02EvalCrit.h"
#include "oec/screens/R03SelectColumns.h"
#include "platform/ini/profile.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/qt_printer_surface.h"
#include "results/results_report.h"
#include "results/screens/RE01Resgrid.h"
#include "results/screens/RE02ResTransfer.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class MenusTest : public test::FileDialogTest {
  protected:
    void SetUp() override {
        FileDialogTest::SetUp();
        ProgramPrinter();  // installed once; the recording printer takes its place
        oldPrinter_ = SetPrinter(&printer_);
    }
    void TearDown() override {
        SetPrinter(oldPrinter_);
        CloseHelpWindow();
        FileDialogTest::TearDown();
    }

    // Reads a sample experiment as a recent-file entry does and brings up the main screen on it.
    C00MainScreen& OpenSample(const std::string& name) {
        const std::string path = Saves() + "/" + name;
        if (!fs::exists(path)) fs::copy_file(test::SamplePath(name), path);
        EXPECT_TRUE(test::OpenPath(Rec, path));
        return ShowMain();
    }
    // The main screen as the navigation loop brings it back for code 0.
    static C00MainScreen& ShowMain() {
        Rec.WhichForm = ScreenCode::C00MainScreen;
        C00MainScreen& m = Forms::Get<C00MainScreen>();
        if (m.IsLoaded()) m.UnloadSilently();
        m.Show();
        Pump();
        return m;
    }
    static QAction* Item(const char* name) { return Forms::Get<C00MainScreen>().Menu(name); }
    // Chooses an enabled item of the main screen's menus.
    static void Choose(const char* name) {
        QAction* a = Item(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name << " is greyed";
        a->trigger();
        Pump();
    }
    static bool MainLoaded() { return Forms::IsLoaded<C00MainScreen>(); }
    static std::string Label18() { return Forms::Get<C00MainScreen>().Label18->text().toStdString(); }

    RecordingSurface printer_;
    Surface* oldPrinter_ = nullptr;
};

// ---------------------------------------------------------------- File

TEST_F(MenusTest, NewDesignSavedAndOpenedAgainThroughTheFileMenu) {
    OpenSample("Piston.kvw");
    const std::string piston = Saves() + "/Piston.kvw";
    Rec.ProjectInfo(1) = "Piston rings";
    Rec.EditMode = "EDIT";  // as an edit screen leaves it

    // No keeps everything; Yes starts an empty design with the array selection next.
    const std::string question =
        "All unsaved data will be lost and you will begin\r\na new inner array design!";
    Boxes().Expect(question, "Warning", vbNo);
    Choose("MnuFile_New");
    EXPECT_TRUE(MainLoaded());
    EXPECT_EQ(Rec.NumTrials, 8);
    Boxes().Expect(question, "Warning", vbYes);
    Choose("MnuFile_New");
    EXPECT_FALSE(MainLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DM01InnArray);
    EXPECT_EQ(Rec.EditMode, "DESIGN");
    EXPECT_EQ(Rec.EditArray, "INNER");
    EXPECT_EQ(Rec.NumTrials, 0);
    EXPECT_EQ(Rec.NumResultsPerTrial, 0);
    EXPECT_EQ(Rec.ProjectInfo(1), "") << "a new experiment starts without the old project texts";
    EXPECT_EQ(Rec.CurrentFileName, "");
    EXPECT_EQ(Rec.CurrentFilePath, "");

    // The design screens fill the record (here a small L4 design of our own) and return to the main screen.
    Rec.NumTrials = 4;
    Rec.NumColumns = 3;
    const int l4[4][3] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1}};
    for (int t = 1; t <= 4; ++t)
        for (int c = 1; c <= 3; ++c) Rec.InnerArray(c, t) = static_cast<uint8_t>(l4[t - 1][c - 1]);
    for (int c = 1; c <= 3; ++c) {
        Rec.FactorName(c) = "Factor " + std::string(1, char('A' + c - 1));
        Rec.LevelDesc(c, 1) = "low";
        Rec.LevelDesc(c, 2) = "high";
    }
    Rec.ProjectInfo(1) = "Brake pads";
    SetColumnStatusForDefault(Rec);
    ForgetWorkBeforeErase();  // as the factor grid does when it accepts the factors
    C00MainScreen& m = ShowMain();
    EXPECT_EQ(Label18(), "");

    // Save of an experiment without a file: the notice, then Save As.
    Boxes().Expect("Old file not found!", kProgramTitle, vbOK);
    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        Type(d.FileText, "Brake");
        d.CmdOK->click();
    });
    Choose("MnuFile_save");
    const std::string brake = Saves() + "/Brake.KVW";
    ASSERT_TRUE(fs::exists(brake));
    EXPECT_EQ(Label18(), "BRAKE.KVW");
    EXPECT_EQ(Rec.CurrentFilePath, brake);
    EXPECT_EQ(Rec.LastUsedFiles(0), brake);
    EXPECT_EQ(Rec.LastUsedFiles(1), piston);
    EXPECT_EQ(m.MnuFile_File(0)->text().toStdString(), "&1 " + brake);
    EXPECT_TRUE(m.MnuFile_File(1)->isVisible());
    const auto saved = std::make_unique<ExperimentRecord>(Rec);

    // File > Save now writes to the same file without a question and leaves the list alone.
    Rec.ResultData(1, 1) = 0;  // nothing to see, but the file is written again
    fs::remove(brake);
    Choose("MnuFile_save");
    EXPECT_TRUE(fs::exists(brake));
    EXPECT_EQ(Rec.LastUsedFiles(0), brake);

    // A new experiment, then File > Open of the saved file: the same experiment.
    Boxes().Expect(question, "Warning", vbYes);
    Choose("MnuFile_New");
    ShowMain();
    OnModal<F01Openfile>([&](F01Openfile& d) {
        PickFile(d.File1, "Brake.KVW");
        d.CmdOK->click();
    });
    Choose("MnuFile_Open");
    test::ExpectSameExperiment(*saved, Rec);
    EXPECT_EQ(Rec.ProjectInfo(1), "Brake pads");
    EXPECT_EQ(Label18(), "BRAKE.KVW");
    EXPECT_EQ(Rec.LastUsedFiles(0), brake);
    EXPECT_TRUE(Item("MnuEdit_Factor")->isEnabled());
    EXPECT_FALSE(Item("MnuEdit_Results")->isEnabled());

    // The second recent entry opens the piston again and moves it to the top.
    Forms::Get<C00MainScreen>().MnuFile_File(1)->trigger();
    Pump();
    EXPECT_EQ(Rec.CurrentFilePath, piston);
    EXPECT_EQ(Rec.NumResultsPerTrial, 3);
    EXPECT_EQ(Rec.LastUsedFiles(0), piston);
    EXPECT_EQ(Rec.LastUsedFiles(1), brake);
    EXPECT_EQ(Forms::Get<C00MainScreen>().MnuFile_File(0)->text().toStdString(), "&1 " + piston);
    EXPECT_EQ(Label18(), "PISTON.KVW");
}

// File > Open of names that are no experiment: one message naming the file and the reason, and the open
// experiment, its name and the recent-file list stay as they were.
TEST_F(MenusTest, OpenOfAFileThatIsNoExperimentKeepsWhatWasOpen) {
    OpenSample("Piston.kvw");
    Rec.ResultData(1, 1) = 99.0f;  // unsaved change
    const auto before = std::make_unique<ExperimentRecord>(Rec);
    const std::vector<std::string> good = [] {
        std::vector<std::string> lines;
        std::istringstream in(test::ReadBytes(test::SamplePath("Molding.kvw")));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }();
    std::string truncated;
    for (size_t i = 0; i < good.size() / 2; ++i) truncated += good[i] + "\n";
    test::WriteBytes(Saves() + "/EMPTY.KVW", "");
    test::WriteBytes(Saves() + "/LETTER.KVW", "Dear Sir,\r\nplease find the figures below.\r\n");
    test::WriteBytes(Saves() + "/HALF.KVW", truncated);
    test::WriteBytes(Saves() + "/LINES.KVW", std::string(60u << 20, '\n'));
    const struct {
        const char* typed;
        const char* file;
        const char* why;
    } cases[] = {
        {"GONE", "GONE.KVW", "There is no such file."},
        {"EMPTY", "EMPTY.KVW", "It is empty, so it is not an experiment file."},
        {"LETTER", "LETTER.KVW",
         "It is not an experiment file: it holds text where a number belongs (line 1)."},
        {"HALF", "HALF.KVW", "It is not an experiment file, or it is incomplete"},
        {"LINES", "LINES.KVW", "It is too large to be an experiment file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        OnModal<F01Openfile>([&](F01Openfile& d) {
            Type(d.FileText, c.typed);
            d.CmdOK->click();
        });
        Boxes().Expect("Save the changes to PISTON.KVW?", kSaveChangesCaption, vbNo);
        Boxes().Expect("The file " + Saves() + "/" + c.file + " could not be opened.\n\n" + c.why,
                       kProgramTitle, vbOK);
        Choose("MnuFile_Open");
        Boxes().Verify();
        ASSERT_EQ(Boxes().Shown().size(), 2u);
        EXPECT_NE(Boxes().Shown()[1].text.find("The experiment that was open stays as it was."),
                  std::string::npos);
        Boxes().Clear();
        test::ExpectSameExperiment(*before, Rec);
        EXPECT_EQ(Rec.CurrentFilePath, Saves() + "/Piston.kvw");
        EXPECT_EQ(Rec.CurrentFileName, "Piston.kvw");
        EXPECT_EQ(Label18(), "PISTON.KVW");
        for (int i = 0; i <= 3; ++i) EXPECT_EQ(Rec.LastUsedFiles(i), before->LastUsedFiles(i));
        EXPECT_EQ(Forms::Get<C00MainScreen>().MnuFile_File(0)->text().toStdString(),
                  "&1 " + Saves() + "/Piston.kvw");
        EXPECT_TRUE(Item("MnuEdit_Results")->isEnabled());
    }
}

// Opening another experiment over unsaved changes asks first, by the File menu's Open and by a recent-file
// entry alike: Yes saves and then opens, No opens without saving, Cancel keeps the experiment as it is.
TEST_F(MenusTest, OpenOverUnsavedChangesAsksFirst) {
    const std::string piston = Saves() + "/Piston.kvw";
    const std::string molding = Saves() + "/Molding.kvw";
    const std::string pristine = test::ReadBytes(piston);
    const struct {
        const char* name;
        int answer;
        bool opens, saves;
    } cases[] = {
        {"Cancel", vbCancel, false, false},
        {"No", vbNo, true, false},
        {"Yes", vbYes, true, true},
    };
    for (const bool recent : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(recent ? "recent entry, " : "Open, ") + c.name);
            test::WriteBytes(piston, pristine);
            OpenSample("Molding.kvw");
            OpenSample("Piston.kvw");      // the molding is now the second recent entry
            Rec.ResultData(1, 1) = 99.0f;  // as the results screen's OK leaves it
            Boxes().Expect("Save the changes to PISTON.KVW?", kSaveChangesCaption, c.answer);
            if (recent) {
                Forms::Get<C00MainScreen>().MnuFile_File(1)->trigger();
                Pump();
            } else {
                OnModal<F01Openfile>([&](F01Openfile& d) {
                    PickFile(d.File1, "Molding.kvw");
                    d.CmdOK->click();
                });
                Choose("MnuFile_Open");
            }
            Boxes().Verify();
            EXPECT_EQ(Boxes().Shown().size(), 1u);
            Boxes().Clear();
            EXPECT_EQ(Rec.CurrentFilePath, c.opens ? molding : piston);
            EXPECT_EQ(Label18(), c.opens ? "MOLDING.KVW" : "PISTON.KVW");
            if (!c.opens) {
                EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), 99.0f) << "the change stays";
            }
            auto onDisk = test::FreshRecord();
            ASSERT_TRUE(test::OpenPath(*onDisk, piston));
            EXPECT_EQ(onDisk->ResultData(1, 1) == 99.0f, c.saves);
        }

    // Nothing is asked without changes, nor once they are saved.
    OpenSample("Piston.kvw");
    Forms::Get<C00MainScreen>().MnuFile_File(1)->trigger();
    Pump();
    EXPECT_EQ(Rec.CurrentFilePath, molding);
    Rec.ResultData(1, 1) = 98.0f;
    Choose("MnuFile_save");
    OnModal<F01Openfile>([&](F01Openfile& d) {
        PickFile(d.File1, "Piston.kvw");
        d.CmdOK->click();
    });
    Choose("MnuFile_Open");
    EXPECT_EQ(Rec.CurrentFilePath, piston);
    EXPECT_TRUE(Boxes().Shown().empty());

    // A design that never had a file: Yes leads to Save As, and cancelling it keeps the design.
    Rec.CurrentFilePath.clear();
    Rec.CurrentFileName.clear();
    Boxes().Expect("Save the changes to the new experiment?", kSaveChangesCaption, vbYes);
    Boxes().Expect("The file will not be saved. Is that Ok?", kProgramTitle, vbOK);
    OnModal<F02SaveAs>([&](F02SaveAs& d) { d.CmdCancel->click(); });
    Forms::Get<C00MainScreen>().MnuFile_File(1)->trigger();
    Pump();
    Boxes().Verify();
    EXPECT_EQ(Rec.CurrentFilePath, "");
    EXPECT_EQ(Rec.NumTrials, 8);
}

// File > Save that cannot write says so and offers Save As, so the experiment can still be kept.
TEST_F(MenusTest, SaveThatFailsSaysSoAndOffersSaveAs) {
    OpenSample("Piston.kvw");
    const std::string piston = Saves() + "/Piston.kvw";
    const std::string before = test::ReadBytes(piston);
    Rec.ResultData(1, 1) = 77.0f;
    fs::permissions(piston, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Boxes().Expect("The experiment could not be written to\n" + piston, kProgramTitle, vbOK);
    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        Type(d.FileText, "PISTON2");
        d.CmdOK->click();
    });
    Choose("MnuFile_save");
    Boxes().Verify();
    EXPECT_EQ(test::ReadBytes(piston), before);
    EXPECT_EQ(Rec.CurrentFilePath, Saves() + "/PISTON2.KVW");
    auto back = test::FreshRecord();
    ASSERT_TRUE(test::OpenPath(*back, Saves() + "/PISTON2.KVW"));
    EXPECT_FLOAT_EQ(back->ResultData(1, 1), 77.0f);
    fs::permissions(piston, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(MenusTest, OpenCancelledAndExitAnsweredNoChangeNothing) {
    OpenSample("Piston.kvw");
    Rec.ResultData(1, 1) = 99.0f;  // unsaved change
    OnModal<F01Openfile>([&](F01Openfile& d) { d.CmdCancel->click(); });
    Choose("MnuFile_Open");
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), 99.0f);
    EXPECT_EQ(Rec.CurrentFileName, "Piston.kvw");
    EXPECT_EQ(Label18(), "PISTON.KVW");
    EXPECT_TRUE(Item("MnuEdit_Results")->isEnabled());

    const std::string quit = "Are you sure you wish to quit? You will lose any unsaved data.";
    Boxes().Expect(quit, "Quit?", vbNo);
    Choose("MnuFile_Exit");
    EXPECT_FALSE(ProgramEnded());
    EXPECT_TRUE(MainLoaded());
    EXPECT_EQ(ReadIniString(kRecentSection, "CurrentFile0", "", kIniFileName), "");

    Boxes().Expect(quit, "Quit?", vbYes);
    Choose("MnuFile_Exit");
    EXPECT_TRUE(ProgramEnded());
    EXPECT_EQ(ReadIniString(kRecentSection, "CurrentFile0", "", kIniFileName), Saves() + "/Piston.kvw");
}

// ---------------------------------------------------------------- Edit and Design

struct LeaveCase {
    const char* name;
    const char* sample;
    const char* item;
    ScreenCode code;
    const char* editMode;
    const char* editArray;
    const char* arrayName;  // CurrentArrayName afterwards
};

class EditItemsTest : public MenusTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(EditItemsTest, LeavesForItsScreenInItsMode) {
    const LeaveCase& c = GetParam();
    OpenSample(c.sample);
    Rec.CurrentArrayName = "before";
    Rec.RestoreInnerArray = 0;
    Choose(c.item);
    EXPECT_FALSE(MainLoaded());
    EXPECT_EQ(Rec.WhichForm, c.code);
    EXPECT_EQ(Rec.EditMode, c.editMode);
    EXPECT_EQ(Rec.EditArray, c.editArray);
    EXPECT_EQ(Rec.CurrentArrayName, c.arrayName);
    EXPECT_EQ(Rec.RestoreInnerArray, std::string(c.item) == "MnuEdit_Factor" ? 1 : 0);
    EXPECT_TRUE(Boxes().Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Items, EditItemsTest,
                         ::testing::Values(LeaveCase{"factors", "Piston.kvw", "MnuEdit_Factor",
                                                     ScreenCode::FactorGrid, "EDIT", "INNER", "L8"},
                                           LeaveCase{"inner_array", "Molding.kvw", "MnuEdit_Inner",
                                                     ScreenCode::InnerTable, "EDIT", "INNER", "L9"},
                                           LeaveCase{"notes", "Piston.kvw", "MnuEdit_notes",
                                                     ScreenCode::Comment, "EDIT", "INNER", "L8"},
                                           LeaveCase{"noise_factors", "Molding.kvw", "MnuEdit_Noise",
                                                     ScreenCode::FactorGrid, "EDIT", "OUTER", "L4"},
                                           LeaveCase{"outer_array", "Molding.kvw", "MnuEdit_Outer",
                                                     ScreenCode::InnerTable, "EDIT", "OUTER", "L4"},
                                           LeaveCase{"results", "Piston.kvw", "MnuEdit_Results",
                                                     ScreenCode::RE01Resgrid, "EDIT", "", "before"},
                                           LeaveCase{"trial_conditions", "Piston.kvw", "MnuReview_Trial",
                                                     ScreenCode::CC01TrialCondition, "", "", "before"},
                                           LeaveCase{"noise_conditions", "Molding.kvw", "MnuReview_Noise",
                                                     ScreenCode::CC01TrialCondition, "", "", "before"}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A letter that greyed items share still chooses the one available item it names: Alt+E, R opens the results,
// so that what is typed next reaches the grid and not the menu.
TEST_F(MenusTest, ALetterChoosesTheOneAvailableItemItNames) {
    OpenSample("Piston.kvw");
    ASSERT_FALSE(Item("MnuEdit_RemoveOec")->isEnabled());
    auto* edit = Forms::Get<C00MainScreen>().findChild<QMenu*>("MnuEditHD");
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, 'r');
    Pump();
    EXPECT_FALSE(MainLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
}

TEST_F(MenusTest, AChoiceBringsUpItsScreenThroughTheNavigationLoop) {
    Forms::Get<B01BackDrop>().Show();
    OpenSample("Piston.kvw");
    Rec.ProjectInfo(1) = "Piston rings";
    Choose("MnuEdit_notes");
    ASSERT_TRUE(RunLoopUntil([] { return Forms::IsLoaded<Comment>() && Forms::Get<Comment>().Visible(); }));
    EXPECT_EQ(Forms::Get<Comment>().Text1->text(), "Piston rings") << "edited, not started afresh";
    EXPECT_FALSE(MainLoaded());
}

TEST_F(MenusTest, ConditionItemsTellTheScreenWhichConditionsToList) {
    OpenSample("Molding.kvw");
    Choose("MnuReview_Noise");
    EXPECT_EQ(Rec.ConditionMode, "NOISE");
    ShowMain();
    Choose("MnuReview_Trial");
    EXPECT_EQ(Rec.ConditionMode, "TRIAL");
}

TEST_F(MenusTest, ConditionsSavedToAFileLeaveTheExperimentsNameOnReturn) {
    OpenSample("Piston.kvw");
    Choose("MnuReview_Trial");
    CC01TrialCondition& screen = Forms::Get<CC01TrialCondition>();
    screen.Show();
    Pump();
    OnModal<CC02NoteCond>([](CC02NoteCond& n) { n.Command1->click(); });
    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        Type(d.FileText, "Runs");
        d.CmdOK->click();
    });
    screen.cmdSaveTrials->click();
    Pump();
    ASSERT_TRUE(fs::exists(Saves() + "/Runs.TRL"));
    screen.CmdReturn->click();
    ShowMain();
    EXPECT_EQ(Rec.CurrentFileName, "Piston.kvw");
    EXPECT_EQ(Label18(), "PISTON.KVW");
}

TEST_F(MenusTest, RemovingTheOuterArrayAndTheCriteriaRedrawsTheScreen) {
    C00MainScreen& m = OpenSample("Molding.kvw");
    ASSERT_FALSE(m.Picture3->isHidden());
    const std::string outer = "Are you sure you wish to remove OUTER ARRAY?";
    Boxes().Expect(outer, "Remove Outer Array?", vbNo);
    Choose("MnuEdit_RemoveOuter");
    EXPECT_EQ(Rec.NumOuterTrials, 4);
    Boxes().Expect(outer, "Remove Outer Array?", vbYes);
    Choose("MnuEdit_RemoveOuter");
    EXPECT_EQ(Rec.NumOuterTrials, 0);
    EXPECT_TRUE(m.Picture3->isHidden());
    EXPECT_FALSE(Item("MnuEdit_Noise")->isEnabled());
    EXPECT_EQ(Rec.NumResultsPerTrial, 4) << "the results stay";

    // Criteria: the note goes, the evaluation values stay as plain results.
    Rec.OECActive = -1;
    Rec.NumCriteria = 1;
    ShowMain();
    ASSERT_FALSE(m.lblResType->isHidden());
    Boxes().Expect("Are you sure you wish to remove OEC Evaluation?", "Remove OEC Data?", vbYes);
    Choose("MnuEdit_RemoveOec");
    EXPECT_EQ(Rec.OECActive, 0);
    EXPECT_EQ(Rec.NumCriteria, 0);
    EXPECT_EQ(Rec.NumResultsPerTrial, 4);
    EXPECT_TRUE(m.lblResType->isHidden());
    EXPECT_FALSE(Item("MnuEdit_RemoveOec")->isEnabled());
}

TEST_F(MenusTest, DynamicCharacteristicsRemovedOrErasedForAnOuterDesign) {
    C00MainScreen& m = OpenSample("Sensor.kvw");
    ASSERT_FALSE(m.Picture5->isHidden());
    Boxes().Expect("Are you sure you wish to remove Dynamic Characteristics?",
                   "Remove Dynamic Characterictic Data?", vbNo);
    Choose("MnuEdit_RemoveDynamic");
    EXPECT_EQ(Rec.NumSignalLevels, 3);

    // Manual Design > Outer Array: Yes erases them, Cancel at the results question stays, and the screen
    // shows the experiment without them.
    Boxes().Expect("DC already exists. Do you wish to erase this?", "Notice", vbYes);
    Boxes().Expect(EraseResultsQuestion(3), "Warning", vbCancel);
    Choose("MnuDesign_Man_Outer");
    EXPECT_TRUE(MainLoaded());
    EXPECT_EQ(Rec.NumSignalLevels, 0);
    EXPECT_EQ(Rec.NumResultsPerTrial, 12);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_TRUE(m.Picture5->isHidden());
    EXPECT_FALSE(Item("MnuEdit_RemoveDynamic")->isEnabled());

    // Chosen again: no dynamic characteristics to ask about; No keeps the results and the design goes on.
    Boxes().Expect(EraseResultsQuestion(3), "Warning", vbNo);
    Choose("MnuDesign_Man_Outer");
    EXPECT_FALSE(MainLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DM01InnArray);
    EXPECT_EQ(Rec.EditArray, "OUTER");
    EXPECT_EQ(Rec.EditMode, "DESIGN");
    EXPECT_EQ(Rec.NumResultsPerTrial, 12);
}

TEST_F(MenusTest, ManualInnerDesignStartsEmptyOnlyOnYes) {
    C00MainScreen& m = OpenSample("Piston.kvw");
    m.Label12->show();
    const std::string question =
        "By selecting this option, all previous data \r\nwill be erased.  Proceed anyway?";
    Boxes().Expect(question, "Warning!", vbNo);
    Choose("MnuDesign_Man_Inner");
    EXPECT_TRUE(MainLoaded());
    EXPECT_EQ(Rec.NumTrials, 8);
    EXPECT_FALSE(m.Label12->isHidden());

    Rec.EditMode = "EDIT";
    Boxes().Expect(question, "Warning!", vbYes);
    Choose("MnuDesign_Man_Inner");
    EXPECT_FALSE(MainLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DM01InnArray);
    EXPECT_EQ(Rec.EditMode, "DESIGN");
    EXPECT_EQ(Rec.EditArray, "INNER");
    EXPECT_EQ(Rec.NumTrials, 0);
    EXPECT_EQ(Rec.ProjectInfo(1), "");
    EXPECT_EQ(Rec.CurrentFileName, "");
}

TEST_F(MenusTest, EditResultsWithoutResultsStaysWithItsWarning) {
    OpenSample("Piston.kvw");
    Rec.NumResultsPerTrial = 0;
    Placement();
    EXPECT_FALSE(Item("MnuEdit_Results")->isEnabled());
    // Reached all the same (the item's own check): the warning, and the screen stays.
    Boxes().Expect("No results have been entered in order to use EDIT.", "WARNING!", vbOK);
    Forms::Get<C00MainScreen>().MnuEdit_Results_Click();
    EXPECT_TRUE(MainLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
}

// ---------------------------------------------------------------- Analysis

struct AnalysisCase {
    const char* name;
    const char* sample;
    int results;  // results per trial set after reading (-1: as the sample holds them)
    const char* item;
    const char* box;  // the one box expected, or nullptr
    const char* caption;
    int answer;
    ScreenCode code;  // WhichForm afterwards
    uint8_t dataType;
};

class AnalysisItemsTest : public MenusTest, public ::testing::WithParamInterface<AnalysisCase> {};

TEST_P(AnalysisItemsTest, ChecksTheCountsAdvisesAndHandsOn) {
    const AnalysisCase& c = GetParam();
    OpenSample(c.sample);
    if (c.results >= 0) {
        Rec.NumResultsPerTrial = static_cast<int16_t>(c.results);
        Placement();
        Boxes().Clear();
    }
    if (c.box) Boxes().Expect(c.box, c.caption, c.answer);
    Choose(c.item);
    Boxes().Verify();
    if (!c.box) {
        EXPECT_TRUE(Boxes().Shown().empty());
    }
    EXPECT_EQ(Rec.WhichForm, c.code);
    EXPECT_EQ(MainLoaded(), c.code == ScreenCode::C00MainScreen);
    EXPECT_EQ(Rec.DataType, c.dataType);
}

constexpr const char* kMulti = "Your experimental results consist of multiple runs.";
constexpr const char* kMultiCaption = "NOTICE!  Recommended Analysis of Multiple Sample Results";
constexpr const char* kDyn = "Your experiment appears to have dynamic characteristics.";
constexpr const char* kDynCaption = "NOTICE!  Recommended Analysis of Results for Dynamic Characteristic";
constexpr const char* kOuterShort = "Outer array width is greater than the number of results.";
constexpr const char* kDynShort = "DC values are greater than the total number of results.";

INSTANTIATE_TEST_SUITE_P(
    Counts, AnalysisItemsTest,
    ::testing::Values(AnalysisCase{"one_result_average", "Piston.kvw", 1, "mnuAnl_StandAvg", nullptr, nullptr,
                                   0, ScreenCode::CA00QualChar, 1},
                      AnalysisCase{"one_result_stdev", "Piston.kvw", 1, "mnuAnl_StandDev",
                                   "less than two samples in each trial condition", kProgramTitle, vbOK,
                                   ScreenCode::C00MainScreen, 0},
                      AnalysisCase{"three_results_average_yes", "Piston.kvw", -1, "mnuAnl_StandAvg", kMulti,
                                   kMultiCaption, vbYes, ScreenCode::CA00QualChar, 1},
                      AnalysisCase{"three_results_stdev_no", "Piston.kvw", -1, "mnuAnl_StandDev", kMulti,
                                   kMultiCaption, vbNo, ScreenCode::C00MainScreen, 0},
                      AnalysisCase{"three_results_sn", "Piston.kvw", -1, "MnuAnl_SN", nullptr, nullptr, 0,
                                   ScreenCode::CA00QualChar, 2},
                      AnalysisCase{"outer_4_runs_4_results", "Molding.kvw", -1, "MnuAnl_SN", nullptr, nullptr,
                                   0, ScreenCode::CA00QualChar, 2},
                      AnalysisCase{"outer_4_runs_8_results", "Molding.kvw", 8, "MnuAnl_SN", nullptr, nullptr,
                                   0, ScreenCode::CA00QualChar, 2},
                      AnalysisCase{"outer_4_runs_2_results_sn", "Molding.kvw", 2, "MnuAnl_SN", kOuterShort,
                                   "Unequal Values", vbOK, ScreenCode::C00MainScreen, 0},
                      AnalysisCase{"outer_4_runs_2_results_average", "Molding.kvw", 2, "mnuAnl_StandAvg",
                                   kOuterShort, "Unequal Values", vbOK, ScreenCode::C00MainScreen, 0},
                      AnalysisCase{"dynamic_12_cells_12_results_sn", "Sensor.kvw", -1, "MnuAnl_SN", kDyn,
                                   kDynCaption, vbYes, ScreenCode::CA00QualChar, 2},
                      AnalysisCase{"dynamic_12_cells_12_results_average_no", "Sensor.kvw", -1,
                                   "mnuAnl_StandAvg", kDyn, kDynCaption, vbNo, ScreenCode::C00MainScreen, 0},
                      AnalysisCase{"dynamic_12_cells_10_results", "Sensor.kvw", 10, "mnuAnl_StandDev",
                                   kDynShort, "Unequal values", vbOK, ScreenCode::C00MainScreen, 0}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(MenusTest, AnalysisItemsFollowTheResults) {
    // Without results the analysis items are greyed; one result per trial allows standard analysis only.
    OpenSample("Piston.kvw");
    Rec.NumResultsPerTrial = 0;
    Placement();
    EXPECT_FALSE(Item("mnuAnl_Stand")->isEnabled());
    EXPECT_FALSE(Item("MnuAnl_SN")->isEnabled());
    Rec.NumResultsPerTrial = 1;
    Placement();
    EXPECT_TRUE(Item("mnuAnl_Stand")->isEnabled());
    EXPECT_FALSE(Item("MnuAnl_SN")->isEnabled());

    // A std. dev. notice answered No leaves averages for the next standard analysis.
    Rec.NumResultsPerTrial = 3;
    Placement();
    Boxes().Expect(kMulti, kMultiCaption, vbNo).Expect(kMulti, kMultiCaption, vbYes);
    Choose("mnuAnl_StandDev");
    Choose("mnuAnl_StandAvg");
    EXPECT_EQ(Rec.StdDevAnalysis, 0);
    EXPECT_EQ(Rec.DataType, 1);
    EXPECT_EQ(Rec.StandardAnalysis, -1);
    EXPECT_EQ(Rec.AnalysisReady, -1);
}

// ---------------------------------------------------------------- Results

TEST_F(MenusTest, EnterResultsAsksBeforeClearingThem) {
    OpenSample("Piston.kvw");
    const float sample0 = Rec.ResultData(0, 1) = 4.5f;
    Boxes().Expect("All previous results will be erased. Continue anyway?", "Warning", vbNo);
    Choose("MnuResult_Enter");
    EXPECT_TRUE(MainLoaded());
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), 24.6f);

    Boxes().Expect("All previous results will be erased. Continue anyway?", "Warning", vbYes);
    Choose("MnuResult_Enter");
    EXPECT_FALSE(MainLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    EXPECT_EQ(Rec.EditMode, "NEW");
    EXPECT_EQ(Rec.AnalysisReady, 0);
    EXPECT_EQ(Rec.ResultData(1, 1), 0.0f);
    EXPECT_EQ(Rec.ResultData(0, 1), sample0);
    EXPECT_EQ(Rec.NumResultsPerTrial, 3);
}

// An export that cannot write says so, naming the file, and leaves the old file as it was.
TEST_F(MenusTest, ExportThatFailsSaysSo) {
    OpenSample("Piston.kvw");
    const std::string res = Saves() + "/PISTRES.RES";
    test::WriteBytes(res, "old");
    fs::permissions(res, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        Type(d.FileText, "PISTRES");
        d.CmdOK->click();
    });
    Boxes()
        .Expect("This file already exists. Overwrite?", "", vbYes)
        .Expect("The results could not be written to\n" + res, kProgramTitle, vbOK);
    Choose("MnuResults_Export_RES");
    Boxes().Verify();
    EXPECT_EQ(test::ReadBytes(res), "old");
    EXPECT_EQ(Rec.CurrentFileName, "Piston.kvw");
}

TEST_F(MenusTest, ResultsExportedAndImportedKeepTheExperimentsName) {
    OpenSample("Piston.kvw");
    const std::string piston = Saves() + "/Piston.kvw";

    // Export cancelled: nothing written.
    OnModal<F02SaveAs>([&](F02SaveAs& d) { d.CmdCancel->click(); });
    Boxes().Expect("The file will not be saved. Is that Ok?", "", vbOK);
    Choose("MnuResults_Export_RES");
    EXPECT_TRUE(fs::directory_iterator(Saves()) != fs::directory_iterator());
    EXPECT_FALSE(fs::exists(Saves() + "/Pistres.RES"));
    Boxes().Clear();

    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        Type(d.FileText, "Pistres");
        d.CmdOK->click();
    });
    Choose("MnuResults_Export_RES");
    Boxes().Clear();  // the export says how it went
    const std::string res = Saves() + "/Pistres.RES";
    ASSERT_TRUE(fs::exists(res));
    EXPECT_EQ(Rec.CurrentFileName, "Piston.kvw");
    EXPECT_EQ(Rec.CurrentFilePath, piston);
    EXPECT_EQ(Rec.FileDialogOk, 0);

    // The report footer names the experiment, not the results file.
    Choose("MnuReport_Factor");
    bool footer = false;
    for (const PrintRecord& t : printer_.Texts())
        if (t.text.find("Piston.kvw") != std::string::npos || t.text.find("PISTON.KVW") != std::string::npos)
            footer = true;
    EXPECT_TRUE(footer);

    // Import of that file after the results changed (and the change let go): they come back; the name stays
    // the experiment's.
    Rec.ResultData(1, 1) = 1.0f;
    OnModal<F01Openfile>([&](F01Openfile& d) {
        PickFile(d.File1, "Pistres.RES");
        d.CmdOK->click();
    });
    Boxes().Expect("Save the changes to PISTON.KVW?", kSaveChangesCaption, vbNo);
    Choose("MnuResults_Import_RES");
    Boxes().Clear();
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), 24.6f);
    EXPECT_EQ(Rec.CurrentFileName, "Piston.kvw");
    EXPECT_EQ(Label18(), "PISTON.KVW");
    EXPECT_EQ(Rec.CurrentFilePath, piston);

    // Import cancelled: nothing read, the screen redrawn.
    OnModal<F01Openfile>([&](F01Openfile& d) { d.CmdCancel->click(); });
    Rec.ResultData(1, 1) = 2.0f;
    Choose("MnuResults_Import_RES");
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), 2.0f);
    EXPECT_EQ(Rec.CurrentFileName, "Piston.kvw");
}

// Results > Import Results over results that are not those of the experiment's file asks as File > Open does
// (the same question, Yes first): Yes saves and then imports, No imports, Cancel keeps the results. Results
// as saved, or changes elsewhere in the experiment, which the import keeps, ask nothing. The dialog is titled
// for an import.
TEST_F(MenusTest, ImportOverUnsavedResultsAsksFirst) {
    const std::string piston = Saves() + "/Piston.kvw";
    const std::string pristine = test::ReadBytes(piston);
    OpenSample("Piston.kvw");
    for (int t = 1; t <= Rec.NumTrials; ++t)
        for (int s = 1; s <= Rec.NumResultsPerTrial; ++s) Rec.ResultData(s, t) = 7.0f;
    ASSERT_TRUE(ExportResults(Rec, Saves() + "/SEVENS.RES"));
    const struct {
        const char* name;
        int answer;  // 0: nothing asked
        bool resultsChanged, imports, saves;
    } cases[] = {
        {"Cancel", vbCancel, true, false, false},
        {"No", vbNo, true, true, false},
        {"Yes", vbYes, true, true, true},
        {"results as saved", 0, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes(piston, pristine);
        OpenSample("Piston.kvw");
        Rec.ProjectInfo(1) = "Pistons, second run";  // no result: the import keeps it
        if (c.resultsChanged) Rec.ResultData(2, 1) = 99.0f;
        std::string title;
        OnModal<F01Openfile>([&](F01Openfile& d) {
            title = d.windowTitle().toStdString();
            PickFile(d.File1, "SEVENS.RES");
            d.CmdOK->click();
        });
        if (c.answer) Boxes().Expect("Save the changes to PISTON.KVW?", kSaveChangesCaption, c.answer);
        Choose("MnuResults_Import_RES");
        Boxes().Verify();
        EXPECT_EQ(Boxes().Shown().size(), c.answer ? 1u : 0u);
        if (!Boxes().Shown().empty()) {
            EXPECT_EQ(Boxes().Shown()[0].style, vbYesNoCancel | vbExclamation) << "as File > Open asks";
        }
        Boxes().Clear();
        EXPECT_EQ(title.rfind("Import Results File ", 0), 0u) << title;
        EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), c.imports ? 7.0f : 24.6f);
        EXPECT_FLOAT_EQ(Rec.ResultData(2, 1), c.imports ? 7.0f : 99.0f);
        EXPECT_EQ(Rec.ProjectInfo(1), "Pistons, second run");
        EXPECT_EQ(Rec.CurrentFilePath, piston);
        EXPECT_EQ(Label18(), "PISTON.KVW");
        auto onDisk = test::FreshRecord();
        ASSERT_TRUE(test::OpenPath(*onDisk, piston));
        EXPECT_EQ(onDisk->ResultData(2, 1) == 99.0f, c.saves);
    }
    // File > Open keeps its own title.
    std::string title;
    OnModal<F01Openfile>([&](F01Openfile& d) {
        title = d.windowTitle().toStdString();
        d.CmdCancel->click();
    });
    Choose("MnuFile_Open");
    EXPECT_EQ(title.rfind("Open Experiment File ", 0), 0u) << title;
}

TEST_F(MenusTest, TransferScreenReturnsToAnUnchangedMainScreen) {
    OpenSample("Piston.kvw");
    OnModal<RE02ResTransfer>([](RE02ResTransfer& t) { t.cmdReturn->click(); });
    Choose("mnuTransfer");
    EXPECT_TRUE(MainLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), 24.6f);
}

// ---------------------------------------------------------------- Report

TEST_F(MenusTest, ReportItemsPrintWithoutAQuestionAndAskForInitialsWhenWanted) {
    OpenSample("Molding.kvw");
    struct Case {
        const char* item;
        const char* title;
    };
    for (const Case& c :
         {Case{"MnuReport_Factor", "Control Factors"}, Case{"MnuReport_Noise", "Noise Factors"},
          Case{"MnuReport_Array", "Inner Array"}, Case{"MnuReport_Outer", "Outer Array"},
          Case{"MnuReport_Trial", "Trial Conditions"}, Case{"MnuReport_NoiseCond", "Noise Conditions"},
          Case{"MnuReport_Results", "Experimental Trial Results"}}) {
        SCOPED_TRACE(c.item);
        printer_.Clear();
        Choose(c.item);
        EXPECT_NE(printer_.FindText(c.title), nullptr);
        EXPECT_EQ(printer_.DocumentsEnded(), 1);
    }
    EXPECT_TRUE(Boxes().Shown().empty());

    // Initials wanted: the form first, then the report with them in the footer.
    App.AskInitials = -1;
    printer_.Clear();
    OnModal<Initial_Entry>([](Initial_Entry& f) {
        f.txtInitials->setText("JQ");
        f.ShowAgain->setChecked(true);
        f.cmdOk->click();
    });
    Choose("MnuReport_Factor");
    EXPECT_EQ(App.AskInitials, 0);
    bool initials = false;
    for (const PrintRecord& t : printer_.Texts()) initials |= t.text.find("JQ") != std::string::npos;
    EXPECT_TRUE(initials);

    // The analysis reports wait for their analysis.
    for (const char* item : {"MnuReport_MainEffects", "MnuReport_ANOVA", "MnuReport_Optimum"})
        EXPECT_FALSE(Item(item)->isEnabled()) << item;

    // More samples per trial than the results report lays out: the refusal, and nothing printed.
    Rec.NumResultsPerTrial = 37;
    printer_.Clear();
    Boxes().Expect("Result printing is not available for sample results over 36",
                   "Limits of Results Print    (Nr = 37)", vbOK);
    Choose("MnuReport_Results");
    EXPECT_EQ(printer_.DocumentsEnded(), 0);
}

// Results not analysed as they stand print no per-trial column under the heading an earlier analysis left
// (" S/N Ratio - DC" over empty values): the closing page says why. By the Report menu and by the results
// screen's Print, after an analysis of another experiment and with the results taken up for entry.
TEST_F(MenusTest, TheResultsReportOfResultsNotAnalysedListsNoPerTrialValues) {
    const struct {
        const char* name;
        std::function<void()> print;
    } roads[] = {
        {"Report > Results", [] { Choose("MnuReport_Results"); }},
        {"the results screen's Print",
         [this] {
             Choose("MnuEdit_Results");
             RE01Resgrid& g = Next<RE01Resgrid>(ScreenCode::RE01Resgrid);
             Boxes().Expect("Proceed with result print?", "", vbYes);
             g.CmdPrint->click();
             Boxes().Verify();
             g.UnloadSilently();
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        OpenSample("Molding.kvw");
        // What a dynamic analysis of another experiment left in this run of the program.
        Rec.DataType = 3;
        Rec.DCDataType = 0;
        Rec.StandardAnalysis = 0;
        Rec.AnalysisReady = 0;
        printer_.Clear();
        road.print();
        ASSERT_EQ(printer_.DocumentsEnded(), 1);
        std::set<std::string> closing;
        for (const PrintRecord& t : printer_.Texts(printer_.PageCount())) closing.insert(t.text);
        EXPECT_TRUE(closing.count(kNoTrialValuesText));
        for (const char* analysis :
             {" S/N Ratio - DC", "S/N Ratios of Experimental Trial Results", "Trial #"})
            EXPECT_FALSE(closing.count(analysis)) << analysis;
        ShowMain();
    }

    // An analysis of averages begun from the menu and left before its values, then Report > Results: the
    // closing page lists no averages and says why.
    const auto beginLeaveAndReport = [&] {
        Boxes().Expect("Your experimental results consist of multiple runs.", "", vbYes);
        Choose("mnuAnl_StandAvg");
        Boxes().Verify();
        Next<CA00QualChar>(ScreenCode::CA00QualChar).CmdCancel->click();
        Pump();
        ShowMain();
        printer_.Clear();
        Choose("MnuReport_Results");
        std::set<std::string> closing;
        for (const PrintRecord& t : printer_.Texts(printer_.PageCount())) closing.insert(t.text);
        EXPECT_TRUE(closing.count(kNoTrialValuesText));
        EXPECT_FALSE(closing.count(" Averages"));
    };
    // No column of figures never computed.
    OpenSample("Piston.kvw");
    beginLeaveAndReport();
    // Averages computed, a result then typed over (Edit > Results, OK): the values on hand are those of the
    // results before, and are not listed.
    OpenSample("Piston.kvw");
    Rec.DataType = 1;
    Rec.StandardAnalysis = -1;
    BeginTrialValues(Rec, Ana);
    ASSERT_TRUE(ComputeTrialValues(Rec, Ana, 2).ok);
    Rec.ResultData(1, 1) = 30;
    Rec.AnalysisReady = 0;
    beginLeaveAndReport();
}

// ---------------------------------------------------------------- Options, Help and what is not there yet

TEST_F(MenusTest, MathRoundingAndInitialsLastUntilTheProgramEnds) {
    App.MathRounding = -1;
    App.AskInitials = 0;
    App.UserInitials = "JQ";
    OpenSample("Piston.kvw");
    ASSERT_TRUE(Item("MnuOptions_Math")->isChecked());
    Choose("MnuOptions_Math");
    EXPECT_FALSE(Item("MnuOptions_Math")->isChecked());
    EXPECT_EQ(App.MathRounding, 0);

    // Away from the main screen and back, a new experiment and a file opened: the choices hold.
    Choose("MnuEdit_notes");
    ShowMain();
    EXPECT_FALSE(Item("MnuOptions_Math")->isChecked());
    Boxes().Expect("All unsaved data will be lost", "Warning", vbYes);
    Choose("MnuFile_New");
    OpenSample("Piston.kvw");
    EXPECT_EQ(App.MathRounding, 0);
    EXPECT_FALSE(Item("MnuOptions_Math")->isChecked());
    EXPECT_EQ(App.AskInitials, 0);
    EXPECT_EQ(App.UserInitials, "JQ");

    Choose("MnuOptions_Math");
    EXPECT_EQ(App.MathRounding, -1);
    EXPECT_TRUE(Item("MnuOptions_Math")->isChecked());
}

TEST_F(MenusTest, HelpItemsOpenTheMainHelpFileAtTheirTopics) {
    WriteIni(std::string("[Paths]\nDataPath=") + std::getenv("KV_SOURCE_DIR") + "/data/\n");
    OpenSample("Piston.kvw");
    struct Case {
        const char* item;
        int32_t context;
    };
    for (const Case& c : {Case{"MnuHelp_Contents", 0}, Case{"MnuHelp_KEST", 2}, Case{"MnuHelp_BRELLON", 68},
                          Case{"MnuHelp_Taguchi", 8}, Case{"MnuHelp_Started", 63},
                          Case{"MnuHelp_Acknowledge", 69}, Case{"MnuHelp_Topics", 25}}) {
        SCOPED_TRACE(c.item);
        Rec.HelpContext = -1;
        Choose(c.item);
        EXPECT_EQ(Rec.HelpContext, c.context);
        ASSERT_NE(HelpWindow(), nullptr);
        EXPECT_EQ(HelpWindowText().find("not found"), std::string::npos) << HelpWindowText();
    }
    EXPECT_TRUE(MainLoaded());
}

// Every item of every menu on two full experiments, one with an outer array and one with dynamic
// characteristics (an experiment never has both), with criteria and every analysis done: an item greyed in
// both is one of the notes and headings greyed by design, never one waiting for its screen or command.
TEST_F(MenusTest, NoItemIsGreyedForWantOfAScreen) {
    std::map<std::string, bool> enabledSomewhere;
    for (const char* sample : {"Molding.kvw", "Sensor.kvw"}) {
        C00MainScreen& main = OpenSample(sample);
        Rec.OECActive = -1;
        Rec.MainEffectsDone = Rec.AnovaDone = Rec.OptimumDone = -1;
        Placement();
        for (QAction* a : main.findChildren<QAction*>()) {
            const std::string name = a->objectName().toStdString();
            if (name.empty() || a->isSeparator() || a->menu() || !a->isVisible()) continue;
            enabledSomewhere[name] = enabledSomewhere[name] || a->isEnabled();
        }
    }
    EXPECT_GT(enabledSomewhere.size(), 80u);
    const std::set<std::string> greyedByDesign = {"RepNote1", "RepNote2", "MnuReport_Stand", "Mnu_Title5"};
    for (const auto& [name, enabled] : enabledSomewhere)
        EXPECT_EQ(enabled, !greyedByDesign.count(name)) << name;
}

TEST_F(MenusTest, AScreenThatJoinsMakesItsItemAvailable) {
    OpenSample("Sensor.kvw");
    // A screen registered for the automatic design's code makes its item available.
    UseScreen<test::MainStandIn>(ScreenCode::DA01autodesign);
    Forms::Get<C00MainScreen>().UnloadSilently();
    ShowMain();
    EXPECT_TRUE(Item("MnuDesign_Automat")->isEnabled());
    Boxes().Expect("All current experiment data will be erased and a new experiment will begin. Is this Ok?",
                   "Design New Experiment", vbYes);
    Choose("MnuDesign_Automat");
    EXPECT_FALSE(MainLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DA01autodesign);
    EXPECT_EQ(Rec.NumSignalLevels, 0);
    EXPECT_EQ(Rec.OECActive, 0);
}

TEST_F(MenusTest, AnItemIsGreyedOnlyWhileNothingIsRegisteredForIt) {
    OpenSample("Sensor.kvw");
    Rec.MainEffectsDone = Rec.AnovaDone = Rec.OptimumDone = -1;
    Placement();
    // A report joins by registering its command; one that leaves takes its item's availability with it.
    int guideShown = 0;
    const MenuCommand oldGuide = RegisterMenuCommand("MnuPlan_About", [&] { ++guideShown; });
    const MenuCommand anova = RegisterMenuCommand("MnuReport_ANOVA", {});
    ASSERT_TRUE(anova);
    Forms::Get<C00MainScreen>().UnloadSilently();
    ShowMain();
    EXPECT_FALSE(Item("MnuReport_ANOVA")->isEnabled());
    Choose("MnuPlan_About");
    EXPECT_EQ(guideShown, 1);
    EXPECT_TRUE(MainLoaded());
    RegisterMenuCommand("MnuPlan_About", {});
    RegisterMenuCommand("MnuReport_ANOVA", anova);
    Placement();
    SetInvalidMenuDim();
    EXPECT_FALSE(Item("MnuPlan_About")->isEnabled());
    EXPECT_TRUE(Item("MnuReport_ANOVA")->isEnabled());
    RegisterMenuCommand("MnuPlan_About", oldGuide);
}

// ---------------------------------------------------------------- erase questions before a screen

// The items that erase part of the experiment before the screen they open: every screen of the road, left
// without accepting by any way it has (Cancel, its close box, Escape where Escape is its Cancel), brings the
// main screen back on the experiment as it was before the item, as a save would write it.
struct Question {
    const char* text;  // the question's text or its start
    const char* caption;
};

// A screen of a road. The first is the one the item opens; a later one is reached from the first by the
// controls named in `via` (a button is clicked, any other control double-clicked), and left without
// accepting it goes back to the first (the P-diagram's own screens, the guidelines but by their close box) or
// to the main screen.
struct RoadScreen {
    const char* name;
    ScreenCode code;
    bool escapeCancels;  // Escape presses its Cancel (the criteria screen's box refuses it as a typed key)
    std::vector<const char*> via;
};

// The way a road's new work is accepted: from the first screen on to the screen that takes the work, where
// work that shows is made and accepted by OK (its Return on the criteria screen). A design goes on through
// its array editor's OK, which finishes it.
enum class Accepting {
    ResultsGrid,      // every result typed
    Criteria,         // one criterion, its readings by Dummy Data
    ManualDesign,     // an L-4 chosen, its factors by Dummy Data, the standard array taken
    PDiagram,         // three signal levels and two noise levels typed, the zero-point equation
    AutomaticDesign,  // three two-level factors by Dummy Data, the factor grid and the array taken
};

struct EraseRoad {
    const char* name;
    const char* sample;  // Piston: three results per trial; Molding: an outer array; Sensor: dynamic
    bool criteria;       // the results made from evaluation criteria
    const char* item;
    Accepting accepting;              // the way its new work is taken: every road names one
    std::vector<Question> questions;  // each answered Yes
    std::vector<RoadScreen> screens;
};

const Question kEnterResults{"All previous results will be erased. Continue anyway?", "Warning"};
const Question kTypedResults{"Previous results were NOT created using OEC.", "Erase Results?"};
const Question kEraseResults{"Results already exist.  Do you wish to erase them?", "Warning"};

// The array choice and, behind its OK, the factor grid of an L-8 or the guidelines of the common arrays.
const std::vector<RoadScreen> kDesignScreens = {
    {"ArrayChoice", ScreenCode::DM01InnArray, true, {}},
    {"FactorGrid", ScreenCode::FactorGrid, true, {"OptL8", "cmdOk"}},
    {"Guidelines", ScreenCode::DM01SuggDesGuid, true, {"OptRevCommon", "cmdOk"}},
};
// The P-diagram and the screens its boxes open.
const std::vector<RoadScreen> kDynamicScreens = {
    {"PDiagram", ScreenCode::DC01PDiagram, true, {}},
    {"Signal", ScreenCode::DCSelection, true, {"SignalLabel"}},
    {"Equation", ScreenCode::DCEquation, true, {"EquationLabel"}},
    {"Descriptions", ScreenCode::DCDescriptions, true, {"SymptomLabel"}},
};

const EraseRoad kRoads[] = {
    {"EnterResults",
     "Piston.kvw",
     false,
     "MnuResult_Enter",
     Accepting::ResultsGrid,
     {kEnterResults},
     {{"ResultsGrid", ScreenCode::RE01Resgrid, true, {}}}},
    {"CriteriaOverTypedResults",
     "Piston.kvw",
     false,
     "MnuResult_Multi",
     Accepting::Criteria,
     {kTypedResults},
     {{"Criteria", ScreenCode::R02EvalCrit, false, {}}}},
    {"CriteriaOverCriteria",
     "Piston.kvw",
     true,
     "MnuResult_Multi",
     Accepting::Criteria,
     {{"OEC already created.  Do you wish to erase and start new?", "Previous OEC"}},
     {{"Criteria", ScreenCode::R02EvalCrit, false, {}}}},
    // Nothing to erase (the item is there only for criteria already made), but the screen edits them.
    {"EditCriteria",
     "Piston.kvw",
     true,
     "MnuEdit_EvalCrit",
     Accepting::Criteria,
     {},
     {{"Criteria", ScreenCode::R02EvalCrit, false, {}}}},
    {"OuterArrayOverDynamic",
     "Sensor.kvw",
     false,
     "MnuDesign_Man_Outer",
     Accepting::ManualDesign,
     {{"DC already exists. Do you wish to erase this?", "Notice"}, kEraseResults},
     kDesignScreens},
    {"DynamicOverOuterArray",
     "Molding.kvw",
     false,
     "MnuDesign_Man_Dynamic",
     Accepting::PDiagram,
     {{"Outer array already exists. Do you wish to erase this?", "Notice"}, kEraseResults},
     kDynamicScreens},
    {"DynamicReplacingDynamic",
     "Sensor.kvw",
     false,
     "MnuDesign_Man_Dynamic",
     Accepting::PDiagram,
     {{"Dynamic characteristics already exist. Do you wish to discard old DC and start new?", "Warning"},
      kEraseResults},
     kDynamicScreens},
    {"NewFile",
     "Piston.kvw",
     false,
     "MnuFile_New",
     Accepting::ManualDesign,
     {{"All unsaved data will be lost", "Warning"}},
     kDesignScreens},
    {"NewInnerArray",
     "Molding.kvw",
     false,
     "MnuDesign_Man_Inner",
     Accepting::ManualDesign,
     {{"By selecting this option, all previous data", "Warning!"}},
     kDesignScreens},
    {"AutomaticDesign",
     "Sensor.kvw",
     false,
     "MnuDesign_Automat",
     Accepting::AutomaticDesign,
     {{"All current experiment data will be erased", "Design New Experiment"}},
     {{"Start", ScreenCode::DA01autodesign, true, {}}}},
};

enum class Way { Cancel, CloseBox, Escape };

struct LeavingCase {
    const EraseRoad* road;
    const RoadScreen* screen;
    Way way;
};

// Every screen of every road by every way it has.
std::vector<LeavingCase> EveryWayOfLeaving() {
    std::vector<LeavingCase> cases;
    for (const EraseRoad& road : kRoads)
        for (const RoadScreen& screen : road.screens)
            for (Way way : {Way::Cancel, Way::CloseBox, Way::Escape})
                if (way != Way::Escape || screen.escapeCancels) cases.push_back({&road, &screen, way});
    return cases;
}

// The screen's own control of that name, however its case is spelt.
template <class W = QPushButton>
W* Control(Form& f, const char* name) {
    for (W* w : f.findChildren<W*>())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}
QPushButton* Button(Form& f, const char* name) { return Control(f, name); }

// Leaves a screen without accepting, as the user does.
void Leave(Form& f, Way way) {
    switch (way) {
        case Way::Cancel: {
            QPushButton* cancel = Button(f, "cmdCancel");
            ASSERT_NE(cancel, nullptr);
            cancel->click();
            break;
        }
        case Way::CloseBox:
            f.close();
            break;
        case Way::Escape:
            test::PressEscape(f);
            break;
    }
}

// Everything of the experiment that its file carries.
std::string FileBytes() {
    ExperimentRecord copy = Rec;
    return ExperimentFileBytes(copy);
}

class ErasingRoadTest : public MenusTest {
  protected:
    // The experiment before the item: as File > Save would have written it, and its file's name.
    struct Before {
        std::string bytes, fileName;
    };
    // The road's experiment on the main screen, then its item with every question answered Yes.
    Before ChooseErasingItem(const EraseRoad& road) {
        OpenSample(road.sample);
        if (road.criteria) {
            Rec.OECActive = -1;
            Rec.NumCriteria = 1;
            Rec.OECCriterion(1).Description = "Bore";
            Rec.OECCriterion(1).Used = 1;
            Rec.OECCriterion(1).Best = 10;
            Rec.OECCriterion(1).QC = 1;
            Rec.OECCriterion(1).Weight = 100;
        }
        ShowMain();
        const Before before{FileBytes(), Rec.CurrentFileName};
        EXPECT_GT(Rec.NumResultsPerTrial, 0);

        for (const Question& q : road.questions) Boxes().Expect(q.text, q.caption, vbYes);
        Choose(road.item);
        Boxes().Verify();
        EXPECT_FALSE(MainLoaded());
        if (!road.questions.empty()) {
            EXPECT_NE(FileBytes(), before.bytes) << "the item erased something for its screen";
        }
        return before;
    }
};

class LeavingTheScreenAfterAnErase : public ErasingRoadTest,
                                     public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTheScreenAfterAnErase, PutsTheExperimentBackAsItWas) {
    const EraseRoad& road = *GetParam().road;
    const RoadScreen& screen = *GetParam().screen;
    const Before before = ChooseErasingItem(road);
    ASSERT_FALSE(HasFailure()) << "the road did not begin";

    const RoadScreen& first = road.screens.front();
    Form* on = &ShowScreenOf(first.code);
    if (&screen != &first) {
        for (const char* name : screen.via) {
            if (QPushButton* b = Button(*on, name))
                b->click();
            else if (auto* option = Control<QAbstractButton>(*on, name))
                option->click();
            else if (QWidget* box = Control<QWidget>(*on, name))
                DoubleClick(box, QPoint(4, 4));
            else
                FAIL() << "no " << name << " on " << first.name;
            Pump();
        }
        ASSERT_EQ(Rec.WhichForm, screen.code);
        on = &ShowScreenOf(screen.code);
    }
    Form& leaving = *on;
    Leave(leaving, GetParam().way);
    Pump();
    EXPECT_FALSE(leaving.IsLoaded());
    if (&screen != &first && Rec.WhichForm == first.code) {
        // Still on the road: the first screen comes back with the work still kept, and is given up in turn.
        EXPECT_TRUE(HoldsWorkBeforeErase());
        Form& again = ShowScreenOf(first.code);
        Leave(again, Way::Cancel);
        Pump();
        EXPECT_FALSE(again.IsLoaded());
    }
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);

    // The navigation loop brings the main screen back: it shows the old experiment, and File > Save would
    // write it byte for byte.
    C00MainScreen& m = ShowMain();
    EXPECT_EQ(FileBytes(), before.bytes);
    EXPECT_EQ(Rec.CurrentFileName, before.fileName);
    EXPECT_EQ(m.Label18->text().toStdString(), UpperCase(before.fileName));
    EXPECT_FALSE(HoldsWorkBeforeErase()) << "nothing old is left to come back later";
}

std::string CaseName(const ::testing::TestParamInfo<LeavingCase>& info) {
    static const char* const ways[] = {"ByCancel", "ByCloseBox", "ByEscape"};
    return std::string(info.param.road->name) + info.param.screen->name +
           ways[static_cast<int>(info.param.way)];
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, LeavingTheScreenAfterAnErase, ::testing::ValuesIn(EveryWayOfLeaving()),
                         CaseName);

// Every road left the accepting way: the new work is made and accepted, and the main screen that comes back
// shows it, not what the item kept, and so do File > Save As and the file opened again. Each screen that
// accepts forgets the kept work; one that did not would have the main screen put the old work back over
// what the user accepted.
class AcceptingTheScreenAfterAnErase : public ErasingRoadTest,
                                       public ::testing::WithParamInterface<const EraseRoad*> {
  protected:
    static void Click(QAbstractButton* b) {
        b->click();
        Pump();
    }
    // The rest of a design after its factor grid's OK: the project notes as they are (the inner array's
    // only), then the array editor's OK on the standard array.
    static void FinishDesign() {
        if (Rec.EditArray == "INNER") Click(Next<Comment>(ScreenCode::Comment).CmdOK);
        Click(Next<InnerTable>(ScreenCode::InnerTable).CmdOk);
        EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs) << "the design is finished";
    }
    static void ClickDesc(R02EvalCrit& s, int r, int c) {
        s.DescGrid->SetRow(r);
        s.DescGrid->SetCol(c);
        s.DescGrid_Click();
    }
    static void TypeOver(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    void Accept(Accepting way) {
        switch (way) {
            case Accepting::ResultsGrid: {
                RE01Resgrid& g = Next<RE01Resgrid>(ScreenCode::RE01Resgrid);
                // Down each column with Enter, the last row of a column going on to the next.
                for (int s = 1; s <= Rec.NumResultsPerTrial; ++s)
                    for (int t = 1; t <= Rec.NumTrials; ++t) {
                        QTest::keyClicks(g.Text1, QString("%1.%2").arg(30 + t).arg(s));
                        QTest::keyClick(g.Text1, Qt::Key_Return);
                    }
                Click(g.CmdOk);
                EXPECT_FALSE(g.IsLoaded());
                break;
            }
            case Accepting::Criteria: {
                R02EvalCrit& s = Next<R02EvalCrit>(ScreenCode::R02EvalCrit);
                const QString texts[] = {"Surface finish", "0", "10"};  // description, worst, best
                for (int c = 1; c <= 3; ++c) {
                    ClickDesc(s, 1, c);
                    TypeOver(s.Text1, texts[c - 1]);
                }
                ClickDesc(s, 1, 5);
                TypeOver(s.Text1, "100");
                for (int i = 0; i < 4 && !s.DescGrid->TextMatrix(1, 4).startsWith('B'); ++i)
                    ClickDesc(s, 1, 4);
                if (s.DescGrid->TextMatrix(1, 0) != "X") ClickDesc(s, 1, 0);
                s.ResultGrid->SetRow(1);
                s.ResultGrid->SetCol(0);
                s.ResultGrid_Click();
                OnModal<R03SelectColumns>([](R03SelectColumns& d) {
                    d.txtStartColumn->setText("1");
                    d.txtEndColumn->setText("1");
                    d.cmdOk->click();
                });
                Click(s.cmdDefaultData);
                Click(s.cmdReturn);
                EXPECT_FALSE(s.IsLoaded());
                break;
            }
            case Accepting::ManualDesign: {
                DM01InnArray& choice = Next<DM01InnArray>(ScreenCode::DM01InnArray);
                Click(choice.OptL4);
                Click(choice.cmdOk);
                FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
                Click(g.CmdTest);
                Click(g.cmdOk);
                FinishDesign();
                break;
            }
            case Accepting::PDiagram: {
                QTest::mouseDClick(Next<DC01PDiagram>(ScreenCode::DC01PDiagram).SignalLabel, Qt::LeftButton);
                Pump();
                DCSelection& counts = Next<DCSelection>(ScreenCode::DCSelection);
                counts.SignalScroll->setValue(3);
                counts.NoiseScroll->setValue(2);
                counts.ResultScroll->setValue(1);
                Click(counts.CmdOK);
                DCEntLevels& levels = Next<DCEntLevels>(ScreenCode::DCEntLevels);
                QApplication::setActiveWindow(&levels);
                QTest::keyClicks(levels.SignalDescText, "Load");
                QTest::keyClicks(levels.NoiseDescText, "Humidity");
                const char* const values[] = {"5", "10", "15"};
                for (int i = 0; i < 3; ++i) {
                    levels.SignalGrid->SetCol(i);
                    QTest::keyClicks(levels.SignalText, values[i]);
                }
                const char* const names[] = {"Dry", "Damp"};
                for (int j = 0; j < 2; ++j) {
                    levels.NoiseGrid->SetCol(j);
                    QTest::keyClicks(levels.NoiseText, names[j]);
                }
                Click(levels.CmdOk);
                DCEquation& equation = Next<DCEquation>(ScreenCode::DCEquation);
                Click(equation.OptZero);
                Click(equation.CmdOk);
                DC01PDiagram& complete = Next<DC01PDiagram>(ScreenCode::DC01PDiagram);
                Click(complete.CmdOk);
                EXPECT_FALSE(complete.IsLoaded());
                break;
            }
            case Accepting::AutomaticDesign: {
                DA01autodesign& start = Next<DA01autodesign>(ScreenCode::DA01autodesign);
                Click(start.Check3D1);
                // The upper arrow raises the count.
                while (-start.Lev2Scroll->value() < 3)
                    start.Lev2Scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
                Pump();
                Boxes().Expect("Based on your input:", "", vbYes);
                Click(start.CmdOK);
                Boxes().Verify();
                DA02autodesign& factors = Next<DA02autodesign>(ScreenCode::DA02autodesign);
                Click(factors.CmdTest);
                Click(factors.CmdOK);
                Click(Next<FactorGrid>(ScreenCode::FactorGrid).cmdOk);
                FinishDesign();
                break;
            }
        }
    }
};

TEST_P(AcceptingTheScreenAfterAnErase, KeepsTheNewWorkThroughTheMainScreenAndItsFile) {
    const EraseRoad& road = *GetParam();
    // The array editor reads the standard arrays from the data folder as installed.
    WriteIni(std::string("[Paths]\nDataPath=") + std::getenv("KV_SOURCE_DIR") +
             "/data/\nSAVEPATH=" + Saves() + "\n");
    const Before before = ChooseErasingItem(road);
    ASSERT_FALSE(HasFailure()) << "the road did not begin";
    Accept(road.accepting);
    ASSERT_FALSE(HasFailure()) << "the new work was not accepted";
    const std::string accepted = FileBytes();
    const auto acceptedRecord = std::make_unique<ExperimentRecord>(Rec);
    ASSERT_NE(accepted, before.bytes) << "new work that shows";

    // The navigation loop brings the main screen back: it shows the new work, and nothing old is left to
    // come back later.
    ShowMain();
    EXPECT_EQ(FileBytes(), accepted);
    EXPECT_FALSE(HoldsWorkBeforeErase());

    // File > Save As writes it, and File > Open reads it back.
    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        Type(d.FileText, "ACCEPTED");
        d.CmdOK->click();
    });
    Choose("MnuFile_SaveAs");
    const std::string path = Saves() + "/ACCEPTED.KVW";
    ASSERT_TRUE(fs::exists(path));
    OnModal<F01Openfile>([&](F01Openfile& d) {
        PickFile(d.File1, "ACCEPTED.KVW");
        d.CmdOK->click();
    });
    Choose("MnuFile_Open");
    EXPECT_EQ(Rec.CurrentFilePath, path);
    // The file keeps nine characters of a noise factor's level: the factor grid's mark of a level not
    // described comes back cut to nine, which the grid shows as the same empty level.
    for (int c = 1; c <= acceptedRecord->NumOuterColumns; ++c)
        for (int l = 1; l <= kMaxLevels; ++l)
            acceptedRecord->NoiseLevelDesc(c, l) =
                PadOrCut(acceptedRecord->NoiseLevelDesc(c, l), file_width::NoiseLevelDesc);
    test::ExpectSameExperiment(*acceptedRecord, Rec);
}

void PrintTo(const EraseRoad* road, std::ostream* os) { *os << road->name; }

std::vector<const EraseRoad*> EveryErasingRoad() {
    std::vector<const EraseRoad*> roads;
    for (const EraseRoad& road : kRoads) roads.push_back(&road);
    return roads;
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, AcceptingTheScreenAfterAnErase, ::testing::ValuesIn(EveryErasingRoad()),
                         [](const auto& tp) { return std::string(tp.param->name); });

}  // namespace
}  // namespace kv
