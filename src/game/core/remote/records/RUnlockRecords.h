#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"
#include "game/meta/milestones/MilestonesData.h"

#include <string_view>

class LevelProgress;

/// One gate of a hub button: the progress from which it is enabled.
struct RButtonConfigData {
    std::string buttonId;
    int world = 0;
    int cuisine = 0;
    int level = 0;
    RECORD(RButtonConfigData, buttonId, world, cuisine, level)
};

namespace GameRemoteData {

struct RemoteForceEnableButton {
    std::string buttonRefKey;
    std::string minimumLevelIDToEnable;
    RECORD(RemoteForceEnableButton, buttonRefKey, minimumLevelIDToEnable)
};

/// Buttons forced on from a minimum level.
struct RForceEnableButtonData : RBaseData {
    bool enableFeature = false;
    List<RemoteForceEnableButton> forceEnableButtonList;

    /// The first entry of the key has its level unlocked and the feature is on; false without an entry.
    bool ShouldEnableButtonForcefully(std::string_view buttonKey, const LevelProgress& progress) const;

    RECORD(RForceEnableButtonData, enableFeature, forceEnableButtonList)
};

/// Level ids from which the upgrade badges of the three upgrade tabs may show.
struct RCTAUnlockControl : RBaseData {
    bool isFeatureEanble = false;
    std::string ctaUnlockIDForKitchen;
    std::string ctaUnlockIDForInterior;
    std::string ctaUnlockIDForDecor;

    /// Off or an empty id: false. A malformed id is logged and counts as unlocked.
    bool CheckCTAUnlockID(std::string_view levelId, const LevelProgress& progress) const;

    RECORD(RCTAUnlockControl, isFeatureEanble, ctaUnlockIDForKitchen, ctaUnlockIDForInterior, ctaUnlockIDForDecor)
};

/// The gates of hub buttons.
struct RButtonsConfig : RBaseData {
    bool enableButtonConfig = false;
    List<RButtonConfigData> buttonConfigData;
    RECORD(RButtonsConfig, enableButtonConfig, buttonConfigData)
};

struct StationControlItem {
    std::string iD;
    List<int> unlockLevels;
    RECORD(StationControlItem, iD, unlockLevels)
};

/// The unlock levels of stations.
struct RStationControlData : RBaseData {
    using Item = StationControlItem;

    bool isRemoteStationCtrl = false;
    List<Item> Items;
    RECORD(RStationControlData, isRemoteStationCtrl, Items)
};

/// The milestone rewards per cuisine.
struct RMilestoneSystemData : RBaseData {
    bool IsFeatureEnabled = false;
    std::string UnlockLevel;
    List<Scripts::MilestoneSystem::MilestonesData> MilestonesData;
    RECORD(RMilestoneSystemData, IsFeatureEnabled, UnlockLevel, MilestonesData)
};

enum class FeatureName : std::int32_t {
    None = 0,
    Achievement = 1,
    DailyChallenge = 2,
    ChefStreak = 3,
    DideziviEvent = 4
};
ENUM_NAMES(FeatureName, None, Achievement, DailyChallenge, ChefStreak, DideziviEvent)

struct AnticipationStruct {
    FeatureName featureName = FeatureName::None;
    bool isAnticipationEnable = false;
    std::string anitcipationUnlockLevel;

    /// On, and its level unlocked.
    bool CheckIfFeatureAnticipationUnlock(const LevelProgress& progress) const;

    RECORD(AnticipationStruct, featureName, isAnticipationEnable, anitcipationUnlockLevel)
};

/// Teasers of features before they unlock.
struct RAnticipationData : RBaseData {
    using FeatureName = GameRemoteData::FeatureName;
    using AnticipationStruct = GameRemoteData::AnticipationStruct;

    List<AnticipationStruct> featureAnticipationInfo;

    /// The first entry of the feature's teaser state; false without an entry.
    bool GetFeatureAnticipationStatus(FeatureName feature, const LevelProgress& progress) const;

    RECORD(RAnticipationData, featureAnticipationInfo)
};

} // namespace GameRemoteData
