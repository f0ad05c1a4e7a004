/*
 * Fills the screen from the failed level's data on enabling, then lets the player continue for
 * gems, continue for a video, or give up. InitFillData draws everything from the _data taken in
 * OnEnable, and the analytics sent later read that same copy. Continue and RewardedVideoCompleted
 * must both get a yes from decision.TryAcceptContinue before granting anything, and both end in
 * OnGraceLevelPurchaseCompleted, which starts the grace level and returns to the kitchen. Close
 * asks the same decision object, which can ignore the press or demand a warning first. retryCost
 * is the shared price: set while filling, charged in Continue, and reported at the end.
 */
#include "game/ui/levelscreens/LevelNotCompletedScreen.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "base/Maths.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/levelscreens/LevelScreenLinks.h"

#include <algorithm>

REGISTER(LevelNotCompletedScreen)

namespace {

std::string Counts(int reached, int required) {
    return ToText(reached) + "/" + ToText(required);
}

} // namespace

// The data has to be fetched before InitFillData, which reads nothing but _data for the goals.
// Flow and Link throw when their object is missing, whereas the provider, the effects and the
// camera link are optional here and skipped when absent.
void LevelNotCompletedScreen::OnEnable() {
    if (auto link = UILink::instance.TryGet()) link->levelNotCompleted = Ref(this);
    _data = LevelScreens::Link().GetLevelNotCompletedData();
    InitFillData();
    auto& flow = LevelScreens::Flow();
    // The back element is the same failed screen that Close switches to, so both ways out agree on
    // event and normal levels.
    flow.backScreenElement = LevelScreens::InsideEvent() ? flow.eventLevelFailedScreen : flow.levelFailedScreen;
    if (auto game = GameLink::instance) game->DisableCameraInput();
    if (auto vfx = VFX::FlyVFXManager::instance) vfx->CompleteAllTweens();
    LevelScreens::SetText(gemText, ToText(LevelScreens::Link().GetGem()));
    // Paired with the unregistering in OnDisable, so the gem label follows changes of the balance
    // while the screen is enabled.
    if (auto provider = DataProvider::instance)
        gemListener = provider->RegisterGemsUpdatedCallback({this, &LevelNotCompletedScreen::OnGemUpdated});
    _chefStreakPopupAnimationPlayed = false;
    HideWarning();
    decision.Begin();
}

void LevelNotCompletedScreen::OnDisable() {
    // Gives back the camera input that OnEnable took away.
    if (auto game = GameLink::instance) game->EnableCameraInput(true);
    if (auto provider = DataProvider::instance)
        provider->UnregisterGemsUpdatedCallback({this, &LevelNotCompletedScreen::OnGemUpdated});
}

