#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "game/core/persistence/records/OfferSaveData.h"
#include "game/core/remote/records/RStoreRecords.h"
#include "game/core/remote/records/RUnlockRecords.h"
#include "game/meta/spinwheel/FreeSpinCue.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"
#include "game/ui/framework/widgets/LevelDifficulty.h"
#include "game/ui/hub/RcButtonsValidate.h"

#include <optional>
#include <string>

class AdVideoPlayer;
class ChefStreakManager;
class Slider;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Slider;
class ToastNotification;
class Tooltip;
namespace Kelvane::Popup {
class Popup;
}
class ScrollItemController;
namespace Offers {
class OfferCountDownItem;
}
namespace CTA {
class CTAReference;
}

/// The restaurant hub: the head-up display over the restaurant view (level, coins, gems, lives with their
/// timer, fame), the feature buttons and the small cues of the hub. The screen flow enables its object each
/// time the hub becomes the current screen and disables it when another screen replaces it; every listener
/// the enable adds, the disable removes. Other features reach the hub through `resturant`, which keeps
/// pointing at it while it is hidden.
class ResturantScreenController : public Component {
public:
    /// The hub of the loaded game scene, shown or hidden; set by every enable, never cleared by the hub.
    static inline Ref<ResturantScreenController> resturant;
    /// The game-loaded report went out in this run of the application.
    static inline bool FiredGameLoadedEvent = false;

    // Display (ResturantScreenController_Hud.cpp).
    void InitFillData(bool shouldUpdateFameData);
    void RefreshHUD();
    /// Shows the stored avatar background behind the profile picture; none stored keeps the sprite.
    void SetAvatarBg();

    /// The developer overlay's level setter.
    void SetLevelCheat(int levelCount);
    void UpdateFameUIData();
    /// Shows the fame tooltip found at that path below the screen with the fame the next fame level still needs.
    void FameTooltip(const std::string& tooltipPath);
    void LifeUpdate(const std::string& lives, const std::string& timer, bool unlimited,
                    const std::string& unlimitedTimer);
    void UnlimitedLifeChangeCallback(bool unlimited);
    void RegisterCoinEffectCallbacks();
    void UnRegisterCoinEffectCallbacks();
    void OnCoinsUpdatedCallback();
    void OnGemsUpdatedCallback();
    /// An earned star has reached the story bar.
    void StarReachDiaryCallBack();

    // Buttons (ResturantScreenController_Buttons.cpp).
    /// Play: with no lives (and no unlimited lives) the low-life popup, else the power-up screen, or the level
    /// goals when the first levels skip it.
    void OpenKitchenScreen();
    void ShowLowLifePopup();
    /// The upgrade button: its click, then `OpenUpgradeScreen`.
    void OnClick_UpgradeScreenButton();
    /// Clears the upgrade badge and opens the upgrade screen, whose way back is the stack screen; the first tap
    /// ever is reported once.
    void OpenUpgradeScreen();
    void GoToWorldMap();
    void OpenAddHeartScreen();
    void OpenGemStore();
    void OpenSettingsScreen();
    /// The chef's wardrobe: opens once the avatar onboarding is over and the feature is on; the walking customers
    /// hide until the screen closes.
    void OpenPlayerCustomizationScreen();
    void CustomizationScreenClosed(bool isAvatarUpdated);
    /// The wardrobe's word on arrival: its new items once the market is open after the onboarding, a welcome back
    /// before the market opens, or the onboarding itself for a player told of it whose market has opened.
    void CheckForCustomisationPopup();
    /// The new-items popup has closed: the Chef button goes back under the dimming, and a story waiting after the
    /// onboarding plays.
    void CallingForNarrationIfAny(int action);
    void playNarrationIfExistAfterOnboarding();
    /// Lifts the Chef button above the tutorial dimming while the new-items popup points at it; it takes no tap then.
    void HighlightPlayerProfile();
    void UnHighlightPlayerProfile();
    /// The episode book, from the story bar.
    void OpenEpisodeScreen();
    /// The day's quests, or their teaser popup while they are still to come; the badge goes either way.
    void OpenDailyChallengeScreen();
    /// The achievements, or their teaser popup while they are still to come; the badge goes either way.
    void OpenAchievementScreen();
    void PlayButtonClickSound();
    void ClickSoundOnPlayButton();
    void SetCoinAndGemScreenPos();
    /// A feature button's teaser slider; false when the feature is not teased.
    bool SetAnticipationFeatureStatus(GameRemoteData::FeatureName feature, const Ref<Slider>& slider,
                                      const Ref<Object>& icon, const Ref<Object>& effect);

