/*
 * Checks, through two tables of cases, how UpdateChecker orders two dotted version texts and which
 * status it gives a launch.
 */
#include "game/online/services/update/ForceUpdate.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using ForceUpdate::UpdateChecker;
using Status = UpdateChecker::UpdateStatus;

TEST(UpdateChecker, ComparesPartByPartWithTheNewerFirstAsMinusOne) {
    struct Case {
        const char* first;
        const char* second;
        int expected;
    };
    // Parts compare as numbers, so 1.10 is newer than 1.9 although it sorts lower as text. A
    // missing part counts as 0, which makes 1.2 equal to 1.2.0.
    const Case cases[] = {
        {"1.2", "1.2.0", 0}, {"1.10", "1.9", -1}, {"1.9", "1.10", 1}, {"2", "1.99.99", -1}, {"1.0.1", "1.0.1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " vs " + c.second);
        EXPECT_EQ(UpdateChecker::CompareVersions(c.first, c.second), c.expected);
    }
    EXPECT_THROW(UpdateChecker::CompareVersions("1.x", "1.0"), std::invalid_argument);
    EXPECT_THROW(UpdateChecker::CompareVersions("1.2b", "1.0"), std::invalid_argument);
}

TEST(UpdateChecker, StatusFollowsTheLatestTheLastSupportedAndTheLastLaunch) {
    struct Case {
        const char* current;
        const char* lastLaunch;
        Status expected;
    };
    // With 2.0 as the latest and 1.5 as the last supported version, 1.4 must update and 1.6 may.
    // Only at 2.0 does the last launch decide.
    const Case cases[] = {
        {"1.4", "1.4", Status::UpdateNeeded}, {"1.6", "1.6", Status::UpdateAvailable},
        {"2.0", "", Status::FreshLaunch},     {"2.0", "1.9", Status::VersionUpdated},
        {"2.0", "2.0", Status::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " after " + c.lastLaunch);
        EXPECT_EQ(UpdateChecker::CheckUpdateStatus("2.0", "1.5", c.lastLaunch, c.current), c.expected);
    }
}

} // namespace
