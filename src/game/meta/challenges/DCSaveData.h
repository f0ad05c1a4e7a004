/*
 * Defines the saved daily-challenge record: a list of slots, each with its own count, target and
 * status, beside the overall totals. The handler shares one loaded record among the features, so a
 * change made through it is seen by all holders.
 */
#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "game/core/persistence/SaveableObject.h"

#include <string>
#include <utility>

namespace DailyChallengeSystem {

enum class DailyChallengeStatus : std::int32_t {
    None = 0,
    Locked = 1,
    Available = 2,
    Active = 3,
    ReadyToClaim = 4,
    ClaimedAnimation = 5,
    Claimed = 6,
    Missed = 7,
};
// Repeats the enumerators above in the same order, so a new status has to be entered in both
// places.
ENUM_NAMES(DailyChallengeStatus, None, Locked, Available, Active, ReadyToClaim, ClaimedAnimation, Claimed, Missed)

/// The saved progress of one slot. A slot counts while `Active`.
struct DCVar {
    std::string name;
    std::string category;
    int count = 0;
    int target = 0;
    DailyChallengeStatus status = DailyChallengeStatus::Active;
    int currentCompleteCount = 0;

    DCVar() = default;
    DCVar(std::string challengeName, int challengeTarget, std::string challengeCategory)
        : name(std::move(challengeName)), category(std::move(challengeCategory)), target(challengeTarget) {}

    /// Progress back to 0; the status stays.
    void Reset() {
        // A slot that was ReadyToClaim keeps that status with a count of 0, so a caller that wants
        // it to count again must set Active itself.
        count = 0;
        currentCompleteCount = 0;
    }
    void GetStatus(bool& complete, int& outCount, int& outTarget, DailyChallengeStatus& outStatus) const {
        // Completion is judged by the numbers alone, whatever the status: 5 of 5 is complete even
        // when Missed, and so is a default slot with 0 of 0.
        complete = count >= target;
        outCount = count;
        outTarget = target;
        outStatus = status;
    }
    std::string ToString() const;

    RECORD(DCVar, name, category, count, target, status, currentCompleteCount)
};

class DCSaveData : public SaveableObject {
public:
    SAVE_PART_KEY(DCSAVE_DATA)

    List<DCVar> dcVars;
    List<std::string> completed;
    int freeRerolls = 0;
    int totalCompleted = 0;
    int totalFailed = 0;
    bool ifLaunchedBefore = false;

    RECORD(DCSaveData, dcVars, completed, freeRerolls, totalCompleted, totalFailed, ifLaunchedBefore)
};

/// Holds the loaded daily-challenge record for its features.
class DCSaveDataHandler {
public:
    explicit DCSaveDataHandler(Shared<DCSaveData> record) : data(record) {}
    const Shared<DCSaveData>& GetDCVarSaveData() const { return data; }
    Shared<DCSaveData> data;
};

} // namespace DailyChallengeSystem
