/*
 * Builds the game's screen elements from one table and leads screen changes past the popup queue
 * and the stack system before the base flow carries them out. Awake fills the elements, Start
 * enters the login screen, and later changes come in through SwitchToScreen. A change asked for
 * while popups are active or queued is parked in screenQueue, and Dequeue replays it after a popup
 * change or a GoBack. Two routines follow a switch that went through: TellTriggers informs the
 * trigger manager, and ScreenSwitched raises screenChanged once the switch animation ends.
 */
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/tutorials/triggers/TriggerManager.h"

#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/Console.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/PlayerIdleTimerManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/loading/LoadingManager.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/ScreenStack.h"
#include "game/ui/worldmap/WorldScreenController.h"

namespace UI {

REGISTER(VxScreenFlow)

namespace {
// Ties a field of the flow to its enum value and to the UI name and scene it is created from. The
// member pointer lets one loop create, list or look up elements without naming each field.
struct ElementRow {
    VxScreenFlow::Element VxScreenFlow::* field;
    Screens screen;
    const char* name;
    const char* group;
};

// Order counts where a screen value occurs twice, since GetScreenElement takes the first match.
// One UI name may stand in several scenes, as SettingsScreen does in three, so only name and scene
// together tell such elements apart. An element without a row is neither created by Awake nor
// listed in mScreens.
const ElementRow Rows[] = {
    {&VxScreenFlow::genderSelectScreen, Screens::GenderSelect, "GenderSelectScreen", "Game_UI_Scene"},
    {&VxScreenFlow::kitchenScreen, Screens::Kitchen, "KitchenScreen", "Game_UI_Scene"},
    {&VxScreenFlow::goalNotReachedScreen, Screens::GoalNotReached, "GoalNotReachedScreen", "Game_UI_Scene"},
    {&VxScreenFlow::levelNotCompletedScreen, Screens::LevelNotCompleted, "LevelNotCompletedScreen", "Game_UI_Scene"},
    {&VxScreenFlow::resturantScreen, Screens::Resturant, "ResturantScreen", "Game_UI_Scene"},
    {&VxScreenFlow::levelCompletedScreen, Screens::LevelCompleted, "LevelCompletedScreen", "Game_UI_Scene"},
    {&VxScreenFlow::upgradeScreen, Screens::Upgrade, "UpgradeScreen", "Game_UI_Scene"},
    {&VxScreenFlow::powerupSelectScreen, Screens::PowerupSelect, "PowerupSelectScreen", "Game_UI_Scene"},
    {&VxScreenFlow::itemDeliveredScreen, Screens::ItemDelivered, "ItemDeliveredScreen", "Game_UI_Scene"},
    {&VxScreenFlow::dailyRewardScreen, Screens::DailyReward, "DailyRewardScreen", "Game_UI_Scene"},
    {&VxScreenFlow::quitWarningScreen, Screens::QuitWarning, "QuitWarningScreen", "Game_UI_Scene"},
    {&VxScreenFlow::levelFailedScreen, Screens::LevelFailed, "LevelFailedScreen", "Game_UI_Scene"},
    {&VxScreenFlow::levelGoalsScreen, Screens::LevelGoals, "LevelGoalsScreen", "Game_UI_Scene"},
    {&VxScreenFlow::worldScreen, Screens::World, "WorldScreen", "World_UI_Scene"},
    {&VxScreenFlow::settingsScreenMainMenu, Screens::SettingsMain, "SettingsScreen", "Game_UI_Scene"},
    {&VxScreenFlow::settingsScreenWorld, Screens::SettingsWorld, "SettingsScreen", "World_UI_Scene"},
    {&VxScreenFlow::addHeartScreenMainMenu, Screens::AddHeartMain, "AddHeartScreen", "Game_UI_Scene"},
    {&VxScreenFlow::addHeartScreenWorld, Screens::AddHeartWorld, "AddHeartScreen", "World_UI_Scene"},
    {&VxScreenFlow::pauseScreenMainMenu, Screens::Pause, "PauseScreen", "Game_UI_Scene"},
    {&VxScreenFlow::pauseScreenWorld, Screens::Pause, "PauseScreen", "World_UI_Scene"},
    {&VxScreenFlow::gemStoreScreenMainMenu, Screens::GemStoreMain, "GemStoreScreen", "Game_UI_Scene"},
    {&VxScreenFlow::gemStoreScreenWorld, Screens::GemStoreWorld, "GemStoreScreen", "World_UI_Scene"},
    {&VxScreenFlow::diaryScreenMainMenu, Screens::DiaryMain, "DiaryScreen", "Game_UI_Scene"},
    {&VxScreenFlow::diaryScreenWorld, Screens::DiaryWorld, "DiaryScreen", "World_UI_Scene"},
    {&VxScreenFlow::narrativeScreenMainMenu, Screens::NarrativeMain, "NarrativeScreen", "Game_UI_Scene"},
    {&VxScreenFlow::narrativeScreenWorld, Screens::NarrativeWorld, "NarrativeScreen", "World_UI_Scene"},
    {&VxScreenFlow::needGemScreenMainMenu, Screens::NeedGemMain, "NeedGemScreen", "Game_UI_Scene"},
    {&VxScreenFlow::needGemScreenWorld, Screens::NeedGemWorld, "NeedGemScreen", "World_UI_Scene"},
    {&VxScreenFlow::episodeScreenMainMenu, Screens::EpisodeMain, "EpisodeScreen", "Game_UI_Scene"},
    {&VxScreenFlow::episodeScreenWorld, Screens::EpisodeWorld, "EpisodeScreen", "World_UI_Scene"},
    {&VxScreenFlow::narrativeRewardMainMenu, Screens::NarrativeReward, "NarrativeRewardScreen", "Game_UI_Scene"},
    {&VxScreenFlow::narrativeRewardWorld, Screens::NarrativeReward, "NarrativeRewardScreen", "World_UI_Scene"},
    {&VxScreenFlow::delayScreen, Screens::Delay, "DelayScreen", "Game_UI_Scene"},
    {&VxScreenFlow::deliveryScreen, Screens::Delivery, "DeliveryScreen", "Game_UI_Scene"},
    {&VxScreenFlow::fameRewardMainMenu, Screens::FameRewardMainMenu, "FameRewardScreen", "Game_UI_Scene"},
    {&VxScreenFlow::fameRewardWorld, Screens::FameRewardWorld, "FameRewardScreen", "World_UI_Scene"},
    {&VxScreenFlow::leaderboardRewardMainMenu, Screens::LeaderboardRewardMain, "LeaderboardRewardScreen",
     "Game_UI_Scene"},
    {&VxScreenFlow::leaderboardRewardWorld, Screens::LeaderboardRewardWorld, "LeaderboardRewardScreen",
     "World_UI_Scene"},
    {&VxScreenFlow::replayWarningScreen, Screens::ReplayWarning, "ReplayWarningScreen", "Game_UI_Scene"},
    {&VxScreenFlow::creditsScreenMainMenu, Screens::CreditsMain, "CreditsScreen", "Game_UI_Scene"},
    {&VxScreenFlow::creditsScreenWorld, Screens::CreditsWorld, "CreditsScreen", "World_UI_Scene"},
    {&VxScreenFlow::stackScreen, Screens::Stack, "StackScreen", "Game_UI_Scene"},
    {&VxScreenFlow::starCollectionScreen, Screens::StarCollection, "StarCollectionScreen", "Game_UI_Scene"},
    {&VxScreenFlow::wheelScreenMainMenu, Screens::WheelMain, "WheelScreen", "Game_UI_Scene"},
    {&VxScreenFlow::wheelScreenWorld, Screens::WheelWorld, "WheelScreen", "World_UI_Scene"},
    {&VxScreenFlow::dailyChallengeScreenMainMenu, Screens::DailyChallengeMain, "DailyChallengeScreen", "Game_UI_Scene"},
    {&VxScreenFlow::dailyChallengeScreenWorld, Screens::DailyChallengeWorld, "DailyChallengeScreen", "World_UI_Scene"},
    {&VxScreenFlow::loginScreen, Screens::FacebookLoginScreen, "LoginScreen", "IntroMenuScene"},
    {&VxScreenFlow::achievementScreenMainMenu, Screens::AchievementMain, "AchievementScreen", "Game_UI_Scene"},
    {&VxScreenFlow::achievementScreenWorld, Screens::AchievementWorld, "AchievementScreen", "World_UI_Scene"},
    {&VxScreenFlow::FestiveScreenMainMenu, Screens::FestiveMain, "FestiveScreen", "Game_UI_Scene"},
    {&VxScreenFlow::FestiveScreenWorld, Screens::FestiveWorld, "FestiveScreen", "World_UI_Scene"},
    {&VxScreenFlow::eventScreen, Screens::Event, "EventScreen", "Event_UI_Scene"},
    {&VxScreenFlow::gameEventScreen, Screens::EventGame, "GameEventScreen", "Game_UI_Scene"},
    {&VxScreenFlow::mapEventScreen, Screens::EventMap, "MapEventScreen", "Event_UI_Scene"},
    {&VxScreenFlow::settingsScreenIntroMenu, Screens::SettingsIntro, "SettingsScreen", "IntroMenuScene"},
    {&VxScreenFlow::OfferPackRewardScreen, Screens::OfferPackReward, "OfferPackRewardScreen", "Game_UI_Scene"},
    {&VxScreenFlow::eventLevelFailedScreen, Screens::EventLevelFailedScreen, "EventLevelFailedScreen", "Game_UI_Scene"},
    {&VxScreenFlow::eventGoalNotReachedScreen, Screens::EventGoalNotReachedScreen, "EventGoalNotReachedScreen",
     "Game_UI_Scene"},
    {&VxScreenFlow::eventLevelCompletedScreen, Screens::EventLevelCompletedScreen, "EventLevelCompleteScreen",
     "Game_UI_Scene"},
    {&VxScreenFlow::eventPowerupSelectScreen, Screens::EventPowerupSelect, "EventPowerupSelectScreen", "Game_UI_Scene"},
    {&VxScreenFlow::eventLevelNotCompletedScreen, Screens::EventLevelNotCompleted, "EventLevelNotCompletedScreen",
     "Game_UI_Scene"},
    {&VxScreenFlow::eventLevelGoalsScreen, Screens::EventLevelGoals, "EventLevelGoalsScreen", "Game_UI_Scene"},
    {&VxScreenFlow::eventQuitWarningScreen, Screens::EventQuitWarningScreen, "EventQuitWarningScreen", "Game_UI_Scene"},
    {&VxScreenFlow::giftBoxRewardMainMenu, Screens::GiftBoxRewardsScreen, "GiftBoxRewardsScreen", "Game_UI_Scene"},
    {&VxScreenFlow::playerNameCustomizationScreen, Screens::PlayerNameCustomizationScreen,
     "PlayerNameCustomizationScreen", "Game_UI_Scene"},
    {&VxScreenFlow::inGameScreen, Screens::None, "InGameScreen", "Game_UI_Scene"},
    {&VxScreenFlow::intermediateScreen, Screens::None, "LoadingScreen", "IntermediateScene"},
    {&VxScreenFlow::introVideoScreen, Screens::None, "IntroVideoScreen", "IntroMenuScene"},
    {&VxScreenFlow::assetLoaderScreen, Screens::None, "AssetLoaderScreen", "AssetLoaderScene"},
    {&VxScreenFlow::PlayerCustomizationPrefab, Screens::None, "PlayerCustomizationPrefab", "Game_UI_Scene"},
    {&VxScreenFlow::playerCustomizationScreenWorld, Screens::None, "PlayerCustomizationPrefab", "World_UI_Scene"},
    {&VxScreenFlow::StreakAdRewardScreen, Screens::None, "RewardStreakAdScreen", "Game_UI_Scene"},
    {&VxScreenFlow::StreakAdRewardWorldScreen, Screens::None, "RewardStreakAdScreen", "World_UI_Scene"}};
} // namespace

void VxScreenFlow::Awake() {
    // A second flow object stops here: it creates no elements and adds no scene listener, and
    // Start turns it away as well.
    if (!ClaimSingleInstance(_sMyscreenFlow, *this)) return;
    for (const auto& row : Rows)
        this->*row.field = ScreenElement::CreateScreen(row.name, row.group);
    // AllElements copies the pointers, so the loop above must have filled the fields first.
    mScreens = AllElements();
    screenSwitchHelper = std::make_shared<SceneSwitch>();
    // The intro timeline loads the intro menu scene anew at its end, outside any switch of this flow: the flow
    // takes the new scene up on its login screen and lifts the loading screen the timeline showed.
    SceneManager::SceneLoaded().Add(*this, [this](Scene scene, LoadSceneMode mode) {
        // Additive loads, other scenes, loads during a held-back switch and a flow that still has
        // its linker are left alone; otherwise such a load would throw the player back to the
        // login screen.
        if (mode != LoadSceneMode::Single || scene.Name() != "IntroMenuScene" || isSwitchPending() || mUILinker) return;
        InitScreenFlow(loginScreen);
        if (auto loading = LoadingManager::instance) StartRoutine(loading->HideLoading());
    });
}

void VxScreenFlow::Start() {
    if (_sMyscreenFlow.TryGet() != this) return;
    InitScreenFlow(loginScreen);
    // The listening flag pairs this subscription with the removal in OnDisable, so that the
    // callback is added once and removed only if it was added.
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance(); popups && !listening) {
        popups->isAnyPopupOpenCallback.Add(this, &VxScreenFlow::OnPopupOpenClosed);
        listening = true;
    }
}