    // Rewarded videos and the lives bank (ResturantScreenController_Videos.cpp). A completed video grants the
    // amount of its button's remote placement at once and saves it; the counter keeps its number until the
    // reward's flight lands, then counts up.
    void RewardedVideoAdStarted();
    void RewardedVideoCompleted();
    void RewardedCoinsVideoCompleted();
    void RewardedVideoClosed();
    void RewardedVideoFailed();
    void UpdateRewardAfterAds();
    void UpdateCoinsRewardAfterAds();
    void ShowAdFailedPopup();
    void ShowPopup();
    void FlyGemVFX();
    void FlyCoinVFX();
    void OnGemVFXEnd();
    void OnCoinVFXEnd();
    /// The lives-bank popup online, else the no-internet popup; the click is reported either way.
    void ShowLivesBank();

    // Offer countdowns (ResturantScreenController_Offers.cpp): a badge in the right-side list for each running
    // offer pack, at most two of them cuisine packs.
    void InitOfferPackCountDownTimer();
    void CheckTheOfferPackExsits();
    List<RunningTimersDetails> SortCuisineOfferPacks(const List<RunningTimersDetails>& cuisinePacks);
    void CreateOfferCountDownTimer(const RunningTimersDetails& pack);
    void LoadOfferBundle(const GameRemoteData::OfferBundleData& bundle, const RunningTimersDetails& pack);
    void OnOfferBundleLoad(const Ref<Object>& loaded, const RunningTimersDetails& pack);
    void OfferTimerUpdate(const std::string& timerName, const std::string& timeText, const std::string& formatted,
                          float secondsLeft);
    void OfferTimerComplete(const std::string& timerName, float seconds);
    void RegisterPopupCallbacks();
    void UnRegisterPopupCallbacks();
    void PurchaseStatus(bool purchaseStatus, OfferPopup timerPosition, const std::string& offerUniqueID);
    void DestroyCountDownTimer(const std::string& offerUniqueID);
    void PopForCountDown();
    /// The remote offers record, or an empty one.
    Shared<GameRemoteData::ROffersData> offersData() const;

    List<Ref<Offers::OfferCountDownItem>> offerCountDownItems;
    List<RunningTimersDetails> runningTimers;
    Ref<ScrollItemController> rightScrollItemContainer;

    // Cues (ResturantScreenController_Cues.cpp).
    void OnPopupOpened(bool isAllpopupClosed);
    void HideAllTooltips();
    void IdleTimerListener(float seconds, int screen);
    void TryShowNudgeHand();
    void HideNudgeHand();
    void WaitNudgeGap();
    bool IsNudging() const { return ifNudging; }

