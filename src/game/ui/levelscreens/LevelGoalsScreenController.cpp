/*
 * Shows the goals of the level about to be played and then moves on to the kitchen screen, by
 * itself or at a tap. OnEnable fills the goal rows and power-up icons, has the kitchen's assets
 * read ahead and starts the UiAnimationWaiter routine. That routine and OnScreenTap both end in
 * HandOff; isLoadDone and isTapped decide which of them gets there. The goal icons collected while
 * filling the rows are the ones HandOff sends flying. OnDisable stops the waiting routine and the
 * one that hides the power-ups.
 */
#include "game/ui/levelscreens/LevelGoalsScreenController.h"
#include "game/meta/streak/ChefStreakManager.h"

#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/events/EventManager.h"
#include "game/events/ui/EventDecoration.h"
#include "game/kitchen/customers/CustomerArrivalHandler.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/screenflow/ScenePages.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/levelscreens/LevelScreenLinks.h"
#include "game/upgrades/market/MarketProgress.h"

#include <algorithm>

REGISTER(LevelGoalsScreenController)

Ref<LevelGoalsScreenController> LevelGoalsScreenController::current;

namespace {

// Timings in seconds for HandOff. The intro values serve the hand-off that comes by itself, the
// shorter tap values the one a player forces. The power-up waits say how long the icons stay
// before they are hidden.
constexpr float introFlight = 0.55f;
constexpr float introFlightDelay = 0.3f;
constexpr float introPowerupWait = 0.56f;
constexpr float tapFlight = 0.1f;
constexpr float tapFlightDelay = 0.1f;
constexpr float tapPowerupWait = 0.1f;
constexpr float powerupShowWait = 0.25f;

/// The last entry of the type wins; without one the description stays as it was.
template <class Entries>
void TranslateLast(const Entries& entries, GOALTYPE type, std::string& description) {
    for (const auto& entry : entries)
        if (entry.type == type) description = LevelScreens::Translate(entry.text);
}

} // namespace

// An empty count hides the count label, which is how goals without a number are shown. The title
// is set even if the row has no count label.
void LevelGoalsScreenController::GoalFormatStruct::AddGoalText(const std::string& title,
                                                               const std::string& count) const {
    LevelScreens::SetText(goalTitle, title);
    if (!goalCount) return;
    goalCount->object().SetActive(!count.empty());
    goalCount->SetText(count);
}

// Publishes the screen, stores its texts, fills the board and then uses the time it is on view to
// prepare the kitchen.
void LevelGoalsScreenController::OnEnable() {
    current = Ref(this);
    if (auto link = UILink::instance.TryGet()) link->levelGoals = Ref(this);
    // Stored on each showing, so the kitchen can still ask for these texts when this screen is
    // gone.
    LevelGoalTexts::Keep(goalsDesc, subGoalDes);
    if (auto audio = AudioController::instance; audio && !levelGoalScreenAudio.empty())
        audio->PlaySFX(levelGoalScreenAudio, 1);
    bool hard = LevelScreens::IsHardLevel();
    using Theme = UI::LevelDifficulty::EventName;
    // Outside events the theme is set either way, so a normal level also undoes an earlier hard
    // look. Inside an event only a hard level changes the theme; otherwise the look stays as it
    // is.
    if (!LevelScreens::InsideEvent())
        levelSpeicficSpriteData.SwitchUI(hard ? Theme::Hard : Theme::Normal, *this);
    else if (hard)
        levelSpeicficSpriteData.SwitchUI(Theme::Hard, *this);
    LevelScreens::SetActive(playerCharObj, !LevelScreens::InsideEvent());
    Pantrova::EventSystem::EventDecoration::Assign(eventDecorationHolder, EventManager::GoalDecorationObj());
    ShowInitLevelGoals();
    // The level's HUD comes up as the board goes: its pictures are read while the board is shown, not in the
    // frame that first draws them, and once the board's first frame has let go of what the screens before it drew.
    if (auto& flow = LevelScreens::Flow(); flow.kitchenScreen)
        flow.PrefetchScreen(flow.kitchenScreen->screenName, true);
    scene_pages::ReadKitchenAhead();
    scene_pages::LetFrontGo();
    // The guests' rigs are made with their clips while the board is shown, rather than as each first walks in.
    if (auto manager = GameManager::instance; manager && manager->customerArrivalHandler)
        manager->customerArrivalHandler->PrepareLooks();
    // Started after ShowInitLevelGoals, because the hand-off at its end uses the icons gathered
    // there.
    introHandle = StartRoutine(UiAnimationWaiter());
    FireAnalytics();
}

