/*
 * Takes the player from the loading screen into the hub, the world map or an event. Start launches
 * a sequence that waits for initialization, makes a transition plan if none is set, and copies it
 * to transitionData for the download. An event's catalog is read first, then the scene's size
 * decides between a download and going straight on, and the scene type picks the loader that
 * switches screens and closes the plan with SceneChanged. A failure opens a popup whose two
 * buttons lead back into the same sequence. Callbacks hold a Ref to the loader and test it, since
 * they can fire after it is gone.
 */
#include "game/ui/framework/loading/AssetLoaderScreenLoader.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/CustomizationConstants.h"
#include "game/core/foundation/timers/TimeTracker.h"
#include "game/meta/story/StoryManager.h"
#include "game/online/notifications/NotificationHandler.h"
#include "game/tutorials/ui/UITutorialAnalytics.h"

#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/events/EventManager.h"
#include "game/events/event_system/EventOnTheFlyManager.h"
#include "game/online/backend/InternetChecker.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/loading/DisplayLoadingTask.h"
#include "game/ui/framework/loading/LoadingManager.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/ProjectInitialization.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/worldmap/downloads/AssetDownloadPopups.h"
#include "platform/content/ContentDelivery.h"

REGISTER(AssetLoaderScreenLoader)

namespace {

// Seconds for the bar to run from where it stands to full once the scene's content is ready.
constexpr float fullBarSeconds = 0.01f;
// Seconds an event waits between its content being ready and the switch to its screen.
constexpr float eventSceneDelay = 1;
// Seconds between closing the download offer and planning a scene again.
constexpr float retryAfterCancel = 2;

// Used unchecked, so the loaders below need the screen flow to exist before they run.
UI::VxScreenFlow& Flow() {
    return *UI::VxScreenFlow::_sMyscreenFlow;
}

/// A world the player has no completion record in yet is opened first.
void UnlockWorldIfNew(DataProvider& data, int world) {
    if (!data.GetProgressionHandler()->CheckUnlock(world, 0, 0)) data.UnlockWorld(world);
}

/// A player whose latest completion is the very first level has not played yet.
void CheckNewUser(const DataProvider& data) {
    int world = 0, cuisine = 0, level = 0;
    data.GetLatestLevelID(world, cuisine, level);
    // The flag is only set here, not cleared: a player with later progress leaves whatever value
    // it already had.
    if (world == 0 && cuisine == 0 && level == 0) Customization::CustomizationConstants::isNewUser = true;
}

// True on a new player's first launch whatever the stored state, or when the market is unlocked
// and the state is below 2. With the market open, state 1 gives true and state 2 gives false.
// Without remote data or its customization config the market counts as closed, which leaves only
// the first-launch case.
bool IsPlayOnBoarding(const DataProvider& data) {
    bool market = false;
    if (data.remoteDataHandler)
        if (auto config = data.remoteDataHandler->GetPlayerCustomizationConfigData())
            market = data.CheckUnlockWithLevelID(config->marketUnlockLevel);
    int state = data.GetPlayer_PrefNew("pc_onboardState");
    auto flag = [](bool value) { return value ? "True" : "False"; };
    QelDebug::Log(Format("IsPlayOnBoarding - CustomizationConstants.isNewUser = {0} :",
                         flag(Customization::CustomizationConstants::isNewUser)) +
                  Format("SceneSwitch.ifFirstTime = {0} : ", flag(UI::SceneSwitch::ifFirstTime)) +
                  Format("PlayOnboardForExistingUser = {0} :", flag(market)) +
                  Format("PlayerCustomization_OnBoardingState = {0}", state));
    // LoadGameScene clears ifFirstTime when it sends the player to dress the chef, so this half
    // stops holding from then on.
    bool firstLaunch = Customization::CustomizationConstants::isNewUser && UI::SceneSwitch::ifFirstTime;
    return firstLaunch || (market && state < 2);
}

/// A player who starts the game with the wardrobe in it is no returning player: the hub's welcome back, which tells
/// players of an earlier game that the wardrobe is coming, is not for them. They dress the chef at this first
/// launch.
void MarkNewPlayer(DataProvider& data) {
    if (!Customization::CustomizationConstants::isNewUser || !UI::SceneSwitch::ifFirstTime) return;
    // A value above zero in either preference means the onboarding has moved on or the mark is
    // already made, so nothing is written or saved again. State 0, which LoadGameScene puts in
    // place of a negative one, still passes.
    if (data.GetPlayer_PrefNew("pc_onboardState") > 0 || data.GetPlayer_PrefNew("pc_UserExistWelcomeBack") > 0) return;
    data.SetPlayer_PrefNew("pc_UserExistWelcomeBack", 1);
    data.SaveGameAsyncList({GameDataEnum::PREF_STORAGE});
}

// Removes the pair that ShowDownloadInfo registers, Close and Download together, so neither button
// keeps a handler from an earlier offer.
void UnRegisterCuisineInfoCallbacks() {
    if (auto link = PopupLink::instance) {
        link->UnRegisterCuisineInfoPopupCloseClickCallback();
        link->UnRegisterCuisineInfoPopupDownloadClickCallback();
    }
}

void ShowLoading() {
    if (auto loading = LoadingManager::instance) loading->ShowLoading();
}

} // namespace

