#include "game/core/foundation/timers/TimeProvider.h"

#include "base/Json.h"
#include "base/Text.h"
#include "base/time/WallClock.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/net/HttpClient.h"

namespace TimerFramework {

namespace {
DateTime DeviceUtc() {
    return GameServices::Clock().UtcNow();
}

/// The record inside the backend's {"data": ...} envelope; nothing when the body does not hold one.
std::optional<ServerTimerResponse> ReadAnswer(const std::string& body) {
    try {
        auto json = ParseJson(body);
        auto* data = json.Find("data");
        auto* time = data && data->IsObject() ? data->Find("serverTime") : nullptr;
        if (!time || !time->IsString()) return std::nullopt;
        return ServerTimerResponse{DateTime::ParseIso8601(time->AsString()).ToUniversalTime()};
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ServerTimerResponse Fails : {0}", e.what()));
        return std::nullopt;
    }
}
} // namespace

DateTime TimeProvider::UTCNow(bool& isOnlineTime) const {
    isOnlineTime = isOnline;
    // TODO(devtools): with GameCheatController.instance and its isDeviceTimeEnabled, answer the device's time as
    // online.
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
    double gap = (GetUTCFromDelta() - LastOnlineUpdatedTime).TotalSeconds();
    if (gap > minimumRequestGapSeconds) {
        isOnline = false;
        SendServerTimeRequest();
    } else {
        QelDebug::Log("not making server request as time is updated recently");
    }
}

void TimeProvider::SendServerTimeRequest() {
    // TODO(backend-requests): send through ServiceRequest and ServiceCall.ExecuteRequest once they exist, for their
    // log-server reports and their one retry.
    std::string base = GameServices::BackendUrl();
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Get;
    request.url = base + (base.ends_with("/") ? "" : "/") + std::string(SERVER_TIME_URL);
    request.headers = {{"Game-Token", GameServices::GameToken()}, {"Content-Type", "application/json"}};
    request.timeoutSeconds = 10;
    request.service = "backend";
    std::weak_ptr<TimeProvider> self = weak_from_this();
    GameServices::Http().Send(std::move(request), [self](const platform::HttpResponse& response) {
        auto provider = self.lock();
        if (!provider) return;
        std::optional<ServerTimerResponse> answer;
        if (response.IsOk()) answer = ReadAnswer(response.body);
        provider->OnServerTimeResponse(response.IsOk(), ToText(response.status), answer ? &*answer : nullptr);
    });
}

void TimeProvider::OnServerTimeResponse(bool isSuccess, const std::string& responseCode,
                                        const ServerTimerResponse* resultData) {
    if (!resultData) {
        QelDebug::LogError("Server time not available, server request response error");
        return;
    }
    SystemTimeDelta = DeviceUtc() - resultData->serverTime;
    LastOnlineUpdatedTime = resultData->serverTime;
    isOnline = true;
}

} // namespace TimerFramework
