#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Maths.h"
#include "engine/animation/tween/Tween.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/events/EventSchedule.h"
#include "game/store/iap/ProductData.h"
#include "game/store/rewards/RewardItem.h"
#include "game/ui/framework/widgets/LevelDifficulty.h"

#include <functional>
#include <string>

class Label;
class Image;
class RectTransform;
class ScrollRect;
class CanvasGroup;
class HorizontalLayoutGroup;
class HorizontalScrollSnap;
class Tooltip;
class WorldCuisineUIController;
class UI_ScrollRectOcclusion;
namespace CTA {
class CTAReference;
}
namespace Tarvo::MVVM {
class UIBadgeView;
}
namespace Pantrova::EventSystem {
class UICarnivelEventProgression;
class DideziviEventProgression;
class DideziviPlayerProgression;
class BrennickEventProgression;
class BrennickPlayerProgression;
} // namespace Pantrova::EventSystem

namespace UI {

class FameManager;

/// The home screen while the player is inside a live event. For a pass event it lists the levels with their free
/// and pass rewards, the time left, the current level and the pass; it starts the next level, applies a level's
/// result when the player comes back, refreshes after a pass purchase and ends the visit when the event is won or
/// over. A map event keeps only the progression update and Play. The header follows the player's main progress
/// (name, coins, gems, fame, inbox), except the event's lives and level.
class EventScreenController : public Component {
public:
    // Event flow.
    Ref<Label> levelNumberText;
    Ref<Label> eventTimer;
    Ref<Object> PlayButton;
    Ref<Object> PassButton;
    Ref<Object> infoButton;
    Ref<Tarvo::MVVM::UIBadgeView> DiscountBadge;
    Ref<Tooltip> eventEndTooltip;
    Ref<Pantrova::EventSystem::UICarnivelEventProgression> EventLevelList;
    /// The rewards of the level just won, handed to the after-reward steps.
    List<RewardFramework::RewardItem> rewards;
    std::string keyProductID;
    std::string keyProductSlashID;
    Pantrova::EventSystem::KeyDetails passKeyDetails;
    iap::ProductData passIAPCostData;
    iap::ProductData passIAPSlashCostData;
    Ref<UI_ScrollRectOcclusion> _ScrollRectOcclusion; // NOLINT(bugprone-reserved-identifier): the design's name
    Ref<ScrollRect> LevelSCroll;
    Ref<HorizontalLayoutGroup> LvlHorizontalLayoutGroup;
    Ref<HorizontalScrollSnap> HorizontalScrollSnap;
    float itemWidth = 0;
    int totalLevels = 0;
    bool isLevelWonScroll = false;
    float tickAnimStartDelay = 0.4f;
    float nextLevelSnapDelay = 1.2f;
    Vec3 localPos{};
    Ref<CanvasGroup> canvasGroup;
    LevelDifficulty levelSpeicficSpriteData;
    std::string ThemeMusicForWorldMap;
    std::string restaurantBtnAudio;

    // Header.
    Ref<Label> playerNameText;
    Ref<Image> playerProfileImage;
    Ref<Image> playerBackgroundImage;
    /// The avatar background shown last.
    std::string loadAsset;
    Ref<Label> goldText;
    Ref<Label> gemText;
    Ref<Image> currencyIcon;
    Ref<Image> lifeIcon;
    Ref<Label> lifeText;
    Ref<Label> lifeTimerText;
    Ref<Label> fameLevel;
    Ref<Label> fameCountRatio;
    Ref<RectTransform> fameFG;
    float fameFillMin = 0;
    float fameFillMax = 200;
    float fameFillHeight = 24;
    Ref<FameManager> fameManager;
    Ref<Object> adsButton;
    Ref<Object> gemIcon;
    Ref<Object> inboxButton;
    Ref<CTA::CTAReference> newMailCTARef;
    Ref<Object> newItemNotificationForCustomisation;
    List<Ref<WorldCuisineUIController>> cuisineUIControllers;

    /// From the end of the progression update of an enable until the disable; the map markers wait for it.
    static inline bool IsProcessed = false;
    /// A map-event level was won; the next list fill clears it.
    static inline bool IsRewardCollectionPending = false;
    /// A level-start narration ended; the next enable goes on to the power-up select.
    static inline bool canContinuePowerup = false;

    // The level's result and the list.
    void UpdateProgression(Pantrova::EventSystem::DideziviEventProgression& progression,
                           Pantrova::EventSystem::DideziviPlayerProgression& player);
    void UpdateProgression(Pantrova::EventSystem::BrennickEventProgression& progression,
                           Pantrova::EventSystem::BrennickPlayerProgression& player);
    /// The after-reward steps of a won level; also what the level reward popup's collection leads to.
    void CollectRewards();
    /// Hands the progression text to the save, saves and sends the save to the cloud.
    static void SavePlayerProgression();

    // Play and leaving.
    void OpenPowerUp();
    void ContinueOpenPowerUp();
    void OnEventLevelStartNarrationEnd();
    void OnLevelEndNarrationComplete() {}
    void OpenGameplayScene();
    void OpenAddHeartScreen();
    void ShowLowLifePopup();
    /// The restaurant button: leaves the event for the hub.
    void GoToResturant();

