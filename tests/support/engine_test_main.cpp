// The main of the engine's test programs: no Qt, GoogleTest alone.
#include <gtest/gtest.h>

#include "support/test_environment.h"

int main(int argc, char** argv) {
    kv::test::SetTestEnvironmentDefaults();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