// Looks the handler up on each call; the data provider and its transition handler must both exist
// by the time Start runs.
TransitionHandler& AssetLoaderScreenLoader::Transitions() const {
    return *DataProvider::instance->transitionHandler;
}

void AssetLoaderScreenLoader::Start() {
    ShowLoading();
    DataProvider::instance->WorldCuisineChanged();
    // Comes before the sequence starts, because the sequence asks sizes and downloads through this
    // service.
    AddressableService::Init({});
    StartRoutine(StartLoadSceneSequence());
}

Routine AssetLoaderScreenLoader::StartLoadSceneSequence() {
    auto initialised = [] {
        auto init = ProjectInitialization::instance;
        return init && init->AllInitializationDone;
    };
    // Start-up is mostly complete by the time the screen shows: then the bundles are looked at in this frame.
    if (!initialised()) co_await WaitUntil(initialised);
    // Runs after initialization and before a scene is planned; the steps that follow no longer
    // wait for start-up.
    Customization::AssetBundleDataHandler::Instance().Initialise();
    if (auto tracker = FindObjectOfType<TimeTracker>())
        AnalyticsMediator::Remote_config_init(tracker->GetTimer(TIMERIDS::REMOTECONFIGINIT));
    QelDebug::Log("Bundle Phase started");
    CheckLoadBundlesIfRequired();
}

// Names the scene without making a plan: nextSceneToLoad and the notification flag stay as they
// are, so asking early does not change what CheckLoadBundlesIfRequired does later. A plan already
// set wins, then the reminder's world map, then the current world and cuisine. Without a data
// provider or transition handler the name is empty.
std::string AssetLoaderScreenLoader::SceneItWouldLoad() {
    auto data = DataProvider::instance;
    if (!data || !data->transitionHandler) return {};
    if (const auto& next = data->transitionHandler->nextSceneToLoad) return next->sceneName;
    auto type = NotificationHandler::openWorldMapFromNotif ? SCENETYPE::WORLD : SCENETYPE::GAME;
    return TransitionHandler::GetTransitionData(type, data->worldNumber(), data->cuisineNumber()).sceneName;
}

// Starts reads for the hub before the loader reaches it. It gives up whenever another screen would
// come first, since the pictures would then be read for nothing; reads that were kept are let go
// by DropKeptReads at the end of the load or on a failure.
void AssetLoaderScreenLoader::ReadHubAhead(bool screen) {
    auto data = DataProvider::instance;
    // Only the launch's own plan: a scene planned already, the world map or the chef's dressing show something else.
    if (!data || !data->transitionHandler || data->transitionHandler->nextSceneToLoad ||
        NotificationHandler::openWorldMapFromNotif || IsPlayOnBoarding(*data))
        return;
    // The same condition by which LoadGameSceneAfterOnBoarding chooses the narrative: an episode
    // number of 0 or more with either status set. Keep the two alike, or the read-ahead and the
    // screen shown will disagree.
    if (auto link = GameLink::instance;
        link && link->GetEpisodeNumber() >= 0 && (link->GetNarrativeStatus() || link->GetEpisodeNarrativeStatus()))
        return;
    auto scene = SceneItWouldLoad();
    AddressableService::ReadKeptScenePicturesAhead(scene);
    // The hub's screen, as the cuisines' interface scene builds it.
    if (screen)
        AddressableService::ReadKeptSceneScreenAhead(scene,
                                                     SceneLoader::ContentFolder() / "ui/screens/ResturantScreen.yaml");
}

