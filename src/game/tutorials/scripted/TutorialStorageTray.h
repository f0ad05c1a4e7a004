#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "engine/scene/Object.h"
#include "game/tutorials/data/Tutorial.h"

#include <string>

class ABaseStation;
class StationControl;

/// From the third level of a cuisine on, until a level with it is won: shows the storage tray once per level, with
/// an introduction and a hand on the tray, under the tutorial pause; the lesson ends when the chef reaches the tray.
/// Stations keep cooking meanwhile.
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
    Vec3 customToolTipOffset;
    int indexVal = 0;
    List<AspectRatioSpecific> aspectRatioSpecific;

    void Init();

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<ABaseStation> Storage() const;
    Routine InitWithDelay();
    bool IsStorageStationUnlocked() const;
    void Initialize();
    void StartStorageTrayTutorial();
    void SetStorageTutorialData();
    void RegisterTutorialActivityListener(bool on);
    void ShowTooltipMSG(TOOLTIPCHARPOSITION position, const std::string& text, bool closeOnTap, bool tapToContinue);
    void TooltipCloseStartCallback();
    void TooltipClosedCallback();
    void GoForTutorialNextStep();
    void ShowTutorialHand(const Ref<ABaseStation>& target);
    void LiftTargetAndChef();
    void DropTargetAndChef();
    void OnMouseClicked(Ref<ABaseStation> tapped);
    void HideTutorialHand();
    void ItemTrashed();
    void LevelResult(bool won);
    void ResetStorageTutorial();
    bool resultListening = false;
    bool storageListening = false;
    bool activityListening = false;

public:
    AUTHORED(TutorialStorageTray, FoodStationId, StorageObject)
};
