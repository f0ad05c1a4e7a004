#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

struct ChefMilestoneData {
    int noOflevel = 0;
    bool isRewardGiven = false;

    RECORD(ChefMilestoneData, noOflevel, isRewardGiven)
};

/// One layer of the chef streak with its milestones.
struct ChefStreakLayersData {
    List<ChefMilestoneData> milestoneData;

    RECORD(ChefStreakLayersData, milestoneData)
};

/// A time of day.
struct TimeData {
    int _hour = 0;
    int _minute = 0;

    RECORD(TimeData, _hour, _minute)
};
