// A Qt warning during a screen test fails that test, unless the test expects it; one outside a test fails the
// program.
#include "support/qt_messages.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QtGlobal>
#include <cstdlib>
#include <cstring>

namespace kv::test {
namespace {

void Swallow(QtMsgType, const QMessageLogContext&, const QString&) {}
void WarningsOff(QLoggingCategory* category) { category->setEnabled(QtWarningMsg, false); }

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

std::vector<std::string> g_handed;
void Keep(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_handed.push_back(text.toStdString());
}

TEST(QtMessages, AHandlerOrFilterOfATestComesAfterTheCheck) {
    g_handed.clear();
    const QtMessageHandler oldHandler = qInstallMessageHandler(Keep);
    EXPECT_NONFATAL_FAILURE(qWarning("under a handler of the test"), "under a handler of the test");
    qInfo("handed on");
    qInstallMessageHandler(oldHandler);
    EXPECT_EQ(g_handed, std::vector<std::string>{"handed on"});

    const QLoggingCategory::CategoryFilter oldFilter = QLoggingCategory::installFilter(WarningsOff);
    EXPECT_NONFATAL_FAILURE(qWarning("under a filter of the test"), "under a filter of the test");
    QLoggingCategory::installFilter(oldFilter);
}

// Warnings planted where no test runs, for .ci/qt-warnings-test: KV_PLANT_QT_WARNING names the place, and the
// program run with it must fail naming that place. Unset, they do nothing, and the tests that plant are
// skipped: they hold nothing of their own.
bool Planted(const char* where) {
    const char* planted = std::getenv("KV_PLANT_QT_WARNING");
    return planted && std::strcmp(planted, where) == 0;
}
constexpr const char* kNothingPlanted = "plants a fault only for .ci/qt-warnings-test (KV_PLANT_QT_WARNING)";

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

TEST_F(QtMessagesPlanted, LeavesAHandlerOfItsOwn) {
    if (!Planted("handler")) GTEST_SKIP() << kNothingPlanted;
    qInstallMessageHandler(Swallow);
}

TEST_F(QtMessagesPlanted, LeavesAFilterOfItsOwn) {
    if (!Planted("filter")) GTEST_SKIP() << kNothingPlanted;
    QLoggingCategory::installFilter(WarningsOff);
}

TEST_F(QtMessagesPlanted, WarnsAfterIt) {
    if (!Planted("handler") && !Planted("filter") && !Planted("test")) GTEST_SKIP() << kNothingPlanted;
    qWarning("planted in a test");
}

// A fixture that swallows Qt's messages while its test runs, and puts Qt's handling back before the test
// ends.
class QtMessagesPlantedUnderAFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        if (Planted("fixture-handler")) oldHandler_ = qInstallMessageHandler(Swallow);
        if (Planted("fixture-filter")) oldFilter_ = QLoggingCategory::installFilter(WarningsOff);
    }
    void TearDown() override {
        if (Planted("fixture-handler")) qInstallMessageHandler(oldHandler_);
        if (Planted("fixture-filter")) QLoggingCategory::installFilter(oldFilter_);
    }
    QtMessageHandler oldHandler_ = nullptr;
    QLoggingCategory::CategoryFilter oldFilter_ = nullptr;
};

TEST_F(QtMessagesPlantedUnderAFixture, Warns) {
    if (!Planted("fixture-handler") && !Planted("fixture-filter")) GTEST_SKIP() << kNothingPlanted;
    qWarning("planted under a fixture");
}

}  // namespace
}  // namespace kv::test
