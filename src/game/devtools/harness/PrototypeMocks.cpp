/*
 * Small scene components write values into labels, fills and scene objects, each working alone
 * with no state shared between them. References are tested before use, so a scene may leave
 * widgets unassigned. The goal lines and the timer find the level data handler through
 * GameManager, and the goal lines also subscribe to its coin callback, which then rewrites the
 * main goal text. The last part carries the default inventory between memory and a JSON file under
 * a project folder.
 */
#include "game/devtools/harness/PrototypeMocks.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "platform/files/FileStore.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Prototypes {

REGISTER(ObjectiveDisplayMock)
REGISTER(GoalMock)
REGISTER(MockComboBarUI)
REGISTER(TimerMock)
REGISTER(HideableButton)
REGISTER(BridgeTester)
REGISTER(CustomerTest)
REGISTER(Test)

// ---- Objective banner ----

void ObjectiveDisplayMock::ShowObjective(const std::string& text) {
    // The label is written before the group is tested, so the text changes even in a scene that
    // has no group.
    if (goalText) goalText->SetText(text);
    if (!objectiveGroup) return;
    // Alpha drops to zero before the object is activated, so the banner never appears at its old
    // opacity and a repeated call fades in from nothing.
    objectiveGroup->alpha = 0;
    objectiveGroup->object().SetActive(true);
    StartRoutine(SetOpacity(1, 1, false));
}

void ObjectiveDisplayMock::HideObjective() {
    if (objectiveGroup) StartRoutine(SetOpacity(0, 1, true));
}

// Runs as a routine, one step per frame, so the fade lasts the alpha distance divided by `rate`:
// from 0 to 1 at rate 1 takes about a second.
Routine ObjectiveDisplayMock::SetOpacity(float target, float rate, bool hide) {
    // The group is tested again after each wait because it can go away while the routine is
    // suspended. The exact float comparison ends the loop because the clamped step lands on
    // `target` itself.
    while (objectiveGroup && objectiveGroup->alpha != target) {
        float step = Time::DeltaTime() * rate;
        float alpha = objectiveGroup->alpha;
        // The clamp prevents overshoot: with target 1, alpha 0.98 and step 0.05, the minimum of 1
        // and 1.03 is 1. Going down to 0 from 0.02, the maximum of 0 and -0.03 is 0.
        objectiveGroup->alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
        co_await WaitFrame();
    }
    if (hide && objectiveGroup) objectiveGroup->object().SetActive(false);
}

// ---- Goals ----

void GoalMock::SetGoalUI() {
    auto* game = GameManager::instance.TryGet();
    handlerRef = game ? game->levelDataHandler : Ref<LevelDataHandler>();
    auto level = handlerRef ? handlerRef->GetLoadedLevel("GetLoadedLevel") : nullptr;
    // A null game, handler or level all end here with the labels untouched. Past this point the
    // handler is known to be set, which is why the subscription at the end does not test it.
    if (!level) return;
    goalType = level->goalType;
    goalVal = level->goalTarget;
    subGoalType = level->subTarget;
    subGoalVal = level->subTargetGoal;
    if (goalMockText) goalMockText->SetText(std::string(EnumName(goalType)));
    if (goalValText) goalValText->SetText("0/" + ToText(goalVal));
    bool hasSubGoal = subGoalType != GOALTYPE::NA;
    if (subGoalText) subGoalText->object().SetActive(hasSubGoal);
    if (subGoalValText) subGoalValText->object().SetActive(hasSubGoal);
    if (hasSubGoal) {
        if (subGoalText) subGoalText->SetText(std::string(EnumName(subGoalType)));
        // The sub-goal line shows its target over itself.
        if (subGoalValText) subGoalValText->SetText(ToText(subGoalVal) + "/" + ToText(subGoalVal));
    }
    // Subscribed last, once goalVal is stored, because the callback prints it as the part after
    // the slash.
    handlerRef->SetCoinCallback(Delegate<int>(this, &GoalMock::UpdateGoalVal));
}

