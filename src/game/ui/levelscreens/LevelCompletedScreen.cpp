/*
 * Runs the screen of a won level: enabling it takes the level's result data, fills the labels,
 * pays the rewards and reports the win. The working copy in _data is shared by these steps, so
 * their order matters: Grant writes the bank notes into it, the analytics read it, and the
 * multiplier works on its totals. A HARD level is doubled at once, and a completed rewarded video
 * multiplies the totals through the same method. The main totals count up in a delayed call that
 * reads grantedTotalCoins, and OnDisable cancels that call if it is still pending.
 */
#include "game/ui/levelscreens/LevelCompletedScreen.h"
#include "game/meta/milestones/MilestoneSystemHandler.h"
#include "game/meta/streak/ChefStreakManager.h"

#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/FPSAuditing.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/widgets/SmallComponents.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RAdRecords.h"
#include "game/core/remote/records/RServiceRecords.h"
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/events/EventManager.h"
#include "game/events/ui/EventDecoration.h"
#include "game/kitchen/customers/AssistantControl.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/meta/challenges/GameEventsHelper.h"
#include "game/meta/story/StoryManager.h"
#include "game/online/social/FacebookRewardTooltip.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/levelscreens/LevelCompleteRewards.h"
#include "game/ui/levelscreens/LevelScreenLinks.h"
#include "platform/prefs/Preferences.h"

#include "game/store/ads/AdTypes.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/tooltips/Tooltip.h"
#include <algorithm>

REGISTER(LevelCompletedScreen)

Ref<LevelCompletedScreen> LevelCompletedScreen::Instance;

namespace {

// Wait between LevelCompleted and the count-up of the totals. The HARD doubling runs within
// OnEnable, so it is done before this wait ends.
constexpr float countUpDelay = 3;
constexpr float multiplierCountUp = 1;
constexpr int coinsThroughTip = 1;

std::string Times(int count) {
    return "X" + ToText(count);
}

// A missing provider, remote handler or data set gives an empty list. LevelCompleteRewards::For
// answers an empty list with one fallback grant, so such a win still pays 10 coins.
List<LevelCompleteRewardStructure> RewardRows() {
    auto provider = DataProvider::instance;
    auto remote = provider ? provider->remoteDataHandler : nullptr;
    auto rows = remote ? remote->GetLevelCompletedRewardsData() : nullptr;
    return rows ? rows->levelCompleteRewards : List<LevelCompleteRewardStructure>{};
}

bool HasPowerup(POWERUP kind) {
    auto manager = LevelScreens::Manager();
    return manager && manager->currentPowerUpList.Contains(kind);
}

// Gives -1 without a data provider. FireWinAnalytics clamps what it reads here at 0, so the -1
// does not reach its reports.
int Pref(GameManager::LevelPrefs pref) {
    auto provider = DataProvider::instance;
    return provider ? provider->GetPlayerPref(GameManager::PrefKey(pref)) : -1;
}

std::string Shortest(float value) {
    return ToText(value);
}

} // namespace

