/*
 * Runs one showing of the continue offer, from reading the lost level's data to resuming the
 * kitchen or moving on to the level-failed screen. OnEnable copies that data, and the price, the
 * goal rows and the grace check are worked out from the copy. A gem continue and a finished video
 * start separately, but the decision object must accept either one before both go through
 * OnResetSubGoalAccepted and ResumeWithGraceWhenDue. Giving up goes through Close, and the screen
 * switch waits until the popup reports that it is hidden.
 */
#include "game/ui/levelscreens/GoalNotReachedScreenController.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/customers/CustomerArrivalHandler.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/customers/PatienceHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/levelscreens/GoalNotMetTexts.h"
#include "game/ui/levelscreens/LevelScreenLinks.h"
#include "game/ui/tooltips/TooltipManager.h"

REGISTER(GoalNotReachedScreenController)

namespace {

// Has the shape of GoalNotMetOffer::CostLookup, as does SubGoalFailCost, so the offer can be
// worked out without knowing the data provider. Without a provider the lookup gives a default
// entry.
GameRemoteData::AttemptCount MainGoalFailCost(int attempt) {
    auto provider = DataProvider::instance;
    return provider ? provider->GetLevelFailContinueCost(attempt) : GameRemoteData::AttemptCount{};
}

GameRemoteData::AttemptCount SubGoalFailCost(int attempt) {
    auto provider = DataProvider::instance;
    return provider ? provider->GetSubGoalFailContinueCost(attempt) : GameRemoteData::AttemptCount{};
}

// The parameters come goal by goal, but the result is ordered by kind: both names, both required
// counts, then both reached counts. Swapping entries would still compile, since all six are
// strings.
AnalyticsMediator::GoalTexts GoalStrings(GOALTYPE main, int mainRequired, int mainReached, GOALTYPE side,
                                         int sideRequired, int sideReached) {
    return {std::string(EnumName(main)), std::string(EnumName(side)), ToText(mainRequired),
            ToText(sideRequired),        ToText(mainReached),         ToText(sideReached)};
}

} // namespace

void GoalNotReachedScreenController::OnEnable() {
    if (auto link = UILink::instance.TryGet()) link->goalNotReached = Ref(this);
    // Must come before InitfillData, which takes the offer, the kind of grace and the rows from
    // this copy.
    _data = LevelScreens::Link().GetLevelNotCompletedData();
    auto& flow = LevelScreens::Flow();
    flow.backScreenElement = LevelScreens::InsideEvent() ? flow.eventLevelFailedScreen : flow.levelFailedScreen;
    if (GemCountText)
        GemCountText->SetText(ToText(LevelScreens::Link().GetGem()));
    else
        QelDebug::LogWarning("GemCountText or GameLink.instance is null. Need to set it up in editor");
    InitfillData();
    // Close switches the button off when a showing is given up, so it has to be switched on again
    // for the next one.
    if (CloseButton) CloseButton->interactable = true;
    if (auto game = GameLink::instance) game->DisableCameraInput();
    if (auto tooltips = TooltipManager::instance) tooltips->HideAllTooltipForcefully();
    if (auto vfx = VFX::FlyVFXManager::instance) vfx->CompleteAllTweens();
    HideWarning();
    // Clears the decision of the previous showing; without it an earlier accepted continue or
    // final give-up would make this showing refuse every press.
    decision.Begin();
    _chefStreakPopupAnimationPlayed = false;
}

void GoalNotReachedScreenController::Start() {
    SetBackButtonCancel(false);
}

void GoalNotReachedScreenController::OnDisable() {
    SetBackButtonCancel(true);
    if (auto game = GameLink::instance) game->EnableCameraInput(false);
}

void GoalNotReachedScreenController::Update() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    // With no active popup there is no top entry to compare, so the highlights are left as they
    // are and back() is not called on an empty list.
    if (!popups || popups->mActivePopupList.empty()) return;
    const auto& top = popups->mActivePopupList.back();
    LevelDataHandler::CoverLevelFailHighlights(!top || top->popupObject != ObjectRef());
}

