#pragma once
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/remote/config/RemoteConfigControllerData.h"
#include "game/core/remote/files/RemoteFilesDownloadController.h"
#include "game/online/notifications/LocalNotificationController.h"
#include "game/ui/screens/Screens.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class FileStore;
}

/// Installs the built-in remote-configuration records at start-up, lays the values fetched from the service
/// over them, and tells the game each time records were (re)applied. Values fetched during a launch take
/// effect at the first switch to the restaurant screen after the fetch has finished; values activated in an
/// earlier launch take effect at start-up. Values activated by another app version are never applied.
class RemoteConfigController : public Component {
public:
    enum class StatusColor { Yellow, Blue, Green };

    /// How long start-up waits for the analytics and messaging back end before it goes on without it.
    static constexpr float BackendWaitLimitSeconds = 10;

    /// Status hook of the developer overlay: a colour and "RC".
    static inline Event<StatusColor, const std::string&> OnLogEventAction;
    /// Records were applied; the flag tells whether this launch's fetch had finished.
    static inline Event<bool> remoteConfigFetched;
    /// The first apply of the launch is done.
    static inline bool pIsReadyToUse = false;

    /// The built-in records, as authored for this build.
    void SetBuiltInData(com::tarvo::qel::backend::data::RemoteConfigControllerData data);
    /// The same, read by `read` when first needed (at the set-up, after the first scene is drawn) rather than as
    /// the game launches.
    void SetBuiltInData(std::function<com::tarvo::qel::backend::data::RemoteConfigControllerData()> read);
    const com::tarvo::qel::backend::data::RemoteConfigControllerData& remoteConfigControllerData() const;
    /// The record set that this controller installed and overwrites in place.
    const Shared<GameRemoteData::RemoteData>& InstalledData() const { return installed; }

    /// Installs the built-in records and starts the set-up routine; once a launch.
    void StartRemoteDataSetup();
    Routine ProcessRemoteDataSetup();
    /// Overwrites the installed set from the service's active values, reinstalls it and raises
    /// remoteConfigFetched.
    void SetRemoteFetchedData();
    /// The overwrite alone. A record whose document fails keeps all its values.
    void SetFetchedData(GameRemoteData::RemoteData& data);

    static ListenerId RegisterRemoteDataFetchedCallback(Delegate<bool> listener);
    static void UnRegisterRemoteDataFetchedCallback(const Delegate<bool>& listener);
    static void SetEventAction(Delegate<StatusColor, const std::string&> listener);

    /// Notes in the preferences that a first fetch has finished; the elapsed time is not used.
    void FireFetchEvent(float elapsedSeconds);
    /// Authoring aid: writes each built-in record, indented, to "RemoteJson/<type> <field>.json".
    void ConvertToJson(platform::FileStore& writable) const;
    static void Log(std::string_view text);

    /// Called before every screen change: applies this launch's fetched values once, at the first switch to
    /// the restaurant screen after the fetch has finished.
    void OnPreScreenChanged(Screens target);

private:
    void Start() override;
    void StartRemoteFileDownloads();
    Routine ListenToScreenChanges();

    /// Read on first use when a reader was given; until then the reader waits here.
    mutable com::tarvo::qel::backend::data::RemoteConfigControllerData remoteConfigControllerAndroidData;
    mutable std::function<com::tarvo::qel::backend::data::RemoteConfigControllerData()> readBuiltIn;
    Shared<GameRemoteData::RemoteData> installed;
    bool setupStarted = false;
    bool lazyApplyDone = false;
    ListenerId preScreenListener = 0;

    AUTHORED(RemoteConfigController)
};

/// The long-lived holder of the remote-configuration controller, the remote-files downloader and the
/// notification controller. A second holder destroys itself.
class ThirdPartyController : public Component {
public:
    static Ref<ThirdPartyController> Instance() { return instance; }
    static void SetInstance(Ref<ThirdPartyController> value) { instance = std::move(value); }

    Ref<RemoteConfigController> _remoteConfigManager;
    Ref<RemoteFilesDownloadController> _remoteFilesDownloadManager;
    Ref<LocalNotificationController> _notificationController;

private:
    void Awake() override;

    static inline Ref<ThirdPartyController> instance;

    AUTHORED(ThirdPartyController, _remoteConfigManager, _remoteFilesDownloadManager, _notificationController)
};
