/*
 * Runs the settings screen inside the game's screen flow and checks what its buttons do beyond the
 * screen itself: the screen shown next, stored preferences, the opened mail link, posted logs and
 * the clipboard. The tests switch screens through the flow and run a few frames before looking, so
 * that a switch has settled. Help depends on a static internet flag, which is cleared after each
 * test.
 */
#include "game/ui/settings/SettingsScreenController.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/ServerLogHandler.h"
#include "game/core/foundation/views/UIWidgets.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/InternetChecker.h"
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/settings/SettingsScreenData.h"
#include "platform/prefs/Preferences.h"

using namespace framework_testing;
using UI::VxScreenFlow;

namespace {

/// The game's flow with the login screen, the hub and the settings, which carry the settings controller.
class SettingsTest : public FrameworkTest {
protected:
    SettingsTest() {
        for (auto name : {"LoginScreen", "ResturantScreen", "SettingsScreen"})
            AddScreen(name);
        vx = Object::Create("GameFlow")->AddComponent<VxScreenFlow>();
        popups->_screenFlow = vx;
        // The controller joins the object of the screen registered with the linker, so the flow
        // opens and closes the same object that the tests inspect.
        auto screen = linker->GetUIScreenDetails("SettingsScreen")->_screenUI->ObjectRef();
        settings = screen->AddComponent<SettingsScreenController>();
        auto sound = Object::Create("Sound", screen);
        settings->soundBtn = sound->AddComponent<Tarvo::MVVM::UIToggle>();
        settings->soundBtn->crossPng = Object::Create("Cross", sound);
        settings->supportEmail = "help@example.test";
        Frames(1);
    }
    // The flag is static and two tests turn it on; left set, it would put later tests online.
    ~SettingsTest() override { com::tarvo::qel::server::core::InternetChecker::isInternetAvailable = false; }

    std::string Current() const { return vx->currentScreen() ? vx->currentScreen()->screenName : "none"; }
    void Show(const VxScreenFlow::Element& element) {
        vx->SwitchToScreen(element);
        Frames(3);
    }

    Ref<VxScreenFlow> vx;
    Ref<SettingsScreenController> settings;
};

} // namespace

// Opened from the login screen the settings used to take the home screen, which is none before the first hub, as
// their back screen; Close then did nothing.
TEST_F(SettingsTest, CloseReturnsToTheScreenTheSettingsWereOpenedFrom) {
    ASSERT_EQ(Current(), "LoginScreen");
    // The back screen is set by hand and the home screen is left alone, so the return to login
    // cannot come from the home screen.
    vx->backScreenElement = vx->loginScreen;
    Show(vx->settingsScreenIntroMenu);
    EXPECT_EQ(vx->backScreenElement, vx->loginScreen);
    settings->Close();
    Frames(3);
    EXPECT_EQ(Current(), "LoginScreen");

    Show(vx->resturantScreen);
    // From the hub the home screen is set instead, and opening the settings is expected to make it
    // the back screen, replacing the login screen left there by the first half.
    vx->homeScreenElement = vx->resturantScreen;
    Show(vx->settingsScreenMainMenu);
    EXPECT_EQ(vx->backScreenElement, vx->resturantScreen);
    settings->Close();
    Frames(3);
    EXPECT_EQ(Current(), "ResturantScreen");
}

TEST_F(SettingsTest, TheSoundSwitchFlipsItsPreferenceAndShowsTheCross) {
    auto& prefs = GameServices::Preferences();
    Show(vx->settingsScreenIntroMenu);
    EXPECT_FALSE(settings->soundBtn->crossPng->ActiveSelf());
    settings->ToggleSound();
    // The stored value runs opposite to the name: 1 is sound off with the cross shown, 0 is sound
    // on. The -1 default tells a key never written from a stored 0.
    EXPECT_EQ(prefs.GetInt("IsSound", -1), 1);
    EXPECT_TRUE(settings->soundBtn->crossPng->ActiveSelf());
    settings->ToggleSound();
    EXPECT_EQ(prefs.GetInt("IsSound", -1), 0);
    EXPECT_FALSE(settings->soundBtn->crossPng->ActiveSelf());
}

TEST_F(SettingsTest, HelpPreparesTheSupportMailWithTheTokenAndItsFieldsEscaped) {
    Show(vx->settingsScreenIntroMenu);
    settings->Help();
    Frames(20);
    EXPECT_TRUE(services.device.opened.empty()) << "offline, help only shows the no-internet popup";

    com::tarvo::qel::server::core::InternetChecker::isInternetAvailable = true;
    settings->Help();
    Frames(20); // half a second, then the token's handover
    ASSERT_EQ(services.device.opened.size(), 1u);
    const auto& link = services.device.opened[0];
    // rfind with position 0 is a starts-with test, so recipient and subject have to open the link
    // exactly; the parts checked below may stand anywhere in it.
    EXPECT_EQ(link.rfind("mailto:help@example.test?subject=Pantrova%20Customer%20Support&body=", 0), 0u) << link;
    EXPECT_EQ(link.find('+'), std::string::npos) << "spaces are %20, never +";
    // Escaped, a colon is %3A and a space %20, so this looks for "Token Number: " followed by the
    // device's id, which serves as the token here.
    EXPECT_NE(link.find("Token%20Number%3A%20" + services.device.id), std::string::npos) << link;
    EXPECT_NE(link.find("User%20Type%3A%20UTFR"), std::string::npos) << link;
    EXPECT_EQ(settings->appInstanceToken, services.device.id);
}