    Ref<CanvasGroup> resturantScreenPannelCanvasGroup;
    Ref<Label> playerNameText;
    /// The player's picture and, behind it, the avatar background chosen on the customization screen.
    Ref<Image> playerProfileImage, playerBackgroundImage;
    /// The avatar background shown last.
    std::string loadAsset;
    Ref<Label> levelNumberText;
    Ref<Label> goldText;
    Ref<Label> gemText;
    Ref<Label> lifeText;
    Ref<Label> lifeTimerText;
    Ref<Label> fameLevel;
    Ref<Label> fameCountRatio;
    Ref<Object> unlimitedLifeSymbol;
    Ref<RectTransform> fameFG;
    Ref<Image> fameBG;
    float fameFillHeight = 40;
    float fameFillMin = 0;
    float fameFillMax = 300;
    /// The story bar: the stars held toward the next conversation, its fill, its star and its effect.
    Ref<Object> narrativeBar;
    Ref<Object> narrStar;
    Ref<Image> filler;
    Ref<Label> fillBarText;
    Ref<RectTransform> narrativeFG;
    Ref<Object> narrativeBarVFX;
    /// Where fly effects aimed at the story bar land.
    Ref<Object> VFXPos;
    Ref<Object> coinIcon;
    Ref<Object> gemIcon;
    Ref<Object> IdleEarningNotificationIcon;
    /// The customization button's new-item badge.
    Ref<Object> newItemNotificationForCustomisation;
    /// The upgrade button's badge; the arrival points at that button with `upgradeToolTip` while it is on.
    Ref<CTA::CTAReference> upgCTARef;
    /// The daily-challenge button's badge, and its teaser slider with the slider's effect.
    Ref<CTA::CTAReference> dcCTARef;
    Ref<Slider> dialyChallengeAnticiSlider;
    Ref<Object> dialyChallengeAnticiVfx;
    /// The inbox button's new-mail badge.
    Ref<CTA::CTAReference> newMailCTARef;
    Ref<CTA::CTAReference> supportCTARef;
    Ref<Object> inboxButton;
    /// The achievement button's badge, its teaser slider and the slider's effect, and the completion toasts.
    Ref<CTA::CTAReference> achCTARef;
    Ref<Slider> achievementAnticiSlider;
    Ref<Object> achievementAnticiVfx;
    Ref<ToastNotification> toastNotification;
    Ref<Tooltip> upgradeToolTip;
    List<ButtonValidateList> levelBasedButtonShow;
    std::string worldMapBtnAudio;
    std::string episodeScreenAudio;
    Ref<AdVideoPlayer> adVideoPlayerGem;
    Ref<AdVideoPlayer> adVideoPlayerCoin;
    /// Where the gem and coin flights of the videos start.
    Ref<Object> adsButton;
    Ref<Object> coinAdsButton;
    VFX::FlyVFXSettings gemVfxSetting;
    VFX::FlyVFXSettings coinVfxSetting;
    /// The free-spin cue on the way to the wheel (the gem counter opens the store and its wheel card).
    Ref<Tooltip> spinWheelTooltip;
    Ref<Object> freeSpinTooltipCTA;
    Ref<Object> freeSpinWheelTooltip;
    float freeSpinTooltipRecurDelay = 60;
    Ref<Object> nudgeHand;
    float nudgeDuration = 3;
    float nudgeGap = 10;

    Vec3 CoinsIconPos;
    Vec3 gemsIconPos;

    // The chef streak's button: its icon (the first child holds the teaser slider), state label and timer text.
    Ref<ChefStreakManager> mChefStreak;
    Ref<Object> chefStreakIcon;
    Ref<Object> chefStreakIconLabel;
    Ref<Label> _chefStreakTimerText;
    Ref<Slider> chefstreakAnticiSlider;
    Ref<Object> chefstreakAnticiVfx;
    int currentStreak_ = 0;
    bool _chefStreakPopupAnimationPlayed = false;

    /// Sets the chef-streak button up and opens the streak's popups that are due.
    void CheckChefStreak();
    void SwitchChefStreakIcon(bool enableButton, bool enableAnticipation);
    void OpenChefStreakPopup(const Shared<Kelvane::Popup::Popup>& popup);
    int GetMileStoneIndexForStreak(int a_layerIndex, int a_currentStreak);
    void OnChefStreakPopupFirstTimeClose();
    void TimerTextUI();
    void UpdateChefStreakTimer(const std::string& name, float seconds);
    void CompleteChefStreakTimer(const std::string& name, const std::string& groupName, float seconds);
    void OnClickChefStreakButton();
    /// After the streak popup's Play away from the hub: straight into the kitchen.
    void SwitchingFromWorld();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The inbox popup when the network is there and the inbox has started, else the no-internet popup.
    void OpenInboxPopup();
    /// Shows the inbox button by the remote switch and unlock level, with its new-mail badge.
    void SetupInboxOption();
    /// Rebuilds the support badge on the settings button.
    void OnSupportNewMessage();
    /// (Re)starts the free-spin cue; stopped by DeActivateSpinwheel.
    void ActivateSpinToolTip();
    void DeActivateSpinwheel();
    bool ShouldShowFreeSpinCtaAndToolTip();
    /// A refill of the wheel while the hub is shown: the next opening of the wheel applies it.
    void FreeSpinTimerCompleteCallback(const std::string& timerName, const std::string& groupName, float seconds);

private:
    SpinWheel::FreeSpinCue freeSpinCue;
    bool freeSpinListening = false;
    void ShowIdleEarningBadge();
    /// Shows the customization button's badge while the market is open and new or rewarded items wait there.
    void CheckCustomisationNotification();
    Routine CheckLocalizationUpdatePopup();
    /// Tells the player, once, what of the save could not be read at this start.
    Routine CheckDamagedSavePopup();
    Routine WaitForScreenSwitch();
    /// The streak popup's openings inside the event window.
    void CheckChefStreakStart();
    /// Hands out the next waiting purchase once the switch to the hub has ended.
    Routine ShowPendingRewards();
    /// Once the switch to the hub has ended and no tour or popup is open, the status popup of a milestone chest
    /// that a win reached and the game was closed before paying (outside live events).
    Routine ShowPendingMilestoneChest();
    /// Once any screen switch has ended, asks the rate-us viewer whether to show its popup.
    Routine TriggRUP();
    /// Half a second after the switch to the hub, points at the upgrade button for 5 s while its badge is on and
    /// nothing else holds the player's attention.
    Routine ShowUpgradeToolTip();
    /// After the switch to the hub and one more frame, the next queued achievement toast.
    Routine ShowAchievementToast();
    Routine CheckOfferSystemCountDown();
    /// Each once per save, after the switch to the hub: the new-items popup (after any tour), the welcome back (not
    /// during a tour) and the onboarding from the hub (not during a tour).
    Routine ShowCustomizationNewItemsPopup();
    Routine ShowCustomisationWelcomeBackPopup();
    Routine ShowCustomisationOnboarding();
    static bool CanSkipPowerUp();
    /// Shows the stars toward the story's next conversation; false (and the bar hidden) when there is none to earn.
    bool ShowStoryBar(bool animate);

