/*
 * Passes events, user properties and crash keys on to the connected sinks. LogEvent first stamps
 * and advances a stored counter, then converts the parameters to the service's value types and
 * sends them. Connect has to come before LogEvent, and SetDisplayFacts before
 * SetInitUserProperties, which reads the facts stored here.
 */
#include "game/analytics/AnalyticsServiceWrapper.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "game/analytics/AnalyticsNames.h"
#include "game/core/foundation/GameServices.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "platform/prefs/Preferences.h"

#include <cstdio>

namespace {
// Shared by all the static methods. Without a service LogEvent throws, while user properties are
// skipped.
AnalyticsSinks sinks;

// Until SetDisplayFacts runs, the zeros here would be sent as a resolution of "0x0".
struct DisplayFacts {
    int width = 0;
    int height = 0;
    std::string graphicsDevice;
    std::string processor;
};
DisplayFacts display;

// "007" gives "7", and "000" gives "0". The result is a view into the argument and must not
// outlive it.
std::string_view WithoutLeadingZeros(std::string_view digits) {
    auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

/// Whether text is made of digits alone and names a value that the double d does not hold exactly.
bool IsDigitsBeyondDouble(const std::string& text, double d) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // Whole numbers below 2^53, all those of 15 digits among them, are held exactly.
    if (WithoutLeadingZeros(text).size() <= 15) return false;
    // The largest finite double has 309 digits before the point, so 400 characters hold it and the
    // terminator.
    char exact[400];
    std::snprintf(exact, sizeof exact, "%.0f", d);
    // "9007199254740993" parses to the double 9007199254740992, so the texts differ and the answer
    // is true.
    return WithoutLeadingZeros(text) != std::string_view(exact);
}

platform::EventValue ServiceValue(const AnalyticsValue& value) {
    // A whole number of up to 15 digits reads back from its text as the double that holds it exactly.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        // Both bounds are excluded: 999999999999999 takes this short way, while 1000000000000000
        // goes through its text.
        constexpr std::int64_t below = 1'000'000'000'000'000;
        if (*whole > -below && *whole < below) return static_cast<double>(*whole);
    }
    std::string text = AnalyticsValueText(value);
    double d = 0;
    // Text that reads as a number is sent as one, so a counter kept as "41" arrives as 41.
    if (TryParseDouble(text, d)) {
        if (IsDigitsBeyondDouble(text, d)) return text;
        return d;
    }
    std::int64_t i = 0;
    if (TryParseInt64(text, i)) return i;
    return text;
}
} // namespace

void AnalyticsServiceWrapper::Connect(const AnalyticsSinks& connected) {
    sinks = connected;
}

const AnalyticsSinks& AnalyticsServiceWrapper::Sinks() {
    return sinks;
}

bool AnalyticsServiceWrapper::IsInitialized() {
    return AnalyticsServiceManager::IsServiceInitSuccess();
}

void AnalyticsServiceWrapper::LogEvent(std::string_view eventName, AnalyticsParams* parameters) {
    SetLifeTimeEventCount(parameters);
    if (!sinks.service) throw NullReferenceError("Analytics has no service connected");
    sinks.service->LogEvent(eventName, parameters ? GetServiceParameters(*parameters) : platform::EventParameters{});
}

// With "41" stored, the event carries 41 and "42" is saved. Text that doesn't parse counts as 0,
// so "1" is saved next. Null parameters still advance the count.
void AnalyticsServiceWrapper::SetLifeTimeEventCount(AnalyticsParams* parameters) {
    auto& prefs = GameServices::Preferences();
    std::string counter = prefs.GetString(EventCounterKey, "0");
    if (parameters) parameters->Set("Event_Counter", counter);
    std::int64_t value = 0;
    if (!TryParseInt64(counter, value)) value = 0;
    prefs.SetString(EventCounterKey, ToText(value + 1));
}

platform::EventParameters AnalyticsServiceWrapper::GetServiceParameters(const AnalyticsParams& parameters) {
    platform::EventParameters converted;
    converted.reserve(static_cast<size_t>(parameters.Count()));
    try {
        for (const auto& [name, value] : parameters)
            converted.emplace_back(name, ServiceValue(value));
    } catch (const std::exception& error) {
        // Pairs converted before the exception are kept, so the event still goes out with those.
        LogError(Format("AnalyticsServiceWrapper.GetServiceParameters Fails : {0}", error.what()));
    }
    return converted;
}

void AnalyticsServiceWrapper::SetDisplayFacts(int width, int height, std::string graphicsDevice,
                                              std::string processor) {
    display = {width, height, std::move(graphicsDevice), std::move(processor)};
}

void AnalyticsServiceWrapper::SetInitUserProperties() {
    const auto& udid = UserDeviceInfo::Udid();
    SetUserProperty(AnalyticsUserPropertyName::DeviceId, udid);
    SetUserProperty(AnalyticsUserPropertyName::DeviceCpu, display.processor);
    SetUserProperty(AnalyticsUserPropertyName::DeviceGPU, display.graphicsDevice);
    SetUserProperty(AnalyticsUserPropertyName::DeviceRam, ToText(UserDeviceInfo::RamSize()));
    SetUserProperty(AnalyticsUserPropertyName::DeviceDisplayResolution,
                    ToText(display.width) + "x" + ToText(display.height));
    SetUserProperty("BUILD_TYPE", "LIVE");
    // Stands outside the initialization check in SetUserProperty, so the crash reporter gets its
    // id even when the properties above are dropped.
    if (sinks.crashes) sinks.crashes->SetUserId(udid);
}

void AnalyticsServiceWrapper::SetUserProperty(std::string_view name, std::string_view value) {
    if (!IsInitialized() || !sinks.service) return;
    sinks.service->SetUserProperty(name, value);
}

void AnalyticsServiceWrapper::SetCrashReporterProperty(std::string_view key, std::string_view value) {
    if (sinks.crashes) sinks.crashes->SetCustomKey(key, value);
}
