/*
 * Presents the result of a lost level, books the loss, and then takes the player to a replay, out
 * of the level or to the shop. OnEnable does the booking: it picks the warning or the shop
 * suggestion, reads the result into _data and _CompletionData, fills the labels and goal rows from
 * them, and reports the loss to the streak, the story counter and analytics. Replay, Leave and
 * GoToShop pass control to the level manager and the screen flow. From EnableLivesInHUD until
 * OnDisable, the lives labels follow the life manager's callback.
 */
#include "game/ui/levelscreens/LevelFailedScreenController.h"
#include "game/meta/streak/ChefStreakManager.h"

#include "base/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/FPSAuditing.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/Localize.h"
#include "game/core/remote/records/RLevelData.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/ui/PowerupsPanelController.h"
#include "game/meta/challenges/GameEventsHelper.h"
#include "game/meta/story/Helper.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/InternetChecker.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/levelscreens/GoalNotMetOffer.h"
#include "game/ui/levelscreens/LevelScreenLinks.h"
#include "game/upgrades/market/MarketProgress.h"
#include "game/upgrades/screenskip/ScreenSkipRules.h"

#include "game/ui/framework/links/UILink.h"
#include "game/ui/tooltips/TooltipManager.h"
#include <algorithm>

using com::tarvo::qel::server::core::CloudSaveController;
using com::tarvo::qel::server::core::InternetChecker;

REGISTER(LevelFailedScreenController)
REGISTER(LevelFailUpgradePopupController)

namespace {

// Gives -1 when there is no data provider, so callers that need a count clamp the result to zero.
int Pref(GameManager::LevelPrefs pref) {
    auto provider = DataProvider::instance;
    return provider ? provider->GetPlayerPref(GameManager::PrefKey(pref)) : -1;
}

// Without a data provider the write is dropped silently.
void SetPref(GameManager::LevelPrefs pref, int value) {
    if (auto provider = DataProvider::instance) provider->SetPlayerPref(GameManager::PrefKey(pref), value);
}

// Looked up afresh on each call, and empty while there is no timer manager, so callers test the
// result before using it.
Ref<LifeManager> Lives() {
    auto timers = TimerFramework::TimerManager::instance;
    return timers ? timers->GetComponent<LifeManager>() : Ref<LifeManager>();
}

Ref<UnlimitedLifeManager> UnlimitedLives() {
    auto timers = TimerFramework::TimerManager::instance;
    return timers ? timers->GetComponent<UnlimitedLifeManager>() : Ref<UnlimitedLifeManager>();
}

/// The label's own localization component takes the number as "value1"; a plain label shows the number.
void TranslateLevel(const Ref<Label>& label, int levelNumber) {
    if (!label) return;
    if (auto localize = label->GetComponent<Localize>())
        localize->Translate(List<Parameters>{Parameters("value1", ToText(levelNumber))});
    else
        label->SetText(ToText(levelNumber));
}

// Names the goal in the slot that failed. NA yields an empty string, which the lose event then
// carries as its last argument.
std::string GoalName(const LevelNotCompletedData& data, GOALFAILTYPE failType) {
    switch (failType) {
    case GOALFAILTYPE::PRIMARY: return std::string(EnumName(data.goalType));
    case GOALFAILTYPE::SECONDARY: return std::string(EnumName(data.subGoalType));
    case GOALFAILTYPE::TERTIARY: return std::string(EnumName(data.tertiaryGoalType));
    case GOALFAILTYPE::NA: break;
    }
    return {};
}

} // namespace