void VxScreenFlow::OnDisable() {
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance(); popups && listening)
        popups->isAnyPopupOpenCallback.Remove(this, &VxScreenFlow::OnPopupOpenClosed);
    listening = false;
}

void VxScreenFlow::OnDestroy() {
    ReleaseSingleInstance(_sMyscreenFlow, *this);
}

List<VxScreenFlow::Element> VxScreenFlow::AllElements() const {
    List<Element> all;
    for (const auto& row : Rows)
        all.push_back(this->*row.field);
    return all;
}

// Compares pointers, not names, so the main menu and world variants of one screen give different
// values where the table has them. Elements such as inGameScreen or introVideoScreen have no value
// of their own and give None, just as an unknown or null element does.
Screens VxScreenFlow::GetScreensEnum(const Element& element) const {
    if (!element) return Screens::None;
    for (const auto& row : Rows)
        if (this->*row.field == element) return row.screen;
    return Screens::None;
}

VxScreenFlow::Element VxScreenFlow::GetScreenElement(Screens screen) const {
    switch (screen) {
    // None has to be answered before the search: several rows carry it, and the loop would return
    // inGameScreen, the first of them.
    case Screens::None:
    case Screens::NeedGemWorld: return nullptr;
    // The rows of the two customization screens carry None, so the search below could not find
    // them by value.
    case Screens::PlayerCustomizationPrefab: return PlayerCustomizationPrefab;
    case Screens::playerCustomizationScreenWorld: return playerCustomizationScreenWorld;
    default: break;
    }
    // For a value with two rows the first wins: Pause gives pauseScreenMainMenu, never
    // pauseScreenWorld.
    for (const auto& row : Rows)
        if (row.screen == screen) return this->*row.field;
    return nullptr;
}

