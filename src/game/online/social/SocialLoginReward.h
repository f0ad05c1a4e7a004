#pragma once
#include "base/Reflect.h"

#include <string>

namespace FacebookLoginSystem {

/// The reward for a first social login.
struct SocialLoginReward {
    std::string rewardType;
    int rewardAmount = 0;

    RECORD(SocialLoginReward, rewardType, rewardAmount)
};

} // namespace FacebookLoginSystem
