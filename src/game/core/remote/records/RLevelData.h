#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"

namespace GameRemoteData {

/// Customers and level time added when the player continues.
struct GraceLevelData {
    int extraCustomers = 0;
    int extraTime = 0;
    RECORD(GraceLevelData, extraCustomers, extraTime)
};

/// One continue offer; lookups go by position, `retryCount` only labels it.
struct AttemptCount {
    int retryCount = 0;
    int retryCost = 0;
    std::string costType;
    bool videoAdEnabled = false;
    GraceLevelData graceLevelData;
    RECORD(AttemptCount, retryCount, retryCost, costType, videoAdEnabled, graceLevelData)
};

/// The continue offers of a failed level: entry n serves the n-th continue, the last also every later one.
struct LevelFail {
    List<AttemptCount> attemptData;
    RECORD(LevelFail, attemptData)
};

struct RLevelData : RBaseData {
    LevelFail subGoalFailData;
    LevelFail mainGoalFailData;
    /// The failure count of a level at which the failed-level screen prompts the upgrade shop.
    int levelFailUpgradePopupFrequency = 0;
    RECORD(RLevelData, subGoalFailData, mainGoalFailData, levelFailUpgradePopupFrequency)
};

} // namespace GameRemoteData
