/*
 * Links the game to the social network, from start-up to logout. Awake initialises the network,
 * and its completion callback either restores the earlier login or, when the last login was of
 * another kind, clears what is left of it. An interactive login passes its result through a chain
 * of checks, and each failure ends in LoginFailed, so analytics, popup and login controller hear
 * of it in one place. User id and token live in separate stores and are read and written through
 * the static accessors, which work without an instance. Changes to the link end by refreshing the
 * Facebook UI.
 */
#include "game/online/social/FacebookMain.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/social/FacebookRewardTooltip.h"
#include "game/online/social/FacebookUIController.h"
#include "game/online/social/SignInServices.h"
#include "game/online/social/SocialPopups.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "platform/device/Device.h"
#include "platform/files/FileStore.h"
#include "platform/prefs/Preferences.h"

REGISTER(FacebookMain)

using com::tarvo::qel::server::core::AsyncLoginController;
using com::tarvo::qel::server::core::CloudSaveController;
using com::tarvo::qel::server::core::InternetChecker;
using com::tarvo::qel::server::login::LoginManager;
using com::tarvo::qel::server::login::LoginType;
using FacebookLoginSystem::SocialPopups;
using Kelvane::Popup::VxPopupFlow;
using LoginResult = platform::SocialNetwork::LoginResult;

namespace {

platform::Preferences& Prefs() {
    return GameServices::Preferences();
}

void Log(const std::string& line) {
    QelDebug::Log("Facebook : " + line);
}

void LogError(const std::string& line) {
    QelDebug::LogError("Facebook : " + line);
}

void RaiseUpdate() {
    FacebookUIController::UpdateFacebookUI();
}

/// The raw result for the failure analytics, without its access token.
std::string WithoutToken(const std::string& raw) {
    // Only a token at the top level of the object is removed; a result without one is returned
    // unchanged rather than written anew.
    try {
        auto json = ParseJson(raw);
        if (json.IsObject() && json.Contains("access_token")) {
            json.Remove("access_token");
            return WriteJson(json);
        }
        return raw;
    } catch (const std::exception&) {
        // Not JSON: a token in it could not be told apart, so none of it is sent.
        return raw.find("access_token") == std::string::npos ? raw : std::string();
    }
}

} // namespace

void FacebookMain::Awake() {
    // A later instance gives up its place but still sets the network up, as the first one does.
    if (!Instance) {
        Instance = Ref<FacebookMain>(this);
        DontDestroyOnLoad(object().Root());
    }
    // The move has to come before Initialize, whose callback may replace or clear the stored
    // token. Run afterwards, it could put the old token back.
    MoveTokenFromPreferences();
    multipleDeviceListener = LoginManager::OnMultipleDeviceLoginDetected.Add([] { OnMultipleDeviceLoginDetected(); });
    if (auto social = SignInServices::Social()) social->Initialize(AppId, [] { OnInitComplete(); });
}

void FacebookMain::OnDestroy() {
    LoginManager::OnMultipleDeviceLoginDetected.Remove(multipleDeviceListener);
    // Only the registered instance clears the reference, so destroying a later duplicate leaves
    // the first one in place.
    if (Instance.TryGet() == this) Instance = {};
}

// ---- Stored account ----

std::string FacebookMain::FacebookUserId() {
    return Prefs().GetString(FacebookUserIdKey);
}

void FacebookMain::SetFacebookUserId(const std::string& id) {
    Prefs().SetString(FacebookUserIdKey, id);
}

std::string FacebookMain::FacebookAccessToken() {
    auto store = SignInServices::Credentials();
    // An empty result means either no credential store or no stored token; callers cannot tell the
    // two apart.
    if (!store) return {};
    return store->Get(FacebookAccessTokenKey).value_or("");
}

void FacebookMain::SetFacebookAccessToken(const std::string& token) {
    auto store = SignInServices::Credentials();
    if (!store) return;
    // An empty token removes the entry instead of storing an empty value, which is how
    // SilentFbLogout forgets it.
    if (token.empty())
        store->Remove(FacebookAccessTokenKey);
    else
        store->Set(FacebookAccessTokenKey, token);
}

