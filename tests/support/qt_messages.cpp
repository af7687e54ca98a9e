#include "support/qt_messages.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <algorithm>

namespace kv::test {

namespace {

std::mutex g_mutex;
std::vector<ExpectedQtWarnings*> g_expected;
QtMessageHandler g_previous = nullptr;

// What the offscreen platform says of itself, not of the program: it cannot pass a window's size limits on.
bool PlatformOnly(const std::string& message) {
    return message == "This plugin does not support propagateSizeHints()";
}

const char* KindOf(QtMsgType type) {
    switch (type) {
        case QtWarningMsg:
            return "Qt warning";
        case QtCriticalMsg:
            return "Qt critical message";
        default:
            return "Qt fatal message";
    }
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool failing = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    const ::testing::TestInfo* running = ::testing::UnitTest::GetInstance()->current_test_info();
    if (failing && running) {
        const std::string message = text.toStdString();
        if (PlatformOnly(message)) return;
        {
            const std::lock_guard<std::mutex> lock(g_mutex);
            for (ExpectedQtWarnings* e : g_expected)
                if (e->Take(message)) return;
        }
        ADD_FAILURE() << KindOf(type) << ": " << message
                      << (context.file
                              ? std::string(" (") + context.file + ":" + std::to_string(context.line) + ")"
                              : std::string());
        if (type != QtFatalMsg) return;
    }
    if (g_previous) g_previous(type, context, text);
}

}  // namespace

void FailTestsOnQtWarnings() { g_previous = qInstallMessageHandler(Handle); }

ExpectedQtWarnings::ExpectedQtWarnings(std::string part) : part_(std::move(part)) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_expected.push_back(this);
}

ExpectedQtWarnings::~ExpectedQtWarnings() {
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_expected.erase(std::remove(g_expected.begin(), g_expected.end(), this), g_expected.end());
}

std::vector<std::string> ExpectedQtWarnings::Seen() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
}

bool ExpectedQtWarnings::Take(const std::string& message) {
    if (message.find(part_) == std::string::npos) return false;
    const std::lock_guard<std::mutex> lock(mutex_);
    seen_.push_back(message);
    return true;
}

}  // namespace kv::test
