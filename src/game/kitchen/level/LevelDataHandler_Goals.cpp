/*
 * Turns kitchen events into goal progress and carries a failed sub or tertiary goal through to its
 * popup. Event methods raise counters in the shared levelData, then compare them with the targets
 * in currentLoadedLevel; without a loaded level the goal part is skipped. Goals to be reached end
 * in met flags, while goals that cap bad events go through CountNegativeGoal to
 * OnSubGoalNotReached. That method stops the game, fills the result records from levelData and
 * starts a delayed routine that highlights the cause before the popup. isLevelEndSequenceBegan
 * keeps a second failure out until that routine has finished.
 */
#include "base/Text.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/levelscreens/SubGoalPatchController.h"

#include <algorithm>

namespace {

GameManager* Manager() {
    return GameManager::instance.TryGet();
}

// Kinds whose count must stay at zero in OnSubGoalMet. CUSTOMERSEXITED is not among them because
// it tolerates a number of exits, so MeetByCheat tests for it separately.
bool IsNegative(GOALTYPE kind) {
    switch (kind) {
    case GOALTYPE::ANGRYCUSTOMERS:
    case GOALTYPE::ANGRYTHREASHOLD:
    case GOALTYPE::TRASH:
    case GOALTYPE::BURNEDITEMS: return true;
    default: return false;
    }
}

// Without a game manager the records report 0 attempts.
int Attempts(bool main) {
    auto manager = Manager();
    if (!manager) return 0;
    return main ? manager->GetMainGoalAttempts() : manager->GetSubGoalAttempts();
}

} // namespace

std::string LevelCompletedData::ToString() const {
    return Format(
        "Level Complete Data\nGoal Final {0}\nSub Goal Final {1}\nHappy {2}\nNormal {3}\nAngry {4}\nLeft {5}\n",
        goalFinalCount, subGoalFinalCount, happyCustomerCount, normalCustomerCount, angryCustomerCount,
        leftCustomerCount);
}

// The coin total rises in every level, but only a coin goal reacts to it. goalMet is recomputed
// from the total on each call instead of being latched, because ReduceTrashValue can take coins
// away again.
void LevelDataHandler::CoinCollected(int val) {
    levelData.coins.AddVal(val, false);
    coinCollectedCallback(levelData.coins.value);
    if (!currentLoadedLevel || currentLoadedLevel->goalType != GOALTYPE::COINS) return;
    levelData.goalCount += val;
    goalUpdate(levelData.coins.value);
    levelData.goalMet = currentLoadedLevel->goalTarget <= levelData.coins.value;
}

// The total is read before and after the deduction, as AddVal may take less than val. If 30 coins
// drop to 0 for a val of 50, goalCount loses 30, while the HUD effect still receives 50. A met
// coin goal can become unmet here.
void LevelDataHandler::ReduceTrashValue(int val) {
    int before = levelData.coins.value;
    levelData.coins.AddVal(-val, true);
    if (auto hud = FindObjectOfType<KitchenScreenController>()) hud->EffectOnTrashItem(static_cast<float>(val));
    if (!currentLoadedLevel || currentLoadedLevel->goalType != GOALTYPE::COINS) return;
    // The coin goal loses only what the coins really lost, so it stays equal to the coin total.
    levelData.goalCount -= before - levelData.coins.value;
    goalUpdate(levelData.coins.value);
    levelData.goalMet = currentLoadedLevel->goalTarget <= levelData.coins.value;
}

// Patience is summed whatever the goal is, since SetWinData reports it. goalMet is only ever set
// to true here, unlike in the coin methods.
void LevelDataHandler::PatienceCollected(int val) {
    levelData.patienceCollected += val;
    if (!currentLoadedLevel || currentLoadedLevel->goalType != GOALTYPE::PATIENCE) return;
    levelData.goalCount += val;
    goalUpdate(levelData.patienceCollected);
    if (currentLoadedLevel->goalTarget <= levelData.patienceCollected) levelData.goalMet = true;
}

void LevelDataHandler::ServeCustomers() {
    ++levelData.servedCustomers;
    if (!currentLoadedLevel || currentLoadedLevel->goalType != GOALTYPE::SERVECUSTOMERS) return;
    ++levelData.goalCount;
    goalUpdate(levelData.servedCustomers);
    if (currentLoadedLevel->goalTarget <= levelData.servedCustomers) levelData.goalMet = true;
}

