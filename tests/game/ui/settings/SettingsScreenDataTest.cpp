/*
 * Checks how toggling a sound or music preference changes the stored number, and how UpdateGameObj
 * turns that number into the static flags: 0 or no value is on, 1 is off.
 */
#include "game/ui/settings/SettingsScreenData.h"

#include "game/core/foundation/FoundationFixture.h"
#include "game/core/foundation/GameServices.h"
#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsScreenData, TogglesFlipOnAndOffAndLeaveOtherValuesAlone) {
    foundation_test::Services services;
    auto& prefs = GameServices::Preferences();
    SettingsScreenData::TogglePreference("IsSound");
    SettingsScreenData::UpdateGameObj();
    EXPECT_EQ(prefs.GetInt("IsSound"), 1) << "absent counts as on";
    EXPECT_FALSE(SettingsScreenData::IsSoundOn);
    EXPECT_TRUE(SettingsScreenData::IsMusicOn);

    SettingsScreenData::TogglePreference("IsSound");
    SettingsScreenData::UpdateGameObj();
    EXPECT_TRUE(SettingsScreenData::IsSoundOn);

    // 7 is neither on nor off: the toggle keeps it, and the flag reads it as not on.
    prefs.SetInt("IsMusic", 7);
    SettingsScreenData::TogglePreference("IsMusic");
    SettingsScreenData::UpdateGameObj();
    EXPECT_EQ(prefs.GetInt("IsMusic"), 7);
    EXPECT_FALSE(SettingsScreenData::IsMusicOn);
}

} // namespace
