/*
 * Derives a corrected universal time from the device clock and the backend's last answer: the
 * answer fixes SystemTimeDelta as device minus server, and later reads subtract it from the
 * device's current time. GetServerTime clears isOnline and sends a request; until
 * OnServerTimeResponse applies a time, UTCNow returns the plain device clock.
 */
#include "game/core/foundation/timers/TimeProvider.h"

#include "base/Json.h"
#include "base/Text.h"
#include "base/time/WallClock.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/devtools/cheats/CheatOverlayHooks.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/backend/ServiceRequest.h"

namespace TimerFramework {

namespace {
DateTime DeviceUtc() {
    return GameServices::Clock().UtcNow();
}

/// The record of the backend's {"data": ...} envelope, as the request layer hands it over; nothing when it does not
/// hold one.
std::optional<ServerTimerResponse> ReadAnswer(const JsonValue& data) {
    // A text that fails to parse ends here as no answer, so the exception does not leave the
    // request callback.
    try {
        auto* time = data.IsObject() ? data.Find("serverTime") : nullptr;
        if (!time || !time->IsString()) return std::nullopt;
        return ServerTimerResponse{DateTime::ParseIso8601(time->AsString()).ToUniversalTime()};
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ServerTimerResponse Fails : {0}", e.what()));
        return std::nullopt;
    }
}
} // namespace

DateTime TimeProvider::UTCNow(bool& isOnlineTime) const {
    // A tester's overlay can put the game on the device's clock, which then counts as online time.
    if (CheatOverlayHooks::UsesDeviceTime()) {
        isOnlineTime = true;
        return DeviceUtc();
    }
    isOnlineTime = isOnline;
    if (isOnline) return DeviceUtc() - SystemTimeDelta;
    return DeviceUtc();
}

DateTime TimeProvider::Now(bool& isOnlineTime) const {
    return UTCNow(isOnlineTime).ToLocalTime();
}

DateTime TimeProvider::GetUTCFromDelta() const {
    return DeviceUtc() - SystemTimeDelta;
}

void TimeProvider::GetServerTime() {
    // The gap is taken on the corrected clock because LastOnlineUpdatedTime is server time. With
    // the device at 10:00:05 and an answer of 10:00:00, the delta is 5 seconds; at device time
    // 10:00:08 the gap is 3, above 2, so a new request goes out.
    double gap = (GetUTCFromDelta() - LastOnlineUpdatedTime).TotalSeconds();
    if (gap > minimumRequestGapSeconds) {
        isOnline = false;
        SendServerTimeRequest();
    } else {
        QelDebug::Log("not making server request as time is updated recently");
    }
}

void TimeProvider::SendServerTimeRequest() {
    using namespace Tarvo::Service;
    const std::string& base = com::tarvo::qel::server::common::ServerRequestUrls::BaseServiceURL();
    std::string url = base + (base.ends_with("/") ? "" : "/") + std::string(SERVER_TIME_URL);
    // The weak reference lets the provider be destroyed while a request is under way; the callback
    // then returns early. It needs a provider owned by a shared_ptr, as TimerManager::Init creates
    // it.
    std::weak_ptr<TimeProvider> self = weak_from_this();
    ServiceRequest request(url, ContentType::QelJson,
                           [self](bool isSuccess, const std::string& responseCode, const JsonValue& resultData) {
                               auto provider = self.lock();
                               if (!provider) return;
                               std::optional<ServerTimerResponse> answer;
                               if (isSuccess) answer = ReadAnswer(resultData);
                               provider->OnServerTimeResponse(isSuccess, responseCode, answer ? &*answer : nullptr);
                           });
    request.RequestType = RequestType::Get;
    com::tarvo::qel::server::common::ServiceConfig::AddCommon(request);
    ServiceCall::ExecuteRequest(std::move(request));
}

void TimeProvider::OnServerTimeResponse(bool isSuccess, const std::string& responseCode,
                                        const ServerTimerResponse* resultData) {
    // Null stands for a failed request as well as an unreadable answer; the earlier delta and
    // update time are kept.
    if (!resultData) {
        QelDebug::LogError("Server time not available, server request response error");
        return;
    }
    SystemTimeDelta = DeviceUtc() - resultData->serverTime;
    LastOnlineUpdatedTime = resultData->serverTime;
    isOnline = true;
}

} // namespace TimerFramework
