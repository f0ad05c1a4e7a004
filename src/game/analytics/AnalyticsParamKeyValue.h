/*
 * Builds key and value pairs with the key fixed and the number type chosen, so callers repeat
 * neither.
 */
#pragma once
#include "game/analytics/AnalyticsValue.h"
#include "game/online/services/device/UserDeviceInfo.h"

#include <string>
#include <utility>

/// Ready-made parameter pairs for the pair form of AnalyticsMediator::SendEvent.
struct AnalyticsParamKeyValue {
    using Pair = std::pair<std::string, AnalyticsValue>;
    static Pair UserId() { return {"user_id", UserDeviceInfo::Udid()}; }
    static Pair CharacterName(const std::string& value) { return {"Character_Name", value}; }
    static Pair CharacterType(const std::string& value) { return {"Character_Type", value}; }
    static Pair TimeSpent(int value) { return {"time_spent", static_cast<std::int64_t>(value)}; }
    static Pair LoadingTime(int value) { return {"Loading_Time", static_cast<std::int64_t>(value)}; }
    // Widening keeps the float's own rounding: 0.1f arrives as about 0.100000001. A double
    // argument is ambiguous between the two overloads and needs a cast.
    static Pair LoadingTime(float value) { return {"Loading_Time", static_cast<double>(value)}; }
};
