/*
 * Runs the daily challenge screen: it fills the cards, follows the day's timer, pays out claims
 * and swaps challenges. A claim is saved first and animated afterwards, so the routines that fly
 * rewards and draw the next challenge work on data already settled. They coordinate through flags:
 * vfxInProgress makes one flight wait for another, countersHeld keeps the currency labels at their
 * old figures, and freeReRollInProgress admits one swap at a time. OnEnable and OnDisable mirror
 * each other, and each listener added in one has to be removed in the other.
 */
#include "game/meta/challenges/daily/DailyChallengeScreen.h"

#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "engine/animation/tween/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/meta/challenges/daily/DailyChallengeMilestones.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/vfx/FlyVFXTypes.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

namespace DailyChallengeSystem {

REGISTER(DailyChallengeScreenController)

namespace {

/// The developer buttons show only in a build that carries developer settings and turns them on.
bool DeveloperAids() {
    return DevSettings::instance && DevSettings::Current().ifDailyChallengeCheatOn;
}

using RewardFramework::RewardType;

DailyChallengeSystemManager* Manager() {
    return DailyChallengeSystemManager::instance.TryGet();
}

// Null when there is no provider, so callers have to test the result before using it.
Shared<PlayerData> Player() {
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->GetPlayerData() : nullptr;
}

void Click() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// Reads the sound field that the member pointer names, such as coinVfxTrailAudio, or gives an
// empty name when there is no audio controller.
std::string Trail(std::string AudioController::* sound) {
    auto audio = AudioController::instance.TryGet();
    return audio ? audio->*sound : std::string();
}

} // namespace

void DailyChallengeScreenController::OnEnable() {
    if (auto link = UILink::instance.TryGet()) link->dailyChallenge = Ref<DailyChallengeScreenController>(this);
    auto manager = Manager();
    if (manager) manager->CheckFirstScreenOpen();
    if (auto link = GameLink::instance.TryGet()) link->DisableCameraInput();
    // Complete latches this on its first tap; each opening of the screen arms it again.
    isCompleteButtonTapped = false;
    Show(cheatButtons, DeveloperAids());
    Ref<DailyChallengeScreenController> self(this);
    for (int i = 0; i < panels.Count(); ++i) {
        // A collected slot whose next challenge was never drawn (the game ended in between) gets one now.
        if (manager && manager->GetUIData(i).status == DailyChallengeStatus::ClaimedAnimation)
            NewQuest(i, false, false);
        if (panels[i]) panels[i]->Init(self, i);
    }
    SetUpTimer();
    // Started after the cards are filled, since it shrinks them to nothing before letting them
    // grow in.
    StartRoutine(EntryAnimation());
    DailyChallengeMilestoneManager::PlayRewardVFX.Add(this, &DailyChallengeScreenController::MileStoneVFX);
    if (auto provider = DataProvider::instance.TryGet()) {
        provider->coinUpdatedCallback.Add(this, &DailyChallengeScreenController::OnCoinsUpdatedCallback);
        provider->gemsUpdatedCallback.Add(this, &DailyChallengeScreenController::OnGemsUpdatedCallback);
        provider->bankNotesUpdatedCallback.Add(this, &DailyChallengeScreenController::OnBankNotesUpdatedCallback);
    }
    StartRoutine(MilestoneTour());
}

Routine DailyChallengeScreenController::MilestoneTour() {
    // The tour's chef stands beside the milestone strip where it is on screen: the screen grows in first, and a tour
    // placed during that would stand where the strip was at the start, in the middle of the cards.
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        return flow && flow->isSwitchAnimPending;
    });
    // One more frame after the switch ends, before the tour is placed.
    co_await WaitFrame();
    // The milestone tour shows at every opening until the screen has been closed once.
    auto player = Player();
    auto tours = UITutorialManager::instance.TryGet();
    if (!player) {
        QelDebug::LogError("ftue for dcm phase 2 data error");
        if (tours) tours->StartDailyChallengePhase2Tutorial();
    } else if (!player->dcm_Progression.isFtueCompleted && tours && !tours->ifUITutActive) {
        tours->StartDailyChallengePhase2Tutorial();
    }
}

