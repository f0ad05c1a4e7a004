/*
 * Counts collected quests towards a ladder of milestones, grants the reward when one is reached
 * and draws the ladder as a strip of views. The saved progression is the shared state: the manager
 * reads a copy through the data provider, changes it, writes it back and only then redraws,
 * because drawing reads the record again. Two stored times decide whether quests count at present,
 * and the same test picks the texts on the strip. Each view draws one milestone and runs its own
 * timed tooltip for rewards of several items.
 */
#include "game/meta/challenges/daily/DailyChallengeMilestones.h"

#include "base/Text.h"
#include "base/time/WallClock.h"
#include "base/time/general/GeneralDateTime.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/tooltips/TooltipManager.h"

namespace DailyChallengeSystem {

REGISTER(DailyChallengeMilestoneView)
REGISTER(DailyChallengeMilestoneManager)

namespace {

// Used for both writing and reading the stored times. Times already saved in another form no
// longer match it and go through the fallbacks of ReadTime.
constexpr const char* timeFormat = "dd-MM-yyyy HH:mm:ss";

std::string Translate(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}
template <class C>
void Show(const Ref<C>& component, bool on) {
    if (component) component->ObjectRef()->SetActive(on);
}

void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

/// A stored time: invariant form first, then the phone's own, else now; each failure is reported.
DateTime ReadTime(const std::string& text, const char* eventName) {
    if (auto exact = DateTime::TryParseExact(text, timeFormat)) return *exact;
    QelDebug::Log(Format("invariant culture exception: {0}, Date time: {1}", "not " + std::string(timeFormat), text));
    QelTechEvents::FireEvent(eventName, "InvariantDateTimeParseFailed " + text);
    if (auto device = GeneralDateTime::TryParse(text)) return *device;
    QelTechEvents::FireEvent(eventName, "Normal DateTime Parse Failed " + text);
    QelDebug::LogError(Format("exception: {0}, Date time: {1}", "unreadable", text));
    return DcmDataProvider::Now();
}

} // namespace

// ---- Rules ----

DateTime DcmDataProvider::Now() {
    return GameServices::Clock().Now();
}

std::string DcmDataProvider::TimeText(const DateTime& time) {
    return time.ToString(timeFormat);
}

List<DailyChallengeMilestone> DcmDataProvider::GetMilestoneData() const {
    auto provider = DataProvider::instance.TryGet();
    auto dc = provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetDCData() : nullptr;
    return dc ? dc->milestoneData.milestoneList : List<DailyChallengeMilestone>{};
}

// Returns a copy: a change to it reaches the player's record only through SetSavedProgression.
DCM_Progression DcmDataProvider::GetSavedProgression() const {
    auto provider = DataProvider::instance.TryGet();
    auto player = provider ? provider->GetPlayerData() : nullptr;
    return player ? player->dcm_Progression : DCM_Progression{};
}

// Changes the record but does not save the game; without a player record the call does nothing.
void DcmDataProvider::SetSavedProgression(const DCM_Progression& progression) const {
    auto provider = DataProvider::instance.TryGet();
    if (auto player = provider ? provider->GetPlayerData() : nullptr) player->dcm_Progression = progression;
}

bool DcmDataProvider::GetCurrentMilestone(DailyChallengeMilestone& out) const {
    auto ladder = GetMilestoneData();
    // The number of completed milestones doubles as the index of the next one: with 2 completed,
    // ladder[2], the third entry, is current.
    int n = GetSavedProgression().completedMilestones.GetMilestoneCount();
    if (ladder.empty() || n >= ladder.Count()) return false;
    out = ladder[n];
    return true;
}

int DcmDataProvider::GetRemainingQuestsForCurrentMilestone() const {
    DailyChallengeMilestone current;
    // With 3 quests required and 1 collected, 2 remain. The -1 for a missing milestone and a
    // negative difference, as after the requirement drops below the progress, both end in the
    // logged -1; 0 is a valid answer.
    int remaining =
        GetCurrentMilestone(current) ? current.numberOfQuests - GetSavedProgression().currentMilestoneProgression : -1;
    if (remaining < 0) {
        QelDebug::LogError("remaining quests is negative or null, check if data is changed while in progress");
        return -1;
    }
    return remaining;
}

bool DcmDataProvider::CanIncrementMilestone() const {
    auto progress = GetSavedProgression();
    QelDebug::Log("playerdata.dcm_Progression.previousMilestoneCompletionTime: " +
                      progress.previousMilestoneCompletionTime,
                  "DailyQuest");
    auto previous = ReadTime(progress.previousMilestoneCompletionTime, "DailyQuest_previousMilestoneCompletionTimee");
    QelDebug::Log("playerdata.dcm_Progression.timerChangeTime: " + progress.timerChangeTime, "DailyQuest");
    auto reset = ReadTime(progress.timerChangeTime, "DailyQuest_timerChangeTime");
    // A milestone reached on Monday at 10:00 with timerChangeTime at Monday 00:00 gives false;
    // once timerChangeTime holds Tuesday 00:00 the answer is true. Equal times count as allowed.
    return previous <= reset;
}

// ---- The strip ----

void DailyChallengeMilestoneManager::OnEnable() {
    auto ladder = _dcmDataProvider.GetMilestoneData();
    if (ladder.empty()) {
        QelDebug::LogError("unexpected behaviour occured in dcm data check milestone data in RC");
        ObjectRef()->SetActive(false);
        return;
    }
    SetUpMilestones(ladder, _dcmDataProvider.GetSavedProgression());
    SetMilestoneDescription();
}

// Works on a local copy of the progression in a fixed order: count the quest, record a reached
// milestone, write the copy back, grant, redraw, save. When counting is blocked it returns before
// any of this, so the quest adds nothing.
void DailyChallengeMilestoneManager::IncrementMilestone(bool showLater) {
    if (!_dcmDataProvider.CanIncrementMilestone()) {
        QelDebug::Log("cannot increment milestone as reset timer is not met");
        return;
    }
    auto progress = _dcmDataProvider.GetSavedProgression();
    auto ladder = _dcmDataProvider.GetMilestoneData();
    // A ladder shortened below the milestones already reached starts a new round, or no milestone could ever
    // be reached again.
    if (!ladder.empty() && progress.completedMilestones.GetMilestoneCount() >= ladder.Count())
        progress.completedMilestones.milestoneList.clear();
    ++progress.currentMilestoneProgression;
    int reached = progress.completedMilestones.GetMilestoneCount();
    List<RewardFramework::RewardItem> reward;
    // With 3 quests required, the step from 2 to 3 enters this block. The first test also guards
    // the index and keeps an empty ladder out; the quest is then still counted, but no milestone
    // is reached.
    if (reached < ladder.Count() && progress.currentMilestoneProgression >= ladder[reached].numberOfQuests) {
        // The completed entry goes into the saved record, from which GetSyncedMileStoneData later
        // shows it even if the remote ladder has changed.
        progress.completedMilestones.AddMilestone(ladder[reached]);
        // This stamp makes CanIncrementMilestone false until timerChangeTime is at or after it,
        // which limits the player to one milestone per cycle.
        progress.previousMilestoneCompletionTime = DcmDataProvider::TimeText(DcmDataProvider::Now().AddSeconds(-1));
        reward = ladder[reached].reward;
        // Now the 1-based position of the milestone just reached. It is read before the list may
        // be cleared: on a ladder of 5 the last one still passes 5, and ShowMilestoneReward turns
        // that into index 4.
        reached = progress.completedMilestones.GetMilestoneCount();
        // Completing the last milestone empties the list, so the next quest that counts works
        // towards the first one again.
        if (reached >= ladder.Count()) progress.completedMilestones.milestoneList.clear();
        progress.currentMilestoneProgression = 0;
    }
    // Must come before the refresh below, which reads the progression anew and would otherwise
    // draw the old state.
    _dcmDataProvider.SetSavedProgression(progress);
    // The reward is granted here, in the save that records the milestone: a kill before its popup closes keeps it.
    holdShow = showLater;
    if (!reward.empty()) GiveMilestoneRewards(reward, reached);
    // The flag applies just to the grant above; left on, it would hold back the display of a later
    // reward too.
    holdShow = false;
    RefreshMilestoneUI();
    SetMilestoneDescription();
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveAllGame();
}

// Drops the quests collected towards the current milestone but keeps the completed ones. The new
// stamp also blocks counting until timerChangeTime is at or after it. The method does not call
// SaveAllGame itself.
void DailyChallengeMilestoneManager::ResetCurrentMilestoneProgression() {
    auto progress = _dcmDataProvider.GetSavedProgression();
    progress.previousMilestoneCompletionTime = DcmDataProvider::TimeText(DcmDataProvider::Now().AddSeconds(-1));
    progress.currentMilestoneProgression = 0;
    _dcmDataProvider.SetSavedProgression(progress);
    RefreshMilestoneUI();
    SetMilestoneDescription();
}

void DailyChallengeMilestoneManager::GiveMilestoneRewards(const List<RewardFramework::RewardItem>& rewards,
                                                          int position) {
    // Set before the reward is shown, so the list is in place by the time a popup opens.
    if (auto manager = DailyChallengeSystemManager::instance.TryGet()) manager->CurrentMilestoneReward = rewards;
    RewardFramework::RewardHandler::GiveRewards(rewards);
    // The reward has already been granted at this point; just its display waits. There is one
    // slot, so a newer held reward replaces an older one.
    if (holdShow) {
        pendingReward = rewards;
        pendingPosition = position;
        return;
    }
    ShowMilestoneReward(rewards, position);
}

void DailyChallengeMilestoneManager::ShowPendingMilestone() {
    if (pendingReward.empty()) return;
    // Taken out of the member and cleared before showing, so a second call finds nothing and the
    // reward is shown once.
    auto rewards = std::move(pendingReward);
    pendingReward.clear();
    ShowMilestoneReward(rewards, pendingPosition);
}

void DailyChallengeMilestoneManager::ShowMilestoneReward(const List<RewardFramework::RewardItem>& rewards,
                                                         int position) {
    if (rewards.Count() == 1) {
        Vec3 at;
        // Position counts from 1, views from 0. If no view or icon exists there, the event still
        // goes out, with the default position.
        int index = position - 1;
        if (index >= 0 && index < listOfMilestonesInView.Count() && listOfMilestonesInView[index] &&
            listOfMilestonesInView[index]->icon)
            at = listOfMilestonesInView[index]->icon->ObjectRef()->transform().Position();
        PlayRewardVFX(RewardFramework::DailyQuestRewardCollection(rewards), at);
        return;
    }
    // Several items: the gift flies to its spot and the gift popup shows what was granted.
    auto last = listOfMilestonesInView.empty() ? Ref<DailyChallengeMilestoneView>{} : listOfMilestonesInView.back();
    auto openPopup = [] {
        if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
            popups->ShowPopup(popups->dailyQuestRewardPopup);
    };
    auto vfx = VFX::FlyVFXManager::instance.TryGet();
    // The flight needs all of these. If one is missing the popup opens at once, so the player
    // still sees the reward.
    if (!vfx || !last || !last->icon || !milestoneDestination) {
        openPopup();
        return;
    }
    Ref<Object> iconObject = last->icon->ObjectRef();
    // The callback runs later, when the strip may be gone. It therefore holds a reference to the
    // icon's object rather than this manager, and tests it before use.
    vfx->CreateCustomMoveScaleVFX(iconObject, milestoneDestination->transform().Position(),
                                  milestoneDestination->transform().localScale, 1.4f, 0, [iconObject, openPopup] {
                                      if (iconObject) iconObject->SetActive(true);
                                      openPopup();
                                  });
}

// Completed milestones come from the saved record, the others from the ladder: with 2 done on a
// ladder of 5, entries 0 and 1 are the saved ones and 2 to 4 the remote ones. The result has the
// ladder's length, so surplus saved entries are left out.
List<DailyChallengeMilestone>
DailyChallengeMilestoneManager::GetSyncedMileStoneData(const List<DailyChallengeMilestone>& ladder,
                                                       const DCM_Progression& progress) const {
    const auto& done = progress.completedMilestones.milestoneList;
    if (done.empty()) return ladder;
    List<DailyChallengeMilestone> synced;
    for (int i = 0; i < ladder.Count(); ++i)
        synced.Add(i < done.Count() ? done[i] : ladder[i]);
    return synced;
}

// With 2 completed, indexes 0 and 1 are Completed, 2 is Inprogress and from 3 on NotStarted. At
// most one milestone is in progress.
DCM_State DailyChallengeMilestoneManager::GetStateForMilestone(int completedCount, int index) {
    if (index < completedCount) return DCM_State::Completed;
    return index == completedCount ? DCM_State::Inprogress : DCM_State::NotStarted;
}

void DailyChallengeMilestoneManager::SetUpMilestones(const List<DailyChallengeMilestone>& ladder,
                                                     const DCM_Progression& progress) {
    // All views are hidden first, so those left over from a longer ladder stay hidden; the loop
    // below shows the ones still needed.
    for (auto& view : listOfMilestonesInView)
        if (view) view->ObjectRef()->SetActive(false);
    int completed = progress.completedMilestones.GetMilestoneCount();
    auto synced = GetSyncedMileStoneData(ladder, progress);
    for (int i = 0; i < synced.Count(); ++i) {
        // Views are reused and new ones are added just when the ladder outgrows the list. Without
        // a template or parent, the strip ends with the views it has.
        if (i >= listOfMilestonesInView.Count()) {
            if (!dcmViewReference || !milestoneParentTransform) break;
            auto copy = Instantiate(dcmViewReference->ObjectRef(), milestoneParentTransform);
            listOfMilestonesInView.Add(copy->GetComponent<DailyChallengeMilestoneView>());
        }
        auto view = listOfMilestonesInView[i];
        if (!view) continue;
        view->ObjectRef()->SetActive(true);
        // Every view gets the same progress, but only the one in progress displays it.
        view->SetView(synced[i], GetStateForMilestone(completed, i), progress.currentMilestoneProgression, i == 0,
                      i == synced.Count() - 1);
    }
}

void DailyChallengeMilestoneManager::RefreshMilestoneUI() {
    SetUpMilestones(_dcmDataProvider.GetMilestoneData(), _dcmDataProvider.GetSavedProgression());
}

void DailyChallengeMilestoneManager::SetMilestoneDescription() {
    if (!milestoneProgressionTitleText) return;
    // Tested first because reaching a milestone also sets the progress to 0; the last branch would
    // then show the target text although quests do not count at the moment.
    if (!_dcmDataProvider.CanIncrementMilestone()) {
        Write(milestoneProgressionTitleText, Translate(comeBackTomoKey));
        return;
    }
    if (_dcmDataProvider.GetSavedProgression().currentMilestoneProgression > 0)
        Write(milestoneProgressionTitleText,
              Format("{0} {1}", Translate(inProgressKey), _dcmDataProvider.GetRemainingQuestsForCurrentMilestone()));
    else
        Write(milestoneProgressionTitleText, Translate(milestoneTargetKey));
}

// ---- One milestone ----

void DailyChallengeMilestoneView::SetView(const DailyChallengeMilestone& milestone, DCM_State state, int progress,
                                          bool first, bool last) {
    // Kept beyond this call because ShowToolTip checks the number of items later.
    rewardItems = milestone.reward;
    Show(CustomtoolTip, false);
    auto& sprites = GameLink::GetCommonSpriteDirectory();
    if (rewardItems.Count() == 1) {
        const auto& item = rewardItems[0];
        Write(count, ToText(item.val1));
        std::string sprite = sprites.GetNewRewardSprite(item.type, item.val2);
        // Coins do not use the directory's sprite: the current world picks one of the view's two,
        // and without a data provider the first is used.
        if (item.type == RewardFramework::RewardType::Coin) {
            auto provider = DataProvider::instance.TryGet();
            sprite = provider && provider->GetCurrentWorldID() == "W02" ? coinSpriteW2 : coinSpriteW1;
        }
        if (icon) icon->SetSprite(sprite);
        SetLocaizationTextBasedOnRewardType(SetLocalisationKeyForToolTip(item));
        Show(CustomtoolTipButton, false);
    } else {
        // Taken for several items and also for an empty reward: the gift box stands for the whole,
        // so no single amount is shown.
        Write(count, "");
        if (icon) icon->SetSprite(giftBox);
        Show(CustomtoolTipButton, true);
    }
    // Stops at the shorter list: with 4 items and 3 tooltip lines, the first 3 items are shown.
    for (int k = 0; k < rewardItems.Count() && k < toolTipDataRef.Count(); ++k) {
        const auto& line = toolTipDataRef[k];
        if (line.toopTipImage)
            line.toopTipImage->SetSprite(sprites.GetNewRewardSprite(rewardItems[k].type, rewardItems[k].val2));
        Write(line.toopTipText, ToText(rewardItems[k].val1));
        Show(line.item, true);
    }
    SetMileStoneState(milestone, state, progress, first, last);
}

void DailyChallengeMilestoneView::SetMileStoneState(const DailyChallengeMilestone& milestone, DCM_State state,
                                                    int progress, bool first, bool last) {
    bool canCount = DcmDataProvider().CanIncrementMilestone();
    // Links trace the path up to the milestone in progress: a completed view shows both sides, the
    // one in progress its left side, later ones neither. The engraved links behind them do not
    // depend on the state.
    Show(leftLink, state != DCM_State::NotStarted);
    Show(leftLinkEngrave, true);
    Show(rightLink, state == DCM_State::Completed);
    Show(rightLinkEngrave, true);
    Show(centreKnob, state != DCM_State::Inprogress);
    Show(completedTick, state == DCM_State::Completed);
    bool inProgress = state == DCM_State::Inprogress;
    Show(mileStoneProgressionSlider, inProgress);
    if (inProgress && mileStoneProgressionSlider) {
        // The maximum is set before the value so that the value is applied to this milestone's
        // range and not the one of an earlier use of the view.
        mileStoneProgressionSlider->maxValue = static_cast<float>(milestone.numberOfQuests);
        mileStoneProgressionSlider->SetValue(static_cast<float>(progress));
    }
    Show(mileStoneProgressionText, inProgress && canCount);
    if (inProgress) Write(mileStoneProgressionText, Format("{0}/{1}", progress, milestone.numberOfQuests));
    Show(milestoneDayText, inProgress);
    // The milestone in progress is labelled for today while quests count and for tomorrow once
    // this cycle's milestone has been reached.
    if (inProgress)
        Write(milestoneDayText,
              LocalizationManager::GetTranslation(canCount ? todayLocKey : tomorrowLocKey, "Common_UI"));
    // The end pieces come after the state rules because they override them: the first view has no
    // left neighbour and the last no right one, whatever their state.
    if (first) {
        Show(leftLink, false);
        Show(leftLinkEngrave, false);
    }
    if (last) {
        Show(rightLink, false);
        Show(rightLinkEngrave, false);
    }
}

void DailyChallengeMilestoneView::SetToolTipKeyData() {
    // The table is filled once per view, on first use; later changes to the key strings do not
    // reach it.
    if (!toolTipLocalisationKey.Empty()) return;
    using RT = RewardFramework::RewardType;
    toolTipLocalisationKey.Add(RT::None, Default);
    toolTipLocalisationKey.Add(RT::Powerup, PowerUpKeys);
    toolTipLocalisationKey.Add(RT::Coin, Coin);
    toolTipLocalisationKey.Add(RT::Gem, Gem);
    toolTipLocalisationKey.Add(RT::Bank_Cash, Bank_Cash);
    toolTipLocalisationKey.Add(RT::Infinite_Life, Infinite_Life);
    toolTipLocalisationKey.Add(RT::Life, Life);
    toolTipLocalisationKey.Add(RT::Booster, BoosterKeys);
}

std::string DailyChallengeMilestoneView::SetLocalisationKeyForToolTip(const RewardFramework::RewardItem& item) {
    SetToolTipKeyData();
    if (!toolTipLocalisationKey.Contains(item.type)) return "default";
    std::string value = toolTipLocalisationKey[item.type];
    auto parts = Split(value, '/');
    // An index outside the list gives the whole unsplit text, so an unexpected item value cannot
    // read past the parts.
    auto part = [&](int i) { return i >= 0 && i < static_cast<int>(parts.size()) ? std::string(parts[i]) : value; };
    if (item.type == RewardFramework::RewardType::Powerup) {
        // The item value is mapped by hand as it does not follow the order of the parts: 6, 8 and
        // 9 take parts 0, 1 and 3, and other values take part 2.
        switch (item.val2) {
        case 6: return part(0);
        case 8: return part(1);
        case 9: return part(3);
        default: return part(2);
        }
    }
    // Booster values count from 1: 1 takes part 0 and 3 takes part 2. A value of 0 gives index -1
    // and so the whole text.
    if (item.type == RewardFramework::RewardType::Booster) return part(item.val2 - 1);
    return value;
}

void DailyChallengeMilestoneView::SetLocaizationTextBasedOnRewardType(const std::string& key) {
    if (toolTip) toolTip->localizationKey = key;
}

void DailyChallengeMilestoneView::ShowToolTip() {
    if (rewardItems.Count() < 2 || CustomToolTipActive || !CustomtoolTip) return;
    CancelClose();
    CustomtoolTip->SetActive(true);
    CustomtoolTip->transform().localScale = Vec3{0, 0, 0};
    // CustomToolTipActive is set only after the growth ends, so until then the disabled button is
    // what keeps a second press from starting another showing.
    if (CustomtoolTipButton) CustomtoolTipButton->interactable = false;
    Ref<DailyChallengeMilestoneView> self(this);
    Tween::Scale(CustomtoolTip, 1.f, 0.3f).OnComplete([self] {
        if (self) self->ToolTipCd();
    });
}

void DailyChallengeMilestoneView::ToolTipCd() {
    CustomToolTipActive = true;
    // The wait remembers its own number. If it is 5 and a close raises the counter to 6, the
    // callback finds a mismatch and leaves the tooltip alone.
    int ticket = ++_toolTipCheck;
    Ref<DailyChallengeMilestoneView> self(this);
    Tween::Delay(3.f, [self, ticket] {
        if (self && self->_toolTipCheck == ticket) self->HideCustomToolTip();
    });
}

void DailyChallengeMilestoneView::HideCustomToolTip() {
    if (!CustomToolTipActive) return;
    CancelClose();
    // Cleared before the shrinking starts, so a second hide during it returns at once. The button
    // works again only when the tooltip is fully gone.
    CustomToolTipActive = false;
    if (!CustomtoolTip) return;
    Ref<DailyChallengeMilestoneView> self(this);
    Tween::Scale(CustomtoolTip, 0.f, 0.15f).OnComplete([self] {
        if (!self) return;
        Show(self->CustomtoolTip, false);
        if (self->CustomtoolTipButton) self->CustomtoolTipButton->interactable = true;
    });
}

void DailyChallengeMilestoneView::CancelClose() {
    // The delay itself keeps running; changing the number is what makes its callback do nothing.
    ++_toolTipCheck;
}

void DailyChallengeMilestoneView::OnEnable() {
    if (auto tooltips = TooltipManager::instance.TryGet())
        tooltips->TriggerHideToolTips.Add(this, &DailyChallengeMilestoneView::HideCustomToolTip);
}

// Mirrors OnEnable, so a disabled view no longer answers the shared hide event, and a wait still
// pending does not start a close.
void DailyChallengeMilestoneView::OnDisable() {
    CancelClose();
    if (auto tooltips = TooltipManager::instance.TryGet())
        tooltips->TriggerHideToolTips.Remove(this, &DailyChallengeMilestoneView::HideCustomToolTip);
}

void DailyChallengeMilestoneView::OnDestroy() {
    CancelClose();
}

} // namespace DailyChallengeSystem
