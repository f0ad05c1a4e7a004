/*
 * Writes analytics, crash, attribution and social records as one JSON object per line, each kind
 * to its own file. Analytics reports are queued under a lock and written by a worker thread, so
 * the calling thread does no file work for them; the other three kinds are formatted and appended
 * within the call. Settle waits until the queue has been written, and the destructor stops the
 * worker.
 */
#include "local/events/LocalReporting.h"
#include "base/WorkerThread.h"

#include "base/Json.h"
#include "base/time/WallClock.h"
#include "platform/services/ServiceControl.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace local {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const platform::EventParameters& parameters) {
    // Starting from an object makes an empty parameter list come out as {} rather than null.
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

bool Ascii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

/// An event's line written straight from its parameters, byte for byte as the JSON library writes the record: building
/// the library's tree of values was the most of an event's cost, in the frame that reports it. Only for texts of
/// plain ASCII and names that do not repeat; otherwise (the library replaces invalid UTF-8, and a repeated name keeps
/// its first place with the last value) nothing is answered and the library writes the line.
std::optional<std::string> PlainEventLine(std::string_view stamp, std::string_view name,
                                          const platform::EventParameters& parameters) {
    if (!Ascii(stamp) || !Ascii(name)) return std::nullopt;
    // Each name is compared with those before it, so the first repeat sends the whole event to the
    // library.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (!Ascii(parameters[i].first)) return std::nullopt;
        if (auto* text = std::get_if<std::string>(&parameters[i].second); text && !Ascii(*text)) return std::nullopt;
        for (std::size_t j = 0; j < i; ++j)
            if (parameters[j].first == parameters[i].first) return std::nullopt;
    }
    // An event "win" with an integer "level" of 3 ends in "event":"win","parameters":{"level":3}}.
    // The ordered JSON type keeps insertion order, so the three fields here must stay in the order
    // EventLine lists them.
    std::string line = "{\"time\":";
    json_detail::AppendString(line, stamp);
    line += ",\"event\":";
    json_detail::AppendString(line, name);
    line += ",\"parameters\":{";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) line += ',';
        json_detail::AppendString(line, parameters[i].first);
        line += ':';
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    line += "null";
                else if constexpr (std::is_same_v<T, bool>)
                    line += v ? "true" : "false";
                else if constexpr (std::is_same_v<T, std::int64_t>)
                    json_detail::AppendInt(line, v);
                else if constexpr (std::is_same_v<T, double>)
                    line += Json(v).dump(); // the library's own shortest form, and null for what is not finite
                else
                    json_detail::AppendString(line, v);
            },
            parameters[i].second);
    }
    line += "}}";
    return line;
}

std::string EventLine(std::string_view stamp, std::string_view name, const platform::EventParameters& parameters) {
    if (auto line = PlainEventLine(stamp, name, parameters)) return std::move(*line);
    // Braces holding pairs that start with a string become a JSON object, in the order written.
    return Line({{"time", stamp}, {"event", name}, {"parameters", ToJson(parameters)}});
}

} // namespace

LocalReporting::LocalReporting(const std::string& folder, const WallClock& clock,
                               const platform::ServiceControl& control, size_t maxBytesPerFile)
    : clock(clock), control(control), analytics(folder + "/analytics.jsonl", maxBytesPerFile),
      crashes(folder + "/crashes.jsonl", maxBytesPerFile), attribution(folder + "/attribution.jsonl", maxBytesPerFile),
      social(folder + "/social.jsonl", maxBytesPerFile) {}

LocalReporting::~LocalReporting() {
    // The worker runs a lambda that captures this and uses the queue and the analytics log, so it
    // has to end before those members are destroyed.
    worker_thread::Stop(worker, shared, stopping, wake);
}

namespace {
constexpr std::string_view StampFormat = "yyyy-MM-ddTHH:mm:ss.fffZ";
}

std::string LocalReporting::Stamp() const {
    return clock.UtcNow().ToString(StampFormat);
}

