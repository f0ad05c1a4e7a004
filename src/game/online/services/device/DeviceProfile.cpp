#include "game/online/services/device/DeviceProfile.h"

#include "game/core/foundation/logging/QelDebug.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "game/online/services/device/AppInfoSections.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/Preferences.h"

namespace {
template <class Build>
JsonValue Section(const char* failure, Build&& build) {
    try {
        return build();
    } catch (const std::exception& error) {
        LogError(Format("{0} Fails : {1}", failure, error.what()));
        return JsonValue::Object();
    }
}

JsonValue TimeInfo() {
    auto o = JsonValue::Object();
    double time = Time::GameTimeExact();
    o.Set("time", time);
    o.Set("captureFrameRate", std::int64_t{0});
    o.Set("deltaTime", static_cast<double>(Time::DeltaTime()));
    o.Set("fixedTime", time);
    o.Set("frameCount", Time::FrameCount());
    o.Set("timeScale", static_cast<double>(Time::TimeScale()));
    o.Set("unscaledTime", Time::UnscaledTimeExact());
    o.Set("captureDeltaTime", 0.0);
    o.Set("fixedDeltaTime", static_cast<double>(Time::FixedDeltaTime()));
    o.Set("fixedUnscaledTime", Time::UnscaledTimeExact());
    o.Set("maximumDeltaTime", static_cast<double>(Time::MaximumDeltaTime()));
    o.Set("realtimeSinceStartup", static_cast<double>(Time::RealtimeSinceStartup()));
    o.Set("renderedFrameCount", Time::FrameCount());
    o.Set("smoothDeltaTime", static_cast<double>(Time::DeltaTime()));
    o.Set("unscaledDeltaTime", static_cast<double>(Time::UnscaledDeltaTime()));
    o.Set("fixedUnscaledDeltaTime", static_cast<double>(Time::FixedDeltaTime()));
    o.Set("inFixedTimeStep", false);
    o.Set("maximumParticleDeltaTime", 0.03);
    o.Set("timeSinceLevelLoad", time);
    return o;
}
} // namespace

JsonValue DeviceProfile::GetAllInfo() {
    try {
        auto all = JsonValue::Object();
        all.Set("DeviceInfo", JsonValue::Object());
        all.Set("SystemInfo", Section("GetSystemInfo", [] { return device_profile::SystemInfo(); }));
        all.Set("ApplicationInfo", Section("GetAppInfo", [] { return device_profile::ApplicationInfo(); }));
        all.Set("ScreenInfo", Section("GetScreenInfo", [] { return device_profile::ScreenInfo(); }));
        all.Set("TimeInfo", Section("GetTimeInfo", [] { return TimeInfo(); }));
        all.Set("QualitySettingsInfo",
                Section("GetQualitySettingInfo", [] { return device_profile::QualitySettingsInfo(); }));
        all.Set("OtherInfo", Section("GetOtherInfo", [] {
                    auto o = JsonValue::Object();
                    o.Set("RamSize", UserDeviceInfo::RamSize());
                    return o;
                }));
        return all;
    } catch (const std::exception& error) {
        LogError(Format("GetAllInfo Fails : {0}", error.what()));
        return JsonValue::Object();
    }
}

void DeviceProfile::SetTimeInfo(std::string& timeInfo) {
    timeInfo = WriteJson(Section("GetTimeInfo", [] { return TimeInfo(); }), 2);
}

DeviceProfile::DeviceProfile(platform::HttpClient& http, platform::Preferences& preferences, std::string backendUrl,
                             std::string gameToken)
    : http(http), preferences(preferences), backendUrl(std::move(backendUrl)), gameToken(std::move(gameToken)) {}

void DeviceProfile::SendDataToServer(const std::string& accessToken) {
    try {
        if (preferences.GetInt(UserDeviceInfo::SetDeviceStaticDataKey, 0) != 0) return;
        if (accessToken.empty()) {
            OnSetDeviceData(preferences, false, "No access token yet");
            return;
        }
        auto body = JsonValue::Object();
        body.Set("playerStaticData", GetAllInfo());
        body.Set("deviceId", UserDeviceInfo::Udid());
        platform::HttpRequest request;
        request.method = platform::HttpMethod::Post;
        request.url = backendUrl + "api/player/playerStaticData";
        request.headers = {
            {"Content-Type", "application/json"}, {"Game-Token", gameToken}, {"Connect-Access-Token", accessToken}};
        request.body = WriteJson(body);
        request.service = "backend";
        http.Send(std::move(request), [&prefs = preferences](const platform::HttpResponse& response) {
            OnSetDeviceData(prefs, response.IsOk(), response.error.empty() ? response.body : response.error);
        });
    } catch (const std::exception& error) {
        LogError(Format("SendDeviceDataToServer Fails : {0}", error.what()));
    }
}

void DeviceProfile::OnSetDeviceData(platform::Preferences& preferences, bool isSuccess, const std::string& resultData) {
    if (isSuccess) {
        preferences.SetInt(UserDeviceInfo::SetDeviceStaticDataKey, 1);
        return;
    }
    QelDebug::Log(Format("OnSetDeviceData : Fails : {0}", resultData));
}