// The order matters here: the upgrade prompt is decided before the story counter goes up, and the
// level results are read before the rows and the analytics use them.
void LevelFailedScreenController::OnEnable() {
    // Level indices count from zero and the label adds one, so index 0 reads as level 1. Event
    // levels take their index from the event instead of the save.
    int shownLevel = LevelScreens::InsideEvent() ? EventManager::CurrentLevel()
                                                 : (DataProvider::instance ? DataProvider::instance->levelNumber() : 0);
    TranslateLevel(level, shownLevel + 1);
    if (!LevelScreens::InsideEvent()) CheckForFailedPromptCondition();
    if (auto unlimited = UnlimitedLives()) unlimited->_isLevelStartedWithUnlimitedLife = false;
    if (auto link = UILink::instance.TryGet()) link->levelFailed = Ref(this);
    // InitFillData and FireLossAnalytics take their numbers from these two members, so both must
    // be set before either runs.
    _data = LevelScreens::Link().GetLevelNotCompletedData();
    _CompletionData = LevelScreens::Link().GetLevelCompletedData();
    LevelScreens::Flow().backScreenElement = nullptr;
    InitFillData();
    // Camera input stays off while the screen is enabled; OnDisable turns it back on.
    if (auto game = GameLink::instance) game->DisableCameraInput();
    // A value below zero means that no loss has been recorded yet. Writing 1 makes later losses
    // skip both first-time events.
    if (auto provider = DataProvider::instance; provider && provider->GetPlayerPref("First_Time_Level_Fail") < 0) {
        provider->SetPlayerPref("First_Time_Level_Fail", 1);
        int world = provider->worldNumber(), cuisine = provider->cuisineNumber(), levelIndex = provider->levelNumber();
        AnalyticsMediator::Fire_Event_WorldID("First_Time_Level_Fail", levelIndex, cuisine, world);
        AnalyticsMediator::Fire_Event_WorldID("First_Time_Life_Lost", levelIndex, cuisine, world);
    }
    if (auto tooltips = TooltipManager::instance) tooltips->HideAllTooltipForcefully();
    SetPref(GameManager::LevelPrefs::SUBGOALFAILEDATTEMPT, 0);
    SetPref(GameManager::LevelPrefs::MAINGOALFAILEDATTEMPT, 0);
    // Comes before FireLossAnalytics, which therefore reads the streak's ability and count as they
    // stand after the loss.
    ResetChefStreak();
    FireLossAnalytics();
    // Must stay behind CheckForFailedPromptCondition, which adds the current loss to the counter
    // itself. Moved ahead of it, the loss would be counted twice and the prompt would come one
    // fail early.
    StoryModule::Helper::IncrementLevelFailedCount();
    Try("Game event", [] { GameEventsHelper::FireEventFailLevel(); });
    if (LevelScreens::InsideEvent()) {
        EventManager::IsLevelLost = true;
        // An event without its own life icon leaves the heart picture untouched.
        if (!EventManager::LiveIcon().empty()) LevelScreens::SetSprite(staticHeart, EventManager::LiveIcon());
    }
    // Has to follow CheckForFailedPromptCondition, which may just have switched the warning on.
    // With unlimited lives it is hidden again.
    if (LevelScreens::UnlimitedLivesOn()) LevelScreens::SetActive(warningPopup, false);
}

void LevelFailedScreenController::OnDisable() {
    if (auto game = GameLink::instance) game->EnableCameraInput(false);
    // The screen may go before its animation has called EnableLivesInHUD; the flag limits the
    // unregistering to showings that got that far.
    if (IsLivesInHUD)
        if (auto lives = Lives()) lives->UnRegisterLifeUpdate({this, &LevelFailedScreenController::LifeUpdate});
    IsLivesInHUD = false;
}

void LevelFailedScreenController::InitFillData() {
    if (playerNameText && DataProvider::instance) playerNameText->SetText(DataProvider::instance->GetPlayerName());
    // A first value for the label; once EnableLivesInHUD has run, LifeUpdate overwrites it.
    LevelScreens::SetText(lifeText, ToText(LevelScreens::Link().GetLife(EventManager::CurrentEvent)));
    TranslateLevel(levelText, _data.level + 1);
    FillRows(_data, false);
}

