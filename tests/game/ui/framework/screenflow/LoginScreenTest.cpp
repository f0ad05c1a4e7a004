/*
 * Checks what the login screen does when it opens, which depends on stored preferences. Without a
 * recorded consent it shows the consent panel and waits for a tap; with one it presses play by
 * itself after a few frames, unless an update status keeps the buttons up.
 */
#include "engine/ui/Label.h"
#include "game/core/foundation/FoundationFixture.h"
#include "game/ui/framework/screenflow/intro/LoginScreenController.h"

#include <gtest/gtest.h>

namespace {

struct LoginFixture : testing::Test {
    foundation_test::Services services;
    Ref<Object> screen = Object::Create("LoginScreen");
    Ref<UI::LoginScreenController> login;

    void Open() {
        // The screen is inactive while its parts are attached, because activating it runs the
        // opening logic that uses them.
        screen->SetActive(false);
        login = screen->AddComponent<UI::LoginScreenController>();
        for (auto* field :
             {&login->buttons, &login->loadingObject, &login->loadingbar, &login->gdprPanel, &login->settingbutton})
            *field = Object::Create("Part", screen);
        login->info = Object::Create("Info", screen)->AddComponent<Label>();
        login->loadingObject->SetActive(false);
        screen->SetActive(true);
    }
};

TEST_F(LoginFixture, AFirstLaunchShowsConsentAndPlayAndWaitsForTheTap) {
    Open();
    EXPECT_TRUE(login->gdprPanel->ActiveSelf());
    EXPECT_FALSE(login->settingbutton->ActiveSelf());
    EXPECT_TRUE(services.preferences.HasKey("user_app_firstopen_key"));
    services.RunFrames(5);
    EXPECT_TRUE(login->buttons->ActiveSelf());
    EXPECT_FALSE(login->loadingObject->ActiveSelf());

    login->OnPlayButtonClick();
    // The tap records the consent that the next test sets up beforehand.
    EXPECT_EQ(services.preferences.GetInt("GDPRPopupCount"), 1);
    EXPECT_FALSE(login->buttons->ActiveSelf());
    EXPECT_TRUE(login->loadingObject->ActiveSelf());
    EXPECT_EQ(login->info->GetText(), "Login_LoggingIn");
}

TEST_F(LoginFixture, ALaterLaunchPressesPlayByItselfUnlessAnUpdateAsksForTheButtons) {
    services.preferences.SetInt("GDPRPopupCount", 1);
    Open();
    // After one frame neither buttons nor loading show yet; the automatic press follows within the
    // next four.
    services.RunFrames(1);
    EXPECT_FALSE(login->buttons->ActiveSelf());
    EXPECT_FALSE(login->loadingObject->ActiveSelf());
    services.RunFrames(4);
    EXPECT_TRUE(login->loadingObject->ActiveSelf());

    DestroyImmediate(screen);
    screen = Object::Create("LoginScreen");
    // The consent is still stored from above, so the update status alone accounts for the
    // difference.
    services.preferences.SetInt("UpgradeStatus", 2);
    Open();
    services.RunFrames(4);
    EXPECT_TRUE(login->buttons->ActiveSelf());
    EXPECT_FALSE(login->loadingObject->ActiveSelf());
}

} // namespace