void AssetLoaderScreenLoader::CheckLoadBundlesIfRequired() {
    // A plan already set is kept, which is how a retry goes back to the same scene and how
    // LoadTheGroupBefore gets its own choice loaded.
    if (!Transitions().nextSceneToLoad) {
        // Opened from the idle-earning reminder: the world map, where the earnings wait.
        if (NotificationHandler::openWorldMapFromNotif) {
            // Cleared as it is used, so the reminder steers one plan only; if that plan is
            // dropped, the next one is the normal initial scene.
            NotificationHandler::openWorldMapFromNotif = false;
            Transitions().SetInitialSceneWorldMap();
        } else {
            Transitions().SetInitialScene();
        }
    }
    StartDownload();
}

void AssetLoaderScreenLoader::StartDownload() {
    // Always the plan in force now: after Close on the failed popup it names the group to go back to.
    transitionData = Transitions().nextSceneToLoad;
    // The download offer is still up, so the download starts from its close callback.
    // HideDownloadInfo clears the flag, and the return keeps the download from being started a
    // second time below.
    if (popupDownloadInfoCallbackRegistered) {
        Ref<AssetLoaderScreenLoader> self(this);
        HideDownloadInfo([self] {
            if (self) self->StartDownloadAfterCuisinePopupClosed();
        });
        return;
    }
    StartSequentialDownlod();
}

void AssetLoaderScreenLoader::StartDownloadAfterCuisinePopupClosed() {
    StartSequentialDownlod();
}

void AssetLoaderScreenLoader::IntializeAssetBundleSizeCheck() {
    // The size query needs a scene name, so a plan is made when there is none.
    if (!Transitions().nextSceneToLoad) Transitions().SetInitialScene();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): set just above
    std::string scene = Transitions().nextSceneToLoad->sceneName;
    QelDebug::Log("Download - " + scene);
    Ref<AssetLoaderScreenLoader> self(this);
    AddressableService::GetAddressableSize(scene, [self](AsyncOperationStatus status, float megabytes) {
        if (!self || status != AsyncOperationStatus::Succeeded) return;
        // Small downloads are not worth a question: 0.4 MB starts at once, while 1 MB or more
        // shows the offer first. DownloadScene asks for the size again for itself.
        if (megabytes < 1)
            self->StartDownload();
        else
            self->ShowDownloadInfo(megabytes);
    });
}

