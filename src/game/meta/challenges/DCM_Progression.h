#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/store/rewards/RewardItem.h"

#include <string>

namespace DailyChallengeSystem {

struct DailyChallengeMilestone {
    List<RewardFramework::RewardItem> reward;
    int numberOfQuests = 0;

    RECORD(DailyChallengeMilestone, reward, numberOfQuests)
};

struct DailyChallengeMilestoneData {
    List<DailyChallengeMilestone> milestoneList;

    int GetMilestoneCount() const { return milestoneList.Count(); }
    void AddMilestone(const DailyChallengeMilestone& milestone) { milestoneList.Add(milestone); }

    RECORD(DailyChallengeMilestoneData, milestoneList)
};

} // namespace DailyChallengeSystem

/// The player's daily-challenge milestone progress, saved inside the player record. Times are local times
/// written "dd-MM-yyyy HH:mm:ss"; a new record has both at the smallest date-time.
struct DCM_Progression {
    DailyChallengeSystem::DailyChallengeMilestoneData completedMilestones;
    int currentMilestoneProgression = 0;
    std::string previousMilestoneCompletionTime = "01-01-0001 00:00:00";
    std::string timerChangeTime = "01-01-0001 00:00:00";
    int completedQuestToday = 0;
    bool isFtueCompleted = false;

    RECORD(DCM_Progression, completedMilestones, currentMilestoneProgression, previousMilestoneCompletionTime,
           timerChangeTime, completedQuestToday, isFtueCompleted)
};