void GoalNotReachedScreenController::SetBackButtonCancel(bool cancel) {
    // The popup's own component: by the time the popup is disabled the handler may describe another popup.
    if (auto popup = GetComponent<Kelvane::Popup::PopupUI>()) popup->SetDeviceBackButtonCancel(cancel);
}

// Fills the popup from `_data` and the offer. Remaining time picks the kind of grace: with 12 left
// it is the second chance, with 0 it is extra time and customers. The goal rows are filled
// afterwards and tell which goals failed, which the analytics need later.
void GoalNotReachedScreenController::InitfillData() {
    isMainGoalFailed = false;
    isSubGoalFailed = false;
    offer = GoalNotMetOffer::For(_data, MainGoalFailCost, SubGoalFailCost);
    GraceExtraCustomers = offer.graceExtraCustomers;
    GraceExtraTime = offer.graceExtraTime;
    retryCost = offer.retryCost;

    bool secondChance = _data.remainTime != 0;
    Ref<Label> graceBox;
    if (secondChance) {
        auto manager = LevelScreens::Manager();
        auto arrival = manager ? manager->customerArrivalHandler : Ref<CustomerArrivalHandler>();
        // Time is left but no customer is still to come, so the customer icon is highlighted. With
        // customers remaining, neither the timer nor the customer icon is highlighted here.
        if (arrival && arrival->GetRemainingCustomers() == 0) {
            HighlightKitchenHUD(LevelFailHighlightHUD::CustomerCountIcon);
        }
        LevelScreens::SetText(HeadingText, LevelScreens::Translate("LevelFail_GoalNotReached"));
        graceBox = GraceSecondChanceDialogueBoxText;
    } else {
        HighlightKitchenHUD(LevelFailHighlightHUD::TimerIcon);
        LevelScreens::SetText(HeadingText, LevelScreens::Translate("LevelFail_ByTime"));
        // In the endless mode the second part of the offer and the plus sign are hidden. Both are
        // set on each timed-out showing, so an earlier level's state does not linger.
        bool endless = LevelScreens::Link().GetLevelMode() == LevelMode::INFINITECUSTOMERS;
        LevelScreens::SetActive(secondOffer, !endless);
        LevelScreens::SetActive(plusIcon, !endless);
        graceBox = GraceTimeAndCustomerDialogueBoxText;
    }
    LevelScreens::SetActive(LevelFailGraceOffer_SecondChance, secondChance);
    LevelScreens::SetActive(LevelFailGraceOffer_TimeAndCustomers, !secondChance);
    if (secondChance)
        LevelScreens::SetText(graceBox, GoalNotMetTexts::GetTranslation("Second_Chance_GoalNotMetPopup"));
    else
        LevelScreens::SetText(graceBox, GoalNotMetTexts::GetTranslation("ExtraTime_ExtraCustomer_GoalNotMetPopup",
                                                                        GraceExtraTime, GraceExtraCustomers));
    // The two labels are filled only as a pair. With a grace of 10 seconds and 2 customers, the
    // first text receives 10 and the second reads "+2".
    if (GraceTimeText && GraceCustomerText) {
        GraceTimeText->SetText(GoalNotMetTexts::GetTranslation("GoalNotMetPopup_ExtraSeconds", GraceExtraTime));
        GraceCustomerText->SetText("+" + ToText(GraceExtraCustomers));
    } else {
        QelDebug::LogWarning("The grace labels of the goal-not-met popup are not set");
    }

    // Both explanation boxes are closed first because the previous showing may have left the other
    // one open; the one chosen above is opened afterwards, so the order matters.
    for (const auto& text : {GraceTimeAndCustomerDialogueBoxText, GraceSecondChanceDialogueBoxText})
        if (text) LevelScreens::SetActive(text->object().Parent(), false);
    // What the price buys stands under the offer on every showing, not only after a tap on it: without it the
    // second chance is a heading over an empty band and a price.
    if (graceBox) LevelScreens::SetActive(graceBox->object().Parent(), true);
    // Passing true also closes the goals' own explanation boxes, so no goal explanation from an
    // earlier showing stays open.
    auto outcome = FillRows(_data, true);
    isMainGoalFailed = outcome.mainGoalFailed;
    isSubGoalFailed = outcome.subGoalFailed;

    LevelScreens::SetActive(withoutAdGO, false);
    LevelScreens::SetActive(withAdGO, false);
    // The two layouts exclude each other: the one with the video button is shown only if a video
    // is on offer. Both price labels are filled, so the price is right in either layout.
    bool video = LevelScreens::VideoOfferAvailable("LevelSecondaryGoalFail");
    LevelScreens::SetActive(video ? withAdGO : withoutAdGO, true);
    LevelScreens::SetText(retryCostWithoutAd, ToText(retryCost));
    LevelScreens::SetText(retryCostWithAd, ToText(retryCost));
}