// Each call counts as one dish first, whatever its type, and then as a main dish, snack or drink.
// Values other than 1, 2 and 3 stop after the dish count.
void LevelDataHandler::EatablesServed(OrderType orderType) {
    ServeDishes();
    if (!currentLoadedLevel) return;
    auto isSubOrTertiary = [this](GOALTYPE kind) {
        return currentLoadedLevel->subTarget == kind || currentLoadedLevel->tertiaryTarget == kind;
    };
    switch (static_cast<int>(orderType)) {
    case 1:
        // mainDishesServed and snacksServed grow only when the sub or tertiary goal asks for that
        // kind. Drinks have no such test, so drinksServed grows for each drink in a loaded level,
        // and CountPositiveSubOrTertiary filters by goal.
        if (isSubOrTertiary(GOALTYPE::SERVEMAINDISH)) MainDishesServed();
        break;
    case 2:
        if (isSubOrTertiary(GOALTYPE::SERVESNACKS)) SnacksServed();
        break;
    case 3: DrinksServed(); break;
    default: break;
    }
}

// One dish can advance the main goal and the tertiary goal together, so the two tests are
// independent. The main goal compares the raw dish counter, while OnTertiaryGoalMet compares
// tertiaryGoalCount.
void LevelDataHandler::ServeDishes() {
    ++levelData.servedDishes;
    if (!currentLoadedLevel) return;
    if (currentLoadedLevel->goalType == GOALTYPE::SERVEDISHES) {
        ++levelData.goalCount;
        goalUpdate(levelData.servedDishes);
        if (currentLoadedLevel->goalTarget <= levelData.servedDishes) levelData.goalMet = true;
    }
    if (currentLoadedLevel->tertiaryTarget == GOALTYPE::SERVEDISHES) {
        ++levelData.tertiaryGoalCount;
        tertiarygoalUpdate(levelData.servedDishes);
        OnTertiaryGoalMet();
    }
}

// The caller has already raised counter, and that value is what the listeners are shown. The
// target is compared with subGoalCount or tertiaryGoalCount instead. The sub goal is tested
// against its target here; the tertiary goal is handed over untested because OnTertiaryGoalMet
// makes the comparison itself.
void LevelDataHandler::CountPositiveSubOrTertiary(GOALTYPE kind, int counter) {
    if (!currentLoadedLevel) return;
    if (currentLoadedLevel->subTarget == kind) {
        ++levelData.subGoalCount;
        subgoalUpdate(counter);
        if (currentLoadedLevel->subTargetGoal <= levelData.subGoalCount) OnSubGoalMet();
    }
    if (currentLoadedLevel->tertiaryTarget == kind) {
        ++levelData.tertiaryGoalCount;
        tertiarygoalUpdate(counter);
        OnTertiaryGoalMet();
    }
}

void LevelDataHandler::MainDishesServed() {
    CountPositiveSubOrTertiary(GOALTYPE::SERVEMAINDISH, ++levelData.mainDishesServed);
}

void LevelDataHandler::SnacksServed() {
    CountPositiveSubOrTertiary(GOALTYPE::SERVESNACKS, ++levelData.snacksServed);
}

void LevelDataHandler::DrinksServed() {
    CountPositiveSubOrTertiary(GOALTYPE::SERVEDRINKS, ++levelData.drinksServed);
}

void LevelDataHandler::HappyCustomerServed() {
    CountPositiveSubOrTertiary(GOALTYPE::HAPPYCUSTOMERS, ++levelData.happyCustomerServed);
}

// Counts a bad event and fails the level once counter reaches the target: with a target of 3,
// events 1 and 2 only update the display and the third fails. failAtOnce skips that comparison. An
// event can belong to the sub goal, the tertiary goal or both.
void LevelDataHandler::CountNegativeGoal(GOALTYPE kind, int counter, const Ref<Object>& culprit, bool failAtOnce) {
    if (!currentLoadedLevel) return;
    bool sub = currentLoadedLevel->subTarget == kind;
    bool tertiary = currentLoadedLevel->tertiaryTarget == kind;
    if (sub) {
        ++levelData.subGoalCount;
        subgoalUpdate(counter);
    }
    if (tertiary) {
        ++levelData.tertiaryGoalCount;
        tertiarygoalUpdate(counter);
    }
    bool subFails = sub && (failAtOnce || currentLoadedLevel->subTargetGoal <= counter);
    bool tertiaryFails = tertiary && (failAtOnce || currentLoadedLevel->tertiaryTargetGoal <= counter);
    if (!subFails && !tertiaryFails) return;
    // Stored before the failure starts, because the highlight routine later looks up this object.
    // An empty culprit leaves the earlier one in place.
    if (culprit) customerAngryObject = culprit;
    // When both goals fail on the same event, the first call sets isLevelEndSequenceBegan and the
    // second returns at once, so the failure is recorded as the sub goal's.
    if (subFails) OnSubGoalNotReached(true, false);
    if (tertiaryFails) OnSubGoalNotReached(false, true);
}

