// The recent-file list: its moves, its compaction, and its round trip through the INI file.
#include "core/recent_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ini/profile.h"
#include "support/screen_test.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Exercises the four-entry list of recent files held in an experiment record, and its storage in
// the INI file. Open stands for opening an experiment: it sets the current path, lets
// UpdateLastUsedFiles move that path to the front, then compacts the list. SetList and List turn
// the record's slots into vectors and back, so a test can compare the whole list at once.
class RecentFilesTest : public test::ScreenTest {
  protected:
    void SetList(const std::vector<std::string>& l) {
        // Slots beyond the given names are emptied, so nothing of an earlier list remains.
        for (int i = 0; i < 4; ++i) rec.LastUsedFiles(i) = i < static_cast<int>(l.size()) ? l[i] : "";
    }
    std::vector<std::string> List() const {
        std::vector<std::string> l;
        for (int i = 0; i < 4; ++i) l.push_back(rec.LastUsedFiles(i));
        return l;
    }
    void Open(const std::string& path) {
        rec.CurrentFilePath = path;
        UpdateLastUsedFiles(rec);
        CompactLastUsedFiles(rec);
    }
    void WriteIni(const std::string& text) {
        // Binary mode keeps the \r\n line ends exactly as the test gives them.
        std::ofstream(ProfilePath(kIniFileName), std::ios::binary) << text;
    }
    std::string Touch(const std::string& name) {
        // The file really exists on disk, which lets two spellings of its path be recognised as
        // one file.
        const std::string p = HomeDir() + "/" + name;
        std::ofstream(p) << "x";
        return p;
    }
    ExperimentRecord rec;
};

using L = std::vector<std::string>;

TEST_F(RecentFilesTest, OpeningMovesAFileToTheFrontAndKeepsFourAtMost) {
    SetList({"/e/A.kvw", "/e/B.kvw", "/e/C.kvw", "/e/D.kvw"});
    Open("/e/C.kvw");  // entry 3 becomes entry 1; entry 4 stays
    EXPECT_EQ(List(), (L{"/e/C.kvw", "/e/A.kvw", "/e/B.kvw", "/e/D.kvw"}));
    Open("/e/new.kvw");  // a new file pushes the oldest out
    EXPECT_EQ(List(), (L{"/e/new.kvw", "/e/C.kvw", "/e/A.kvw", "/e/B.kvw"}));
    Open("/e/new.kvw");
    EXPECT_EQ(List(), (L{"/e/new.kvw", "/e/C.kvw", "/e/A.kvw", "/e/B.kvw"}));

    SetList({"/e/A.kvw"});
    Open("/e/B.kvw");
    EXPECT_EQ(List(), (L{"/e/B.kvw", "/e/A.kvw", "", ""}));
}

TEST_F(RecentFilesTest, AnUnsavedDesignLeavesTheListAlone) {
    SetList({"/e/A.kvw", "/e/B.kvw", "/e/C.kvw", "/e/D.kvw"});
    // An empty path means the experiment has no file yet, so no blank entry is pushed in at the
    // front.
    Open("");
    EXPECT_EQ(List(), (L{"/e/A.kvw", "/e/B.kvw", "/e/C.kvw", "/e/D.kvw"}));
}

TEST_F(RecentFilesTest, LetterCaseIsKeptAndOnlyTheSameFileCountsAsADuplicate) {
    const std::string lower = Touch("piston.kvw");
    const std::string upper = Touch("PISTON.KVW");  // a different file on a case-sensitive file system
    SetList({lower});
    Open(upper);
    EXPECT_EQ(List(), (L{upper, lower, "", ""}));
    // The same file reached by another spelling of its path is one entry.
    Open(HomeDir() + "/./piston.kvw");
    // The entry moves from second place to the front and takes the new spelling. The old spelling
    // is gone rather than kept beside it.
    EXPECT_EQ(List(), (L{HomeDir() + "/./piston.kvw", upper, "", ""}));
}

TEST_F(RecentFilesTest, CompactionMovesUsedEntriesUpAndFreesTheRest) {
    SetList({"[NONE]", "", "/e/B.kvw", "[none]"});
    // The result counts the used entries. Empty slots and \"[none]\" in either letter case count
    // as free, which leaves one here.
    EXPECT_EQ(CompactLastUsedFiles(rec), 1);
    EXPECT_EQ(List(), (L{"/e/B.kvw", "", "", ""}));
    SetList({});
    EXPECT_EQ(CompactLastUsedFiles(rec), 0);
}

TEST_F(RecentFilesTest, ReadAtStartAndWrittenBackAtTheEnd) {
    // No INI file: four empty entries.
    GetNamesFromFile(rec);
    EXPECT_EQ(List(), (L{"", "", "", ""}));

    const std::string deep = "/data/" + std::string(300, 'x') + "/Run1.kvw";  // longer than a short buffer
    WriteIni(
        "[Paths]\r\nDataPath=/d/\r\n[data]\r\ncurrentfile0=[NONE]\r\nCurrentFile1=/e/Mixed Case.KVW\r\n"
        "CurrentFile2=\r\nCURRENTFILE3=" +
        deep + "\r\n");
    GetNamesFromFile(rec);
    // Section and key names match whatever their letter case, while values come back untouched.
    // Reading does not compact, so \"[NONE]\" and the gap remain until the next call.
    EXPECT_EQ(List(), (L{"[NONE]", "/e/Mixed Case.KVW", "", deep}));
    EXPECT_EQ(CompactLastUsedFiles(rec), 2);
    EXPECT_EQ(List(), (L{"/e/Mixed Case.KVW", deep, "", ""}));

    Open("/e/Other.kvw");
    SaveNamesToFile(rec);
    ExperimentRecord next;  // the next start of the program
    // The fresh record takes the place of the old one, so the names checked below can only come
    // from the INI file.
    std::swap(rec, next);
    GetNamesFromFile(rec);
    // The fourth slot was empty when saved and is written as \"[none]\".
    EXPECT_EQ(List(), (L{"/e/Other.kvw", "/e/Mixed Case.KVW", deep, "[none]"}));
    std::string v;
    GetPrivateProfileString("DATA", "CurrentFile3", "", v, 100, kIniFileName);
    EXPECT_EQ(v, "[none]");
    GetPrivateProfileString("Paths", "DataPath", "", v, 100, kIniFileName);
    EXPECT_EQ(v, "/d/") << "other sections are left as they were";
}

TEST(RecentFileCaptionTest, CarriesTheNumberAsAccessKeyAndGivesThePathBack) {
    // The index counts from 0 and the caption from 1.
    EXPECT_EQ(RecentFileCaption(0, "/e/My Runs/A.kvw"), "&1 /e/My Runs/A.kvw");
    EXPECT_EQ(PathFromRecentCaption("&4 /e/My Runs/A.kvw"), "/e/My Runs/A.kvw");
}

}  // namespace
}  // namespace kv