void LevelNotCompletedScreen::InitFillData() {
    auto& sprites = GameLink::GetSpriteDirectory();
    LevelScreens::SetSprite(CoinHUDImage, sprites.CoinHUDImage);
    // Only a remaining time of exactly 0 counts as time running out; any other value shows the
    // heading and the bar for unserved goals. The two bars are exclusive.
    bool timeUp = _data.remainTime == 0;
    LevelScreens::SetText(HeadingText,
                          LevelScreens::Translate(timeUp ? "LevelFail_ByTime" : "LevelFail_LevelNotCompleted"));
    LevelScreens::SetActive(TimerGoalBar, timeUp);
    LevelScreens::SetActive(CoinMainGoalBar, !timeUp);

    LevelScreens::SetSprite(targetGoalImg, LevelScreens::GoalSprite(_data.goalType));
    LevelScreens::SetText(goalFinalText, ToText(std::max(0, _data.goalFinalCount)));
    LevelScreens::SetText(goalRequiredText, ToText(_data.goalRequiredCount));
    // A required count of 0 would divide by zero, so it gives an empty bar instead. The clamp
    // keeps an overshot goal from drawing past the frame and a negative count from shrinking the
    // bar below its minimum.
    float progress =
        _data.goalRequiredCount > 0
            ? Clamp01(static_cast<float>(_data.goalFinalCount) / static_cast<float>(_data.goalRequiredCount))
            : 0.f;
    // The fill starts at the minimum width and not at 0. With the default widths 50 and 312,
    // reaching 30 of 40 gives 0.75 * 262 + 50 = 246.5; no progress gives 50 and a met goal 312.
    if (goalFillRectTrans)
        goalFillRectTrans->SetSizeDelta({progress * static_cast<float>(_maxGoalFillWidth - _minGoalFillWidth) +
                                             static_cast<float>(_minGoalFillWidth),
                                         static_cast<float>(_fillWidth)});

    // Both layouts are switched off first, so one left on by an earlier showing cannot stay beside
    // the one chosen below.
    LevelScreens::SetActive(oneGO, false);
    LevelScreens::SetActive(twoGO, false);
    auto main = GoalRowResult::Main(_data.goalFinalCount, _data.goalRequiredCount);
    // A sub-goal type of NA means the level has a main goal only, which selects the single-row
    // layout.
    bool oneRow = _data.subGoalType == GOALTYPE::NA;
    LevelScreens::SetActive(oneRow ? oneGO : twoGO, true);
    LevelScreens::SetSprite(oneRow ? oneGoalImg : twoGoalImg, LevelScreens::GoalSprite(_data.goalType));
    LevelScreens::SetText(oneRow ? oneGoalText : twoGoalText, Counts(main.reached, _data.goalRequiredCount));
    LevelScreens::ShowGoalStatus(oneRow ? oneGoalStatusImg : twoGoalStatusImg, main.complete);
    if (!oneRow) {
        auto side = GoalRowResult::Side(_data.subGoalType, _data.subGoalFinalCount, _data.subGoalRequiredCount);
        LevelScreens::SetSprite(twoSubgoalImg, sprites.GetSubgoalSprite(_data.subGoalType));
        LevelScreens::SetText(twoSubgoalText, Counts(side.reached, _data.subGoalRequiredCount));
        // Some sub-goals have no count worth showing; their label is hidden, while the status mark
        // below is still set.
        if (twoSubgoalText) twoSubgoalText->object().SetActive(side.countsShown);
        LevelScreens::ShowGoalStatus(twoSubgoalStatusImg, side.complete);
    }

    // Price and grace amounts depend on how often the main goal was attempted. Without a provider
    // a default entry is used, so the labels are still filled.
    auto entry = DataProvider::instance ? DataProvider::instance->GetLevelFailContinueCost(_data.mainGoalAttemptCount)
                                        : GameRemoteData::AttemptCount{};
    LevelScreens::SetText(addedCustomers, "+" + ToText(entry.graceLevelData.extraCustomers) + " " +
                                              LevelScreens::Translate("LevelFail_Customers"));
    LevelScreens::SetText(addedTime, "+" + ToText(entry.graceLevelData.extraTime) + " " +
                                         LevelScreens::Translate("LevelFail_Seconds"));
    // Kept in the member because Continue compares the balance with it and charges it.
    retryCost = entry.retryCost;
    LevelScreens::SetText(retryCostWithoutAd, ToText(retryCost));
    LevelScreens::SetText(retryCostWithAd, ToText(retryCost));
    LevelScreens::SetActive(withAdGO, false);
    LevelScreens::SetActive(withoutAdGO, false);
    // Exactly one of the two button groups is shown; the choice is made here, at filling time, and
    // does not follow a connection that changes later.
    LevelScreens::SetActive(LevelScreens::VideoOfferAvailable("LevelMainGoalFail") ? withAdGO : withoutAdGO, true);
    LevelScreens::SetActive(customerTextObj, LevelScreens::Link().GetLevelMode() != LevelMode::INFINITECUSTOMERS);
}