void LevelGoalsScreenController::OnDisable() {
    // Stopping both routines keeps a hidden screen from switching screens or touching its icons
    // later.
    powerupHandle.Stop();
    introHandle.Stop();
    // Cleared only while it still points here. If another instance has been enabled in the
    // meantime, its entry is left alone.
    if (current.TryGet() == this) current = {};
}

// Hides all three rows, fills those the level needs and shows just these. A level with a main and
// a sub-goal but no tertiary one ends with two rows and two icons.
void LevelGoalsScreenController::ShowInitLevelGoals() {
    // Emptied first, since the icons are appended below and would otherwise pile up when the
    // screen is enabled again.
    useGoalIcons = {};
    for (const auto* row : {&mainGoal, &secondaryGoal, &tertiaryGoal})
        LevelScreens::SetActive(row->holder, false);
    auto goals = LevelScreens::Link().GetLevelGoals();
    auto& sprites = GameLink::GetSpriteDirectory();
    LevelScreens::SetSprite(mainGoal.goalIcon, LevelScreens::GoalSprite(goals.goalType));
    List<const GoalFormatStruct*> shown{&mainGoal};
    // Without a sub-goal the tertiary goal is not looked at, so a tertiary row appears only below
    // a secondary one.
    if (goals.subGoalType == GOALTYPE::NA) {
        SetOneGoalDesc(goals);
    } else {
        LevelScreens::SetSprite(secondaryGoal.goalIcon, sprites.GetSubgoalSprite(goals.subGoalType));
        shown.Add(&secondaryGoal);
        if (goals.tertiaryGoalType == GOALTYPE::NA) {
            // Stores the translated texts in the members that the next two lines read, so it has
            // to come first.
            SetTwoGoalDesc(goals);
            mainGoal.AddGoalText(_mainGoalDicsDual, ToText(goals.goalCount));
            ShowSideRow(secondaryGoal, _subGoalDesDual, goals.subGoalType, goals.subGoalCount);
        } else {
            LevelScreens::SetSprite(tertiaryGoal.goalIcon, sprites.GetSubgoalSprite(goals.tertiaryGoalType));
            shown.Add(&tertiaryGoal);
            SetThreeGoalDesc(goals);
            mainGoal.AddGoalText(_mainGoalDescTriple, ToText(goals.goalCount));
            ShowSideRow(secondaryGoal, _subGoalDesTriple, goals.subGoalType, goals.subGoalCount);
            ShowSideRow(tertiaryGoal, _tertiaryGoalDesTriple, goals.tertiaryGoalType, goals.tertiaryGoalCount);
        }
    }
    // Rows are shown after their texts and sprites are set. The icon list keeps the order main,
    // secondary, tertiary and leaves out rows without an icon.
    for (const auto* row : shown) {
        LevelScreens::SetActive(row->holder, true);
        if (row->goalIcon) useGoalIcons.Add(row->goalIcon->ObjectRef());
    }
    ShowPowerupInfo();
    LevelScreens::Link().SetLastLoadedLevelDifficulty();
}

