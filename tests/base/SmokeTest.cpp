/*
 * Passes once the test program builds, links and starts.
 */
#include <gtest/gtest.h>
TEST(Build, Runs) {
    EXPECT_EQ(1 + 1, 2);
}