    std::optional<RcButtonsValidate> buttonConfig;
    bool ifNudging = false;
    bool coinCallbacksOn = false;
    ListenerId newMailListener{};
    ListenerId supportListener{};

public:
    /// The hub's look for the level ahead, switched each time the hub is enabled.
    UI::LevelDifficulty levelSpeicficSpriteData;

    AUTHORED(ResturantScreenController, resturantScreenPannelCanvasGroup, playerNameText, playerProfileImage,
             playerBackgroundImage, levelNumberText, goldText, gemText, lifeText, lifeTimerText, fameLevel,
             fameCountRatio, unlimitedLifeSymbol, fameFG, fameBG, fameFillHeight, fameFillMin, fameFillMax,
             narrativeBar, narrStar, filler, fillBarText, narrativeFG, narrativeBarVFX, VFXPos, coinIcon, gemIcon,
             IdleEarningNotificationIcon, newItemNotificationForCustomisation, upgCTARef, newMailCTARef, supportCTARef,
             inboxButton, achCTARef, achievementAnticiSlider, achievementAnticiVfx, toastNotification, upgradeToolTip,
             levelBasedButtonShow, worldMapBtnAudio, episodeScreenAudio, adVideoPlayerGem, adVideoPlayerCoin, adsButton,
             coinAdsButton, gemVfxSetting, coinVfxSetting, spinWheelTooltip, freeSpinTooltipCTA, freeSpinWheelTooltip,
             freeSpinTooltipRecurDelay, nudgeHand, nudgeDuration, nudgeGap, levelSpeicficSpriteData, dcCTARef,
             dialyChallengeAnticiSlider, dialyChallengeAnticiVfx, chefStreakIcon, chefStreakIconLabel,
             _chefStreakTimerText, chefstreakAnticiSlider, chefstreakAnticiVfx, rightScrollItemContainer)
    OPERATIONS(ResturantScreenController, OpenKitchenScreen, OnClick_UpgradeScreenButton, OpenUpgradeScreen,
               GoToWorldMap, OpenAddHeartScreen, OpenGemStore, OpenSettingsScreen, OpenPlayerCustomizationScreen,
               OpenEpisodeScreen, OpenAchievementScreen, PlayButtonClickSound, ClickSoundOnPlayButton, HideNudgeHand,
               WaitNudgeGap, RewardedVideoAdStarted, RewardedVideoCompleted, RewardedCoinsVideoCompleted,
               RewardedVideoClosed, RewardedVideoFailed, ShowAdFailedPopup, ShowPopup, ShowLivesBank, FameTooltip,
               OnClickChefStreakButton, SetLevelCheat, OpenInboxPopup, OpenDailyChallengeScreen)
    FIELD_MARKS(ResturantScreenController, Sound(worldMapBtnAudio))
};