void GoalNotReachedScreenController::PrimeFilledTexts() const {
    // The level data is read from the link here because `_data` is only filled in OnEnable, and
    // this may run on a popup that has not been shown yet. The offer stays in a local, and the
    // method changes no member.
    auto first =
        GoalNotMetOffer::For(LevelScreens::Link().GetLevelNotCompletedData(), MainGoalFailCost, SubGoalFailCost);
    if (HeadingText)
        for (const char* key : {"LevelFail_GoalNotReached", "LevelFail_ByTime"})
            HeadingText->PrimeGlyphsOf(LevelScreens::Translate(key));
    if (GraceSecondChanceDialogueBoxText)
        GraceSecondChanceDialogueBoxText->PrimeGlyphsOf(
            GoalNotMetTexts::GetTranslation("Second_Chance_GoalNotMetPopup"));
    if (GraceTimeAndCustomerDialogueBoxText)
        GraceTimeAndCustomerDialogueBoxText->PrimeGlyphsOf(GoalNotMetTexts::GetTranslation(
            "ExtraTime_ExtraCustomer_GoalNotMetPopup", first.graceExtraTime, first.graceExtraCustomers));
    if (GraceTimeText)
        GraceTimeText->PrimeGlyphsOf(
            GoalNotMetTexts::GetTranslation("GoalNotMetPopup_ExtraSeconds", first.graceExtraTime));
}

// Checks the gems before the decision is taken. With a price of 10 and 4 gems the store opens,
// nothing is charged and the showing stays undecided, so the player can press again after buying.
// A button marked free by the tutorial skips both the check and the charge.
void GoalNotReachedScreenController::Continue() {
    if (decision.IsDecided()) return;
    LevelScreens::PlayClickSound();
    UnHighlightLevelFailHUD();
    int gems = LevelScreens::Link().GetGem();
    auto tours = UITutorialManager::instance.TryGet();
    bool free = tours && tours->isCurrenButtonItemFree;
    if (gems < retryCost && !free) {
        LevelScreens::ShowIAPPopup(*this, [this] { OnInAppPopupComplete(); });
        return;
    }
    // Has to stand before the charge: a second tap during the exit animation is refused here and
    // so costs nothing.
    if (!decision.TryAcceptContinue()) return;
    if (!free) LevelScreens::Link().AddGem(-retryCost);
    ButtonEnableContinue(free);
}

// The gem route after acceptance; the charge has already been made by Continue. A free continue
// reports 0 gems and sends no gem-sink event.
void GoalNotReachedScreenController::ButtonEnableContinue(bool free) {
    QelDebug::Log("Call Resume Level From here");
    FireContinueAnalytics(free ? 0 : retryCost);
    if (!free) AnalyticsMediator::Fire_Gem_Sinked(retryCost, "level_continue", "type_purchase", "level_continue");
    OnResetSubGoalAccepted(false, free);
    DisablePointerArrowsForKitchenScreenTopHUD();
    IncreasePatience();
    ResumeWithGraceWhenDue();
    if (auto streak = ChefStreakManager::_instance.TryGet(); streak && streak->IsEventUnlockedByAllConditions())
        AnalyticsMediator::Fire_Streak_Event_Continue();
}