// The calls below build on each other. LevelCompleted needs _data, the win analytics run after its
// rewards are granted, and the HARD doubling comes later still because it multiplies the bank
// notes that Grant stores in _data.
void LevelCompletedScreen::OnEnable() {
    Instance = Ref(this);
    persistentScore = 0;
    isPostLevelComplete = true;
    LevelScreens::SetText(playerNameTag, DataProvider::instance ? DataProvider::instance->GetPlayerName() : "");
    for (const auto& label : {HappyCustomersServedText, totalBankNotesText, goldText, totalText})
        LevelScreens::SetText(label, "0");
    PlaceCharacters();
    LevelScreens::SetActive(fireWorksVfx, false);
    LevelScreens::SetActive(preAnimatedStar, true);
    if (auto audio = AudioController::instance; audio && !starAppearingAudio.empty())
        audio->PlaySFXDelayed(starAppearingAudio, 1, 1);
    if (continueButtonStar) {
        continueButtonStar->SetActive(false);
        continueButtonStar->transform().localScale = Vec3::One();
    }
    for (const auto& grown : {continueButton, continueButtonWithVfx, watchAdButton})
        if (grown) grown->transform().localScale = Vec3::Zero();
    // Inside an event the video offer stays off; CheckForHardLevelRewardMultipler also hides its
    // button there.
    if (adVideoPlayer) adVideoPlayer->SetActive(!LevelScreens::InsideEvent());
    // The event's dressing of the screen; it goes with the panel when the level's reward popup opens.
    LevelScreens::SetActive(eventLevelCompletedBG, true);
    Pantrova::EventSystem::EventDecoration::Assign(eventLevelCompletedBG,
                                                   EventManager::LevelCompletedDecorationObject());
    if (LevelScreens::InsideEvent() && EventManager::EnteredPlayerProgression)
        EventManager::EnteredPlayerProgression->isLevelWon = true;
    // Hidden before LevelCompleted runs, because Grant shows the panel again when the win pays
    // bank notes. Done afterwards, this would hide a reward just granted.
    SetBankNotesRewardPanel(false);
    if (auto link = UILink::instance.TryGet()) link->levelCompleted = Ref(this);
    _data = LevelScreens::Link().GetLevelCompletedData();
    // The starting target of the total's count-up. UpdateRewardAfterAds replaces it with the
    // multiplied total, so it has to be set before any multiplier is applied.
    grantedTotalCoins = _data.totalCoins;
    LevelCompleted();
    LevelScreens::SetActive(tipBoostIcon, HasPowerup(POWERUP::TIPBOOST));
    for (const auto& panel : {levelCompletedScreenPanel, levelCompletedScreenBottomPanel, levelCompletedScreenTopPanel})
        LevelScreens::SetActive(panel, true);
    // Has to come before CheckForHardLevelRewardMultipler, which turns the picture on again for a
    // HARD level.
    LevelScreens::SetActive(doubleRewardImage, false);
    persistentScore = _data.happyCustomerCount;
    LeaderboardStatusAtOpening();
    if (auto game = GameLink::instance) game->DisableCameraInput();
    if (DataProvider::instance && DataProvider::instance->cuisineNumber() == 0)
        AnalyticsMediator::LevelCompleteAnalytics();
    FireWinAnalytics();
    // FireWinAnalytics reads the retry count from the preferences, so the reset waits until the
    // win has been reported.
    if (auto manager = LevelScreens::Manager()) manager->ResetRetryCount();
    LevelScreens::Flow().backScreenElement = nullptr;
    LevelScreens::SetSprite(CoinHUDImage, GameLink::GetSpriteDirectory().CoinHUDImage);
    StartRoutine(WaitForSwitchAnimation());
    if (!LevelScreens::InsideEvent() && !_data.isEndlessLevel && !StoryModule::StoryManager::SavedInComingSoonEpisode())
        if (auto link = GameLink::instance) {
            // One star of the level waits for the story bar; the coming-soon episode takes none.
            link->SetPreviousStar(1);
            link->SetNarrativeStatus(true);
        }
    Try("Game event", [&] { GameEventsHelper::FireEventEarn(_data.tipsEarned, coinsThroughTip); });
    ContinueButtonSetUp();
    // ToggleScreenInteractivity may have left the group switched off during an earlier showing, so
    // each opening switches it on again.
    if (levelCompleteScreenPannelCanvasGroup) levelCompleteScreenPannelCanvasGroup->interactable = true;
    CountSocialLoginPromotion();
    CheckForHardLevelRewardMultipler();
    StartRoutine(ButtonEntryRoutine());
    if (auto manager = LevelScreens::Manager()) manager->SetGamplayCharacterVisibility(false);
}

void LevelCompletedScreen::OnDisable() {
    // Cleared only while it still points here. If another screen of this type was enabled before
    // this one is disabled, its registration survives.
    if (Instance.TryGet() == this) Instance = {};
    isPostLevelComplete = false;
    persistentScore = 0;
    // Drops the count-up still pending from LevelCompleted when the screen closes before the delay
    // is over, so it does not run on a disabled screen.
    CancelInvoke();
    if (auto manager = LevelScreens::Manager()) manager->SetGamplayCharacterVisibility(true);
}