TEST_F(SettingsTest, HelpUploadsTheLaunchLogsForTheSupportTeamOnAnUnlistedDeviceToo) {
    files.Write("Logs/QEL_earlier.log", "{\"message\":\"earlier\"}\n");
    ServerLogHandler::SetServerLogConfigData(
        R"({"isFeatureEnable":true,"userDevicesCsv":"","liveLogServerUrl":"http://logs.test/bulk"})");
    Frames(2);
    // Counts by address, since other requests may go through the same client, and reads the list
    // anew at each call.
    auto posted = [this] {
        return std::count_if(services.http.sent.begin(), services.http.sent.end(),
                             [](const platform::HttpRequest& r) { return r.url == "http://logs.test/bulk"; });
    };
    // Zero before Help shows that the configuration alone posts nothing, so a post counted later
    // comes after the button.
    ASSERT_EQ(posted(), 0) << "the device is not listed";
    com::tarvo::qel::server::core::InternetChecker::isInternetAvailable = true;
    Show(vx->settingsScreenIntroMenu);
    settings->Help();
    Frames(20);
    EXPECT_GE(posted(), 1);
}

TEST_F(SettingsTest, CopyingThePlayerIdPutsItOnTheClipboard) {
    Show(vx->settingsScreenIntroMenu);
    settings->CopySupportID();
    // Compares with the id the settings data supplies; the emptiness check keeps two empty strings
    // from passing as a match.
    EXPECT_EQ(services.clipboard.text, SettingsScreenData::UniqueID());
    EXPECT_FALSE(services.clipboard.text.empty());
}

// The connect button reads "connected" only after an account login; with linking not offered (here no remote
// social-login record) the block hides and the button column stays where it is authored.
TEST_F(SettingsTest, TheConnectTextFollowsTheLoginKindAndTheBlockHidesWhenLinkingIsNotOffered) {
    using com::tarvo::qel::server::core::CloudSaveController;
    using LoginType = com::tarvo::qel::server::login::LoginType;
    auto screen = settings->ObjectRef();
    settings->connectButtonText = Object::Create("ConnectText", screen)->AddComponent<Label>();
    settings->FacebookContainer = Object::Create("Social", screen);
    auto group = Object::Create("Buttons", screen);
    auto rect = group->AddComponent<RectTransform>();
    // Starts at 40 so that the 0 expected later can only come from the code placing the column.
    rect->SetAnchoredPosition({0, 40});
    settings->ButtonGroup = group;
    auto panel = Object::Create("Frame", screen)->AddComponent<RectTransform>();
    panel->SetSizeDelta({1080, 920});
    settings->frame = panel->ObjectRef();
    const struct {
        LoginType login;
        std::string key;
    } cases[] = {{LoginType::Skip, "Settings_Login_Apple_Button_Text_qel"},
                 {LoginType::Auto, "Settings_Login_Apple_Button_Text_qel"},
                 {LoginType::Guest, "Settings_Login_Apple_Button_Text_qel"},
                 {LoginType::Facebook, "SettingsScreen_Connected"},
                 {LoginType::Google, "SettingsScreen_Connected"},
                 {LoginType::Apple, "SettingsScreen_Connected"}};
    for (const auto& c : cases) {
        // The login type is static state, so each case overwrites the one before; both the key and
        // the text on the label have to follow it.
        CloudSaveController::SetLastLoginType(c.login);
        EXPECT_EQ(SettingsScreenController::ConnectTextKey(), c.key) << static_cast<int>(c.login);
        settings->UpdateSettingScreen();
        EXPECT_EQ(settings->connectButtonText->GetText(), LocalizationManager::GetTranslation(c.key, "Common_UI"));
    }
    Show(vx->settingsScreenIntroMenu);
    SettingsScreenController::FacebookLoginStatus();
    EXPECT_FALSE(settings->FacebookContainer->ActiveSelf());
    EXPECT_EQ(rect->anchoredPosition.y, 0);
    // With the block hidden the panel is shorter by its room, so no empty band stays above the player id; placed
    // again, it keeps that height instead of shrinking further.
    EXPECT_FLOAT_EQ(panel->sizeDelta.y, 920 + SettingsScreenController::SocialBlockShift);
    // A second call on a panel already shortened: adding the shift to the current height instead
    // of the authored 920 would apply it twice.
    SettingsScreenController::FacebookLoginStatus();
    EXPECT_FLOAT_EQ(panel->sizeDelta.y, 920 + SettingsScreenController::SocialBlockShift);
}
