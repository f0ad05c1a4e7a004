#pragma once
#include "base/time/DateTime.h"
#include "base/time/TimeSpan.h"

#include <memory>
#include <string>

namespace TimerFramework {

/// The answer of the server-time request.
struct ServerTimerResponse {
    DateTime serverTime;
};

/// The game clock: the device's universal time corrected by the difference to the backend's clock, once the
/// backend has answered. Countdowns do not use it; they run on the device's local clock.
class TimeProvider : public std::enable_shared_from_this<TimeProvider> {
public:
    static constexpr std::string_view SERVER_TIME_URL = "api/globalConfig/serverTime";

    bool isOnline = false;
    float minimumRequestGapSeconds = 2;
    DateTime LastOnlineUpdatedTime;
    TimeSpan SystemTimeDelta;

    /// Universal time: corrected while online, else the device's; `isOnlineTime` tells which.
    DateTime UTCNow(bool& isOnlineTime) const;
    DateTime Now(bool& isOnlineTime) const;
    /// The device's universal time minus SystemTimeDelta, online or not.
    DateTime GetUTCFromDelta() const;

    /// Asks the backend for its time unless the last answer is at most two seconds old.
    void GetServerTime();
    void Init() { GetServerTime(); }
    void ForceUpdateTime() { GetServerTime(); }
    void SendServerTimeRequest();
    /// Applies an answer: a time on success, nothing otherwise.
    void OnServerTimeResponse(bool isSuccess, const std::string& responseCode, const ServerTimerResponse* resultData);
};

} // namespace TimerFramework
