#pragma once
#include "base/Reflect.h"
#include "engine/scene/Object.h"

#include <string>

enum class BuildType { Debug = 0, Release = 1, DebugWithoutAssetBundle = 2 };
ENUM_NAMES(BuildType, Debug, Release, DebugWithoutAssetBundle)

/// The switches of debug output, cheats, tutorials and content sources for one kind of build.
struct DevSettingsData {
    bool useAssetBundle = true;
    bool useBaseData = false;
    bool useCloudStorageApp = false;
    bool useStorage = true;
    bool ifTestAdOn = false;
    bool ifFPSDisplayOn = true;
    bool ifReporterOn = true;
    bool ifKitchenCheatOn = true;
    bool ifDailyChallengeCheatOn = true;
    bool ifShowUITutorial = true;
    bool showDebug = true;
    bool showTutorial = true;
    bool showFoodTutorial = true;
    bool showBurnTutorial = true;
    bool showStorageTrayTutorial = true;
    bool showCoinTutorial = true;
    bool showInGameBoosterTutorial = true;
    bool showCombobarTutorial = true;
    bool showStationUnlockTutorial = true;
    bool showNewCustomerTutorial = true;
    bool showDTFood = true;
    bool showDTBurn = true;
    bool showDTCoin = true;
    bool showDTBooster = true;
    bool showGdprPopup = false;
    RECORD(DevSettingsData, useAssetBundle, useBaseData, useCloudStorageApp, useStorage, ifTestAdOn, ifFPSDisplayOn,
           ifReporterOn, ifKitchenCheatOn, ifDailyChallengeCheatOn, ifShowUITutorial, showDebug, showTutorial,
           showFoodTutorial, showBurnTutorial, showStorageTrayTutorial, showCoinTutorial, showInGameBoosterTutorial,
           showCombobarTutorial, showStationUnlockTutorial, showNewCustomerTutorial, showDTFood, showDTBurn, showDTCoin,
           showDTBooster, showGdprPopup)
};

/// Picks the developer settings of this build at creation; they stay fixed for the run. The settings files are
/// JSON of DevSettingsData in the shipped content, named by their paths; a missing or unreadable file leaves the
/// defaults and is logged.
class DevSettings : public Component {
public:
    static inline Ref<DevSettings> instance;

    BuildType buildType = BuildType::Release;
    std::string devSettingsFile;
    std::string devSettingsFileWithoutAssetBundle;
    std::string releaseSettingsFile;
    /// The file of the ids of tester devices, shipped with the build.
    std::string masterDevicesFile;
    DevSettingsData data;

    /// Whether the kitchen cheats are on; false without an instance.
    static bool IsCheatEnable();
    /// The settings of this build; the defaults (a release build's) without an instance.
    static const DevSettingsData& Current();

protected:
    void Awake() override;
    void OnDestroy() override;

    AUTHORED(DevSettings, devSettingsFile, devSettingsFileWithoutAssetBundle, releaseSettingsFile, masterDevicesFile)
};
