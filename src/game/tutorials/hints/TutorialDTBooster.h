#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/core/remote/records/RDynamicTutData.h"

#include <string>

class CustomerControl;
namespace UI {
class PowerupUIController;
}

/// Draws the eye to a booster button when the booster would help, as the remote conditions per booster say: the
/// first due button in HUD order pulses, shines and shows a tapping hand while its conditions hold. Lives on the
/// tutorial controller's object.
class TutorialDTBooster : public Component {
public:
    struct PowerupDtStatus {
        BOOSTER powerupType = BOOSTER::NA;
        bool isActive = false;
    };

    BOOSTER currentActivePowerupDt = BOOSTER::NA;
    std::string debugLogCategory = "DTBooster";
    bool isInGameFTUE_Running = false;
    List<Ref<UI::PowerupUIController>> ingamePowerupList;
    float levelTimeLeft = 0;

    void Init();
    void InGameFTUEStatus(bool isTutorialOn);
    bool IsDTBoosterAvailable() const;
    void CheckCondition();
    bool CheckPoweupDtCondition(BOOSTER type) const;
    bool CheckForConidtionType(const GameRemoteData::BoosterConditionParameters& entry,
                               const List<Ref<CustomerControl>>& counted) const;
    void CancelAllPopAnimation();

    void OnGamePausedCallback() { CancelAllPopAnimation(); }
    void OnGameResumedCallback();
    void FinalLevelResult(bool result);
    void TimeLeftInLevel(int timeLeft);
    void OnOrderGiven(Ref<CustomerControl>) {}

    AUTHORED(TutorialDTBooster)

protected:
    void Start() override;

private:
    void RegisterCallbacks();
    void UnRegisterCallbacks();
    void ActivatePowerup(const Ref<UI::PowerupUIController>& button, bool on);
    Ref<UI::PowerupUIController> ButtonOf(BOOSTER type) const;
    Routine ShowTutorialHandTemp();

    bool subscribed = false;
};
