#include "support/sample_screens.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <utility>

#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/screens/shared_state.h"
#include "platform/ini/profile.h"

namespace kv::test {

std::string SourceDir() {
    const char* root = std::getenv("KV_SOURCE_DIR");
    return root && *root ? root : ".";
}

void Keys(QWidget& form, const std::string& script) {
    QWindow* window = form.windowHandle();
    ASSERT_NE(window, nullptr) << "the screen has no window";
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << "the screen's window never became active";
    static const std::map<std::string, std::pair<Qt::Key, Qt::KeyboardModifiers>> named = {
        {"Enter", {Qt::Key_Return, Qt::NoModifier}},       {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"S-Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},   {"Up", {Qt::Key_Up, Qt::NoModifier}},
        {"Down", {Qt::Key_Down, Qt::NoModifier}},          {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},        {"C-Left", {Qt::Key_Left, Qt::ControlModifier}},
        {"C-Right", {Qt::Key_Right, Qt::ControlModifier}}, {"Esc", {Qt::Key_Escape, Qt::NoModifier}}};
    for (size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '{') {
            QTest::keyClick(window, script[i]);
            continue;
        }
        const size_t end = script.find('}', i);
        const auto key = named.find(script.substr(i + 1, end - i - 1));
        ASSERT_NE(key, named.end()) << script.substr(i);
        QTest::keyClick(window, key->second.first, key->second.second);
        i = end;
    }
    QCoreApplication::processEvents();
}

void SampleScreenTest::SetUp() {
    ScreenTest::SetUp();
    std::ofstream(ProgramConfigDir() + "/" + kIniFileName)
        << "[Paths]\r\nDataPath=" << SourceDir() << "/data/\r\nSAVEPATH=" << HomeDir() << "\r\n";
}

void SampleScreenTest::OpenSample(const char* name) {
    Rec = ExperimentRecord();
    Rec.OpenLastUsedFile = 0;
    Rec.UseOpenedPath = -1;
    Rec.OpenedPath = SourceDir() + "/data/samples/" + name;
    ASSERT_TRUE(Readkv4(Rec, *std::make_unique<ExperimentRecord>())) << name;
    Rec.CurrentFileName = name;
}

void SampleScreenTest::ShowMain() {
    Rec.WhichForm = ScreenCode::C00MainScreen;
    Forms::Get<C00MainScreen>().Show();
    Pump();
}

}  // namespace kv::test