Routine LevelCompletedScreen::WaitForSwitchAnimation() {
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        return flow && flow->isSwitchAnimPending;
    });
}

// Does nothing until the configured unlock level is reached. After that, each win clears the shown
// marks and moves both frequency counters one step. A config can only come through the provider,
// so the provider needs no check of its own after the first test.
void LevelCompletedScreen::CountSocialLoginPromotion() {
    auto provider = DataProvider::instance;
    auto remote = provider ? provider->remoteDataHandler : nullptr;
    auto config = remote ? remote->GetSocialLoginConfig() : nullptr;
    if (!config || !provider->CheckUnlockWithLevelID(config->socialUnlockLvl)) return;
    provider->SetPlayerPref("socialPromoShown", 0);
    FacebookLoginSystem::FacebookRewardTooltip::tooltipShown = false;
    // Cyclic counters read by the social-login promotion: a missing one counts from 0, a negative one stays.
    const auto& prefs = GameServices::Preferences();
    for (const auto& [key, limit] : {std::pair{"socialPromoFreq", config->socialPromoFreq},
                                     std::pair{"socialTTFreq", config->socialTooltipFreq}}) {
        int stored = prefs.HasKey(key) ? prefs.GetInt(key, 0) : 0;
        // The counter runs up to and including the limit, then restarts: with a limit of 3,
        // successive wins store 1, 2, 3, 0, 1. A cycle is therefore limit + 1 wins long. A stored
        // value above a limit that has since been lowered also goes back to 0.
        if (stored >= 0) provider->SetPlayerPref(key, stored < limit ? stored + 1 : 0);
    }
}

// Picks between two arrangements: player and assistant in the fist pose, or the player standing
// alone. A missing manager or assistant controller counts as locked. The parents, the assistant's
// visibility and the animator's blend value all follow the same flag and must change together, or
// the pose would not fit the characters shown.
void LevelCompletedScreen::PlaceCharacters() {
    auto manager = LevelScreens::Manager();
    bool assistantUnlocked =
        manager && manager->assitantConroller && manager->assitantConroller->assistantLockParams.IsAssistantUnlocked();
    if (assistantUnlocked) {
        PlaceCharacter(playerSkelRef, playerFistPoseParent, true);
        PlaceCharacter(assistantSkelRef, assistantFistPoseParent, false);
    } else {
        PlaceCharacter(playerSkelRef, playerStandingPosParent, true);
    }
    if (assistantSkelRef) assistantSkelRef->object().SetActive(assistantUnlocked);
    if (auto animator = GetComponent<Animator>()) animator->SetFloat("Blend", assistantUnlocked ? 1.f : 0.f);
}

// Fills the screen from _data, then pays the rewards and schedules the count-up. It expects
// OnEnable to have loaded _data, and since it grants currency on each call it should run once per
// win.
void LevelCompletedScreen::LevelCompleted() {
    LevelScreens::SetText(goldText, ToText(LevelScreens::Link().GetCoin()));
    LevelScreens::SetText(gemText, ToText(LevelScreens::Link().GetGem()));
    auto& sprites = GameLink::GetSpriteDirectory();
    LevelScreens::SetSprite(CoinHUDImage, sprites.CoinHUDImage);
    LevelScreens::SetSprite(CoinHUDImage2, sprites.CoinHUDImage);
    LevelScreens::SetSprite(CoinStackImage, LevelScreens::WorldCoinRewardSprite());
    // The tips row's own picture, when it has one; its icon child keeps the authored art.
    if (tipsEarnedObj)
        LevelScreens::SetSprite(tipsEarnedObj->GetComponent<Image>(), LevelScreens::WorldCoinRewardSprite());
    // Levels are numbered from 0 in the data, so level 0 is shown as 1.
    LevelScreens::SetText(levelText, ToText(_data.level + 1));
    LevelScreens::SetText(levelBGText, ToText(_data.level + 1));
    LevelScreens::SetText(happyText, Times(_data.happyCustomerCount));
    LevelScreens::SetText(grumpyText, Times(_data.normalCustomerCount));
    LevelScreens::SetText(angryText, Times(_data.angryCustomerCount));
    LevelScreens::SetText(leftText, Times(_data.leftCustomerCount));
    LevelScreens::SetText(patienceCollectedText, Times(_data.patienceEarned));
    LevelScreens::SetText(dishesBurnedText, Times(_data.itemBurned));
    LevelScreens::SetText(dishesServedText, Times(_data.totalItemServed));
    LevelScreens::SetText(dishesTrashedText, Times(_data.itemTrashed));
    LevelScreens::SetText(tipsEarnedText, Times(_data.tipsEarned));
    if (!LevelScreens::InsideEvent()) ShowInfoRows();
    GiveAdditionalRewards();
    if (auto tip = cointooltip ? cointooltip->GetComponent<Tooltip>() : Ref<Tooltip>{})
        tip->param1 = ToText(_data.totalCoins);
    // Without a happy customer both the picture and the count are hidden;
    // DelayPostLevelIncrementEffects skips the count-up under the same condition.
    bool happy = _data.happyCustomerCount != 0;
    if (HappyCustomerServedImage) HappyCustomerServedImage->object().SetActive(happy);
    if (HappyCustomersServedText) HappyCustomersServedText->object().SetActive(happy);
    // The method is looked up by its name, so renaming it means changing this string too; the
    // compiler will not notice a mismatch.
    Invoke("DelayPostLevelIncrementEffects", countUpDelay);
}

