#pragma once
#include "base/time/WallClock.h"
#include "local/content/CachedContentDelivery.h"
#include "local/events/LocalReporting.h"
#include "local/services/AutomaticDialogs.h"
#include "local/services/LocalInAppReview.h"
#include "local/services/LocalInAppUpdate.h"
#include "local/services/LocalNotifications.h"
#include "local/services/LocalPushMessaging.h"
#include "local/services/LocalRewardedVideo.h"
#include "local/services/LocalSignIn.h"
#include "local/services/LocalStore.h"
#include "local/services/LocalSupportChat.h"
#include "local/services/ServerFileStorage.h"
#include "local/services/ServerRemoteConfig.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/FileCredentialStore.h"
#include "platform/device/SdlClipboard.h"
#include "platform/files/DataFolder.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/FilePreferences.h"
#include "platform/services/ServiceControl.h"

#include <memory>
#include <optional>

namespace local {

class LocalServer;

struct DesktopServicesOptions {
    /// The writable folder; DefaultDataFolder() when not given.
    std::optional<std::string> dataFolder;
    /// The writable folder already claimed by the caller, used instead of `dataFolder`: a launch claims it before
    /// its window opens and starts the rest of the services meanwhile.
    std::shared_ptr<platform::DataFolder> claimedData;
    /// The read-only data folder shipped with the game (the content build's output): its "GlobalConfigData.json",
    /// the store's "store-prices.json", and the content that ships in the build, found by the same relative path
    /// as in the content network.
    std::string contentFolder = "build/content";
    /// The files the local server serves: "GlobalConfigData.json", "remote-config/" and the content network "cdn/".
    std::string servedFolder = "content/served";
    /// The game token the backend requests carry. A local server in this process requires it; when none is given,
    /// it gets a random one of its own at every start (GameToken()).
    std::string gameToken;
    /// The key the local sign-ins sign their tokens with, the one the backend checks them under: the shared
    /// server's key when `backendUrl` names one. Without it the local server in this process uses its own (kept in
    /// its folder), and with another backend the tokens are signed under a random key, which that backend refuses.
    std::string signInKey;
    /// When set, the backend to use whatever the configuration names, and no local server starts: several games
    /// on one machine then share one server.
    std::optional<std::string> backendUrl;
    /// The program that shows a due notification on the desktop; empty shows none.
    std::string notifier = "notify-send";
};

/// Everything that answers the platform's interfaces on a desktop, built in order and owned together. The game
/// runs completely with no account and no internet: unless the global configuration names a backend address,
/// the local server runs inside this process and BackendUrl() is its address.
class DesktopServices {
public:
    /// Throws platform::PlatformError with a message for the player when the data folder cannot be used.
    explicit DesktopServices(DesktopServicesOptions options);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    /// Delivers the answers that are due; the frame loop calls it once per frame, before the update.
    void Poll();
    /// Writes changed preferences, on a worker thread that the frame never waits for; the frame loop calls it at the
    /// end of a frame and at quit, and the services write what is still queued before they go. A write the disk
    /// refuses (full, or made read-only while the game runs) keeps the changes for the next Save to write again, and
    /// the game plays on: Save answers the failure's message the first time it meets it, for the log, else nothing.
    std::string Save();
    /// Writes changed preferences and waits until the worker has them on disk, as a reader of the files after the
    /// game has ended would find them. Throws PlatformError when they could not be written.
    void SettlePreferences();

    /// The base address of the backend, ending with "/".
    const std::string& BackendUrl() const { return backendUrl; }
    /// The game token that backend requests carry: the one given, else the local server's own.
    const std::string& GameToken() const { return gameToken; }
    /// Whether the local server runs in this process.
    bool RunsLocalServer() const { return server != nullptr; }

