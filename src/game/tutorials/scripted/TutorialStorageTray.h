#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "engine/scene/Object.h"
#include "game/tutorials/data/Tutorial.h"

#include <string>

class ABaseStation;
class Food;
class StationControl;

/// From the third level of a cuisine on, until a level with it is won: shows the storage tray once per level, the
/// first time the chef holds food in both hands, with an introduction and a hand on the tray, under the tutorial
/// pause; the lesson ends when the chef reaches the tray. Stations keep cooking meanwhile.
class TutorialStorageTray : public Component {
public:
    std::string tutorialName;
    std::string tutorialID;
    Ref<Tutorial> _currentTutorialObject;
    Ref<StationControl> foodToBeStored;
    List<Ref<ABaseStation>> _tutorialObjectList;
    List<Ref<Tutorial>> _recipeTutorialAssetsList;
    std::string _currentTutorialName;
    int _currentTutObjectCounter = 0;
    int currentStationStepsCounter = 1;
    bool checkForWrongClick = false;
    bool isValidClick = false;
    Ref<Object> highlightedObject;
    bool isTutorialIntroTooltip = false;
    bool isStorageTutorialInited = false;
    bool isStorageTrayTutorialStarted = false;
    /// The `Stations` member name of the station whose food the lesson is about.
    std::string FoodStationId = "Station02";
    /// The storage tray, carrying a `ContainerControl`.
    Ref<Object> StorageObject;
    /// The station component of `StorageObject`, taken when the component is created.
    Ref<ABaseStation> _storageControl;
    /// Sorting order of the overlay's canvas + 1, taken at set-up.
    int highLightIndex = 0;
    /// Set while a start through `StorageTrayTutorialCallback` waits for a free hand.
    bool isStorageTriggerred = false;
    Vec3 customToolTipOffset;
    int indexVal = 0;
    List<AspectRatioSpecific> aspectRatioSpecific;

    void Init();
    /// Starts the lesson for that station at once when the chef has a free hand or the station takes what the chef
    /// carries; otherwise as soon as a hand gets free.
    void StorageTrayTutorialCallback(Ref<StationControl> station);
    /// Shows or hides the chef's last child object.
    void PlayerMask(bool show);

protected:
    void Awake() override;
    void Update() override;

private:
    Routine InitWithDelay();
    bool IsStorageStationUnlocked() const;
    /// The chef's hands are both full and nothing else has the screen: the moment the lesson speaks of.
    bool HandsFullAndFree() const;
    void Initialize();
    void RegisterStorageReachedCallback();
    void UnRegisterStorageReachedCallback();
    void StartStorageTrayTutorial();
    void SetStorageTutorialData();
    void RegisterTutorialActivityListener();
    void UnRegisterTutorialActivityListener();
    void InputAcceptedCallback(Ref<ABaseStation> tapped) { OnMouseClicked(tapped); }
    void PlayerReachedToPointCallback(Ref<ABaseStation>) {}
    void ItemPickedUp(Ref<StationControl>, Ref<Food>) {}
    void PlayerAnyHandGotEmpty();
    void ShowTooltipMSG(TOOLTIPCHARPOSITION position, const std::string& text, bool closeOnTap, bool tapToContinue);
    void TooltipCloseStartCallback();
    void TooltipClosedCallback();
    void GoForTutorialNextStep();
    void ShowTutorialHand(const Ref<ABaseStation>& target);
    void ShowTutorialHandNew(const Ref<ABaseStation>& target);
    /// The current target at order 3 and the chef's movement object at order 4, on the layer "Tutorial".
    void GetSpecificObjectUp();
    void ResetSpecificUpObject();
    void OnMouseClicked(Ref<ABaseStation> tapped);
    void HideTutorialHand();
    void FTUE_tap_on_storage_tray();
    void ItemTrashed();
    void LevelResult(bool won);
    void ResetStorageTutorial();
    void PlayTutSFX(SFXName sound);
    /// The introduction's and the step's analytics names, each sent as a message and as an event.
    void FoodIntroAnalyticsEvents();
    void FoodGuideAnalyticsEvents();
    static void FireTutorialDataAnalyticsEvent(const std::string& name);
    bool resultListening = false;
    bool storageListening = false;
    bool activityListening = false;
    bool handListening = false;
    /// The lesson waits in this level for the chef's hands to fill.
    bool waitingForFullHands = false;
    /// The lesson showed in this level: a win then counts it as taught.
    bool taughtThisLevel = false;
    RoutineHandle waitRoutine;

public:
    AUTHORED(TutorialStorageTray, FoodStationId, StorageObject)
};