void AssetLoaderScreenLoader::ShowDownloadInfo(float megabytes) {
    auto translate = [](const std::string& key) { return LocalizationManager::GetTranslation(key, "Common_UI"); };
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): set before the size query, kept until the scene changes
    const auto& next = *Transitions().nextSceneToLoad;
    auto& data = *DataProvider::instance;
    // The size is cut to one decimal before it goes into the translated pattern, so 12.34 is shown
    // as 12.3.
    std::string size = Format(translate("Key_DownloadSize"), Format("{0:F1}", megabytes));
    currentCuisineID = EventManager::IsInsideEvent()
                           ? EventManager::CurrentEvent
                           : data.ConvertCuisineNumberToCuisineID(next.worldNUmber, next.cuisineNumber);
    std::string name;
    // An event's download names the event, not the cuisine its record's numbers would point at.
    if (EventManager::IsInsideEvent())
        name = translate("EventKitchen_Name_" + EventManager::CurrentEvent);
    else if (auto cuisines = data.remoteDataHandler ? data.remoteDataHandler->GetCuisineData() : nullptr) {
        // The name list is flat with four cuisines to a world: world 2, cuisine 1 is entry 2 * 4 +
        // 1 = 9. An index outside the list leaves the name empty instead of reading past its end.
        auto index = static_cast<std::ptrdiff_t>(next.worldNUmber) * 4 + next.cuisineNumber;
        if (index >= 0 && index < cuisines->locCuisineName.Count()) name = translate(cuisines->locCuisineName[index]);
    }
    std::string text = translate("AssetBundleCuisineInfo_DownoadToEnter") + " " + name;
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups && popups->_globalPopups)
        popups->_globalPopups->ShowCuisineInfoPopup(name, text, currentCuisineID, true, size, true);
    Ref<AssetLoaderScreenLoader> self(this);
    if (auto link = PopupLink::instance) {
        link->RegisterCuisineInfoPopupCloseClickCallback([self] {
            if (self) self->CancelDownload();
        });
        link->RegisterCuisineInfoPopupDownloadClickCallback([self] {
            if (self) self->StartDownload();
        });
    }
    // StartDownload and OnDisable read this flag to learn that an offer is up and has to be taken
    // down first.
    popupDownloadInfoCallbackRegistered = true;
}

// Takes the offer down and then runs closed, which must hold a callable. The flag and button
// handlers go first, so a second tap during the closing finds nothing to call. Without a popup
// controller closed runs at once, so the caller's next step still happens.
void AssetLoaderScreenLoader::HideDownloadInfo(std::function<void()> closed) {
    popupDownloadInfoCallbackRegistered = false;
    UnRegisterCuisineInfoCallbacks();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups && popups->_globalPopups)
        popups->_globalPopups->HideCuisineInfoPopup([closed](int) { closed(); });
    else
        closed();
}

void AssetLoaderScreenLoader::CancelDownload() {
    Ref<AssetLoaderScreenLoader> self(this);
    HideDownloadInfo([self] {
        if (self) self->TryAgainAfterCancel();
    });
}

void AssetLoaderScreenLoader::TryAgainAfterCancel() {
    // Without this the next check would find the old plan and go on with it; emptied, it makes a
    // new one once the wait in TryAgain is over.
    Transitions().nextSceneToLoad.reset();
    StartRoutine(TryAgain());
}

Routine AssetLoaderScreenLoader::TryAgain() {
    co_await WaitSeconds(retryAfterCancel);
    CheckLoadBundlesIfRequired();
}

void AssetLoaderScreenLoader::StartSequentialDownlod() {
    // An event's scenes are listed in the event's own catalog, which is read first.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): StartDownload sets it first
    if (transitionData->sceneType == SCENETYPE::EVENT && EventManager::IsInsideEvent()) {
        // An event with no schedule found skips the catalog and goes directly to DownloadScene.
        if (const auto* schedule = EventManager::FindSchedule(EventManager::CurrentEvent)) {
            // Set before the catalog is requested, so the load already runs with this event's
            // path.
            EventManager::SetEventLoadDownloadPath(*schedule);
            Ref<AssetLoaderScreenLoader> self(this);
            AddressableService::LoadCatalog(
                Pantrova::EventSystem::EventOnTheFlyManager::CatalogPath(*schedule),
                [self](bool loaded) {
                    if (!self) return;
                    if (!loaded) {
                        self->OnDownloadFailed();
                        return;
                    }
                    self->DownloadScene();
                },
                false);
            // The catalog callback carries on with DownloadScene; falling through would start the
            // download before the catalog is read.
            return;
        }
    }
    DownloadScene();
}

