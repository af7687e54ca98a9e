// The main of the test programs that need Qt: a QApplication on the offscreen platform, then GoogleTest. Qt's
// warnings are watched from the start: one while the application is built counts as before the first test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

#include "platform/qt/controls.h"
#include "support/qt_messages.h"
#include "support/test_environment.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kv::test::SetTestEnvironmentDefaults();
    kv::test::FailTestsOnQtWarnings();
    int result = 0;
    {
        QApplication app(argc, argv);
        kv::SetUpScreenLook();
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
        // Image scaling and conversion run on Qt's thread pool; its threads end here, not at exit.
        QThreadPool::globalInstance()->waitForDone();
    }
    kv::test::AwaitOtherThreadsGone();
    return kv::test::ResultWithQtWarningsOutsideTests(result);
}
