#include "game/core/GameBootstrap.h"
#include "game/events/EventManager.h"

#include "base/Errors.h"
#include "base/time/LaunchSteps.h"
#include "engine/assets/SceneLoader.h"
#include "engine/draw/Display.h"
#include "engine/host/GameHost.h"
#include "engine/scene/Object.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/timing/AnalyticsTimerService.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/SingletonHelper.h"
#include "game/core/foundation/timers/TimeTracker.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/fame/FameManager.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/config/RemoteConfigControllerData.h"
#include "game/core/remote/config/RemoteConfigHandler.h"
#include "game/core/remote/files/RemoteFilesDownloadController.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/sprites/RemoteSpritesHandler.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/achievements/ACGameEventManager.h"
#include "game/meta/achievements/AchievementSystemManager.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/meta/challenges/daily/DCGameEventsManager.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/inbox/InboxManager.h"
#include "game/online/notifications/LocalNotificationController.h"
#include "game/online/notifications/NotificationHandler.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "game/online/services/support/InAppReviewService.h"
#include "game/online/services/support/SupportChatManager.h"
#include "game/online/services/update/ForceUpdate.h"
#include "game/online/social/SignInServices.h"
#include "game/store/StoreServices.h"
#include "game/tutorials/triggers/TriggerManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/ProjectInitialization.h"
#include "game/ui/framework/screenflow/ScenePages.h"
#include "game/ui/framework/screenflow/ScreenStack.h"

#include <vector>

namespace {
bool launched = false;
std::vector<Ref<Object>> persistent;

Ref<Object> Persistent(const char* name) {
    auto object = Object::Create(name);
    DontDestroyOnLoad(object);
    persistent.push_back(object);
    return object;
}

/// The popups of a language switch, reached through the popup flow once it exists; before that they show nothing.
LocalizationPopups LanguagePopups() {
    using Kelvane::Popup::Popup;
    using Kelvane::Popup::VxPopupFlow;
    // An empty text leaves the popup's own: the switch names a message but no title, and the ribbon keeps its title.
    auto withTexts = [](const Shared<Popup>& popup, const std::string& title, const std::string& message) {
        Dict<std::string, std::string> texts;
        if (!title.empty()) texts.Add("title_text", title);
        if (!message.empty()) texts.Add("body_text", message);
        if (texts.Empty())
            popup->myPopupDictionary.reset();
        else
            popup->myPopupDictionary = std::move(texts);
        VxPopupFlow::Instance()->ShowPopup(popup, nullptr);
    };
    LocalizationPopups popups;
    popups.showProcessing = [withTexts](const std::string& title, const std::string& message) {
        if (auto flow = VxPopupFlow::Instance()) withTexts(flow->loadingPopup, title, message);
    };
    popups.hideProcessing = [](std::function<void()> onHidden) {
        auto flow = VxPopupFlow::Instance();
        if (!flow) {
            if (onHidden) onHidden();
            return;
        }
        flow->HidePopup(flow->loadingPopup, [onHidden = std::move(onHidden)](int) {
            if (onHidden) onHidden();
        });
    };
    popups.showNoInternet = [] {
        if (auto flow = VxPopupFlow::Instance(); flow && flow->_globalPopups)
            flow->_globalPopups->ShowNoInternetPopup();
    };
    popups.showError = [withTexts](const std::string& title, const std::string& message) {
        if (auto flow = VxPopupFlow::Instance()) withTexts(flow->localizationNotAvailablePopup, title, message);
    };
    return popups;
}
} // namespace

bool GameBootstrap::Launched() {
    return launched;
}

void GameBootstrap::Shutdown() {
    if (!launched) return;
    // Later objects lean on earlier ones, so they go first.
    for (auto it = persistent.rbegin(); it != persistent.rend(); ++it)
        if (*it) DestroyImmediate(*it);
    persistent.clear();
    StoreServices::Remove();
    SignInServices::Remove();
    support::InAppReviewService::UseStoreReview(nullptr);
    ForceUpdate::ForceUpdateChecker::UseStoreUpdate(nullptr);
    SupportChatManager::Use(nullptr, nullptr, {});
    AnalyticsServiceManager::UsePushMessaging(nullptr);
    ForceUpdate::ForceUpdateChecker::pStatus = false;
    Kelvane::RemoteConfig::RemoteConfigHandler::UseService(nullptr);
    AddressableService::Install(nullptr, "");
    // A later launch in this process waits for its own remote settings and cloud save.
    RemoteConfigController::pIsReadyToUse = false;
    com::tarvo::qel::server::core::CloudSaveController::IsReadyToUse = false;
    // The platform's services may go with the launch: nothing keeps reporting to them or reading through them.
    AnalyticsServiceWrapper::Connect({});
    LocalizationManager::Install({});
    GameServices::Install({});
    launched = false;
}

