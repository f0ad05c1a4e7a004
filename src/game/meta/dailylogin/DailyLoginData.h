#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/time/DateTime.h"
#include "game/store/rewards/RewardCollection.h"

#include <string>

struct RDailyRewardData;

namespace DailyLoginReward {

/// The calendar's progress and its days. The day state (index, start of the day, collected flag) lives in the
/// player record; the days come from the built-in calendar or the remote one, grow past the last milestone by
/// repeating its last span, and carry what was granted on past days from the claim record.
class DailyLoginData {
public:
    static constexpr const char* QelCategory = "DailyLoginReward";
    static constexpr const char* DateTimeFormatString = "dd-MM-yyyy HH:mm:ss";
    /// The in-save text of the claims: entries joined by ",", fields by "$".
    static constexpr const char* ClaimedRewardDataKey = "ClaimedRewardData";

    List<int> Milestones;
    /// The calendar; the built-in one until set up.
    Shared<RewardFramework::RewardData> DailyReward;
    int IsCollectedForToday = 0;
    DateTime LastDateTime;
    int LastDayIndex = -1;
    std::string ClaimedRewardData;
    List<std::string> WorldIdList;
    /// For each day, the configured day it repeats (itself for the configured days).
    List<int> DayOrigin;

    /// The remote record; none before remote data exists.
    static Shared<RDailyRewardData> RemoteData();

    void SavePrefData();
    void RetreivePrefData();
    void SetAndRetreiveData();
    /// Lays the remote calendar over the built-in one, reads the milestones, grows the days past today and
    /// re-applies the claims. Throws on a calendar that can't hold today (see the controller).
    void SetRewardData();
    List<int> GetMileStones() const;
    /// The milestones of a text; 7, 30, 60, 90 when any piece is not a number.
    static List<int> ParseMileStones(const std::string& text);
    void CurrentDayCollectedDataGetter();
    void CurrentDayCollectedDataSetter(int dayIndex, int rewardIndexCount, int rewardType, int val1, int val2, int val3,
                                       const std::string& worldId);

    /// The days as built; empty without a calendar.
    List<RewardFramework::DailyRewardCollectionDays>& Days();
    /// Reads the built-in calendar file.
    static Shared<RewardFramework::RewardData> LoadBuiltInCalendar(const std::string& file);
    /// The stored start of the day: the exact stored form, else any common form, else the device's clock.
    static DateTime ReadStoredDate(const std::string& text);
};

} // namespace DailyLoginReward
