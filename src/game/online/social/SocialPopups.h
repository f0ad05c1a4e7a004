#pragma once
#include "base/Handle.h"
#include "game/online/backend/LoginService.h"

#include <functional>
#include <optional>
#include <string>

namespace Kelvane::Popup {
class Popup;
}

namespace FacebookLoginSystem {

/// What a social-login popup shows and does; handed to the popup as its first parameter and applied by its
/// FacebookCallbackHandler when it opens.
struct SocialPopupSetup {
    /// The body's text key in "Common_UI"; empty keeps the template's text.
    std::string textKey;
    std::function<void()> confirm;
    std::function<void()> cancel;
    /// Shows the social network or the games-service variant (the backend's last login type).
    std::optional<std::string> loginTypeText;
    /// The device back key does not dismiss the popup until it is confirmed.
    bool lockBack = false;
};

/// The shared steps of the account links' popups.
class SocialPopups {
public:
    /// The player is in a game or world scene: a confirmed link logs in to the backend again only there.
    static bool InGameOrWorldScene();
    /// Shows a popup of the popup flow with the setup; nothing when the flow is missing.
    static void Show(const Shared<Kelvane::Popup::Popup>& popup, SocialPopupSetup setup);
    static void ShowNoInternet();
    static void ShowLoading();
    static void HideLoading();
    /// A fresh link: confirming in a game or world scene shows the loading popup and logs in again with the account
    /// after uploading the save; elsewhere it goes one screen back.
    static void ShowLinked(const std::string& textKey, com::tarvo::qel::server::login::LoginType account);
    /// A sign-out: confirming in a game or world scene shows the loading popup and logs in again as a guest after
    /// uploading the save.
    static void ShowSignedOut(const std::string& textKey);
    /// Shows the loading popup and logs in again as `type`.
    static void LogInAgain(com::tarvo::qel::server::login::LoginType type, bool upload);
    /// The settings screen the player is on, for a failed login's analytics, else `otherwise`.
    static std::string FailLocation(const std::string& otherwise);
};

} // namespace FacebookLoginSystem
