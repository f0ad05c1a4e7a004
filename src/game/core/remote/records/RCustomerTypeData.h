#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"
#include "game/kitchen/customers/CustomerTypeData.h"

class LevelProgress;

namespace GameRemoteData {

/// A range of the player's progress: `start` unlocked and `end` not yet. Equal ends hold nothing.
struct LevelIdRange {
    std::string start;
    std::string end;
    RECORD(LevelIdRange, start, end)
};

/// Replacement customer settings for a range of levels.
struct OverrideCustomerData {
    LevelIdRange overrideId;
    List<CustomerTypeData> customerList;
    RECORD(OverrideCustomerData, overrideId, customerList)
};

/// The customer kinds and their per-level-range overrides.
struct RCustomerTypeData : RBaseData {
    using LevelIdRange = GameRemoteData::LevelIdRange;
    using OverrideCustomerData = GameRemoteData::OverrideCustomerData;

    List<OverrideCustomerData> customerOverrideDataForLevelRange;
    List<CustomerTypeData> customerList;

    /// The base kinds in the base order, each replaced by the first entry of its kind in the first override
    /// whose range holds the player's progress; a copy of `customerList` when no range does.
    List<CustomerTypeData> CheckForOverrideData(const LevelProgress& progress) const;

    RECORD(RCustomerTypeData, customerOverrideDataForLevelRange, customerList)
};

} // namespace GameRemoteData
