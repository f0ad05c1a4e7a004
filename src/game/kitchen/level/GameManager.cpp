/*
 * Runs a kitchen level from the loaded scene to its result through one instance that outlives
 * scene changes. FetchAllReferences finds the handlers of the current scene, and the other methods
 * work through those references, testing them because a scene may lack some. StartGame takes the
 * life and loads the level; OnLevelCompleted plays the effects, after which
 * ResetLevelForRestrauntView books rewards, saves and clears the kitchen. Live events branch off
 * on the way, with their own level number, screens and start of the timer. Streak, retry and
 * failed-attempt counts live in player preferences, not in this object.
 */
#include "game/kitchen/level/GameManager.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/store/offers/OfferManager.h"
#include "game/ui/framework/popups/GlobalPopupController.h"

#include "engine/core/Application.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/events/EventManager.h"

#include "base/Maths.h"
#include "base/Text.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Time.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/Console.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/UserDataHandler.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RSettingsRecords.h"
#include "game/kitchen/customers/AssistantControl.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/customers/ComboBarHandler.h"
#include "game/kitchen/customers/CustomerArrivalHandler.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/customers/NPCHandler.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/level/ui/PauseScreenController.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/meta/leaderboard/CuisineLeaderboard.h"
#include "game/meta/milestones/MilestoneSystemHandler.h"
#include "game/store/ads/AdManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioHandler.h"
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/worldmap/AnticipationPopupController.h"
#include "game/upgrades/decor/DecorHandler.h"
#include "game/upgrades/decor/LayoutController.h"

REGISTER(GameManager)

Ref<GameManager> GameManager::instance;
bool GameManager::IsIapInitByGameManagerFirst = false;

namespace {

/// The engine's low-memory notification, listened to from the start: every atlas page the last frame did not draw
/// gives back its memory at once (it is read again when next drawn). Objects free their own memory as they go.
void OnApplicationLowMemory() {
    QelDebug::Log("Application is in Low Memory..." + ToText(Application::SystemMemorySize()));
    Customization::AssetBundleDataHandler::ClearCacheAndUnusedAssets();
}

// May give null, so each caller tests the result. Without a provider, preference reads fall back
// to a default and writes are dropped.
DataProvider* Provider() {
    return DataProvider::instance.TryGet();
}

bool InLiveEvent() {
    return EventManager::IsInsideEvent();
}

} // namespace

void GameManager::Awake() {
    // Also a duplicate asks for it, before it goes.
    Application::SetTargetFrameRate(300);
    if (instance && !instance.SameAs(Ref(this))) {
        // The kept manager outlives the kitchen scene it came with: a kitchen loaded later (the map's next
        // cuisine, or the same one again) hands over its own food template, since the old one went with its scene.
        if (foodPref) instance->foodPref = foodPref;
        // The first manager stays the instance. It gets the new scene's handlers later, when
        // DataReferenceProvider::Start calls FetchAllReferences on it.
        Destroy(ObjectRef());
        return;
    }
    instance = Ref(this);
    DontDestroyOnLoad(ObjectRef());
    // The analytics and messaging back end, the game log and the localization were launched by the bootstrap
    // before the first scene (GameBootstrap::Launch), so they are ready before any kitchen exists.
}

void GameManager::Start() {
    // A duplicate has destroyed its own object at creation; it starts no services of its own.
    if (!instance.SameAs(Ref(this))) return;
    _timerUpdateFrames = 4;
    startLoadTime = std::chrono::system_clock::now();
    StartRoutine(FireUserInfoWhenAnalyticsReady());
    Application::LowMemory().Add(*this, [] { OnApplicationLowMemory(); });
    // The window has no device orientation to follow. Ads and the store's re-initialisation after a remote
    // configuration fetch are started by the store services when the platform's store is installed.
    Offers::OfferManager::Instance().Init();
    HoldFirstLevelTours();
    // Registered once for the manager's whole life. The callback then ties OnLevelFinished to the
    // level handler of whichever kitchen was fetched last.
    RegisterAllReferenceFetchedCallback(Delegate<>(this, &GameManager::OnAllReferenceFetched));
    // Both hooks capture nothing, so they hold no pointer to this manager and do not depend on its
    // lifetime.
    FeatureAnticipation::checkAnticipation = [](GameRemoteData::FeatureName feature) {
        // The check wants a place for the unlock level's id; the hook drops it and passes on only
        // the answer.
        std::string unlockLevelId;
        return CheckAnticipation(feature, unlockLevelId);
    };
    FeatureAnticipation::progress = [](GameRemoteData::FeatureName feature) {
        FeatureAnticipationProgress way;
        way.progress = GetFeatureAnticipationProgress(feature, way.levelsLeft, way.cuisinesLeft, way.worldsLeft,
                                                      way.completed, way.target);
        return way;
    };
}

Routine GameManager::FireUserInfoWhenAnalyticsReady() {
    QelDebug::Log("Analytic - waiting for the analytics back end");
    // Asks once per frame, so the rest of the start goes on while the back end comes up. The user
    // properties are set before the event is fired, so that they are in place when it goes out.
    while (!AnalyticsManager::IsInitialized())
        co_await WaitFrame();
    AnalyticsManager::SetInitUserProperties();
    QelDebug::Log("Analytic - User_Info...");
    AnalyticsMediator::FireUserInfoEvent();
}

