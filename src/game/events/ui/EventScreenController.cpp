/*
 * Runs the event home screen anew on each enable: the header is filled, a pending win or loss is
 * applied to the player's progression, and only then are the popup notices subscribed and the
 * current level loaded. Pass and map events share that path but have separate UpdateProgression
 * overloads. Play goes through an optional narration and the lives check before a level or scene
 * opens, while a pass purchase comes back to this screen through popup notices. Progression is
 * fetched from EventManager when needed rather than kept in the screen, and a static flag carries
 * a finished narration over to the next enable.
 */
#include "game/events/ui/EventScreenController.h"

#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/views/UIWidgets.h"
#include "game/core/persistence/DataProvider.h"
#include "game/events/EventManager.h"
#include "game/events/ui/UIEventPassPopups.h"
#include "game/events/ui/UIEventRewardsPopup.h"
#include "game/events/ui/levels/UICarnivelEventLevel.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/story/StoryManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/iap/IapService.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/framework/widgets/ScrollRectOcclusion.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/ui/worldmap/WorldCuisineUIController.h"
#include "game/upgrades/cta/CTAReference.h"

#include <algorithm>
#include <exception>

REGISTER(UI::EventScreenController)

namespace UI {

using Pantrova::EventSystem::BrennickEventProgression;
using Pantrova::EventSystem::BrennickPlayerProgression;
using Pantrova::EventSystem::DideziviEventProgression;
using Pantrova::EventSystem::DideziviPlayerProgression;
using Pantrova::EventSystem::UIEventKeyRewardsPopup;
using Pantrova::EventSystem::UIEventPassRewardsPopup;
using Pantrova::EventSystem::UIEventRewardsPopup;

namespace {

VxScreenFlow* Flow() {
    return VxScreenFlow::_sMyscreenFlow.TryGet();
}

Kelvane::Popup::VxPopupFlow* Popups() {
    return Kelvane::Popup::VxPopupFlow::Instance().TryGet();
}

// Takes a pointer to member, so the popup is read only once the flow is known to exist; a missing
// flow or an unset popup shows nothing.
void ShowPopup(Shared<Kelvane::Popup::Popup> Kelvane::Popup::VxPopupFlow::* popup) {
    auto popups = Popups();
    if (popups && popups->*popup) popups->ShowPopup(popups->*popup);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Empty when the current event is of another kind, which is how callers leave out the pass-only
// steps.
Shared<DideziviEventProgression> PassEvent() {
    return EventManager::CurrentEventProgression().As<DideziviEventProgression>();
}

Shared<DideziviPlayerProgression> PassPlayer() {
    return EventManager::CurrentPlayerProgression().As<DideziviPlayerProgression>();
}

// A missing GameLink counts as no lives, which sends ContinueOpenPowerUp to the add-heart screen
// rather than into a level.
int EventLives(const std::string& key) {
    auto link = GameLink::instance.TryGet();
    return link ? link->GetLife(key) : 0;
}

/// Plays a narration once: marks it played and saves first, so a narration the story does not know still lets the
/// next tap go on. False when there is nothing to play.
bool PlayNarrationOnce(const std::string& id, std::function<void()> onEnd) {
    auto player = EventManager::CurrentPlayerProgression();
    if (id.empty() || !player || player->HasPlayNarration(id)) return false;
    player->completedNarration.Add(id);
    if (auto facade = DataProvider::instance.TryGet()) facade->SaveGame(GameDataEnum::EVENTSYSTEM_DATA);
    if (auto story = StoryModule::StoryManager::instance.TryGet())
        story->PlayMiscConversation(id, std::move(onEnd), false);
    return true;
}

} // namespace

void EventScreenController::OnEnable() {
    if (auto link = UILink::instance.TryGet()) link->eventScreen = Ref(this);
    AssignLifeCallbacks();
    // Cleared before the progression update, which raises it on a win; clearing it any later would
    // wipe out the mark of a fresh win.
    isLevelWonScroll = false;
    InitFillData(true);
    if (auto flow = Flow()) {
        flow->backScreenElement = nullptr;
        flow->homeScreenElement = flow->gameEventScreen;
    }
    if (auto game = GameManager::instance.TryGet()) game->SetCameraToRestaurant();
    RegisterHeaderListeners();

    auto progression = EventManager::CurrentEventProgression();
    auto player = EventManager::CurrentPlayerProgression();
    if (auto pass = progression.As<DideziviEventProgression>()) {
        if (auto passPlayer = player.As<DideziviPlayerProgression>()) UpdateProgression(*pass, *passPlayer);
    } else if (auto map = progression.As<BrennickEventProgression>()) {
        if (auto mapPlayer = player.As<BrennickPlayerProgression>()) UpdateProgression(*map, *mapPlayer);
    }
    IsProcessed = true;
    SubscribeNotices();
    // Comes after the update above because a win or a loss can move the player to another level.
    LoadCurrentLevel();
    if (canContinuePowerup) {
        // Lowered before going on: the flag is static, so left raised it would start a level again
        // on the next enable.
        canContinuePowerup = false;
        ContinueOpenPowerUp();
    }
    if (_ScrollRectOcclusion) _ScrollRectOcclusion->Init();
    scrollFirstLevel();
    if (auto audio = AudioController::instance.TryGet(); audio && !ThemeMusicForWorldMap.empty())
        audio->PlayMusic(ThemeMusicForWorldMap, true);
    SetupInboxOption();
    if (auto game = GameManager::instance.TryGet())
        levelSpeicficSpriteData.SwitchUI(game->GetLevelDifficultyToSwitchUI(), *this);
    if (auto popups = Popups())
        popupListener = popups->isAnyPopupOpenCallback.Add(this, &EventScreenController::OnPopupOpened);
    CheckCustomisationNotification();
}

void EventScreenController::LoadCurrentLevel() {
    auto link = GameLink::instance.TryGet();
    if (!link || !EventManager::IsInsideEvent() || EventManager::IsEventEnd()) return;
    // The rest of the screen does not hang on the level's row: without one the screen still shows the event, and
    // the level fails to start only when it is played.
    try {
        link->LoadLevel();
    } catch (const std::exception& error) {
        QelDebug::LogWarning(std::string("The event level's row did not load: ") + error.what());
    }
}

// Mirrors OnEnable: a subscription added there needs its removal here, or a hidden screen would go
// on answering notices.
void EventScreenController::OnDisable() {
    if (auto tooltips = TooltipManager::instance.TryGet()) tooltips->HideAllTooltipForcefully();
    UnregisterHeaderListeners();
    IsProcessed = false;
    UnsubscribeNotices();
    // Puts the scrolled list back at the stored position, so the next enable does not begin
    // wherever the player left it.
    if (LevelSCroll && LevelSCroll->content) LevelSCroll->content->object().transform().localPosition = localPos;
    if (auto popups = Popups()) popups->isAnyPopupOpenCallback.Remove(this, &EventScreenController::OnPopupOpened);
    // Drops a tick animation still waiting out its Invoke delay.
    CancelInvoke();
    // Another event screen may have put itself in the link meanwhile, so the link is emptied only
    // while it still points to this one.
    if (auto link = UILink::instance.TryGet(); link && link->eventScreen.TryGet() == this) link->eventScreen = {};
}

void EventScreenController::OnDestroy() {
    loadAsset.clear();
}

// These events belong to the popup classes and not to one popup, so they outlive this screen. An
// entry added here needs its counterpart in UnsubscribeNotices.
void EventScreenController::SubscribeNotices() {
    UIEventRewardsPopup::OnCollectRewards.Add(this, &EventScreenController::CollectRewards);
    UIEventKeyRewardsPopup::OnPassPurchase.Add(this, &EventScreenController::OnPassPurchase);
    UIEventPassRewardsPopup::OnCollectPassRewards.Add(this, &EventScreenController::OnCollectPass);
    UIEventPassRewardsPopup::OnPassRewardPopUpClose.Add(this, &EventScreenController::PlayPassRewardAnimation);
}

void EventScreenController::UnsubscribeNotices() {
    UIEventRewardsPopup::OnCollectRewards.Remove(this, &EventScreenController::CollectRewards);
    UIEventKeyRewardsPopup::OnPassPurchase.Remove(this, &EventScreenController::OnPassPurchase);
    UIEventPassRewardsPopup::OnCollectPassRewards.Remove(this, &EventScreenController::OnCollectPass);
    UIEventPassRewardsPopup::OnPassRewardPopUpClose.Remove(this, &EventScreenController::PlayPassRewardAnimation);
}

// ---- The level's result ----

void EventScreenController::UpdateProgression(DideziviEventProgression& progression,
                                              DideziviPlayerProgression& player) {
    if (player.isLevelWon) {
        // Lowered at once so that one win counts a single time, even if the screen is enabled
        // again without another level being played.
        player.isLevelWon = false;
        isLevelWonScroll = true;
        // The advance comes before CollectRewards, which reads the current level as already moved
        // on. Winning at CurrentLevel 4 makes it 5 and won 4, so the rewards looked up are those
        // of the level just played.
        player.CurrentLevel += 1;
        const int won = player.CurrentLevel - 1;
        if (progression.CanReward(won)) {
            rewards = progression.GetLevelCompleteRewards(won, player.KeyPurchased);
            CollectRewards();
        }
        SavePlayerProgression();
    } else if (EventManager::IsLevelLost) {
        EventManager::IsLevelLost = false;
        // With a Checkpoint of 0 a loss leaves the player on the same level.
        if (progression.Checkpoint > 0) {
            player.CurrentLevel = EventManager::PreCheckpointLevel();
            SavePlayerProgression();
        }
    }
    const bool over = EventManager::IsEventEnd();
    // The routine gets a shared pointer instead of the reference parameter, so the progression
    // stays alive while the routine is suspended.
    if (auto shared = PassEvent()) StartRoutine(PopulateList(shared));
    totalLevels = progression.NoofLevels();
    Show(PassButton, !player.KeyPurchased);
    Show(infoButton, !player.KeyPurchased);
    // Levels count from zero, so CurrentLevel 0 is shown as 1; an ended event shows no number.
    if (levelNumberText) levelNumberText->SetText(over ? std::string() : ToText(EventManager::CurrentLevel() + 1));
    // When the day has no price entry, the badge keeps the count it had.
    if (DiscountBadge)
        if (const auto* price = progression.KeyPricingFor(EventManager::DaysOver))
            DiscountBadge->SetCount(price->KeyPriceDropPercent);
    const float remaining = EventManager::GetCurrentEventRemainingTime();
    progression.pRemainingSeconds = remaining;
    // An earlier countdown is stopped first; otherwise two would write the same label and each
    // would run the ending.
    if (timerRoutine) StopRoutine(timerRoutine);
    timerRoutine = StartRoutine(StartTimerUpdate(remaining));
}

void EventScreenController::UpdateProgression(BrennickEventProgression& progression,
                                              BrennickPlayerProgression& player) {
    if (EventLevelList) EventLevelList->object().SetActive(false);
    Show(PassButton, false);
    Show(infoButton, false);
    if (player.isLevelWon) {
        IsRewardCollectionPending = true;
        player.isLevelWon = false;
        isLevelWonScroll = true;
        // Read before the increment, while CurrentLevel is still the level won. The pass overload
        // increments first and therefore subtracts one.
        rewards = progression.GetLevelCompleteRewards(player.CurrentLevel, false);
        player.CurrentLevel += 1;
        if (auto facade = DataProvider::instance.TryGet()) facade->SaveGame(GameDataEnum::EVENTSYSTEM_DATA);
    } else if (EventManager::IsLevelLost) {
        EventManager::IsLevelLost = false;
        // Integer division drops the player to the start of the checkpoint block: with Checkpoint
        // 5, level 13 becomes 5 * (13 / 5) = 10, while level 10 stays at 10. The test above also
        // keeps a Checkpoint of 0 out of the division.
        if (progression.Checkpoint > 0)
            player.CurrentLevel = progression.Checkpoint * (player.CurrentLevel / progression.Checkpoint);
    }
    // With 20 levels, CurrentLevel 19 is the last one and is shown as 20; at 20 nothing is left,
    // so Play is hidden and the number goes blank.
    const bool remaining = player.CurrentLevel < progression.NoofLevels();
    Show(PlayButton, remaining);
    if (levelNumberText) levelNumberText->SetText(remaining ? ToText(player.CurrentLevel + 1) : std::string());
}

void EventScreenController::SavePlayerProgression() {
    EventManager::SaveProgress();
    com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
}

// Counts down from the value it was given without reading the clock again: 2.5 puts 2.5, 1.5 and
// 0.5 on the label and ends after the third wait. A start at or below zero goes straight to the
// ending, where EventManager decides between leaving the event and showing a popup.
Routine EventScreenController::StartTimerUpdate(float remainingTime) {
    while (remainingTime > 0) {
        if (eventTimer) eventTimer->SetText(TimerUtility::GetFormattedTime(remainingTime, false));
        co_await WaitSeconds(1);
        remainingTime -= 1;
    }
    if (EventManager::IsEventEnd())
        EventManager::ExitEvent();
    else
        ShowPopup(&Kelvane::Popup::VxPopupFlow::eventNotCompletePopup);
}

// Reached both directly from a pass win in UpdateProgression and through the reward popup's
// notice, so it looks up the event and the player itself.
void EventScreenController::CollectRewards() {
    // The level's rewards were reported as sourced by the reward popup, each as it granted it.
    auto pass = PassEvent();
    auto player = PassPlayer();
    // An ended event shows its popup in place of the narration; the save and the animations below
    // run either way.
    if (EventManager::IsEventEnd()) {
        ShowPopup(&Kelvane::Popup::VxPopupFlow::eventCompletePopup);
    } else if (pass) {
        const int current = EventManager::CurrentLevel();
        if (current >= 0 && current < pass->Level.Count())
            PlayNarrationOnce(pass->Level[current].LevelEndNarration, [self = Ref(this)] {
                if (self) self->OnLevelEndNarrationComplete();
            });
    }
    if (pass && player && pass->NoofLevels() > 0) {
        const int current = EventManager::CurrentLevel();
        // The current level has already moved on, so the one to report lies one back: 3 gives
        // index 2. The clamp keeps 0 from becoming -1 and holds the index inside the list.
        const int i = std::clamp(current - 1, 0, pass->NoofLevels() - 1);
        AnalyticsMediator::FT_Reward_Event(pass->Level[i].NormalRewards.list, current, player->KeyPurchased,
                                           EventLives(pass->name));
        if (player->KeyPurchased)
            AnalyticsMediator::FT_Special_Reward_Event(current, current, pass->Level[i].SpecialRewards.list);
    }
    rewards.clear();
    SavePlayerProgression();
    if (player && player->KeyPurchased && EventLevelList) EventLevelList->Refresh();
    StartRoutine(scrolltoLevelDelay(nextLevelSnapDelay));
    disableTickIcons(false, false);
    // Invoke takes the method by its name, so renaming playTickAnimation means changing this
    // string too. With the default delays it fires after 0.4 seconds, ahead of the 1.2 handed to
    // the scroll routine.
    Invoke("playTickAnimation", tickAnimStartDelay);
}

// ---- Play and leaving ----

void EventScreenController::OpenPowerUp() {
    PlayButtonClickSound();
    if (EventManager::IsEventEnd()) {
        if (eventEndTooltip) eventEndTooltip->ShowTooltip();
        return;
    }
    auto pass = PassEvent();
    if (!pass || !PassPlayer()) return;
    const int current = EventManager::CurrentLevel();
    // The first tap plays the level's narration and stops here; the level then opens from
    // OnEnable. A later tap finds the narration marked as played and falls through to
    // ContinueOpenPowerUp. The range check covers a player who is past the last level.
    if (current >= 0 && current < pass->Level.Count() &&
        PlayNarrationOnce(
            pass->Level[current].LevelStartNarration,
            [self = Ref(this)] {
                // The narration may end after this screen is gone, so the callback holds a Ref and
                // tests it instead of using a bare this.
                if (self) self->OnEventLevelStartNarrationEnd();
            }))
        return;
    ContinueOpenPowerUp();
}

void EventScreenController::ContinueOpenPowerUp() {
    // Lives are checked before anything else changes, so a player with 0 lives leaves the back
    // target to OpenAddHeartScreen.
    if (EventLives(EventManager::CurrentEvent) < 1) {
        OpenAddHeartScreen();
        return;
    }
    auto flow = Flow();
    if (!flow) return;
    // Set ahead of the branches so that back leads to this screen; OpenGameplayScene clears it
    // again for a map event.
    flow->backScreenElement = flow->gameEventScreen;
    auto link = GameLink::instance.TryGet();
    // The first match wins: a skippable power-up step, then a map event, then the GameManager. The
    // select screen is opened from here only when there is no GameManager.
    if (link && link->CanSkipPowerUp())
        link->SkipPowerupScreen();
    else if (EventManager::HasMapProgression())
        OpenGameplayScene();
    else if (auto game = GameManager::instance.TryGet())
        game->StartCurrentEventLevel();
    else
        flow->SwitchToScreen(flow->eventPowerupSelectScreen);
}

void EventScreenController::OnEventLevelStartNarrationEnd() {
    canContinuePowerup = true;
}

void EventScreenController::OpenGameplayScene() {
    EventManager::EnterMapScene = false;
    // The scene is handed over before the switch, so it is in place by the time the loader screen
    // opens.
    if (auto link = GameLink::instance.TryGet()) link->SetEventScene(EventManager::pEventGameScene());
    if (auto flow = Flow()) {
        flow->backScreenElement = nullptr;
        flow->SwitchToScreen(flow->assetLoaderScreen);
    }
}

void EventScreenController::OpenAddHeartScreen() {
    if (auto flow = Flow()) {
        flow->backScreenElement = flow->worldScreen;
        flow->SwitchToScreen(flow->addHeartScreenWorld);
    }
}

void EventScreenController::ShowLowLifePopup() {
    QelDebug::Log("Show Low life Popup");
    auto popups = Popups();
    if (popups && popups->_globalPopups) popups->_globalPopups->ShowLowLifePopup();
}

void EventScreenController::GoToResturant() {
    if (auto audio = AudioController::instance.TryGet(); audio && !restaurantBtnAudio.empty())
        audio->PlaySFX(restaurantBtnAudio, 1);
    EventManager::ExitEvent();
}

// ---- The pass ----

void EventScreenController::ShowPassScreen() {
    PlayButtonClickSound();
    ShowPopup(&Kelvane::Popup::VxPopupFlow::eventKeyRewardsPopup);
}

void EventScreenController::ShowInfoPopup() {
    PlayButtonClickSound();
    ShowPopup(&Kelvane::Popup::VxPopupFlow::eventInfoPopup);
}

void EventScreenController::OnPassPurchase() {
    StartRoutine(WaitAndShowPass());
}

// A routine because of the half-second gap between hiding one popup and showing the next. The
// popup flow is looked up again after the wait, as it may have gone in between.
Routine EventScreenController::WaitAndShowPass() {
    if (auto popups = Popups(); popups && popups->eventKeyRewardsPopup) popups->HidePopup(popups->eventKeyRewardsPopup);
    co_await WaitSeconds(0.5f);
    ShowPopup(&Kelvane::Popup::VxPopupFlow::eventPassPurchasedRewardPopup);
}

void EventScreenController::OnCollectPass() {
    auto pass = PassEvent();
    auto player = PassPlayer();
    if (!pass || !player) return;
    // The purchase itself records the pass and grants what it unlocks; this only catches a pass not yet recorded,
    // so that nothing is granted twice.
    if (auto granted = EventManager::GrantPass(player->name)) {
        const int current = EventManager::CurrentLevel();
        // Reports one entry for each level already won: with current at 3 the pairs are (4, 1),
        // (4, 2) and (4, 3). The second bound stops at the last level when the whole event is won.
        for (int i = 0; i < current && i < pass->NoofLevels(); ++i) {
            const auto& special = pass->Level[i].SpecialRewards.list;
            // Their sourced events went out with their grant.
            AnalyticsMediator::FT_Special_Reward_Event(current + 1, i + 1, special);
        }
    }
    Show(PassButton, false);
    Show(infoButton, false);
    SavePlayerProgression();
    if (EventLevelList) EventLevelList->Refresh();
}

void EventScreenController::PlayPassRewardAnimation() {
    disableAllTickIcons(true, false);
    PlayLockBreakAnimation();
    // Also called by name, and also cancelled by OnDisable if the player leaves during the delay.
    Invoke("playAllTickAnimation", tickAnimStartDelay);
    StartRoutine(scrolltoLevelDelay(nextLevelSnapDelay));
}

void EventScreenController::InitializeLocalIAPPack(const std::string& productID) {
    // An unknown product gives an empty ProductData, so the details of an earlier product do not
    // linger.
    passIAPCostData = iap::IapService::GetProductDataById(productID).value_or(iap::ProductData{});
}

void EventScreenController::InitializeLocalIAPSlashPack(const std::string& productID) {
    passIAPSlashCostData = iap::IapService::GetProductDataById(productID).value_or(iap::ProductData{});
}

void EventScreenController::FadeEffect(float endValue, float duration, std::function<void()> onEnd) {
    // Without a canvas group there is nothing to fade, but onEnd still runs at once so that
    // whatever waits on it can go on.
    if (!canvasGroup) {
        if (onEnd) onEnd();
        return;
    }
    // A fade still running is ended first, or both would drive the same canvas group towards
    // different values.
    fadeTween.Kill();
    fadeTween = Tween::Fade(Ref<Component>(canvasGroup), endValue, duration).OnComplete(std::move(onEnd));
}

void EventScreenController::PlayButtonClickSound() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

} // namespace UI