void GameBootstrap::Launch(const GamePlatform& platform) {
    if (launched) throw InvalidOperationError("The game was already launched in this process.");
    launched = true;

    GameServices::Install(platform.services);
    QelDebug::Init();
    AnalyticsServiceWrapper::Connect(platform.analytics);
    if (platform.analytics.service) AnalyticsServiceManager::InitAnalyticsService(*platform.analytics.service);

    LocalizationEnvironment localization;
    localization.buildContent = platform.services.content;
    localization.remoteLocalizationUrl = GameServices::BackendUrl() + "cdn/common/localization";
    localization.popups = LanguagePopups();
    localization.useFonts = [](const std::vector<std::string>& fonts) {
        if (auto* display = Display::Current()) display->UseLanguageFonts({fonts.begin(), fonts.end()});
    };
    LocalizationManager::Install(std::move(localization));
    LocalizationManager::Initialize();
    launch_steps::Mark("localization");
    if (platform.contentDelivery)
        AddressableService::Install(platform.contentDelivery, GameServices::BackendUrl() + "cdn/catalog.json");

    // The build type and its developer settings are fixed here for the whole run, before anything reads them.
    if (!SceneLoader::ContentFolder().empty()) {
        auto settings = SceneLoader::Instantiate("ui/framework/DevSettings");
        DontDestroyOnLoad(settings);
        persistent.push_back(settings);
    }
    auto timers = Persistent(TimersObject);
    timers->AddComponent<TimerFramework::TimerManager>();
    timers->AddComponent<LifeManager>();
    timers->AddComponent<UnlimitedLifeManager>();
    timers->AddComponent<UI::FameManager>();

    AnalyticsServiceManager::UsePushMessaging(platform.pushMessaging);
    Persistent(DataProviderObject)->AddComponent<DataProvider>();
    if (auto facade = DataProvider::instance) facade->saveSystem().FlushInBackground(true);
    auto analytics = Persistent(AnalyticsObject);
    analytics->AddComponent<AnalyticsMediator>();
    analytics->AddComponent<GameEventsManager>();
    // Start-up's spans, such as the remote configuration's, for the analytics of the way into the game.
    analytics->AddComponent<TimeTracker>();
    // On an object of its own: after the first hour of play the tracker destroys its object, and with it nothing else.
    Persistent(PlayTimeObject)->AddComponent<AnalyticsTimerService>();
    Persistent(BackgroundObject)->AddComponent<SingletonHelper>();

    Kelvane::RemoteConfig::RemoteConfigHandler::UseService(platform.remoteConfig);
    auto remote = Persistent(RemoteConfigObject);
    auto holder = remote->AddComponent<ThirdPartyController>();
    auto controller = remote->AddComponent<RemoteConfigController>();
    // Read when the set-up installs them, once the splash screen is drawn: nothing before it reads them.
    controller->SetBuiltInData(
        [] { return com::tarvo::qel::backend::data::RemoteConfigControllerData::Load(GameServices::Content()); });
    holder->_remoteConfigManager = controller;
    auto files = remote->AddComponent<RemoteFilesDownloadController>();
    files->SetHost(DataProvider::instance->RemoteFiles());
    holder->_remoteFilesDownloadManager = files;
    LocalNotificationController::UseService(platform.localNotifications);
    holder->_notificationController = remote->AddComponent<LocalNotificationController>();
    // Hears the fetched records from its Start on, before the first fetch can answer.
    remote->AddComponent<RemoteSpritesHandler>();
    StoreServices::Install(platform.store, platform.rewardedVideo, platform.adAppKey);
    auto game = Persistent(GameManagerObject);
    game->AddComponent<GameManager>();
    game->AddComponent<ChefStreakManager>();
    game->AddComponent<EventManager>();
    // The achievement manager and its matcher, linked both ways.
    auto achievements = Persistent(AchievementsObject);
    auto achievementManager = achievements->AddComponent<AchievementSystem::AchievementSystemManager>();
    auto achievementMatcher = achievements->AddComponent<AchievementSystem::ACGameEventManager>();
    achievementManager->eventsManager = achievementMatcher;
    achievementMatcher->manager = achievementManager;
    Persistent(TriggerManagerObject)->AddComponent<TriggerManager>();
    auto challenges = Persistent(DailyChallengesObject);
    challenges->AddComponent<DailyChallengeSystem::DCGameEventsManager>();
    challenges->AddComponent<DailyChallengeSystem::DailyChallengeSystemManager>();

    Persistent(CloudSaveObject)->AddComponent<com::tarvo::qel::server::core::CloudSaveController>();
    SignInServices::Install(platform.social, platform.games, platform.credentials);
    support::InAppReviewService::UseStoreReview(platform.inAppReview);
    SignInServices::AddComponents(*persistent.back());
    Persistent(InboxObject)->AddComponent<TarvoConnect::Inbox::InboxManager>();
    ForceUpdate::ForceUpdateChecker::UseStoreUpdate(platform.inAppUpdate);
    Persistent(ForceUpdateObject)->AddComponent<ForceUpdate::ForceUpdateChecker>();
    SupportChatManager::Use(platform.supportChat, platform.pushMessaging,
                            {platform.supportAppKey, platform.supportDomain, platform.supportAppId});
    Persistent(SupportChatObject)->AddComponent<SupportChatManager>();
    Persistent(NotificationsObject)->AddComponent<NotificationHandler>();
    // Starts the remote configuration in its Start, after the player-state facade has loaded the save in its own.
    auto startUp = Persistent(StartUpObject)->AddComponent<ProjectInitialization>();

    auto links = Persistent(LinksObject);
    links->AddComponent<GameLink>();
    links->AddComponent<UILink>();
    links->AddComponent<UI::ScreenStackManager>()->_updatedScreenStackManager =
        links->AddComponent<NewScreenStackManager>();

    launch_steps::Mark("persistent objects");
    // A launch without a host (the unit tests) has no content folder to read the cuisines and the interface from.
    if (SceneLoader::ContentFolder().empty()) return;
    CuisineTables::SetContentFolder(SceneLoader::ContentFolder().string());
    // The scenes a returning player's launch passes through after the splash, with their templates, are parsed on a
    // worker while the splash shows, so that their loads only build.
    SceneLoader::ParseScenesAhead({"IntroMenuScene", "AssetLoaderScene", "IntermediateScene", "Game_UI_Scene"});
    for (std::string name : {std::string("audio/") + AudioObject, std::string("framework/") + LoadingObject,
                             std::string("framework/") + EffectsObject}) {
        auto object = SceneLoader::Instantiate("ui/" + name);
        DontDestroyOnLoad(object);
        persistent.push_back(object);
    }
    // The story's progress and its conversations, kept across scene loads.
    auto story = SceneLoader::Instantiate("ui/story/StoryManager");
    DontDestroyOnLoad(story);
    persistent.push_back(story);
    auto tooltips = SceneLoader::Instantiate("ui/tooltips/TooltipManager");
    DontDestroyOnLoad(tooltips);
    persistent.push_back(tooltips);
    auto tours = SceneLoader::Instantiate("ui/tutorials/UITutorialOverlay");
    DontDestroyOnLoad(tours);
    persistent.push_back(tours);
    // Their pictures shown with the splash decode beside the splash's own, so that its first frame only uploads them.
    if (auto* display = Display::Current()) {
        display->SetReadAtLoad(scene_pages::ReadAtLoad);
        for (const auto& object : persistent)
            if (object && object->ActiveSelf()) display->PrefetchPagesOf(*object);
    }
    launch_steps::Mark("interface templates");
    GameHost::SetStartScene(StartScene);
    // The splash shows first; the rest of start-up runs behind it.
    startUp->firstScene = StartScene;
}
