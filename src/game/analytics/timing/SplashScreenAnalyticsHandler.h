#pragma once
#include <functional>
#include <string>

class WallClock;
namespace platform {
class HttpClient;
class Preferences;
} // namespace platform

/// The launch metrics posted straight to the backend: "NewInstall" until the backend has accepted it once per
/// installation, "AppLaunch" at every launch with the number of earlier launches whose post failed, and on request
/// "PlayerDataMigrationFail".
class SplashScreenAnalyticsHandler {
public:
    static constexpr const char* NewInstallDateKey = "QEL_NEW_INSTALL_DATE";
    static constexpr const char* NewInstallKey = "QEL_NEW_INSTALL";
    static constexpr const char* AppLaunchCounter = "QEL_APP_LAUNCH_COUNTER";

    /// All must outlive the posts; backendUrl ends with "/".
    SplashScreenAnalyticsHandler(platform::HttpClient& http, platform::Preferences& preferences, const WallClock& clock,
                                 std::string backendUrl, std::string gameToken);

    /// The launch metrics of this launch; the two posts run at the same time.
    void Send();
    void SendUserMigrationFailAnalytics(const std::string& message);

    /// The metric record as JSON text.
    static std::string RequestFields(const std::string& sessionDate, const std::string& eventName,
                                     const std::string& message, int appLaunchCount);

private:
    using Done = std::function<void(const std::string& error)>;
    /// One record posted to the launch-metric endpoint.
    void SendUserInfoRequest(const std::string& body, Done onDone);
    void SendRequest(const std::string& endpoint, const std::string& body, Done onDone);
    std::string Today() const;

    platform::HttpClient& http;
    platform::Preferences& preferences;
    const WallClock& clock;
    std::string backendUrl;
    std::string gameToken;
};