void AssetLoaderScreenLoader::DownloadScene() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): StartDownload sets it first
    std::string scene = transitionData->sceneName;
    QelDebug::Log("Download - " + scene);
    DisplayLoadingTask::SetProgressBarLoading();
    Ref<AssetLoaderScreenLoader> self(this);
    AddressableService::GetAddressableSize(scene, [self, scene](AsyncOperationStatus status, float megabytes) {
        if (!self) return;
        // A size that could not be asked says nothing of what the device holds: only a scene that ships with the
        // game loads from what is here; any other is offered again through the download-failed popup.
        if (status != AsyncOperationStatus::Succeeded && !std::filesystem::exists(SceneLoader::ScenePath(scene))) {
            self->OnDownloadFailed();
            return;
        }
        // A successful answer of 0.3 MB needs a download, 0 MB does not. A failed query that got
        // this far belongs to a scene shipped with the game, so it also goes on without one.
        const bool required = status == AsyncOperationStatus::Succeeded && megabytes > 0;
        QelDebug::Log(Format("IsDownload Required - {0}", required ? "True" : "False"));
        if (!required) {
            self->OnBundleLoadingCompleted();
            return;
        }
        self->download = AddressableService::DownlaodAddressable(
            scene, [](float progress) { QelDebug::Log(Format("Progress - {0}", progress)); },
            [self](AsyncOperationStatus status) {
                if (self) self->OnAddressableLoad(static_cast<int>(status));
            });
    });
}

// Takes the status as a number and turns it back into the enum; anything other than Succeeded is
// handled as a failure.
void AssetLoaderScreenLoader::OnAddressableLoad(int status) {
    auto result = static_cast<AsyncOperationStatus>(status);
    QelDebug::Log(Format("Addressable Result - {0}", EnumName(result)));
    if (result == AsyncOperationStatus::Succeeded)
        OnBundleLoadingCompleted();
    else
        OnDownloadFailed();
}

void AssetLoaderScreenLoader::OnBundleLoadingCompleted() {
    ShowLoading();
    // The bar and its text are touched only while a loading task is on show; the load itself goes
    // on either way.
    if (auto loading = LoadingManager::instance; loading && loading->LoadingTaskRef) {
        auto task = loading->LoadingTaskRef;
        Ref<Slider> bar = task->progressSliderBar;
        // The bar glides to 1 over the short tween while the text jumps to its final value at
        // once.
        Tween::To<float>(
            *bar, [bar] { return bar->value; }, [bar](float v) { bar->SetValue(v); }, 1.0f, fullBarSeconds);
        task->loadingTaskText->SetText("100 %");
    }
    switch (Transitions().GetNextSceneBundlename().sceneType) {
    // The event loader is a routine that waits first, so this method runs to its end before the
    // event's screen switch; the other two switch within this call.
    case SCENETYPE::EVENT: StartRoutine(LoadEventSceneWithDelay()); break;
    case SCENETYPE::GAME: LoadGameScene(); break;
    default: LoadWorldScene(); break;
    }
    // ShowDownloadInfo fills currentCuisineID, so a load that showed no offer does not report from
    // a fresh loader.
    if (currentCuisineID.find("W01_C02") != std::string::npos)
        UITutorialAnalytics::FireUITutAnalytics("C2_Asset_pop_up_download_completed");
    // The pages of the scene entered have taken their reads by now.
    AddressableService::DropKeptReads();
}

void AssetLoaderScreenLoader::LoadGameScene() {
    auto& data = *DataProvider::instance;
    data.SetLastEnteredCuisineID();
    // Has to come before MarkNewPlayer and IsPlayOnBoarding, which both read the flag it sets.
    CheckNewUser(data);
    // A negative state becomes 0, which still counts as below 2 and so keeps the onboarding due.
    if (data.GetPlayer_PrefNew("pc_onboardState") < 0) data.SetPlayer_PrefNew("pc_onboardState", 0);
    // Has to run before the branch below clears ifFirstTime, as it does nothing once that is
    // false.
    MarkNewPlayer(data);
    Customization::CustomizationConstants::IsOnBoardingPaying = false;
    const auto& next = Transitions().GetNextSceneBundlename();
    if (IsPlayOnBoarding(data)) {
        // A new player (or one whose market opened before the avatar came) dresses the chef first; the story's
        // first episode is opened for the conversation that follows.
        UI::SceneSwitch::ifFirstTime = false;
        UI::SceneSwitch::gameSceneName = next.sceneName;
        // A negative episode number means that the story has not begun; a player already in an
        // episode is not moved on to the next.
        if (auto link = GameLink::instance; link && link->GetEpisodeNumber() < 0)
            if (auto story = StoryModule::StoryManager::instance.TryGet()) story->GoNextEpisode(true);
        // Leaves the dressing screen with no screen to go back to.
        Flow().backScreenElement = nullptr;
        Customization::CustomizationConstants::IsOnBoardingPaying = true;
        Flow().SwitchToScreen(Flow().PlayerCustomizationPrefab);
        // Comes after the scene name has been stored, because the plan is kept only until the
        // scene changes. The other loaders keep the same order.
        Transitions().SceneChanged();
        return;
    }
    LoadGameSceneAfterOnBoarding();
}