void GameManager::OnAllReferenceFetched() {
    if (!levelDataHandler) return;
    // Removed first, so a fetch repeated for every kitchen still leaves one registration.
    levelDataHandler->UnRegisterLevelFinishedCallback(Delegate<bool>(this, &GameManager::OnLevelFinished));
    levelDataHandler->RegisterLevelFinishedCallback(Delegate<bool>(this, &GameManager::OnLevelFinished));
}

// Won and lost levels count alike, as the argument is ignored; levels of a live event leave the
// flag as it was.
void GameManager::OnLevelFinished(bool) {
    if (!InLiveEvent()) FeatureAnticipation::shouldUpdateAnticipation = true;
}

void GameManager::ClearUnnecessaryAllocations() {
    QelDebug::Log("[Optimization] Clearing Unused Assets!!");
    // The pages only the left scene drew go with the display's own sweep, once some hundred frames have passed without
    // drawing them. Releasing them here would also drop the pages being read ahead for the scene just loaded, and
    // its first frames would wait for them.
}

// The enumerator's own name is the storage key, so STREAKCOUNT is kept under "STREAKCOUNT".
// Renaming an enumerator would cut players off from the count they already have.
std::string GameManager::PrefKey(LevelPrefs pref) {
    return EnumName(pref);
}

// A remote entry replaces the scene's leaderboard when both have the same leaderboardName, and the
// first match wins. With no match or no remote record the scene's own is returned. Without a scene
// leaderboard the result is empty, even if remote entries exist, because there is no name to look
// for.
Leaderboard::CuisineLeaderboard GameManager::GetCuisineLeaderboard() const {
    if (!cuisineLeaderboard) return {};
    const auto& builtIn = cuisineLeaderboard->cuisineLeaderboard;
    auto* provider = DataProvider::instance.TryGet();
    auto record = provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetLeaderBoardData() : nullptr;
    if (record)
        for (const auto& entry : record->cuisineLeaderboard)
            if (entry.leaderboardName == builtIn.leaderboardName) return entry;
    return builtIn;
}

// Has to run for each loaded kitchen, since the manager outlives the scene objects it points to.
// It must also come before LoadCuisine, which does nothing without levelDataHandler. A handler the
// scene lacks ends up null here rather than keeping the one of the last kitchen.
void GameManager::FetchAllReferences() {
    currentPowerUpList = {};
    PowerUpUseList = {};
    customerHandler = FindObjectOfType<CustomerHandler>();
    if (customerHandler) customerHandler->SetCustomerController();
    levelDataHandler = FindObjectOfType<LevelDataHandler>();
    customerArrivalHandler = FindObjectOfType<CustomerArrivalHandler>();
    comboHandler = FindObjectOfType<ComboBarHandler>();
    assitantConroller = FindObjectOfType<AssistantControl>();
    if (assitantConroller) assitantConroller->ResetAssistant(true, true);
    npchandler = FindObjectOfType<NPCHandler>();
    playerController = FindObjectOfType<PlayerMovementController>();
    audioHandler = FindObjectOfType<AudioHandler>();
    chefController = FindObjectOfType<ChefController>();
    if (auto decorHandler = FindObjectOfType<DecorHandler>()) decorHandler->InitDecor();
    // An event's kitchen keeps its authored wall and floor.
    if (!EventManager::IsInsideEvent())
        if (auto layoutController = FindObjectOfType<RestaurantView::LayoutController>())
            layoutController->InitRestaurantLayout();
    referenceProvider = FindObjectOfType<DataReferenceProvider>();
    // Unlike the handlers above, these three keep their earlier values when the scene has no
    // provider.
    if (referenceProvider) {
        cuisineOrderList = referenceProvider->cuisineOrderList;
        foodData1 = referenceProvider->foodData1;
        cuisineLeaderboard = referenceProvider->cuisineLeaderboardData;
    }
    stationsHandler = FindObjectOfType<StationsHandler>();
    if (stationsHandler) {
        stationsHandler->SetStationHandler();
        stationsHandler->SetContainerHandler();
    }
    // Comes after the food data and the stations are in place, and needs the npchandler found
    // above.
    StartNPCHandler();
    QelDebug::Log("All References Fetched");
    if (customerArrivalHandler)
        customerArrivalHandler->RegisterAllCustomersCreatedCallback(
            Delegate<>(this, &GameManager::OnAllCustomersCreated));
    // Called once the references above are set, because listeners read them: OnAllReferenceFetched
    // returns without registering when levelDataHandler is null.
    _allReferencesFetched();
    UserDataHandler::CheckUserFameData();
    // A developer jump to a later cuisine brings its default kitchen along.
    if (auto provider = DataProvider::instance; provider && DevSettings::IsCheatEnable())
        provider->AddInventoryDataForCheatJump();
}

void GameManager::CheatForLevelProgression(int levelCount) {
    auto provider = DataProvider::instance;
    if (!provider) return;
    provider->setLevelNumber(levelCount);
    // The new level number is saved before the link is asked to load the level.
    provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    if (auto link = GameLink::instance) link->LoadLevel();
}