// Writes straight into the row, unlike the two- and three-goal versions, which store the text in
// members. Without an entry for the type the row keeps the text it had.
void LevelGoalsScreenController::SetOneGoalDesc(const LevelGoalsData& goals) {
    for (const auto& entry : goalsDesc)
        if (entry.type == goals.goalType)
            mainGoal.AddGoalText(LevelScreens::Translate(entry.text), ToText(goals.goalCount));
}

void LevelGoalsScreenController::SetTwoGoalDesc(const LevelGoalsData& goals) {
    TranslateLast(goalsDesc, goals.goalType, _mainGoalDicsDual);
    TranslateLast(subGoalDes, goals.subGoalType, _subGoalDesDual);
}

void LevelGoalsScreenController::SetThreeGoalDesc(const LevelGoalsData& goals) {
    TranslateLast(goalsDesc, goals.goalType, _mainGoalDescTriple);
    TranslateLast(subGoalDes, goals.subGoalType, _subGoalDesTriple);
    // Tertiary goals have no list of their own; their texts come from the sub-goal list.
    TranslateLast(subGoalDes, goals.tertiaryGoalType, _tertiaryGoalDesTriple);
}

// Shows the number only for goal types that the two utility checks accept. For the others an empty
// text is passed, and AddGoalText then hides the count label.
void LevelGoalsScreenController::ShowSideRow(const GoalFormatStruct& row, const std::string& title, GOALTYPE type,
                                             int count) {
    bool counted = GenericUtilities::IfPositive(type) || GenericUtilities::ShouldShowText(type);
    row.AddGoalText(title, counted ? ToText(count) : std::string());
}

// Fills the icons and names of the chosen power-ups, then has them shown after a short wait. With
// none chosen the whole panel is hidden and no routine is started.
void LevelGoalsScreenController::ShowPowerupInfo() {
    auto manager = LevelScreens::Manager();
    if (!manager || manager->currentPowerUpList.empty()) {
        LevelScreens::SetActive(powerupInfoGO, false);
        return;
    }
    auto references = manager->referenceProvider;
    auto catalog = references ? references->powerupData : nullptr;
    for (int i = 0; i < manager->currentPowerUpList.Count(); ++i) {
        // Stays empty when there is no catalog or no entry for the power-up; the slot then gets a
        // blank icon and name rather than those of an earlier level.
        std::optional<PowerupClass> data;
        if (catalog) data = catalog->GetPowerup(manager->currentPowerUpList[i]);
        // Icons and names are bounded separately, since either list may be shorter than the
        // choice. With three power-ups and two icons the third has no icon.
        if (i < powerUpIcons.Count()) LevelScreens::SetSprite(powerUpIcons[i], data ? data->powerupIcon : "");
        if (i < powerUpNameTexts.Count()) LevelScreens::SetText(powerUpNameTexts[i], data ? data->powerupName : "");
    }
    StartRoutine(PowerUpIconsShow(powerupShowWait, true));
}

// Serves both showing and hiding, with the particles following in either case. When showing
// outside an event, the icons appear after 0.25 seconds and the particles 1.5 seconds later, at
// about 1.75.
Routine LevelGoalsScreenController::PowerUpIconsShow(float wait, bool visible) {
    co_await WaitSeconds(wait);
    // Read after the wait, so the list is the one in force when the icons change.
    auto manager = LevelScreens::Manager();
    int count = manager ? manager->currentPowerUpList.Count() : 0;
    // The parent is switched rather than the icon, so whatever else sits under it appears and goes
    // with the icon.
    for (int i = 0; i < count && i < powerUpIcons.Count(); ++i)
        if (powerUpIcons[i]) LevelScreens::SetActive(powerUpIcons[i]->object().Parent(), visible);
    if (LevelScreens::InsideEvent())
        co_await WaitRealSeconds(0.1f);
    else
        co_await WaitRealSeconds(1.5f);
    for (const auto& particles : powerUpParticles)
        if (particles) particles->Play();
}

