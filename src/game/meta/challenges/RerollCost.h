/*
 * Pairs a kind of payment with an amount; a record left at its defaults has the kind None and the
 * amount 0.
 */
#pragma once
#include "base/Reflect.h"

#include <cstdint>

namespace DailyChallengeSystem {

enum class RerollCostType : std::int32_t { None = 0, Free = 1, Ad = 2, Coin = 3, Gem = 4 };
ENUM_NAMES(RerollCostType, None, Free, Ad, Coin, Gem)

/// The price of rerolling a challenge.
struct RerollCost {
    RerollCostType rerollCostType = RerollCostType::None;
    int value = 0;

    RECORD(RerollCost, rerollCostType, value)
};

} // namespace DailyChallengeSystem