void GameManager::CheatForEpisodeProgression(int currentEpisode) {
    if (auto link = GameLink::instance) link->SetEpisodeNumber(currentEpisode);
    if (auto provider = DataProvider::instance) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

void GameManager::CheatForStoryProgression(int currentStory) {
    if (auto link = GameLink::instance) link->SetConversationNumber(currentStory);
    if (auto provider = DataProvider::instance) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

void GameManager::LoadCuisine() {
    auto provider = Provider();
    if (!levelDataHandler) return;
    int cuisine = provider ? provider->cuisineNumber() : 0;
    // Inside an event the level comes from the event, while the cuisine still comes from the
    // player state. Outside one, a missing provider gives cuisine 0 and level 0.
    int level = EventManager::IsInsideEvent() ? EventManager::CurrentLevel() : provider ? provider->levelNumber() : 0;
    // The difficulty the result screens read stays the one the goals screen noted for the level played: after a
    // win this loads the next level, whose difficulty must not replace it.
    levelDataHandler->LoadCuisine(cuisine, level);
}

void GameManager::SetCameraToKitchen(std::function<void()> callback) {
    // A camera already set is preferred; the scene is searched only when there is none.
    auto camera = camController ? camController : FindObjectOfType<CameraController>();
    if (!camera) return;
    camera->DisableCameraInput();
    camera->MoveToKitchen(std::move(callback));
}

void GameManager::SetCameraToRestaurant(std::function<void()> callback) {
    auto camera = camController ? camController : FindObjectOfType<CameraController>();
    if (!camera) return;
    camera->EnableCameraInputAndSetPostion();
    camera->MoveToInitialRestraunt(std::move(callback));
}

// Without a camera the callback runs at once, so a screen change that waits for the end of the
// move still goes on.
void GameManager::MoveCameraToResturant(std::function<void()> afterCameraMove) {
    auto camera = camController ? camController : FindObjectOfType<CameraController>();
    if (camera)
        camera->BackToResturant(std::move(afterCameraMove));
    else if (afterCameraMove)
        afterCameraMove();
}

void GameManager::MoveCameraToKitchen(std::function<void()> afterCameraMove) {
    SetCameraToKitchen(std::move(afterCameraMove));
}

void GameManager::OnStartGameTriggered() {
    SetCameraToKitchen();
    StartGame();
    CheckAndDownloadCuisineBundle();
    // The flag must be read before the next line sets it; the other way round, the first level's
    // special position would be skipped even on the very first start.
    if (IsW01C01L01Running() && !IsGameLevelStartFirstTime()) LevelOnePlayerPosition();
    SetIsGameLevelStartFirstTime(true);
}

void GameManager::StartGame() {
    // The life the level takes and the counts of its start go to the disk as one save.
    std::optional<DataProvider::HeldSaves> held;
    // Stays in scope until the method returns, so it covers all the steps below.
    if (auto provider = DataProvider::instance.TryGet()) held.emplace(*provider);
    isFirstTimeCoffeeStationPlayerMovementSkip = false;
    bool inEvent = InLiveEvent();
    if (inEvent && stationsHandler) stationsHandler->ResetStationsUpgradeData();
    auto unlimited = FindObjectOfType<UnlimitedLifeManager>();
    // A live event takes a life even while unlimited lives are on. Outside events an unlimited
    // period spares the life and marks the level instead; PlayLevelCompleteEffects clears that
    // mark at the end.
    if (!unlimited || !unlimited->_isUnlimitedLifeOn || inEvent) {
        if (auto lives = FindObjectOfType<LifeManager>()) lives->SubtractLife();
    } else {
        unlimited->_isLevelStartedWithUnlimitedLife = true;
    }
    UnlockStations();
    ShowChefWhenUnlocked();
    if (npchandler) npchandler->RemoveAllCustomers();
    // The state of the last level is cleared before LoadLevelData brings in the new one, so that
    // nothing just loaded is wiped.
    if (auto provider = DataProvider::instance) provider->ResetAllLevelStateData();
    LoadLevelData();
    if (levelDataHandler) {
        levelDataHandler->RegisterResultListener(Delegate<bool>(this, &GameManager::OnLevelCompleted));
        levelDataHandler->BuildGoalNotMetPopUpAhead();
        // In a live event neither the timer nor the customers start in this method;
        // StartGameAfterItemUpgrade starts both.
        if (!inEvent) {
            auto row = levelDataHandler->GetLoadedLevel();
            levelDataHandler->StartTimer(row, row->levelTime, false);
        }
    }
    if (comboHandler) comboHandler->SetUICallbacks();
    if (assitantConroller) assitantConroller->ResetAssistant(false, true);
    isGameStart = true;
    if (playerController) playerController->SetSuperShoePowerup();
    IncrementRetryCount();
    IncrementStreak();
    if (auto provider = Provider()) provider->SetLastPlayedLevelData();
    // Listeners run with the level loaded and isGameStart already true, but before the first
    // customers are asked for.
    onLevelStartedCallback();
    if (!inEvent && customerArrivalHandler) customerArrivalHandler->StartCustomerCreation();
    auto provider = Provider();
    // This start event is sent for cuisine number 0 alone.
    if (provider && provider->cuisineNumber() == 0) AnalyticsMediator::LevelStartAnalytics();
}

void GameManager::ShowChefWhenUnlocked() {
    // A hidden chef is not found among the active objects, and its booster acts would never end.
    auto chef = chefController ? chefController : FindObjectOfType<ChefController>(true);
    if (!chef) return;
    bool shown = chef->ShowWhenUnlocked();
    // A chef that stays hidden is stored as null, so code testing chefController passes it by. The
    // next start searches again, hidden objects included, and so finds a chef unlocked in the
    // meantime.
    chefController = shown ? chef : Ref<ChefController>();
}

// Passing true sends the player back to the default position at once instead of after a sad
// animation. StartGame then runs in full, so a restart is charged a life by the same rule as a
// first start.
void GameManager::RestartGame() {
    ResetKitchen(true);
    StartGame();
}

void GameManager::LoadLevelData() {
    // The level is loaded first, so that the customer arrival and the combo bar are set up with
    // its data in place.
    LoadCuisine();
    if (customerArrivalHandler) customerArrivalHandler->SetUpCustomerArrival();
    if (comboHandler) comboHandler->ResetComboBar();
    if (camController) camController->DisableCameraInput();
}

void GameManager::UnlockStations() {
    for (auto& station : FindObjectsOfType<StationControl>())
        station->StationUnlock();
}

// The part of the start that StartGame leaves out inside a live event: customers first, then the
// timer over the full level time.
void GameManager::StartGameAfterItemUpgrade() {
    if (customerArrivalHandler) customerArrivalHandler->StartCustomerCreation();
    if (!levelDataHandler) return;
    auto row = levelDataHandler->GetLoadedLevel();
    levelDataHandler->StartTimer(row, row->levelTime, false);
}

void GameManager::SetGameForGraceLevel() {
    if (!levelDataHandler) return;
    auto row = levelDataHandler->LoadGraceLevelData();
    if (customerArrivalHandler) customerArrivalHandler->RestartWithGraceData(row);
    // A grace level runs for the added time only, any other row for its full time. With 30 seconds
    // added to a level of 120, the timer starts at 30, not at 150.
    float start = levelDataHandler->isLoadingGraceLevel ? static_cast<float>(levelDataHandler->GetGraceLevelTimeAdded())
                                                        : row->levelTime;
    levelDataHandler->StartTimer(row, start, true);
    if (camController) camController->DisableCameraInput();
    // Puts the time scale back to 1 and wakes the player and the assistant, in case the game was
    // paused before the grace level.
    OnGameResumed();
}

RoutineHandle GameManager::StartGameDelayCounter(float delay, std::function<void()> onDelayCompletedCallback,
                                                 std::function<void(float)> onDelayUpdateCallback) {
    return StartRoutine(DelayCounter(delay, std::move(onDelayCompletedCallback), std::move(onDelayUpdateCallback)));
}

// Waits a frame before each subtraction, so the update callback first hears a value already below
// the full delay. A delay of 1 with frames of 0.4 reports 0.6, 0.2 and -0.2 and then completes, so
// callers must accept a last value below zero. A delay of zero or less completes with no update.
Routine GameManager::DelayCounter(float delay, std::function<void()> onDelayCompletedCallback,
                                  std::function<void(float)> onDelayUpdateCallback) {
    while (delay > 0) {
        co_await WaitFrame();
        delay -= Time::DeltaTime();
        if (onDelayUpdateCallback) onDelayUpdateCallback(delay);
    }
    if (onDelayCompletedCallback) onDelayCompletedCallback();
}

void GameManager::OnGamePaused() {
    // The scale is set, not counted: one resume ends the pause however often it was asked for. The
    // player and the assistant are paused by their own calls as well.
    Time::SetTimeScale(0);
    if (assitantConroller) assitantConroller->Pause();
    if (playerController) playerController->Pause();
}

void GameManager::OnGameResumed() {
    Time::SetTimeScale(1);
    if (assitantConroller) assitantConroller->Resume();
    if (playerController) playerController->Resume();
}

// Holds chosen parts of the level while the time scale stays as it is. Stations are held through
// the pauseProcessStation flag, the other parts through calls on their handlers.
void GameManager::SelectivePause(bool pauseComboBar, bool pauseCustomerArrival, bool pauseGameTimer, bool pausePatience,
                                 bool pauseStationTimer) {
    if (pauseComboBar && comboHandler) comboHandler->Pause();
    if (pauseCustomerArrival && customerArrivalHandler) customerArrivalHandler->Pause();
    if (pauseGameTimer && levelDataHandler) levelDataHandler->PauseTimer();
    if (pauseStationTimer) pauseProcessStation = true;
    if (pausePatience && customerHandler)
        for (auto& customer : customerHandler->customersList)
            if (customer && customer->patienceHandler) customer->patienceHandler->HoldForLevel();
}

// Releases all five parts, whichever of them were held. Two overlapping selective pauses therefore
// end together at the first resume.
void GameManager::SelectiveResume() {
    if (comboHandler) comboHandler->Resume();
    if (customerArrivalHandler) customerArrivalHandler->Resume();
    if (levelDataHandler) levelDataHandler->ResumeTimer();
    pauseProcessStation = false;
    if (customerHandler)
        for (auto& customer : customerHandler->customersList)
            if (customer && customer->patienceHandler) customer->patienceHandler->ReleaseForLevel();
}

// Blocks taps on stations and customers and nothing else; the level timer, cooking and patience
// are not touched here.
void GameManager::PauseAllTapInput() {
    PauseStationTapInput();
    PauseCustomerTapInput();
}

void GameManager::ResumeAllTapInput() {
    ResumeStationTapInput();
    ResumeCustomerTapInput();
}

void GameManager::PauseStationTapInput() {
    if (!stationsHandler) return;
    for (auto& station : stationsHandler->stationControls) {
        // The list can hold empty entries, which the loops over stations and customers skip.
        if (!station) continue;
        station->DisableInput();
        QelDebug::Log("@#$ touch disabled in GameManger.PauseStationTapInput()");
    }
}

void GameManager::PauseCustomerTapInput() {
    if (!customerHandler) return;
    for (auto& customer : customerHandler->customersList) {
        if (!customer) continue;
        customer->DisableInput();
        QelDebug::Log("@#$ touch disabled in GameManger.PauseCustomerTapInput()");
    }
}

void GameManager::ResumeStationTapInput() {
    if (!stationsHandler) return;
    for (auto& station : stationsHandler->stationControls)
        if (station) station->EnableInput();
}

void GameManager::ResumeCustomerTapInput() {
    if (!customerHandler) return;
    for (auto& customer : customerHandler->customersList)
        if (customer) customer->EnableInput();
}

// The listener goes to the level handler of the moment and is dropped when there is none. It
// should be registered after FetchAllReferences, and again once a new kitchen has brought another
// handler.
void GameManager::RegisterWinLooseCallback(Delegate<> cb) {
    if (levelDataHandler) levelDataHandler->RegisterLevelEndListener(std::move(cb));
}

void GameManager::UnRegisterWinLooseCallback(const Delegate<>& cb) {
    if (levelDataHandler) levelDataHandler->UnRegisterLevelEndListener(cb);
}

void GameManager::OnLevelCompleted(bool isWin) {
    int level = levelDataHandler ? levelDataHandler->levelData.levelNumber : 0;
    ConsoleLog(
        Format("GM :: On Level Completed .....isWin = {0}\tlevel number = {1}", isWin ? "True" : "False", level));
    QelDebug::Log("LEVEL END :: date time :: " + ToText(std::chrono::system_clock::now().time_since_epoch().count()));
    // A loss ends the streak at once, before the effects play.
    if (!isWin) ResetStreak();
    // Rewards, level number and save wait until the effects are over; up to then the player state
    // still names the level just played.
    StartRoutine(PlayLevelCompleteEffects(isWin));
}

// Shows the result in the kitchen, waits levelCompleteEffectsDelay seconds and then hands over to
// ResetLevelForRestrauntView. A win clears the stations right away; after a loss they stay as they
// are until ResetKitchen runs behind the wait.
Routine GameManager::PlayLevelCompleteEffects(bool isWin) {
    auto chef = playerController ? playerController->playerAnimControl : Ref<PlayerAnimControl>();
    bool assistantWorks = assitantConroller && assitantConroller->assistantLockParams.IsAssistantUnlocked();
    if (isWin) {
        if (customerHandler) customerHandler->PlayAnimationOnAllCustomers();
        ResetPlayer();
        ResetStationsAndContainers();
        DestroyAllFoods();
        // Started after ResetPlayer, so that the reset does not replace the animation.
        if (chef) chef->PlayAnim(chef->elatedAnim, 1);
        if (assistantWorks) assitantConroller->StopAndResetAssistant(assitantConroller->elated, false);
        // The first level counts as running until the second is unlocked. The level number goes up
        // only after the wait, so a first win of level one still shows no effect here.
        if (referenceProvider && referenceProvider->levelCompletedVFX && !IsW01C01L01Running())
            referenceProvider->levelCompletedVFX->SetActive(true);
        if (audioHandler) audioHandler->PlaySFX(audioHandler->audioSource, audioHandler->winMusic, false);
    } else {
        ResetPlayer();
        DestroyAllFoods();
        if (assistantWorks) assitantConroller->StopAndResetAssistant(assitantConroller->sad, false);
        if (chef) chef->PlayAnim(chef->sadAnim, 1);
    }
    co_await WaitSeconds(levelCompleteEffectsDelay);
    // Has to come before the next line, which loads the next level after a win outside events; the
    // handler still holds the finished level here.
    if (isWin && levelDataHandler) levelDataHandler->OnLevelCompleteEffectsDelayCompleted();
    ResetLevelForRestrauntView(isWin);
    if (auto unlimited = FindObjectOfType<UnlimitedLifeManager>()) unlimited->_isLevelStartedWithUnlimitedLife = false;
}

// Books the outcome, saves it and clears the kitchen. A live event takes the first branch and
// returns: it pays coins but changes no stars, patience totals or level number.
void GameManager::ResetLevelForRestrauntView(bool isWin) {
    auto provider = Provider();
    // Taken before LoadCuisine further down puts the next level into the handler.
    int coins = levelDataHandler ? levelDataHandler->levelData.coins.value : 0;
    // Stays 0 for a loss without a goal fail type, which makes the reward below 0 as well.
    float failMultiplier = 0;
    if (levelDataHandler && levelDataHandler->levelNotCompletedData.goalFailType != GOALFAILTYPE::NA)
        failMultiplier = levelDataHandler->onLevelLostCoinMultiplier;
    int world = provider ? provider->worldNumber() : 0;
    auto bookFailReward = [&] {
        auto remote = provider ? provider->remoteDataHandler : nullptr;
        auto failRewards = remote && remote->GetRemoteData() ? remote->GetLevelFailRewardsData() : nullptr;
        // Without the record the rewards keep its default: enabled.
        if (failRewards && !failRewards->isLevelFailRewardEnabled) return;
        // With 40 coins earned and a multiplier of 0.5 the player keeps 20.
        float reward = failMultiplier * static_cast<float>(coins);
        // Reported just before the grant, so that its balances are the ones around it.
        AnalyticsMediator::Fire_Coin_Sourced(static_cast<int>(reward), "location_levelFail", "type_reward",
                                             InLiveEvent() ? "level_Fail" : "level_fail");
        if (provider && provider->economy) provider->economy->AddCurrency(world, RoundToInt(reward));
    };
    if (InLiveEvent()) {
        if (isWin && provider && provider->economy) {
            AnalyticsMediator::Fire_Coin_Sourced(coins, "location_levelcomplete", "type_reward", "level_win");
            provider->economy->AddCurrency(world, coins);
        }
        if (!isWin) bookFailReward();
        ResetKitchen(isWin);
        // Saved after the reward is booked, so the coins are part of it.
        if (provider) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
        return;
    }
    isGameStart = false;
    if (provider) {
        int cuisine = provider->cuisineNumber();
        if (provider->GetStarsOffered(cuisine) >= provider->levelNumber()) {
            if (provider->economy) provider->economy->AddStars(world, cuisine, 1);
            onStarsCollected();
        }
        if (isWin) {
            AnalyticsMediator::Fire_Coin_Sourced(coins, "location_levelcomplete", "type_reward", "level_win");
            if (provider->economy) {
                provider->economy->AddCurrency(world, coins);
                // The same amount goes to two totals: 12 collected adds 12 to the cuisine's and 12
                // to the global one.
                int patience = levelDataHandler ? levelDataHandler->levelData.patienceCollected : 0;
                provider->economy->AddCuisinePatience(patience);
                provider->economy->AddGlobalPatience(patience);
                provider->economy->AddCuisineHappyCustomer(
                    levelDataHandler ? levelDataHandler->levelData.happyCustomerServed : 0);
            }
            // Must stay behind the star test above, which compares with the level just played, and
            // ahead of LoadCuisine, which reads this number: after a win of level 5 it loads level
            // 6.
            provider->setLevelNumber(provider->levelNumber() + 1);
            // A milestone this win reaches keeps its chest pending in the win's own save, until its popup pays it.
            Scripts::MilestoneSystem::GetMilestoneSystemInstance()->NoteReachedChest();
            // The failed attempts belong to the level just won, so the next one starts from 0. A
            // loss leaves them standing.
            ResetFailedAttemptValues();
            LoadCuisine();
        } else {
            bookFailReward();
        }
        // One save for both outcomes, after coins, stars and level number have been changed.
        provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    }
    ResetKitchen(isWin);
}

void GameManager::ResetStationsAndContainers() {
    if (!stationsHandler) return;
    stationsHandler->ResetStations();
    stationsHandler->ResetContainers();
}

// Clears the kitchen after a result, after a quit and before a restart. The argument decides only
// how the player returns: at once for true, when the running animation ends for false.
void GameManager::ResetKitchen(bool isWin) {
    ResetStationsAndContainers();
    DestroyAllFoods();
    if (isWin)
        OnPlayerWalkCompleted();
    else
        ResetPlayerAfterSadAnimation();
    // Customer generation is stopped before the customers are reset, so that no new one comes in
    // behind the reset.
    if (customerArrivalHandler) customerArrivalHandler->StopCustomerGeneration();
    if (customerHandler) customerHandler->ResetCustomers();
    if (comboHandler) comboHandler->ResetComboBar();
    ResetPlayer();
    if (stationsHandler) stationsHandler->ResetStationCheckMark();
    ResetStationsAndContainers();
    // RestartGame relies on StartGame, called afterwards, to set this to true again.
    isGameStart = false;
    if (referenceProvider && referenceProvider->chefController) referenceProvider->chefController->HideBoosterVFX();
}

// Searches the scene rather than the stations, so active food goes wherever it is at that moment,
// also outside a station.
void GameManager::DestroyAllFoods() {
    for (auto& food : FindObjectsOfType<Food>())
        Destroy(food->ObjectRef());
}

// Switches the objects that carry the animations and the player's shadow, skipping those that are
// not set. An exception is logged and goes no further; characters handled before it keep their new
// state.
void GameManager::SetGamplayCharacterVisibility(bool enable) {
    try {
        auto show = [enable](const Ref<Object>& object) {
            if (object) object->SetActive(enable);
        };
        if (assitantConroller && assitantConroller->animation) show(assitantConroller->animation->ObjectRef());
        if (playerController && playerController->playerAnimControl) {
            auto& look = *playerController->playerAnimControl;
            if (look.animation) show(look.animation->ObjectRef());
            show(look.playerShadow);
        }
        if (chefController && chefController->anim) show(chefController->anim->ObjectRef());
    } catch (const std::exception& e) {
        QelDebug::LogError(std::string("Gameplay character disable issue - ") + e.what());
    }
}

void GameManager::ResetPlayer() {
    if (auto player = FindObjectOfType<PlayerMovementController>()) player->ResetPlayer();
}

void GameManager::OnPlayerWalkCompleted() {
    if (playerController) playerController->MoveToDefaultPosition();
}

void GameManager::ResetPlayerAfterSadAnimation() {
    auto chef = playerController ? playerController->playerAnimControl : Ref<PlayerAnimControl>();
    if (!chef) return;
    // The callback can run after the manager is gone, so it holds a reference and tests it instead
    // of using this directly. Setting it replaces the callback stored there before.
    chef->OnAnimationCompletedCallback = [manager = Ref(this)] {
        if (manager) manager->OnPlayerWalkCompleted();
    };
}

void GameManager::LevelOnePlayerPosition() {
    if (playerController) playerController->MoveToLevelOnePosition();
    if (chefController) chefController->SetToIdle();
}

// Clears the kitchen along the path of a loss and starts the NPCs again, whose customers StartGame
// had removed.
void GameManager::ContinueAfterLevelCompleted() {
    ResetKitchen(false);
    if (levelDataHandler) levelDataHandler->ResetGraceValues();
    StartNPCHandler();
}

void GameManager::StartNPCHandler() {
    if (npchandler) npchandler->StartNPCHandler();
}

void GameManager::RefreshSittingCustomerFoodAfterUpgrade() {
    if (!npchandler) {
        QelDebug::LogError("NPC handler null in game manager: cannot refresh food items on customers in restaurant");
        return;
    }
    npchandler->RefreshFoodItemOnSittingCustomersAfterUpgrade();
}

bool GameManager::AdPowerUpButtonVis() {
    auto row = levelDataHandler ? levelDataHandler->currentLoadedLevel : Shared<LevelData>();
    // No loaded level means no button.
    return row && row->ShowAdPlayButton;
}

void GameManager::HideNPCCustomers() {
    if (npchandler) npchandler->HideAllCustomers();
}

void GameManager::ShowNPCCustomers() {
    if (npchandler) npchandler->ShowAllCustomers();
}

void GameManager::OnLevelQuitConfirmed() {
    if (!levelDataHandler) return;
    // A main-goal fail has already counted its loss; giving it up must not count it again.
    bool alreadyCounted = levelDataHandler->AreLevelFailedEventsFired();
    levelDataHandler->OnLevelQuitConfirmed();
    if (!alreadyCounted) levelDataHandler->FireLevelFailedEvents();
    OnLevelFailedDelayCompleted();
    levelDataHandler->OnLevelGivenUp();
    StartRoutine(WaitForScreenAnimation());
}

// Leads out of a lost or abandoned level. An event with map progression goes to its map scene,
// another event to the event screen, and a normal level to the restaurant. The grace values and
// the kitchen are reset in each case.
void GameManager::OnLevelFailedDelayCompleted() {
    if (camController) camController->EnableCameraInput();
    if (levelDataHandler) levelDataHandler->ResetGraceValues();
    if (EventManager::IsInsideEvent()) {
        if (EventManager::HasMapProgression()) {
            OpenEventMapScene();
        } else if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) {
            flow->SwitchToScreen(flow->gameEventScreen);
            SetCameraToRestaurant();
        }
    }
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow; flow && flow->resturantScreen && !EventManager::IsInsideEvent()) {
        Ref<GameManager> self(this);
        // The continuation runs even when the manager is gone, so the screen waiting for the
        // camera is not held up.
        auto toRestaurant = [self](std::function<void()> continuation) {
            if (self)
                self->MoveCameraToResturant(std::move(continuation));
            else if (continuation)
                continuation();
        };
        // A challenge that became ready in the lost level waits on its screen, with the restaurant behind it.
        if (!DailyChallengeSystem::DailyChallengeSystemManager::ShowScreenIfChallengeReady(toRestaurant)) {
            flow->resturantScreen->cameraMotionBeforeScreenIn = toRestaurant;
            flow->SwitchToScreen(flow->resturantScreen);
        }
    }
    // Comes after the screen change has been asked for, and applies to events and normal levels
    // alike.
    ContinueAfterLevelCompleted();
}