// Switches the listed objects on first and then hides the rows whose count is 0. The order matters
// because a row hidden by an earlier win has to come back when its count is no longer 0.
void LevelCompletedScreen::ShowInfoRows() {
    for (const auto& object : infoObjects)
        LevelScreens::SetActive(object, true);
    const std::pair<Ref<Object>, int> rows[] = {{happyObj, _data.happyCustomerCount},
                                                {grumpyObj, _data.normalCustomerCount},
                                                {angryObj, _data.angryCustomerCount},
                                                {leftObj, _data.leftCustomerCount},
                                                {patienceCollectedObj, _data.patienceEarned},
                                                {dishesBurnedObj, _data.itemBurned},
                                                {dishesServedObj, _data.totalItemServed},
                                                {dishesTrashedObj, _data.itemTrashed},
                                                {tipsEarnedObj, _data.tipsEarned}};
    for (const auto& [object, count] : rows)
        if (count == 0) LevelScreens::SetActive(object, false);
    // A final count of 0 alone is not enough: the second or third goal must actually be about
    // burned items, or the mark would appear on levels that never asked for it.
    bool noBurn = (_data.subGoalType == GOALTYPE::BURNEDITEMS && _data.subGoalFinalCount == 0) ||
                  (_data.tertiaryGoalType == GOALTYPE::BURNEDITEMS && _data.tertiaryGoalFinalCount == 0);
    LevelScreens::SetActive(dontBurn, noBurn);
}

// Pays the remote rewards for the difficulty of the last loaded level, inside events as well.
// Matching rows with 20 and 5 coins plus one row without entries lead to one grant of 25 coins and
// one fallback grant of 10.
void LevelCompletedScreen::GiveAdditionalRewards() {
    auto rewards = LevelCompleteRewards::For(RewardRows(), LevelScreens::Link().GetLastLoadedLevelDifficulty());
    Grant(rewards.coins, rewards.gems, rewards.bankNotes, rewards.hasBankNotes, rewards.fallbackGrants);
    // A milestone reached by this win holds Continue until its popup has been asked for (MilestoneRewardRoutine).
    if (!LevelScreens::InsideEvent()) {
        auto milestones = Scripts::MilestoneSystem::GetMilestoneSystemInstance();
        // The milestone reward is asked for only when the system is on and unlocked, because the
        // second call is skipped if the first gives false.
        if (milestones->IsOnAndUnlocked() && milestones->TakeMilestoneReward()) SetContinueButtonsInteractable(false);
    }
}

