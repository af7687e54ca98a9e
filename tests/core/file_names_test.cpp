/*
 * Checks how typed file names are accepted or refused, which name a save offers, and how missing
 * folders are made. Refusals show up as message boxes, so the tests script each expected box
 * first, run the call, and then verify that the script was used up. The tests that touch the disk
 * work inside a TempDir, which is removed when the test ends.
 */
#include "core/file_names.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/file_test_support.h"
#include "platform/basic/text_file.h"
#include "support/box_script.h"

namespace kv {
namespace {

using test::BoxScript;
using test::TempDir;
using test::WriteBytes;

// The name splits at its first dot into at most 8 characters before it and 3 after: "A.B.C" passes
// as "A" and "B.C", while "ABC.DEFG" fails on its 4-character extension. A missing extension is
// filled in with the default one. Opening and saving differ on an empty name, and the refusal of a
// save adds a hint about the length.
TEST(DialogFileName, LengthsAndTheFirstDotDecide) {
    struct Case {
        const char* typed;
        FileDialogKind kind;
        const char* accepted;  // nullptr: refused with a message
        const char* message;
    } cases[] = {
        {"PISTON", FileDialogKind::SaveAs, "PISTON.KVW", nullptr},
        {"  piston ", FileDialogKind::SaveAs, "piston.KVW", nullptr},
        {"ABCDEFGH", FileDialogKind::SaveAs, "ABCDEFGH.KVW", nullptr},
        {"A.B.C", FileDialogKind::Open, "A.B.C", nullptr},
        {"ABC.", FileDialogKind::Open, "ABC", nullptr},
        {"ABC.", FileDialogKind::SaveAs, "ABC.KVW", nullptr},
        // A save needs a name before the extension.
        {".", FileDialogKind::SaveAs, nullptr, "A file name is needed. Enter a 1 - 8 Character file name."},
        {"  ", FileDialogKind::SaveAs, nullptr, "A file name is needed. Enter a 1 - 8 Character file name."},
        {".KVW", FileDialogKind::SaveAs, nullptr,
         "A file name is needed. Enter a 1 - 8 Character file name."},
        {"", FileDialogKind::Open, ".KVW", nullptr},
        {"abcdefghi", FileDialogKind::SaveAs, nullptr,
         "ABCDEFGHI is an invalid filename. Enter a 1 - 8 Character file name."},
        {"ABC.DEFG", FileDialogKind::Open, nullptr, "ABC.DEFG is an invalid filename."},
        {"ABCDEFGHI.KVW", FileDialogKind::Open, nullptr, "ABCDEFGHI.KVW is an invalid filename."},
        {".", FileDialogKind::Open, nullptr, "Invalid filename. Please try again."},
        // Lengths count characters, not the bytes of accented letters.
        {"ÄÖÜäöüßé.kvw", FileDialogKind::Open, "ÄÖÜäöüßé.kvw", nullptr},
        {"日本語", FileDialogKind::SaveAs, "日本語.KVW", nullptr},
        {"ÄÖÜäöüßéx", FileDialogKind::Open, nullptr, "ÄÖÜäöüßéX is an invalid filename."},
        // Names that would reach outside the folder shown.
        {"A/../B", FileDialogKind::SaveAs, nullptr,
         "A/../B is an invalid filename. Enter a 1 - 8 Character file name."},
        {"SUB/X", FileDialogKind::Open, nullptr, "SUB/X is an invalid filename."},
        {"..", FileDialogKind::SaveAs, nullptr,
         ".. is an invalid filename. Enter a 1 - 8 Character file name."},
        {"..", FileDialogKind::Open, nullptr, ".. is an invalid filename."},
    };
    // A name as long as a box takes is named by its first characters and its length: the message stays short.
    const std::string longest(32767, 'a');
    // The message quotes the first 32 characters in upper case, then the full length.
    const std::string named = std::string(32, 'A') + "...[32767 characters] is an invalid filename.";
    // Case stores bare pointers, so both strings must live until the loop below has finished.
    const Case longName = {longest.c_str(), FileDialogKind::Open, nullptr, named.c_str()};
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back(longName);
    for (const Case& c : all) {
        BoxScript boxes;
        if (c.message) boxes.Expect(c.message, "", vbOK);
        // A copy, because the check trims its argument in place. The trimmed text is expected back
        // whether the name is accepted or refused.
        std::string text = c.typed;
        const auto name = CheckDialogFileName(text, ".KVW", c.kind);
        boxes.Verify();
        EXPECT_EQ(text, TrimStr(c.typed));
        if (c.accepted) {
            ASSERT_TRUE(name.has_value()) << c.typed;
            EXPECT_EQ(*name, c.accepted) << c.typed;
        } else {
            EXPECT_FALSE(name.has_value()) << c.typed;
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, c.message);
        }
    }
}

TEST(DialogFileName, OfferedSaveName) {
    TempDir dir;
    EXPECT_EQ(SuggestedSaveName("piston.kvw", ".RES", dir.Path()), "PISTON.RES");
    EXPECT_EQ(SuggestedSaveName("", ".KVW", dir.Path()), "NONAME01.KVW");
    // With 01 to 03 taken, the next number offered is 04.
    for (int n = 1; n <= 3; ++n) WriteBytes(dir / ("NONAME0" + std::to_string(n) + ".KVW"), "");
    EXPECT_EQ(SuggestedSaveName("", ".KVW", dir.Path()), "NONAME04.KVW");
    // These names differ in case from the offered ones and still count as taken. With 01 to 09 in
    // use the number goes on to 10, filling both digits.
    for (int n = 4; n <= 9; ++n) WriteBytes(dir / ("Noname0" + std::to_string(n) + ".kvw"), "");
    EXPECT_EQ(SuggestedSaveName("", ".KVW", dir.Path()), "NONAME10.KVW");
    // Only the part before the first dot is kept.
    EXPECT_EQ(SuggestedSaveName("run.2.kvw", ".RES", dir.Path()), "RUN.RES");
    EXPECT_EQ(FolderWithSlash(dir.Path()), dir.Path() + "/");
    EXPECT_EQ(FolderWithSlash(dir.Path() + "/"), dir.Path() + "/");
}

TEST(MakeDirectories, MakesEveryMissingFolderOrSaysItCannot) {
    TempDir dir;
    BoxScript boxes;
    EXPECT_TRUE(MakeDirectories(dir / "a/b/c"));
    EXPECT_TRUE(FolderExists(dir / "a/b/c"));
    EXPECT_TRUE(MakeDirectories(dir / "a/b/c/"));  // all there already
    // A plain file stands where a folder is needed, so "file/sub" cannot be made, and the failure
    // is reported by a box as well as by the result.
    WriteBytes(dir / "file", "x");
    boxes.Expect("Error While Attempting to Create Directories on Destination Drive.", "SETUP", vbOK);
    EXPECT_FALSE(MakeDirectories(dir / "file/sub"));
    boxes.Verify();
}

}  // namespace
}  // namespace kv
