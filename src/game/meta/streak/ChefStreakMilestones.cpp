/*
 * Builds the milestone track of the current cake layer and shows the rewards behind a clicked
 * marker. SetUI reads the stored streak and layer, CreateMilestones spaces the markers along the
 * bar, and HideReachedMilestone ticks the reached ones a frame later. A click opens that marker's
 * box and starts two routines, one filling the reward rows and one closing the box after a delay.
 * They share the marker list, whose order has to match the layer's milestones, and the layer and
 * milestone counts read by SetUI.
 */
#include "game/meta/streak/ChefStreakMilestones.h"

#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/store/common/PlayerReach.h"
#include "game/upgrades/delivery/TimerUtility.h"
#include "platform/prefs/Preferences.h"

#include <exception>

REGISTER(ChefStreakRewardItems)
REGISTER(ChefStreakMilestonePrefab)
REGISTER(ChefStreakMilestones)

namespace {

using Pref = GameManager::LevelPrefs;

std::string Key(Pref pref) {
    return GameManager::PrefKey(pref);
}

// An unset key reads as -1 and so counts as not complete.
bool EventComplete() {
    return GameServices::Preferences().GetInt(ChefStreakManager::EventCompletionKey, -1) == 1;
}

} // namespace

void ChefStreakMilestonePrefab::SetUI(const std::string& sprite, const std::string& rewardCount, const std::string&) {
    if (rewardImg) rewardImg->SetSprite(sprite);
    if (rewardText) rewardText->SetText(rewardCount);
}

void ChefStreakMilestones::Start() {
    // Registered before SetUI, which may return early, so the manager knows the track even when no
    // markers are built.
    if (auto manager = ChefStreakManager::_instance.TryGet()) manager->chefStreakMilestones = Ref<Component>(this);
    SetUI();
}

void ChefStreakMilestones::SetUI() {
    mChefStreak = ChefStreakManager::_instance;
    auto provider = DataProvider::instance.TryGet();
    if (!mChefStreak || !provider) return;
    // The key is tested first so that an unset preference leaves the field's own value in place
    // instead of storing -1.
    if (provider->KeyExists(Key(Pref::CHEFSTREAKCOUNT)))
        currentStreak = provider->GetPlayer_PrefNew(Key(Pref::CHEFSTREAKCOUNT));
    if (provider->KeyExists(Key(Pref::CHEFSTREAK_LAYERCOUNT)))
        chefStreakLayerCount = provider->GetPlayer_PrefNew(Key(Pref::CHEFSTREAK_LAYERCOUNT));
    // CurrentLayerMilestones throws when there is no remote record or layer. Catching that here
    // also keeps CreateMilestones, which repeats the lookup without a catch, from running.
    try {
        const auto& milestones = mChefStreak->CurrentLayerMilestones();
        milestonecount = static_cast<int>(milestones.size());
        auto remote = mChefStreak->GetRemoteVariables();
        const int layers = remote ? static_cast<int>(remote->chefStreakLayers.size()) : 0;
        // The day's cake is complete: the track stays as it is.
        if (chefStreakLayerCount >= layers && !milestones.empty() && milestones.back().isRewardGiven) return;
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakMilestones.SetUI Fails : {0}", e.what()));
        return;
    }
    CreateMilestones();
}

// Markers are built once, but the ticks are refreshed on every call. The last milestone must have
// the highest level number, because it marks the right end of the scale.
void ChefStreakMilestones::CreateMilestones() {
    const auto& milestones = mChefStreak->CurrentLayerMilestones();
    const int top = milestones.empty() ? 0 : milestones.back().noOflevel;
    const float x0 = startPos ? startPos->anchoredPosition.x : 0.f;
    const float x1 = endPos ? endPos->anchoredPosition.x : 0.f;
    QelDebug::Log("leveldiff " + ToText(top));
    // top is a divisor below, so a layer whose last milestone is at 0 gets no markers.
    if (!isMilestonesCreated && milestonecount > 0 && top > 0 && milestonePrefab) {
        for (int k = 0; k < milestonecount; ++k) {
            auto marker = Instantiate(milestonePrefab, rectParent ? rectParent->ObjectRef() : Ref<Object>());
            marker->SetName("Milestone" + ToText(k + 1));
            marker->SetActive(true);
            milestoneObjList.Add(marker);
            obj = marker->GetComponent<ChefStreakMilestonePrefab>();
            // The prefab must carry this component: a marker without it is left out of
            // chefStreakMilestonePrefabList, and later entries would no longer line up with their
            // milestone index.
            if (!obj) continue;
            // milestoneImg needs an entry for each milestone, whereas a short giftBoxSpineData
            // falls back to an empty string.
            obj->SetUI(milestoneImg.at(k), ToText(milestones[k].noOflevel),
                       k < giftBoxSpineData.Count() ? giftBoxSpineData[k] : "");
            // Places the marker in proportion to its level. With the ends at -300 and 300 and the
            // last milestone at 10, a milestone at 4 lands at 600 / 10 * 4 - 300 = -60.
            if (auto rect = marker->GetComponent<RectTransform>())
                rect->anchoredPosition = {
                    (x1 - x0) / static_cast<float>(top) * static_cast<float>(milestones[k].noOflevel) + x0, 0.f};
            chefStreakMilestonePrefabList.Add(obj);
            if (obj->milestoneButton) {
                obj->milestoneButton->onClick.RemoveAllListeners();
                // k is captured by value, so each button keeps its own index after the loop moves
                // on.
                obj->milestoneButton->onClick.Add(*this, [this, k] { OnMilestoneClick(k); });
            }
            isMilestonesCreated = true;
        }
    }
    StartRoutine(HideReachedMilestone());
}

