#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/scene/Object.h"

#include <string>

namespace UI {

/// The fame figures and idle payouts of one cuisine, for the world map's cuisine tiles.
struct CuisineFameDetails {
    std::string cuisineID;
    int worldNumber = 0;
    int cuisineNumber = 0;
    int totalFames = 0;
    /// Thresholds reached + 1; 1 without a fame entry.
    int currentFameLevel = 1;
    /// Thresholds reached - 1; -1 when none is reached or without a fame entry.
    int lastFameLevel = -1;
    /// The next threshold; -1 when all are reached, 0 without a fame entry.
    int fameForNextLevel = 0;
    List<int> completedFameLevelList;
    /// Coins per completed fame level: index i pays when i + 1 levels are complete.
    List<int> levelWisePayout;
};

/// Cuisine fame and idle earnings. A cuisine with at least one fame level runs a countdown in the timer group
/// "IdleGrp" named by its cuisine id; when it ends the earning is ready (in-save integer preference of the cuisine
/// id: 1 ready, -1 collected) until the player collects it, which starts the next countdown. Every cuisine's
/// figures come from its own id and fame entry, inside a live event too. Lives on the timer service's object and
/// needs the facade and the timer service; the timer service initialises it.
class FameManager : public Component {
public:
    static constexpr const char* idleTimerGroup = "IdleGrp";

    void Init();
    /// The payout of the cuisine's completed fame levels; 0 without details or without a completed level.
    int GetIdleEarningCoinsForCuisine(const std::string& cuisineId) const;
    void IdleEarningCollected(const std::string& cuisineId);
    ListenerId RegisterIdleEarningUpdatedCallback(Delegate<int, int> listener) {
        return idleEarningUpdate.Add(listener);
    }
    void UnRegisterIdleEarningUpdatedCallback(const Delegate<int, int>& listener) {
        idleEarningUpdate.Remove(listener);
    }
    /// The facade's fame-changed notification: a cuisine that completed a fame level starts earning.
    void FameUpdated(int world, int cuisine, bool updateDisplay);
    /// Rebuilds the details and starts the countdown of every cuisine with a fame level.
    void FameUpdated(bool updateDisplay);
    void CheckIdleEarningTimerExist() { FameUpdated(true); }
    void StopIdleEarningTimer();
    /// Cloud-save data states: 0 (the local data was reset) marks the manager uninitialised.
    void ResetOnLogout(int dataState);
    void OnWorldCuisineChanged(int world, int cuisine);
    bool IsInitialized() const { return _ifInitialized; }

    List<CuisineFameDetails> _currentFameData;
    List<std::string> completedEarning;
    List<std::string> runningFameTimers;
    List<int> runningFameWorldTimers;
    float fameCompleteDuration = 100;

    AUTHORED(FameManager)

protected:
    void Start() override;

private:
    void SetFameData(bool updateDisplay);
    void AssignCompletedEarning();
    void CreateAndStartCountDown(const std::string& cuisineId);
    void NoteRunning(const std::string& cuisineId);
    void TimerUpdate1(const std::string& cuisineId, const std::string& text, float seconds);
    void CompleteCallback(const std::string& name, const std::string& group, float deltaTime);
    void RunningTimersUpdate();

    bool _ifInitialized = false;
    bool completionHooked = false;
    int _currentWorldNumber = 0;
    Event<int, int> idleEarningUpdate;
};

} // namespace UI
