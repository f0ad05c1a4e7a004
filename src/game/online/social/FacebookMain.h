#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/online/social/FacebookRewardHandler.h"
#include "platform/services/SignIn.h"

#include <string>

/// The game's side of the social network link: sets the network up at start-up, runs the interactive login and
/// the logout, keeps the account's user id (a device preference) and access token (the credential store, never a
/// plain preference or a log), downloads the profile picture, shows the success, failure, logout and
/// multiple-device popups, and hands a fresh link to the cloud save, which logs in to the backend with it. A
/// component kept across scene loads; the first is `Instance`.
class FacebookMain : public Component {
public:
    static constexpr const char* FacebookUserIdKey = "QELFacebookUserId";
    static constexpr const char* FacebookAccessTokenKey = "QELFacebookAccessToken";
    static constexpr const char* FBPROFILEPIC_IMAGENAME = "fbuser.png";
    /// The social network's application id: a build setting.
    static constexpr const char* AppId = "pantrova-local";

    static inline Ref<FacebookMain> Instance;
    /// The folder of the profile picture, below the writable data folder.
    static inline std::string FBPROFILEPIC_PATH = "res/";
    static std::string FB_PROFILEPIC() { return FBPROFILEPIC_PATH + FBPROFILEPIC_IMAGENAME; }

    Ref<FacebookLoginSystem::FacebookRewardHandler> facebookRewardHandler;

    static std::string FacebookUserId();
    static void SetFacebookUserId(const std::string& id);
    static std::string FacebookAccessToken();
    static void SetFacebookAccessToken(const std::string& token);

    static void CallFbLogin();
    static void CallFbLogout();
    static void SilentFbLogout();
    static void LoadProfilePic();
    /// The social feature is switched on remotely and the current login's decision on the cloud copy is made.
    static bool IsFeatureEnabledForAndroid();
    /// Offers a new login of the same account when the backend saw it on another device.
    static void OnMultipleDeviceLoginDetected();

    /// Handles a login result as the network delivers it; null stands for no result.
    static void OnLoginResult(const platform::SocialNetwork::LoginResult* result);

private:
    void Awake() override;
    void OnDestroy() override;
    static void OnInitComplete();
    static void LoginFailed(const std::string& message, const platform::SocialNetwork::LoginResult* result);
    /// A token an earlier install kept as a plain preference moves into the credential store.
    static void MoveTokenFromPreferences();

    ListenerId multipleDeviceListener = 0;

    AUTHORED(FacebookMain, facebookRewardHandler)
};