void DailyChallengeScreenController::OnDisable() {
    DailyChallengeMilestoneManager::PlayRewardVFX.Remove(this, &DailyChallengeScreenController::MileStoneVFX);
    if (auto provider = DataProvider::instance.TryGet()) {
        provider->coinUpdatedCallback.Remove(this, &DailyChallengeScreenController::OnCoinsUpdatedCallback);
        provider->gemsUpdatedCallback.Remove(this, &DailyChallengeScreenController::OnGemsUpdatedCallback);
        provider->bankNotesUpdatedCallback.Remove(this, &DailyChallengeScreenController::OnBankNotesUpdatedCallback);
    }
    if (auto timers = TimerFramework::TimerManager::instance.TryGet()) {
        // Removed just when it was added, since timerListener holds a valid handle only while
        // listening is true.
        if (listening) timers->onTimerComplete.Remove(timerListener);
        timers->StopDCTimers();
    }
    // Lets the next SetUpTimer add its listener again.
    listening = false;
    if (auto link = GameLink::instance.TryGet()) link->EnableCameraInput(true);
}

// Joins the screen to the day's timer. A timer that already runs just gets this screen's update
// callback; otherwise the manager is asked to begin the first day, and the milestone strip and
// cards are brought up to date with it. The timers are started last, once the callback is in
// place.
void DailyChallengeScreenController::SetUpTimer() {
    auto timers = TimerFramework::TimerManager::instance.TryGet();
    auto manager = Manager();
    auto player = Player();
    // Without this guard a second call would add a second listener, and the day's end would be
    // handled twice.
    if (timers && !listening) {
        timerListener =
            timers->onTimerComplete.Add([this](const std::string& name, const std::string& group, float remaining) {
                TimerCompleteCallback(name, group, remaining);
            });
        listening = true;
    }
    std::string group(TimerFramework::TimerManager::DC_GROUP);
    TimerFramework::TimerUpdateCallback update(this, &DailyChallengeScreenController::TimerUpdateCallback);
    if (timers && timers->CheckTimerExists(_timerName, group)) {
        timers->SetTimerUpdateCallback(_timerName, group, update);
    } else if (manager && player && manager->BeginFirstDay()) {
        // The very first day, when nothing began it before (the hub begins it once the quests are open): its
        // counters start now and keep the slots.
        if (timers) timers->SetTimerUpdateCallback(_timerName, group, update);
        if (milestoneManager) milestoneManager->ResetCurrentMilestoneProgression();
        // The cards were filled before the day began: they show its free swaps now.
        FillAll();
    }
    if (timers) timers->StartDCTimers();
    RefreshCounters();
}

void DailyChallengeScreenController::RefreshCounters() {
    auto provider = DataProvider::instance.TryGet();
    auto link = GameLink::instance.TryGet();
    // Both sources are needed, so with either one missing the labels keep their text.
    if (!provider || !link) return;
    if (goldText) goldText->SetText(ToText(provider->GetCurrency()));
    if (gemText) gemText->SetText(ToText(link->GetGem()));
    if (bankNotesText) bankNotesText->SetText(ToText(link->GetBankNotes()));
    if (CoinHUDImage) CoinHUDImage->SetSprite(GameLink::GetCommonSpriteDirectory().GetWorldCoinHUDImage());
}

void DailyChallengeScreenController::TimerUpdateCallback(const std::string&, float remaining) {
    auto text = TimerUtility::GetFormattedTime(remaining, true);
    if (timerText) timerText->SetText(text);
    if (tutorialTimerText) tutorialTimerText->SetText(text);
}

