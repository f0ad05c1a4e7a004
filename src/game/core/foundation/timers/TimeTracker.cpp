/*
 * Adds up frame time per id: the list decides which ids grow, the dictionary holds their values.
 */
#include "game/core/foundation/timers/TimeTracker.h"

#include "engine/core/Time.h"

#include <algorithm>

REGISTER(TimeTracker)

void TimeTracker::RegisterTimer(TIMERIDS timerID) {
    std::string id(EnumName(timerID));
    // List and dictionary are checked separately because ClearAllData empties only the list. An id
    // listed twice would grow by two frame times per frame.
    if (std::find(registeredIds.begin(), registeredIds.end(), id) == registeredIds.end()) registeredIds.push_back(id);
    if (!registeredTimer.Contains(id)) registeredTimer.Add(id, 0);
}

float TimeTracker::GetTimer(TIMERIDS timerID) const {
    std::string id(EnumName(timerID));
    return registeredTimer.Contains(id) ? registeredTimer[id] : 0;
}

float TimeTracker::GetTimerAndUnregister(TIMERIDS timerID) {
    std::string id(EnumName(timerID));
    if (!registeredTimer.Contains(id)) return 0;
    float value = registeredTimer[id];
    registeredTimer.Remove(id);
    std::erase(registeredIds, id);
    return value;
}

void TimeTracker::Update() {
    for (const auto& id : registeredIds)
        if (registeredTimer.Contains(id)) registeredTimer[id] += Time::DeltaTime();
}
