#pragma once
#include "base/Reflect.h"
#include "game/store/rewards/RewardCollection.h"

#include <string>

namespace Pantrova::EventSystem {

/// One scheduled live event.
struct EventSchedule {
    bool Enabled = false;
    std::string EventName;
    std::string ProgressionID;
    std::string StartTime;
    std::string EndTime;
    std::string bundleHashPath;
    std::string bundleServerPath;
    std::string BundlePath;
    std::string EventSceneAssetsPath;
    std::string DependencyAssetsPath;
    int Version = 0;
    int Level = 0;
    int Cusine = 0;
    int District = 0;
    std::string AccessibilityName;

    RECORD(EventSchedule, Enabled, EventName, ProgressionID, StartTime, EndTime, bundleHashPath, bundleServerPath,
           BundlePath, EventSceneAssetsPath, DependencyAssetsPath, Version, Level, Cusine, District, AccessibilityName)
};

/// The store product of an event key.
struct KeyDetails {
    std::string KeyProductID;
    std::string KeyProductSlashID;
    int KeyProductType = 0;
    int KeyPriceDropPercent = 0;

    RECORD(KeyDetails, KeyProductID, KeyProductSlashID, KeyProductType, KeyPriceDropPercent)
};

/// One level of the carnival event: its rewards and narrations.
struct CarnivelEventLevel {
    RewardFramework::RewardCollection NormalRewards;
    RewardFramework::RewardCollection SpecialRewards;
    std::string LevelStartNarration;
    std::string LevelEndNarration;

    RECORD(CarnivelEventLevel, NormalRewards, SpecialRewards, LevelStartNarration, LevelEndNarration)
};

} // namespace Pantrova::EventSystem