// Called by both routes, with 0 gems for a video or a free continue. A main-goal report needs both
// the incomplete main row and the fail type PRIMARY; every other case is reported as a sub-goal
// continue.
void GoalNotReachedScreenController::FireContinueAnalytics(int gemsSpent) {
    std::string inEvent = LevelScreens::InsideEvent() ? "Yes" : "No";
    auto manager = LevelScreens::Manager();
    if (isMainGoalFailed && _data.goalFailType == GOALFAILTYPE::PRIMARY) {
        AnalyticsMediator::MainGoal_Fail_Continue(manager ? manager->GetMainGoalAttempts() : 0,
                                                  GoalStrings(_data.goalType, _data.goalRequiredCount,
                                                              _data.goalFinalCount, _data.subGoalType,
                                                              _data.subGoalRequiredCount, _data.subGoalFinalCount),
                                                  inEvent, gemsSpent);
        return;
    }
    auto goals = isSubGoalFailed ? GoalStrings(_data.goalType, _data.goalRequiredCount, _data.goalFinalCount,
                                               _data.subGoalType, _data.subGoalRequiredCount, _data.subGoalFinalCount)
                                 : GoalStrings(_data.goalType, _data.goalRequiredCount, _data.goalFinalCount,
                                               _data.tertiaryGoalType, _data.tertiaryGoalRequiredCount,
                                               _data.tertiaryGoalFinalCount);
    AnalyticsMediator::SubGoal_Fail_Continue(manager ? manager->GetSubGoalAttempts() : 0, goals, inEvent, gemsSpent);
}

// The shared step of both routes: it resets the failed goal through the rules and the link, goes
// back to the kitchen and hides the popup. The progress-spent event is sent only outside live
// events and not for a free continue; a video sends it with a cost of 0.
void GoalNotReachedScreenController::OnResetSubGoalAccepted(bool usedAds, bool free) {
    if (auto rules = LevelScreens::Rules()) rules->OnLevelFailSubGoalReset();
    LevelScreens::Link().StartResetSubGoal();
    auto& flow = LevelScreens::Flow();
    flow.SwitchToScreen(flow.kitchenScreen);
    HideThisPopup(nullptr);
    if (!LevelScreens::InsideEvent() && !free)
        AnalyticsMediator::FireLevelProgressSpentEvent(usedAds ? 0 : retryCost, 0, usedAds,
                                                       std::string(EnumName(_data.subGoalType)));
}

// Decides whether the reset alone is enough to play on. With 25 left and 3 customers to come no
// grace is started; with time at 0, or with no customers to come, the level needs the extra time
// and customers and the grace level starts.
void GoalNotReachedScreenController::ResumeWithGraceWhenDue() {
    auto manager = LevelScreens::Manager();
    if (!manager || !manager->customerArrivalHandler) return;
    if (_data.remainTime == 0 || manager->customerArrivalHandler->GetRemainingCustomers() == 0)
        OnGraceLevelPurchaseCompleted();
}

void GoalNotReachedScreenController::OnGraceLevelPurchaseCompleted() {
    LevelScreens::ResetInGameBoosterStates();
    LevelScreens::Link().StartGraceLevel();
    HideThisPopup(nullptr);
}

// Only lifts patience, never lowers it: with PatienceToIncrease at 80, a customer at 35 is
// refilled with 80 and one at 90 is left alone. Customers that are not active in the scene are
// skipped.
void GoalNotReachedScreenController::IncreasePatience() {
    auto manager = LevelScreens::Manager();
    if (!manager || !manager->customerHandler) return;
    for (const auto& customer : manager->customerHandler->customersList) {
        if (!customer || !customer->object().ActiveInHierarchy() || !customer->patienceHandler) continue;
        if (customer->patienceHandler->currentPatienceValue < PatienceToIncrease)
            customer->patienceHandler->RefillPatience(PatienceToIncrease);
    }
}