// Hands off by itself when the player does not tap. It first lets the running screen switch
// finish, then leaves the board up for the configured time.
Routine LevelGoalsScreenController::UiAnimationWaiter() {
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        // Without a screen flow the condition is false and the wait ends at once.
        return flow && flow->isSwitchAnimPending;
    });
    co_await WaitSeconds(time);
    // From here on a tap is ignored, because the hand-off is about to happen anyway.
    isLoadDone = true;
    // A tap that came first has already handed off; going on would do it a second time.
    if (isTapped) co_return;
    HandOff(destination, introFlight, introFlightDelay, introPowerupWait);
}

// Lets an impatient player cut the wait short. Only the first tap before the automatic hand-off
// counts.
void LevelGoalsScreenController::OnScreenTap() {
    if (isLoadDone || isTapped) return;
    isTapped = true;
    // Without this the waiting routine would live on beside the hand-off made here.
    introHandle.Stop();
    if (animator) animator->Play("Idle");
    HandOff(middleDestination, tapFlight, tapFlightDelay, tapPowerupWait);
}

// Sends the goal icons to the given points, hides the power-ups after their wait and asks for the
// kitchen screen. Events skip the flight but still do the rest.
void LevelGoalsScreenController::HandOff(const List<Ref<Object>>& points, float duration, float delay,
                                         float powerupWait) {
    if (auto vfx = VFX::FlyVFXManager::instance; vfx && !LevelScreens::InsideEvent())
        vfx->CreateCustomVFX(useGoalIcons, points, duration, delay, {});
    // Ends a hiding routine that may still be running, so the handle refers to one routine at a
    // time.
    powerupHandle.Stop();
    powerupHandle = StartRoutine(PowerUpIconsShow(powerupWait, false));
    auto& flow = LevelScreens::Flow();
    // Requested last, when the flight and the hiding are already under way.
    flow.SwitchToScreen(flow.kitchenScreen);
}

std::string LevelGoalsScreenController::GetSubGoalDescription(GOALTYPE type) {
    return LevelGoalTexts::GetSubGoalDescription(type);
}

void LevelGoalsScreenController::ShowAd() {
    LevelScreens::PlayClickSound();
    // Neither callback captures the screen. Level, cuisine and coins are read when the ad has
    // completed, not when it was started.
    LevelScreens::ShowVideoAd(
        Screens::LevelGoalScreen, PointName::LEVELGOALSCREEN, *this, {},
        [] {
            QelDebug::Log("Ad completed - Powerup Screen - Show Popup :: Give Reward....");
            auto provider = DataProvider::instance;
            AnalyticsMediator::FireVideoAdRewardGivenEvent(
                "LevelGoalScreen", "CONTINUE", DataProvider::GetSessionNumber(), provider ? provider->levelNumber() : 0,
                "LEVEL_GOAL_FAILED", 0, 0, 0, LevelScreens::Link().GetCoin(), provider ? provider->cuisineNumber() : 0);
        },
        [] { LevelScreens::ShowAdFailedPopup(); });
}

void LevelGoalsScreenController::ChangeChefAlexExpression() {
    if (!chefAlexSpineRef) return;
    // Has to come before SetAnimation, because rebuilding the skeleton discards the animation that
    // was playing.
    chefAlexSpineRef->Initialize(true);
    const auto& name = LevelScreens::IsHardLevel() ? chefAlexAnimationOnHardLevel : chefAlexAnimationNormal;
    // Loops on track 0. With no name configured for the difficulty, no animation is set.
    if (!name.empty()) chefAlexSpineRef->SetAnimation(0, name, true);
}