void FacebookMain::MoveTokenFromPreferences() {
    // Without a credential store the token stays in the preferences, so a later start can still
    // move it. Once moved, the missing key makes this a no-op.
    if (!Prefs().HasKey(FacebookAccessTokenKey) || !SignInServices::Credentials()) return;
    const auto token = Prefs().GetString(FacebookAccessTokenKey);
    // An empty preference is skipped because passing it on would remove a token already in the
    // credential store.
    if (!token.empty()) SetFacebookAccessToken(token);
    Prefs().DeleteKey(FacebookAccessTokenKey);
}

// ---- Start-up ----

void FacebookMain::OnInitComplete() {
    auto social = SignInServices::Social();
    if (!social) return;
    Log(Format("OnInitCompleteCalled IsLoggedIn = {0} / IsInitialized = {1} / App Id : {2}",
               social->IsLoggedIn() ? "True" : "False", social->IsInitialized() ? "True" : "False", AppId));
    if (!social->IsInitialized()) {
        AnalyticsMediator::FacebookSDK_InitialzationFailEvent("Failed to initialize");
        return;
    }
    // A network session may outlive a switch to another login kind. It is ended here so that the
    // stored id and token do not outlast the Facebook login.
    if (CloudSaveController::LastLoginType() != LoginType::Facebook) {
        SilentFbLogout();
        return;
    }
    // A failed or cancelled restore is only logged: the stored id, token and login type stay as
    // they were, and no popup appears.
    social->RestoreLogin([](const LoginResult& result) {
        if (!result.error.empty())
            Log("Error: " + result.error);
        else if (result.cancelled || result.userId.empty())
            Log("Failure: Access Token could not be retrieved");
        else {
            Log("user id " + result.userId);
            // A restored login hands out a fresh token, which the next login to the backend then proves with.
            if (!result.accessToken.empty()) SetFacebookAccessToken(result.accessToken);
            LoadProfilePic();
        }
        // Runs for every outcome, so the UI is refreshed after a failed restore as well.
        RaiseUpdate();
    });
}

bool FacebookMain::IsFeatureEnabledForAndroid() {
    auto provider = DataProvider::instance;
    // A missing provider, handler or config counts as switched off, so callers may ask before the
    // remote data has arrived.
    if (!provider || !provider->remoteDataHandler) return false;
    auto config = provider->remoteDataHandler->GetSocialLoginConfig();
    return config && config->isEnabledForAndroid &&
           !com::tarvo::qel::server::common::ServiceConfig::ConnectAccessTokenValue().empty();
}

// ---- Login ----

void FacebookMain::CallFbLogin() {
    if (!InternetChecker::IsInternetReachable()) {
        SocialPopups::ShowNoInternet();
        // The controller may be waiting for this login, so it is told of the failure even though
        // the network was never asked.
        AsyncLoginController::AccountLoginFailed();
        return;
    }
    auto social = SignInServices::Social();
    if (!social) {
        // A missing service is sent down the same path as a null result, which gives the player
        // the failure popup and reports to the controller.
        OnLoginResult(nullptr);
        return;
    }
    social->LogIn({"public_profile"}, [](const LoginResult& result) { OnLoginResult(&result); });
}

void FacebookMain::OnLoginResult(const LoginResult* result) {
    // The null test must stay first, as the checks after it read the result. The order also picks
    // the message: a result with both an error and the cancelled flag is reported by its error.
    if (!result) return LoginFailed("Result Is Null", nullptr);
    if (!result->error.empty()) return LoginFailed(result->error, result);
    if (result->cancelled) return LoginFailed("Result Cancelled", result);
    if (result->rawResult.empty()) return LoginFailed("Result Raw Null Or Empty", result);
    try {
        const auto raw = ParseJson(result->rawResult);
        // The type is tested before the lookup, so a result that is a JSON array or a plain number
        // counts as lacking both fields. A result with only user_id is reported as "User_Id True ,
        // UserToken : False".
        const bool hasId = raw.IsObject() && raw.Contains("user_id");
        const bool hasToken = raw.IsObject() && raw.Contains("access_token");
        if (!hasId || !hasToken)
            return LoginFailed(Format("Result User Info Not Present : User_Id {0} , UserToken : {1} ",
                                      hasId ? "True" : "False", hasToken ? "True" : "False"),
                               result);
        // Both values are stored before the popup, the UI refresh and the success event below;
        // that event reads the id back from the preferences.
        SetFacebookUserId(raw["user_id"].AsString());
        SetFacebookAccessToken(raw["access_token"].AsString());
    } catch (const std::exception& e) {
        return LoginFailed(Format("Result Deserialize Fails {0}", e.what()), result);
    }
    auto social = SignInServices::Social();
    // Popup and picture need the network itself to report a login; the UI refresh and the success
    // event follow either way.
    if (social && social->IsLoggedIn()) {
        // The guest confirmation's account login, if one ran, has succeeded: its switch of account follows.
        AsyncLoginController::awaitingAccountLogin = false;
        FacebookLoginSystem::FacebookRewardTooltip::DisableTooltipUI();
        SocialPopups::ShowLinked("Login_Success_Popup_BodyFB_qel", LoginType::Facebook);
        LoadProfilePic();
    }
    RaiseUpdate();
    AnalyticsMediator::FacebookLoginSuccessEvent(FacebookUserId(), "FBUser");
}

