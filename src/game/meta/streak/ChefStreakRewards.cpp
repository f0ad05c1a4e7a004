/*
 * Plays the gift of a reached milestone from closed box to collected reward, and saves the
 * progress it stands for. Enabling the panel reads the layer's milestones and the streak, then
 * dresses and shows the closed gift. The tap starts the open animation, whose completion listener
 * starts the reveal, and the end of the reveal brings up the continue button. Collecting grants
 * what was shown, moves the saved counters and, at the layer's last milestone, starts the next
 * layer. It relies on the streak read on enabling and the rewards picked by the reveal, so both
 * have to come first.
 */
#include "game/meta/streak/ChefStreakRewards.h"

#include "base/Text.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/meta/streak/ChefStreakMilestones.h"
#include "game/meta/streak/ChefStreakPopups.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/rewards/RewardContainer.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <exception>

REGISTER(ChefStreakRewards)

void ChefStreakRewards::ShowUI(RewardUIState rewardUIState) {
    // The wanted panel is switched on before its animation routine starts; NONE leaves both panels
    // as they are.
    switch (rewardUIState) {
    case RewardUIState::OPEN:
        if (openPanel) openPanel->SetActive(true);
        if (closedPanel) closedPanel->SetActive(false);
        StartRoutine(OpenPanelAnim());
        break;
    case RewardUIState::CLOSED:
        if (closedPanel) closedPanel->SetActive(true);
        if (openPanel) openPanel->SetActive(false);
        StartRoutine(ClosePanelAnim());
        break;
    case RewardUIState::NONE: break;
    }
}

Routine ChefStreakRewards::ClosePanelAnim() {
    // The panel was switched on in this same frame, so the routine lets the frame end before it
    // checks and animates the view.
    co_await WaitEndOfFrame();
    if (giftBoxSpineObjClose && giftBoxSpineObjClose->Valid()) giftBoxSpineObjClose->SetAnimation(0, "Active", true);
}

Routine ChefStreakRewards::OpenPanelAnim() {
    co_await WaitEndOfFrame();
    if (!giftBoxSpineObjOpen || !giftBoxSpineObjOpen->Valid()) co_return;
    giftBoxSpineObjOpen->SetAnimation(0, "Open", false);
    // An earlier listener goes first: openHook remembers a single id, and two live listeners would
    // start the reveal twice.
    DropOpenHook();
    Ref<ChefStreakRewards> self(this);
    openHook = giftBoxSpineObjOpen->State().onComplete.Add(*this, [self](const SkeletonTrackEntry& entry) {
        if (self) self->OnSpineAnimationComplete(entry);
    });
}

// The listener removes itself on the first completion, so a later animation on the same view
// cannot start a second reveal.
void ChefStreakRewards::OnSpineAnimationComplete(const SkeletonTrackEntry&) {
    DropOpenHook();
    StartRoutine(ShowReward());
}

void ChefStreakRewards::DropOpenHook() {
    // The id is cleared even when the view is gone, which makes repeated calls harmless.
    if (openHook && giftBoxSpineObjOpen && giftBoxSpineObjOpen->Valid())
        giftBoxSpineObjOpen->State().onComplete.Remove(openHook);
    openHook = 0;
}

void ChefStreakRewards::OpenRewardsPanel() {
    if (rewardContainer) rewardContainer->PlaySound(rewardContainer->rewardChestOpenAudio);
    if (giftBoxSpineObjClose && giftBoxSpineObjClose->Valid())
        giftBoxSpineObjClose->SetAnimation(0, "Disappear", false);
    ShowUI(RewardUIState::OPEN);
}

// Goes through the virtual ShowRewardFastPlay, so the button's operation also reaches a derived
// popup's own version.
void ChefStreakRewards::FastPlayShowReward() {
    ShowRewardFastPlay();
}

void ChefStreakRewards::OnAnimationComplete() {
    if (continueBtn) continueBtn->SetActive(true);
}

// The listener sits on the view's animation state, so it is taken off here; otherwise an opening
// that ends later could still call into the disabled panel.
void ChefStreakRewards::OnDisable() {
    DropOpenHook();
}