// Chooses between the plain warning and the shop suggestion. The suggestion needs the fail count
// to hit the configured frequency exactly, and it is withdrawn when the market has nothing left to
// buy.
void LevelFailedScreenController::CheckForFailedPromptCondition() {
    auto provider = DataProvider::instance.TryGet();
    auto levels = provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetLevelData() : nullptr;
    // The current loss is not in the counter yet, hence the + 1. With a frequency of 3 and two
    // fails booked, 2 + 1 matches and the shop is suggested; with three booked, 4 does not match.
    bool suggest = levels && StoryModule::Helper::levelFailedCount + 1 == levels->levelFailUpgradePopupFrequency;
    // A true value implies that levels was found through provider, so provider can be used below
    // without another test.
    if (suggest) {
        // A cuisine without a market, or one that cannot be read, still has something to buy.
        try {
            auto market = provider->GetUpgradeData();
            // One non-empty list is enough. When all three are empty the upgrade check is skipped
            // and the suggestion stands.
            bool listed = market && (!market->kitchenUpgradeItems.empty() || !market->interiorUpgradeItems.empty() ||
                                     !market->decorUpgradeGroups.empty());
            if (listed) {
                // The market has to be filled before the check, which judges what has been bought
                // so far.
                UI::MarketProgress::FillUpgradeData(market);
                suggest = !UI::MarketProgress::CheckMarketIsFullyUpgraded(*market);
            }
        } catch (const std::exception& error) {
            QelDebug::LogError(std::string("Exception :") + error.what());
        }
    }
    // The screen is kept between losses, so the panels are set on every one.
    LevelScreens::SetActive(warningPopup, !suggest);
    LevelScreens::SetActive(toShopPopup, suggest);
}

// The streak manager decides through LossCounts whether this loss matters; the streak is broken
// only if it does.
void LevelFailedScreenController::ResetChefStreak() {
    if (auto streak = ChefStreakManager::_instance.TryGet(); streak && streak->LossCounts(false))
        streak->LoseStreak(false, false);
}

// Tells analytics which goal lost the level. With a HAPPYCUSTOMERS sub-goal the recorded fail type
// is ignored and the main goal's numbers decide: 180 of 200 gives Main_Goal, 200 of 200 gives
// Sub_Goal. Otherwise PRIMARY gives Main_Goal, and the remaining types, NA included, give
// Sub_Goal.
std::string LevelFailedScreenController::GoalFailType() const {
    if (_data.subGoalType == GOALTYPE::HAPPYCUSTOMERS)
        return _data.goalFinalCount < _data.goalRequiredCount ? "Main_Goal" : "Sub_Goal";
    return _data.goalFailType == GOALFAILTYPE::PRIMARY ? "Main_Goal" : "Sub_Goal";
}

