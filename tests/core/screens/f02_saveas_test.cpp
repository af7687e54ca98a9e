// The Save As dialog driven as a user drives it: the name offered and typed, the name check, the overwrite
// question, Cancel and the close box, a write that fails, a save folder that is missing, and the dialog as
// the screen that saves the experiment before the main screen returns.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/file_dialog_test_support.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/F02SaveAs.h"
#include "core/screens/file_commands.h"
#include "core/screens/shared_state.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNotSaved = "The file will not be saved. Is that Ok?";
constexpr const char* kOverwrite = "This file already exists. Overwrite?";

class SaveDialog : public test::FileDialogTest {
  protected:
    void SetUp() override {
        FileDialogTest::SetUp();
        piston_ = Saves() + "/Piston.kvw";
        ASSERT_TRUE(test::OpenPath(Rec, piston_));
        original_ = test::ReadBytes(piston_);
        // A change since the file was read, so that a written file shows it.
        Rec.ResultData(1, 1) = 123.5f;
        Rec.LastUsedFiles(0) = piston_;
    }
    // The experiment that a file holds.
    static std::unique_ptr<ExperimentRecord> ReadBack(const std::string& path) {
        auto r = test::FreshRecord();
        EXPECT_TRUE(test::OpenPath(*r, path)) << path;
        return r;
    }
    // Arms the dialog as results entry does before it leaves for the screen that saves.
    void LeaveResultsEntryToSave() {
        Rec.SaveExtension = ".KVW";
        Rec.SaveOnDialogOk = -1;
        Rec.WhichForm = ScreenCode::F02SaveAs;
        Forms::Get<B01BackDrop>().Show();
        ASSERT_TRUE(
            RunLoopUntil([] { return Forms::IsLoaded<F02SaveAs>() && Forms::Get<F02SaveAs>().Visible(); }));
    }
    static bool MainScreenUp() {
        return Forms::IsLoaded<C00MainScreen>() && Forms::Get<C00MainScreen>().Visible();
    }

    std::string piston_, original_;
};

TEST_F(SaveDialog, SavesUnderANewNameInAnotherFolder) {
    const std::string older = Saves() + "/Older runs";
    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        EXPECT_EQ(d.FileText->text(), "PISTON.KVW");
        EXPECT_EQ(d.Combo1->currentText(), "*.KVW");
        EXPECT_EQ(Listed(d.File1), std::vector<std::string>{"Piston.kvw"});
        EXPECT_EQ(d.DirLabel->text().toStdString(), Saves() + "/");
        OpenFolder(d.Dir1, "Older runs");
        EXPECT_EQ(d.DirLabel->text().toStdString(), older + "/");
        EXPECT_EQ(d.FileText->text(), "PISTON.KVW");  // the name stays when the folder changes
        Type(d.FileText, "Engine");
        QTest::keyClick(d.FileText, Qt::Key_Return);  // Enter in the name acts as OK
    });
    ASSERT_TRUE(SaveExperimentAs());

    const std::string saved = older + "/Engine.KVW";
    EXPECT_EQ(Rec.CurrentFileName, "Engine.KVW");
    EXPECT_EQ(Rec.CurrentFilePath, saved);
    EXPECT_EQ(Rec.CurrentDir, older + "/");
    EXPECT_EQ(Rec.SavePath, older);
    EXPECT_EQ(Rec.LastUsedFiles(0), saved);
    EXPECT_EQ(Rec.LastUsedFiles(1), piston_);
    EXPECT_EQ(Rec.FileDialogOk, 0);
    EXPECT_EQ(Rec.SaveOnDialogOk, 0);
    EXPECT_FALSE(Forms::IsLoaded<F02SaveAs>());

    auto back = ReadBack(saved);
    test::ExpectSameExperiment(Rec, *back);
    EXPECT_FLOAT_EQ(back->ResultData(1, 1), 123.5f);
    EXPECT_EQ(test::ReadBytes(piston_), original_);
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(SaveDialog, AsksBeforeReplacingAFileAndTakesItsLetterCase) {
    Boxes().Expect(kOverwrite, "Kestrava-4", vbNo).Expect(kOverwrite, "Kestrava-4", vbYes);
    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        Type(d.FileText, "PISTON");
        d.CmdOK->click();
        // No: nothing written, the dialog stays.
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(test::ReadBytes(piston_), original_);
        EXPECT_EQ(Rec.FileDialogOk, 0);
        d.CmdOK->click();
    });
    ASSERT_TRUE(SaveExperimentAs());
    EXPECT_EQ(Boxes().Shown()[0].style, vbYesNo | vbExclamation);
    // The file that was there is replaced, not joined by a second one that differs in letter case.
    EXPECT_EQ(Rec.CurrentFilePath, piston_);
    EXPECT_FALSE(fs::exists(Saves() + "/PISTON.KVW"));
    EXPECT_FLOAT_EQ(ReadBack(piston_)->ResultData(1, 1), 123.5f);
}