Routine ChefStreakMilestones::HideReachedMilestone() {
    co_await WaitFrame();
    auto provider = DataProvider::instance.TryGet();
    if (!mChefStreak || !provider) co_return;
    const int given = provider->GetPlayer_PrefNew(Key(Pref::CHEFSTREAK_REWARD_GIVEN));
    const auto& milestones = mChefStreak->CurrentLayerMilestones();
    const bool complete = EventComplete();
    // Shows the tick and also turns off clicks, so a reached marker no longer opens its reward
    // box.
    auto reached = [](const Ref<ChefStreakMilestonePrefab>& marker) {
        if (!marker) return;
        if (marker->tick) marker->tick->SetActive(true);
        if (marker->rewardImg) marker->rewardImg->raycastTarget = false;
        if (marker->milestoneButton) marker->milestoneButton->interactable = false;
    };
    if (complete)
        for (const auto& marker : chefStreakMilestonePrefabList)
            reached(marker);
    // A milestone needs both a given reward and a high enough streak. With given 2, a streak of 4
    // and milestones at 3 and 6, just the first is ticked. An unset count of -1 ticks none here.
    for (int k = 0; k < given && k < chefStreakMilestonePrefabList.Count() && k < static_cast<int>(milestones.size());
         ++k)
        if (currentStreak >= milestones[k].noOflevel || complete) reached(chefStreakMilestonePrefabList[k]);
}

void ChefStreakMilestones::OnMilestoneClick(int index) {
    // Set before ShowReward starts, since that routine reads it after a frame's wait.
    indexClick = index;
    StartRoutine(ShowReward());
    QelDebug::Log("reward index : " + ToText(index));
    // Closing the boxes first leaves at most the clicked one open.
    for (const auto& marker : chefStreakMilestonePrefabList)
        if (marker && marker->dialogueBox) marker->dialogueBox->SetActive(false);
    if (index >= 0 && index < chefStreakMilestonePrefabList.Count()) {
        if (auto& marker = chefStreakMilestonePrefabList[index]; marker && marker->dialogueBox)
            marker->dialogueBox->SetActive(true);
        StartRoutine(HideToolTip(index));
    }
}

Routine ChefStreakMilestones::HideToolTip(int index) {
    co_await WaitRealSeconds(3);
    // The upper bound is tested again after the wait; OnMilestoneClick has already ruled out
    // negative indexes.
    if (index < chefStreakMilestonePrefabList.Count())
        if (auto& marker = chefStreakMilestonePrefabList[index]; marker && marker->dialogueBox)
            marker->dialogueBox->SetActive(false);
}

Routine ChefStreakMilestones::ShowReward() {
    auto provider = DataProvider::instance.TryGet();
    // Held for the whole routine, because list refers into this record across the wait below.
    auto remote = mChefStreak ? mChefStreak->GetRemoteVariables() : nullptr;
    if (!provider || !remote) co_return;
    const auto& list = remote->_rewardList.list;
    const int taken = provider->GetPlayer_PrefNew(Key(Pref::CHEFSTREAK_MILESTONECOUNT));
    // Unset and 0 both become 1, while a higher stored count is kept.
    if (taken == 0 || taken == -1) provider->SetPlayer_PrefNew(Key(Pref::CHEFSTREAK_MILESTONECOUNT), 1);
    // Hidden first, so a reward with fewer items than the previous one leaves no old rows showing.
    for (const auto& marker : chefStreakMilestonePrefabList)
        if (marker)
            for (const auto& row : marker->rewardDetails)
                if (row && row->rewardObj) row->rewardObj->SetActive(false);
    co_await WaitFrame();
    // A stored layer below 1 has no entry: the rows stay hidden.
    const int entry = indexClick + milestonecount * (chefStreakLayerCount - 1);
    if (entry < 0 || entry >= list.Count()) co_return;
    _rewards = list[entry];
    const auto& sprites = StoreReach::Sprites();
    // The rows of all markers get the same reward; what the player sees depends on which dialogue
    // box is open.
    for (const auto& marker : chefStreakMilestonePrefabList) {
        if (!marker) continue;
        // Stops at the shorter of the two lists, so items beyond the marker's rows are not shown.
        for (int a = 0; a < _rewards.list.Count() && a < marker->rewardDetails.Count(); ++a) {
            const auto& item = _rewards.list[a];
            auto& row = marker->rewardDetails[a];
            if (!row) continue;
            if (row->rewardObj) row->rewardObj->SetActive(true);
            // For Infinite_Life val1 is a length of time and goes through the countdown's
            // formatter; other types show it as a plain number.
            if (row->rewardCount)
                row->rewardCount->SetText(
                    item.type == RewardFramework::RewardType::Infinite_Life
                        ? TimerFramework::TimerUtility::GetFormattedTime(static_cast<float>(item.val1))
                        : ToText(item.val1));
            if (row->rewardImage) row->rewardImage->SetSprite(sprites.GetNewRewardSprite(item.type, item.val2));
        }
    }
}

void ChefStreakMilestones::DisableInfopanel() {
    if (obj && obj->dialogueBox) obj->dialogueBox->SetActive(false);
}