// Compares by UI name alone, so a queued settingsScreenMainMenu also answers true for
// settingsScreenWorld.
bool VxScreenFlow::IsScreenAlreadyInQueue(const Element& element) const {
    for (const auto& record : screenQueue)
        if (record.toScreen && element && record.toScreen->screenName == element->screenName) return true;
    return false;
}

// Answers true when the change was parked and the caller must do nothing more. With queueing
// disabled, no popup flow, or no popup active or queued, the change goes ahead at once.
bool VxScreenFlow::TryEnqueueScreen(const Element& element) {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (Kelvane::Popup::PopupHandler::pDisableQueue() || !popups || !popups->pHasActiveOrQueuedPopups()) return false;
    const auto& details = popups->mActivepopupDetails();
    // The active popup lets screen changes through, even if other popups wait behind it.
    if (details && details->_avoidQueue) return false;
    // The back screen is stored along with the target because backScreenElement may have changed
    // by the time the record is taken out; Dequeue puts it back.
    screenQueue.push_back({element, backScreenElement});
    QelDebug::Log("Screen EnQueue => " + element->screenName);
    return true;
}

// Parks the change or carries it out. Listeners of beforeScreenChanged hear of it before the base
// flow moves, those of screenChanged only after the animation. A null element throws, so callers
// check theirs first.
void VxScreenFlow::SwitchToScreen(Element element) {
    if (!element) throw ArgumentError("No screen to switch to", "element");
    if (TryEnqueueScreen(element)) return;
    if (!beforeScreenChanged.Empty()) {
        currentActiveScreen = GetScreensEnum(element);
        // A listener that throws is logged and does not stop the switch.
        try {
            beforeScreenChanged(currentActiveScreen);
        } catch (const std::exception& e) {
            ConsoleError(Format("Issue is before screen switch event - {0} -> {1}", element->screenName, e.what()));
        }
    }
    screenSwitchList.push_back(
        Format("{0} : {1} : {2}", element->screenName, element->screenGroup, EnumName(currentActiveScreen)));
    isScreenSwitched = false;
    auto target = element;
    auto manager = ScreenStackManager::instance;
    // Without a stack manager the runner is null, which the next test treats as no stack system at
    // all.
    auto runner = manager ? manager->_updatedScreenStackManager : Ref<NewScreenStackManager>();
    // Three ways lead on. With no runner, or an inactive stack system that has no trigger for this
    // screen, the element itself is shown. If the stack screen is already up, its next trigger
    // runs and no switch takes place. Otherwise the stack screen is shown first: a request for
    // upgradeScreen then passes stackScreen to the base flow.
    if (!runner || (!runner->isStackSystemActive && !runner->CheckForAvailableScreenTrigger(currentActiveScreen)))
        lastActiveScreen = currentActiveScreen;
    else if (runner->isStackScreenActive) {
        runner->ExecuteStackTrigger();
        return;
    } else
        target = stackScreen;
    ScreenFlow::SwitchToScreen(target);
    // Records the screen asked for rather than the target. In the upgradeScreen case above the
    // value becomes Upgrade although stackScreen is what appears.
    if (element != stackScreen) currentActiveScreen = GetScreensEnum(element);
    // Takes both screens: the triggers are told the one asked for, but the wait is for the one
    // really shown.
    StartRoutine(TellTriggers(GetScreensEnum(element), target));
    if (auto idle = FindObjectOfType<TimerFramework::PlayerIdleTimerManager>())
        idle->ResetPlayerIdleTimer(static_cast<int>(GetScreensEnum(element)));
    AnalyticsMediator::FireScreenNameEvent(element->screenName, element->screenGroup);
    // A newer switch replaces the routine still waiting for the last one, so two switches in quick
    // succession raise screenChanged once, with the later screen.
    if (screenSwitchRoutine) StopRoutine(screenSwitchRoutine);
    screenSwitchRoutine = StartRoutine(ScreenSwitched());
}

