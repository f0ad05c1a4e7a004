#pragma once
#include "base/Reflect.h"

#include <cstdint>
#include <string>

namespace RewardFramework {

/// The kinds of reward; the reward framework names its members.
enum class RewardType : std::int32_t;

/// One reward: its kind and up to three numbers and an id whose meaning depends on the kind.
struct RewardItem {
    RewardType type{};
    int val1 = 0;
    int val2 = 0;
    int val3 = 0;
    std::string valID;

    RECORD(RewardItem, type, val1, val2, val3, valID)
};

} // namespace RewardFramework
