#include "game/core/foundation/diagnostics/DevSettings.h"

#include "base/Json.h"
#include "game/core/foundation/singletons/SingleInstance.h"

REGISTER(DevSettings)

void DevSettings::Awake() {
    // A duplicate still reads its settings; they go with its object.
    ClaimSingleInstance(instance, *this);
    buildType = BuildType::Release;
    // TODO(devtools): MasterDeviceHandler.SetBuildEnvironment(buildType, masterDevicesFile) makes a listed tester
    // device a Debug build.
    const std::string* text = &releaseSettingsFile;
    if (buildType == BuildType::DebugWithoutAssetBundle) text = &devSettingsFileWithoutAssetBundle;
    if (buildType == BuildType::Debug) text = &devSettingsFile;
    data = DevSettingsData();
    if (!text->empty()) Try("DevSettings", [&] { FromJsonOverlay(data, *text); });
}

void DevSettings::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

bool DevSettings::IsCheatEnable() {
    return instance && instance->data.ifKitchenCheatOn;
}
