#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/kitchen/level/RunTimeLevelData.h"
#include "game/ui/framework/widgets/LevelDifficulty.h"

#include <functional>
#include <string>

class Animator;
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class SkeletonGraphic;
class Slider;
class MiscProgressionItem;
class AdVideoPlayer;

/// The screen after a won level: the level's statistics, the level-complete rewards of its difficulty (a HARD
/// level doubled at once, a normal one multiplied by a video), the count-ups, and Continue, which sends the
/// level's star to the hub and goes on to the next screen. Its entry animation raises ActivateAfterAnimation
/// and the characters' poses. The screen is shown in place: everything is set up again at each enabling.
class LevelCompletedScreen : public Component {
public:
    /// The enabled screen, or empty.
    static Ref<LevelCompletedScreen> Instance;

    void LevelCompleted();
    void GiveAdditionalRewards();
    void CheckForHardLevelRewardMultipler();
    void UpdateRewardAfterAds(float multiplier);
    void RewardedVideoCompleted();
    void RewardedVideoClosed();
    void RewardedVideoFailed();
    void ShowAdFailedPopup();
    void DelayPostLevelIncrementEffects();
    void OnInfoButtonClick();
    void InfoPanelEnabled(bool isEnabled);
    void DisableInfoPanelClick();
    void ToggleScreenInteractivity(bool isOn);
    void SetBankNotesRewardPanel(bool showValue);
    int GetCoinDoublePowerup() const;

    // Continue routing.
    void Continue();
    bool WillLeaderBoardActivate() const;
    bool CheckIfLeaderboardActive() const;
    bool IsLeaderboardGratificationReqd() const;
    bool ShowProgressBar() const;
    /// The story progress bar takes the won star; its end saves the star and chooses the next screen.
    void InitStarCollectionProgressBar(bool isLeaderBoardContinueClicked);
    void OnStoryProgressBarAnimationEnd(const Ref<Object>& handler);
    void ChangeScreen();
    void ShowStarToDiary(const Ref<Object>& star);
    void ResetContinueButtons();
    void AnimateButtons(const Ref<Object>& target, std::function<void()> linked);
    void AnimateButtonsClose(const Ref<Object>& target, std::function<void()> linked);
    void PostLevelDelayContinueWithStarVfx();

    // After the entry animation.
    void ActivateAfterAnimation();
    void ShowEventAfterScreenAnimation();
    /// Counts the win into the chef streak and the milestones it reaches.
    void ChefStreakcalculations();
    /// The streak's count and bar, filling over 2 s, for 2 s.
    void ShowStreakEventPanel();
    void DisableStreakEventPanel();
    void GenerateMiscProgItems();
    /// The level's challenge updates, one slot after the other, 0.1 s apart.
    Routine SpawnRoutine();
    /// How many times the challenge of that name advanced in the level.
    int GetMiscProgression(const std::string& identifier) const;
    void MilestoneRewardRoutine();
    void ClearMiscProgItems();
    void SetPlayerAssitantToFistPosition();
    void SwitchCharactersToStanding();
    void PlayCharactersAnimation();
    void PlayPlayerjumpAnimation();
    void ForceFullyEnableEventSystem();

    const LevelCompletedData& Data() const { return _data; }
    bool IsPostLevelComplete() const { return isPostLevelComplete; }
    /// The level's happy customers while the screen is open.
    int PersistentScore() const { return persistentScore; }