// The index needs an entry in both giftBoxSpineData and milestoneImg. A view is rebuilt only when
// its rig name changes, so a gift that already has the right rig keeps its state.
void ChefStreakRewards::SetGift(int index) {
    const std::string rig = giftBoxSpineData.at(index);
    const std::string sprite = milestoneImg.at(index);
    for (const auto* view : {&giftBoxSpineObjOpen, &giftBoxSpineObjClose})
        if (*view && (*view)->rig != rig) {
            (*view)->rig = rig;
            (*view)->Initialize(true);
        }
    if (openGiftImg) openGiftImg->SetSprite(sprite);
    if (closeGiftImg) closeGiftImg->SetSprite(sprite);
}

void ChefStreakRewards::RewardAnalytics() {
    const auto& powerups = StoreReach::Powerups().powerups;
    for (const auto& item : _rewards.list) {
        if (item.type != RewardFramework::RewardType::Powerup) continue;
        // For a power-up, pVal2 is the position in the shared power-up list; a position outside it
        // is skipped instead of read.
        if (item.pVal2 < 0 || item.pVal2 >= powerups.Count()) continue;
        AnalyticsMediator::Fire_Boost_Sourced(item.pVal1, powerups[item.pVal2].powerupType, "location_caketower",
                                              "type_reward", "caketower_rewards");
    }
}

// ---- The cake tower's own steps ----

namespace {

using Pref = GameManager::LevelPrefs;

std::string Key(Pref pref) {
    return GameManager::PrefKey(pref);
}

// Gives -1 when there is no data provider, so code that adds to a counter first raises the value
// to at least 0.
int Counter(Pref pref) {
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->GetPlayer_PrefNew(Key(pref)) : -1;
}

void SetCounter(Pref pref, int value) {
    if (auto provider = DataProvider::instance.TryGet()) provider->SetPlayer_PrefNew(Key(pref), value);
}

/// A device preference; -1 when unset.
int DevicePref(const char* key) {
    return GameServices::Preferences().GetInt(key, -1);
}

ChefStreakManager* Manager() {
    return ChefStreakManager::_instance.TryGet();
}

} // namespace

void ChefStreakRewards::OnEnable() {
    auto manager = Manager();
    if (!manager) return;
    // A failure to read the layer's milestones is logged and ends the setup here, before any gift
    // is prepared.
    try {
        milestonecount = static_cast<int>(manager->CurrentLayerMilestones().size());
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakRewards.OnEnable Fails : {0}", e.what()));
        return;
    }
    auto provider = DataProvider::instance.TryGet();
    // This copy of the streak picks the gift and later decides which milestones are marked as
    // given. A missing key counts as a streak of 0.
    currentStreak = provider && provider->KeyExists(Key(Pref::CHEFSTREAKCOUNT)) ? Counter(Pref::CHEFSTREAKCOUNT) : 0;
    QelDebug::Log(Format("chef streak reward for streak {0}", currentStreak), "");
    PrepareGift();
}

void ChefStreakRewards::PrepareGift() {
    if (rewardContainer) rewardContainer->PlaySound(rewardContainer->rewardChestReceiveAudio);
    // The call is virtual: a derived popup chooses its own gift and first panel here. The part
    // after its end-of-frame wait runs once the slots and the continue button below are hidden.
    StartRoutine(SetGiftSpineData());
    if (rewardContainer) {
        rewardContainer->HideAllSlots();
        rewardContainer->SetHUD();
    }
    if (continueBtn) continueBtn->SetActive(false);
}

Routine ChefStreakRewards::SetGiftSpineData() {
    co_await WaitEndOfFrame();
    if (auto manager = Manager()) {
        const auto& milestones = manager->CurrentLayerMilestones();
        const int pending = DevicePref(ChefStreakManager::PendingMilestoneKey);
        // A gift is picked by an exact streak or by the pending index. With milestones at 3, 6 and
        // 10, a streak of 6 and nothing pending (-1), index 1 is dressed. Without a match the
        // views keep the gift they have.
        for (int i = 0; i < static_cast<int>(milestones.size()); ++i)
            if (currentStreak == milestones[i].noOflevel || i == pending) SetGift(i);
    }
    ShowUI(RewardUIState::CLOSED);
}

