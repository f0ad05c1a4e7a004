#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/remote/records/InventoryJsonGroup.h"
#include "game/kitchen/customers/ComboTier.h"
#include "game/kitchen/level/GoalType.h"
#include "game/kitchen/level/LevelData.h"
#include "game/ui/tooltips/Barks.h"
#include "game/ui/tooltips/Tooltip.h"

#include <string>

class LevelDataHandler;

namespace Prototypes {

/// Simplified parts of the level's head-up display and small scene scripts, for trying pieces of the game in a
/// test scene. None is reached from the game's own flows.

/// The objective banner: shows a text and fades in, or fades out and hides.
class ObjectiveDisplayMock : public Component {
public:
    Ref<Label> goalText;
    Ref<CanvasGroup> objectiveGroup;

    void ShowObjective(const std::string& text);
    void HideObjective();
    /// Moves the group's alpha toward `target` by `rate` per second; at the target hides the group when asked.
    Routine SetOpacity(float target, float rate, bool hide);

    AUTHORED(ObjectiveDisplayMock, goalText, objectiveGroup)
    OPERATIONS(ObjectiveDisplayMock, ShowObjective, HideObjective)
};

/// The goal and sub-goal lines of the loaded level.
class GoalMock : public Component {
public:
    Ref<Label> goalMockText;
    Ref<Label> subGoalText;
    Ref<Label> goalValText;
    Ref<Label> subGoalValText;
    Ref<LevelDataHandler> handlerRef;
    GOALTYPE goalType = GOALTYPE::NA;
    GOALTYPE subGoalType = GOALTYPE::NA;
    float goalVal = 0;
    float subGoalVal = 0;

    void SetGoalUI();
    void UpdateGoalVal(int value);
    void UpdateSubGoalVal(float value);

    AUTHORED(GoalMock, goalMockText, subGoalText, goalValText, subGoalValText)
    OPERATIONS(GoalMock, SetGoalUI, UpdateGoalVal, UpdateSubGoalVal)
};

/// The combo bar's three tier fills.
class MockComboBarUI : public Component {
public:
    List<Ref<Image>> tiers;

    void ResetFills();
    void OnPhaseOneUpdate(float value);
    void OnPhaseTwoUpdate(float value);
    void OnPhaseThreeUpdate(float value);
    void ThresholdCallback(int tier, const ComboTier& tierRecord);

    AUTHORED(MockComboBarUI, tiers)
    OPERATIONS(MockComboBarUI, ResetFills, OnPhaseOneUpdate, OnPhaseTwoUpdate, OnPhaseThreeUpdate)

protected:
    void Start() override;

private:
    void Fill(int index, float value);
};

/// The level timer's text.
class TimerMock : public Component {
public:
    Ref<LevelDataHandler> handlerRef;
    Ref<Label> timerText;

    void SetUp();
    void EnableTimer(float secondsLeft);

    AUTHORED(TimerMock, timerText)
    OPERATIONS(TimerMock, SetUp, EnableTimer)
};

class HideableButton : public Component {
public:
    Ref<Button> nextlevelButton;

    void ShowButton();
    void HideButton();

    AUTHORED(HideableButton, nextlevelButton)
    OPERATIONS(HideableButton, ShowButton, HideButton)
};

/// Reads a level table at start and logs the customers of every level.
class BridgeTester : public Component {
public:
    std::string asset;
    LevelDataBridge lvl;

    AUTHORED(BridgeTester, asset)

protected:
    void Start() override;
};

/// Shows a random bark in a tooltip.
class CustomerTest : public Component {
public:
    RandomBark randomBark;

    void TestFn3(const Ref<Tooltip>& tooltip);

    AUTHORED(CustomerTest, randomBark)
};

/// Values for trying the inspector; no behaviour.
class Test : public Component {
public:
    RandomBark randomBark;
    int value = 0;
    int value2 = 0;
    Ref<Tooltip> tooltip;

    AUTHORED(Test, randomBark, value, value2, tooltip)
};

/// The authoring of the default inventory group: export to and import from its JSON file in the project.
class InventoryDataCreator {
public:
    static constexpr const char* DefaultInventoryFile = "Assets/RemoteJson/DefaultInventoryData.json";

    RemoteUtility::InventoryJsonGroup defaultInventoryData;

    /// Writes the group, as JSON, to the file below `projectFolder`; answers whether it was written.
    bool ExportJson(const std::string& projectFolder) const;
    /// Reads the file back into the group; answers whether it was read.
    bool ImportJson(const std::string& projectFolder);
};

} // namespace Prototypes
