#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Maths.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "game/core/remote/records/RUnlockRecords.h"
#include "game/meta/spinwheel/FreeSpinCue.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

#include <memory>
#include <string>

class ChefStreakManager;
class Image;
class RectTransform;
class Label;
class Tooltip;
namespace CTA {
class CTAReference;
}
class WorldCuisineUIController;
namespace UI {
class FameManager;
}
namespace Kelvane::ScreenFlow {
class ScreenElement;
}

/// The world map of one world: the head-up display (name, coins, gems, lives, the current cuisine's fame), one
/// building per cuisine, the way back into the restaurant and the world-side feature screens. One per world
/// scene. While enabled it is the map the rest of the game reaches (`linked`), the flow's home screen, and its
/// listeners (lives, unlimited lives, coins, idle earnings, popups) are registered; disabling removes them all.
class WorldScreenController : public Component {
public:
    /// The map the rest of the game talks to; it reads as absent once the map's object is gone.
    static inline Ref<WorldScreenController> linked;

    Ref<Object> rootObject;
    Ref<Label> playerNameText;
    Ref<Label> goldText;
    Ref<Label> gemText;
    Ref<Label> lifeText;
    Ref<Label> lifeTimerText;
    Ref<Object> unlimitedLifeSymbol;
    Ref<Label> fameLevel;
    Ref<Label> fameCountRatio;
    Ref<Image> fameFG;
    /// The story stars bar: the stars toward the next conversation, the bar's fill and the bar itself.
    Ref<Label> narrationFillText;
    Ref<Image> narrationBar;
    Ref<RectTransform> narrativeFG;
    Ref<Image> playerProfileImage, playerBackgroundImage;
    Ref<Image> CoinHudImage;
    /// The avatar background shown last.
    std::string loadAsset;
    List<Ref<WorldCuisineUIController>> cuisineUIControllers;
    Ref<Camera> sceneCamera;
    std::string restaurantBtnAudio;
    std::string episodeScreenAudio;
    Ref<Object> inboxButton;
    /// The inbox button's new-mail badge.
    Ref<CTA::CTAReference> newMailCTARef;
    /// Objects of the scene that this map removes when it is created.
    List<Ref<Object>> guildReferences;
    VFX::FlyVFXSettings coinVfxSetting;
    Ref<Object> adsButton;
    Ref<Object> coinsAdsButton;
    Ref<Object> gemIcon;
    Ref<Object> achCTARef;
    Ref<Object> dcCTARef;
    Ref<Slider> achievementAnticiSlider;
    Ref<Slider> dialyChallengeAnticiSlider;
    Ref<Object> achievementAnticiVfx;
    Ref<Object> dialyChallengeAnticiVfx;
    Ref<AdVideoPlayer> adVideoPlayerGem;
    Ref<AdVideoPlayer> adVideoPlayerCoin;
    float freeSpinTooltipRecurDelay = 60;
    // The chef streak's button: icon, state label, timer text and teaser.
    Ref<Object> chefStreakIcon;
    Ref<Object> chefStreakIconLabel;
    Ref<Label> _chefStreakTimerText;
    Ref<Slider> chefstreakAnticiSlider;
    Ref<Object> chefstreakAnticiVfx;
    Ref<ChefStreakManager> mChefStreak;
    Ref<CTA::CTAReference> wheelCTARef;
    /// The free-spin badge on the wheel button and its tooltip.
    Ref<Object> freeSpinTooltipCTA;
    /// The buttons beside the first restaurant, anchored at the screen's upper left corner: they scale with the map
    /// on screens narrower than 16:9.
    List<Ref<RectTransform>> sideButtons;
    Ref<Tooltip> spinWheelTooltip;
    SpinWheel::FreeSpinCue freeSpinCue;

    Ref<UI::FameManager> fameManager;

    void InitFillData(bool updateFame, bool initButtons);
    /// Shows the avatar background the player chose behind the profile picture; none chosen keeps the sprite.
    void SetAvatarBg();
    void CustomizationScreenClosed(bool changed);
    /// The stars toward the story's next conversation; hidden before the story begins.
    void UpdateStoryStarsBar();
    void UpdateFameUIData();
    void UnlimitedLifeChangeCallback(bool unlimited);
    void LifeUpdate(const std::string& lifeCount, const std::string& timer, bool unlimited,
                    const std::string& unlimitedTimer);
    void OnCoinsUpdatedCallback();
    void RegisterCoinEffectCallbacks();
    void UnRegisterCoinEffectCallbacks();

    // Idle earnings.
    void RefreshUI();
    void RefreshIdleEarning(int world, int cuisine);
    void UpdateTimerUI(const std::string& cuisineId, const std::string& timeText, float secondsLeft);
    /// Pays a ready earning of the 1-based cuisine number once; a badge that is no longer ready pays nothing.
    void IdleEarningCollected(int world, int cuisineNumber, Vec3 tapPosition);