// Event levels send their own two reports and return early. Other levels send one customer report
// per power-up, then the overall fail and the lose event.
void LevelFailedScreenController::FireLossAnalytics() {
    // The stored count runs one ahead of the retries: 3 is reported as 2 and 1 as 0. A missing
    // value of -1 would become -2 and is raised to 0.
    int retryCount = std::max(0, Pref(GameManager::LevelPrefs::RETRYCOUNT) - 1);
    int streakCount = std::max(0, Pref(GameManager::LevelPrefs::STREAKCOUNT));
    // The values are matched by position, so they must keep the order that CustomerTallies
    // expects. Swapping two of the same type would still compile and mislabel the report.
    AnalyticsMediator::CustomerTallies tallies{_CompletionData.itemBurned,          _CompletionData.leftCustomerCount,
                                               _CompletionData.itemTrashed,         _CompletionData.normalCustomerCount,
                                               _CompletionData.happyCustomerCount,  _CompletionData.angryCustomerCount,
                                               _CompletionData.normalCustomerCount, _CompletionData.totalItemServed,
                                               _CompletionData.tipsEarned,          _CompletionData.patienceEarned};
    AnalyticsMediator::GoalTexts goals{std::string(EnumName(_data.goalType)), std::string(EnumName(_data.subGoalType)),
                                       ToText(_data.goalRequiredCount),       ToText(_data.subGoalRequiredCount),
                                       ToText(_data.goalFinalCount),          ToText(_data.subGoalFinalCount)};
    if (LevelScreens::InsideEvent()) {
        AnalyticsMediator::Fire_FT_Level_Overall_Fail_Event(EventManager::CurrentLevel(), retryCount,
                                                            _data.coinsCollected, 0, 0, _data.additionalCustomers,
                                                            LevelScreens::Link().GetLife(EventManager::CurrentEvent));
        // Here the recorded fail type alone decides the goal text; the HAPPYCUSTOMERS rule of
        // GoalFailType is applied to ordinary levels.
        AnalyticsMediator::Fire_FT_Level_Fail_Cust_Event(
            EventManager::CurrentLevel(), goals, _data.goalFailType == GOALFAILTYPE::PRIMARY ? "Main_Goal" : "Sub_Goal",
            tallies);
        return;
    }
    AnalyticsMediator::LevelCustomerArgs customers;
    customers.tallies = tallies;
    customers.worldID = DataProvider::instance ? DataProvider::instance->worldNumber() : 0;
    customers.targetCoin = _data.goalRequiredCount;
    customers.goals = goals;
    if (auto streak = ChefStreakManager::_instance.TryGet()) {
        customers.streakEventStatus = streak->IncrementalCurrentAbility();
        customers.streakNumber = streak->IncrementalStreakCount();
    }
    auto manager = LevelScreens::Manager();
    List<POWERUP> chosen;
    if (manager) chosen = manager->currentPowerUpList;
    // An empty list is replaced by the single current power-up, or NA without a manager, so the
    // loop below sends at least one report.
    if (chosen.empty()) chosen.Add(manager ? manager->currentPowerup : POWERUP::NA);
    // Two chosen power-ups give two reports that differ only in the power-up name.
    for (auto powerup : chosen) {
        customers.powerUpName = std::string(EnumName(powerup));
        AnalyticsMediator::FireLevelFailCustEvent("Level_Fail_Cust", customers, GoalFailType());
    }
    AnalyticsMediator::LevelOverallFailArgs overall;
    overall.retryCount = retryCount;
    overall.streakCount = streakCount;
    overall.timeLeft = _data.remainTime;
    // A level of 120 seconds lost with 30 left reports 90 spent.
    overall.timeSpent = _data.levelTime - _data.remainTime;
    overall.sourceCoin = _data.coinsCollected;
    // Adds the coins of the lost level to the current balance: 500 held and 80 collected are
    // reported as 580.
    overall.coinBalance = LevelScreens::Link().GetCoin() + _data.coinsCollected;
    overall.targetCoin = _data.goalRequiredCount;
    if (manager && manager->fpsAuditing) {
        // The measurement is ended before its minimum, average and maximum are read. Without an
        // auditor the three fields keep their defaults.
        manager->fpsAuditing->FpsAuditingEnd();
        overall.fpsMin = manager->fpsAuditing->MinFPS();
        overall.fpsAvg = manager->fpsAuditing->AvgFPS(0);
        overall.fpsMax = manager->fpsAuditing->MaxFPS();
    }
    AnalyticsMediator::FireLevelOverallFailEvent(overall);
    AnalyticsMediator::Fire_Lose_Event(_data.goalFinalCount, std::string(EnumName(_data.goalType)),
                                       _data.goalRequiredCount, GoalName(_data, _data.goalFailType));
}