// Reports the start of the level. Tutorial milestones come first, then either the single event
// report or the full start report of an ordinary level.
void LevelGoalsScreenController::FireAnalytics() {
    auto provider = DataProvider::instance;
    if (!provider) return;
    int level = provider->levelNumber();
    int cuisine = provider->cuisineNumber();
    // Both indices count from zero, so 0 and 0 mean the first level of the first cuisine. In the
    // next branch cuisine 1 with level 0 is the first level of the second one.
    if (level == 0 && cuisine == 0) {
        AnalyticsMediator::FireEvent("FTUE_Goal_Screen_FT");
        AnalyticsMediator::FireEvent("FTUE_Level_01_Start");
    } else if (provider->worldNumber() == 0 && cuisine == 1 && level == 0 && !LevelScreens::InsideEvent()) {
        AnalyticsMediator::FTUE_C2_L1_Start();
    }
    // The same rule as on the fail screen: a stored 1 is a first attempt and reports 0, and a
    // missing value is raised to 0.
    int retryCount =
        std::max(0, provider->GetPlayerPref(GameManager::PrefKey(GameManager::LevelPrefs::RETRYCOUNT)) - 1);
    auto goals = LevelScreens::Link().GetLevelGoals();
    if (LevelScreens::InsideEvent()) {
        auto rules = LevelScreens::Rules();
        // The cast drops fractions, so 90.5 seconds become 90; without a loaded level the time is
        // 0.
        int targetTime =
            rules && rules->currentLoadedLevel ? static_cast<int>(rules->currentLoadedLevel->levelTime) : 0;
        AnalyticsMediator::Fire_FT_Level_Start_Event(
            EventManager::CurrentLevel(), retryCount, goals.goalCount, goals.subGoalCount, goals.tertiaryGoalCount, 0,
            targetTime, std::string(EnumName(goals.goalType)), std::string(EnumName(goals.subGoalType)),
            std::string(EnumName(goals.tertiaryGoalType)), EventManager::KeyPurchased(),
            EventManager::EnteredEventProgression
                ? static_cast<int>(EventManager::EnteredEventProgression->pRemainingSeconds)
                : 0,
            LevelScreens::Link().GetLife(EventManager::CurrentEvent), 0);
        // Event levels stop here; the economy totals, upgrade counts and streak report below
        // belong to ordinary levels.
        return;
    }
    AnalyticsMediator::LevelStartedArgs args;
    args.retryCount = retryCount;
    // Without an economy handler the four totals keep their default values.
    if (auto economy = provider->economy) {
        args.totalCoinSource = economy->GetTotalEarnedCurreny(provider->worldNumber());
        args.totalCoinSink = economy->GetTotalSpentCurrency(provider->worldNumber());
        args.totalGemSource = economy->GetLifeTimeGemEarned();
        args.totalGemSink = economy->GetLifeTimeGemSpent();
    }
    args.livesRemaining = LevelScreens::Link().GetLife(EventManager::CurrentEvent);
    args.targetCoin = goals.goalCount;
    // The upgrade counts are an extra to the report. If working them out throws, the failure is
    // reported as a technical event and the start event still goes out with the counts set so far.
    try {
        // Filled from the save, so the counts hold before the upgrade screen has been opened.
        auto market = provider->GetUpgradeData();
        UI::MarketProgress::FillUpgradeData(market);
        auto counts = UI::MarketProgress::CalculateUpgradeCountForAnalyticsEvents(*market);
        args.availableUpgrades = counts.available;
        args.completedUpgrades = counts.completed;
        args.completedKitchenUpgrades = counts.kitchen;
        args.completedInteriorUpgrades = counts.interior;
        args.completedDecorUpgrades = counts.decor;
    } catch (const std::exception& e) {
        QelTechEvents::FireEvent("FailToCalculateUpgradeCount_LevelStart", e.what());
    }
    AnalyticsMediator::FireLevelStartedEvent(args);
    // A missing streak manager ends the test early; otherwise the streak start is reported only
    // once the event is unlocked.
    if (auto streak = ChefStreakManager::_instance.TryGet(); streak && streak->IsEventUnlockedByAllConditions())
        AnalyticsMediator::Fire_Streak_Event_Started();
}
