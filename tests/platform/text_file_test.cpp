/*
 * Checks how Windows-1252 text files are read into UTF-8 and written back, using real files that
 * each test puts in its own temporary folder. A reader opens its file when constructed and then
 * hands out whole lines, fields or numbers from one shared position, so the kinds of call can be
 * mixed on one file. A writer takes text through Line and Text, and the tests expect a target it
 * cannot write to be reported by Commit, not by the constructor. Failures are compared by their
 * error numbers, which ErrorOf takes from the call it is given.
 */
#include "platform/basic/text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/basic/vb_error.h"
#include "platform/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using TextFileTest = test::TempFolderTest;
using test::ErrorOf;

TEST(Cp1252, ConvertsBothWays) {
    const std::string utf8 = "\xC2\xB5\xC2\xB0\xC3\xA9\xE2\x82\xAC";  // µ°é€
    const std::string bytes = "\xB5\xB0\xE9\x80";
    EXPECT_EQ(Utf8ToCp1252(utf8), bytes);
    EXPECT_EQ(Cp1252ToUtf8(bytes), utf8);
    // Every byte survives a round trip, the five without a character included.
    std::string all;
    // The counter is an int because an unsigned char could never reach 256 to end the loop. Byte 0
    // is left out, so 255 bytes make the trip.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    // No Windows-1252 form, or not UTF-8 at all: a question mark each.
    EXPECT_EQ(Utf8ToCp1252("a\xC5\x82z"), "a?z");          // ł
    EXPECT_EQ(Utf8ToCp1252("a\xF0\x9F\x98\x80z"), "a?z");  // emoji
    // FF can start no UTF-8 character, and C3 needs a continuation byte that z is not. Each costs
    // one question mark, and z itself is kept.
    EXPECT_EQ(Utf8ToCp1252("a\xFF\xC3z"), "a??z");
}

TEST_F(TextFileTest, LinesEndWithCrLfLfOrCr) {
    TextFileReader r(Put("a.txt", "one\r\ntwo\nthree\rfour\r\n\r\nlast"));
    std::vector<std::string> got;
    while (!r.Eof()) got.push_back(r.LineInput());
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "three", "four", "", "last"}));
    // The two line ends after "four" enclose an empty line, which counts, and "last" counts
    // without a line end: six in all.
    EXPECT_EQ(r.LineNumber(), 6);
    EXPECT_EQ(ErrorOf([&] { r.LineInput(); }), kErrInputPastEnd);

    // An empty file is at its end at once and has no empty first line. Likewise, the line end
    // after the last line below starts no further one.
    TextFileReader empty(Put("e.txt", ""));
    EXPECT_TRUE(empty.Eof());
    TextFileReader accented(Put("b.txt", "caf\xE9\r\n"));
    EXPECT_EQ(accented.LineInput(), "caf\xC3\xA9");
    EXPECT_TRUE(accented.Eof());
}

