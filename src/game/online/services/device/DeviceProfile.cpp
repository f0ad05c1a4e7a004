/*
 * Gathers the device profile and uploads it until the backend has accepted it once. GetAllInfo
 * builds each section through Section, so one that throws costs its own content and not the whole
 * profile. SendDataToServer checks a stored flag, sends the profile and leaves the outcome to
 * OnSetDeviceData, which sets that flag on success.
 */
#include "game/online/services/device/DeviceProfile.h"

#include "game/core/foundation/logging/QelDebug.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "game/core/foundation/GameServices.h"
#include "game/online/backend/PlayerService.h"
#include "game/online/services/device/AppInfoSections.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "platform/prefs/Preferences.h"

namespace {
// Takes a callable rather than a finished value, so that the section is built inside the try. The
// failure text must contain {0}, where the error's message goes.
template <class Build>
JsonValue Section(const char* failure, Build&& build) {
    try {
        return build();
    } catch (const std::exception& error) {
        LogError(Format(failure, error.what()));
        return JsonValue::Object();
    }
}

JsonValue TimeInfo() {
    auto o = JsonValue::Object();
    // Read once, so that time, fixedTime and timeSinceLevelLoad carry the same number.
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
    // The plain frame delta, with no smoothing applied; deltaTime holds the same figure.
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
        // This section has no content here, but its key stays in the profile.
        all.Set("DeviceInfo", JsonValue::Object());
        all.Set("SystemInfo", Section("GetSystemInfo Fails : {0}", [] { return device_profile::SystemInfo(); }));
        all.Set("ApplicationInfo", Section("GetAppInfo Fails : {0}", [] { return device_profile::ApplicationInfo(); }));
        all.Set("ScreenInfo", Section("GetScreenInfo Fails : {0}", [] { return device_profile::ScreenInfo(); }));
        all.Set("TimeInfo", Section("GetTimeInfo Fails : {0}", [] { return TimeInfo(); }));
        all.Set("QualitySettingsInfo",
                Section("GetQualitySettingInfo Fails : {0}", [] { return device_profile::QualitySettingsInfo(); }));
        all.Set("OtherInfo", Section("GetOtherInfo Fails : {0}", [] {
                    auto o = JsonValue::Object();
                    // The raw figure in kB, -1 if unknown, unlike systemMemorySize in SystemInfo,
                    // which is in MB and turns -1 into 0.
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
    timeInfo = WriteJson(Section("GetTimeInfo Fails : {0}", [] { return TimeInfo(); }), 2);
}

void DeviceProfile::SendDataToServer() {
    try {
        // Checked before GetAllInfo, so an installation that is done does not build the profile
        // again.
        if (GameServices::Preferences().GetInt(UserDeviceInfo::SetDeviceStaticDataKey, 0) != 0) return;
        Tarvo::Service::Player::PlayerService::SendPlayerStaticData(&OnSetDeviceData, GetAllInfo());
    } catch (const std::exception& error) {
        LogError(Format("SendDeviceDataToServer Fails : {0}", error.what()));
    }
}

void DeviceProfile::OnSetDeviceData(bool isSuccess, const std::string&, const JsonValue& resultData) {
    if (isSuccess) {
        // The only place that sets the flag. After a failure it stays 0, and the next
        // SendDataToServer tries again.
        GameServices::Preferences().SetInt(UserDeviceInfo::SetDeviceStaticDataKey, 1);
        return;
    }
    // A text answer is logged as it is, any other value as JSON.
    QelDebug::Log(
        Format("OnSetDeviceData : Fails : {0}", resultData.IsString() ? resultData.AsString() : WriteJson(resultData)));
}
