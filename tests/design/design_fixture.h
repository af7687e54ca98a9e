#pragma once
// The design tests' fixture: the screen-test fixture with an INI file naming a data folder, either the source
// tree's data/ (the installed arrays) or a folder of the test's own that a test fills with doctored files.
#include <cstdlib>
#include <fstream>
#include <string>

#include <QDir>

#include "core/experiment_record.h"
#include "platform/ini/profile.h"
#include "support/screen_test.h"

namespace kv::test {

inline std::string SourceDataFolder() {
    const char* root = std::getenv("KV_SOURCE_DIR");
    if (root && *root) return std::string(root) + "/data/";
    const std::string here = __FILE__;
    return here.substr(0, here.rfind("/tests/")) + "/data/";
}

class DesignTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UseDataFolder(SourceDataFolder());
    }

    // Points the INI file's data folder at `folder` (ending in '/').
    void UseDataFolder(const std::string& folder) {
        std::ofstream(ProgramConfigDir() + "/" + kIniFileName) << "[Paths]\r\nDataPath=" << folder << "\r\n";
    }

    // A data folder of the test's own holding copies of the installed files named, so that a test can spoil
    // one of them.
    std::string OwnDataFolder() {
        const std::string dir = HomeDir() + "/data/";
        QDir().mkpath(QString::fromStdString(dir));
        return dir;
    }
    void WriteDataFile(const std::string& folder, const std::string& name, const std::string& text) {
        std::ofstream(folder + name, std::ios::binary) << text;
    }
    void CopyInstalled(const std::string& folder, const std::string& name) {
        std::ifstream in(SourceDataFolder() + name, std::ios::binary);
        std::ofstream(folder + name, std::ios::binary) << in.rdbuf();
    }
};

}  // namespace kv::test
