/*
 * Backs the developer buttons that push a level towards a win, a loss or higher counts, and breaks
 * the chef streak on quitting when that counts as a loss. Most Test methods act on the level rules
 * through Rules(), while the two goal cheats rewrite the HUD's own labels, bar and marks. Where
 * the manager, rules or provider is absent, the step that needs it is skipped.
 */
#include "base/Text.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

namespace {

LevelDataHandler* Rules() {
    auto manager = GameManager::instance.TryGet();
    return manager ? manager->levelDataHandler.TryGet() : nullptr;
}

void BackToKitchen() {
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) flow->backScreenElement = flow->kitchenScreen;
}

} // namespace

void KitchenScreenController::ShowCheatButtons() {
    bool on = DevSettings::IsCheatEnable();
    for (auto& button : cheatButtons)
        if (button) button->SetActive(on);
}

void KitchenScreenController::TestCheat() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->economy) return;
    provider->economy->AddGems(100);
    provider->economy->AddCurrency(0, 10000);
    provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

void KitchenScreenController::TestComplete() {
    // Passing the full targets brings the HUD to its met state: a target of 500 reads "500/500"
    // with a full bar, and the sub-goal has 0 left, which takes its completed branch.
    UpdateGoalCheat(targetGoal);
    UpdateSubGoalCheat(_levelGoalsData.subGoalCount);
    if (auto rules = Rules()) rules->SetGoalMet();
    BackToKitchen();
}

void KitchenScreenController::UpdateGoalCheat(int value) {
    currentGoal = value;
    if (currentGoalText) currentGoalText->SetText(ToText(currentGoal) + "/" + ToText(targetGoal));
    // The cast keeps the fraction: 50 of 200 fills 0.25, where whole numbers would give 0. A
    // target of 0 shows a full bar instead of dividing by zero.
    if (goalFillBar) goalFillBar->fillAmount = targetGoal > 0 ? static_cast<float>(currentGoal) / targetGoal : 1.0f;
    CompleteMainGoal(1);
}

void KitchenScreenController::UpdateSubGoalCheat(int value) {
    // The value is progress made, but the label shows what is left: 3 of 5 shows 2. At 0 or below,
    // the number and its backing give way to the mark.
    int left = _levelGoalsData.subGoalCount - value;
    if (left > 0) {
        if (subgoalStatus) subgoalStatus->SetActive(false);
        if (subGoalText) subGoalText->SetText(ToText(left));
        return;
    }
    if (subGoalText) subGoalText->object().SetActive(false);
    if (subgoalTextBG) subgoalTextBG->SetActive(false);
    // A goal type that IfPositive turns down gets no mark, though its number is already hidden by
    // now.
    if (!GenericUtilities::IfPositive(_levelGoalsData.subGoalType)) return;
    if (subgoalStatus) subgoalStatus->SetActive(true);
    if (subgoalStatusImage && !complete.empty()) subgoalStatusImage->sprite = complete;
}

void KitchenScreenController::TestNotComplete() {
    if (auto rules = Rules()) rules->InstantExpireTimer();
}

void KitchenScreenController::TestGoalNotReached() {
    if (auto rules = Rules()) rules->InstantSubGoalExpire();
    BackToKitchen();
}

void KitchenScreenController::TestAddPatience(int n) {
    if (auto rules = Rules()) rules->PatienceCollected(n);
}

void KitchenScreenController::TestAddHappyCustomer(int n) {
    if (auto rules = Rules()) rules->HappyCustomerCollected(n);
}

void KitchenScreenController::TestChefTurnOn() {
    auto manager = GameManager::instance.TryGet();
    auto chef = manager ? manager->chefController : Ref<ChefController>();
    if (!chef) return;
    chef->object().SetActive(true);
    // The chef and the object holding its animation are switched on separately, both before the
    // idle animation is started.
    if (chef->anim) chef->anim->object().SetActive(true);
    chef->PlayAnim(chef->idleAnim, 1, true);
}

void KitchenScreenController::OnApplicationQuit() {
    // Leaving a level by quitting the application breaks the chef streak.
    if (auto streak = ChefStreakManager::_instance.TryGet(); streak && streak->LossCounts(true))
        streak->LoseStreak(true, true);
}
