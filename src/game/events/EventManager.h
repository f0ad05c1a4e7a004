#pragma once
#include "base/Event.h"

#include <string>

/// Which live event the player is in. The live-event system sets these when the player enters or leaves an
/// event; player state reads them to choose between the main game's counts and the event's.
class EventManager {
public:
    /// The id of the event the player is in; empty outside events. It is also the key of the event's lives.
    static inline std::string CurrentEvent;
    /// The entered event progression's current level; 0 when there is none.
    static inline int CurrentLevel = 0;
    /// The id under which the entered event's level table is stored.
    static inline std::string CuisineCSV;
    /// Called after CurrentEvent changed: true on entering an event, false on leaving it.
    static inline Event<bool> OnEventEnterExitCallback;

    static bool IsInsideEvent() { return !CurrentEvent.empty(); }
    static const std::string& GetCuisineID() { return CuisineCSV; }
};
