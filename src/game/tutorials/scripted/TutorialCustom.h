#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "engine/scene/Object.h"
#include "game/tutorials/data/TutorialRecords.h"

#include <functional>

class ABaseStation;
class StationControl;
class Food;
struct StationFoodData;
enum class Process : std::int32_t;

/// A walk-through that a level row triggers after a tutorial customer is served: station by station, one text per
/// process started, at a tenth of the cooking time. It runs under the food item tutorial's pause; its end callback
/// gives the level back. Bad data or a level result end it cleanly.
class TutorialCustom : public Component {
public:
    int _currentStep = 0;
    int _currentSubStep = 0;
    CustomTutorialInfo currentCustomTut;
    int _tutIndex = -1;
    bool isTutorialIntroTooltip = false;
    bool checkForWrongClick = false;
    bool isValidClick = false;
    List<Ref<Object>> highlightedObject;
    bool isCurrentTutCompleted = false;
    Vec3 customToolTipOffset;
    List<AspectRatioSpecific> aspectRatioSpecific;
    List<Ref<Object>> highligtedCircleObjList;

    void Init(int tutIndex, std::function<void()> customTutOverAction);
    bool IsRunning() const { return running; }

protected:
    void Update() override;

private:
    void RegisterCallbacks(bool on);
    void StartTut();
    Routine ShowTutWithDelay(float seconds);
    void ShowTut();
    Ref<StationControl> StepStation() const;
    /// The step's hand, lifted station (and its external container) and highlight circle.
    void ShowTutorialHand(const Ref<StationControl>& station);
    void ShowTutorialHandNew(const Ref<StationControl>& station);
    void HighlightForObject(const Ref<StationControl>& station);
    void HighLightCorrectObject(const Ref<Object>& object);
    void RemoveHighlights();
    void OnStationInteracted(StationFoodData data, Process phase);
    void ProcessStarted();
    void ProcessEnded();
    bool IsCorrectObjectClicked(const Ref<ABaseStation>& tapped) const;
    void InputAcceptedCallback(Ref<ABaseStation> tapped);
    void OnMouseClicked(const Ref<ABaseStation>& tapped);
    void FoodItemPickedUp(Ref<StationControl> station, Ref<Food> food);
    void LevelResult(bool won);
    void Fail(const std::string& why);
    void ResetCustomTutorial();

    std::function<void()> _customTutOverAction;
    bool running = false;
    bool listening = false;

public:
    AUTHORED(TutorialCustom)
};
