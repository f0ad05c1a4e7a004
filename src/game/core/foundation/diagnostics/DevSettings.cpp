#include "game/core/foundation/diagnostics/DevSettings.h"

#include "base/Json.h"
#include "game/core/foundation/logging/QelDebug.h"

REGISTER(DevSettings)

void DevSettings::Awake() {
    if (instance && instance.TryGet() != this)
        Destroy(ObjectRef());
    else {
        instance = Ref<DevSettings>(this);
        DontDestroyOnLoad(object().Root());
    }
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
    if (instance.TryGet() == this) instance.Reset();
}

bool DevSettings::IsCheatEnable() {
    return instance && instance->data.ifKitchenCheatOn;
}
