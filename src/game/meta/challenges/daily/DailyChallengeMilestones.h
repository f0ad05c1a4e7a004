#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Maths.h"
#include "base/time/DateTime.h"
#include "engine/scene/Object.h"
#include "game/meta/challenges/DCM_Progression.h"
#include "game/store/rewards/RewardCollection.h"

#include <string>

class Button;
class Image;
class Label;
class Slider;
class Tooltip;

namespace DailyChallengeSystem {

/// The state of one milestone on the strip.
enum class DCM_State : std::int32_t { NotStarted = 0, Inprogress = 1, Completed = 2 };
ENUM_NAMES(DCM_State, NotStarted, Inprogress, Completed)

/// The rules of the quest milestones over the saved progress: one milestone a daily cycle, reached by collecting
/// its number of quests within the cycle. Keeps no state of its own.
class DcmDataProvider {
public:
    /// The remote ladder, or empty when it is missing.
    List<DailyChallengeMilestone> GetMilestoneData() const;
    bool IsDcmReady() const { return !GetMilestoneData().empty(); }
    /// The player's record; a player without one reads a new one, which is not stored.
    DCM_Progression GetSavedProgression() const;
    void SetSavedProgression(const DCM_Progression& progression) const;
    /// The next milestone of the ladder, or false when there is none.
    bool GetCurrentMilestone(DailyChallengeMilestone& out) const;
    /// Quests still to collect for the current milestone, or -1 (logged) when that makes no sense.
    int GetRemainingQuestsForCurrentMilestone() const;
    /// No milestone has been reached since the last daily reset.
    bool CanIncrementMilestone() const;

    /// Times as stored: local time, "dd-MM-yyyy HH:mm:ss".
    static std::string TimeText(const DateTime& time);
    static DateTime Now();
};

/// One entry of a several-item milestone's tooltip.
struct ToopTipData {
    Ref<Object> item;
    Ref<Image> toopTipImage;
    Ref<Label> toopTipText;
    RECORD(ToopTipData, item, toopTipImage, toopTipText)
};

/// One milestone on the strip: its reward, a knob or tick, the chain links to its neighbours and, while it is the
/// one in progress, its progress bar and the day label.
class DailyChallengeMilestoneView : public Component {
public:
    static constexpr const char* todayLocKey = "DailyLoginSlot_Today";
    static constexpr const char* tomorrowLocKey = "Daily_quests_tomorow_qel";

    Ref<Image> icon, centreKnob, completedTick;
    Ref<Label> count;
    Ref<Slider> mileStoneProgressionSlider;
    Ref<Label> mileStoneProgressionText;
    Ref<Label> milestoneDayText;
    Ref<Object> leftLink, rightLink, leftLinkEngrave, rightLinkEngrave;
    List<RewardFramework::RewardItem> rewardItems;
    List<ToopTipData> toolTipDataRef;
    Ref<Object> CustomtoolTip;
    Ref<Button> CustomtoolTipButton;
    std::string coinSpriteW1, coinSpriteW2, giftBox;
    std::string Default, PowerUpKeys, Coin, Gem, Bank_Cash, Infinite_Life, Life, BoosterKeys;
    Ref<Tooltip> toolTip;
    Dict<RewardFramework::RewardType, std::string> toolTipLocalisationKey;
    bool CustomToolTipActive = false;

    void SetView(const DailyChallengeMilestone& milestone, DCM_State state, int progress, bool first, bool last);
    void SetMileStoneState(const DailyChallengeMilestone& milestone, DCM_State state, int progress, bool first,
                           bool last);
    void ShowToolTip();
    void HideCustomToolTip();
    /// The one-reward tooltip's text key for an item.
    std::string SetLocalisationKeyForToolTip(const RewardFramework::RewardItem& item);
    void SetToolTipKeyData();
    void SetLocaizationTextBasedOnRewardType(const std::string& key);

    AUTHORED(DailyChallengeMilestoneView, icon, centreKnob, completedTick, count, mileStoneProgressionSlider,
             mileStoneProgressionText, milestoneDayText, leftLink, rightLink, leftLinkEngrave, rightLinkEngrave,
             toolTipDataRef, CustomtoolTip, CustomtoolTipButton, coinSpriteW1, coinSpriteW2, giftBox, Default,
             PowerUpKeys, Coin, Gem, Bank_Cash, Infinite_Life, Life, BoosterKeys, toolTip)
    OPERATIONS(DailyChallengeMilestoneView, ShowToolTip, HideCustomToolTip)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The automatic close: marks the tooltip open and hides it 3 s later unless a newer showing or a close came first.
    void ToolTipCd();
    void CancelClose();
    /// The pending automatic close; every showing and close moves it on, so an older wait finds it changed and stops.
    int _toolTipCheck = 0;
};

/// The milestone strip of the challenge screen and the ladder's rules when a quest is collected or a day begins.
class DailyChallengeMilestoneManager : public Component {
public:
    static constexpr const char* milestoneTargetKey = "DCM_V2_Target";
    static constexpr const char* comeBackTomoKey = "DCM_V2_comeBack";
    static constexpr const char* inProgressKey = "Daily_quest_p2_subheader_qe";

    Ref<DailyChallengeMilestoneView> dcmViewReference;
    Ref<Object> milestoneParentTransform;
    Ref<Label> milestoneProgressionTitleText;
    List<Ref<DailyChallengeMilestoneView>> listOfMilestonesInView;
    Ref<Object> milestoneDestination;

    /// A granted one-item milestone: its reward and where its icon stands.
    static inline Event<const RewardFramework::DailyQuestRewardCollection&, Vec3> PlayRewardVFX;

    DcmDataProvider& dcmDataProvider() { return _dcmDataProvider; }

    /// One quest collected. With `showLater` a reached milestone is granted and saved at once but shown only by
    /// `ShowPendingMilestone`, so that it can wait for the quest's own flight.
    void IncrementMilestone(bool showLater = false);
    void ShowPendingMilestone();
    void ResetCurrentMilestoneProgression();
    void RefreshMilestoneUI();
    void SetMilestoneDescription();
    void SetUpMilestones(const List<DailyChallengeMilestone>& ladder, const DCM_Progression& progress);
    void GiveMilestoneRewards(const List<RewardFramework::RewardItem>& rewards, int position);
    List<DailyChallengeMilestone> GetSyncedMileStoneData(const List<DailyChallengeMilestone>& ladder,
                                                         const DCM_Progression& progress) const;
    static DCM_State GetStateForMilestone(int completedCount, int index);

    AUTHORED(DailyChallengeMilestoneManager, dcmViewReference, milestoneParentTransform, milestoneProgressionTitleText,
             listOfMilestonesInView, milestoneDestination)

protected:
    void OnEnable() override;

private:
    void ShowMilestoneReward(const List<RewardFramework::RewardItem>& rewards, int position);
    DcmDataProvider _dcmDataProvider;
    bool holdShow = false;
    List<RewardFramework::RewardItem> pendingReward;
    int pendingPosition = 0;
};

} // namespace DailyChallengeSystem