// The map flag and the scene to load are set before the loader screen opens. Without a screen flow
// both stay set, though no screen changes.
void GameManager::OpenEventMapScene() {
    EventManager::EnterMapScene = true;
    if (auto link = GameLink::instance) link->SetEventScene(EventManager::pEventMapScene());
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow) return;
    // Cleared so that the loader screen has no screen to go back to.
    flow->backScreenElement = nullptr;
    flow->SwitchToScreen(flow->assetLoaderScreen);
}

// Opens the power-up screen of the current event level and returns true; the level itself is not
// started here. False means that no screen was switched: no running event, no screen flow or too
// few lives. Only the lack of lives shows the player a popup.
bool GameManager::StartCurrentEventLevel() {
    if (!EventManager::IsInsideEvent() || EventManager::IsEventEnd()) return false;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow) return false;
    auto timers = TimerFramework::TimerManager::instance.TryGet();
    auto lives = timers ? timers->GetComponent<LifeManager>() : Ref<LifeManager>();
    // A missing life manager is treated like having no life left.
    if (!lives || lives->GetLifeConditions(EventManager::CurrentEvent) < 1) {
        if (auto popups = Kelvane::Popup::VxPopupFlow::Instance(); popups && popups->_globalPopups)
            popups->_globalPopups->ShowLowLifePopup();
        return false;
    }
    // The event's level comes from the entered record; the power-up screen reads it through the player state.
    LoadCuisine();
    // Set before the switch, so that going back from the power-up screen leads to the event
    // screen.
    flow->backScreenElement = flow->gameEventScreen;
    flow->SwitchToScreen(flow->eventPowerupSelectScreen);
    return true;
}

