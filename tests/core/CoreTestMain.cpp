// Runs the tests that need no display, in an environment of their own (HermeticEnvironment.h).
#include "HermeticEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    MakeEnvironmentHermetic();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
