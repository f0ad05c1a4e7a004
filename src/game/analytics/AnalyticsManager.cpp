/*
 * Gathers parameters for an event and sends it to the analytics service, or queues it while the
 * service is not ready. AddParam and SetParams build up one set kept in the manager, and LogEvent
 * sends the event with it. LogEvent does not reset that set, so call ResetParams before gathering
 * for an unrelated event. Once the service is ready, LogEvent sends the queue first. Attribution
 * events take their own pairs and bypass both the set and the queue.
 */
#include "game/analytics/AnalyticsManager.h"

#include "game/core/foundation/logging/QelDebug.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "game/analytics/AnalyticsGameState.h"
#include "game/analytics/AnalyticsServiceWrapper.h"

AnalyticsManager& AnalyticsManager::Instance() {
    static AnalyticsManager* instance = new AnalyticsManager(); // lives as long as the process
    return *instance;
}

bool AnalyticsManager::IsInitialized() {
    return AnalyticsServiceWrapper::IsInitialized();
}

Event<const std::string&, const std::string&>& AnalyticsManager::OnLogEvent() {
    static Event<const std::string&, const std::string&> _onLogEventAction;
    return _onLogEventAction;
}

void AnalyticsManager::Reset() {
    auto& manager = Instance();
    manager._parameters.reset();
    manager._pendingEventList.clear();
}

AnalyticsManager& AnalyticsManager::ResetParams() {
    // The set may be shared: this also empties it for a caller that handed it over through
    // SetParams.
    if (_parameters) _parameters->Clear();
    _parameters.reset();
    return *this;
}

AnalyticsManager& AnalyticsManager::AddParam(const std::string& key, AnalyticsValue value) {
    if (!_parameters) _parameters = std::make_shared<AnalyticsParams>();
    _parameters->Add(key, std::move(value));
    return *this;
}

void AnalyticsManager::SetParams(SharedAnalyticsParams given) {
    // Takes over the caller's set without copying, so a later AddParam writes into it. An empty
    // pointer leaves the current set in place.
    if (given) _parameters = std::move(given);
}

std::string AnalyticsManager::GetParameterAsString() const {
    if (!_parameters) return {};
    std::string text;
    // Room for a usual event's line at once rather than grown as it is written.
    text.reserve(256);
    for (const auto& [key, value] : *_parameters) {
        if (!text.empty()) text += ", ";
        text += '[';
        text += key;
        text += ", ";
        if (const auto* words = std::get_if<std::string>(&value))
            text += *words;
        else
            text += AnalyticsValueText(value);
        text += ']';
    }
    return text;
}

void AnalyticsManager::LogEvent(std::string_view eventName) {
    try {
        // The text is built only when someone listens. Listeners hear the event even while the
        // service is not ready.
        if (OnLogEvent().Count() > 0) OnLogEvent()(std::string(eventName), GetParameterAsString());
        if (IsInitialized()) {
            SendAllPendingEvent();
            AnalyticsServiceWrapper::LogEvent(eventName, _parameters.get());
        } else {
            AddPendingEvent(eventName);
        }
    } catch (const std::exception& error) {
        LogError(Format("LogEvent Fails : {0}", error.what()));
    }
}

void AnalyticsManager::AddPendingEvent(std::string_view eventName) {
    try {
        EventData data{std::string(eventName), {}};
        // Copies the entries, because the manager's set can be cleared or extended before the
        // queue is sent.
        if (_parameters)
            for (const auto& [key, value] : *_parameters)
                data.Parameters.Add(key, value);
        _pendingEventList.push_back(std::move(data));
    } catch (const std::exception& error) {
        LogError(Format("AddPendingEvent : {0}", error.what()));
    }
}

void AnalyticsManager::SendAllPendingEvent() {
    try {
        // Goes from the back, so erasing an entry does not shift those still to be visited. An
        // entry is erased only after its send returned, so a throw keeps it for the next attempt.
        for (auto i = static_cast<std::ptrdiff_t>(_pendingEventList.size()) - 1; i >= 0; --i) {
            if (!IsInitialized()) continue;
            auto& data = _pendingEventList[static_cast<size_t>(i)];
            AnalyticsServiceWrapper::LogEvent(data.EventName, &data.Parameters);
            _pendingEventList.erase(_pendingEventList.begin() + i);
        }
    } catch (const std::exception& error) {
        LogError(Format("Send All Pending Events : {0}", error.what()));
    }
}

void AnalyticsManager::SetUserProperty(std::string_view key, std::string_view value) {
    AnalyticsServiceWrapper::SetUserProperty(key, value);
}

void AnalyticsManager::SetInitUserProperties() {
    AnalyticsServiceWrapper::SetInitUserProperties();
}

void AnalyticsManager::SetCrashReporterProperty(std::string_view key, std::string_view value) {
    AnalyticsServiceWrapper::SetCrashReporterProperty(key, value);
}

void AnalyticsManager::SendAttributionEvent(const std::string& eventName, const Pairs& pairs) {
    std::string text = "Attribution event " + eventName;
    for (const auto& [key, value] : pairs)
        text += "\nKey - " + key + " :: Params - " + value;
    // Logged before the check, so the log also shows an event that then fails. Unlike in LogEvent,
    // the exception reaches the caller.
    QelDebug::Log(text);
    auto* attribution = AnalyticsServiceWrapper::Sinks().attribution;
    if (!attribution) throw NullReferenceError("Analytics has no attribution service connected");
    attribution->TrackEvent(eventName, pairs);
}

void AnalyticsManager::SendAttributionEventWithLevel(const std::string& eventName, const Pairs& pairs) {
    // Throws when no state is installed, before anything is logged or sent.
    auto& state = AnalyticsGameState::Current();
    Dict<std::string, std::string> withLevel;
    // The state counts from 0, the event from 1: world 0 is sent as "1".
    withLevel.Add("world", ToText(state.WorldNumber() + 1));
    withLevel.Add("cuisine", ToText(state.CuisineNumber() + 1));
    for (const auto& [key, value] : pairs)
        withLevel.Add(key, value);
    Pairs ordered(withLevel.begin(), withLevel.end());
    SendAttributionEvent(eventName, ordered);
}
