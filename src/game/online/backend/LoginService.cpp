/*
 * Sends the device, Facebook, Google and Apple logins and turns their answers into the session.
 * LoginManager wraps the caller's callback in OnLoginResponse and hands it to LoginService, which
 * announces the attempt, builds the request and passes it to ServiceCall. A usable answer fills
 * ServiceConfig before the caller hears of it; any other is reported to the caller and then
 * searched for a login from another device.
 */
#include "game/online/backend/LoginService.h"

#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <cctype>

namespace com::tarvo::qel::server::login {

using common::ServerRequestHelper;
using common::ServerRequestUrls;
using common::ServiceConfig;
using Tarvo::Service::ContentType;
using Tarvo::Service::ServiceRequest;

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which non-ASCII bytes would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Scans in the object's own order, so of two keys that differ only in case, such as "_id" and
// "_ID", the first one wins. The result points into the object and must not outlive it.
const JsonValue* FindIgnoringCase(const JsonValue& object, std::string_view key) {
    const auto wanted = Lower(std::string(key));
    for (int i = 0; i < object.Size(); ++i)
        if (Lower(object.KeyAt(i)) == wanted) return &object[object.KeyAt(i)];
    return nullptr;
}

// A missing member and one that is not a string both read as empty; numbers and booleans are not
// converted.
std::string TextMember(const JsonValue& object, std::string_view key) {
    const auto* value = FindIgnoringCase(object, key);
    return value && value->IsString() ? value->AsString() : std::string();
}

JsonValue DeviceInfo() {
    auto info = JsonValue::Object();
    info.Set("platform", UserDeviceInfo::Platform());
    info.Set("deviceModel", UserDeviceInfo::DeviceModel());
    info.Set("deviceType", UserDeviceInfo::DeviceType());
    info.Set("appVersion", AppInfo::AppVersion());
    info.Set("deviceName", UserDeviceInfo::DeviceName());
    return info;
}

// The shared last step of the login requests: the common settings are added after the login's own
// parameters, just before the request is given away.
void Send(ServiceRequest request) {
    ServiceConfig::AddCommon(request);
    Tarvo::Service::ServiceCall::ExecuteRequest(std::move(request));
}

ServiceRequest LoginRequest(const char* path, Tarvo::Service::ServiceRequestCallback callback) {
    return ServiceRequest(ServerRequestUrls::BaseServiceURL() + path, ContentType::QelJson, std::move(callback));
}

// A login by one account id and the sign-in's proof of it, the device's description and the common parameters.
void SendAccountLogin(const char* path, const char* idKey, const std::string& id, const char* tokenKey,
                      const std::string& token, Tarvo::Service::ServiceRequestCallback callback) {
    auto request = LoginRequest(path, std::move(callback));
    request.AddParam(idKey, id);
    // An empty token is left out of the request instead of being sent as an empty parameter.
    if (!token.empty()) request.AddParam(tokenKey, token);
    request.AddParam("deviceInfo", DeviceInfo());
    ServerRequestHelper::AddLoginRequestParams(request, UserDeviceInfo::Udid());
    Send(std::move(request));
}

} // namespace

std::optional<LoginResponse> LoginResponse::From(const JsonValue& value) {
    if (!value.IsObject()) return std::nullopt;
    LoginResponse response;
    response.ConnectAccessToken = TextMember(value, "ConnectAccessToken");
    response._id = TextMember(value, "_id");
    response.lastLoginType = TextMember(value, "lastLoginType");
    response.firstTimeFbLogin = TextMember(value, "firstTimeFbLogin");
    response.firstTimeGoogleLogin = TextMember(value, "firstTimeGoogleLogin");
    response.firstTimeAppleLogin = TextMember(value, "firstTimeAppleLogin");
    // A session needs both the token and the id, while the other members may stay empty. An answer
    // marked as a success but lacking either therefore ends as a failed login in OnLoginResponse.
    if (response.ConnectAccessToken.empty() || response._id.empty()) return std::nullopt;
    return response;
}

void LoginService::LoginWithDevice(const std::string& deviceId, Tarvo::Service::ServiceRequestCallback callback) {
    // Raised before the request is built, so listeners learn of the attempt and not of its
    // outcome.
    CallLoginStatusAction(LoginType::Guest, StatusColor::Yellow);
    auto request = LoginRequest(PlayerDeviceLoginURL, std::move(callback));
    // The device id is the caller's here, while the account logins pass UserDeviceInfo::Udid().
    ServerRequestHelper::AddLoginRequestParams(request, deviceId);
    Send(std::move(request));
}

// Builds its request itself instead of using SendAccountLogin, because it also carries a display
// name and, when one is known, the Google id.
void LoginService::LoginWithFacebook(const AccountIds& ids, Tarvo::Service::ServiceRequestCallback callback) {
    CallLoginStatusAction(LoginType::Facebook, StatusColor::Yellow);
    auto request = LoginRequest(PlayerFacebookLoginURL, std::move(callback));
    request.AddParam("fbAuthToken", ids.facebookAccessToken);
    request.AddParam("facebookId", ids.facebookUserId);
    request.AddParam("fbDisplayName", "FBUser");
    request.AddParam("deviceInfo", DeviceInfo());
    if (!ids.gpgsUserId.empty()) request.AddParam("googleId", ids.gpgsUserId);
    ServerRequestHelper::AddLoginRequestParams(request, UserDeviceInfo::Udid());
    Send(std::move(request));
}

