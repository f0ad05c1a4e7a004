#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/store/rewards/RewardItem.h"

#include <string>

namespace RewardFramework {

/// Rewards granted together; `chance` weighs it, in percent, against the other collections of a list.
struct RewardCollection {
    float chance = 0;
    List<RewardItem> list;

    void AddRewardItem() { list.Add(RewardItem{}); }
    /// Removes the last item; nothing when empty.
    void RemoveRewardItem();
    /// Multiplies every item in place.
    RewardCollection& operator*=(float factor);

    RECORD(RewardCollection, chance, list)
};

/// Named collections, one of which is drawn by their chances: a chest or a wheel.
struct RewardCollectionList {
    std::string name;
    List<RewardCollection> list;

    void AddRewardCollection() { list.Add(RewardCollection{}); }
    void RemoveRewardCollection();
    /// The chances add up to 100.
    bool Verify() const;

    RECORD(RewardCollectionList, name, list)
};

/// The named rewards of a daily challenge.
struct DailyQuestRewardCollection {
    std::string name;
    List<RewardItem> list;

    DailyQuestRewardCollection() = default;
    explicit DailyQuestRewardCollection(List<RewardItem> items) : list(std::move(items)) {}
    void AddRewardItem() { list.Add(RewardItem{}); }
    void RemoveRewardItem();
    DailyQuestRewardCollection& operator*=(float factor);

    RECORD(DailyQuestRewardCollection, name, list)
};

/// The rewards of one day of the daily-login calendar.
struct DailyRewardCollectionDays {
    List<RewardItem> Reward;

    void AddRewardItem() { Reward.Add(RewardItem{}); }
    void RemoveRewardItem();
    DailyRewardCollectionDays& operator*=(float factor);

    RECORD(DailyRewardCollectionDays, Reward)
};

/// The whole daily-login calendar.
struct RewardData {
    List<DailyRewardCollectionDays> Days;
    RECORD(RewardData, Days)
};

/// Whether percent weights add up to 100 within float tolerance.
bool ChancesMakeHundred(const List<float>& chances);

} // namespace RewardFramework
