// The one main of every test program: a QApplication on the offscreen platform, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/controls.h"

// Sanitizer defaults live here rather than in the test environment, so a test program run by hand behaves as
// it does under CTest. Leak checking is on; what Qt and fontconfig keep until exit is suppressed by the list
// in support/lsan.supp.
extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }
extern "C" const char* __lsan_default_options() { return "suppressions=" KV_LSAN_SUPPRESSIONS; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("KV_SOURCE_DIR")) qputenv("KV_SOURCE_DIR", KV_SOURCE_DIR_DEFAULT);
    if (qEnvironmentVariableIsEmpty("KV_FIXTURES")) qputenv("KV_FIXTURES", KV_FIXTURES_DEFAULT);
    QApplication app(argc, argv);
    kv::SetUpScreenLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