// The balance is checked before the decision is accepted, so a player sent to the shop keeps the
// offer open and can press again. Having exactly the price is enough: with a cost of 10, a balance
// of 10 continues and 9 opens the shop.
void LevelNotCompletedScreen::Continue() {
    if (decision.IsDecided()) return;
    LevelScreens::PlayClickSound();
    HideWarning();
    auto tours = UITutorialManager::instance.TryGet();
    bool free = tours && tours->isCurrenButtonItemFree;
    // A free tutorial press zeroes the member itself, so the check, the charge and the events
    // below all work with 0.
    if (free) retryCost = 0;
    if (LevelScreens::Link().GetGem() < retryCost) {
        LevelScreens::ShowIAPPopup(*this, [this] { OnInAppPopupComplete(); });
        return;
    }
    // Past this point the continue is final; charging and starting the level must stay behind it.
    if (!decision.TryAcceptContinue()) return;
    auto manager = LevelScreens::Manager();
    AnalyticsMediator::GoalTexts goals{std::string(EnumName(_data.goalType)), std::string(EnumName(_data.subGoalType)),
                                       ToText(_data.goalRequiredCount),       ToText(_data.subGoalRequiredCount),
                                       ToText(_data.goalFinalCount),          ToText(_data.subGoalFinalCount)};
    if (LevelScreens::InsideEvent()) {
        int retries =
            DataProvider::instance
                ? DataProvider::instance->GetPlayerPref(GameManager::PrefKey(GameManager::LevelPrefs::RETRYCOUNT))
                : -1;
        // Without a provider the retry count is reported as -1, which sets it apart from a real
        // count of 0.
        AnalyticsMediator::Fire_FT_Level_Continue_Event(EventManager::CurrentLevel(), retries, retryCost,
                                                        LevelScreens::Link().GetLife(EventManager::CurrentEvent),
                                                        std::string(EnumName(_data.goalFailType)));
    } else {
        AnalyticsMediator::MainGoal_Fail_Continue(manager ? manager->GetMainGoalAttempts() : 0, goals, "No", retryCost);
    }
    LevelScreens::Link().AddGem(-retryCost);
    // A free continue spends no gems, so it is left out of the gem spending event.
    if (!free) AnalyticsMediator::Fire_Gem_Sinked(retryCost, "level_continue", "type_purchase", "level_continue");
    OnGraceLevelPurchaseCompleted(false, free);
    if (auto streak = ChefStreakManager::_instance.TryGet(); streak && streak->IsEventUnlockedByAllConditions())
        AnalyticsMediator::Fire_Streak_Event_Continue();
}

// Common end of the gem and the video path. The grace level is started before the flow switches to
// the kitchen screen.
void LevelNotCompletedScreen::OnGraceLevelPurchaseCompleted(bool usedAds, bool free) {
    LevelScreens::ResetInGameBoosterStates();
    LevelScreens::Link().StartGraceLevel();
    auto& flow = LevelScreens::Flow();
    flow.SwitchToScreen(flow.kitchenScreen);
    // Progress spending is reported for normal levels only, and not for a free press; a video
    // continue is reported with 0 gems instead of retryCost.
    if (!LevelScreens::InsideEvent() && !free)
        AnalyticsMediator::FireLevelProgressSpentEvent(usedAds ? 0 : retryCost, 0, usedAds,
                                                       std::string(EnumName(_data.goalType)));
}

// Starting a video decides nothing. The decision is taken in RewardedVideoCompleted, so a failed
// or closed video leaves the offer as it was.
void LevelNotCompletedScreen::ShowAd() {
    if (decision.IsDecided()) return;
    LevelScreens::PlayClickSound();
    HideWarning();
    LevelScreens::ShowVideoAd(
        Screens::LevelNotCompleted, PointName::CONTINUE, *this, [this] { RewardedVideoClosed(); },
        [this] { RewardedVideoCompleted(); }, [this] { RewardedVideoFailed(); });
}

