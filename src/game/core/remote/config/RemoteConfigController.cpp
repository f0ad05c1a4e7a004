/*
 * Applies remote values to one shared record set in two passes. StartRemoteDataSetup installs the
 * built-in set and starts a routine that overlays the values already active, then launches this
 * launch's fetch. The second pass waits in OnPreScreenChanged until that fetch is done and the
 * restaurant screen is entered. Both passes go through SetRemoteFetchedData, which overwrites the
 * installed records in place, so holders of the set see the new values.
 */
#include "game/core/remote/config/RemoteConfigController.h"

#include "game/devtools/cheats/DevSettingManager.h"
#include "game/online/backend/CloudSaveDataProvider.h"
#include "game/ui/framework/screenflow/ProjectInitialization.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/config/RemoteConfigHandler.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "platform/device/Device.h"
#include "platform/files/FileStore.h"
#include "platform/prefs/Preferences.h"

#include <utility>

using GameRemoteData::RemoteData;
using Kelvane::RemoteConfig::RemoteConfigHandler;

REGISTER(RemoteConfigController)
REGISTER(ThirdPartyController)

void RemoteConfigController::SetBuiltInData(com::tarvo::qel::backend::data::RemoteConfigControllerData data) {
    // Drops a waiting reader, which would otherwise replace this data at the next access.
    readBuiltIn = nullptr;
    remoteConfigControllerAndroidData = std::move(data);
}

void RemoteConfigController::SetBuiltInData(
    std::function<com::tarvo::qel::backend::data::RemoteConfigControllerData()> read) {
    readBuiltIn = std::move(read);
}

const com::tarvo::qel::backend::data::RemoteConfigControllerData&
RemoteConfigController::remoteConfigControllerData() const {
    // The exchange empties readBuiltIn before the call, so a reader runs once at most, even if it
    // throws. The members are mutable because this happens inside a const getter.
    if (readBuiltIn) remoteConfigControllerAndroidData = std::exchange(readBuiltIn, nullptr)();
    return remoteConfigControllerAndroidData;
}

void RemoteConfigController::StartRemoteDataSetup() {
    if (setupStarted) return;
    setupStarted = true;
    installed = remoteConfigControllerData().remoteData;
    if (auto facade = DataProvider::instance) facade->SetRemoteData(installed);
    Log("InitiateRemoteConfigFetch start");
    AnalyticsMediator::FireEvent("remote_config_fetch_requested");
    StartRoutine(ProcessRemoteDataSetup());
    OnLogEventAction(StatusColor::Yellow, "RC");
}

Routine RemoteConfigController::ProcessRemoteDataSetup() {
    // A back end that reported failure, or never answers, must not hold start-up for ever.
    co_await AnalyticsServiceManager::WaitForService(BackendWaitLimitSeconds);
    if (!AnalyticsServiceManager::IsServiceInitSuccess()) Log("The analytics back end is not ready; going on");

    // Runs before the fetch is started below, so this pass can only apply values activated in an
    // earlier launch.
    SetRemoteFetchedData();
    // Set before the completion call, so that code run by it already sees the controller as ready.
    pIsReadyToUse = true;
    if (ProjectInitialization::instance) ProjectInitialization::instance->OnDependentProcessComplete();
    RemoteConfigHandler::SharedInstance()->StartRemoteProcess();
    OnLogEventAction(StatusColor::Blue, "RC");
}

// The order matters: records are overwritten first, then reinstalled, and only then are listeners
// told, so they read the new values. The event is raised even when SetFetchedData skipped the
// overlay.
void RemoteConfigController::SetRemoteFetchedData() {
    if (installed) SetFetchedData(*installed);
    if (auto facade = DataProvider::instance) facade->SetRemoteData(installed);
    remoteConfigFetched(RemoteConfigHandler::SharedInstance()->isDone);
    com::tarvo::qel::server::core::CloudSaveDataProvider::SetFacebookRewardData();
    com::tarvo::qel::server::core::CloudSaveDataProvider::SetPreRegisterRewardData();
}

namespace {

// Lays one record's document over it. The document is read into a copy first, so that one that fails
// part-way leaves the record as it was; a good one is then written into the shared record in place.
template <class R>
void OverwriteRecord(std::string_view field, Shared<R>& record) {
    // Declared outside the try so that the handler can log the document; it is still empty if the
    // failure came before the read.
    std::string text;
    try {
        R& target = record.Get();
        text = RemoteConfigHandler::GetRemoteFetchData(target.dataKey);
        if (text.empty()) {
            QelDebug::LogError("Fetch Data Is Null Or Empty : " + std::string(field) + " " + text);
            return;
        }
        R updated = target;
        FromJsonOverlay(updated, text);
        target = std::move(updated);
    } catch (const std::exception& error) {
        QelDebug::LogError(Format("Set Remote Data Fails : {0} = {1} {2}", field, text, error.what()));
    }
}

} // namespace