// Starts a new day when the day's timer runs out. Cards waiting to be claimed are noted first,
// then the day's counters are renewed, the next timer is created and the cards are changed; the
// save comes last so that it holds all of it. Every timer's end arrives here, so the group and
// name are compared before anything but the list is touched.
void DailyChallengeScreenController::TimerCompleteCallback(const std::string& name, const std::string& group, float) {
    forceindex.clear();
    if (group != TimerFramework::TimerManager::DC_GROUP || name != _timerName) return;
    auto manager = Manager();
    auto player = Player();
    if (!manager || !player) return;
    // Noted before the cards change, because a finished challenge must be paid out rather than
    // replaced.
    for (int i = 0; i < panels.Count(); ++i)
        if (panels[i] && panels[i]->Status() == DailyChallengeStatus::ReadyToClaim) forceindex.Add(i);
    // Has to be zero before NewDayCards: NewQuest refuses to draw while the day's quests count as
    // completed, so a finished day would otherwise leave its cards standing.
    player->dcm_Progression.completedQuestToday = 0;
    manager->_dcSaveData->freeRerolls = manager->_remoteData()->freeRerollCount;
    player->dcm_Progression.timerChangeTime = DcmDataProvider::TimeText(DcmDataProvider::Now());
    if (auto timers = TimerFramework::TimerManager::instance.TryGet())
        timers->CreateNewTimer(
            _timerName, std::string(TimerFramework::TimerManager::DC_GROUP),
            static_cast<float>(manager->_remoteData()->resetTime),
            TimerFramework::TimerUpdateCallback(this, &DailyChallengeScreenController::TimerUpdateCallback));
    if (milestoneManager) milestoneManager->ResetCurrentMilestoneProgression();
    NewDayCards();
    manager->Save();
}

// Replaces the unclaimed cards and collects the finished ones. With forceindex {1} and three
// cards, slots 0 and 2 get new challenges at once, while slot 1 is collected and gets its next one
// from NewQuestWait after the reward has flown. Such a claim counts toward the new day, as
// completedQuestToday was set to 0 before it.
void DailyChallengeScreenController::NewDayCards() {
    // A copy, so that the loops do not depend on the shared list while Collect runs.
    auto forced = forceindex;
    for (int i = 0; i < panels.Count(); ++i) {
        bool isForced = false;
        for (int f : forced)
            isForced = isForced || f == i;
        if (!isForced) NewQuest(i, true, true);
    }
    for (int i : forced)
        if (i < panels.Count() && panels[i] && panels[i]->ForceCollectAvaliable()) panels[i]->Collect(true);
    forceindex.clear();
}

// With no manager or player the answer is false: the day counts as still open.
bool DailyChallengeScreenController::QuestsDone() const {
    auto manager = Manager();
    auto player = Player();
    return manager && player &&
           manager->_remoteData()->AreQuestsPerDayCompleted(player->dcm_Progression.completedQuestToday);
}

// Draws a new challenge of the same difficulty for a slot and, if asked, changes the card with an
// animation. Nothing is drawn once the day's quests are completed. Without allowVFX the card is
// not refilled either, so the caller has to do that, as OnEnable does through Init.
void DailyChallengeScreenController::NewQuest(int index, bool isTimerReset, bool allowVFX) {
    auto manager = Manager();
    if (!manager || QuestsDone()) return;
    // A new day must not overwrite a reward that is still waiting to be claimed.
    if (isTimerReset && manager->GetStatus(index) == DailyChallengeStatus::ReadyToClaim) return;
    if (index < 0 || index > 2) return;
    manager->PickNewSingleChallenge(manager->GetDifficulty(index), index);
    if (!allowVFX || index >= panels.Count() || !panels[index]) return;
    auto card = panels[index];
    // The card is refilled at scale 0, where the change cannot be seen: a quarter of a second to
    // shrink and another to grow back. The card is checked again because the tween may outlast it.
    Tween::Scale(card->ObjectRef(), 0.f, 0.25f).SetUnscaled().OnComplete([card] {
        if (!card) return;
        card->FillData();
        Tween::Scale(card->ObjectRef(), 1.f, 0.25f).SetUnscaled();
        card->PlayChangeCardVFX();
    });
}

// Lets the cards grow in one after another. They are all shrunk first, so none stands at full size
// while it waits for its turn. The gap comes before each card: with a slotGapTime of 0.1 the third
// starts about 0.3 seconds in. An empty entry still takes its gap.
Routine DailyChallengeScreenController::EntryAnimation() {
    for (auto& card : panels)
        if (card) card->ObjectRef()->transform().localScale = Vec3{0, 0, 1};
    for (auto& card : panels) {
        co_await WaitRealSeconds(slotGapTime);
        if (card) Tween::Scale(card->ObjectRef(), 1.f, slotAnimTime).SetUnscaled();
    }
}

