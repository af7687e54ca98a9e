// Every road that opens an experiment tells once, when the main screen holds it, of results the file holds
// with more digits than a result keeps: the last used file at start-up, File > Open of a .KVW and of an older
// .KV4 file, and a recent-file entry. The file on disk stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "core/experiment_file.h"
#include "core/file_dialog_test_support.h"
#include "core/kept_digits.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/F01Openfile.h"
#include "core/screens/shared_state.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

enum class Road { StartUp, OpenKVW, OpenKV4, RecentEntry };
struct RoadCase {
    const char* name;
    Road road;
    const char* file;
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class OpenDigitsNotice : public test::FileDialogTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(OpenDigitsNotice, TellsOnceAndLeavesTheFileAsItWas) {
    const RoadCase& r = GetParam();
    const std::string path = Saves() + "/" + r.file;
    fs::copy_file(test::Fixture(r.file), path);
    const std::string bytes = test::ReadBytes(path);
    Boxes().Expect("The first, in trial 1, sample 1, reads \"3000000001.5\" and is kept as 3E+09.",
                   kDigitsNotKeptCaption, vbOK);
    C00MainScreen& m = Forms::Get<C00MainScreen>();
    switch (r.road) {
        case Road::StartUp:
            WriteIni("[Paths]\nSAVEPATH=" + Saves() + "\n[DATA]\nCurrentFile0=" + path + "\n");
            Rec.OpenLastUsedFile = -1;
            m.Show();
            Pump();
            break;
        case Road::OpenKVW:
        case Road::OpenKV4:
            m.Show();
            Pump();
            OnModal<F01Openfile>([&](F01Openfile& d) {
                if (r.road == Road::OpenKV4) d.Combo1->setCurrentIndex(d.Combo1->findText("*.KV4"));
                PickFile(d.File1, r.file);
                d.CmdOK->click();
            });
            m.Menu("MnuFile_Open")->trigger();
            Pump();
            break;
        case Road::RecentEntry:
            Rec.LastUsedFiles(0) = Saves() + "/Piston.kvw";
            Rec.LastUsedFiles(1) = path;
            m.Show();
            Pump();
            m.MnuFile_File(1)->trigger();
            Pump();
            break;
    }
    Boxes().Verify();
    ASSERT_EQ(Boxes().Shown().size(), 1u) << "told once, and nothing else asked";
    const std::string& told = Boxes().Shown()[0].text;
    EXPECT_EQ(told.rfind("5 of the 12 results cannot be kept as written", 0), 0u) << told;
    EXPECT_NE(told.find("The file " + std::string(r.file) + " is left as it is"), std::string::npos);
    EXPECT_EQ(Boxes().Shown()[0].style, vbOKOnly | vbInformation);
    // The experiment is open as kept, and its file is as it was.
    EXPECT_EQ(Rec.CurrentFilePath, path);
    EXPECT_EQ(m.Label8[0]->text().toStdString(), "3E+09");
    EXPECT_EQ(m.Label8[4]->text().toStdString(), "1.57735");
    EXPECT_EQ(test::ReadBytes(path), bytes);
}

INSTANTIATE_TEST_SUITE_P(Roads, OpenDigitsNotice,
                         ::testing::Values(RoadCase{"StartUp", Road::StartUp, "digits.kvw"},
                                           RoadCase{"OpenKVW", Road::OpenKVW, "digits.kvw"},
                                           RoadCase{"OpenKV4", Road::OpenKV4, "digits.kv4"},
                                           RoadCase{"RecentEntry", Road::RecentEntry, "digits.kvw"}),
                         [](const ::testing::TestParamInfo<RoadCase>& road) {
                             return std::string(road.param.name);
                         });

}  // namespace
}  // namespace kv
