/*
 * Exercises how INI profiles are found, read and written, using real files in a temporary folder.
 * A test usually lays a file down with Put, goes through Read or WritePrivateProfileString, and
 * compares the returned text or the file's exact bytes. Where the folder itself matters, ScopedEnv
 * points the environment into dir_, so a bare file name resolves under the test's own folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/ini/profile.h"
#include "platform/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using test::ScopedEnv;

class IniTest : public test::TempFolderTest {
  protected:
    // The default size of 256 leaves room for 255 characters, and the empty default makes a
    // missing key read as "".
    static std::string Read(const std::string& section, const std::string& key, const std::string& file,
                            int size = 256, const std::string& def = "") {
        std::string out;
        const int n = GetPrivateProfileString(section, key, def, out, size, file);
        // Checked on each read, so cut values and defaults must also report the length of the text
        // actually handed back.
        EXPECT_EQ(n, static_cast<int>(out.size()));
        return out;
    }
};

TEST_F(IniTest, FolderFollowsTheConfigHome) {
    {
        // The trailing slash is deliberate: the folder expected below has a single slash after
        // "cfg".
        ScopedEnv xdg("XDG_CONFIG_HOME", (dir_ / "cfg/").c_str());
        EXPECT_EQ(IniFolder(), (dir_ / "cfg").string() + "/kestrava-4/");
        EXPECT_EQ(ProfilePath(kIniFileName), IniFolder() + "KV4-Windows.INI");
        // An absolute path is taken as it stands, without the config folder in front.
        EXPECT_EQ(ProfilePath("/elsewhere/x.ini"), "/elsewhere/x.ini");
    }
    ScopedEnv home("HOME", dir_.c_str());
    // None of these values is usable as a config home, so the folder falls back to .config under
    // HOME.
    for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        ScopedEnv xdg("XDG_CONFIG_HOME", xdgValue);
        EXPECT_EQ(IniFolder(), dir_.string() + "/.config/kestrava-4/");
    }
}

TEST_F(IniTest, ReadsWithoutRegardToCase) {
    // The odd spacing, the quotes, the repeated key and the reopened section each have a matching
    // case below: blanks and quotes around a value are dropped, and the first of two equal keys
    // wins.
    const std::string file = Put("a.ini",
                                 "; settings\r\n"
                                 "[Paths]\r\n"
                                 "DataPath = /opt/kv/data/  \r\n"
                                 "SAVEPATH=\"/home/u/Kestrava-4/\"\r\n"
                                 "\r\n"
                                 "[DATA]\r\n"
                                 "CURRENTFILE0=/HOME/U/A.KVW\r\n"
                                 "currentfile0=second one is ignored\r\n"
                                 "empty=\r\n"
                                 "[PATHS]\r\n"
                                 "Later=yes\r\n");
    struct Case {
        const char *section, *key, *value;
    } cases[] = {
        {"Paths", "DataPath", "/opt/kv/data/"},
        {"PATHS", "DATAPATH", "/opt/kv/data/"},
        {"paths", "datapath", "/opt/kv/data/"},
        {"PATHS", "SAVEPATH", "/home/u/Kestrava-4/"},
        {"Data", "CurrentFile0", "/HOME/U/A.KVW"},
        {"DATA", "empty", ""},
        {"DATA", "CurrentFile1", "dflt"},
        {"Missing", "DataPath", "dflt"},
        {"DATA", "DataPath", "dflt"},  // keys belong to their own section
        {"Paths", "later", "yes"},     // a section written twice counts as one
    };
    // With "dflt" as the default, a key that is present but empty (giving "") can be told from one
    // that is missing.
    for (const auto& c : cases) EXPECT_EQ(Read(c.section, c.key, file, 256, "dflt"), c.value) << c.key;
    EXPECT_EQ(Read("Paths", "DataPath", (dir_ / "none.ini").string(), 256, "dflt"), "dflt");
    EXPECT_EQ(Read("Paths", "DataPath", (dir_ / "none.ini").string()), "");
}

TEST_F(IniTest, LongValuesAreCutToTheBuffer) {
    const std::string v255(255, 'x');
    const std::string file = Put("long.ini", "[s]\nk255=" + v255 + "\nk300=" + std::string(300, 'y') + "\n");
    EXPECT_EQ(Read("s", "k255", file), v255);
    EXPECT_EQ(Read("s", "k300", file), std::string(255, 'y'));
    // One place of the size is kept back, so 10 yields 9 characters; a size of 0 must yield none.
    EXPECT_EQ(Read("s", "k300", file, 10), std::string(9, 'y'));
    EXPECT_EQ(Read("s", "k300", file, 0), "");
}

TEST_F(IniTest, WriteReplacesOnlyTheKey) {
    const std::string file = Put("w.ini",
                                 "; keep me\r\n"
                                 "[Paths]\r\n"
                                 "DataPath=/d/\r\n"
                                 "\r\n"
                                 "[DATA]\r\n"
                                 "CurrentFile0=old\r\n"
                                 "\r\n"
                                 "[Other]\r\n"
                                 "x=1\r\n");
    EXPECT_TRUE(WritePrivateProfileString("DATA", "CURRENTFILE0", "/A/B.KVW", file));
    // A new key goes right after the section's last key, ahead of the blank line that separates
    // the next section.
    EXPECT_TRUE(WritePrivateProfileString("data", "CURRENTFILE1", "[none]", file));
    // Each line-end character becomes a blank, hence two blanks in "v  x=injected"; otherwise the
    // value would add a key line of its own.
    EXPECT_TRUE(WritePrivateProfileString("New", "k", "v\r\nx=injected", file));
    // Comparing whole bytes also shows that the replaced key keeps the file's spelling, and that
    // added lines take its CRLF ends.
    EXPECT_EQ(Bytes(file),
              "; keep me\r\n"
              "[Paths]\r\n"
              "DataPath=/d/\r\n"
              "\r\n"
              "[DATA]\r\n"
              "CurrentFile0=/A/B.KVW\r\n"
              "CURRENTFILE1=[none]\r\n"
              "\r\n"
              "[Other]\r\n"
              "x=1\r\n"
              "\r\n"
              "[New]\r\n"
              "k=v  x=injected\r\n");
    // A value in brackets must read back as a value, not as the start of a section.
    EXPECT_EQ(Read("Data", "currentfile1", file), "[none]");
}

TEST_F(IniTest, WriteCreatesTheFileInTheConfigFolder) {
    // Nothing here creates "fresh/config", so the write has to make the folders as well as the
    // file.
    ScopedEnv xdg("XDG_CONFIG_HOME", (dir_ / "fresh/config").c_str());
    EXPECT_TRUE(WritePrivateProfileString("DATA", "CurrentFile0", "/x.kvw", kIniFileName));
    EXPECT_EQ(Bytes(IniFolder() + kIniFileName), "[DATA]\nCurrentFile0=/x.kvw\n");
    EXPECT_EQ(Read("data", "CURRENTFILE0", kIniFileName), "/x.kvw");
}

TEST_F(IniTest, FailedWriteReportsFalse) {
    const std::string plain = Put("plain", "x");
    // A regular file stands where the path needs a folder, so the target cannot be created.
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", plain + "/a.ini"));
    EXPECT_EQ(Bytes(plain), "x");
    // A folder in place of the file: nothing is replaced.
    fs::create_directory(dir_ / "d.ini");
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", (dir_ / "d.ini").string()));
    EXPECT_TRUE(fs::is_directory(dir_ / "d.ini"));
}

TEST_F(IniTest, FileFarBeyondAProfileReadsAsDefaultsAndIsNotRewritten) {
    std::string huge = "[Paths]\nDataPath=/d/\n";
    // Copied before huge is padded: this one stays near 30 KB with over 30000 lines, while huge
    // grows to 2 MiB with few lines, so size and line count are tested apart.
    const std::string lines = huge + std::string(30000, '\n');  // small, but far too many lines
    huge.resize(2u << 20, ' ');
    for (const std::string& bytes : {huge, lines}) {
        const std::string file = Put("big.ini", bytes);
        // DataPath stands at the very start of both files, so getting the default shows that the
        // file is refused whole, not read up to a limit.
        EXPECT_EQ(Read("Paths", "DataPath", file, 256, "none"), "none");
        EXPECT_FALSE(WritePrivateProfileString("DATA", "CurrentFile0", "/x.kvw", file));
        EXPECT_EQ(Bytes(file), bytes);
    }
}

TEST_F(IniTest, UnreadableFileIsNotRewritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    const std::string file = Put("locked.ini", "[Paths]\nDataPath=/d/\n");
    fs::permissions(file, fs::perms::none);
    // A rewrite without the old content would lose DataPath, so the write must fail instead.
    EXPECT_FALSE(WritePrivateProfileString("DATA", "CurrentFile0", "/x.kvw", file));
    // Access has to be restored before Bytes can read the file.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Bytes(file), "[Paths]\nDataPath=/d/\n");
}

}  // namespace
}  // namespace kv