// Settles the claim first and starts its animation afterwards. The ReadyToClaim check makes a
// second call for the same slot do nothing, because SetCardStatus has moved the status on by then.
// Input on the main canvas stays off until StartCollectVFXSequence turns it on again.
void DailyChallengeScreenController::Collect(int index, const RewardFramework::DailyQuestRewardCollection& reward,
                                             Vec3 position, bool) {
    auto manager = Manager();
    auto provider = DataProvider::instance.TryGet();
    auto player = Player();
    if (!manager || !provider || !player || manager->GetStatus(index) != DailyChallengeStatus::ReadyToClaim) return;
    if (mainCanvas) mainCanvas->interactable = false;
    {
        // The claim, its reward, the quest's count and the milestone step reach the disk together.
        DataProvider::HeldSaves together(*provider);
        // Set before the reward is given, so that the currency callbacks do not write the new
        // totals ahead of the flight.
        countersHeld = true;
        // Counted before SetCardStatus refills the card, so the claim that ends the day already
        // shows the text for a completed day.
        ++player->dcm_Progression.completedQuestToday;
        Click();
        SetCardStatus(index, reward);
        GiveRewards(reward);
        if (milestoneManager) milestoneManager->IncrementMilestone(true);
        manager->Save();
    }
    // Outside the block, so the held saves are released before the animation begins.
    StartRoutine(CollectCoRo(index, reward, position));
}

// Moves a finished slot on to ClaimedAnimation and reports the claim, once per challenge, as the
// status no longer matches afterwards. The card is refilled after the change, so it takes
// FillData's claimed branch.
void DailyChallengeScreenController::SetCardStatus(int index,
                                                   const RewardFramework::DailyQuestRewardCollection& reward) {
    auto manager = Manager();
    if (!manager || index < 0 || index >= manager->_dcSaveData->dcVars.Count()) return;
    auto& var = manager->_dcSaveData->dcVars[index];
    if (var.status == DailyChallengeStatus::ReadyToClaim) {
        // The slot stays in this state until NewQuestWait ends; if the game stops before that,
        // OnEnable recognises it and draws the next challenge.
        var.status = DailyChallengeStatus::ClaimedAnimation;
        manager->CollectChallengeRewardAnylatic(index, reward);
    }
    if (index < panels.Count() && panels[index]) {
        panels[index]->PlayChangeCardVFX();
        panels[index]->FillData();
    }
}

void DailyChallengeScreenController::GiveRewards(const RewardFramework::DailyQuestRewardCollection& reward) {
    RewardFramework::RewardHandler::GiveRewards(reward);
    if (auto manager = Manager()) manager->Save();
}

// Plays a claim's flight, then schedules the next challenge and shows a pending milestone. The
// reward is taken by value, since the routine runs on long after Collect has returned.
Routine DailyChallengeScreenController::CollectCoRo(int index, RewardFramework::DailyQuestRewardCollection reward,
                                                    Vec3 position) {
    // A flight already under way has the HUD in use, so this one waits for it to end.
    co_await WaitUntil([this] { return !vfxInProgress; });
    Ref<DailyChallengeScreenController> self(this);
    StartRoutine(StartCollectVFXSequence(reward, position, [self] {
        if (self) self->vfxInProgress = false;
    }));
    // The sequence raises the flag in its first statement and the callback above lowers it, so
    // this waits for the whole flight.
    co_await WaitUntil([this] { return !vfxInProgress; });
    StartRoutine(NewQuestWait(index, 2.f));
    if (milestoneManager) milestoneManager->ShowPendingMilestone();
}

// Leaves the claimed card on show for the delay and then draws the slot's next challenge.
Routine DailyChallengeScreenController::NewQuestWait(int index, float delay) {
    co_await WaitSeconds(delay);
    auto manager = Manager();
    if (!manager || index >= manager->_dcSaveData->dcVars.Count()) co_return;
    // Set before NewQuest, which draws nothing once the day is done. The slot then rests as
    // Claimed, a state that OnEnable does not try to fill again.
    manager->_dcSaveData->dcVars[index].status = DailyChallengeStatus::Claimed;
    NewQuest(index, false, true);
    manager->Save();
}

