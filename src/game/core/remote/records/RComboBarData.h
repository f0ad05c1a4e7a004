#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"
#include "game/kitchen/customers/ComboTier.h"

namespace GameRemoteData {

struct RBoosterData {
    int freezTime = 0;
    RECORD(RBoosterData, freezTime)
};

/// The combo bar's tiers and fill rate, and the patience boosters.
struct RComboBarData : RBaseData {
    List<ComboTier> comboTierListDefault;
    float baseFillRate = 0;
    RBoosterData patienceFreezData;
    RBoosterData patienceRefillData;
    RECORD(RComboBarData, comboTierListDefault, baseFillRate, patienceFreezData, patienceRefillData)
};

} // namespace GameRemoteData
