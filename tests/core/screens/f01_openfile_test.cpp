// The Open dialog driven as a user drives it: the folder and file lists, the typed name and its check, OK,
// Cancel and the close box, and the experiment then read from the chosen file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/file_dialog_test_support.h"
#include "core/file_test_support.h"
#include "core/screens/F01Openfile.h"
#include "core/screens/file_commands.h"
#include "core/screens/shared_state.h"

namespace kv {
namespace {

using Names = std::vector<std::string>;

// Keeps the entries in list order, so comparing the result also checks their order.
Names ComboEntries(const QComboBox* c) {
    Names out;
    for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
    return out;
}

class OpenDialog : public test::FileDialogTest {
  protected:
    // The experiment as the sample holds it, read without the dialog.
    static std::unique_ptr<ExperimentRecord> Sample(const std::string& name) {
        // Uses a record of its own, so the comparison does not depend on what the dialog or an
        // earlier step left in Rec.
        auto r = test::FreshRecord();
        EXPECT_TRUE(test::OpenPath(*r, test::SamplePath(name)));
        return r;
    }
};

TEST_F(OpenDialog, AFileClickedInTheListIsReadIntoTheExperiment) {
    test::WriteBytes(Saves() + "/notes.txt", "x");
    test::WriteBytes(Saves() + "/piston.res", "x");
    test::WriteBytes(Saves() + "/OLD.KV4", "x");
    // The handler is only registered here and runs when ChooseFileToOpen below brings up the
    // dialog, so it has to be in place before that call.
    OnModal<F01Openfile>([&](F01Openfile& d) {
        EXPECT_EQ(ComboEntries(d.Combo1), (Names{"*.KVW", "*.KV4", "*.*"}));
        EXPECT_EQ(d.Combo1->currentText(), "*.KVW");
        // The pattern is matched without regard to letter case.
        EXPECT_EQ(Listed(d.File1), Names{"Piston.kvw"});
        EXPECT_EQ(d.Label5->text().toStdString(), Saves() + "/");
        d.Combo1->setCurrentIndex(1);
        EXPECT_EQ(Listed(d.File1), Names{"OLD.KV4"});
        // Piston.kvw is listed under the first pattern only, so that pattern must be back before
        // the file can be picked.
        d.Combo1->setCurrentIndex(0);
        PickFile(d.File1, "Piston.kvw");
        EXPECT_EQ(d.FileText->text(), "PISTON.KVW");
        d.CmdOK->click();
    });
    const std::optional<std::string> path = ChooseFileToOpen(".KVW");
    ASSERT_TRUE(path);
    // The capitals of the click still find the file as it is named on disk.
    EXPECT_EQ(*path, Saves() + "/Piston.kvw");
    EXPECT_EQ(Rec.CurrentFileName, "");  // the experiment takes the name once the file has been read
    EXPECT_EQ(Rec.SavePath, Saves() + "/");
    // The flag is 0 after an accepted choice too, so the returned path is what tells success from
    // Cancel.
    EXPECT_EQ(Rec.FileDialogOk, 0);
    EXPECT_FALSE(Forms::IsLoaded<F01Openfile>());

    // Choosing and reading are separate steps: the dialog only hands back a path, and the name and
    // path in Rec are checked after this read.
    ASSERT_TRUE(test::OpenPath(Rec, *path));
    EXPECT_EQ(Rec.CurrentFileName, "Piston.kvw");
    EXPECT_EQ(Rec.CurrentFilePath, *path);
    test::ExpectSameExperiment(*Sample("Piston.kvw"), Rec);
}

TEST_F(OpenDialog, ANameTypedInAnotherFolderAndTheNextDialogOpensThere) {
    const std::string older = Saves() + "/Older runs";
    std::filesystem::copy_file(test::SamplePath("Molding.kvw"), older + "/Molding.kvw");
    OnModal<F01Openfile>([&](F01Openfile& d) {
        // Gives the folder change a name to clear; otherwise the check for an empty box would
        // prove nothing.
        d.FileText->setText("leftover");
        OpenFolder(d.Dir1, "Older runs");
        EXPECT_EQ(d.Dir1->Path(), older);
        EXPECT_EQ(d.Label5->text().toStdString(), older + "/");
        EXPECT_EQ(d.FileText->text(), "");  // a new folder starts without a name
        EXPECT_EQ(Listed(d.File1), Names{"Molding.kvw"});
        // The blanks are trimmed, the missing extension is filled in from ".KVW", and the result
        // is matched to the name on disk, so "  molding " becomes Molding.kvw.
        Type(d.FileText, "  molding ");
        d.CmdOK->click();
    });
    const std::optional<std::string> path = ChooseFileToOpen(".KVW");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, older + "/Molding.kvw");
    ASSERT_TRUE(test::OpenPath(Rec, *path));
    test::ExpectSameExperiment(*Sample("Molding.kvw"), Rec);

