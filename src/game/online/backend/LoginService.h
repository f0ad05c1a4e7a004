#pragma once
#include "base/Event.h"
#include "base/Json.h"
#include "base/Reflect.h"
#include "game/online/backend/ServiceRequest.h"

#include <functional>
#include <optional>
#include <string>

namespace com::tarvo::qel::server::login {

/// The login record of the backend's answer; members are matched without regard to case.
struct LoginResponse {
    std::string ConnectAccessToken;
    std::string _id;
    std::string lastLoginType;
    std::string firstTimeFbLogin;
    std::string firstTimeGoogleLogin;
    std::string firstTimeAppleLogin;

    /// None unless the value is an object holding a token and an id.
    static std::optional<LoginResponse> From(const JsonValue& value);
};

/// The four login requests. None sends an access token; each answers through the request layer's callback.
class LoginService {
public:
    enum class LoginType { Skip = -1, Auto = 0, Guest = 1, Facebook = 2, Google = 3, Apple = 4 };
    enum class StatusColor { Yellow, Green, Red };

    static constexpr const char* PlayerDeviceLoginURL = "api/player/login/device";
    static constexpr const char* PlayerFacebookLoginURL = "api/player/login/facebook";
    static constexpr const char* PlayerGpgsLoginURL = "api/player/login/google";
    static constexpr const char* PlayerAppleLoginURL = "api/player/login/apple";

    /// The ids of the accounts, as their sign-ins store them.
    struct AccountIds {
        std::string facebookUserId;
        std::string facebookAccessToken;
        std::string gpgsUserId;
        /// The games service's proof of that player (GamesSignIn::IdToken), which the backend checks.
        std::string gpgsAuthToken;
        std::string appleUserId;
    };

    static void LoginWithDevice(const std::string& deviceId, Tarvo::Service::ServiceRequestCallback callback);
    static void LoginWithFacebook(const AccountIds& ids, Tarvo::Service::ServiceRequestCallback callback);
    static void LoginWithGpgs(const AccountIds& ids, Tarvo::Service::ServiceRequestCallback callback);
    static void LoginWithApple(const AccountIds& ids, Tarvo::Service::ServiceRequestCallback callback);

    static void CallLoginStatusAction(LoginType type, StatusColor color);
    static void CallLoginStatusAction(LoginType type, StatusColor color, bool fromCloud);
    static std::string GetLoginSymbol(LoginType type);
    static const char* Name(LoginType type);

    /// The status feed of the developer tools.
    static inline Event<StatusColor, const std::string&> LoginStatusAction;
};

using LoginType = LoginService::LoginType;
ENUM_NAMES(LoginType, Skip, Auto, Guest, Facebook, Google, Apple)

/// Turns a login answer into the login state, the first-time analytics and the detection of a login from another
/// device.
class LoginManager {
public:
    /// (type, success, status text, the user id on success or the answer's text on failure)
    using Callback = std::function<void(LoginType, bool, const std::string&, const std::string&)>;

    static constexpr const char* MultipleDevicePopUpKey = "ShowMultipleDevicePopUp";
    static constexpr const char* OtherDeviceText = "You have logged in from another device";

    static void LoginAsGuest(const std::string& deviceId, Callback callback);
    static void LoginWithFacebook(const LoginService::AccountIds& ids, Callback callback);
    static void LoginWithGpgs(const LoginService::AccountIds& ids, Callback callback);
    static void LoginWithApple(const LoginService::AccountIds& ids, Callback callback);

    /// Raises the multiple-device event once while the flag is 0, for an answer that names another device.
    static void MultipleDeviceLogin(LoginType type, const JsonValue& answer);
    /// What a login from another device triggers; the social login offers the player a new login.
    static inline Event<> OnMultipleDeviceLoginDetected;

    /// The text of a result for the callers: a text as it is, anything else as its JSON, null as nothing.
    static std::string ResultText(const JsonValue& result);

private:
    static Tarvo::Service::ServiceRequestCallback OnLoginResponse(LoginType type, Callback callback);
};

} // namespace com::tarvo::qel::server::login