void LoginService::LoginWithGpgs(const AccountIds& ids, Tarvo::Service::ServiceRequestCallback callback) {
    CallLoginStatusAction(LoginType::Google, StatusColor::Green);
    SendAccountLogin(PlayerGpgsLoginURL, "googleId", ids.gpgsUserId, "googleAuthToken", ids.gpgsAuthToken,
                     std::move(callback));
}

void LoginService::LoginWithApple(const AccountIds& ids, Tarvo::Service::ServiceRequestCallback callback) {
    CallLoginStatusAction(LoginType::Apple, StatusColor::Red);
    SendAccountLogin(PlayerAppleLoginURL, "appleId", ids.appleUserId, "appleAuthToken", {}, std::move(callback));
}

void LoginService::CallLoginStatusAction(LoginType type, StatusColor color) {
    LoginStatusAction(color, GetLoginSymbol(type));
}

// Appends the source to the symbol: Google gives "GC" with fromCloud set and "GL" without it.
void LoginService::CallLoginStatusAction(LoginType type, StatusColor color, bool fromCloud) {
    LoginStatusAction(color, GetLoginSymbol(type) + (fromCloud ? "C" : "L"));
}

std::string LoginService::GetLoginSymbol(LoginType type) {
    switch (type) {
    case LoginType::Skip: return "S";
    case LoginType::Auto: return "A";
    case LoginType::Guest: return "D";
    case LoginType::Facebook: return "F";
    case LoginType::Google: return "G";
    case LoginType::Apple: return "A";
    }
    // Reached only by a value outside the enum, such as one cast from a number. The switch has no
    // default label, so a compiler can warn when a new enumerator is not handled.
    return "X";
}

const char* LoginService::Name(LoginType type) {
    switch (type) {
    case LoginType::Skip: return "Skip";
    case LoginType::Auto: return "Auto";
    case LoginType::Guest: return "Guest";
    case LoginType::Facebook: return "Facebook";
    case LoginType::Google: return "Google";
    case LoginType::Apple: return "Apple";
    }
    return "Unknown";
}

// A string comes back without JSON quotes and an object as its whole JSON text.
// MultipleDeviceLogin searches this text, so it finds the message however deep in the answer it
// sits.
std::string LoginManager::ResultText(const JsonValue& result) {
    if (result.IsNull()) return {};
    return result.IsString() ? result.AsString() : WriteJson(result);
}

// The returned function runs when the answer arrives, after this call has ended, so it owns the
// type and the caller's callback instead of referring to them.
Tarvo::Service::ServiceRequestCallback LoginManager::OnLoginResponse(LoginType type, Callback callback) {
    return [type, callback = std::move(callback)](bool isSuccess, const std::string& status, const JsonValue& result) {
        auto response = isSuccess ? LoginResponse::From(result) : std::nullopt;
        if (!response) {
            if (callback) callback(type, false, status, ResultText(result));
            // The type passed on is the last login's, not the one just tried: if that is Guest, a
            // failed Google login raises no event.
            MultipleDeviceLogin(core::CloudSaveController::LastLoginType(), result);
            return;
        }
        common::ServerRequestValues::SetLastLoginVersion();
        // The session values are stored before the callback runs, so a caller that sends its next
        // request from there already finds the new token.
        ServiceConfig::ServerUserId = response->_id;
        ServiceConfig::ConnectAccessToken = response->ConnectAccessToken;
        ServiceConfig::LastLoginTypeForDevice = response->lastLoginType;
        if (callback) callback(type, true, status, response->_id);
        // At most one event is logged: if both the Facebook and Google flags are "true", only
        // Facebook's is. The flags are texts, so lowering the case lets "True" count as well.
        if (Lower(response->firstTimeFbLogin) == "true")
            AnalyticsMediator::FacebookFirstTimeLoggedInEvent();
        else if (Lower(response->firstTimeGoogleLogin) == "true")
            AnalyticsMediator::GoogleFirstTimeLoggedInEvent();
        else if (Lower(response->firstTimeAppleLogin) == "true")
            AnalyticsMediator::AppleFirstTimeLoggedInEvent();
    };
}

void LoginManager::LoginAsGuest(const std::string& deviceId, Callback callback) {
    LoginService::LoginWithDevice(deviceId, OnLoginResponse(LoginType::Guest, std::move(callback)));
}

void LoginManager::LoginWithFacebook(const LoginService::AccountIds& ids, Callback callback) {
    LoginService::LoginWithFacebook(ids, OnLoginResponse(LoginType::Facebook, std::move(callback)));
}

void LoginManager::LoginWithGpgs(const LoginService::AccountIds& ids, Callback callback) {
    LoginService::LoginWithGpgs(ids, OnLoginResponse(LoginType::Google, std::move(callback)));
}

void LoginManager::LoginWithApple(const LoginService::AccountIds& ids, Callback callback) {
    LoginService::LoginWithApple(ids, OnLoginResponse(LoginType::Apple, std::move(callback)));
}

void LoginManager::MultipleDeviceLogin(LoginType type, const JsonValue& answer) {
    if (type == LoginType::Skip || type == LoginType::Guest) return;
    auto& preferences = GameServices::Preferences();
    // The flag is kept in the preferences and this class does not set it back, so after one
    // detection the event stays quiet while the stored value is 1.
    if (preferences.GetInt(MultipleDevicePopUpKey) == 1) return;
    if (answer.IsNull()) {
        QelDebug::LogError("Multiple device error: no answer");
        return;
    }
    if (ResultText(answer).find(OtherDeviceText) == std::string::npos) return;
    // Stored before the event is raised, so a listener whose new login fails the same way does not
    // raise it again.
    preferences.SetInt(MultipleDevicePopUpKey, 1);
    OnMultipleDeviceLoginDetected();
}

} // namespace com::tarvo::qel::server::login
