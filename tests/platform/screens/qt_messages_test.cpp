// A Qt warning during a screen test fails that test, unless the test expects it; one outside a test fails the
// program.
#include "support/qt_messages.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QtGlobal>
#include <cstdlib>
#include <cstring>

namespace kv::test {
namespace {

TEST(QtMessages, AWarningOrCriticalMessageFailsTheRunningTest) {
    EXPECT_NONFATAL_FAILURE(qWarning("planted warning"), "Qt warning: planted warning");
    EXPECT_NONFATAL_FAILURE(qCritical("planted critical"), "Qt critical message: planted critical");
    qInfo("an information is no failure");
}

TEST(QtMessages, AnExpectedWarningIsKeptInsteadOfFailing) {
    {
        const ExpectedQtWarnings expected("on purpose");
        qWarning("provoked on purpose");
        EXPECT_EQ(expected.Seen(), std::vector<std::string>{"provoked on purpose"});
        EXPECT_NONFATAL_FAILURE(qWarning("another warning"), "another warning");
    }
    EXPECT_NONFATAL_FAILURE(qWarning("on purpose, once the scope ended"), "on purpose");
}

// Warnings planted where no test runs, for .ci/qt-warnings-test: KV_PLANT_QT_WARNING names the place, and the
// program run with it must fail naming that place. Unset, they do nothing.
bool Planted(const char* where) {
    const char* planted = std::getenv("KV_PLANT_QT_WARNING");
    return planted && std::strcmp(planted, where) == 0;
}

class PlantedEnvironment : public ::testing::Environment {
    void SetUp() override {
        if (Planted("before")) qWarning("planted before the first test");
    }
    void TearDown() override {
        if (Planted("after")) qWarning("planted after the last test");
    }
};
[[maybe_unused]] ::testing::Environment* const kPlantedEnvironment =
    ::testing::AddGlobalTestEnvironment(new PlantedEnvironment);

struct WarnsAtExit {
    ~WarnsAtExit() {
        if (Planted("exit")) qWarning("planted in a static destructor");
    }
} warnsAtExit;

class QtMessagesPlanted : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (Planted("setup")) qWarning("planted in SetUpTestSuite");
    }
};

void Swallow(QtMsgType, const QMessageLogContext&, const QString&) {}

TEST_F(QtMessagesPlanted, LeavesAHandlerOfItsOwn) {
    if (Planted("handler")) qInstallMessageHandler(Swallow);
}

TEST_F(QtMessagesPlanted, WarnsAfterIt) {
    if (Planted("handler") || Planted("test")) qWarning("planted in a test");
}

}  // namespace
}  // namespace kv::test