const char* const kNameNeeded = "A file name is needed. Enter a 1 - 8 Character file name.";

struct NameCase {
    const char* typed;
    const char* accepted;           // nullptr: refused with the message
    const char* message = nullptr;  // the refusal, when not the invalid-name message
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class SaveDialogNames : public SaveDialog, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SaveDialogNames, AreCheckedBeforeTheDialogCloses) {
    const NameCase& c = GetParam();
    if (!c.accepted) {
        Boxes()
            .Expect(c.message ? c.message
                              : UpperCase(TrimStr(c.typed)) +
                                    " is an invalid filename. Enter a 1 - 8 Character file name.",
                    "Kestrava-4", vbOK)
            .Expect(kNotSaved, "Kestrava-4", vbOK);
    }
    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        Type(d.FileText, c.typed);
        d.CmdOK->click();
        if (c.accepted) return;
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(d.FileText->text().toStdString(), TrimStr(c.typed));
        d.CmdCancel->click();
    });
    const std::optional<std::string> path = ChooseFileToSave(".KVW");
    // The caller writes: the dialog itself wrote nothing.
    EXPECT_EQ(test::ReadBytes(piston_), original_);
    if (c.accepted) {
        EXPECT_EQ(path, Saves() + "/" + c.accepted);
        EXPECT_FALSE(fs::exists(Saves() + "/" + c.accepted));
    } else {
        EXPECT_FALSE(path);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveDialogNames,
                         ::testing::Values(NameCase{"ENGINE", "ENGINE.KVW"},
                                           NameCase{" engine ", "engine.KVW"},
                                           NameCase{"ABCDEFGH", "ABCDEFGH.KVW"}, NameCase{"ABC.", "ABC.KVW"},
                                           NameCase{"", nullptr, kNameNeeded},
                                           NameCase{".", nullptr, kNameNeeded},
                                           NameCase{"ABCDEFGHI", nullptr}, NameCase{"abc.defg", nullptr},
                                           NameCase{"ABCDEFGHI.KVW", nullptr}));

TEST_F(SaveDialog, OffersTheExperimentsNameOrTheFirstFreeNewName) {
    Boxes().Expect(kNotSaved, "", vbOK).Expect(kNotSaved, "", vbOK);
    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        EXPECT_EQ(d.FileText->text(), "PISTON.RES");
        d.CmdCancel->click();
    });
    EXPECT_FALSE(ChooseFileToSave(".RES"));

    for (const char* taken : {"NONAME01.KVW", "noname02.kvw", "NONAME03.KVW"})
        test::WriteBytes(Saves() + "/" + taken, "");
    Rec.CurrentFileName.clear();
    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        EXPECT_EQ(d.FileText->text(), "NONAME04.KVW");
        d.CmdCancel->click();
    });
    EXPECT_FALSE(ChooseFileToSave(".KVW"));
}