    // Rewarded videos.
    void RewardedVideoClosed();
    void RewardedVideoCompleted();
    void RewardedCoinsVideoCompleted();
    void RewardedVideoFailed();
    void ShowAdFailedPopup();

    // Navigation.
    void GoToResturant();
    void SelectResturant();
    void OpenDiaryScreen();
    void OpenFestiveScreen();
    void OpenNarrativeScreen();
    void OpenPlayerCustomizationScreen();
    void OpenGemStore();
    void OpenOffer();
    void OpenSettingsScreen();
    void OpenEpisodeScreen();
    void OpenStreakAdReward();
    void OpenAddHeartScreen();
    /// Only with the avatar feature on, a screen that may open now and the avatar's onboarding past its start.
    void ShowPlayerCustomizationScreen();
    void ShowGuildCompensationPopup();
    void PlayButtonClickSound();
    void PopForCountDown();

    // Feature buttons.
    /// Whether the feature is teased; shows its teaser slider (animated after a finished level) and icon.
    bool SetAnticipationFeatureStatus(GameRemoteData::FeatureName feature, const Ref<Slider>& slider,
                                      const Ref<Object>& icon, const Ref<Object>& effect);
    void OpenDailyChallengeScreen();
    void OpenAchievementScreen();
    void OpenWheelScreen();
    /// Sets the chef-streak button up for the streak's state.
    void CheckChefStreak();
    void OnClickChefStreakButton();
    void UpdateChefStreakTimer(const std::string& name, float seconds);
    void CompleteChefStreakTimer(const std::string& name, const std::string& groupName, float seconds);
    void DeActivateSpinwheel();
    void ActivateSpinToolTip();
    void OnPopupOpened(bool noneOpen);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    /// The map's canvas keeps its height on screens wider than the layout's 16:9, as the buttons over it do, so
    /// that the restaurants stay where those buttons leave room for them; on narrower screens it keeps its width, so
    /// that the whole map stays in view. There the side buttons shrink with the map, and so does their distance from
    /// the screen's left edge, so that they keep clear of the first restaurant; their heights stay, below the back
    /// button that keeps its size.
    void FitMapToScreen();
    /// Where each side button was placed, before the map's narrowing scaled it.
    List<Vec2> sideButtonPlaces;
    Routine EnableCameraInputWhenReady();
    void SetInboxOption();
    ListenerId newMailListener{};
    /// The inbox popup when the network is there and the inbox has started, else the no-internet popup.
    void OpenInboxPopup();
    void TutorialCheck();
    void CountCoinsUp();
    /// Counts the coin label up to the balance once the coins have landed, then hears coin changes again.
    void CoinsLanded();
    void Navigate(const std::shared_ptr<Kelvane::ScreenFlow::ScreenElement>& element);

    ListenerId lifeListener = 0;
    ListenerId unlimitedListener = 0;
    ListenerId coinListener = 0;
    ListenerId idleListener = 0;
    ListenerId popupListener = 0;
    bool coinListenerOn = false;

public:
    AUTHORED(WorldScreenController, rootObject, playerNameText, goldText, gemText, lifeText, lifeTimerText,
             unlimitedLifeSymbol, fameLevel, fameCountRatio, fameFG, narrationFillText, narrationBar, narrativeFG,
             playerProfileImage, playerBackgroundImage, CoinHudImage, cuisineUIControllers, sceneCamera,
             restaurantBtnAudio, episodeScreenAudio, inboxButton, newMailCTARef, guildReferences, coinVfxSetting,
             adsButton, coinsAdsButton, gemIcon, achCTARef, dcCTARef, achievementAnticiSlider,
             dialyChallengeAnticiSlider, achievementAnticiVfx, dialyChallengeAnticiVfx, adVideoPlayerGem,
             adVideoPlayerCoin, freeSpinTooltipRecurDelay, wheelCTARef, freeSpinTooltipCTA, spinWheelTooltip,
             chefStreakIcon, chefStreakIconLabel, _chefStreakTimerText, chefstreakAnticiSlider, chefstreakAnticiVfx,
             sideButtons)
    FIELD_MARKS(WorldScreenController, Sound(restaurantBtnAudio), Sound(episodeScreenAudio))
    OPERATIONS(WorldScreenController, GoToResturant, SelectResturant, OpenDiaryScreen, OpenFestiveScreen,
               OpenNarrativeScreen, OpenPlayerCustomizationScreen, OpenGemStore, OpenOffer, OpenSettingsScreen,
               OpenEpisodeScreen, OpenStreakAdReward, OpenAddHeartScreen, ShowPlayerCustomizationScreen,
               ShowGuildCompensationPopup, PlayButtonClickSound, PopForCountDown, RewardedVideoClosed,
               RewardedVideoCompleted, RewardedCoinsVideoCompleted, RewardedVideoFailed, ShowAdFailedPopup,
               OpenDailyChallengeScreen, OpenAchievementScreen, OpenWheelScreen, OnClickChefStreakButton,
               OpenInboxPopup)
};
