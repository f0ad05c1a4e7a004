#pragma once
#include "base/Reflect.h"
#include "base/time/DateTime.h"
#include "game/store/rewards/RewardCollection.h"

#include <optional>
#include <string>
#include <string_view>

namespace Pantrova::EventSystem {

/// One scheduled live event. Its times are local times without a zone; both ends count as active.
struct EventSchedule {
    static constexpr const char* DateTimeFormatString = "yyyy-MM-dd HH:mm:ss";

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

    /// Seconds from now to the end; negative after it. 0 when the end time does not read.
    float pRemainingTime() const;
    float pRemainingTime(DateTime now) const;
    bool isActive() const;
    bool isActive(DateTime now) const;
    bool isUpcoming() const;
    bool isUpcoming(DateTime now) const;
    /// The same seconds as pRemainingTime, for the "Event Ends in " countdowns.
    float upcomingTimeLeft() const;
    float upcomingTimeLeft(DateTime now) const;
    /// Whether the player's latest completed level has reached the schedule's unlock level.
    bool isUnlocked() const;
    bool isUnlocked(int world, int cuisine, int level) const;

    /// Logs a time that did not read in the schedule's own format and reports it.
    static void LogError(std::string_view message);
    /// The schedule's time format, else the month-first reading with its failure logged under `prefix`.
    static std::optional<DateTime> ReadTime(const std::string& text, std::string_view prefix);

    RECORD(EventSchedule, Enabled, EventName, ProgressionID, StartTime, EndTime, bundleHashPath, bundleServerPath,
           BundlePath, EventSceneAssetsPath, DependencyAssetsPath, Version, Level, Cusine, District, AccessibilityName)
};

/// The store product of an event key.
struct KeyDetails {
    std::string KeyProductID;
    std::string KeyProductSlashID;
    int KeyProductType = 0;
    int KeyPriceDropPercent = 20;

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
