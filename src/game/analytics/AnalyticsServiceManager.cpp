/*
 * Runs the dependency check and records its answer in the class's static flags.
 */
#include "game/analytics/AnalyticsServiceManager.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "platform/services/Analytics.h"

#include <string>

void AnalyticsServiceManager::InitAnalyticsService(platform::AnalyticsService& service) {
    if (initSuccess || checkInProcess) return;
    // Set before the call, since a callback that runs at once would otherwise have its reset
    // overwritten, which would block a retry.
    checkInProcess = true;
    service.CheckDependencies([](bool available, const std::string& status) {
        initSuccess = available;
        initDone = true;
        checkInProcess = false;
        QelDebug::Log("AnalyticsServiceManager : CheckDependencies : " + status, "");
        if (!available) QelDebug::LogBlocker("AnalyticsServiceManager : InitAnalyticsService : Fails : " + status);
    });
}
