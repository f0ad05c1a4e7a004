/*
 * Runs the splash screen's static helpers against fake files and preferences: one test clears old
 * data twice, the other stores and reads the debug flag. Both work through stored preferences or
 * files, so each test builds its own services first.
 */
#include "game/core/foundation/FoundationFixture.h"
#include "game/ui/framework/screenflow/intro/SplashScreenHandler.h"

#include <gtest/gtest.h>

namespace {

using com::tarvo::qel::splashscreen::SplashScreenHandler;

TEST(SplashScreen, ANewAppVersionDeletesTheTopLevelDataFilesOnce) {
    foundation_test::Services services;
    for (const char* name :
         {"AssetBundleManifest", "levels.csl", "remote.json", "a.stg", "b.csv", "keep.txt", "Save/game.json"})
        services.files.Write(name, "x");

    // The stored version does not match yet, so this call deletes. Files in a folder stay, even a
    // .json one.
    SplashScreenHandler::ClearOldData();
    for (const char* gone : {"AssetBundleManifest", "levels.csl", "remote.json", "a.stg", "b.csv"})
        EXPECT_FALSE(services.files.Exists(gone)) << gone;
    EXPECT_TRUE(services.files.Exists("keep.txt"));
    EXPECT_TRUE(services.files.Exists("Save/game.json"));
    EXPECT_EQ(services.preferences.GetString("DataClearedAppVersion"), "1.2.3");
    EXPECT_EQ(services.preferences.GetString("App_Last_Version", "unset"), "");

    services.files.Write("later.json", "x");
    // DataClearedAppVersion now holds 1.2.3, so a second call leaves new files alone.
    SplashScreenHandler::ClearOldData();
    EXPECT_TRUE(services.files.Exists("later.json"));
}

TEST(SplashScreen, TheDebugFlagFollowsTheStoredTouchCount) {
    foundation_test::Services services;
    EXPECT_FALSE(SplashScreenHandler::IsCheatActive());
    SplashScreenHandler::_touchCount = SplashScreenHandler::debugLockThreshold + 1;
    SplashScreenHandler::SetCheatActive(true);
    // With the count back at 0, the flag must come from storage.
    SplashScreenHandler::_touchCount = 0;
    EXPECT_TRUE(SplashScreenHandler::IsCheatActive());
    SplashScreenHandler::SetCheatActive(false);
    EXPECT_FALSE(SplashScreenHandler::IsCheatActive());
}

} // namespace