// Reports and credits each currency, skipping coins and gems of 0. These coins are not added to
// _data.totalCoins, so a later multiplier leaves them out: with 120 level coins and 25 reward
// coins, doubling adds 120 more, not 145.
void LevelCompletedScreen::Grant(int coins, int gems, int bankNotes, bool bankNotesGiven, int fallbackGrants) {
    if (coins != 0) {
        AnalyticsMediator::Fire_Coin_Sourced(coins, "location_levelcomplete", "type_reward", "level_win");
        LevelScreens::Link().AddCoin(coins);
    }
    if (gems != 0) {
        AnalyticsMediator::Fire_Gem_Sourced(gems, "location_levelcomplete", "type_reward", "level_win");
        LevelScreens::Link().AddGem(gems);
    }
    if (bankNotesGiven) {
        // Stored so that the HARD or video multiplier works on the notes paid here. Without an
        // entry, _data keeps the amount it arrived with.
        _data.totalBankNotes = bankNotes;
        AnalyticsMediator::Fire_BankNotes_Sourced(bankNotes, "location_levelcomplete", "type_reward", "level_win");
        LevelScreens::Link().AddBankNotes(bankNotes);
        // An entry of 0 notes still passes through this branch and is reported, but its panel
        // stays hidden.
        SetBankNotesRewardPanel(bankNotes > 0);
        CountUp(totalBankNotesText, 0, bankNotes, scoreIncrementDuration);
    }
    // Fallback grants are reported and credited one by one under their own location, so two of
    // them appear as two events of 10 coins, not one of 20.
    for (int i = 0; i < fallbackGrants; ++i) {
        AnalyticsMediator::Fire_Coin_Sourced(LevelCompleteRewards::FallbackCoins,
                                             "location_levelcomplete_emptydata_fallback", "type_reward", "level_win");
        LevelScreens::Link().AddCoin(LevelCompleteRewards::FallbackCoins);
    }
}

// Doubles a HARD win without a video and withdraws the video offer, so the same win is not
// multiplied twice. Other difficulties leave the totals alone and, outside events, keep the offer.
void LevelCompletedScreen::CheckForHardLevelRewardMultipler() {
    bool hard = LevelScreens::Link().GetLastLoadedLevelDifficulty() == LEVEL_DIFFICULTY::HARD;
    bool insideEvent = LevelScreens::InsideEvent();
    if (insideEvent) LevelScreens::SetActive(watchAdButton, false);
    // Cleared on each opening outside events, because a previous HARD win may have left it set.
    // The HARD branch below sets it again before the player is switched off.
    if (!insideEvent && adVideoPlayer) adVideoPlayer->disableInitilizationOnScreenEnable = false;
    if (!hard) return;
    QelDebug::Log(Format("User Earned - Coins -> {0} = Bank -> {1}", _data.totalCoins, _data.totalBankNotes));
    if (!insideEvent && adVideoPlayer) adVideoPlayer->disableInitilizationOnScreenEnable = true;
    UpdateRewardAfterAds(2);
    if (!insideEvent && adVideoPlayer) adVideoPlayer->SetActive(false);
}

