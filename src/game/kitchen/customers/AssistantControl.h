#pragma once
#include "game/kitchen/customers/CharacterHandler.h"

#include <deque>
#include <functional>
#include <string>

class ABaseStation;

/// When the assistant works in the kitchen: from a number of completed levels of a cuisine on, and in every later
/// cuisine. Both values are taken from the first-time-user settings at every check.
struct AssistantLockParameters {
    std::string CuisineId = "W01_C01";
    int LevelNo = 3;
    bool IsAssistantUnlocked();
};

/// The kitchen assistant: stirs the topping stations the chef has started, one after another, and rests between.
class AssistantControl : public CharacterHandler {
public:
    std::deque<Ref<ABaseStation>> stationStack;
    Ref<ABaseStation> currentWorkingStation;
    Ref<Object> restPosition;
    Ref<Object> restOutsidePosition;
    std::string cooking = "eat", cookingCompleted = "happy", walking = "walk", idleAnimation = "idle";
    bool isBusy = false;
    bool isOnRestingStation = true;
    /// A spoon skeleton that stirs beside the assistant while it cooks, when the assistant has one.
    bool UseSpoon = false;
    Ref<SkeletonAnimation> spoonAnim;
    std::string spoonCooking;
    std::string assistantEntry;
    AssistantLockParameters assistantLockParams;
    float defaultSpeed = 1;

    void SetNearestDestination(const Ref<ABaseStation>& finalStation);
    void ResetAssistant(bool isAssistantOutside, bool setVisibility);
    void StopAndResetAssistant(const std::string& anim, bool isInitialize);
    void CheckAssistantVisibility();
    void Pause();
    void Resume();

protected:
    void Update() override;

private:
    void GoToRestingStation(const Ref<Object>& rest, std::function<void()> arrived, float speedFactor);
    void GoOutSideRestingStation(const Ref<Object>& rest, std::function<void()> arrived, float speedFactor);
    void WalkTo(const Ref<Object>& spot, std::function<void()> arrived);
    void OnArrivalToRestStation();
    void OnArrivalFromOustideToRestStation();
    void ShowSpoonAnimObj(bool show);
    void PlaySpoonAnim(const std::string& animName, float speed, bool isLoop);
    void OnStartTakingNextTask();
    void OnAssistantReachedDestination();
    void OnStationWorkCompleted(Ref<ABaseStation> station, std::string processType);
    void OnWorkCompletedPlayed();
    Delegate<Ref<ABaseStation>, std::string> completion;

public:
    AUTHORED(AssistantControl, restPosition, restOutsidePosition, cooking, cookingCompleted, walking, idleAnimation,
             UseSpoon, spoonAnim, spoonCooking, assistantEntry, defaultSpeed)
};
