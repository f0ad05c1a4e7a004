/*
 * Runs the fetch as a chain of callbacks: StartRemoteProcess asks the service, OnFetchComplete
 * checks the status and activates, OnActivateComplete records the app version. Each ending, good
 * or bad, sets isDone, which RemoteConfigController polls before its late apply. The static reads
 * use the same file-wide service pointer and work without a fetch.
 */
#include "game/core/remote/config/RemoteConfigHandler.h"

#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/ReachabilityName.h"
#include "platform/prefs/Preferences.h"
#include "platform/services/RemoteConfig.h"

namespace Kelvane::RemoteConfig {

REGISTER(RemoteConfigHandler)

namespace {

// Not owned here, and null until UseService is called.
platform::RemoteConfigService* service = nullptr;

std::string StatusName(platform::RemoteConfigService::FetchStatus status) {
    using S = platform::RemoteConfigService::FetchStatus;
    switch (status) {
    case S::NoFetchYet: return "NoFetchYet";
    case S::Success: return "Success";
    case S::Failure: return "Failure";
    case S::Pending: return "Pending";
    }
    // Reached only for a value outside the enumerators, which is then shown as its number.
    return ToText(static_cast<int>(status));
}

} // namespace

void RemoteConfigHandler::UseService(platform::RemoteConfigService* given) {
    service = given;
}

platform::RemoteConfigService* RemoteConfigHandler::FrcDefaultInstance() {
    return service;
}

void RemoteConfigHandler::StartRemoteProcess() {
    // A build set to its base data runs on the built-in and earlier-activated values only.
    if (_isInProcess || isDone || DevSettings::Current().useBaseData) return;
    _isInProcess = true;
    // Without a service the fetch counts as finished and failed, so code that checks isDone is not
    // held up.
    if (!service) {
        _isInProcess = false;
        isDone = true;
        ReportFailedFetch("NoService", "no remote-configuration service");
        return;
    }
    // The answer comes in a later frame, when the component may be gone; the callbacks therefore
    // test the reference before using it.
    Ref<RemoteConfigHandler> self(this);
    service->Fetch(0, [self](bool) {
        if (self) self->OnFetchComplete();
    });
}

void RemoteConfigHandler::OnFetchComplete() {
    _isInProcess = false;
    auto info = service->Info();
    QelDebug::Log("RemoteConfigHandler : Fetch done : " + StatusName(info.lastStatus), "");
    // The callback's flag is ignored and the service's own status decides, so Pending and
    // NoFetchYet end as failures too.
    if (info.lastStatus != platform::RemoteConfigService::FetchStatus::Success) {
        isDone = true;
        ReportFailedFetch(StatusName(info.lastStatus), info.failureReason);
        return;
    }
    Ref<RemoteConfigHandler> self(this);
    service->Activate([self](bool) {
        if (self) self->OnActivateComplete();
    });
}

void RemoteConfigHandler::OnActivateComplete() {
    // Set only now, not after the fetch, because until activation a read would still give the old
    // values.
    isDone = true;
    QelDebug::Log("RemoteConfigHandler : Activated the values fetched at " + ToText(service->Info().fetchTimeTicks),
                  "");
    // Opens the version check in SetFetchedData. A failed fetch never gets here, so the version
    // noted at the last activation stays.
    SetIsLastFetchValueOfCurrentAppVersion(true);
}

void RemoteConfigHandler::ReportFailedFetch(const std::string& status, const std::string& reason) {
    QelDebug::LogToServer(Format("RemoteConfigHandler : Fetch Fails : status {0} : reason {1} : reachability {2}",
                                 status, reason, ReachabilityName()),
                          LogType::Log, "");
}

std::string RemoteConfigHandler::GetRemoteFetchData(std::string_view name) {
    try {
        // Thrown into the handler below so that a missing service and a failed read end alike;
        // OverwriteRecord takes the empty text as a sign to keep the record.
        if (!service) throw InvalidOperationError("no remote-configuration service");
        return service->Value(name);
    } catch (const std::exception& error) {
        QelDebug::LogError(Format("GetRemoteFetchData : Fails : {0} : {1}", name, error.what()));
        return {};
    }
}

void RemoteConfigHandler::SetDefaultValues(const std::map<std::string, std::string>& defaults) {
    if (service) service->SetDefaults(defaults);
}

bool RemoteConfigHandler::IsLastFetchValueOfCurrentAppVersion() {
    auto& preferences = GameServices::Preferences();
    return preferences.HasKey(AppVersionPreference) &&
           preferences.GetString(AppVersionPreference) == GameServices::AppVersion();
}

void RemoteConfigHandler::SetIsLastFetchValueOfCurrentAppVersion(bool value) {
    if (value) GameServices::Preferences().SetString(AppVersionPreference, GameServices::AppVersion());
}

} // namespace Kelvane::RemoteConfig