    Ref<Object> levelCompletedScreenPanel;
    Ref<Object> levelCompletedScreenTopPanel;
    Ref<Object> levelCompletedScreenBottomPanel;
    Ref<CanvasGroup> levelCompleteScreenPannelCanvasGroup;
    Ref<Label> goldText, gemText, levelText, levelBGText, totalText, incomeText, tipsText, totalBankNotesText;
    Ref<Label> happyText, grumpyText, angryText, leftText, dishesServedText, dishesTrashedText, dishesBurnedText;
    Ref<Label> tipsEarnedText, patienceCollectedText, HappyCustomersServedText, doubleRewardMultiplier;
    Ref<Label> streakEventMilestoneCount, continueButtonText, playerNameTag;
    Ref<Object> doubleRewardImage, cointooltip, happyObj, grumpyObj, angryObj, leftObj, dishesServedObj;
    Ref<Object> dishesTrashedObj, patienceCollectedObj, dishesBurnedObj, tipsEarnedObj, dontBurn, tipBoostIcon;
    Ref<Object> eventLevelCompletedBG, InfoPanel, BankNotesRewardIconObj, streakEventPanel, fireWorksVfx;
    Ref<Object> preAnimatedStar;
    List<Ref<Object>> infoObjects;
    Ref<Image> CoinHUDImage, CoinHUDImage2, CoinStackImage, HappyCustomerServedImage;
    Ref<Slider> streakEventbar;
    Ref<Object> continueButtonStar, continueButtonWithVfx, continueButtonWithoutVfx, continueButtonStarOnLeaderBoard;
    Ref<Object> starCurveDestination, miscProgParent;
    Ref<Object> assistantStandingPosParent, playerStandingPosParent, assistantFistPoseParent, playerFistPoseParent;
    Ref<Object> continueButton, watchAdButton;
    Ref<ParticleSystem> coinsDoubledVFX;
    Ref<AdVideoPlayer> adVideoPlayer;
    std::string starAppearingAudio;
    UI::LevelDifficulty levelSpeicficSpriteData;
    Ref<SkeletonGraphic> assistantSkelRef;
    Ref<SkeletonGraphic> playerSkelRef;
    List<Ref<MiscProgressionItem>> itemsList;
    float scoreIncrementDuration = 1;
    // The characters' clips in the rigs' clip set.
    std::string playerIdleAnimation = "idle";
    std::string assistantIdleAnimation = "idle";
    std::string fistBumpAnimation = "cheer";
    std::string succeedAnimation = "wave";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceCharacters();
    void CountSocialLoginPromotion();
    void PlaceCharacter(const Ref<SkeletonGraphic>& character, const Ref<Object>& anchor, bool isAvatar);
    void ShowInfoRows();
    void FireWinAnalytics();
    void ContinueButtonSetUp();
    /// The cuisine's saved leaderboard status, and whether the level changed the player's tier; the first levels
    /// of the first cuisine commit their score here, as the leaderboard does not open for them.
    void LeaderboardStatusAtOpening();
    /// Shows the leaderboard popup and starts its climb; false when it could not open.
    bool OpenLeaderboard();
    void SetContinueButtonsInteractable(bool interactable);
    void ChooseNextScreen(bool moveToResturantBeforeSwitch);
    /// After a won event level: the event's level reward popup of a pass event, else the event screen.
    void ShowRewardsPopUpforEvent();
    void ToEventScreen();
    Routine ShowEventRewardsPopup();
    /// How long the event's level reward popup may take to open, in seconds.
    static constexpr float eventPopupWait = 3;
    void Grant(int coins, int gems, int bankNotes, bool bankNotesGiven, int fallbackGrants);
    Routine WaitForSwitchAnimation();
    Routine ButtonEntryRoutine();
    Routine ShowMiscProgItems();
    Routine FillStreakBar(float to, float seconds);
    static void CountUp(const Ref<Label>& label, int from, int to, float seconds);

    LevelCompletedData _data;
    int persistentScore = 0;
    /// The level's coins as granted: the record's total, or the total after a multiplier.
    int grantedTotalCoins = 0;
    bool isPostLevelComplete = false;
    bool isLeaderBoardOpen = false;
    bool _ifLeaderboardReward = false;
    /// The leaderboard has opened from this win: its own Continue takes the ordinary route.
    bool leaderboardShown = false;
    bool showMiscProgUI = false;
    int counter = 0;
    bool starProgressBarShowNarrative = false;

public:
    /// The template of the story progress bar.
    std::string storyProgressHandler = "ui/story/StoryProgressBar";

    AUTHORED(LevelCompletedScreen, levelCompletedScreenPanel, levelCompletedScreenTopPanel,
             levelCompletedScreenBottomPanel, levelCompleteScreenPannelCanvasGroup, goldText, gemText, levelText,
             levelBGText, totalText, incomeText, tipsText, totalBankNotesText, happyText, grumpyText, angryText,
             leftText, dishesServedText, dishesTrashedText, dishesBurnedText, tipsEarnedText, patienceCollectedText,
             HappyCustomersServedText, doubleRewardMultiplier, streakEventMilestoneCount, continueButtonText,
             playerNameTag, doubleRewardImage, cointooltip, happyObj, grumpyObj, angryObj, leftObj, dishesServedObj,
             dishesTrashedObj, patienceCollectedObj, dishesBurnedObj, tipsEarnedObj, dontBurn, tipBoostIcon,
             eventLevelCompletedBG, InfoPanel, BankNotesRewardIconObj, streakEventPanel, fireWorksVfx, preAnimatedStar,
             infoObjects, CoinHUDImage, CoinHUDImage2, CoinStackImage, HappyCustomerServedImage, streakEventbar,
             continueButtonStar, continueButtonWithVfx, continueButtonWithoutVfx, continueButtonStarOnLeaderBoard,
             starCurveDestination, miscProgParent, assistantStandingPosParent, playerStandingPosParent,
             assistantFistPoseParent, playerFistPoseParent, continueButton, watchAdButton, coinsDoubledVFX,
             adVideoPlayer, starAppearingAudio, levelSpeicficSpriteData, assistantSkelRef, playerSkelRef, itemsList,
             scoreIncrementDuration, playerIdleAnimation, assistantIdleAnimation, fistBumpAnimation, succeedAnimation,
             storyProgressHandler)
    FIELD_MARKS(LevelCompletedScreen, Required(totalText), Required(continueButton), Sound(starAppearingAudio))
    OPERATIONS(LevelCompletedScreen, Continue, RewardedVideoCompleted, RewardedVideoClosed, RewardedVideoFailed,
               DelayPostLevelIncrementEffects, OnInfoButtonClick, InfoPanelEnabled, DisableInfoPanelClick,
               ToggleScreenInteractivity, PostLevelDelayContinueWithStarVfx, ActivateAfterAnimation,
               DisableStreakEventPanel, GenerateMiscProgItems, MilestoneRewardRoutine, SetPlayerAssitantToFistPosition,
               SwitchCharactersToStanding, PlayCharactersAnimation, PlayPlayerjumpAnimation,
               ForceFullyEnableEventSystem)
};