// The same customer may count for two goal kinds. An ANGRYTHREASHOLD goal fails at its target;
// with a target of 2 the first angry customer passes. An ANGRYCUSTOMERS goal ignores its target.
void LevelDataHandler::AngryThresholdReached(const Ref<Object>& customer) {
    ++levelData.angryThresholdReached;
    PlayChefAnimation(1, static_cast<CHARACTEREMOTES>(2));
    CountNegativeGoal(GOALTYPE::ANGRYTHREASHOLD, levelData.angryThresholdReached, customer, false);
    if (!currentLoadedLevel) return;
    // An angry-customers goal shares the count and fails at the first angry customer.
    if (currentLoadedLevel->subTarget == GOALTYPE::ANGRYCUSTOMERS ||
        currentLoadedLevel->tertiaryTarget == GOALTYPE::ANGRYCUSTOMERS)
        CountNegativeGoal(GOALTYPE::ANGRYCUSTOMERS, levelData.angryThresholdReached, customer, true);
}

void LevelDataHandler::SadThresholdReached() {
    PlayChefAnimation(1, static_cast<CHARACTEREMOTES>(1));
}

// A customer who leaves angry is also an exit, so both counters rise; only the exit counter feeds
// a goal from here.
void LevelDataHandler::AngryCustomersLeft(const Ref<Object>& customer) {
    PlayChefAnimation(1, static_cast<CHARACTEREMOTES>(3));
    ++levelData.angryCustomerLeftUnservd;
    CustomerExited(customer);
}

void LevelDataHandler::CustomerExited(const Ref<Object>& customer) {
    ++levelData.customersExited;
    CountNegativeGoal(GOALTYPE::CUSTOMERSEXITED, levelData.customersExited, customer, false);
}

void LevelDataHandler::ItemTrashed(int) {
    PlayChefAnimation(1, static_cast<CHARACTEREMOTES>(4));
    ++levelData.itemsTrashed;
    CountNegativeGoal(GOALTYPE::TRASH, levelData.itemsTrashed, {}, false);
}

// The station is remembered before counting, because the count may start the failure sequence,
// which highlights that station for a BURNEDITEMS goal.
void LevelDataHandler::ItemBurned(const Ref<Object>& station) {
    QelDebug::Log("Item burned... :: ");
    BurnedStationObject = station;
    ++levelData.itemsBurned;
    CountNegativeGoal(GOALTYPE::BURNEDITEMS, levelData.itemsBurned, {}, false);
}

// Abilities are numbered from 0 while the counters are numbered from 1; any other number changes
// nothing.
void LevelDataHandler::OnComboBarUsed(int ability) {
    if (ability == 0) ++levelData.combo1_used;
    if (ability == 1) ++levelData.combo2_used;
    if (ability == 2) ++levelData.combo3_used;
}

void LevelDataHandler::PlayChefAnimation(int index, CHARACTEREMOTES emote) {
    auto manager = Manager();
    if (manager && manager->chefController) manager->chefController->PlayChefAnim(index, emote);
}

// Judges the sub goal from subGoalCount and overwrites subGoalMet, so a later call can also clear
// it. Kinds not listed, SERVEMAINDISH among them, count as met, so their caller must have checked
// the target already, as CountPositiveSubOrTertiary does.
void LevelDataHandler::OnSubGoalMet() {
    if (!currentLoadedLevel) return;
    int count = levelData.subGoalCount;
    float target = currentLoadedLevel->subTargetGoal;
    bool met = true;
    switch (currentLoadedLevel->subTarget) {
    case GOALTYPE::ANGRYCUSTOMERS:
    case GOALTYPE::ANGRYTHREASHOLD:
    case GOALTYPE::TRASH:
    case GOALTYPE::BURNEDITEMS: met = count < 1; break;
    case GOALTYPE::HAPPYCUSTOMERS: met = target <= count; break;
    // The target is the first number of exits that fails: with a target of 3, two exits still pass
    // and three do not. No exits pass even when the target is 0.
    case GOALTYPE::CUSTOMERSEXITED: met = count == 0 || target > count; break;
    case GOALTYPE::SERVESNACKS:
        QelDebug::Log(Format("Snacks Served : {0}/{1}", count, target));
        met = target <= count;
        break;
    case GOALTYPE::SERVEDRINKS:
        QelDebug::Log("Dinks Served");
        met = target <= count;
        break;
    default: break;
    }
    levelData.subGoalMet = met;
}