    platform::DataFolder& Data() { return *data; }
    platform::FileStore& Content() { return content; }
    platform::Preferences& Preferences() { return preferences; }
    /// Messages for the player or the log about what was damaged at the start (the preferences file, the store's
    /// price list, its pending purchases); the game runs on with what could be read.
    const std::vector<std::string>& Problems() const { return problems; }
    platform::Device& Device() { return device; }
    platform::Clipboard& Clipboard() { return clipboard; }
    platform::CredentialStore& Credentials() { return credentials; }
    platform::ServiceControl& Control() { return control; }
    AdjustableClock& Clock() { return clock; }
    platform::HttpClient& Http() { return http; }
    platform::Reachability& Reachability() { return reachability; }
    platform::AnalyticsService& Analytics() { return reporting; }
    LocalReporting& Reporting() { return reporting; }
    platform::CrashReporter& Crashes() { return reporting; }
    platform::AttributionService& Attribution() { return reporting; }
    platform::SocialAppEvents& SocialEvents() { return reporting; }
    platform::ContentDelivery& ContentDelivery() { return contentDelivery; }
    platform::StoreClient& Store() { return store; }
    platform::RewardedVideoService& RewardedVideo() { return video; }
    platform::SocialNetwork& Social() { return social; }
    platform::GamesSignIn& Games() { return games; }
    platform::InAppReviewService& Review() { return review; }
    LocalInAppUpdate& Update() { return update; }
    LocalSupportChat& Support() { return support; }
    LocalPushMessaging& Push() { return push; }
    LocalNotifications& Notifications() { return notifications; }
    platform::RemoteConfigService& RemoteConfig() { return *remoteConfig; }
    platform::CloudFileStorage& FileStorage() { return *fileStorage; }

    /// The dialogs of the store, the video and the sign-ins from now on; they must outlive this object. Until the
    /// interface layer hands its own in, the dialogs answer by themselves as AutomaticDialogs do.
    void UseDialogs(platform::ServiceDialogs& drawn) { dialogs.target = &drawn; }
    AutomaticDialogs& Automatic() { return automaticDialogs; }

    /// The local test account's profile picture in the read-only data folder.
    static constexpr const char* ProfilePicturePath = "services/profile-picture.png";
    /// The backend address the configuration names, the writable folder's copy first as the game reads it;
    /// empty when none is named.
    static std::string ConfiguredBackend(const platform::FileStore& writable, const platform::FileStore& shipped);

private:
    struct ForwardingDialogs : platform::ServiceDialogs {
        platform::ServiceDialogs* target = nullptr;
        void Ask(const Question& question, std::function<void(bool)> onAnswer) override {
            target->Ask(question, std::move(onAnswer));
        }
        void PlayVideo(double seconds, std::function<void(bool)> onEnd) override {
            target->PlayVideo(seconds, std::move(onEnd));
        }
    };

    /// First, so that the members after it can report while they are made.
    std::vector<std::string> problems;
    /// The last write failure Save answered, so that a disk that keeps refusing is told of once.
    std::string saveFailure;
    std::shared_ptr<platform::DataFolder> data;
    platform::DiskFileStore content;
    platform::DiskFileStore contentCache;
    platform::FilePreferences preferences;
    platform::DesktopDevice device;
    platform::FileCredentialStore credentials;
    platform::SdlClipboard clipboard;
    platform::ServiceControl control;
    AdjustableClock clock;
    platform::CurlHttpClient http;
    platform::DesktopReachability reachability;
    LocalReporting reporting;
    CachedContentDelivery contentDelivery;
    AutomaticDialogs automaticDialogs;
    ForwardingDialogs dialogs;
    LocalStore store;
    LocalRewardedVideo video;
    /// Before the sign-ins, which sign with it; its key is set once the backend is known.
    SignInTokens signInTokens;
    LocalSocialNetwork social;
    LocalGamesSignIn games;
    LocalInAppReview review;
    LocalInAppUpdate update;
    LocalSupportChat support;
    LocalPushMessaging push;
    LocalNotifications notifications;
    std::unique_ptr<LocalServer> server;
    std::string backendUrl;
    std::string gameToken;
    std::unique_ptr<ServerRemoteConfig> remoteConfig;
    std::unique_ptr<ServerFileStorage> fileStorage;
};

} // namespace local