Routine GameManager::WaitForScreenAnimation() {
    // Without a screen flow the wait ends, since nothing is left that could finish the animation.
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        return flow && flow->isSwitchAnimPending;
    });
}

Routine GameManager::WaitForQuit() {
    co_await WaitForScreenAnimation();
    // Looked up after the wait, as the flow may have gone in the meantime.
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow) co_return;
    flow->backScreenElement = flow->stackScreen;
    flow->SwitchToScreen(flow->upgradeScreen);
}

void GameManager::GoToShopAfterQuit() {
    StartRoutine(WaitForQuit());
}

Routine GameManager::UpgradePromptClose() {
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance(); popups && popups->levelFailUpgradePopup)
        popups->HidePopup(popups->levelFailUpgradePopup);
    // Gives the popup half a second before the upgrade screen is shown. The link is looked up
    // afterwards, so one that has gone by then is simply skipped.
    co_await WaitSeconds(0.5f);
    if (auto link = GameLink::instance) link->ShowUpgradeScreen(false);
}

void GameManager::StartUpgradePromptCloseProcess() {
    StartRoutine(UpgradePromptClose());
}

void GameManager::OnAllCoinsCollected() {
    if (levelDataHandler) levelDataHandler->OnAllCustomersLeft();
}

// A value below 1 counts as 0, which covers a preference not set yet: -1 ends up as 1, and 3
// becomes 4. Without a provider nothing is counted.
void GameManager::IncrementPref(LevelPrefs pref) {
    auto provider = Provider();
    if (!provider) return;
    auto key = PrefKey(pref);
    int value = provider->GetPlayerPref(key);
    if (value < 1) {
        provider->SetPlayerPref(key, 0);
        value = 0;
    }
    provider->SetPlayerPref(key, value + 1);
}