// The resets come first and apply whichever way the replay goes on: to the low-life popup or to
// the next screen.
void LevelFailedScreenController::Replay() {
    LevelScreens::PlayClickSound();
    QelDebug::Log("===================== replay was confirmed");
    if (auto rules = LevelScreens::Rules()) rules->ResetGraceValues();
    auto manager = LevelScreens::Manager();
    if (manager) {
        manager->ResetStreak();
        manager->ResetKitchen(false);
    }
    if (PowerupsPanelController) PowerupsPanelController->SetRuntimePowerUps();
    if (ReplayNeedsLowLifePopup(LevelScreens::Link().GetLife(EventManager::CurrentEvent), LevelScreens::InsideEvent(),
                                LevelScreens::UnlimitedLivesOn())) {
        if (auto popups = Kelvane::Popup::VxPopupFlow::Instance(); popups && popups->_globalPopups)
            popups->_globalPopups->ShowLowLifePopup();
        QelDebug::Log("Show low Life popup here");
    } else {
        auto& flow = LevelScreens::Flow();
        // The skip rule is asked once a life is known to be available; if it allows skipping, the
        // power-up choice is passed over.
        if (ScreenSkip::ScreenSkipRules::CanSkipPowerUp()) {
            ScreenSkip::ScreenSkipData::SkipPowerupScreen();
        } else {
            flow.SwitchToScreen(LevelScreens::InsideEvent() ? flow.eventPowerupSelectScreen : flow.powerupSelectScreen);
        }
    }
    // Sent after both outcomes, so the save goes up even when the low-life popup holds the player
    // back.
    CloudSaveController::SendGameDataToCloud(false);
}

// Confirms the quit, resets the streak and then sends the save, so that the upload follows both
// changes.
void LevelFailedScreenController::Leave() {
    LevelScreens::PlayClickSound();
    if (auto audio = AudioController::instance; audio && !closeButtonClickSadAudio.empty())
        audio->PlaySFX(closeButtonClickSadAudio, 1);
    if (auto manager = LevelScreens::Manager()) {
        manager->OnLevelQuitConfirmed();
        manager->ResetStreak();
    }
    CloudSaveController::SendGameDataToCloud(false);
    // The connection is checked only for a player who is not logged in, and an automatic login is
    // started only if it is reachable.
    if (!CloudSaveController::IsLoggedIn() && InternetChecker::IsInternetReachable())
        if (auto cloud = CloudSaveController::Instance)
            cloud->StartAuthentication(com::tarvo::qel::server::login::LoginType::Auto, true);
}

// Leave has to finish first, because the manager opens the shop as a continuation of a confirmed
// quit.
void LevelFailedScreenController::GoToShop() {
    Leave();
    if (auto manager = LevelScreens::Manager()) manager->GoToShopAfterQuit();
}

// Declining the suggestion puts the warning in its place; the player stays on this screen.
void LevelFailedScreenController::CloseToShop() {
    LevelScreens::SetActive(toShopPopup, false);
    LevelScreens::SetActive(warningPopup, true);
}

void LevelFailedScreenController::EnableLivesInHUD() {
    // Tells OnDisable that there is a registration to undo.
    IsLivesInHUD = true;
    if (auto lives = Lives()) {
        lives->RegisterLifeUpdate({this, &LevelFailedScreenController::LifeUpdate});
        // Requests an update at once, so the labels need not wait for the next change of lives.
        lives->FireLifeUpdate();
    }
    // Applied even when there is no life manager.
    Time::SetTimeScale(1);
}

// Receives texts that are ready to show. While unlimited lives run, the symbol stands in for the
// count, which is blanked, and the timer label shows the unlimited time instead of the refill
// time.
void LevelFailedScreenController::LifeUpdate(const std::string& life, const std::string& timer, bool isUnlimitedLifeOn,
                                             const std::string& unlimitedTimer) {
    QelDebug::Log("life_ = " + life + "\t\ttimer_ = " + timer +
                  "\t\tisUnlimitedLifeOn_ = " + (isUnlimitedLifeOn ? "True" : "False"));
    LevelScreens::SetActive(unlimitedLifeSymbol, isUnlimitedLifeOn);
    LevelScreens::SetText(lifeText, isUnlimitedLifeOn ? std::string() : life);
    LevelScreens::SetText(lifeTimerText, isUnlimitedLifeOn ? unlimitedTimer : timer);
}

void LevelFailUpgradePopupController::ToStoreClick() {
    QelDebug::Log("Going to Store.");
    LevelScreens::PlayClickSound();
    // The manager closes the prompt and carries on from there; without one the click only logs and
    // sounds.
    if (auto manager = LevelScreens::Manager()) manager->StartUpgradePromptCloseProcess();
}

void LevelFailUpgradePopupController::ButtonClicked() {
    LevelScreens::PlayClickSound();
}