    // The test sets no folder between the two dialogs, so the second one has to start where the
    // first was accepted.
    OnModal<F01Openfile>([&](F01Openfile& d) {
        EXPECT_EQ(d.Dir1->Path(), older);
        // A double click opens the file at once.
        PickFile(d.File1, "Molding.kvw", true);
    });
    EXPECT_EQ(ChooseFileToOpen(".KVW"), older + "/Molding.kvw");
}

TEST_F(OpenDialog, AResultsImportListsResultsFiles) {
    test::WriteBytes(Saves() + "/PISTON.RES", "x");
    OnModal<F01Openfile>([&](F01Openfile& d) {
        EXPECT_EQ(ComboEntries(d.Combo1), (Names{"*.RES", "*.*"}));
        EXPECT_EQ(Listed(d.File1), Names{"PISTON.RES"});
        d.Combo1->setCurrentIndex(1);
        // The order ignores letter case: after "piston." the k comes before the r. Sorting by
        // character code would put PISTON.RES first.
        EXPECT_EQ(Listed(d.File1), (Names{"Piston.kvw", "PISTON.RES"}));
        // Both listed files fit this name. The extension comes from the ".RES" passed to
        // ChooseFileToOpen, not from the "*.*" pattern now showing, so PISTON.RES is the one
        // chosen.
        Type(d.FileText, "piston");
        d.CmdOK->click();
    });
    Rec.CurrentFilePath = "/elsewhere/KEEP.KVW";
    EXPECT_EQ(ChooseFileToOpen(".RES"), Saves() + "/PISTON.RES");
    // Only an experiment file becomes the path that File > Save writes to.
    EXPECT_EQ(Rec.CurrentFilePath, "/elsewhere/KEEP.KVW");
}

// One typed name and its outcome. With a message the name is refused and caption is that box's
// title; without one, accepted is the file name expected in the save folder.
struct NameCase {
    const char* typed;
    const char* message;  // nullptr: accepted
    const char* caption;
    const char* accepted;
};
// GoogleTest finds this by argument-dependent lookup and shows the typed name in its output
// instead of the struct's raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class OpenDialogNames : public OpenDialog, public ::testing::WithParamInterface<NameCase> {};

TEST_P(OpenDialogNames, AreCheckedBeforeTheDialogCloses) {
    const NameCase& c = GetParam();
    // The expected box and its answer must be registered before the dialog runs, because the OK
    // click inside the handler raises it.
    if (c.message) Boxes().Expect(c.message, c.caption, vbOK);
    OnModal<F01Openfile>([&](F01Openfile& d) {
        Type(d.FileText, c.typed);
        d.CmdOK->click();
        // An accepted name has already ended the dialog, so the checks below are for a refused one
        // only.
        if (!c.message) return;
        // Refused: the dialog stays with the trimmed name, and nothing is handed back.
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(d.FileText->text().toStdString(), TrimStr(c.typed));
        EXPECT_EQ(Rec.FileDialogOk, 0);
        // After a refusal the dialog is still running, and ChooseFileToOpen returns only once
        // something closes it.
        d.CmdCancel->click();
    });
    Rec.CurrentFileName = "before.kvw";
    const std::optional<std::string> path = ChooseFileToOpen(".KVW");
    if (c.message) {
        EXPECT_FALSE(path);
        EXPECT_EQ(Rec.CurrentFileName, "before.kvw");
    } else {
        // An empty optional never equals a string, so this also fails if the name was refused.
        EXPECT_EQ(path, Saves() + "/" + c.accepted);
    }
}

// Eight characters before the dot pass and nine do not; a four-letter extension is refused. "ABC."
// loses its dot and gets no extension, while a bare name gets .KVW. No file of these names is
// created, so the check concerns the form of a name, not whether the file exists. The refusal
// quotes the name in capitals although the box keeps the letters as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenDialogNames,
    ::testing::Values(NameCase{" ABCDEFGH ", nullptr, nullptr, "ABCDEFGH.KVW"},
                      NameCase{"ABC.", nullptr, nullptr, "ABC"}, NameCase{"a.b.c", nullptr, nullptr, "a.b.c"},
                      NameCase{"abcdefghi", "ABCDEFGHI is an invalid filename.", "Kestrava-4", nullptr},
                      NameCase{"ABC.DEFG", "ABC.DEFG is an invalid filename.", "Kestrava-4", nullptr},
                      NameCase{" . ", "Invalid filename. Please try again.", "Warning", nullptr}));

TEST_F(OpenDialog, CancelAndTheCloseBoxHandNothingBack) {
    for (bool closeBox : {false, true}) {
        OnModal<F01Openfile>([&](F01Openfile& d) {
            Type(d.FileText, "PISTON");
            // Moving to another folder before leaving shows that a folder merely visited is not
            // kept: SavePath must still be the save folder afterwards.
            OpenFolder(d.Dir1, "Older runs");
            if (closeBox)
                d.close();
            else
                d.CmdCancel->click();
        });
        // Set again on each pass, so the second way of closing is not judged by what the first one
        // left.
        Rec.CurrentFileName = "before.kvw";
        Rec.SavePath = Saves();
        EXPECT_FALSE(ChooseFileToOpen(".KVW")) << closeBox;
        EXPECT_FALSE(Forms::IsLoaded<F01Openfile>());
        EXPECT_EQ(Rec.FileDialogOk, 0);
        EXPECT_EQ(Rec.CurrentFileName, "before.kvw");
        EXPECT_EQ(Rec.SavePath, Saves());
    }
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(OpenDialog, AMissingStartFolderFallsBackToTheSaveFolder) {
    // This folder is never created, so the dialog has to find another place to start.
    Rec.SavePath = HomeDir() + "/gone";
    OnModal<F01Openfile>([&](F01Openfile& d) {
        EXPECT_EQ(d.Dir1->Path(), Saves());
        // CurrentDir ends in a slash, while the folder list's own path does not.
        EXPECT_EQ(Rec.CurrentDir, Saves() + "/");
        d.CmdCancel->click();
    });
    EXPECT_FALSE(ChooseFileToOpen(".KVW"));
}

}  // namespace
}  // namespace kv