// Shared by the HARD doubling and the completed video. Only the difference is credited: 120 coins
// at 1.5 make 180, so 60 are added. _data keeps the totals from before the multiplier, so a second
// call for the same win would pay the extra again from the same base.
void LevelCompletedScreen::UpdateRewardAfterAds(float multiplier) {
    LevelScreens::SetActive(doubleRewardImage, true);
    LevelScreens::SetText(doubleRewardMultiplier, "x" + Shortest(multiplier));
    auto result = RewardMultiplier::Apply(_data.totalCoins, _data.totalBankNotes, multiplier);
    AnalyticsMediator::Fire_Coin_Sourced(result.extraCoins, "location_ads", "type_reward", "level_win");
    LevelScreens::Link().AddCoin(result.extraCoins);
    if (result.extraBankNotes >= 1) LevelScreens::Link().AddBankNotes(result.extraBankNotes);
    // Saved after both currencies have been added, so the save covers the whole reward and does
    // not wait for the count-up effects.
    if (auto provider = DataProvider::instance) provider->SaveAllGame();
    QelDebug::Log(Format("User reward multipler - Coins -> {0} = Bank -> {1}", result.coins, result.bankNotes));
    // Read by DelayPostLevelIncrementEffects. Without this, a HARD win would count up to the
    // undoubled total three seconds later and overwrite the doubled one.
    grantedTotalCoins = result.coins;
    if (totalText) GenericUtilities::ShowIncrementEffect(totalText, result.coins, multiplierCountUp, false);
    // The target is the balance read after the extra coins were added, not the level's own total.
    if (goldText)
        GenericUtilities::ShowIncrementEffect(goldText, LevelScreens::Link().GetCoin(), multiplierCountUp, false);
    CountUp(totalBankNotesText, 0, result.bankNotes, multiplierCountUp);
    if (coinsDoubledVFX) {
        coinsDoubledVFX->object().SetActive(true);
        coinsDoubledVFX->Play();
    }
    auto provider = DataProvider::instance;
    int level = provider ? provider->levelNumber() : 0;
    int cuisine = provider ? provider->cuisineNumber() : 0;
    AnalyticsMediator::FireVideoAdRewardGivenEvent("LevelCompleted", "COINMULTIPLIER", DataProvider::GetSessionNumber(),
                                                   level, EnumName(EReward::COINS), _data.totalCoins, result.extraCoins,
                                                   0, LevelScreens::Link().GetCoin(), cuisine);
    // Apply serves here just for its multiplying and rounding. Raw coins and tips are rounded
    // separately, so their sum can differ from the multiplied total: at 1.5, 3 and 7 give 4 and
    // 10, while 10 together give 15. These values are reported, not paid.
    auto rawCoins = RewardMultiplier::Apply(_data.rawCoinsData, 0, multiplier).coins;
    auto tips = RewardMultiplier::Apply(_data.tipsEarned, 0, multiplier).coins;
    AnalyticsMediator::Fire_LevelWinX2CoinByAds_Event(rawCoins, 0, tips);
}

// Reports the finished video, pays the multiplied reward and then hides the player, whose ad
// property is needed first for the multiplier.
void LevelCompletedScreen::RewardedVideoCompleted() {
    auto provider = DataProvider::instance;
    AnalyticsMediator::FireEvent("Video_Ad_Completed", "LevelCompleted", "COINMULTIPLIER",
                                 DataProvider::GetSessionNumber(), provider ? provider->levelNumber() : 0,
                                 provider ? provider->cuisineNumber() : 0);
    const auto* property = adVideoPlayer ? adVideoPlayer->pADProperty() : nullptr;
    // The ad's own multiplier comes first, then the provider's value. With neither, 1 leaves the
    // totals as they are and the extra amounts are 0.
    float multiplier = property ? property->videoAdsInventory.coinMultiplyValue
                                : (provider ? provider->GetCoinMultiplierOnLevelCompleted() : 1.f);
    UpdateRewardAfterAds(multiplier);
    if (adVideoPlayer) adVideoPlayer->SetActive(false);
}

// Closing the video is only reported. The reward is paid in RewardedVideoCompleted, so nothing is
// granted or taken back here.
void LevelCompletedScreen::RewardedVideoClosed() {
    auto provider = DataProvider::instance;
    AnalyticsMediator::FireEvent("Video_Ad_Closed", "LevelCompleted", "COINMULTIPLIER",
                                 DataProvider::GetSessionNumber(), provider ? provider->levelNumber() : 0,
                                 provider ? provider->cuisineNumber() : 0);
}

void LevelCompletedScreen::RewardedVideoFailed() {
    ShowAdFailedPopup();
    auto provider = DataProvider::instance;
    AnalyticsMediator::FireEvent("Video_Ad_Failed", "LevelCompleted", "COINMULTIPLIER",
                                 DataProvider::GetSessionNumber(), provider ? provider->levelNumber() : 0,
                                 provider ? provider->cuisineNumber() : 0);
}

void LevelCompletedScreen::ShowAdFailedPopup() {
    LevelScreens::ShowAdFailedPopup();
}

