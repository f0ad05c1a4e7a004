/*
 * Checks the sync indicator by pushing states through the static UpdateDataSyncProcess and reading
 * the colour, tooltip and visibility of its background image. The view follows the state without
 * being called directly, and only success makes it hide after a while.
 */
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/core/foundation/FoundationFixture.h"
#include "game/online/backend/AsyncLoginController.h"
#include "game/online/backend/CloudSyncViewController.h"

#include <gtest/gtest.h>

using com::tarvo::qel::server::core::AsyncLoginController;
using com::tarvo::qel::server::core::CloudSyncViewController;
using SyncState = AsyncLoginController::DataSyncState;

TEST(CloudSyncView, ASuccessfulSyncBlinksAndHidesUntilTheNextChange) {
    foundation_test::Services services;
    auto holder = Object::Create("SyncIndicator");
    auto background = Object::Create("Background", holder)->AddComponent<Image>();
    auto view = holder->AddComponent<CloudSyncViewController>();
    view->wifiBG = background;
    // Enabled again, as a scene enables it with its references set.
    view->SetEnabled(false);
    view->SetEnabled(true);
    EXPECT_EQ(view->TooltipKey(), "No internet");
    EXPECT_EQ(background->color, view->syncNoInternetColor);

    AsyncLoginController::UpdateDataSyncProcess(SyncState::SyncSuccess);
    EXPECT_TRUE(background->IsEnabled());
    EXPECT_EQ(background->color, view->syncSuccessColor);
    // 310 frames, enough for the blinking to end and the image to be switched off.
    services.RunFrames(60 * 5 + 10);
    EXPECT_FALSE(background->IsEnabled());

    AsyncLoginController::UpdateDataSyncProcess(SyncState::SyncInProgress);
    EXPECT_TRUE(background->IsEnabled());
    EXPECT_EQ(view->TooltipKey(), "Unstable internet");
    // Runs 360 frames, longer than the success case needed to hide, to show that an unfinished
    // sync stays visible.
    services.RunFrames(60 * 6);
    EXPECT_TRUE(background->IsEnabled());
    DestroyImmediate(holder);
}
