#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "game/core/persistence/SaveableObject.h"

#include <string>

namespace AchievementSystem {

enum class AchievementStatus : std::int32_t {
    None = 0,
    Locked = 1,
    Available = 2,
    Active = 3,
    ReadyToClaim = 4,
    Claimed = 5,
    Missed = 6,
};
ENUM_NAMES(AchievementStatus, None, Locked, Available, Active, ReadyToClaim, Claimed, Missed)

/// The progress of one achievement of the loaded list: the count towards the target of its current tier, and the
/// rewards claimed so far (its stars). A new variable counts (`Active`).
struct ACVar {
    std::string _achName;
    std::string name;
    int target = 0;
    int count = 0;
    int currentTierVal = 0;
    AchievementStatus status = AchievementStatus::Active;
    std::string LocalizedText;
    int numberOfStartsActivated = 0;

    ACVar() = default;
    ACVar(std::string achName, std::string varName, int varTarget)
        : _achName(std::move(achName)), name(std::move(varName)), target(varTarget) {}

    void Reset() { count = 0; }
    /// current: the game variable named like the achievement (-1 when there is none); target: `target`.
    void GetStatus(int& current, int& targetOut) const;
    std::string ToString() const;

    RECORD(ACVar, _achName, name, target, count, currentTierVal, status, LocalizedText, numberOfStartsActivated)
};

class ACSaveData : public SaveableObject {
public:
    SAVE_PART_KEY(ACSAVE_DATA)

    List<ACVar> acVars;
    int totalCompleted = 0;
    int totalFailed = 0;
    bool isMigrationDone = false;

    RECORD(ACSaveData, acVars, totalCompleted, totalFailed, isMigrationDone)
};

/// Holds the loaded achievement record for its features.
class ACSaveDataHandler {
public:
    explicit ACSaveDataHandler(Shared<ACSaveData> record) : data(record) {}
    Shared<ACSaveData> GetACVarSaveData() const { return data; }
    Shared<ACSaveData> data;
};

} // namespace AchievementSystem
