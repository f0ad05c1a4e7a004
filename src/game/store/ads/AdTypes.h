#pragma once
#include "base/Reflect.h"

#include <cstdint>

/// Where an ad request comes from; reported with every ad event.
enum class PointName : std::int32_t {
    NONE = 0,
    HUD = 1,
    REDUCEDELIVERYTIME = 2,
    COINMULTIPLIER = 3,
    LIVESCREEN = 4,
    POWERUPSCREEN = 5,
    LEVELGOALSCREEN = 6,
    CONTINUE = 7,
    UPGRADE = 8,
    WORLD = 9,
    SPINWHEEL = 10,
    DECOR = 11,
    DAILYCHALLENGE = 12,
    DAILYREWARD = 13,
    SPINREWARDMULTIPLIER = 14,
    STREAKREWARDSCREEN = 15,
    FAMEREWARDSCREEN = 16,
};
ENUM_NAMES(PointName, NONE, HUD, REDUCEDELIVERYTIME, COINMULTIPLIER, LIVESCREEN, POWERUPSCREEN, LEVELGOALSCREEN,
           CONTINUE, UPGRADE, WORLD, SPINWHEEL, DECOR, DAILYCHALLENGE, DAILYREWARD, SPINREWARDMULTIPLIER,
           STREAKREWARDSCREEN, FAMEREWARDSCREEN)

/// What a rewarded video or a product grants; its member name is the reward type sent with analytics.
enum class EReward : std::int32_t {
    COINS = 0,
    GEMS = 1,
    POWERUP = 2,
    FREE_SPIN = 10,
};
ENUM_NAMES(EReward, COINS, GEMS, POWERUP, FREE_SPIN)

/// The placement of a capped ad button; its member name is the placement id of the remote list.
enum class AdCapPlacement : std::int32_t {
    None = 0,
    RestaurantGems = 1,
    WorldMapGems = 2,
    UpgradeMarketDeliveryTime = 3,
    LevelMainGoalFail = 4,
    LevelSecondaryGoalFail = 5,
    LevelCompleteCoinMultiply = 6,
    DailySpin = 7,
    FreeLife = 8,
    DailyReward = 9,
    SpinRewardMultiply = 10,
    FreeSpin = 11,
    RestaurantCoins = 12,
    StoreGems = 13,
    StreakRewards = 14,
    fameRewards = 15,
    DailyChallenge = 16,
};
ENUM_NAMES(AdCapPlacement, None, RestaurantGems, WorldMapGems, UpgradeMarketDeliveryTime, LevelMainGoalFail,
           LevelSecondaryGoalFail, LevelCompleteCoinMultiply, DailySpin, FreeLife, DailyReward, SpinRewardMultiply,
           FreeSpin, RestaurantCoins, StoreGems, StreakRewards, fameRewards, DailyChallenge)
