#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/store/rewards/RewardItem.h"

#include <string>

namespace RewardFramework {

/// Rewards granted together; `chance` weighs it against the other collections of a list.
struct RewardCollection {
    float chance = 0;
    List<RewardItem> list;

    RECORD(RewardCollection, chance, list)
};

/// Named collections, one of which is drawn by their chances.
struct RewardCollectionList {
    std::string name;
    List<RewardCollection> list;

    RECORD(RewardCollectionList, name, list)
};

/// The named rewards of a daily challenge.
struct DailyQuestRewardCollection {
    std::string name;
    List<RewardItem> list;

    RECORD(DailyQuestRewardCollection, name, list)
};

} // namespace RewardFramework