void GameManager::ResetStreak() {
    if (auto provider = Provider()) provider->SetPlayerPref(PrefKey(LevelPrefs::STREAKCOUNT), 0);
}

void GameManager::ResetRetryCount() {
    if (auto provider = Provider()) provider->SetPlayerPref(PrefKey(LevelPrefs::RETRYCOUNT), 0);
}

// Called after a win outside events, so these two counts run on over repeated losses of the same
// level.
void GameManager::ResetFailedAttemptValues() {
    auto provider = Provider();
    if (!provider) return;
    provider->SetPlayerPref(PrefKey(LevelPrefs::SUBGOALFAILEDATTEMPT), 0);
    provider->SetPlayerPref(PrefKey(LevelPrefs::MAINGOALFAILEDATTEMPT), 0);
}

int GameManager::GetMainGoalAttempts() const {
    auto provider = Provider();
    // A preference not set yet can read as negative; callers get 0 for it, as they do without a
    // provider.
    return provider ? std::max(0, provider->GetPlayerPref(PrefKey(LevelPrefs::MAINGOALFAILEDATTEMPT))) : 0;
}

int GameManager::GetSubGoalAttempts() const {
    auto provider = Provider();
    return provider ? std::max(0, provider->GetPlayerPref(PrefKey(LevelPrefs::SUBGOALFAILEDATTEMPT))) : 0;
}

