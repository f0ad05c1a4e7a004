#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/store/rewards/RewardItem.h"

#include <string>

namespace Scripts::MilestoneSystem {

/// One milestone of a cuisine: the value to reach and its rewards.
struct Milestone {
    int MilestoneValue = 0;
    List<RewardFramework::RewardItem> Reward;

    RECORD(Milestone, MilestoneValue, Reward)
};

/// The milestones of one cuisine.
struct MilestonesData {
    std::string CuisineId;
    List<Milestone> Milestones;

    RECORD(MilestonesData, CuisineId, Milestones)
};

} // namespace Scripts::MilestoneSystem
