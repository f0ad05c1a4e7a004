#pragma once
#include <string>

namespace Tarvo::Service {
struct ServiceRequest;
}

namespace com::tarvo::qel::server::common {

/// The login state of the process, not stored on the device. The access token counts only once the game has
/// decided between the cloud copy and the local save for the current login (`isCloudDataCompareDone`); until then
/// `ConnectAccessTokenValue` is empty and the game is not logged in.
struct ServiceConfig {
    static constexpr const char* GameTokenKey = "Game-Token";
    static constexpr const char* ContentTypeKey = "Content-Type";
    static constexpr const char* ContentTypeValue = "application/json";
    static constexpr const char* ConnectAccessTokenKey = "Connect-Access-Token";

    static inline std::string ServerUserId;
    static inline std::string ConnectAccessToken;
    static inline bool isCloudDataCompareDone = false;
    static inline std::string LastLoginTypeForDevice;

    static void AddCommon(Tarvo::Service::ServiceRequest& request);
    static const std::string& GameTokenValue();
    /// The held token once the decision is made, else the empty text.
    static std::string ConnectAccessTokenValue();
    static void SetConnectAccessTokenValue(std::string token) { ConnectAccessToken = std::move(token); }
};

struct ServerRequestKeys {
    static constexpr const char* DeviceModel = "deviceModel";
    static constexpr const char* DeviceId = "deviceId";
    static constexpr const char* DeviceName = "deviceName";
    static constexpr const char* Country = "country";
    static constexpr const char* DeviceType = "deviceType";
    static constexpr const char* IsForceProfileUpdate = "isForceProfileUpdate";
    static constexpr const char* AppVersion = "appVersion";
    static constexpr const char* GameToken = "Game-Token";
    static constexpr const char* SystemLanguage = "systemLanguage";
    static constexpr const char* ContentType = "Content-Type";
    static constexpr const char* LocalizationLanguage = "localizationLanguage";
    static constexpr const char* ConnectAccessToken = "Connect-Access-Token";
    static constexpr const char* IpAddress = "ipAddress";
    static constexpr const char* Data = "data";
    static constexpr const char* Platform = "platform";
    static constexpr const char* UserId = "userId";
    static constexpr const char* DisplayName = "displayname";
    static constexpr const char* AccountCreated = "account_created";
};

struct ServerRequestValues {
    static constexpr const char* Post = "Post";
    static constexpr const char* ApplicationJson = "application/json";
    static constexpr const char* DeviceType = "phone";
    static constexpr const char* EditorPlatform = "android";
    static constexpr const char* EditorDeviceType = "desktop";
    static constexpr const char* LastLoginAppVersionKey = "Last_Login_AppVersion";

    /// Stores the running app version as the one of the last successful login.
    static void SetLastLoginVersion();
};

struct ServerEventName {
    static constexpr const char* NewInstall = "NewInstall";
    static constexpr const char* AppLaunch = "AppLaunch";
};

struct ServerEventType {
    static constexpr const char* QelAnalytics = "QEL_Analytics";
};

struct ServerRequestHelper {
    static void AddCommonHeaders(Tarvo::Service::ServiceRequest& request);
    static void AddCommonHeaders(Tarvo::Service::ServiceRequest& request, const std::string& accessToken);
    /// The parameters every login sends, in their order; `deviceId` is the device login's own argument.
    static void AddLoginRequestParams(Tarvo::Service::ServiceRequest& request, const std::string& deviceId);
    /// Today's local date as "yyyy/MM/dd".
    static std::string SessionDate();
};

struct ServerRequestUrls {
    /// Ends with "/"; relative paths are appended as they are.
    static const std::string& BaseServiceURL();
};

} // namespace com::tarvo::qel::server::common
