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
    /// Puts the lesson's hand, a kitchen object, just below the middle of an interface object's lower edge.
    static void PointHandAtInterface(const Ref<Object>& hand, const Ref<Object>& target);

protected:
    void Update() override;

private:
    Ref<ComboBarHandler> Bar() const;
    /// Shows the lesson's hand at the HUD's combo bar.
    void PointAtBar();
    void ComboBarUnlockCallback(int index);
    void ShowComboBarTutorialStep(bool closeOnTap);
    void OnComboTutorialCustomerServed();
    /// Fills the bar, freezes the kitchen and points at the combo bar until the booster fires.
    void ShowBarFull();
    /// Whether the tier's booster would fire now: a customer waits with an order.
    bool BoosterCanFire() const;
    void ComboBarTriggerred();
    void ResetComboBarTutorial();
    void LevelResult(bool won);
    void Listen(bool unlock, bool served, bool fired);
    bool unlockListening = false, servedListening = false, firedListening = false, resultListening = false;
    bool paused = false;
    /// The orders are served: the full bar waits until a customer waits with an order, since a booster without
    /// one refuses to fire and the frozen kitchen would bring no one.
    bool waitingForOrder = false;

public:
    AUTHORED(TutorialComboBar)
};