    // The pass.
    void ShowPassScreen();
    void ShowInfoPopup();
    void OnPassPurchase();
    /// The pass rewards were collected: the pass shows as owned and the list refreshes.
    void OnCollectPass();
    /// The pass reward popup closed: locks open and the pass ticks play on the won levels.
    void PlayPassRewardAnimation();
    void InitializeLocalIAPPack(const std::string& productID);
    void InitializeLocalIAPSlashPack(const std::string& productID);

    // Scrolling and ticks.
    void ScrollToLevel();
    /// Lays the level cards out from the list's own padding, so that they scroll at every screen shape; a list
    /// that fits in its view is centred in it instead.
    void scrollFirstLevel();
    /// The normalized scroll position that centres an item of the list; 0 for none.
    float CenterToItemNormalizedPosition(const Ref<RectTransform>& obj);
    void disableTickIcons(bool normal, bool special);
    void disableAllTickIcons(bool normal, bool special);
    void playTickAnimation();
    void playAllTickAnimation();
    void PlayLockBreakAnimation();
    void FadeEffect(float endValue, float duration, std::function<void()> onEnd);
    void FadeIn(float) {}
    void FadeOut(float) {}
    void PlayButtonClickSound();

    // Header.
    void AssignLifeCallbacks();
    void InitFillData(bool shouldUpdateFameData);
    void RegisterCoinEffectCallbacks();
    void UnRegisterCoinEffectCallbacks();
    void OnCoinsUpdatedCallback();
    void OnGemsUpdatedCallback();
    void LifeUpdate(const std::string& life, const std::string& timer, bool isUnlimitedLifeOn,
                    const std::string& unlimitedLifetimer);
    void UnlimitedLifeChangeCallback(bool unlimited);
    void RefreshIdleEarning(int world, int cuisine);
    void RefreshUI() {}
    void SetAvatarBg();
    void UpdateFameUIData();
    void SetupInboxOption();
    void OnPopupOpened(bool state);
    void CheckCustomisationNotification();
    void CustomizationScreenClosed(bool isAvatarUpdated);
    void OpenGemStore();
    void OpenOffer();
    void OpenSettingsScreen();
    void OpenDiaryScreen();
    void OpenFestiveScreen();
    void OpenNarrativeScreen();
    void OpenEpisodeScreen();
    void SelectResturant();
    void OpenInboxPopup();
    void OpenPlayerCustomizationScreen();
    void FameTooltip(const Ref<Tooltip>& tooltip);
    void FlyGemVFX();
    void FlyCoinVFX(Vec3 originPosition);
    void IdleEarningCollected(int worldNumber, int cuisineNumber, Vec3 cuisineClickedPosition);
    void UpdateTimerUI(const std::string& cuisineID, const std::string& timeInString, float timeInFloat);

    AUTHORED(EventScreenController, levelNumberText, eventTimer, PlayButton, PassButton, infoButton, DiscountBadge,
             eventEndTooltip, EventLevelList, keyProductID, keyProductSlashID, _ScrollRectOcclusion, LevelSCroll,
             LvlHorizontalLayoutGroup, HorizontalScrollSnap, tickAnimStartDelay, nextLevelSnapDelay, canvasGroup,
             levelSpeicficSpriteData, ThemeMusicForWorldMap, restaurantBtnAudio, playerNameText, playerProfileImage,
             playerBackgroundImage, goldText, gemText, currencyIcon, lifeIcon, lifeText, lifeTimerText, fameLevel,
             fameCountRatio, fameFG, fameFillMin, fameFillMax, fameFillHeight, adsButton, gemIcon, inboxButton,
             newMailCTARef, newItemNotificationForCustomisation, cuisineUIControllers)
    OPERATIONS(EventScreenController, OpenPowerUp, GoToResturant, ShowPassScreen, ShowInfoPopup, PlayButtonClickSound,
               OpenGemStore, OpenOffer, OpenSettingsScreen, OpenDiaryScreen, OpenFestiveScreen, OpenNarrativeScreen,
               OpenEpisodeScreen, SelectResturant, OpenInboxPopup, OpenPlayerCustomizationScreen, FlyGemVFX,
               OpenAddHeartScreen, playTickAnimation, playAllTickAnimation)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine PopulateList(Shared<Pantrova::EventSystem::DideziviEventProgression> progression);
    Routine StartTimerUpdate(float remainingTime);
    Routine WaitAndShowPass();
    Routine scrolltoLevelDelay(float time);
    Routine scrollFirstLevelDelay(float time);
    void SubscribeNotices();
    /// The list's padding at each end as the screen sets it, before a short list is centred; -1 until read.
    int listPaddingLeft = -1;
    int listPaddingRight = -1;
    void LoadCurrentLevel();
    void RegisterHeaderListeners();
    void UnregisterHeaderListeners();
    void UnsubscribeNotices();

    RoutineHandle timerRoutine;
    ListenerId lifeListener{};
    ListenerId unlimitedListener{};
    ListenerId idleListener{};
    ListenerId popupListener{};
    ListenerId coinListener{};
    ListenerId gemListener{};
    Tween fadeTween;
};

} // namespace UI