TEST_F(SaveDialog, CancelAndTheCloseBoxAskAndLeaveNothingArmed) {
    for (bool closeBox : {false, true}) {
        Boxes().Expect(kNotSaved, "Kestrava-4", vbCancel).Expect(kNotSaved, "Kestrava-4", vbOK);
        OnModal<F02SaveAs>([&](F02SaveAs& d) {
            Type(d.FileText, "KEPT");
            d.CmdCancel->click();
            // Cancel on the question: the dialog stays as it was.
            EXPECT_TRUE(d.Visible());
            EXPECT_EQ(d.FileText->text(), "KEPT");
            if (closeBox)
                d.close();
            else
                d.CmdCancel->click();
        });
        Rec.SaveExtension = ".KVW";
        Rec.SaveOnDialogOk = -1;
        Rec.WhichForm = ScreenCode::F02SaveAs;
        Forms::Get<F02SaveAs>().Show(vbModal);
        EXPECT_FALSE(Forms::IsLoaded<F02SaveAs>());
        EXPECT_EQ(Boxes().Shown().back().style, vbOKCancel | vbQuestion);
        EXPECT_EQ(Rec.FileDialogOk, 0) << closeBox;
        EXPECT_EQ(Rec.SaveOnDialogOk, 0) << closeBox;
        EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen) << closeBox;
        EXPECT_EQ(Rec.CurrentFilePath, piston_);
        EXPECT_FALSE(fs::exists(Saves() + "/KEPT.KVW"));
        Boxes().Verify();
        Boxes().Clear();
    }
    // The next Save As, for a file that its caller writes, does not put the experiment into it.
    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        Type(d.FileText, "export");
        d.CmdOK->click();
    });
    Rec.SaveExtension = ".RES";
    Forms::Get<F02SaveAs>().Show(vbModal);
    EXPECT_EQ(Rec.FileDialogOk, -1);
    EXPECT_FALSE(fs::exists(Saves() + "/export.RES"));
}

TEST_F(SaveDialog, AfterResultsEntryAsksBeforeReplacingAndReturnsToTheMainScreen) {
    LeaveResultsEntryToSave();
    F02SaveAs& d = Forms::Get<F02SaveAs>();
    EXPECT_FALSE(d.IsModalShowing());
    EXPECT_EQ(d.FileText->text(), "PISTON.KVW");

    // Another experiment's name typed by mistake: No keeps that file and the dialog.
    test::WriteBytes(Saves() + "/MOLDING.KVW", "another experiment");
    Boxes().Expect("This file already exists. Overwrite?", "Kestrava-4", vbNo);
    Type(d.FileText, "molding");
    d.CmdOK->click();
    Boxes().Verify();
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(test::ReadBytes(Saves() + "/MOLDING.KVW"), "another experiment");
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
    EXPECT_EQ(Rec.SaveOnDialogOk, -1);

    // Its own file: Yes replaces it.
    Boxes().Expect("This file already exists. Overwrite?", "Kestrava-4", vbYes);
    Type(d.FileText, "PISTON");
    d.CmdOK->click();
    Boxes().Verify();
    EXPECT_FALSE(Forms::IsLoaded<F02SaveAs>());
    EXPECT_FLOAT_EQ(ReadBack(piston_)->ResultData(1, 1), 123.5f);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(Rec.SaveOnDialogOk, 0);
    EXPECT_EQ(Rec.FileDialogOk, -1);  // until the next dialog loads
    EXPECT_EQ(Rec.LastUsedFiles(0), piston_);
    EXPECT_TRUE(RunLoopUntil(MainScreenUp));
}

TEST_F(SaveDialog, AfterResultsEntryCancelReturnsWithoutSaving) {
    Boxes().Expect(kNotSaved, "Kestrava-4", vbOK);
    LeaveResultsEntryToSave();
    Forms::Get<F02SaveAs>().CmdCancel->click();
    EXPECT_EQ(test::ReadBytes(piston_), original_);
    EXPECT_EQ(Rec.SaveOnDialogOk, 0);
    EXPECT_EQ(Rec.FileDialogOk, 0);
    EXPECT_TRUE(RunLoopUntil(MainScreenUp));
}

TEST_F(SaveDialog, AFailedWriteIsReportedAndTheUserStaysToChooseAgain) {
    LeaveResultsEntryToSave();
    F02SaveAs& d = Forms::Get<F02SaveAs>();
    OpenFolder(d.Dir1, "Older runs");
    // The folder turns into a plain file behind the dialog's back: nothing can be written into it.
    const std::string older = Saves() + "/Older runs";
    fs::remove_all(older);
    test::WriteBytes(older, "not a folder");

    // A new name: the message says that no file was written, not that a file on disk is unchanged.
    Boxes().Expect("\nNo file was written: there was no file of that name, and there is none now.",
                   "Kestrava-4", vbOK);
    d.CmdOK->click();
    Boxes().Verify();
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(Rec.FileDialogOk, 0);
    EXPECT_EQ(Rec.SaveOnDialogOk, -1);  // a second OK still saves
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
    EXPECT_EQ(Rec.CurrentFilePath, piston_);
    EXPECT_EQ(Rec.CurrentFileName, "Piston.kvw");
    EXPECT_EQ(Rec.SavePath, Saves());
    EXPECT_EQ(Rec.LastUsedFiles(0), piston_);
    EXPECT_EQ(test::ReadBytes(older), "not a folder");

    // Back in the save folder the same OK, once the replacement is confirmed, saves and goes on.
    OpenFolder(d.Dir1, "Kestrava-4");
    Boxes().Expect("This file already exists. Overwrite?", "Kestrava-4", vbYes);
    d.CmdOK->click();
    EXPECT_FLOAT_EQ(ReadBack(piston_)->ResultData(1, 1), 123.5f);
    EXPECT_TRUE(RunLoopUntil(MainScreenUp));
}