void GoalNotReachedScreenController::HighlightKitchenHUD(LevelFailHighlightHUD icon) {
    // Stored before the screen is looked up, because UnHighlightLevelFailHUD uses it to find which
    // icon to put back.
    HighlightedHUD = icon;
    auto hud = FindObjectOfType<KitchenScreenController>();
    if (!hud) return;
    bool timer = icon == LevelFailHighlightHUD::TimerIcon;
    auto animator = timer ? hud->TimerIconAnimator : hud->CustomerIconAnimator;
    auto pointer = timer ? hud->TimeUpPointer : hud->NoMoreCustomerPointer;
    if (animator) LevelDataHandler::SubGoalFailHighLightObject(animator->object().Parent(), 0);
    if (pointer) {
        pointer->SetActive(true);
        LevelDataHandler::SubGoalFailHighLightObject(pointer, 0);
    }
}

// Puts back the icon recorded by HighlightKitchenHUD, and by the fail type also the sub-goal or
// tertiary object. The pointer arrows are not touched here;
// DisablePointerArrowsForKitchenScreenTopHUD takes care of them.
void GoalNotReachedScreenController::UnHighlightLevelFailHUD() {
    auto hud = FindObjectOfType<KitchenScreenController>();
    if (!hud) return;
    if (HighlightedHUD == LevelFailHighlightHUD::TimerIcon && hud->TimerIconAnimator)
        LevelDataHandler::UnHighLightLevelFailObject(hud->TimerIconAnimator->object().Parent());
    if (HighlightedHUD == LevelFailHighlightHUD::CustomerCountIcon && hud->CustomerIconAnimator)
        LevelDataHandler::UnHighLightLevelFailObject(hud->CustomerIconAnimator->object().Parent());
    if (_data.goalFailType == GOALFAILTYPE::SECONDARY) LevelDataHandler::UnHighLightLevelFailObject(hud->SubGoalObject);
    if (_data.goalFailType == GOALFAILTYPE::TERTIARY)
        LevelDataHandler::UnHighLightLevelFailObject(hud->TertiaryGoalObject);
}

void GoalNotReachedScreenController::DisablePointerArrowsForKitchenScreenTopHUD() {
    auto hud = FindObjectOfType<KitchenScreenController>();
    if (!hud) return;
    // Goes through all four pointers whichever one was shown, so the caller need not know why the
    // level was lost. Unset ones are skipped.
    for (const auto& pointer :
         {hud->TimeUpPointer, hud->NoMoreCustomerPointer, hud->SubGoalFailPointer, hud->TertiaryGoalFailPointer}) {
        if (!pointer) continue;
        LevelDataHandler::UnHighLightLevelFailObject(pointer);
        pointer->SetActive(false);
    }
}

// Only refreshes the gem count shown. Nothing is continued automatically; the player presses
// Continue again, and that press reads the new gem count.
void GoalNotReachedScreenController::OnInAppPopupComplete() {
    QelDebug::Log("Goal Not Reached - On IAP Completed........");
    LevelScreens::SetText(GemCountText, ToText(LevelScreens::Link().GetGem()));
}

// Starting a video does not decide the showing. Only RewardedVideoCompleted does, so after a
// failed video the offer can still be taken with gems or given up.
void GoalNotReachedScreenController::ShowAd() {
    if (decision.IsDecided()) return;
    LevelScreens::PlayClickSound();
    LevelScreens::ShowVideoAd(
        Screens::GoalNotReached, PointName::CONTINUE, *this, [this] { RewardedVideoClosed(); },
        [this] { RewardedVideoCompleted(); }, [this] { RewardedVideoFailed(); });
}

void GoalNotReachedScreenController::RewardedVideoFailed() {
    QelDebug::Log("Ad not available - Goal not reached Screen - Show Popup :: Video Ad not available....");
    LevelScreens::ShowAdFailedPopup();
}

// Nothing is granted on closing, since the reward depends on the completed callback alone.
void GoalNotReachedScreenController::RewardedVideoClosed() {}

void GoalNotReachedScreenController::RewardedVideoCompleted() {
    // The showing may have been decided while the video was running, and a reward callback could
    // arrive twice; in both cases no second continue is granted.
    if (!decision.TryAcceptContinue()) return;
    UpdateRewardAfterAds();
    auto type = LevelScreens::Link().GetGoalNotMetData().subGoalType;
    // A video refills patience only for these two goal types, while a gem continue does so
    // whatever the goal.
    if (type == GOALTYPE::CUSTOMERSEXITED || type == GOALTYPE::ANGRYCUSTOMERS) IncreasePatience();
}

