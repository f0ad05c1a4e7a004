#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/remote/records/RDynamicTutData.h"
#include "game/tutorials/hints/DynamicHintRule.h"

class CustomerControl;

/// Reminds the player to collect coins: while two or more tables hold coins, a hand glides from the first table to
/// the last, fades, and the check runs again after the remote delay. In the game's first level it also points at
/// the one table that holds coins when the food hint asks. Lives on the tutorial controller's object.
class TutorialDTCoin : public Component {
public:
    GameRemoteData::DynamicCoinTutData _currentCuisineCoinTutData;
    bool isInGameFTUE_Running = false;
    bool dtCoinOn = false;
    int dtCoinStartLevelNum = 0, dtCoinEndLevelNum = 0;
    int worldNumber = -1, cuisineNumber = -1, levelNumber = -1;
    Ref<Object> tutHandStatic;
    Ref<Object> tutHandAnimated;
    Ref<Object> handAnimStartPoint;
    Ref<Object> handAnimEndPoint;
    bool dtCoinTriggered = false;
    bool isHandOn = false;

    /// At every level start, and when a scripted tutorial has given the level back.
    void Init();
    void InGameFTUEStatus(bool isTutorialOn);
    bool IsDTCoinAvailable() const;
    /// The first level's pointing hand over the one table with coins.
    void SetAnimatedHand(bool active);
    /// Whether a check for coins is pending.
    bool IsCheckPending() const { return delayCoinCollectTween.IsRunning(); }

    void OnGamePaused();
    void OnGameResumed();
    void LevelResult(bool result);
    void OnGraceLevelTaken() {}
    void OnCustomerExitStarted(Ref<CustomerControl> customer);
    void OnCoinsCollected(Ref<CustomerControl> customer);

    AUTHORED(TutorialDTCoin)

protected:
    void Start() override;

private:
    void RegisterCallbacks();
    void UnRegisterCallbacks();
    /// Off until the next start: no listeners, no pending check, no glide.
    void SwitchOff();
    void CheckDTWithDelay();
    Routine DelayedCheck(float seconds);
    void CheckCoinCollectDT();
    void ShowTutorialHand();
    void HideTutorialHand(std::function<void()> callback);
    void HideTutorialHandForcely();
    Routine ShowTutorialHandTemp();

    RoutineHandle delayCoinCollectTween;
    bool subscribed = false;
};