// Called by name from LevelCompleted after countUpDelay. It changes labels only; the currency was
// credited earlier, so closing the screen before this runs costs the player nothing.
void LevelCompletedScreen::DelayPostLevelIncrementEffects() {
    // The total counts up to what was granted: doubled already when a HARD level doubled it before this runs.
    CountUp(totalText, 0, grantedTotalCoins, scoreIncrementDuration);
    CountUp(incomeText, 0, _data.rawCoinsData, scoreIncrementDuration);
    CountUp(tipsText, 0, _data.tipsEarned, scoreIncrementDuration);
    if (_data.happyCustomerCount != 0 && HappyCustomersServedText)
        GenericUtilities::ShowIncrementEffect(HappyCustomersServedText, _data.happyCustomerCount, 1, false);
}

// The arguments change places here: callers give start then end, while this form of
// ShowIncrementEffect is passed the end first. A missing label is skipped.
void LevelCompletedScreen::CountUp(const Ref<Label>& label, int from, int to, float seconds) {
    if (label) GenericUtilities::ShowIncrementEffect(label, to, from, seconds, {});
}

void LevelCompletedScreen::OnInfoButtonClick() {
    LevelScreens::SetActive(InfoPanel, true);
}

void LevelCompletedScreen::InfoPanelEnabled(bool isEnabled) {
    LevelScreens::SetActive(InfoPanel, isEnabled);
}

void LevelCompletedScreen::DisableInfoPanelClick() {
    LevelScreens::SetActive(InfoPanel, false);
}

void LevelCompletedScreen::ToggleScreenInteractivity(bool isOn) {
    if (levelCompleteScreenPannelCanvasGroup) levelCompleteScreenPannelCanvasGroup->interactable = isOn;
}

// Keeps the amount and its icon in step, so neither is left showing without the other.
void LevelCompletedScreen::SetBankNotesRewardPanel(bool showValue) {
    if (totalBankNotesText) totalBankNotesText->object().SetActive(showValue);
    LevelScreens::SetActive(BankNotesRewardIconObj, showValue);
}

// Gives the modifier of the first coin-doubler entry, cut to a whole number, so 2.5 becomes 2. The
// result is 0 when the powerup is not among the current ones, the powerup data is missing or no
// entry matches, so callers have to treat 0 as no boost.
int LevelCompletedScreen::GetCoinDoublePowerup() const {
    if (!HasPowerup(POWERUP::COINDOUBLER)) return 0;
    auto manager = LevelScreens::Manager();
    auto references = manager ? manager->referenceProvider : Ref<DataReferenceProvider>();
    if (!references || !references->powerupData) return 0;
    for (const auto& entry : references->powerupData->powerups)
        if (entry.powerupType == POWERUP::COINDOUBLER) return static_cast<int>(entry.boostModifier);
    return 0;
}