// Only kinds that count upwards are judged, and the flag is never cleared here. Callers may
// therefore call it after each event, before the target is reached.
void LevelDataHandler::OnTertiaryGoalMet() {
    if (!currentLoadedLevel) return;
    switch (currentLoadedLevel->tertiaryTarget) {
    case GOALTYPE::HAPPYCUSTOMERS:
    case GOALTYPE::SERVEDISHES:
    case GOALTYPE::SERVESNACKS:
    case GOALTYPE::SERVEDRINKS:
    case GOALTYPE::SERVEMAINDISH:
        if (currentLoadedLevel->tertiaryTargetGoal <= levelData.tertiaryGoalCount) levelData.tertiaryGoalMet = true;
        break;
    default: break;
    }
}

// Entry point for a failed sub or tertiary goal. The guard comes first, so the callbacks, the
// records and the routine run once per sequence even if more events arrive while it plays.
void LevelDataHandler::OnSubGoalNotReached(bool subFailed, bool tertiaryFailed) {
    if (isLevelEndSequenceBegan) return;
    isLevelEndSequenceBegan = true;
    QelDebug::Log(Format("On SubGoal failed............isSubGoalFailed_ = {0}\t\tisTertiaryGoalFailed_ = {1}",
                         subFailed ? "True" : "False", tertiaryFailed ? "True" : "False"));
    auto manager = Manager();
    if (manager) manager->isGameRunning = false;
    isSubGoalFailed = true;
    // These listeners run before the result records are filled, whereas those of
    // levelFinishedCallback and levelEndCallback run after.
    gameResultCallback(false, false);
    if (manager) {
        manager->OnGamePaused();
        manager->OnSubGoalFailed();
    }
    SetGoalNotReachedData();
    // SetLooseData loads the level row when it is missing, so SetWinData has to follow it to find
    // that row. Both must precede levelFinishedCallback, whose listeners can then read finished
    // records.
    SetLooseData(tertiaryFailed ? GOALFAILTYPE::TERTIARY : GOALFAILTYPE::SECONDARY);
    SetWinData();
    PauseTimer();
    StartRoutine(StartSubGoalFailedSequence(tertiaryFailed));
    FireTutorialResultListener(false);
    levelFinishedCallback(false);
    levelEndCallback();
}

// Plays in two timed stages: after the first delay the failed goal is highlighted and the game
// resumes, after the second the highlights go and the popup appears over a paused game. The level
// is tested again after each wait because it may have changed meanwhile.
Routine LevelDataHandler::StartSubGoalFailedSequence(bool tertiaryFailed) {
    co_await WaitRealSeconds(SubgoalFailPanelStartDelay);
    if (currentLoadedLevel) {
        GOALTYPE kind = tertiaryFailed ? currentLoadedLevel->tertiaryTarget : currentLoadedLevel->subTarget;
        HighlightForSubGoalFailObject(kind);
        HighlightSubGoalHUDObject(kind);
    }
    if (auto manager = Manager()) manager->OnGameResumed();
    if (currentLoadedLevel && (currentLoadedLevel->subTarget == GOALTYPE::CUSTOMERSEXITED ||
                               currentLoadedLevel->tertiaryTarget == GOALTYPE::CUSTOMERSEXITED)) {
        // An earlier check is stopped first, so that two of them never steer the same customers.
        if (checkAnimFlip) checkAnimFlip.Stop();
        checkAnimFlip = StartRoutine(CheckAnimationFlip());
    }
    co_await WaitRealSeconds(SubgoalFailPanelEndDelay);
    // The check loops until it finds a leaving customer, so it may still be running here and must
    // end before the highlights are reset.
    if (checkAnimFlip) checkAnimFlip.Stop();
    ResetLevelFailHighlights();
    ShowGoalNotMetPopUp();
    if (auto link = GameLink::instance.TryGet())
        link->PauseGame();
    else if (auto manager = Manager())
        manager->OnGamePaused();
    // Cleared only now, which lets a later failure start its own sequence.
    isLevelEndSequenceBegan = false;
}