// With three milestones per layer, pending index 1 on layer 2 gives 1 + 3 * 1 = 4, the fifth
// entry. With nothing pending, a taken of 1 gives entry 0. A result past the end becomes the last
// entry. An empty list also gives 0, so the caller has to rule that out first.
int ChefStreakRewards::RewardEntryFor(int taken, int pendingMilestone, int milestonesPerLayer, int layer,
                                      int listSize) {
    // A pending milestone pays its own reward, on the layer it belongs to, as its marker's tooltip shows.
    const int entry = pendingMilestone >= 0 ? pendingMilestone + milestonesPerLayer * (layer - 1) : taken - 1;
    return std::clamp(entry, 0, std::max(0, listSize - 1));
}

Routine ChefStreakRewards::ShowReward() {
    auto manager = Manager();
    auto remote = manager ? manager->GetRemoteVariables() : nullptr;
    if (!remote || !rewardContainer) co_return;
    const auto& list = remote->_rewardList.list;
    if (list.empty()) co_return;
    int taken = Counter(Pref::CHEFSTREAK_MILESTONECOUNT);
    // 0 and -1 both mean that no gift has been counted yet. Saving 1 makes the first gift take
    // entry 0; collecting it raises the counter to 2, so the next gift with nothing pending takes
    // entry 1.
    if (taken == 0 || taken == -1) {
        taken = 1;
        SetCounter(Pref::CHEFSTREAK_MILESTONECOUNT, 1);
    }
    const int entry = RewardEntryFor(taken, DevicePref(ChefStreakManager::PendingMilestoneKey), milestonecount,
                                     manager->ChefLayerCount(), static_cast<int>(list.size()));
    totalMilestoneCount = entry + 1;
    // The entry is kept as a copy, so collecting grants exactly what the slots showed, even after
    // the counters have moved on.
    _rewards = list[entry];
    if (fastPlayAnimationButton) fastPlayAnimationButton->ObjectRef()->SetActive(true);
    Ref<ChefStreakRewards> self(this);
    // The handle is stored so that fast play can stop the slot-by-slot reveal. The callback checks
    // self because the panel may be gone by the time the slots are filled.
    onGoingAnimation = StartRoutine(rewardContainer->SetSlotsEnumerator(_rewards.list, [self] {
        if (!self) return;
        if (self->fastPlayAnimationButton) self->fastPlayAnimationButton->ObjectRef()->SetActive(false);
        self->OnAnimationComplete();
    }));
    co_await onGoingAnimation;
}

void ChefStreakRewards::ShowRewardFastPlay() {
    // An unset handle means no reveal has begun and _rewards holds nothing to show yet, so the tap
    // is ignored.
    if (onGoingAnimation == RoutineHandle() || !rewardContainer) return;
    // The slow reveal is stopped before the slots are filled at once, so the two do not write to
    // the same slots. The instant version then brings up the continue button itself.
    if (onGoingAnimation.IsRunning()) StopRoutine(onGoingAnimation);
    DropOpenHook();
    if (giftBoxSpineObjOpen && giftBoxSpineObjOpen->Valid()) giftBoxSpineObjOpen->State().ClearTracks();
    if (fastPlayAnimationButton) fastPlayAnimationButton->ObjectRef()->SetActive(false);
    Ref<ChefStreakRewards> self(this);
    rewardContainer->SetSlotsWithoutAnimation(_rewards.list, [self] {
        if (self) self->OnAnimationComplete();
    });
}

