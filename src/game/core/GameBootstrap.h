#pragma once
#include "game/analytics/AnalyticsServiceWrapper.h"
#include "game/core/foundation/GameServices.h"

namespace platform {
class ContentDelivery;
class RemoteConfigService;
class StoreClient;
class RewardedVideoService;
class SocialNetwork;
class GamesSignIn;
class InAppReviewService;
class InAppUpdateService;
class SupportChat;
class PushMessaging;
class LocalNotificationService;
class CredentialStore;
} // namespace platform

/// What the game needs from the platform at launch. Every service must outlive the game.
struct GamePlatform {
    GameServiceSet services;
    AnalyticsSinks analytics;
    platform::RemoteConfigService* remoteConfig = nullptr;
    platform::StoreClient* store = nullptr;
    platform::RewardedVideoService* rewardedVideo = nullptr;
    platform::SocialNetwork* social = nullptr;
    platform::GamesSignIn* games = nullptr;
    /// The store's in-app review; without one a review request fails and the store page opens.
    platform::InAppReviewService* inAppReview = nullptr;
    /// The store's in-app update information; without one no update is known.
    platform::InAppUpdateService* inAppUpdate = nullptr;
    /// The support chat and the push messages that carry support's answers; without them help writes a mail.
    platform::SupportChat* supportChat = nullptr;
    platform::PushMessaging* pushMessaging = nullptr;
    /// The device's local notifications; without them no reminder is scheduled.
    platform::LocalNotificationService* localNotifications = nullptr;
    /// The support account: build settings.
    std::string supportAppKey;
    std::string supportDomain;
    std::string supportAppId;
    platform::CredentialStore* credentials = nullptr;
    /// The ad service's application key: a build setting.
    std::string adAppKey;
    /// The keyed content of the content network; its catalog is "cdn/catalog.json" of the backend.
    platform::ContentDelivery* contentDelivery = nullptr;
};

/// The one place that starts the game on its platform: installs the services and creates the long-lived objects
/// in their order, each kept across scene loads. Timers ("Timers": the timer service with the life, unlimited-life
/// and fame managers) come before the player state ("DataProvider"), so that the facade can hand the timer service
/// its store when it loads; the analytics bus ("Analytics": the analytics mediator and the gameplay event bus) and
/// the play-time tracker ("PlayTime", alone on its object, which it destroys after the first hour of play) read the
/// facade as they wake; the remote configuration ("ThirdPartyController"), the game
/// manager ("GameManager", kept for the run: a kitchen scene's own copy hands it its food template and goes) and
/// the cloud save follow, then the start-up sequence ("ProjectInitialization"), which starts the remote
/// configuration once the save is loaded, so that its first installation grants a fresh save its first-run values. Then
/// the links of the screens, and the interface made from its templates: sound ("AudioController"), the loading overlay
/// ("LoadingManager") and the fly-to-counter effects ("FlyVFXManager"). The first scene is "SplashScreen".
class GameBootstrap {
public:
    /// Once a process, before the first frame; a second call throws InvalidOperationError.
    static void Launch(const GamePlatform& platform);
    static bool Launched();
    /// Destroys the long-lived objects at once and removes the services, while the services still live; the
    /// app calls it before it lets them go.
    static void Shutdown();

    /// The names of the long-lived objects, in creation order.
    static constexpr const char* TimersObject = "Timers";
    static constexpr const char* DataProviderObject = "DataProvider";
    static constexpr const char* AnalyticsObject = "Analytics";
    static constexpr const char* PlayTimeObject = "PlayTime";
    static constexpr const char* BackgroundObject = "SingletonHelper";
    static constexpr const char* RemoteConfigObject = "ThirdPartyController";
    static constexpr const char* GameManagerObject = "GameManager";
    static constexpr const char* AchievementsObject = "Achievements";
    static constexpr const char* TriggerManagerObject = "TriggerManager";
    static constexpr const char* DailyChallengesObject = "DailyChallenges";
    static constexpr const char* CloudSaveObject = "CloudSaveController";
    static constexpr const char* InboxObject = "InboxManager";
    static constexpr const char* ForceUpdateObject = "ForceUpdateChecker";
    static constexpr const char* SupportChatObject = "SupportChatManager";
    static constexpr const char* NotificationsObject = "NotificationHandler";
    static constexpr const char* StartUpObject = "ProjectInitialization";
    static constexpr const char* LinksObject = "Links";
    /// Made from the templates of the same name: sound in ui/audio/, the other two in ui/framework/.
    static constexpr const char* AudioObject = "AudioController";
    static constexpr const char* LoadingObject = "LoadingManager";
    static constexpr const char* EffectsObject = "FlyVFXManager";

    static constexpr const char* StartScene = "SplashScreen";
};