// Slides the HUD in, flies the reward, counts the labels up and slides the HUD out. The waits add
// up to 0.5 + 1 + 1 + 0.5 = 3 seconds, and input returns at the end. For a claim the totals
// already include the reward, so the count simply runs to the current balance. The action runs
// last, when the flags and the HUD are back in place.
Routine DailyChallengeScreenController::StartCollectVFXSequence(RewardFramework::DailyQuestRewardCollection reward,
                                                                Vec3 position, std::function<void()> action) {
    vfxInProgress = true;
    SetUpHUdAccordingToRewards(reward);
    if (topHud) Tween::AnchorPos(topHud, {0, 0}, 0.5f).SetEase(Ease::InExpo);
    if (botHud) Tween::AnchorPos(botHud, {0, 0}, 0.5f).SetEase(Ease::InExpo);
    co_await WaitSeconds(0.5f);
    PlayFlyVFX(position, reward);
    // Gives the flying items a second of travel before the labels start to count.
    co_await WaitSeconds(1.f);
    auto provider = DataProvider::instance.TryGet();
    auto link = GameLink::instance.TryGet();
    if (provider && link) {
        if (goldText)
            GenericUtilities::ShowIncrementEffect(goldText, provider->GetCurrency(), 0.5f, false, {},
                                                  Trail(&AudioController::coinVfxTrailAudio));
        if (gemText)
            GenericUtilities::ShowIncrementEffect(gemText, link->GetGem(), 0.5f, false, {},
                                                  Trail(&AudioController::gemVfxTrailAudio));
        if (bankNotesText)
            GenericUtilities::ShowIncrementEffect(bankNotesText, link->GetBankNotes(), 0.5f, false, {},
                                                  Trail(&AudioController::banknotesVfxTrailAudio));
    }
    co_await WaitSeconds(1.f);
    if (topHud) Tween::AnchorPos(topHud, {0, 350}, 0.5f).SetEase(Ease::InExpo);
    if (botHud) Tween::AnchorPos(botHud, {0, -220}, 0.5f).SetEase(Ease::InExpo);
    co_await WaitSeconds(0.5f);
    if (mainCanvas) mainCanvas->interactable = true;
    // From here on the currency callbacks may write the labels again.
    countersHeld = false;
    ResetHud();
    if (action) action();
}

// Shows just the HUD targets this reward needs. Whatever is not a currency shares the play button
// as its target, so a reward of coins and a booster shows two targets. ResetHud hides them again
// after the flight.
void DailyChallengeScreenController::SetUpHUdAccordingToRewards(
    const RewardFramework::DailyQuestRewardCollection& reward) {
    for (const auto& item : reward.list) {
        if (item.type == RewardType::Coin)
            Show(coinFlyTarget, true);
        else if (item.type == RewardType::Gem)
            Show(gemFlyTarget, true);
        else if (item.type == RewardType::Bank_Cash)
            Show(bankNotesFlyTarget, true);
        else
            Show(playbuttonTarget, true);
    }
}

void DailyChallengeScreenController::ResetHud() {
    for (const auto& target : {coinFlyTarget, gemFlyTarget, bankNotesFlyTarget, playbuttonTarget})
        Show(target, false);
}

// Picks the flight settings for a reward type. Each path returns the address of a member, so the
// result is never null, and it stays owned by the screen. Types not named here fly with the gem
// settings.
VFX::FlyVFXSettings* DailyChallengeScreenController::GetVFXObject(RewardType type) {
    switch (type) {
    case RewardType::Coin: return &coinVFX;
    case RewardType::Life:
    case RewardType::Infinite_Life: return &lifeVFX;
    case RewardType::Powerup:
    case RewardType::Booster:
        powerup_boosterVFX.flyVFXPrefabType = VFX::VFXPrefabType::NoBurn;
        return &powerup_boosterVFX;
    case RewardType::Bank_Cash: return &bankVFX;
    default: return &gemVFX;
    }
}

