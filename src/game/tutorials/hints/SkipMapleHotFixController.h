#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <string>

class Food;
class StationControl;
class StationHandReference;
class TutorialDTFood;
class TutorialFoodItem;

/// A correction for the scripted tutorials of the maple dishes in a kitchen with a syrup station and two grills.
/// With the remote switch on, the syrup station serves itself one frame after the chef takes a good food off a
/// grill; with it off, every food placed on a grill makes every sub-step of the two maple tutorials show its text.
class SkipMapleHotFixController : public Component {
public:
    static inline const std::string vanillaMaple = "Vanilla_Maple";
    static inline const std::string vanillaMapleChocolate = "Vanilla_Maple_Chocolate";

    Ref<StationControl> MapleStation;
    Ref<StationControl> grillStation1;
    Ref<StationControl> grillStation2;
    Ref<TutorialDTFood> tutorialDTFood;
    Ref<StationHandReference> mapleSyrupHandRef;
    Ref<TutorialFoodItem> tutorialFoodItemRef;

    static bool enableMapleSyrupAutoApply();

    void OnLevelStarted();
    void OnFoodItemPickedup(Ref<StationControl> station, Ref<Food> food);
    void OnFoodPlacedOnStaiton(Ref<StationControl> station);
    void DisableTutorialSkipSteps(const std::string& tutorialId);
    /// With the switch on, hides the food hint's hand.
    void HideTutorialHand();

    AUTHORED(SkipMapleHotFixController, MapleStation, grillStation1, grillStation2, tutorialDTFood, mapleSyrupHandRef,
             tutorialFoodItemRef)
    OPERATIONS(SkipMapleHotFixController, HideTutorialHand)

protected:
    void Start() override;

private:
    Routine TriggerSyrupStationAfterDelay();
};