void RemoteConfigController::SetFetchedData(RemoteData& data) {
    // Keeps values made for one app version off another. After an update from version A to B the
    // preference still holds A, so the built-in records stand until B has activated a fetch of its
    // own.
    if (!RemoteConfigHandler::IsLastFetchValueOfCurrentAppVersion()) return;
    ForEachField(data, [](std::string_view field, auto& record) { OverwriteRecord(field, record); });
}

ListenerId RemoteConfigController::RegisterRemoteDataFetchedCallback(Delegate<bool> listener) {
    return remoteConfigFetched.Add(std::move(listener));
}

void RemoteConfigController::UnRegisterRemoteDataFetchedCallback(const Delegate<bool>& listener) {
    remoteConfigFetched.Remove(listener);
}

void RemoteConfigController::SetEventAction(Delegate<StatusColor, const std::string&> listener) {
    OnLogEventAction.Add(std::move(listener));
}

void RemoteConfigController::FireFetchEvent(float) {
    try {
        // isDone is also true after a failed fetch, so the stored 1 means that a fetch ended, not
        // that values arrived.
        if (!RemoteConfigHandler::SharedInstance()->isDone) return;
        GameServices::Preferences().SetInt(RemoteConfigHandler::FirstFetchPreference, 1);
    } catch (const std::exception& error) {
        QelDebug::LogError(Format("RC - event error - {0}", error.what()));
    }
}

void RemoteConfigController::ConvertToJson(platform::FileStore& writable) const {
    // Going through the getter runs a reader that is still waiting. Once values have been applied,
    // the files show the overwritten records, because the set is changed in place.
    ForEachField(*remoteConfigControllerData().remoteData, [&](std::string_view field, const auto& record) {
        using R = std::remove_cvref_t<decltype(*record)>;
        if (!record) return;
        writable.Write("RemoteJson/" + std::string(TypeName<R>()) + " " + std::string(field) + ".json",
                       WriteJson(ToJsonValue(*record), 2));
    });
}

void RemoteConfigController::Log(std::string_view text) {
    QelDebug::Log("RemoteConfigController : " + std::string(text), "");
}

void RemoteConfigController::Start() {
    StartRoutine(ListenToScreenChanges());
}

Routine RemoteConfigController::ListenToScreenChanges() {
    // The game's flow is made with the intro menu, after this controller.
    co_await WaitUntil([] { return static_cast<bool>(UI::VxScreenFlow::_sMyscreenFlow); });
    // OnPreScreenChanged is public and may already have done the late apply during the wait; then
    // there is nothing left to listen for.
    if (!lazyApplyDone)
        preScreenListener = UI::VxScreenFlow::_sMyscreenFlow->beforeScreenChanged.Add(
            this, &RemoteConfigController::OnPreScreenChanged);
}

// Every early return leaves lazyApplyDone false, so a later switch tries again. If the first
// switch to the restaurant comes while the fetch is running, nothing happens; the next one after
// isDone turns true applies the values.
void RemoteConfigController::OnPreScreenChanged(Screens target) {
    if (lazyApplyDone || target != Screens::Resturant) return;
    if (!RemoteConfigHandler::SharedInstance()->isDone) return;
    if (com::tarvo::qel::devsettings::DevSettingManager::pauseRemoteConfigLazyLoading) return;
    // Set before the apply, so that a screen change caused by one of its listeners cannot start a
    // second one.
    lazyApplyDone = true;
    SetRemoteFetchedData();
    // Must follow the apply, since the downloader is initialised from the installed set and needs
    // the new values.
    StartRemoteFileDownloads();
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) flow->beforeScreenChanged.Remove(preScreenListener);
    OnLogEventAction(StatusColor::Green, "RC");
    Log("OnPreScreenChanged : New fetched data is loaded");
}

void RemoteConfigController::StartRemoteFileDownloads() {
    auto holder = ThirdPartyController::Instance();
    // There is no second try: lazyApplyDone is already set by now, so a holder or downloader
    // missing at this moment means no downloads are started from here in this launch.
    if (!holder || !holder->_remoteFilesDownloadManager || !installed) return;
    Try("RemoteFilesDownloadController.InitData",
        [&] { holder->_remoteFilesDownloadManager->InitData(GameRemoteData::RemoteDataHandler(installed)); });
}

void ThirdPartyController::Awake() {
    Try("KeepDisplayAwake", [] { GameServices::Device().KeepDisplayAwake(); });
    // SameAs covers an instance set to this very holder earlier through SetInstance, which must
    // not destroy itself. A real duplicate returns before it is marked to survive scene loads.
    if (instance && !instance.SameAs(Ref<ThirdPartyController>(this))) {
        Destroy(ObjectRef());
        return;
    }
    instance = Ref<ThirdPartyController>(this);
    DontDestroyOnLoad(ObjectRef());
}
