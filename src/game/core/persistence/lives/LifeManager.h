#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/DataProvider.h"

#include <cstdint>
#include <string>

/// Lives and their refill: turns the time away into lives when loaded, ticks the refill while the game runs, and
/// tells listeners the count, the time to the next life and the unlimited-life period. The count lives in the
/// economy store (the main cell, or the current live event's); the start of the running refill period in the
/// in-save preferences. Inside a live event the manager serves that event's lives under the event's rules.
/// Lives are never added beyond the maximum. Main thread only; needs the facade.
class LifeManager : public Component {
public:
    static constexpr const char* LIFE_SAVE_KEY = "LifeTimerPlayerPref";
    static constexpr const char* EVENT_LIFE_SAVE_KEY = "LifeEventTimerPlayerPref";

    void Init();
    void LoadLifeData();
    void AddLife(int val_);
    void SubtractLife();
    void GetLifeStatus(int& lifeCount, float& timerValue, bool& isUnlimited, float& unlimitedTimerValue);
    void GetLifeDetails(int& nextLifeInSeconds_, int& lifeFullInSeconds_, bool& isLifeFull_,
                        int& finalCurrentLifeCount_, bool& isUnlimitedLifeOn_);
    float GetTimerInFloat() const { return _currentTimer > 0 ? _currentTimer : 0; }
    /// The resume: the catch-up again, when initialised.
    void ModifyTimer(float value_);
    /// Cloud-save data states: 0 (the local data was reset) marks the manager not initialised.
    void ResetOnLogout(int dataStat);
    void OnEventSwitchCallback(bool isEventEnter);
    void UnlimitedLifeChangeCallback(bool isUnlimitedLife_);
    void UnlimitedLifeTimerUpdate(const std::string& _timerName, const std::string& _timeInString,
                                  const std::string& _timeInFormattedString, float _timeInFloat);
    void UnlimitedLifeTimerComplete(const std::string& _timerName);
    /// The rules of the current context; nullptr when the remote data has none.
    const GameRemoteData::RLifeData* GetLifeDataConditions(const std::string& eventID = {}) const;
    int GetLifeConditions(const std::string& eventID) const;
    bool IsInitialized() const { return _ifInitialized; }
    bool IsTimerRunning() const { return _ifUpdateLife; }

    /// (count text, timer text, unlimited, unlimited timer text). Registering fires it at once.
    using LifeUpdate = Delegate<const std::string&, const std::string&, bool, const std::string&>;
    /// (next life in seconds, all full in seconds, full, count, unlimited).
    using LifeValueChanged = Delegate<int, int, bool, int, bool>;
    ListenerId RegisterLifeUpdate(LifeUpdate listener);
    void UnRegisterLifeUpdate(const LifeUpdate& listener) { OnLifeUpdate.Remove(listener); }
    /// Registering fires the text listeners at once.
    ListenerId RegisterLifeValueChanged(LifeValueChanged listener);
    void UnRegisterLifeValueChanged(const LifeValueChanged& listener) { OnLifeValueChanged.Remove(listener); }
    ListenerId RegisterLifeTimerInitialisedCallback(Delegate<> listener) { return lifeTimerInitialised.Add(listener); }
    void UnRegisterLifeTimerInitialisedCallback(const Delegate<>& listener) { lifeTimerInitialised.Remove(listener); }

    void FireLifeUpdate();
    /// The refill countdown text: "Full" when no refill is pending.
    std::string GetTimer() const;

    bool isEventLifeManager = false;

protected:
    void Start() override;
    void Update() override;

private:
    void GameStartup();
    void UpdateLife();
    void CatchUpWithTheWallClock();
    void UpdateLife(int n);
    void StartLifeTimer();
    void StopLifeTimer();
    void CheckForUnlimitedLife();
    int ReadCount() const;
    int ReadMainCount() const;
    const char* RefillKey() const;
    void StoreRefillStart(const std::string& text);
    std::int64_t NowTicks() const;

    Event<const std::string&, const std::string&, bool, const std::string&> OnLifeUpdate;
    Event<int, int, bool, int, bool> OnLifeValueChanged;
    Event<> lifeTimerInitialised;

    int _currentLife = 0;
    int _maxLife = 0;
    int _respawnTime = 0;
    float _currentTimer = 0;
    float _accumulatedTime = 0;
    int _updateFrames = 4;
    int _currentFrames = 0;
    bool _ifUpdateLife = false;
    bool _ifInitialized = false;
    bool _isUnlimitedLifeOn = false;
    std::string _unlimitedLifeTimerText;
    float unlimitedTimerInFloat = 0;

    AUTHORED(LifeManager)
};
