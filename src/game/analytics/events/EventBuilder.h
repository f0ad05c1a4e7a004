#pragma once
#include "base/Errors.h"
#include "base/Text.h"
#include "game/analytics/AnalyticsGameState.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/AnalyticsServiceWrapper.h"
#include "game/core/foundation/GameServices.h"
#include "platform/prefs/Preferences.h"

#include <optional>
#include <string>

// The shared steps of the mediator's one-event operations, for their .cpp files only.
namespace analytics_events {

/// Adds parameters to the shared set in order; the common ones read the player state when they are added.
class EventBuilder {
public:
    template <class T>
    EventBuilder& operator()(const std::string& name, const T& value) {
        AnalyticsManager::Instance().AddParam(name, value);
        return *this;
    }
    /// A value the game cannot give yet (its feature is not there) leaves the parameter out.
    template <class T>
    EventBuilder& operator()(const std::string& name, const std::optional<T>& value) {
        if (value) AnalyticsManager::Instance().AddParam(name, *value);
        return *this;
    }
    EventBuilder& Level() { return (*this)("Level_Number", State().LevelNumber()); }
    EventBuilder& Cuisine() { return (*this)("Cuisine_ID", State().CuisineNumber()); }
    EventBuilder& World() { return (*this)("World_id", State().WorldNumber()); }
    /// "Level_Number", "Cuisine_ID", "World_id".
    EventBuilder& LevelTrio() { return Level().Cuisine().World(); }
    /// "last_level_played" as the current level id.
    EventBuilder& LevelId() { return (*this)("last_level_played", State().CurrentLevelId()); }

    static AnalyticsGameState& State() { return AnalyticsGameState::Current(); }
};

/// The mediator's catch-all: a failure is logged and the caller never sees it.
template <class F>
void Guard(F&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        LogError(Format("AnalyticsMediator Fails To Fire : {0} ", error.what()));
    } catch (...) {
        LogError("AnalyticsMediator Fails To Fire : unknown error ");
    }
}

/// Resets the shared set, lets build add the parameters, logs the event; all inside the catch-all.
template <class Build>
void Fire(const std::string& eventName, Build&& build) {
    Guard([&] {
        EventBuilder add;
        AnalyticsManager::Instance().ResetParams();
        build(add);
        AnalyticsManager::Instance().LogEvent(eventName);
    });
}

/// An event without parameters, inside the catch-all.
inline void FireBare(const std::string& eventName) {
    Fire(eventName, [](EventBuilder&) {});
}

/// An integer of the device preferences; -1 when missing.
inline int DevicePrefInt(const std::string& key) {
    return GameServices::Preferences().GetInt(key, -1);
}

inline void SetProperty(const std::string& name, const std::string& value) {
    AnalyticsServiceWrapper::SetUserProperty(name, value);
}

/// "LAST_LEVEL_PLAYED" and "user_overall_progress" as the progress texts give them now.
inline void SetProgressProperties() {
    std::string overall, last;
    AnalyticsMediator::GetProgression(overall, last);
    SetProperty("LAST_LEVEL_PLAYED", last);
    SetProperty("user_overall_progress", overall);
}

/// The progress properties, then every economy property in the order the boost and upgrade events refresh them.
inline void RefreshEconomy() {
    SetProgressProperties();
    AnalyticsMediator::SetCountIap();
    AnalyticsMediator::SetCountAds();
    AnalyticsMediator::SetPowerUps();
    AnalyticsMediator::SetGems();
    AnalyticsMediator::SetCoins();
    AnalyticsMediator::SetBankNotes();
}

} // namespace analytics_events
