/*
 * Posts small JSON records about launches to the backend and lets the answers decide what the next
 * launch sends. A record is built from device data, wrapped in an HTTP request and sent; the
 * response is reduced to one error text, empty on success. The launch callbacks turn that text
 * into flags and counts in the preferences, the only state kept between launches. They hold a
 * reference to the preferences, which must therefore outlive every open post.
 */
#include "game/analytics/timing/SplashScreenAnalyticsHandler.h"

#include "game/core/foundation/logging/QelDebug.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/time/WallClock.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/Preferences.h"

SplashScreenAnalyticsHandler::SplashScreenAnalyticsHandler(platform::HttpClient& http,
                                                           platform::Preferences& preferences, const WallClock& clock,
                                                           std::string backendUrl, std::string gameToken)
    : http(http), preferences(preferences), clock(clock), backendUrl(std::move(backendUrl)),
      gameToken(std::move(gameToken)) {}

std::string SplashScreenAnalyticsHandler::Today() const {
    return clock.Now().ToString("yyyy/MM/dd");
}

std::string SplashScreenAnalyticsHandler::RequestFields(const std::string& sessionDate, const std::string& eventName,
                                                        const std::string& message, int appLaunchCount) {
    auto record = JsonValue::Object();
    record.Set("sessionDate", sessionDate);
    record.Set("platform", ToLower(UserDeviceInfo::Platform()));
    record.Set("deviceType", "phone");
    record.Set("deviceModel", UserDeviceInfo::DeviceModel());
    record.Set("country", UserDeviceInfo::Country());
    record.Set("countryCode", "");
    record.Set("appVersion", AppInfo::AppVersion());
    record.Set("deviceId", UserDeviceInfo::Udid());
    record.Set("eventType", "QEL_Analytics");
    record.Set("eventName", eventName);
    record.Set("deviceInfo", "xxx");
    record.Set("message", message);
    record.Set("userId", "xxx");
    // The count sits one level down, in the nested "eventData" object, while the other fields are
    // at the top of the record.
    auto eventData = JsonValue::Object();
    eventData.Set("appLaunchCount", appLaunchCount);
    record.Set("eventData", std::move(eventData));
    return WriteJson(record);
}

void SplashScreenAnalyticsHandler::Send() {
    try {
        // Stored once and then left alone, so a "NewInstall" repeated at a later launch still
        // carries the day of the first attempt.
        if (preferences.GetString(NewInstallDateKey).empty()) preferences.SetString(NewInstallDateKey, Today());
        auto& prefs = preferences;
        if (preferences.GetInt(NewInstallKey, 0) == 0)
            SendUserInfoRequest(RequestFields(preferences.GetString(NewInstallDateKey), "NewInstall", "", 0),
                                [&prefs](const std::string& error) {
                                    // The flag changes only on success; after a failure it stays 0
                                    // and the next launch posts "NewInstall" again.
                                    if (error.empty()) prefs.SetInt(NewInstallKey, 1);
                                });
        // Two failed launches send 0 and then 1, leaving 2 stored; the third sends 2 and, once
        // accepted, sets the counter back to 0.
        int launches = preferences.GetInt(AppLaunchCounter, 0);
        SendUserInfoRequest(RequestFields(Today(), "AppLaunch", "", launches), [&prefs](const std::string& error) {
            prefs.SetInt(AppLaunchCounter, error.empty() ? 0 : prefs.GetInt(AppLaunchCounter, 0) + 1);
        });
    } catch (const std::exception& error) {
        // Covers building the records and starting the posts; a callback that runs after Send has
        // returned is outside this try.
        LogError(Format("SplashScreenAnalyticsHandler.Send Fails : {0}", error.what()));
    }
}

void SplashScreenAnalyticsHandler::SendUserMigrationFailAnalytics(const std::string& message) {
    SendRequest("api/player/playerMigrationFail", RequestFields(Today(), "PlayerDataMigrationFail", message, 0),
                nullptr);
}

void SplashScreenAnalyticsHandler::SendUserInfoRequest(const std::string& body, Done onDone) {
    SendRequest("api/metric/session/createTemp", body, std::move(onDone));
}

void SplashScreenAnalyticsHandler::SendRequest(const std::string& endpoint, const std::string& body, Done onDone) {
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Post;
    // Plain concatenation: the endpoints have no leading slash, so the one between the parts must
    // come from backendUrl.
    request.url = backendUrl + endpoint;
    request.headers = {{"Content-Type", "application/json"}, {"Game-Token", gameToken}};
    request.body = body;
    request.service = "backend";
    http.Send(std::move(request), [onDone = std::move(onDone)](const platform::HttpResponse& response) {
        QelDebug::Log(" SplashScreen Analytics " + response.body + " , " + ToText(response.status));
        // A failure must never give an empty text, since the callbacks read empty as success. With
        // no error text and status 503 it becomes "HTTP 503".
        std::string error = response.result == platform::HttpResult::Success
                                ? std::string()
                                : (response.error.empty() ? "HTTP " + ToText(response.status) : response.error);
        if (onDone) onDone(error);
    });
}