void GameManager::OnGameStartManageStreak() {
    IncrementRetryCount();
    IncrementStreak();
}

// True once a level has been started through OnStartGameTriggered, which sets the preference to 1
// at its end. During the very first start it is still false.
bool GameManager::IsGameLevelStartFirstTime() const {
    auto provider = Provider();
    return provider && provider->GetPlayerPref("IsGameLevelStartFirstTime") == 1;
}

void GameManager::SetIsGameLevelStartFirstTime(bool value) {
    if (auto provider = Provider()) provider->SetPlayerPref("IsGameLevelStartFirstTime", value ? 1 : 0);
}

// Takes the first level as running for as long as the second is locked, whatever level is loaded.
// A missing provider or an exception gives false, so callers then treat the level as an ordinary
// one.
bool GameManager::IsW01C01L01Running() {
    try {
        auto provider = Provider();
        return provider && !provider->CheckUnlockWithLevelID("W01_C01_L002");
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("IsW01C01L01Running : {0}", e.what()));
        return false;
    }
}

// The ads hear of both losing and regaining the focus, but only a loss can open the pause screen.
// Regaining the focus does not resume the level.
void GameManager::OnApplicationFocus(bool hasFocus) {
    isPaused = !hasFocus;
    AdManager::OnApplicationPauseAds(isPaused);
    if (!hasFocus) CheckForHomeButtonPause();
}

// Takes the same road as a lost focus, without telling the ads.
void GameManager::OnApplicationPauseByEditor(bool pause) {
    isPaused = pause;
    if (pause) CheckForHomeButtonPause();
}

void GameManager::CheckForHomeButtonPause() {
    // The pause needs a running level that may be paused, and a tutorial that ignores the back
    // button blocks it too.
    if (!isPaused || !isGameRunning || !CanPauseGame || ignoreBackForTutorial) return;
    auto pauseScreen = FindObjectOfType<PauseScreenController>();
    // An open pause screen is left alone, so losing the focus twice does not pause twice.
    if (pauseScreen && pauseScreen->object().ActiveInHierarchy()) return;
    if (auto hud = FindObjectOfType<KitchenScreenController>()) hud->Pause();
}
