// The main of the test programs that need Qt: a QApplication on the offscreen platform, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/controls.h"
#include "support/test_environment.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kv::test::SetTestEnvironmentDefaults();
    QApplication app(argc, argv);
    kv::SetUpScreenLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