void GoalMock::UpdateGoalVal(int value) {
    if (goalValText) goalValText->SetText(ToText(value) + "/" + ToText(goalVal));
}

// SetGoalUI does not subscribe this one; it is offered as an operation for the scene to call.
void GoalMock::UpdateSubGoalVal(float value) {
    if (subGoalValText) subGoalValText->SetText(ToText(value) + "/" + ToText(subGoalVal));
}

// ---- Combo bar ----

void MockComboBarUI::Start() {
    ResetFills();
}

void MockComboBarUI::ResetFills() {
    for (auto& tier : tiers)
        if (tier) tier->fillAmount = 0;
}

// `value` is a percentage and fillAmount a fraction, so 45 becomes 0.45. An index past the list or
// an empty slot is ignored, which lets a scene author fewer than three tiers. There is no lower
// bound test, so callers must not pass a negative index.
void MockComboBarUI::Fill(int index, float value) {
    if (index < tiers.Count() && tiers[index]) tiers[index]->fillAmount = value / 100;
}

void MockComboBarUI::OnPhaseOneUpdate(float value) {
    Fill(0, value);
}

void MockComboBarUI::OnPhaseTwoUpdate(float value) {
    Fill(1, value);
}

void MockComboBarUI::OnPhaseThreeUpdate(float value) {
    Fill(2, value);
}

void MockComboBarUI::ThresholdCallback(int, const ComboTier&) {
    QelDebug::Log("Threshold was reached");
}

// ---- Timer ----

void TimerMock::SetUp() {
    if (auto* game = GameManager::instance.TryGet()) handlerRef = game->levelDataHandler;
}

void TimerMock::EnableTimer(float secondsLeft) {
    if (!timerText) return;
    // Zero and below count as expired. A remainder of 0.4 passes this test and is shown as 0 after
    // rounding.
    if (secondsLeft <= 0) {
        timerText->SetText("Level Time Expired");
        return;
    }
    // Halves round to even.
    timerText->SetText("Timer:" + ToText(static_cast<int>(std::nearbyint(secondsLeft))));
}

// ---- Button ----

void HideableButton::ShowButton() {
    if (nextlevelButton) nextlevelButton->object().SetActive(true);
}

void HideableButton::HideButton() {
    if (nextlevelButton) nextlevelButton->object().SetActive(false);
}

// ---- Level table ----

void BridgeTester::Start() {
    // An absent table is thrown inside Try, so it takes the same route as an exception from the
    // parse.
    Try("BridgeTester", [&] {
        auto text = GameServices::Content().Read(asset);
        if (!text) throw InvalidOperationError("No level table " + asset);
        lvl = LevelDataBridge::FromText(*text);
        for (const auto& level : lvl.loadedData)
            if (level)
                for (const auto& customer : level->customerGroup)
                    if (customer) QelDebug::Log(customer->customerName);
    });
}

// ---- Barks ----

void CustomerTest::TestFn3(const Ref<Tooltip>& tooltip) {
    if (!tooltip) return;
    // The key has to be in place before ShowTooltip, so that the tooltip opens with the newly
    // drawn bark.
    tooltip->localizationKey = randomBark.GetRandomBark();
    tooltip->ShowTooltip();
}

// ---- Default inventory ----

bool InventoryDataCreator::ExportJson(const std::string& projectFolder) const {
    auto path = std::filesystem::path(projectFolder) / DefaultInventoryFile;
    std::error_code error;
    // The error_code overload keeps a failed directory creation from throwing. The stream then
    // cannot open, and the method answers false.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToJson(defaultInventoryData);
    return static_cast<bool>(out);
}

bool InventoryDataCreator::ImportJson(const std::string& projectFolder) {
    std::ifstream in(std::filesystem::path(projectFolder) / DefaultInventoryFile, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    // The group is assigned only after FromJson returns, so text that fails to parse leaves the
    // previous group in place.
    return Try("InventoryDataCreator",
               [&] { defaultInventoryData = FromJson<RemoteUtility::InventoryJsonGroup>(text.str()); });
}

} // namespace Prototypes