// Waits for customers who are walking out, halts them while the first one is shown, and sends them
// on to their spawn points once time runs at normal speed again.
Routine LevelDataHandler::CheckAnimationFlip() {
    auto patch = SubGoalPatchController::instance;
    auto hud = FindObjectOfType<KitchenScreenController>();
    auto showPointer = [&](bool on) {
        if (hud && hud->SubGoalFailPointer) hud->SubGoalFailPointer->SetActive(on);
    };
    // The banner keeps naming the failed goal while the check looks for a leaving guest: without its text it
    // would show a bare icon, and for good when every guest had already gone.
    if (patch && patch->_patchImage) patch->_patchImage->object().SetActive(false);
    showPointer(false);
    List<Ref<CustomerControl>> leaving;
    while (leaving.Count() == 0) {
        // The wait opens the loop so that the continue below still yields a frame; otherwise a
        // missing manager would hang the game.
        co_await WaitFrame();
        auto manager = Manager();
        if (!manager || !manager->customerHandler) continue;
        for (auto& seat : manager->customerHandler->customersList) {
            if (!seat || seat->isLocked || !seat->customer || !seat->customer->animation) continue;
            // A horizontal scale of exactly -1, a mirrored figure, is taken as the sign of
            // leaving. The scan covers all seats, so customers who turn in the same frame are
            // collected together.
            if (seat->customer->animation->transform().localScale.x == -1) leaving.Add(seat);
        }
    }
    for (auto& seat : leaving)
        if (seat && seat->customer) seat->customer->StopMovement();
    // The first guest to leave stands in the cut-off mask, with the goal's text, icon and pointer.
    if (leaving[0]) ShowCutOffMask(leaving[0]->ObjectRef());
    showPointer(true);
    if (patch && patch->SubgoalFailText) patch->SubgoalFailText->object().SetActive(true);
    if (patch && patch->SubgoalIcon) patch->SubgoalIcon->object().SetActive(true);
    if (auto manager = Manager()) manager->OnGamePaused();
    // Holds the customers in place until the time scale is exactly 1; any other speed keeps them
    // waiting.
    while (Time::TimeScale() != 1)
        co_await WaitFrame();
    for (auto& seat : leaving)
        if (seat && seat->customer) seat->customer->SetDestination(seat->customerSpawnPoint);
}

namespace {

/// The count a developer expiry leaves: none for a happy-customers goal, else the target.
int ExpiredCount(GOALTYPE kind, float target) {
    return kind == GOALTYPE::HAPPYCUSTOMERS ? 0 : static_cast<int>(target);
}

/// A developer pass of a goal: a happy-customers goal reaches its target, a negative one forgets its events.
void MeetByCheat(GOALTYPE kind, float target, int& count) {
    QelDebug::Log(EnumName(kind));
    if (kind == GOALTYPE::HAPPYCUSTOMERS) count = static_cast<int>(target);
    // Kinds outside these tests, such as served snacks, keep their count. The met flags are not
    // touched.
    if (IsNegative(kind) || kind == GOALTYPE::CUSTOMERSEXITED) count = 0;
}

} // namespace

// Sets the count that the records will show and then takes the normal failure path. During a
// running sequence the count still changes, but no second failure starts.
void LevelDataHandler::InstantSubGoalExpire() {
    if (!currentLoadedLevel) return;
    levelData.subGoalCount = ExpiredCount(currentLoadedLevel->subTarget, currentLoadedLevel->subTargetGoal);
    OnSubGoalNotReached(true, false);
}

void LevelDataHandler::InstantTertiaryGoalExpire() {
    if (!currentLoadedLevel) return;
    levelData.tertiaryGoalCount =
        ExpiredCount(currentLoadedLevel->tertiaryTarget, currentLoadedLevel->tertiaryTargetGoal);
    OnSubGoalNotReached(false, true);
}

void LevelDataHandler::MetSubgoalByCheat() {
    if (currentLoadedLevel)
        MeetByCheat(currentLoadedLevel->subTarget, currentLoadedLevel->subTargetGoal, levelData.subGoalCount);
}

void LevelDataHandler::MetTertiarygoalByCheat() {
    if (currentLoadedLevel)
        MeetByCheat(currentLoadedLevel->tertiaryTarget, currentLoadedLevel->tertiaryTargetGoal,
                    levelData.tertiaryGoalCount);
}