void DailyChallengeScreenController::PlayFlyVFX(Vec3 position,
                                                const RewardFramework::DailyQuestRewardCollection& reward) {
    for (const auto& item : reward.list) {
        // Copied, because the start, end and shape set below belong to this item alone and must
        // not reach the shared settings.
        auto settings = *GetVFXObject(item.type);
        settings.originPos = position;
        // With no target object the item ends where it started.
        settings.destinationPos = settings.destinationObj ? settings.destinationObj->transform().Position() : position;
        settings.section = 0.5f;
        settings.deviation = 1;
        settings.CalcPath().Play(false);
    }
}

void DailyChallengeScreenController::MileStoneVFX(const RewardFramework::DailyQuestRewardCollection& reward,
                                                  Vec3 position) {
    // A milestone's animation is decoration: an exception raised while starting it is logged and
    // goes no further.
    try {
        StartRoutine(MilestoneRoutine(reward, position));
    } catch (const std::exception&) {
        QelDebug::Log(Format("Milestone rewards vfx not played {0} {1}", "False", ToText(reward.list.empty())),
                      "DailyChallenge");
    }
}

Routine DailyChallengeScreenController::MilestoneRoutine(RewardFramework::DailyQuestRewardCollection reward,
                                                         Vec3 position) {
    // Input is turned on again at the end of the collect sequence started below.
    if (mainCanvas) mainCanvas->interactable = false;
    co_await WaitSeconds(0.1f);
    co_await WaitUntil([this] { return !vfxInProgress; });
    Ref<DailyChallengeScreenController> self(this);
    StartRoutine(StartCollectVFXSequence(reward, position, [self] {
        if (self) self->vfxInProgress = false;
    }));
    // A milestone's flight does not hold back a later collect.
    vfxInProgress = false;
}

// Fixes the price and slot of a swap, then performs it at once if it is free or opens the popup
// that charges for it. The manager carries the price and index to the popup, so both are set
// before ShowPopup.
void DailyChallengeScreenController::TryRerollChallenge(int index) {
    auto manager = Manager();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (!manager || index < 0 || index >= panels.Count()) return;
    if (popups && popups->GetTopMostName() == std::optional<std::string>("QuestReRollPopUp")) {
        QelDebug::Log("Multi Tap on Daily quest reroll detected");
        return;
    }
    // Cleared for each attempt, so that a verdict left from an earlier swap is not taken for this
    // one.
    manager->IsReRollSuccess = false;
    manager->IsReRollSuccessAds = false;
    // Held while the popup is open, so a second tap cannot change the index or price under it.
    if (freeReRollInProgress) return;
    freeReRollInProgress = true;
    // The cards' prices are refreshed first, so the price taken from the card below matches the
    // swaps that are left.
    ShowRerollCosts();
    _indexForReroll = index;
    manager->ReRollCost = panels[index] ? panels[index]->Cost() : manager->GetRerollCost(index);
    manager->ReRollIndex = index;
    if (manager->ReRollCost.rerollCostType == RerollCostType::Free) {
        manager->RerollChallenge(index);
        FillAll();
        freeReRollInProgress = false;
    } else if (popups) {
        Ref<DailyChallengeScreenController> self(this);
        popups->ShowPopup(popups->questReRollPopUp, [self](int) {
            if (self) self->ReRollPopUpCallBack();
        });
    } else {
        // With no popup to answer, the lock is released here; otherwise no later swap could start.
        freeReRollInProgress = false;
    }
    AnalyticsMediator::FireEvent("Daily_Challenge_Refresh_Click");
}

// Runs when the popup has closed. The lock is released before the verdict is read, so that a
// dismissed popup does not block the next attempt.
void DailyChallengeScreenController::ReRollPopUpCallBack() {
    freeReRollInProgress = false;
    auto manager = Manager();
    if (!manager || !manager->IsReRollSuccess) return;
    if (manager->IsReRollSuccessAds)
        AnalyticsMediator::Fire_Video_Ad_DailyChallenge(manager->GetDifficulty(_indexForReroll));
    RerollChallenge();
}