// Both parameters are taken by value and so live in the routine's own frame; the lambdas hold
// references to `shown` that stay valid across the waits.
Routine VxScreenFlow::TellTriggers(Screens screen, std::shared_ptr<Kelvane::ScreenFlow::ScreenElement> shown) {
    // A tour that a screen starts points at that screen's buttons, which it registers as it appears: the triggers
    // hear of the screen once it has taken over from the one before (whose out animation may still be playing).
    auto taken = [this, &shown] {
        auto current = currentScreen();
        return !shown || (current && current->screenName == shown->screenName);
    };
    // A screen that waits for a camera move before it shows registers its buttons only once the move is done.
    auto cameraPending = [&shown, &taken] { return shown && shown->cameraMotionBeforeScreenIn && taken(); };
    // Waits while scenes load, while the old screen still plays out, and while the camera move is
    // outstanding. The second part also ends with the animation itself, because a screen replaced
    // by a further switch might never become the current one and waiting for it alone would not
    // end.
    while (isSceneSwitchPending() || (isSwitchAnimPending && !taken()) || cameraPending())
        co_await WaitFrame();
    if (auto triggers = TriggerManager::instance.TryGet()) triggers->ChangeScreen(screen);
}

// Unlike TellTriggers this waits for the whole switch animation. The screen is read after the
// wait, so listeners get the value that holds at that moment.
Routine VxScreenFlow::ScreenSwitched() {
    while (isSwitchAnimPending)
        co_await WaitFrame();
    isScreenSwitched = true;
    screenChanged(currentActiveScreen);
}

