#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/TutorialDataHandler.h"
#include "game/kitchen/customers/ComboTier.h"
#include "game/tutorials/data/TutorialRecords.h"

class ComboBarHandler;

/// Teaches each combo tier in the level where it unlocks: a first text at the unlock, then, after some orders, a
/// full bar with the stations frozen and a hand on the combo chef until the player fires the booster.
class TutorialComboBar : public Component {
public:
    bool isComboBarTutorialInited = false;
    ComboTier _currentComboTier;
    Ref<Object> comboBarTriggerObject;
    int currentComboBarIndex = -1;
    int comboBarStepIndex = 0;
    int comboCustomerServeCounter = 0;
    int comboCustomerServeMax = 0;
    int _currentLevelNum = 0;
    TutComboTypeData _currentComboTutorialData;
    TUTORIALID _tutorialID = TUTORIALID::COMBO_BAR1;
    Vec3 customToolTipOffset;
    List<AspectRatioSpecific> aspectRatioSpecific;

    void Init();

private:
    Ref<ComboBarHandler> Bar() const;
    void ComboBarUnlockCallback(int index);
    void ShowComboBarTutorialStep(bool closeOnTap);
    void OnComboTutorialCustomerServed();
    void ComboBarTriggerred();
    void ResetComboBarTutorial();
    void LevelResult(bool won);
    void Listen(bool unlock, bool served, bool fired);
    bool unlockListening = false, servedListening = false, firedListening = false, resultListening = false;
    bool paused = false;

public:
    AUTHORED(TutorialComboBar)
};