namespace {

/// The fields that the three result records share by name.
template <class Record>
void FillGoalCounts(Record& d, const RunTimeLevelData& run, const LevelData* row, bool withTargets) {
    // The record counts levels from 0, as the player state does; a table row counts them from 1, an endless level
    // is already its index.
    d.level = run.isEndless ? run.levelNumber : run.levelNumber - 1;
    // Without a row the goal kinds and required counts keep the record's defaults, while the final
    // counts below still come from the run.
    if (row) {
        d.goalType = row->goalType;
        d.subGoalType = row->subTarget;
        if (withTargets) {
            // The cast drops fractions, so a target of 2.5 is recorded as 2.
            d.goalRequiredCount = static_cast<int>(row->goalTarget);
            d.subGoalRequiredCount = static_cast<int>(row->subTargetGoal);
        }
    }
    d.goalFinalCount = run.goalCount;
    d.subGoalFinalCount = run.subGoalCount;
    d.mainGoalAttemptCount = Attempts(true);
    d.subGoalAttemptCount = Attempts(false);
}

// Kept apart from FillGoalCounts because SetGoalNotReachedData fills its record without combo
// counts.
template <class Record>
void FillComboUses(Record& d, const RunTimeLevelData& run) {
    d.combo1_used = run.combo1_used;
    d.combo2_used = run.combo2_used;
    d.combo3_used = run.combo3_used;
}

} // namespace

// Also runs on a failed goal, so a filled record does not mean the level was won. The row may be
// missing; its fields then keep their defaults.
void LevelDataHandler::SetWinData() {
    auto row = currentLoadedLevel.TryGet();
    LevelCompletedData d;
    FillGoalCounts(d, levelData, row, true);
    FillComboUses(d, levelData);
    if (row) {
        d.tertiaryGoalType = row->tertiaryTarget;
        d.levelTime = static_cast<int>(row->levelTime);
    }
    d.tertiaryGoalFinalCount = levelData.tertiaryGoalCount;
    d.happyCustomerCount = levelData.happyCustomerServed;
    d.normalCustomerCount = levelData.grumpyCustomerServed;
    d.angryCustomerCount = levelData.angryCustomerServed;
    d.leftCustomerCount = levelData.angryCustomerLeftUnservd;
    d.itemTrashed = levelData.itemsTrashed;
    d.itemBurned = levelData.itemsBurned;
    d.totalCoins = levelData.coins.value;
    d.rawCoinsData = levelData.rawCoinsCollected;
    d.tipsEarned = levelData.tipsCollected;
    d.totalItemServed = levelData.totalDishesServed;
    d.patienceEarned = levelData.patienceCollected;
    d.timeRemaining = levelData.timeRemaining;
    d.isEndlessLevel = levelData.isEndless;
    levelCompletedData = d;
    if (auto provider = DataProvider::instance) provider->SetWinData(d);
}

void LevelDataHandler::SetLooseData(GOALFAILTYPE failType) {
    QelDebug::Log(Format(" Set Loose Data - failtype = {0}", EnumName(failType)));
    // The row is dereferenced right after this, so GetLoadedLevel has to deliver one.
    if (!currentLoadedLevel) currentLoadedLevel = GetLoadedLevel("SetLooseData");
    auto& row = *currentLoadedLevel;
    LevelNotCompletedData d;
    FillGoalCounts(d, levelData, &row, true);
    FillComboUses(d, levelData);
    d.additionalCustomers = graceCustomersCount;
    d.additionalTime = graceTime;
    // The player keeps a share of the coins unless the fail type is NA, which gives 0. With 104
    // coins and a multiplier of 0.3, 31.2 is rounded to 31.
    float multiplier = failType == GOALFAILTYPE::NA ? 0.0f : onLevelLostCoinMultiplier;
    d.coinsCollected = RoundToInt(static_cast<float>(levelData.coins.value) * multiplier);
    d.remainTime = levelData.timeRemaining;
    d.levelTime = levelData.levelTime;
    d.tertiaryGoalType = row.tertiaryTarget;
    d.tertiaryGoalRequiredCount = static_cast<int>(row.tertiaryTargetGoal);
    d.tertiaryGoalFinalCount = levelData.tertiaryGoalCount;
    d.goalFailType = failType;
    levelNotCompletedData = d;
    if (auto provider = DataProvider::instance) provider->SetLooseData(d);
}

void LevelDataHandler::SetGoalNotReachedData() {
    GoalNotReachedData d;
    // The required counts of this record stay 0.
    FillGoalCounts(d, levelData, currentLoadedLevel.TryGet(), false);
    goalNotReachedData = d;
    if (auto provider = DataProvider::instance) provider->SetGoalNotReached(d);
}
