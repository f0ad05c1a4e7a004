/*
 * Signs the player in to and out of the Google games service and keeps the user id and display
 * name in the preferences. At start it restores a Google session silently or clears what is left
 * of one, depending on the last login kind. SignIn and SignOut are the versions with popups and
 * analytics, and need an internet connection. The connect panels are told of each successful
 * sign-in and each sign-out. The Apple part only stores an id and a name.
 */
#include "game/online/social/GooglePlayGamesController.h"

#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/online/backend/AsyncLoginController.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/social/FacebookConnectUI.h"
#include "game/online/social/FacebookRewardTooltip.h"
#include "game/online/social/SignInServices.h"
#include "game/online/social/SocialPopups.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "platform/prefs/Preferences.h"
#include "platform/services/SignIn.h"

REGISTER(GooglePlayGamesController)

using com::tarvo::qel::server::core::AsyncLoginController;
using com::tarvo::qel::server::core::CloudSaveController;
using com::tarvo::qel::server::core::InternetChecker;
using com::tarvo::qel::server::login::LoginType;
using FacebookLoginSystem::SocialPopups;
using Kelvane::Popup::VxPopupFlow;
using Status = platform::GamesSignIn::Status;

namespace {

platform::Preferences& Prefs() {
    return GameServices::Preferences();
}

void Log(const std::string& line) {
    QelDebug::Log("GPGS : " + line);
}

const char* StatusName(Status status) {
    switch (status) {
    case Status::Success: return "Success";
    case Status::Canceled: return "Canceled";
    default: return "Failed";
    }
}

} // namespace

std::string GooglePlayGamesController::GpgsUserId() {
    return Prefs().GetString(GpgsUserIdKey);
}
std::string GooglePlayGamesController::GpgsAuthToken() {
    // The token is asked of the service each time and not kept in the preferences; without a
    // service it is empty.
    auto games = SignInServices::Games();
    return games ? games->IdToken() : std::string();
}
void GooglePlayGamesController::SetGpgsUserId(const std::string& id) {
    Prefs().SetString(GpgsUserIdKey, id);
}
std::string GooglePlayGamesController::GpgsDisplayName() {
    return Prefs().GetString(GpgsDisplayNameKey);
}
void GooglePlayGamesController::SetGpgsDisplayName(const std::string& name) {
    Prefs().SetString(GpgsDisplayNameKey, name);
}

void GooglePlayGamesController::Awake() {
    // A later instance gives up its place but still sets the sign-in up, as the first one does.
    if (!Instance) {
        Instance = Ref<GooglePlayGamesController>(this);
        // Applied to the root, since the object survives a scene change only together with its
        // parents.
        DontDestroyOnLoad(object().Root());
    }
    // Any other last login clears the Google session, so that no id or name stays behind beside
    // another account kind.
    if (CloudSaveController::LastLoginType() == LoginType::Google)
        SilentSignIn();
    else
        SilentSignout();
}

void GooglePlayGamesController::OnDestroy() {
    // Only the instance that holds the place gives it up; a later duplicate being destroyed leaves
    // the first one registered.
    if (Instance.TryGet() == this) Instance = {};
}

// Restores a session without bothering the player: any status but Success ends quietly, with no
// popup, report or failure call. The callback captures nothing, so it doesn't depend on this
// controller still existing.
void GooglePlayGamesController::SilentSignIn() {
    auto games = SignInServices::Games();
    if (!games) return;
    Log("Silent Login");
    games->Authenticate(false, [](Status status) {
        if (status != Status::Success) return;
        Log("Silent Login success");
        FacebookConnectUI::GpgsSignedIn(true);
    });
}

void GooglePlayGamesController::SilentSignout() {
    auto games = SignInServices::Games();
    // Only the service call depends on a live session; the panels and the stored id and name are
    // reset in any case.
    if (games && games->IsAuthenticated()) games->SignOut();
    FacebookConnectUI::GpgsSignedIn(false);
    SetGpgsUserId("");
    SetGpgsDisplayName("");
}

// The failures met here all reach AccountLoginFailed, so that an account login waiting on this one
// learns of it: directly when offline, through SignInFailed when the service is missing or
// refuses.
void GooglePlayGamesController::SignIn() {
    if (!InternetChecker::IsInternetReachable()) {
        SocialPopups::ShowNoInternet();
        AsyncLoginController::AccountLoginFailed();
        return;
    }
    auto games = SignInServices::Games();
    if (!games) {
        // Uses the same word StatusName gives for a failed status, so analytics sees one reason
        // for both.
        SignInFailed("Failed");
        return;
    }
    games->Authenticate(true, [self = Ref<GooglePlayGamesController>(this)](Status status) {
        // The answer may arrive after the controller has been destroyed; it is dropped then.
        if (!self) return;
        if (status == Status::Success) {
            Log("Sign in success");
            self->SignInSucceeded();
        } else {
            Log("Sign in failed");
            self->SignInFailed(StatusName(status));
        }
    });
}

void GooglePlayGamesController::SignInSucceeded() {
    // The guest confirmation's account login, if one ran, has succeeded: its switch of account follows.
    AsyncLoginController::awaitingAccountLogin = false;
    auto games = SignInServices::Games();
    // Stored before the report and the panel refresh, because the event below reads both values
    // back from the preferences.
    SetGpgsUserId(games->UserId());
    SetGpgsDisplayName(games->DisplayName());
    AnalyticsMediator::GoogleLoginSuccessEvent(GpgsUserId(), GpgsDisplayName());
    // An account is linked now, so the bubbles advertising a first link are hidden.
    FacebookLoginSystem::FacebookRewardTooltip::DisableTooltipUI();
    SocialPopups::ShowLinked("Login_Success_Popup_BodyGoogle_qel", LoginType::Google);
    FacebookConnectUI::GpgsSignedIn(true);
}

void GooglePlayGamesController::SignInFailed(const std::string& reason) {
    // A failing report must not cost the player the popup, or the login flow its failure call, so
    // the exception is logged and goes no further.
    try {
        AnalyticsMediator::GoogleLoginFailedEvent(reason, SocialPopups::FailLocation("Existing_Google_User"));
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("FireAnalyticsOnLoginFail {0}", e.what()));
    }
    if (auto flow = VxPopupFlow::Instance())
        SocialPopups::Show(flow->facebookLoginFailedPopup, {.textKey = "Login_FailGoogle_PopUp_Info_qel"});
    // Called even when there is no popup flow to show the failure in.
    AsyncLoginController::AccountLoginFailed();
}

void GooglePlayGamesController::SignOut() {
    // Offline, the sign-out is refused before anything is changed, so session, id and name all
    // stay as they were.
    if (!InternetChecker::IsInternetReachable()) {
        SocialPopups::ShowNoInternet();
        return;
    }
    // Shares the start-up clean-up; only the report and the popup are added here.
    SilentSignout();
    AnalyticsMediator::GoogleLogoutEvent();
    SocialPopups::ShowSignedOut("Logout_Body_Text_Google_qel");
}

std::string AppleLoginController::AppleUserId() {
    return Prefs().GetString(AppleUserIdKey);
}
void AppleLoginController::SetAppleUserId(const std::string& id) {
    Prefs().SetString(AppleUserIdKey, id);
}
std::string AppleLoginController::AppleDisplayName() {
    return Prefs().GetString(AppleDisplayNameKey);
}
void AppleLoginController::SetAppleDisplayName(const std::string& name) {
    Prefs().SetString(AppleDisplayNameKey, name);
}