// Static, so callers need no flow object. Without a flow or a callback nothing is registered and
// the empty id returned is ignored by the matching unregister call. The id must be kept, since it
// is the only way to remove the listener here.
ListenerId VxScreenFlow::RegisterAnyScreenOpenClosedCallback(std::function<void(Screens)> callback) {
    auto flow = _sMyscreenFlow.TryGet();
    if (!flow || !callback) return {};
    return flow->screenChanged.Add(*flow, std::move(callback));
}

void VxScreenFlow::UnRegisterAnyScreenOpenClosedCallback(ListenerId listener) {
    if (auto flow = _sMyscreenFlow.TryGet(); flow && listener) flow->screenChanged.Remove(listener);
}

// Follows the same rules as the registration above, but the callback runs inside SwitchToScreen
// before the base flow switches. It is not called for a change that was parked.
ListenerId VxScreenFlow::RegisterAnyBeforeScreenChangeCallback(std::function<void(Screens)> callback) {
    auto flow = _sMyscreenFlow.TryGet();
    if (!flow || !callback) return {};
    return flow->beforeScreenChanged.Add(*flow, std::move(callback));
}

void VxScreenFlow::UnRegisterAnyBeforeScreenChangeCallback(ListenerId listener) {
    if (auto flow = _sMyscreenFlow.TryGet(); flow && listener) flow->beforeScreenChanged.Remove(listener);
}