void AssetLoaderScreenLoader::LoadGameSceneAfterOnBoarding() {
    auto& data = *DataProvider::instance;
    // Reads the plan afresh, so it must still be set when this is called.
    const auto& next = Transitions().GetNextSceneBundlename();
    UnlockWorldIfNew(data, next.worldNUmber);
    // The narrative follows when it is pending; a story that has not begun yet (before the onboarding opens its
    // first episode) has nothing to play.
    bool narrative = false;
    if (auto link = GameLink::instance)
        narrative = link->GetEpisodeNumber() >= 0 && (link->GetNarrativeStatus() || link->GetEpisodeNarrativeStatus());
    // Written before the switch together with the scene name, so the screen that opens finds both.
    data.shouldShowNarrationAfterLoadingScreen = narrative;
    UI::SceneSwitch::gameSceneName = next.sceneName;
    // Its pictures are read while the loading screen comes up and the scene is built.
    AddressableService::ReadScenePicturesAhead(next.sceneName);
    // With a narrative pending the hub is not opened here; its scene name is already stored for
    // later.
    Flow().SwitchToScreen(narrative ? Flow().narrativeScreenMainMenu : Flow().resturantScreen);
    Transitions().SceneChanged();
}

void AssetLoaderScreenLoader::LoadWorldScene() {
    auto& data = *DataProvider::instance;
    const auto& next = Transitions().GetNextSceneBundlename();
    UI::SceneSwitch::worldSceneName = next.sceneName;
    AddressableService::ReadScenePicturesAhead(next.sceneName);
    // The world is opened before it becomes the current one, and WorldCuisineChanged follows only
    // when the new numbers are in place.
    UnlockWorldIfNew(data, next.worldNUmber);
    data.ChangeCurrentCuisine(next.worldNUmber, next.cuisineNumber);
    data.WorldCuisineChanged();
    Flow().SwitchToScreen(Flow().worldScreen);
    Transitions().SceneChanged();
}

Routine AssetLoaderScreenLoader::LoadEventSceneWithDelay() {
    co_await WaitSeconds(eventSceneDelay);
    // The plan is read after the wait, so it has to survive until then; that is why SceneChanged
    // stands at the end of this routine and not in the caller.
    UI::SceneSwitch::eventSceneName = Transitions().GetNextSceneBundlename().sceneName;
    AddressableService::ReadScenePicturesAhead(UI::SceneSwitch::eventSceneName);
    // The first match wins: a request for the map goes before map progression, so with both true
    // the map opens. An event with neither goes straight to its game screen.
    if (EventManager::EnterMapScene)
        Flow().SwitchToScreen(Flow().mapEventScreen);
    else if (EventManager::HasMapProgression())
        Flow().SwitchToScreen(Flow().powerupSelectScreen);
    else
        Flow().SwitchToScreen(Flow().gameEventScreen);
    Transitions().SceneChanged();
}

