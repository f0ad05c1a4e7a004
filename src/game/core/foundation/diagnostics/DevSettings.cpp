/*
 * Chooses one settings file by build type when the component wakes, and fills the data from its
 * JSON. Awake needs its order: the build type is settled with the tester list first, because it
 * decides which file is read. The static getters then serve the result through the shared
 * instance.
 */
#include "game/core/foundation/diagnostics/DevSettings.h"

#include "base/Json.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/devtools/cheats/MasterDeviceHandler.h"
#include "platform/files/FileStore.h"

REGISTER(DevSettings)

void DevSettings::Awake() {
    // A duplicate still reads its settings; they go with its object.
    ClaimSingleInstance(instance, *this);
    // The starting value, which selects the release file unless the step below settles on another
    // type.
    buildType = BuildType::Release;
    std::string testers;
    if (!masterDevicesFile.empty()) {
        auto text = GameServices::Content().Read(masterDevicesFile);
        if (text) testers = *text;
    }
    Try("DevSettings", [&] { com::tarvo::qel::cheats::MasterDeviceHandler::SetBuildEnvironment(buildType, testers); });
    const std::string* path = &releaseSettingsFile;
    if (buildType == BuildType::DebugWithoutAssetBundle) path = &devSettingsFileWithoutAssetBundle;
    if (buildType == BuildType::Debug) path = &devSettingsFile;
    data = DevSettingsData();
    if (path->empty()) return;
    // The throw for a missing file stays inside Try, so waking up still completes.
    Try("DevSettings", [&] {
        auto text = GameServices::Content().Read(*path);
        if (!text) throw InvalidOperationError("No developer settings file " + *path);
        FromJsonOverlay(data, *text);
    });
}

void DevSettings::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

// Tests the instance itself instead of using Current(), whose fallback has ifKitchenCheatOn set to
// true.
bool DevSettings::IsCheatEnable() {
    return instance && instance->data.ifKitchenCheatOn;
}

const DevSettingsData& DevSettings::Current() {
    // Static, so that the returned reference outlives the call.
    static const DevSettingsData defaults;
    return instance ? instance->data : defaults;
}