// The back step for callers other than the escape key: it goes only to a set back screen and has
// none of the fallbacks of BackKey.
void VxScreenFlow::GoBack() {
    if (backScreenElement && (!GameLink::IsBackBlockedByTutorial() || BackPassesTutorial()))
        SwitchToScreen(backScreenElement);
    // Runs even when no switch was made, so a parked screen gets its turn after each back step;
    // Dequeue first waits for the animation that the switch may have started.
    StartRoutine(Dequeue());
}

// Names the two steps allowed while a tutorial blocks the back key: from Kitchen to the pause
// screen, if the level can be paused, and from Pause to the kitchen. Both the active screen and
// the back target must match, so Pause with another back target stays blocked.
bool VxScreenFlow::BackPassesTutorial() const {
    if (!backScreenElement) return false;
    if (backScreenElement == pauseScreenMainMenu)
        return currentActiveScreen == Screens::Kitchen && GameLink::CanPauseLevel();
    return backScreenElement == kitchenScreen && currentActiveScreen == Screens::Pause;
}

// Tries the back screen first and looks at the active screen only when there is none. The tutorial
// block is not tested here; ScreenUI::Update does that before it calls.
void VxScreenFlow::BackKey() {
    if (backScreenElement) {
        // The back key pauses a level only where its pause button would: not once the clock has run out, when the
        // level's end would come over the pause screen.
        if (backScreenElement == pauseScreenMainMenu && !GameLink::CanPauseLevel()) return;
        SwitchToScreen(backScreenElement);
        return;
    }
    // With no back screen the listeners of isThisLastScreen decide what happens on Resturant;
    // without listeners the key does nothing there.
    if (currentActiveScreen == Screens::Resturant && !isThisLastScreen.Empty()) {
        isThisLastScreen(true);
        return;
    }
    // The world map leaves through its own controller instead of a direct switch, and the key has
    // no effect while none is linked.
    if (currentActiveScreen == Screens::World)
        if (auto map = WorldScreenController::linked) map->GoToResturant();
}

// The flag is ignored: opening and closing are handled alike, and what counts is the state of the
// popup flow at this moment.
void VxScreenFlow::OnPopupOpenClosed(bool) {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups) return;
    // A popup that lets screen changes through (a loading popup) must not hold back one queued behind the popup
    // before it: that change is often what ends it.
    const auto& details = popups->mActivepopupDetails();
    if (!popups->pHasActiveOrQueuedPopups() || (details && details->_avoidQueue)) StartRoutine(Dequeue());
}

// Replays one parked change, the oldest, per call. While queueing is disabled it leaves the
// records where they are.
Routine VxScreenFlow::Dequeue() {
    if (Kelvane::Popup::PopupHandler::pDisableQueue()) co_return;
    while (isSwitchAnimPending)
        co_await WaitFrame();
    // Tested after the wait, because another Dequeue running at the same time may have taken the
    // last record.
    if (screenQueue.empty()) co_return;
    auto record = screenQueue.front();
    screenQueue.pop_front();
    QelDebug::Log("Screen DeQueue => " + record.toScreen->screenName);
    // Must come before the switch: if a popup is active again by then, SwitchToScreen parks the
    // screen anew at the end of the queue, together with this back screen.
    backScreenElement = record.backScreen;
    SwitchToScreen(record.toScreen);
}

} // namespace UI