void FacebookMain::LoginFailed(const std::string& message, const LoginResult* result) {
    LogError("LogInWithReadPermissionsCallback Fails : " + message);
    // Reporting has its own try block so that an exception in it cannot keep the popup and the
    // call to the controller from happening.
    try {
        std::string text = "Result Is Null", location = "FB_User";
        // The location comes from the popup active at this moment, so it is worked out before the
        // failure popup is shown. With no result at all it stays "FB_User"; with the promotion
        // popup open it becomes "promo_pop_up".
        if (result) {
            text = WithoutToken(result->rawResult);
            auto flow = VxPopupFlow::Instance();
            const auto& details = flow ? flow->mActivepopupDetails() : std::nullopt;
            if (details && flow->facebookPromotePopup && details->_name == flow->facebookPromotePopup->popupName())
                location = "promo_pop_up";
            else
                location = SocialPopups::FailLocation("Existing_FB_User");
        }
        AnalyticsMediator::FacebookLoginFailedEvent(text, location);
    } catch (const std::exception& e) {
        LogError(Format("FireAnalyticsOnLoginFail {0}", e.what()));
    }
    if (auto flow = VxPopupFlow::Instance())
        SocialPopups::Show(flow->facebookLoginFailedPopup, {.textKey = "Login_Error_Body_Text_FB_qel"});
    AsyncLoginController::AccountLoginFailed();
}

// ---- Logout ----

void FacebookMain::SilentFbLogout() {
    // Shows no popup and sends no event, which lets start-up use it too. The stored id and token
    // are cleared even when the service is missing or already logged out.
    auto social = SignInServices::Social();
    if (social && social->IsLoggedIn()) social->LogOut();
    SetFacebookAccessToken("");
    SetFacebookUserId("");
    RaiseUpdate();
}

void FacebookMain::CallFbLogout() {
    if (!InternetChecker::IsInternetReachable()) {
        SocialPopups::ShowNoInternet();
        return;
    }
    SilentFbLogout();
    // The popup and the event wait for proof: if the network still reports a login, neither
    // appears. A missing service counts as signed out.
    if (auto social = SignInServices::Social(); social && social->IsLoggedIn()) return;
    SocialPopups::ShowSignedOut("Logout_Body_Text_FB_qel");
    AnalyticsMediator::FacebookLogoutEvent();
}

void FacebookMain::OnMultipleDeviceLoginDetected() {
    // Outside the game and world scenes the detection is dropped, not kept for later.
    if (!SocialPopups::InGameOrWorldScene()) return;
    auto flow = VxPopupFlow::Instance();
    if (!flow) return;
    FacebookLoginSystem::SocialPopupSetup setup;
    setup.lockBack = true;
    // The login type is read when the player confirms, not when the popup opens.
    setup.confirm = [] { SocialPopups::LogInAgain(CloudSaveController::LastLoginType(), false); };
    SocialPopups::Show(flow->facebookMultipleDevicePopup, std::move(setup));
}

// ---- Profile picture ----

void FacebookMain::LoadProfilePic() {
    auto social = SignInServices::Social();
    if (!social) return;
    social->ProfilePicture([](const std::string& error, const std::string& imageBytes) {
        // A failed download leaves an earlier picture file untouched.
        if (!error.empty() || imageBytes.empty()) return;
        // A failed write is reported as an event and goes no further than this callback, so a
        // login does not fail over its picture.
        try {
            GameServices::Files().Write(FB_PROFILEPIC(), imageBytes);
        } catch (const std::exception& e) {
            QelTechEvents::FireEvent("FB_ProfilePicSavingFailed", e.what());
        }
    });
}