TEST_F(SaveDialog, AFailedWriteFromTheMenuIsNotReportedAsSaved) {
    Boxes().Expect("The experiment could not be written to", "Kestrava-4", vbOK).Expect(kNotSaved, "", vbOK);
    OnModal<F02SaveAs>([&](F02SaveAs& d) {
        OpenFolder(d.Dir1, "Older runs");
        fs::remove_all(Saves() + "/Older runs");
        test::WriteBytes(Saves() + "/Older runs", "");
        Type(d.FileText, "ENGINE");
        d.CmdOK->click();
        d.CmdCancel->click();
    });
    EXPECT_FALSE(SaveExperimentAs());
    EXPECT_EQ(Rec.CurrentFilePath, piston_);
    EXPECT_EQ(Rec.LastUsedFiles(0), piston_);
    EXPECT_EQ(Rec.SaveOnDialogOk, 0);
}

struct MissingFolderCase {
    const char* name;
    int answer;
    bool dataFolderThere;
    bool shown;
};
void PrintTo(const MissingFolderCase& c, std::ostream* os) { *os << c.name; }

class SaveDialogMissingFolder : public SaveDialog, public ::testing::WithParamInterface<MissingFolderCase> {};

TEST_P(SaveDialogMissingFolder, IsMadeOrReplacedByTheDataFolder) {
    const MissingFolderCase& c = GetParam();
    const std::string wanted = HomeDir() + "/new/saves";
    const std::string data = HomeDir() + "/data";
    if (c.dataFolderThere) fs::create_directories(data);
    WriteIni("[Paths]\nDataPath=" + data + "/\nSAVEPATH=" + wanted + "\n");
    Rec.SavePath = wanted;

    Boxes().Expect("The currently defined save path does not exist.  Do you wish to create it?", "Kestrava-4",
                   c.answer);
    if (c.answer == vbNo) Boxes().Expect("Defaulting to Kestrava-4 data directory " + data + "/", "", vbOK);
    if (c.shown) {
        Boxes().Expect(kNotSaved, "", vbOK);
        OnModal<F02SaveAs>([&](F02SaveAs& d) {
            EXPECT_EQ(d.Dir1->Path(), c.answer == vbYes ? wanted : data);
            EXPECT_EQ(Rec.CurrentDir, d.Dir1->Path() + "/");
            d.CmdCancel->click();
        });
    } else {
        Boxes().Expect("Unexpected error #  76 - Path not found Aborting save.", "Kestrava-4", vbOK);
    }
    Rec.WhichForm = ScreenCode::F02SaveAs;
    Rec.SaveOnDialogOk = -1;
    Rec.SaveExtension = ".KVW";
    Forms::Get<F02SaveAs>().Show(vbModal);
    EXPECT_EQ(fs::is_directory(wanted), c.answer == vbYes);
    EXPECT_FALSE(Forms::IsLoaded<F02SaveAs>());
    // However it ends, nothing is saved and the loop goes on to the main screen.
    EXPECT_EQ(Rec.FileDialogOk, 0);
    EXPECT_EQ(Rec.SaveOnDialogOk, 0);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveDialogMissingFolder,
                         ::testing::Values(MissingFolderCase{"Yes_made", vbYes, false, true},
                                           MissingFolderCase{"No_data_folder", vbNo, true, true},
                                           MissingFolderCase{"No_without_data_folder", vbNo, false, false}));

}  // namespace
}  // namespace kv
