/*
 * Turns the generic analytics calls into events and runs the parameterless operations by name. The
 * sending forms give Fire an event name and a small function that adds the parameters, so they
 * differ only in the keys they write; some reach Fire through SendEvent. CallByName searches a
 * fixed table and runs the match under Guard. Awake and OnDestroy look after the single-instance
 * slot, which the static sending calls never read.
 */
#include "game/analytics/AnalyticsMediator.h"

#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/persistence/DataProvider.h"

#include "game/analytics/events/EventBuilder.h"

#include <map>

using namespace analytics_events;

REGISTER(AnalyticsMediator)

namespace {
Ref<AnalyticsMediator>& Current() {
    static Ref<AnalyticsMediator> instance;
    return instance;
}

using NamedOperation = void (*)();

// Each name in the list becomes a row that pairs its exact text with its function. The cast picks
// the overload without parameters, which Spinwheel_tutorial_completed needs because it also has a
// form taking two. std::less<> lets find compare a string_view without building a string first.
const std::map<std::string, NamedOperation, std::less<>>& NameTable() {
#define PANTROVA_NAME_ROW(Name) {#Name, static_cast<NamedOperation>(&AnalyticsMediator::Name)},
    static const std::map<std::string, NamedOperation, std::less<>> table{PANTROVA_NAMED_ANALYTICS(PANTROVA_NAME_ROW)};
#undef PANTROVA_NAME_ROW
    return table;
}
} // namespace

Ref<AnalyticsMediator> AnalyticsMediator::Instance() {
    return Current();
}

void AnalyticsMediator::Awake() {
    // The subscription follows the claim, so a component that loses the claim leaves without
    // adding another bank-note callback.
    if (!ClaimSingleInstance(Current(), *this)) return;
    if (auto facade = DataProvider::instance) facade->bankNotesUpdatedCallback.Add(*this, [] { SetBankNotes(); });
}

void AnalyticsMediator::OnDestroy() {
    ReleaseSingleInstance(Current(), *this);
}

bool AnalyticsMediator::CallByName(std::string_view operationName) {
    auto row = NameTable().find(operationName);
    if (row == NameTable().end()) return false;
    // The true returned after this tells that a row was found and handed to Guard, not that an
    // event was sent.
    Guard(row->second);
    return true;
}

void AnalyticsMediator::SendEvent(const std::string& eventName, const AnalyticsParams* dictionary) {
    Fire(eventName, [&](EventBuilder& add) {
        // Null is the default argument of SendEvent and stands for an event without parameters.
        if (dictionary)
            for (const auto& [key, value] : *dictionary)
                add(key, value);
    });
}

void AnalyticsMediator::SendEvent(const std::string& eventName, const Pairs& pairs) {
    Fire(eventName, [&](EventBuilder& add) {
        for (const auto& [key, value] : pairs)
            add(key, value);
    });
}

void AnalyticsMediator::FireEvent(const std::string& eventName) {
    SendEvent(eventName);
}

void AnalyticsMediator::FireEvent(const std::string& eventName, const AnalyticsParams& dictionary) {
    SendEvent(eventName, &dictionary);
}

void AnalyticsMediator::FireEvent(const std::string& eventName, const Pairs& pairs) {
    SendEvent(eventName, pairs);
}

void AnalyticsMediator::FireEvent(const std::string& eventName, const std::string& info) {
    Fire(eventName, [&](EventBuilder& add) { add("event_info", info); });
}

void AnalyticsMediator::FireEvent(const std::string& eventName, const std::string& screenName,
                                  const std::string& pointName, int sessionNum, int level, int cuisineID) {
    Fire(eventName, [&](EventBuilder& add) {
        // The world is read only when a game state is installed; otherwise the event carries 0 as
        // "World_id".
        int world = AnalyticsGameState::IsInstalled() ? EventBuilder::State().WorldNumber() : 0;
        add("screen_name", screenName)("Point_Name", pointName)("session_num", sessionNum)("Level_Number", level)(
            "Cuisine_ID", cuisineID)("World_id", world);
    });
}

void AnalyticsMediator::FireEvent(const std::string& eventName, int sessionNum, int level, int cuisineID) {
    Fire(eventName,
         [&](EventBuilder& add) { add("session_num", sessionNum)("Level_Number", level)("Cuisine_ID", cuisineID); });
}

void AnalyticsMediator::FireEvent(const std::string& eventName, int level, int cuisineID) {
    Fire(eventName, [&](EventBuilder& add) { add("Level_Number", level)("Cuisine_ID", cuisineID); });
}

void AnalyticsMediator::FireEvent(const std::string& eventName, int level, const std::string& cuisineID) {
    Fire(eventName, [&](EventBuilder& add) { add("Level_Number", level)("Cuisine_ID", cuisineID); });
}

void AnalyticsMediator::Fire_Event_WorldID(const std::string& eventName, int level, int cuisineID, int worldID) {
    Fire(eventName,
         [&](EventBuilder& add) { add("Level_Number", level)("Cuisine_ID", cuisineID)("World_id", worldID); });
}

void AnalyticsMediator::FireEvent(const std::string& eventName, int loadingTime) {
    Fire(eventName, [&](EventBuilder& add) { add("Loading_Time", loadingTime); });
}

void AnalyticsMediator::SetUserProperty(const std::string& propertyName, const std::string& value) {
    Guard([&] { AnalyticsServiceWrapper::SetUserProperty(propertyName, value); });
}