void AssetLoaderScreenLoader::OnDownloadFailed() {
    // The scene will not be entered now, so the reads kept for it are given up.
    AddressableService::DropKeptReads();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups && popups->_globalPopups) popups->_globalPopups->AssetDownloadFailedPopup("");
    Ref<AssetLoaderScreenLoader> self(this);
    auto link = PopupLink::instance;
    // Without the popup link there are no buttons to answer, so nothing further is registered.
    if (!link) return;
    link->RegisterAssetBundleDownloadFailedPopupClosedCallback([self] {
        if (self) self->AssetBundleDownloadFailedClosedClicked();
    });
    link->RegisterAssetBundleDownloadFailedTryAgainClickedCallback([self] {
        if (self) self->AssetBundleDownloadFailedTryAgainClicked();
    });
    // With the background tap off, the player leaves through the popup's buttons, whose handlers
    // were registered just above.
    if (auto failed = link->assetDownloadFailed) failed->DisableBgTapCancel();
}

// Takes back the handlers this loader gave to the shared popup link, so they do not outlast it
// there. The offer's pair is removed only if it was registered, and the flag is cleared with it,
// so a later StartDownload does not try to close an offer.
void AssetLoaderScreenLoader::OnDisable() {
    if (auto link = PopupLink::instance) {
        link->UnRegisterAssetBundleDownloadFailedPopupClosedCallback();
        link->UnRegisterAssetBundleDownloadFailedTryAgainClickedCallback();
    }
    if (popupDownloadInfoCallbackRegistered) {
        popupDownloadInfoCallbackRegistered = false;
        UnRegisterCuisineInfoCallbacks();
    }
}

void AssetLoaderScreenLoader::AssetBundleDownloadFailedClosedClicked() {
    OnceTheFailedPopupHides(&AssetLoaderScreenLoader::LoadTheGroupBefore);
}

// Shared by both buttons of the failed popup: hides it, then calls the given member function if
// the loader still exists.
void AssetLoaderScreenLoader::OnceTheFailedPopupHides(void (AssetLoaderScreenLoader::*next)()) {
    // The popup goes first: a load that fails again at once shows it anew only once it is gone.
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    Ref<AssetLoaderScreenLoader> self(this);
    auto then = [self, next](int) {
        if (self) ((*self).*next)();
    };
    if (popups && popups->assetBundleDownloadFailedPopup->popupObject)
        popups->HidePopup(popups->assetBundleDownloadFailedPopup, then);
    else
        then(-1);
}

void AssetLoaderScreenLoader::LoadTheGroupBefore() {
    // Left first, so that the checks for a running event further along the sequence no longer take
    // the event's path.
    if (EventManager::IsInsideEvent()) EventManager::ExitEvent();
    auto& transitions = Transitions();
    // Goes back to the group loaded last. On the first load there is none, so the plan that failed
    // stays and is tried again.
    if (transitions.currentLoaded) transitions.nextSceneToLoad = transitions.currentLoaded;
    if (transitions.nextSceneToLoad)
        DataProvider::instance->ChangeCurrentCuisine(transitions.nextSceneToLoad->worldNUmber,
                                                     transitions.nextSceneToLoad->cuisineNumber);
    StartRoutine(StartLoadSceneSequence());
}

void AssetLoaderScreenLoader::AssetBundleDownloadFailedTryAgainClicked() {
    OnceTheFailedPopupHides(&AssetLoaderScreenLoader::OnRetryDownload);
}

void AssetLoaderScreenLoader::OnRetryDownload() {
    // Offline, an event's content cannot come: the player leaves the event for the group loaded before.
    if (EventManager::IsInsideEvent() && !com::tarvo::qel::server::core::InternetChecker::isInternetAvailable) {
        EventManager::ExitEvent();
        StartRoutine(StartLoadSceneSequence());
        return;
    }
    // The plan is left untouched, so the same scene is attempted again.
    StartRoutine(RetryAfterTheFailedPopup());
}

Routine AssetLoaderScreenLoader::RetryAfterTheFailedPopup() {
    // Once the closed popup is gone, a failure at once can open it again.
    co_await WaitUntil([] {
        // Looked up anew at each check, since the popup flow can go away during the wait; without
        // one there is nothing to wait for.
        auto popups = Kelvane::Popup::VxPopupFlow::Instance();
        return !popups || !popups->assetBundleDownloadFailedPopup->popupObject;
    });
    CheckLoadBundlesIfRequired();
}
