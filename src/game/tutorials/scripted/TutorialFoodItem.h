#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Maths.h"
#include "engine/scene/Object.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/Tutorial.h"
#include "game/tutorials/data/TutorialRecords.h"

#include <string>

class ABaseStation;
class StationControl;
class CustomerControl;
class ContainerControl;
class TutorialData;
struct LevelData;
struct Order;

/// The guided first orders: when a tutorial customer of the level row sits down, the first of its orders that has
/// a guide is walked through, station by station and then to the customer, under the tutorial pause, with cooking
/// at a tenth of its time and every tap on another object swallowed. Enabled by the controller; it disables
/// itself when the level's last tutorial customer is done.
class TutorialFoodItem : public Component {
public:
    int totalTutorialCustomers = 0;
    int currentTutorialCustomer = 0;
    int _currentTutObjectCounter = 0;
    Shared<TutorialData> tutorialData;
    bool doShowTutorial = false;
    bool checkForWrongClick = false;
    bool isValidClick = false;
    List<std::string> tutorialNames;
    List<Ref<ABaseStation>> _tutorialObjectList;
    List<Ref<Tutorial>> _recipeTutorialAssetsList;
    Ref<Tutorial> _currentTutorialObject;
    /// The template copied once per guided food.
    Ref<Tutorial> foodTutorialObject;
    Ref<CustomerControl> _currentCustomer;
    Shared<Order> _currentOrder;
    std::string _currentTutorialName;
    std::string _currentTutorialRecipe;
    int currentStationStepsCounter = 1;
    List<Ref<Object>> highlightedObject;
    bool isFoodTutorialCompleted = false;
    bool isTutorialIntroTooltip = false;
    Vec3 customToolTipOffset;
    int stepCounter = 0;
    List<AspectRatioSpecific> aspectRatioSpecific;
    ChefAnimations chefAnim;
    bool isLastStep = false;
    List<Ref<Object>> highligtedCircleObjList;
    std::string currentTutorialId;

protected:
    /// Starts disabled: the controller enables it when its lesson is due.
    void Awake() override { SetEnabled(false); }
    void OnEnable() override;
    void Update() override;

private:
    Ref<TutorialController> Controller() const;
    void Initialise();
    void RegisterSeatListeners(bool on);
    void RegisterGuideListeners(bool on);
    void OnCustomerCreated(Ref<CustomerControl> seat);
    void OnOrderGiven(Ref<CustomerControl> seat);
    void OnCustomerServed(Ref<CustomerControl> seat);
    void OnCoinsCollectedAnalytics(Ref<CustomerControl> seat);
    void OnCoinsCollectedAfterCoinTutorial(Ref<CustomerControl> seat);
    void OnLevelResult(bool won);
    bool BuildGuide(const Shared<Order>& order, const TutorialInfo& info);
    Routine StartGuideAfter(float seconds);
    void ShowTooltip(const GuideTooltip& tooltip);
    void OnTooltipCloseStart();
    void OnTooltipClosed();
    void GoToNextStep();
    void AddServeStep();
    void OnInputAccepted(Ref<ABaseStation> tapped);
    void OnPlayerReached(Ref<ABaseStation> reached);
    void OnTimerCompleted(Ref<ABaseStation> station, std::string kind);
    void OnItemPlaced(Ref<StationControl> station);
    void OnItemPickedUp(Ref<StationControl> station);
    void LiftTarget();
    void DropLifted();
    void ContinueAfterCustomer();
    /// The custom tutorial the level row triggers after the customers done so far, or -1.
    int CustomTutorialIndex() const;
    bool StartCustomTutorial();
    void FinishCustomerWithoutGuide();
    void ResetTutorial();
    void EndTutorial();
    bool AllCustomersDone() const { return currentTutorialCustomer >= totalTutorialCustomers; }
    const StepTextAndPosition* CurrentSubStep() const;

    Shared<LevelData> levelRow;
    bool seatListeners = false;
    bool guideListeners = false;
    bool resultListener = false;

public:
    AUTHORED(TutorialFoodItem, foodTutorialObject)
};
