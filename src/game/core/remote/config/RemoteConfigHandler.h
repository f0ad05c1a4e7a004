#pragma once
#include "game/core/foundation/singletons/SingletonComponent.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {
class RemoteConfigService;
}

namespace Kelvane::RemoteConfig {

/// Talks to the remote-configuration service: one fetch a launch, its activation, reading one parameter, and
/// whether the active values belong to the running app version. One instance (SharedInstance), kept across
/// scene loads. Main thread only; the service answers in later frames.
class RemoteConfigHandler : public SingletonComponent<RemoteConfigHandler> {
public:
    static constexpr std::string_view AppVersionPreference = "IsLastFetchValueOfCurrentAppVersion";
    static constexpr std::string_view FirstFetchPreference = "RC_First_Fetch";

    /// The service to talk to; none makes every fetch fail and every read empty. It must outlive its use.
    static void UseService(platform::RemoteConfigService* service);
    /// The service in use, or nullptr.
    static platform::RemoteConfigService* FrcDefaultInstance();

    /// Starts this launch's fetch unless one runs or has finished.
    void StartRemoteProcess();
    /// The active value of the parameter as text; empty, with an error logged, when it cannot be read.
    static std::string GetRemoteFetchData(std::string_view name);
    static void SetDefaultValues(const std::map<std::string, std::string>& defaults);

    /// The active values were fetched by the running app version.
    static bool IsLastFetchValueOfCurrentAppVersion();
    /// True records the running app version; false does nothing.
    static void SetIsLastFetchValueOfCurrentAppVersion(bool value);

    /// This launch's fetch has finished, with success or failure.
    bool isDone = false;
    bool _isInProcess = false;

private:
    void OnFetchComplete();
    void OnActivateComplete();
    void ReportFailedFetch(const std::string& status, const std::string& reason);

    AUTHORED(RemoteConfigHandler)
};

} // namespace Kelvane::RemoteConfig