void ChefStreakRewards::CollectRewardButton() {
    // Hidden before anything is granted, so a second tap cannot collect the same gift again.
    if (continueBtn) continueBtn->SetActive(false);
    auto manager = Manager();
    auto remote = manager ? manager->GetRemoteVariables() : nullptr;
    auto provider = DataProvider::instance.TryGet();
    if (!manager || !remote || !provider || !rewardContainer) return;
    rewardContainer->PlaySound(rewardContainer->collectRewardAudio);
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    // A counter of -1 is treated as 0. The saved count may run past the reward list; only the
    // reported number is clamped, so with 12 entries a count of 13 is reported as 12.
    const int m = std::max(0, Counter(Pref::CHEFSTREAK_MILESTONECOUNT)) + 1;
    SetCounter(Pref::CHEFSTREAK_MILESTONECOUNT, m);
    totalMilestoneCount = std::clamp(m, 0, static_cast<int>(remote->_rewardList.list.size()));
    // The streak and the layer are read before any counter is rewritten, because the completion
    // test and the step to the next layer need the old values.
    const int s = Counter(Pref::CHEFSTREAKCOUNT);
    auto& milestones = manager->CurrentLayerMilestones();
    const int n = static_cast<int>(milestones.size());
    const int layer = provider->KeyExists(Key(Pref::CHEFSTREAK_LAYERCOUNT)) ? Counter(Pref::CHEFSTREAK_LAYERCOUNT) : 0;
    const int layers = static_cast<int>(remote->chefStreakLayers.size());
    AnalyticsMediator::Fire_Streak_Event_Reward_Event(_rewards.list, s, totalMilestoneCount);
    RewardFramework::RewardHandler::GiveRewardsReported(_rewards, "location_caketower", "type_reward",
                                                        "caketower_rewards");
    // The pending milestone has now been paid; left in place, it would make the next gift pick its
    // entry again.
    GameServices::Preferences().SetInt(ChefStreakManager::PendingMilestoneKey, -1);
    auto& prefs = GameServices::Preferences();
    // isRewardGiven keeps a milestone collected earlier from raising the given counter a second
    // time.
    for (auto& milestone : milestones)
        if (currentStreak >= milestone.noOflevel && !milestone.isRewardGiven) {
            milestone.isRewardGiven = true;
            prefs.SetInt(ChefStreakManager::EventRewardKey, 1);
            SetCounter(Pref::CHEFSTREAK_REWARD_GIVEN, std::max(0, Counter(Pref::CHEFSTREAK_REWARD_GIVEN)) + 1);
        }
    // The event is complete once the last milestone of the last layer is given. With 5 layers,
    // finishing layer 4 does not count, since layer still holds the value from before the step up.
    if (layer >= layers && n > 0 && milestones[n - 1].isRewardGiven &&
        prefs.GetInt(ChefStreakManager::EventCompletionKey) == 0)
        prefs.SetInt(ChefStreakManager::EventCompletionKey, 1);
    auto track = Ref<ChefStreakMilestones>(dynamic_cast<ChefStreakMilestones*>(manager->chefStreakMilestones.TryGet()));
    // Reaching the top milestone ends the layer, and wins beyond it carry over: a streak of 12
    // with the top at 10 starts the next layer at 2. The layer number stops at the last layer.
    if (n > 0 && s >= milestones[n - 1].noOflevel) {
        const int top = milestones[n - 1].noOflevel;
        // The old layer's markers are destroyed and the created flag is cleared before SetUI runs
        // further down.
        if (track) {
            for (int i = 0; i < n && i < track->milestoneObjList.Count(); ++i)
                if (track->milestoneObjList[i]) Destroy(track->milestoneObjList[i]);
            track->chefStreakMilestonePrefabList = {};
        }
        SetCounter(Pref::CHEFSTREAK_LAYERCOUNT, std::clamp(layer + 1, 0, layers));
        SetCounter(Pref::CHEFSTREAKCOUNT, s - top);
        SetCounter(Pref::CHEFSTREAK_REWARD_GIVEN, 0);
        prefs.SetInt(ChefStreakManager::CachedStreakKey, s - top);
        prefs.SetFloat(ChefStreakManager::FillKey, 0.f);
        if (track) track->isMilestonesCreated = false;
        if (auto popup = dynamic_cast<ChefStreakPopup*>(manager->chefStreakPopup.TryGet())) {
            popup->ResetChefUI();
            popup->OnEventComplete();
        }
    }
    if (track) track->SetUI();
    Ref<ChefStreakRewards> self(this);
    rewardContainer->StartCollectSequence([self] {
        if (self) self->OnCollectSequeneComplete();
    });
    RewardAnalytics();
}

// Rewards and counters were settled before the collect sequence began, so its end only has to hide
// the panel.
void ChefStreakRewards::OnCollectSequeneComplete() {
    auto manager = Manager();
    if (!manager) return;
    if (auto popup = dynamic_cast<ChefStreakPopup*>(manager->chefStreakPopup.TryGet()); popup && popup->rewardPanel)
        popup->rewardPanel->SetActive(false);
}