// Closing grants nothing; the reward hangs on the completed callback alone.
void LevelNotCompletedScreen::RewardedVideoClosed() {}

void LevelNotCompletedScreen::RewardedVideoFailed() {
    LevelScreens::ShowAdFailedPopup();
}

void LevelNotCompletedScreen::RewardedVideoCompleted() {
    // The decision may have been made while the video ran, so it is asked again before the reward
    // event and the grace level.
    if (!decision.TryAcceptContinue()) return;
    auto provider = DataProvider::instance;
    AnalyticsMediator::FireVideoAdRewardGivenEvent(
        "LevelNotCompleted", "CONTINUE", DataProvider::GetSessionNumber(), provider ? provider->levelNumber() : 0,
        "LEVEL_NOT_COMPLETED", 0, 0, 0, LevelScreens::Link().GetCoin(), provider ? provider->cuisineNumber() : 0);
    LevelScreens::SetActive(withAdGO, false);
    LevelScreens::SetActive(withoutAdGO, true);
    auto manager = LevelScreens::Manager();
    AnalyticsMediator::GoalTexts goals{std::string(EnumName(_data.goalType)), std::string(EnumName(_data.subGoalType)),
                                       ToText(_data.goalRequiredCount),       ToText(_data.subGoalRequiredCount),
                                       ToText(_data.goalFinalCount),          ToText(_data.subGoalFinalCount)};
    AnalyticsMediator::MainGoal_Fail_Continue(manager ? manager->GetMainGoalAttempts() : 0, goals,
                                              LevelScreens::InsideEvent() ? "Yes" : "No", 0);
    OnGraceLevelPurchaseCompleted(true, false);
}

// The decision object weighs the press by event and unlimited lives. An ignored press has no
// effect, a warned one only opens the warning and leaves the screen up, and any other result gives
// up.
void LevelNotCompletedScreen::Close() {
    auto press = decision.PressClose(LevelScreens::InsideEvent(), LevelScreens::UnlimitedLivesOn());
    if (press == GoalNotMetDecision::ClosePress::Ignored) return;
    if (press == GoalNotMetDecision::ClosePress::Warned) {
        if (warningPopup) warningPopup->WarningPopupInt();
        return;
    }
    _chefStreakPopupAnimationPlayed = false;
    HideWarning();
    LevelScreens::PlayClickSound();
    // When the chef streak takes over the giving up, this method leaves the screen flow alone.
    if (ChefStreakManager::OfferGiveup()) return;
    auto& flow = LevelScreens::Flow();
    flow.SwitchToScreen(LevelScreens::InsideEvent() ? flow.eventLevelFailedScreen : flow.levelFailedScreen);
}

void LevelNotCompletedScreen::OnGemUpdated() {
    if (gemText) GenericUtilities::ShowIncrementEffect(gemText, LevelScreens::Link().GetGem(), 0.25f, false);
}

void LevelNotCompletedScreen::OnInAppPopupComplete() {
    QelDebug::Log("Level Not Completed - On IAP Completed........");
}

void LevelNotCompletedScreen::OnApplicationPause(bool pause) {
    // Only going into the background counts; the call with false on returning does nothing.
    if (pause) ChefStreakLostOnLeaving();
}

void LevelNotCompletedScreen::OnApplicationQuit() {
    ChefStreakLostOnLeaving();
}

void LevelNotCompletedScreen::ChefStreakLostOnLeaving() {
    // The streak manager itself judges whether leaving counts as a loss; without a manager there
    // is nothing to lose.
    if (auto streak = ChefStreakManager::_instance.TryGet(); streak && streak->LossCounts(true))
        streak->LoseStreak(true, true);
}

void LevelNotCompletedScreen::HideWarning() {
    if (warningPopup) warningPopup->ObjectRef()->SetActive(false);
}