void LocalReporting::Queue(Report report) {
    {
        // The lock covers only the push, and the worker writes with it released, so a caller does
        // not wait for file work.
        std::lock_guard hold(shared);
        queued.push_back(std::move(report));
    }
    worker_thread::WakeOrStart(worker, wake, [this] { Work(); });
}

// Takes the whole queue in one exchange and writes it unlocked; reports arriving meanwhile collect
// for the next round, which keeps them in order.
void LocalReporting::Work() {
    std::unique_lock hold(shared);
    for (;;) {
        wake.wait(hold, [this] { return !queued.empty() || stopping; });
        // An empty queue gets past the wait only when stopping. Reports still queued at a stop are
        // written first, and the round after that ends the thread.
        if (queued.empty()) return;
        // Set before the queue is emptied and the lock released; otherwise Settle would take a
        // batch still being written for finished.
        writing = true;
        auto reports = std::exchange(queued, {});
        hold.unlock();
        for (const auto& report : reports) {
            // The time was taken when the report was queued, so a delay in the worker does not
            // shift it.
            std::string stamp = report.at.ToString(StampFormat);
            if (report.property)
                analytics.Append(Line({{"time", stamp}, {"userProperty", report.name}, {"value", report.value}}));
            else
                analytics.Append(EventLine(stamp, report.name, report.parameters));
        }
        hold.lock();
        writing = false;
        // If more came in during the writing, a later round notifies instead.
        if (queued.empty()) idle.notify_all();
    }
}

void LocalReporting::Settle() {
    std::unique_lock hold(shared);
    // Returns at once when nothing is queued or being written. Reports that other threads add
    // during the wait can extend it.
    idle.wait(hold, [this] { return queued.empty() && !writing; });
}

void LocalReporting::CheckDependencies(std::function<void(bool, const std::string&)> onDone) {
    using Kind = platform::ServiceMode::Kind;
    platform::ServiceMode mode = control.Get("analytics");
    // Late still counts as available. Fail answers false with UnavailableOther, Cancel false with
    // UnavailableDisabled.
    bool available = mode.kind == Kind::Normal || mode.kind == Kind::Late;
    std::string status = mode.kind == Kind::Fail     ? "UnavailableOther"
                         : mode.kind == Kind::Cancel ? "UnavailableDisabled"
                                                     : "Available";
    // The mode is read now and its result captured by value, so a later change of mode does not
    // alter an answer already waiting.
    answers.After(Deferred::DelayOf(mode), [onDone = std::move(onDone), available, status] {
        if (onDone) onDone(available, status);
    });
}

void LocalReporting::Poll() {
    answers.Poll();
}

void LocalReporting::LogEvent(std::string_view name, platform::EventParameters parameters) {
    Queue({clock.UtcNow(), std::string(name), std::move(parameters), false, {}});
}

void LocalReporting::SetUserProperty(std::string_view name, std::string_view value) {
    Queue({clock.UtcNow(), std::string(name), {}, true, std::string(value)});
}

void LocalReporting::SetUserId(std::string_view id) {
    // Crash records skip the queue: the line is handed to the log before the call returns, rather
    // than waiting in memory for the worker.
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
    // A repeated key keeps its first place and takes the last value.
    for (const auto& [key, value] : pairs)
        values[key] = value;
    attribution.Append(Line({{"time", Stamp()}, {"event", name}, {"parameters", values}}));
}

void LocalReporting::LogAppEvent(std::string_view name, const platform::EventParameters& parameters) {
    social.Append(EventLine(Stamp(), name, parameters));
}

void LocalReporting::LogPurchase(double amount, std::string_view currency,
                                 const platform::EventParameters& parameters) {
    // The JSON library writes an amount that is not finite as null.
    social.Append(
        Line({{"time", Stamp()}, {"purchase", amount}, {"currency", currency}, {"parameters", ToJson(parameters)}}));
}

} // namespace local
