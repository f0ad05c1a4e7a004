#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/tutorials/data/Tutorial.h"

#include <string>

class ABaseStation;
class Food;
class StationControl;

/// The lesson of burnt food: at the first burn in the remotely chosen level, the kitchen stops, the guide says what
/// to do, and the hand points at the burnt station, then at the trash station once the chef has the burnt item.
/// When the item is thrown away the level resumes and the lesson is saved as done. Lives on the tutorial controller's
/// object; the controller calls `Init` at every level start.
class TutorialBurn : public Component {
public:
    std::string tutorialName;
    std::string tutorialID;
    Ref<Tutorial> _currentTutorialObject;
    Ref<StationControl> foodBurnedAtStation;
    /// The start waits for a free hand of the chef.
    bool isBurnTriggerred = false;
    List<Ref<ABaseStation>> _tutorialObjectList;
    List<Ref<Tutorial>> _recipeTutorialAssetsList;
    std::string _currentTutorialName;
    float tooltipYOffset = 8;
    int _currentTutObjectCounter = 0;
    int currentStationStepsCounter = 1;
    bool checkForWrongClick = false;
    bool isValidClick = false;
    Ref<Object> highlightedObject;
    /// Sorting order of the overlay's canvas + 1, taken at set-up.
    int highLightIndex = 0;
    bool isTutorialIntroTooltip = false;
    bool isBurnTutorialInited = false;
    bool isBurnTutorialStarted = false;
    Vec3 customTooltipOffset;

    void Init();
    void FoodItemBurned(Ref<StationControl> station);
    void PlayerAnyHandGotEmpty();
    void FoodItemPickedUp(Ref<StationControl> station, Ref<Food> food);
    void ItemTrashed(Ref<StationControl> station, Ref<Food> food);
    void LevelResult(bool levelResult);

    AUTHORED(TutorialBurn, tooltipYOffset)

protected:
    void Awake() override;
    void Update() override;

private:
    bool Due() const;
    void RegisterFoodBurnCallback();
    /// The burn-complete and trash-complete listeners off every station.
    void UnRegisterFoodBurnCallback();
    void RegisterTrashCallback();
    void WaitForFreeHand(bool on);
    void StartBurnTutorial(const Ref<StationControl>& station);
    Ref<StationControl> TrashStation() const;
    void SetTrashTutorialData(const Ref<StationControl>& station, const Ref<StationControl>& trash);
    void FireBurnTutorialEvent(int subStep);
    void RegisterTutorialActivityListener();
    void UnRegisterTutorialActivityListener();
    void InputAcceptedCallback(Ref<ABaseStation> tapped) { OnMouseClicked(tapped); }
    void PlayerReachedToPointCallback(Ref<ABaseStation>) {}
    void ShowTooltipMSG(TOOLTIPCHARPOSITION position, const std::string& text, bool closeOnTap, bool tapToContinue);
    void TooltipClosedCallback();
    void GoForTutorialNextStep();
    void ShowTutorialHand(const Ref<ABaseStation>& target);
    void ShowTutorialHandNew(const Ref<ABaseStation>& target);
    void GetSpecificObjectUp(const Ref<Object>& target, int order);
    void ResetSpecificUpObject(const Ref<Object>& target);
    void HideTutorialHand();
    void PlayTutSFX(SFXName sound);
    void OnMouseClicked(Ref<ABaseStation> tapped);
    void ResetBurnTutorial();
    /// Ends the shown lesson (targets, hand, blockers, listeners of the run, the run's objects) and lets the
    /// stations cook again; the burn listeners stay.
    void EndRun();
    /// Whether the chef can still do the current step: take the burnt food at its station, or carry something to
    /// the bin.
    bool StepCanBeDone() const;
    /// Gives the level back when the step can no longer be done, and waits for a free hand again while the burnt
    /// food is still on its station (else for the next burn).
    void PullBack();

    bool resultListening = false;
    bool burnListening = false;
    bool trashListening = false;
    bool handListening = false;
    bool activityListening = false;
};
