#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/store/rewards/RewardItem.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

#include <optional>
#include <string>

class Button;
class Image;
class Label;
class RectTransform;
class ScrollRect;
class AdVideoPlayer;

namespace DailyLoginReward {

class DailyLoginController;

/// One regular day of the calendar's list: its header ("Day 3" or "Today"), the reward's picture and amount,
/// and a tick once the day is collected.
class DailyLoginSlotView : public Component {
public:
    Ref<Label> HeaderText;
    Ref<Label> RewardCount;
    Ref<Image> HeaderBG;
    Ref<Image> BG;
    Ref<Image> RewardImage;
    Ref<Image> TickMark;

    void SetData(int lastDayIndex, int dayIndex, const std::string& headerSprite, const std::string& bgSprite,
                 const std::string& rewardSprite, const std::string& countText, int itemCount, int isCollectedForToday);

    AUTHORED(DailyLoginSlotView, HeaderText, RewardCount, HeaderBG, BG, RewardImage, TickMark)
};

/// The daily calendar popup. Opening it grants today's reward and records the claim; it shows the days up to the
/// next milestone with the milestone's big card, a tear-off page flipping from yesterday's number to today's,
/// and the counter the reward goes to. Collect flies a one-item reward into that counter and closes; a day of
/// several items hands over to the gift popup. A video before collecting grants the day once more for x2.
class DailyLoginView : public Component {
public:
    float CalendarVisibilityTime = 5;
    float TimeToWaitBeforeClosing = 1;
    float HUDTime = 0.5f;

    Ref<RectTransform> TopHUD, BottomHUD;
    Ref<Object> TopHUDCoin, TopHUDGem, TopHUDBankCash, TopHUDLives;
    Ref<Image> TopHUDCoinIcon;
    Ref<Label> TopHUDCoinText, TopHUDGemText, TopHUDBankCashText, TopHUDLivesTimerText, TopHUDLivesIconText;
    Ref<Image> UnlimitedLifeSymbol;

    Ref<Image> MilestoneHeaderBG, MilestoneBG, MilestoneRewardImage;
    Ref<Label> MilestoneHeaderText, MilestoneRewardCount;
    List<std::string> MilestoneBGSprites;

    Ref<Object> Calendar;
    Ref<Image> LastDayGO;
    std::string DisabledspriteForCalendarLastDay;
    Ref<Label> LastDayText, CurrentDayText;
    std::string CalendarPageAudio;

    Ref<Object> SlotTemplate;
    Ref<Object> RewardContainer;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> contentPanel;
    List<std::string> HeaderBGSprites, BGSprites;
    std::string GemIcon, GiftRewardIcon;

    Ref<Button> CollectButton;
    Ref<AdVideoPlayer> AdVideoPlayer;
    Ref<RectTransform> RewardMultiplerBubble;
    Ref<Label> RewardMultiplierText;

    /// The frame stretches with the screen, leaving its side margins, up to this width (0: no limit); past it the
    /// frame stays centred at this width, so that on a wide screen the day strip does not trail off into sand.
    Ref<RectTransform> Frame;
    float FrameMaxWidth = 0;

    VFX::FlyVFXSettings GoldVfxSetting, GemVfxSetting, BanknotesVfxSetting, InfiniteLifeVfxSetting, PowerupVfxSetting,
        BoosterVfxSetting;

    List<Ref<DailyLoginSlotView>> DailyLoginSlotViews;
    Ref<RectTransform> Snaptarget;
    Ref<RectTransform> VfxOrigin;
    List<Ref<Object>> VfxDestinations;
    List<VFX::FlyVFXSettings*> CurrentPendingVFX;

    static DailyLoginController* Controller();

    void InstantiateRewardSlots();
    void SpawnRewardSlots(int count, int startIndex);
    std::string GetRewardSprite(int dayIndex);
    bool ClaimedRewardDataRewardSpriteChecker(int dayIndex);
    void SetHUD();
    void InitVFX(RewardFramework::RewardType type);
    void PlayFlyVFX(VFX::FlyVFXSettings& effect, const Ref<Object>& destination);
    void GiveRewardOfTheDay(const List<RewardFramework::RewardItem>& items, int dayIndex);
    void GiveRewardAfterRewardMultiplierVideo(float multiplier);

    void OnCollectClick();
    void OnVideoButtonClicked();
    void OnVideoCompleted();
    void OnVideoFailed();
    void OnVideoClosed();

    void OnCoinsUpdatedCallback();
    void OnGemsUpdatedCallback();
    void OnBankNotesUpdatedCallback();
    void SetLifeData(float duration);
    void OnInfiniteLivesUpdatedCallback() { SetLifeData(0.5f); }
    void OnBoosterUpdatedCallback();
    void OnPowerupUpdatedCallback();
    void PlaySFX(RewardFramework::RewardType type);

    AUTHORED(DailyLoginView, CalendarVisibilityTime, TimeToWaitBeforeClosing, HUDTime, TopHUD, BottomHUD, TopHUDCoin,
             TopHUDGem, TopHUDBankCash, TopHUDLives, TopHUDCoinIcon, TopHUDCoinText, TopHUDGemText, TopHUDBankCashText,
             TopHUDLivesTimerText, TopHUDLivesIconText, UnlimitedLifeSymbol, MilestoneHeaderBG, MilestoneBG,
             MilestoneRewardImage, MilestoneHeaderText, MilestoneRewardCount, MilestoneBGSprites, Calendar, LastDayGO,
             DisabledspriteForCalendarLastDay, LastDayText, CurrentDayText, CalendarPageAudio, SlotTemplate,
             RewardContainer, scrollRect, contentPanel, HeaderBGSprites, BGSprites, GemIcon, GiftRewardIcon,
             CollectButton, AdVideoPlayer, RewardMultiplerBubble, RewardMultiplierText, GoldVfxSetting, GemVfxSetting,
             BanknotesVfxSetting, InfiniteLifeVfxSetting, PowerupVfxSetting, BoosterVfxSetting, Frame, FrameMaxWidth)
    FIELD_MARKS(DailyLoginView, Required(CollectButton), Required(SlotTemplate), Required(RewardContainer),
                Sound(CalendarPageAudio), Sprite(DisabledspriteForCalendarLastDay), Sprite(GemIcon),
                Sprite(GiftRewardIcon), Sprite(MilestoneBGSprites), Sprite(HeaderBGSprites), Sprite(BGSprites))
    OPERATIONS(DailyLoginView, OnCollectClick, OnVideoButtonClicked, OnVideoCompleted, OnVideoFailed, OnVideoClosed)

protected:
    void OnEnable() override;
    void Update() override;

private:
    void FitFrame();
    List<RewardFramework::RewardItem>& Today();
    Routine SnapTo(Ref<RectTransform> target);
    Routine SetMilestoneCard(List<RewardFramework::RewardItem> items, int cardDayIndex, int todayIndex);
    Routine SetCalendar();
    Routine PlayPendingVFX();
    Routine RollBackHUD();
    Routine CloseWithDelay(float seconds);
    void RollInHUD();
    /// Counts a HUD counter up to the balance, then slides the HUD away.
    void CountUpThenRollBack(const Ref<Label>& counter, int balance);
    void Close();
    bool anyTopPieceActive() const;
    std::optional<float> authoredFrameMargin;
};

} // namespace DailyLoginReward