void DailyChallengeScreenController::RerollChallenge() {
    // The popup has already drawn and saved the new challenge with its payment: the card only swaps.
    if (_indexForReroll < 0 || _indexForReroll >= panels.Count() || !panels[_indexForReroll]) return;
    auto card = panels[_indexForReroll];
    Ref<DailyChallengeScreenController> self(this);
    // The same shrink, refill and grow as in NewQuest, but without drawing a challenge. The card
    // and the screen are checked separately, because either may be gone when the tween ends.
    Tween::Scale(card->ObjectRef(), 0.f, 0.25f).SetUnscaled().OnComplete([self, card] {
        if (!card) return;
        card->FillData();
        // The swap may have used the day's last free one: every card's swap shows the price it now costs.
        if (self) self->ShowRerollCosts();
        Tween::Scale(card->ObjectRef(), 1.f, 0.25f).SetUnscaled();
        card->PlayChangeCardVFX();
        if (self) self->freeReRollInProgress = false;
    });
}

// Reprices every card, because the free swaps are shared. With freeRerolls at 1 each card asks for
// a video; at 0 each falls back to the price of its own difficulty.
void DailyChallengeScreenController::ShowRerollCosts() {
    auto manager = Manager();
    if (!manager) return;
    for (int i = 0; i < panels.Count(); ++i)
        if (panels[i]) panels[i]->UpdateRerollCost(manager->_dcSaveData->freeRerolls, manager->GetDifficulty(i));
}

void DailyChallengeScreenController::FillAll() {
    for (auto& card : panels)
        if (card) card->FillData();
}

// Passes on the first tap after an opening and ignores the rest, as nothing but OnEnable clears
// the latch.
void DailyChallengeScreenController::Complete(int index, const std::string& completeIn) {
    if (isCompleteButtonTapped) return;
    isCompleteButtonTapped = true;
    if (auto manager = Manager()) manager->CompleteChallenge(index, completeIn);
}

void DailyChallengeScreenController::InfoButtonTap() {
    Click();
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) popups->ShowPopup(popups->dailyQuestInfoPopup);
}

void DailyChallengeScreenController::Close() {
    Click();
    // This is what ends the milestone tour's showing at each opening. It is set before the flow is
    // looked up, so it holds even when no switch can take place.
    if (auto player = Player()) player->dcm_Progression.isFtueCompleted = true;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    // When no screen to return to is recorded, the active scene decides: a name containing
    // "World_" leads to the world screen, another name to the restaurant screen.
    if (!flow) return;
    if (!flow->backScreenElement)
        flow->backScreenElement = SceneManager::ActiveScene().Name().find("World_") != std::string::npos
                                      ? flow->worldScreen
                                      : flow->resturantScreen;
    flow->SwitchToScreen(flow->backScreenElement);
}

// Puts the day back to its start: new challenges for the three difficulties, no quests completed
// and the full number of free swaps. The cards are refilled last, so they show the renewed state,
// and without the swap animation.
void DailyChallengeScreenController::CheatResetAll() {
    auto manager = Manager();
    auto player = Player();
    if (!manager) return;
    manager->PickNewChallenges({"Easy", "Medium", "Hard"}, true);
    if (player) player->dcm_Progression.completedQuestToday = 0;
    manager->_dcSaveData->freeRerolls = manager->_remoteData()->freeRerollCount;
    FillAll();
}

// Follows the balance, except while countersHeld is set. During a claim the label has to keep the
// old figure, so that ShowIncrementEffect can count up from it; the gem and bank note callbacks
// keep to the same rule.
void DailyChallengeScreenController::OnCoinsUpdatedCallback() {
    if (auto provider = DataProvider::instance.TryGet(); provider && goldText && !countersHeld)
        goldText->SetText(ToText(provider->GetCurrency()));
}

void DailyChallengeScreenController::OnGemsUpdatedCallback() {
    if (auto link = GameLink::instance.TryGet(); link && gemText && !countersHeld)
        gemText->SetText(ToText(link->GetGem()));
}

void DailyChallengeScreenController::OnBankNotesUpdatedCallback() {
    if (auto link = GameLink::instance.TryGet(); link && bankNotesText && !countersHeld)
        bankNotesText->SetText(ToText(link->GetBankNotes()));
}

} // namespace DailyChallengeSystem