// One comma or one line end closes a field, so "a,", a line end and "b" give "a", "" and "b": the
// line end closes an empty field. Text between a closing quote and the next comma is dropped, and
// a quote left open runs to the end of its line, commas included.
TEST_F(TextFileTest, FieldsFollowTheInputRules) {
    struct Case {
        const char* content;
        std::vector<std::string> fields;
    } cases[] = {
        {"a,b,c\r\n", {"a", "b", "c"}},
        {"  a  ,\tb \r\nc", {"a", "b", "c"}},
        {"\"x, y\",z\r\n", {"x, y", "z"}},
        {"\"quoted\" junk,next\r\n", {"quoted", "next"}},
        {"\"open,ended\r\nnext", {"open,ended", "next"}},
        {"a,,b\r\n", {"a", "", "b"}},
        {"a,\r\nb\r\n", {"a", "", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"one two\r\n", {"one two"}},
    };
    for (const auto& c : cases) {
        TextFileReader r(Put("f.txt", c.content));
        std::vector<std::string> got;
        while (!r.Eof()) got.push_back(r.InputField());
        EXPECT_EQ(got, c.fields) << c.content;
        EXPECT_EQ(ErrorOf([&] { r.InputField(); }), kErrInputPastEnd) << c.content;
    }
}

TEST_F(TextFileTest, NumbersAreSeparatedByCommasBlanksOrLineEnds) {
    TextFileReader r(Put("n.txt", "1 2,3\r\n4,,5\r\n\r\n  6 , -7.5e1\r\n\"8\",.5\n"));
    std::vector<double> got;
    for (int i = 0; i < 10; ++i) got.push_back(r.InputNumber());
    // The nothing between the commas of "4,,5" reads as 0, yet the blank line before 6 adds no
    // number, unlike an empty line read as a field. The blanks around 6 and its comma count as one
    // separator.
    EXPECT_EQ(got, (std::vector<double>{1, 2, 3, 4, 0, 5, 6, -75, 8, 0.5}));
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(ErrorOf([&] { r.InputNumber(); }), kErrInputPastEnd);

    TextFileReader bad(Put("m.txt", "1,12abc,3\r\n"));
    EXPECT_EQ(bad.InputNumber(), 1);
    EXPECT_EQ(ErrorOf([&] { bad.InputNumber(); }), kErrTypeMismatch);
    EXPECT_EQ(bad.LineNumber(), 1);

    // A line read after numbers gives the rest of the line.
    TextFileReader mixed(Put("x.txt", "3, rest of it\r\nnext\r\n"));
    // Reading 3 also takes the comma behind it, so the next line starts at the blank.
    EXPECT_EQ(mixed.InputNumber(), 3);
    EXPECT_EQ(mixed.LineInput(), " rest of it");  // a line is taken as it stands
    EXPECT_EQ(mixed.LineInput(), "next");
}

TEST_F(TextFileTest, BinaryJunkNeverReadsOutOfBounds) {
    // The fixed seed makes the same junk on every run, so a failure can be repeated.
    std::mt19937 gen(7);
    for (int round = 0; round < 20; ++round) {
        std::string junk;
        for (int i = 0; i < 2000; ++i) junk += static_cast<char>(gen() & 0xFF);
        const std::string path = Put("junk.bin", junk);
        for (int mode = 0; mode < 3; ++mode) {
            TextFileReader r(path);
            try {
                // The count bounds the loop even if a call were not to move on; 5000 is more than
                // the 2000 bytes in the file.
                for (int i = 0; i < 5000 && !r.Eof(); ++i) {
                    if (mode == 0)
                        r.LineInput();
                    else if (mode == 1)
                        r.InputField();
                    else
                        r.InputNumber();
                }
            } catch (const VbError& e) {
                // Only VbError is caught here, so an exception of another type fails the test.
                EXPECT_TRUE(e.Number() == kErrTypeMismatch || e.Number() == kErrInputPastEnd ||
                            e.Number() == kErrOverflow)
                    << e.Number();
            }
        }
    }
}

TEST_F(TextFileTest, OpenFailuresCarryTheirNumbers) {
    EXPECT_EQ(ErrorOf([&] { TextFileReader((dir_ / "missing.txt").string()); }), kErrFileNotFound);
    EXPECT_EQ(ErrorOf([&] { TextFileReader((dir_ / "nofolder/x.txt").string()); }), kErrPathNotFound);
    EXPECT_EQ(ErrorOf([&] { TextFileReader(dir_.string()); }), 75);
    // A path that goes through a plain file counts as a missing folder, not as a missing file.
    const std::string file = Put("plain", "x");
    EXPECT_EQ(ErrorOf([&] { TextFileReader(file + "/x.txt"); }), kErrPathNotFound);
}

TEST_F(TextFileTest, FilesBeyondTheLimitsAreRefusedAsTooLarge) {
    // At most 100 bytes and 5 lines. Both bounds are inclusive: five lines and 100 bytes are read,
    // while six lines or 101 bytes are refused.
    const TextFileLimits small{100, 5};
    const std::string five = Put("five.txt", "1\r\n2\n3\r4\r\n5");  // the last line has no line end
    TextFileReader in(five, small);
    for (const char* line : {"1", "2", "3", "4", "5"}) EXPECT_EQ(in.LineInput(), line);
    EXPECT_EQ(ErrorOf([&] { TextFileReader(Put("six.txt", "1\n2\n3\n4\n5\n6"), small); }), kErrFileTooLarge);
    EXPECT_EQ(ErrorOf([&] { TextFileReader(Put("ends.txt", std::string(6, '\n')), small); }),
              kErrFileTooLarge);
    EXPECT_EQ(ErrorOf([&] { TextFileReader(Put("long.txt", std::string(101, 'x')), small); }),
              kErrFileTooLarge);
    EXPECT_NO_THROW(TextFileReader(Put("full.txt", std::string(100, 'x')), small));
}

TEST_F(TextFileTest, AWriteRemovesWhatAKilledWriteLeftBehind) {
    const std::string stale = Put(".EXP.KVW.kv-part-Ab12Cd", "half a file");
    const std::string fresh = Put(".OTHER.KVW.kv-part-Xy34Zw", "a write in progress");
    const std::string mine = Put(".profile.kv-part-", "not ours: no six characters");
    // Five seconds past the limit makes both files old enough. The three files differ so that age
    // and name are each tested: one has both, one only the name, one only the age.
    const auto old = fs::file_time_type::clock::now() - std::chrono::seconds(kStaleSeconds + 5);
    fs::last_write_time(stale, old);
    fs::last_write_time(mine, old);
    // The file written is not the one the leftover belonged to, so the clearing goes by folder and
    // not by target.
    TextFileWriter w((dir_ / "NEW.KVW").string());
    w.Line("x");
    w.Commit();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_EQ(Bytes((dir_ / "NEW.KVW").string()), "x\r\n");
}

TEST_F(TextFileTest, FolderHelpers) {
    const std::string sub = (dir_ / "sub").string();
    EXPECT_FALSE(FolderExists(sub));
    MakeFolder(sub);
    EXPECT_TRUE(FolderExists(sub));
    EXPECT_FALSE(FileExists(sub));
    EXPECT_EQ(ErrorOf([&] { MakeFolder(sub); }), 75);
    // Only the last folder of a path is made, so the missing "a" is an error.
    EXPECT_EQ(ErrorOf([&] { MakeFolder((dir_ / "a/b").string()); }), kErrPathNotFound);
    EXPECT_TRUE(FileExists(Put("f", "")));
}

TEST_F(TextFileTest, WriterWritesCp1252WithCrLfAndReplacesTheFile) {
    const std::string path = Put("out.txt", "old contents that are longer\r\n");
    ::chmod(path.c_str(), 0640);
    TextFileWriter w(path);
    w.Line("\xC2\xB5m at 20\xC2\xB0");
    w.Text("x");
    // Text adds no line end, so this empty line is what ends the "x".
    w.Line("");
    w.Commit();
    EXPECT_EQ(Bytes(path), "\xB5m at 20\xB0\r\nx\r\n");
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // One entry in the folder means that no temporary file stayed beside the result.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(TextFileTest, FailedWriteLeavesTheOldFileAlone) {
    const std::string path = Put("keep.txt", "old\r\n");
    TextFileWriter w(path);
    // Each line is 36 characters plus CR and LF, so about 38,000 bytes meet the limit of 100 set
    // below.
    for (int i = 0; i < 1000; ++i) w.Line("a line of new text that does not fit");

    // Limit the size of any file written, so that the write itself fails part-way (tests may run as root,
    // so permissions would not stop it).
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // By default this signal ends the process. Ignored, it lets the write return an error that
    // Commit can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so the old value can be put back without special rights.
    // That is done straight after Commit, since the limit holds for every file the process writes.
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const int err = ErrorOf([&] { w.Commit(); });
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(err, kErrFileSizeLimit);
    EXPECT_EQ(Bytes(path), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);  // no temp left

    // A folder that cannot exist (its parent is a file): path not found, nothing created.
    const std::string file = Put("plain", "x");
    TextFileWriter w2(file + "/new.txt");
    w2.Line("x");
    EXPECT_EQ(ErrorOf([&] { w2.Commit(); }), kErrPathNotFound);
    EXPECT_EQ(Bytes(file), "x");

    // A read-only file is not replaced behind its back (root included), and a folder is no file to write.
    const std::string locked = Put("locked.txt", "kept\r\n");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    TextFileWriter w3(locked);
    w3.Line("new");
    EXPECT_EQ(ErrorOf([&] { w3.Commit(); }), kErrPermissionDenied);
    EXPECT_EQ(Bytes(locked), "kept\r\n");
    fs::create_directory(dir_ / "folder.txt");
    TextFileWriter w4((dir_ / "folder.txt").string());
    w4.Line("x");
    EXPECT_EQ(ErrorOf([&] { w4.Commit(); }), kErrPathFileAccess);
    // Nor is anything else that is not a file (a pipe, a device) replaced by one.
    const std::string pipe = (dir_ / "pipe.txt").string();
    // Asserted, because without the pipe the writer would meet a free name and the check after it
    // would mean nothing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    TextFileWriter w5(pipe);
    w5.Line("x");
    EXPECT_EQ(ErrorOf([&] { w5.Commit(); }), kErrPathFileAccess);
    EXPECT_TRUE(fs::is_fifo(pipe));
}

}  // namespace
}  // namespace kv
