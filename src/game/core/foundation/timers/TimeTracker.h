#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"

#include <string>

/// The start-up measurements, tracked under their names.
enum class TIMERIDS { INITIALIZETIMETAKEN = 0, LOADINGTIMETAKEN = 1, REMOTECONFIGINIT = 2 };
ENUM_NAMES(TIMERIDS, INITIALIZETIMETAKEN, LOADINGTIMETAKEN, REMOTECONFIGINIT)

/// Measures game time under ids: every frame, each tracked id's entry grows by the frame time.
class TimeTracker : public Component {
public:
    Dict<std::string, float> registeredTimer;
    List<std::string> registeredIds;

    /// Starts tracking; an existing entry keeps its value.
    void RegisterTimer(TIMERIDS timerID);
    /// Elapsed seconds; 0 for an id without an entry.
    float GetTimer(TIMERIDS timerID) const;
    float GetTimerAndUnregister(TIMERIDS timerID);
    /// Stops tracking every id; the values stay readable and a new registration continues from them.
    void ClearAllData() { registeredIds.clear(); }

protected:
    void Update() override;

    AUTHORED(TimeTracker)
};
