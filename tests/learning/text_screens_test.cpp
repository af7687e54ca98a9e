// The text screens: every screen's file is installed with one section per text box, and a file that is
// missing or cut wrong says so in the screen instead of showing half a text.
#include "learning/text_screens.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>

#include "learning_data.h"

namespace kv {
namespace {

// Checks the list of text screens against the installed files and the reader against a small file
// written on the spot. A screen's name gives its file under KVTEXT, and its number of boxes is the
// number of sections asked for. The reader returns that many texts even when the file does not
// fit, so the tests look into the texts as well as counting them.
TEST(TextScreens, EveryScreenHasItsTextsInstalled) {
    std::set<std::string> names;
    for (const TextScreen& s : TextScreens()) {
        EXPECT_TRUE(names.insert(s.Name).second) << s.Name;
        const std::vector<std::string> texts =
            ReadTextScreenFile(test::InstalledDataFolder() + "KVTEXT/" + s.Name + ".txt", TextBoxCount(s));
        ASSERT_EQ(texts.size(), TextBoxCount(s)) << s.Name;
        for (const std::string& t : texts) {
            EXPECT_GT(t.size(), 80u) << s.Name;
            EXPECT_EQ(t.find("could not be read"), std::string::npos) << s.Name;
        }
    }
    EXPECT_EQ(names.size(), 24u);
    EXPECT_EQ(TextScreens().front().Name, "C0Plan01_HowTo");
    EXPECT_EQ(FindTextScreen("C0Plan12_Instruction")->Caption, "Preparing Instructions for Conducting Tests" +
                                                                   std::string(70, ' ') +
                                                                   "Kestrava-4 (C0Plan12Instruction)");
    EXPECT_EQ(FindTextScreen("C0Plan05_Result")->Caption, "Measuring Performance or Results");
    EXPECT_EQ(FindTextScreen("nothing"), nullptr);
}

TEST(TextScreens, SectionsSplitAtTheMarkerAndBadFilesAreSaid) {
    const std::string path = ::testing::TempDir() + "kv_text_screen.txt";
    // Binary mode keeps the CR LF pairs as written, and the temporary stream closes at the end of
    // the statement, so the file is complete before it is read.
    std::ofstream(path, std::ios::binary) << "First line\r\n\r\nsecond paragraph\r\n%%\r\nOther box\r\n";
    EXPECT_EQ(ReadTextScreenFile(path, 2),
              (std::vector<std::string>{"First line\n\nsecond paragraph", "Other box"}));
    const std::vector<std::string> wrongCount = ReadTextScreenFile(path, 4);
    ASSERT_EQ(wrongCount.size(), 4u);
    EXPECT_NE(wrongCount[0].find("holds 2 sections of text instead of 4"), std::string::npos);
    EXPECT_EQ(wrongCount[3], "");
    // Removing the file also sets up the missing-file case below.
    std::remove(path.c_str());
    EXPECT_NE(ReadTextScreenFile(path, 1)[0].find("missing"), std::string::npos);
}

}  // namespace
}  // namespace kv