// Reports the win in one of two forms, for an event level or a normal one. It reads the retry and
// streak preferences, so it has to run before the retry count is reset.
void LevelCompletedScreen::FireWinAnalytics() {
    // One less than the stored count, and not below 0: a stored 3 is reported as 2, while 0 and
    // the -1 of a missing provider both become 0.
    int retryCount = std::max(0, Pref(GameManager::LevelPrefs::RETRYCOUNT) - 1);
    int streakCount = std::max(0, Pref(GameManager::LevelPrefs::STREAKCOUNT));
    // Customers who left are not counted as served; they are reported as their own tally.
    int served = _data.happyCustomerCount + _data.normalCustomerCount + _data.angryCustomerCount;
    AnalyticsMediator::GoalTexts goals{std::string(EnumName(_data.goalType)), std::string(EnumName(_data.subGoalType)),
                                       ToText(_data.goalRequiredCount),       ToText(_data.subGoalRequiredCount),
                                       ToText(_data.goalFinalCount),          ToText(_data.subGoalFinalCount)};
    bool noBurn = HasPowerup(POWERUP::NOBURN);
    if (LevelScreens::InsideEvent()) {
        AnalyticsMediator::Fire_FT_Level_Win_Event(EventManager::CurrentLevel(), retryCount, _data.totalCoins, 0, 0, 0,
                                                   served, goals);
        AnalyticsMediator::CustomerTallies tallies{
            _data.itemBurned,         _data.leftCustomerCount,  _data.itemTrashed,         _data.leftCustomerCount,
            _data.happyCustomerCount, _data.angryCustomerCount, _data.normalCustomerCount, _data.totalItemServed,
            _data.tipsEarned,         _data.patienceEarned};
        AnalyticsMediator::Fire_FT_Level_Win_Cust_Event(EventManager::CurrentLevel(), retryCount, tallies, noBurn,
                                                        _data.goalRequiredCount, EventManager::KeyPurchased(),
                                                        LevelScreens::Link().GetLife(EventManager::CurrentEvent));
        // Besides reporting, this branch switches the screen to its HARD look for an event level,
        // so skipping the analytics call would also lose that change.
        if (LevelScreens::Link().GetLastLoadedLevelDifficulty() == LEVEL_DIFFICULTY::HARD)
            levelSpeicficSpriteData.SwitchUI(UI::LevelDifficulty::EventName::Hard, *this);
        // Event wins end here, before the frame-rate audit is closed and the normal win events are
        // sent.
        return;
    }
    auto provider = DataProvider::instance;
    AnalyticsMediator::LevelWinArgs win;
    if (auto manager = LevelScreens::Manager(); manager && manager->fpsAuditing) {
        // The audit is ended before its figures are read. Without an audit, the frame-rate fields
        // keep their defaults.
        manager->fpsAuditing->FpsAuditingEnd();
        win.fpsMin = manager->fpsAuditing->MinFPS();
        win.fpsAvg = manager->fpsAuditing->AvgFPS(0);
        win.fpsMax = manager->fpsAuditing->MaxFPS();
    }
    win.sourceCoin = _data.totalCoins;
    // This is the player's gem balance, read after Grant has run, so gems paid for this win are
    // included. The coin figure above is the level's total before any multiplier.
    win.sourceGem = LevelScreens::Link().GetGem();
    win.customerServed = served;
    win.streakCount = streakCount;
    win.retryCount = retryCount;
    if (provider && provider->economy) {
        win.totalCoinSource = provider->economy->GetTotalEarnedCurreny(provider->worldNumber());
        win.totalCoinSink = provider->economy->GetTotalSpentCurrency(provider->worldNumber());
        win.totalGemSource = provider->economy->GetLifeTimeGemEarned();
        win.totalGemSink = provider->economy->GetLifeTimeGemSpent();
    }
    win.timeLeft = _data.timeRemaining;
    // Time used in the level: with a level time of 90 and 25 remaining, 65 is reported.
    win.avgTimeSpent = _data.levelTime - _data.timeRemaining;
    AnalyticsMediator::FireLevelWinEvent(win);
    AnalyticsMediator::LevelCustomerArgs customers;
    customers.tallies = {_data.itemBurned,          _data.leftCustomerCount,  _data.itemTrashed,
                         _data.normalCustomerCount, _data.happyCustomerCount, _data.angryCustomerCount,
                         _data.normalCustomerCount, _data.totalItemServed,    _data.tipsEarned,
                         _data.patienceEarned};
    customers.worldID = provider ? provider->worldNumber() : 0;
    customers.noBurnStatus = noBurn;
    if (auto streak = ChefStreakManager::_instance.TryGet()) customers.streakEventStatus = streak->CurrentAbility();
    // -1 marks that no preference handler was available, which keeps that case apart from a streak
    // of 0.
    customers.streakNumber = provider && provider->prefHandler ? provider->prefHandler->GetInt("CHEFSTREAKCOUNT") : -1;
    customers.targetCoin = _data.goalRequiredCount;
    auto manager = LevelScreens::Manager();
    customers.powerUpName = std::string(EnumName(manager ? manager->currentPowerup : POWERUP::NA));
    customers.goals = goals;
    AnalyticsMediator::FireLevelWinCustEvent("Level_Win_Cust", customers);
    AnalyticsMediator::Fire_LevelWin_Event(_data.goalFinalCount, std::string(EnumName(_data.goalType)),
                                           _data.goalRequiredCount, _data.rawCoinsData, 0, _data.tipsEarned);
    AnalyticsMediator::Fire_Total_Happy_Customers_Served();
}