// The video counterpart of ButtonEnableContinue. It clears the highlights itself because ShowAd,
// unlike Continue, does not. It passes usedAds as true and free as false, so the progress event is
// still sent, at no cost.
void GoalNotReachedScreenController::UpdateRewardAfterAds() {
    auto provider = DataProvider::instance;
    AnalyticsMediator::FireVideoAdRewardGivenEvent("GoalNotReached", "CONTINUE", DataProvider::GetSessionNumber(),
                                                   provider ? provider->levelNumber() : 0, "SUB_GOAL_FAIL_CONTINUE", 0,
                                                   0, 0, 0, provider ? provider->cuisineNumber() : 0);
    FireContinueAnalytics(0);
    UnHighlightLevelFailHUD();
    DisablePointerArrowsForKitchenScreenTopHUD();
    OnResetSubGoalAccepted(true, false);
    ResumeWithGraceWhenDue();
}

// The decision object says what a press means. Outside live events without unlimited lives, the
// first press shows the warning and returns with the offer still open, and the second one leaves
// the switch and gives up.
void GoalNotReachedScreenController::Close() {
    LevelScreens::PlayClickSound();
    switch (decision.PressClose(LevelScreens::InsideEvent(), LevelScreens::UnlimitedLivesOn())) {
    case GoalNotMetDecision::ClosePress::Ignored: return;
    case GoalNotMetDecision::ClosePress::Warned:
        if (warningPopup) warningPopup->WarningPopupInt();
        DisablePointerArrowsForKitchenScreenTopHUD();
        return;
    case GoalNotMetDecision::ClosePress::Closed: break;
    }
    if (CloseButton) CloseButton->interactable = false;
    UnHighlightLevelFailHUD();
    // The callback runs after the hiding, when this component may be gone. The Ref is tested
    // there, where a plain `this` could dangle.
    Ref<GoalNotReachedScreenController> self(this);
    HideThisPopup([self](int) {
        if (self) self->GoalNotMetHidePopupCallback();
    });
}

void GoalNotReachedScreenController::HideThisPopup(std::function<void(int)> completion) {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups) return;
    // Live events use a popup record of their own, so the record has to be chosen in the same way
    // as when the popup was opened.
    auto record = LevelScreens::InsideEvent() ? popups->eventGoalNotMetPopup : popups->goalNotMetPopup;
    // Callers that need no callback pass nullptr, which makes an empty function; the overload
    // without a callback is then used.
    if (completion)
        popups->HidePopup(record, std::move(completion));
    else
        popups->HidePopup(record);
}

void GoalNotReachedScreenController::GoalNotMetHidePopupCallback() {
    _chefStreakPopupAnimationPlayed = false;
    // When the streak's give-up offer returns true, the switch to the level-failed screen is not
    // made here.
    if (ChefStreakManager::OfferGiveup()) return;
    auto& flow = LevelScreens::Flow();
    flow.SwitchToScreen(LevelScreens::InsideEvent() ? flow.eventLevelFailedScreen : flow.levelFailedScreen);
}

void GoalNotReachedScreenController::OnApplicationPause(bool pause) {
    if (pause) ChefStreakLostOnLeaving();
}

void GoalNotReachedScreenController::OnApplicationQuit() {
    ChefStreakLostOnLeaving();
}

// Leaving the app while the offer is open can cost the streak, by going to the background as well
// as by quitting. LossCounts is asked first, so the streak is lost only when it says the loss
// counts.
void GoalNotReachedScreenController::ChefStreakLostOnLeaving() {
    if (auto streak = ChefStreakManager::_instance.TryGet(); streak && streak->LossCounts(true))
        streak->LoseStreak(true, true);
}

void GoalNotReachedScreenController::HideWarning() {
    if (warningPopup) warningPopup->ObjectRef()->SetActive(false);
}
