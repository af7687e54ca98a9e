// A Qt warning during a screen test fails that test, unless the test expects it.
#include "support/qt_messages.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QtGlobal>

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

}  // namespace
}  // namespace kv::test
