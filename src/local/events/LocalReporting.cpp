#include "local/events/LocalReporting.h"

#include "base/time/WallClock.h"
#include "platform/services/ServiceControl.h"

#include <nlohmann/json.hpp>

namespace local {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const platform::EventParameters& parameters) {
    Json object = Json::object();
    // The name is taken from the pair, not a structured binding: the analyzer reads a captured binding as unset.
    for (const auto& parameter : parameters)
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    object[parameter.first] = nullptr;
                else
                    object[parameter.first] = v;
            },
            parameter.second);
    return object;
}

// Invalid UTF-8 from a caller is replaced, never thrown at the game.
std::string Line(const Json& record) {
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

LocalReporting::LocalReporting(const std::string& folder, const WallClock& clock,
                               const platform::ServiceControl& control, size_t maxBytesPerFile)
    : clock(clock), control(control), analytics(folder + "/analytics.jsonl", maxBytesPerFile),
      crashes(folder + "/crashes.jsonl", maxBytesPerFile), attribution(folder + "/attribution.jsonl", maxBytesPerFile),
      social(folder + "/social.jsonl", maxBytesPerFile) {}

std::string LocalReporting::Stamp() const {
    return clock.UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

void LocalReporting::CheckDependencies(std::function<void(bool, const std::string&)> onDone) {
    using Kind = platform::ServiceMode::Kind;
    platform::ServiceMode mode = control.Get("analytics");
    bool available = mode.kind == Kind::Normal || mode.kind == Kind::Late;
    std::string status = mode.kind == Kind::Fail     ? "UnavailableOther"
                         : mode.kind == Kind::Cancel ? "UnavailableDisabled"
                                                     : "Available";
    answers.After(Deferred::DelayOf(mode), [onDone = std::move(onDone), available, status] {
        if (onDone) onDone(available, status);
    });
}

void LocalReporting::Poll() {
    answers.Poll();
}

void LocalReporting::LogEvent(std::string_view name, const platform::EventParameters& parameters) {
    analytics.Append(Line({{"time", Stamp()}, {"event", name}, {"parameters", ToJson(parameters)}}));
}

void LocalReporting::SetUserProperty(std::string_view name, std::string_view value) {
    analytics.Append(Line({{"time", Stamp()}, {"userProperty", name}, {"value", value}}));
}

void LocalReporting::SetUserId(std::string_view id) {
    crashes.Append(Line({{"time", Stamp()}, {"userId", id}}));
}

void LocalReporting::SetCustomKey(std::string_view key, std::string_view value) {
    crashes.Append(Line({{"time", Stamp()}, {"customKey", key}, {"value", value}}));
}

void LocalReporting::Log(std::string_view message) {
    crashes.Append(Line({{"time", Stamp()}, {"log", message}}));
}

void LocalReporting::RecordException(std::string_view description) {
    crashes.Append(Line({{"time", Stamp()}, {"exception", description}}));
}

void LocalReporting::TrackEvent(std::string_view name, const platform::TextPairs& pairs) {
    Json values = Json::object();
    for (const auto& [key, value] : pairs)
        values[key] = value;
    attribution.Append(Line({{"time", Stamp()}, {"event", name}, {"parameters", values}}));
}

void LocalReporting::LogAppEvent(std::string_view name, const platform::EventParameters& parameters) {
    social.Append(Line({{"time", Stamp()}, {"event", name}, {"parameters", ToJson(parameters)}}));
}

void LocalReporting::LogPurchase(double amount, std::string_view currency,
                                 const platform::EventParameters& parameters) {
    social.Append(
        Line({{"time", Stamp()}, {"purchase", amount}, {"currency", currency}, {"parameters", ToJson(parameters)}}));
}

} // namespace local
