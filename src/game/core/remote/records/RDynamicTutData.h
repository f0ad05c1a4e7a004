/*
 * Describes when hint tutorials may show, as data read by other code. Food, coin and burn hints
 * are flat lists with one switch and level span per entry. Booster hints split this in two:
 * cuisine entries say where they are active, and condition entries say which booster and under
 * which ranges. The two lists share no key, so neither one alone describes a booster hint.
 */
#pragma once
#include "base/Containers.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/core/remote/RBaseData.h"

// A forward declaration is enough, as the class is only taken by reference here; the source file
// includes the full type.
class LevelProgress;

namespace GameRemoteData {

struct DynamicFoodTutData {
    std::string cuisineId;
    bool isOn = false;
    // The level bounds here are numbers, while the booster configuration below uses level ids as
    // text.
    int dynamicTutorialStartLevel = 0;
    int dynamicTutorialEndLevel = 0;
    int _playerIdleTimeThreshold = 0;
    RECORD(DynamicFoodTutData, cuisineId, isOn, dynamicTutorialStartLevel, dynamicTutorialEndLevel,
           _playerIdleTimeThreshold)
};

struct DynamicCoinTutData {
    std::string cuisineId;
    bool isOn = false;
    int dynamicTutorialStartLevel = 0;
    int dynamicTutorialEndLevel = 0;
    float tutorialTimedelay = 0;
    RECORD(DynamicCoinTutData, cuisineId, isOn, dynamicTutorialStartLevel, dynamicTutorialEndLevel, tutorialTimedelay)
};

struct DynamicBurnTutData {
    std::string cuisineId;
    bool isOn = false;
    int dynamicTutorialStartLevel = 0;
    int dynamicTutorialEndLevel = 0;
    RECORD(DynamicBurnTutData, cuisineId, isOn, dynamicTutorialStartLevel, dynamicTutorialEndLevel)
};

/// The booster hint of one cuisine, between two level ids.
struct DTBoosterCuisineConfig {
    std::string cuisineId;
    bool isOn = false;
    // Both ids go to LevelProgress as the start and end of a range, so they must be level ids in
    // the form it understands, not plain numbers like the bounds above.
    std::string dynamicTutorialStartLevel;
    std::string dynamicTutorialEndLevel;

    /// On, and the player's progress lies between the two level ids.
    bool CheckBoosterActiveForCuisine(const LevelProgress& progress) const;

    RECORD(DTBoosterCuisineConfig, cuisineId, isOn, dynamicTutorialStartLevel, dynamicTutorialEndLevel)
};

// The name list below must repeat each enumerator exactly, including the lower-case orderLeft.
enum class ConditionType : std::int32_t { None = 0, Customer = 1, LevelTime = 2, Patience = 3, orderLeft = 4 };
ENUM_NAMES(ConditionType, None, Customer, LevelTime, Patience, orderLeft)

enum class CompareCondition : std::int32_t { None = 0, InRange = 1 };
ENUM_NAMES(CompareCondition, None, InRange)

struct RangeCondition {
    int minValue = 0;
    // With the default None, CheckRange accepts every value, so a fresh condition restricts
    // nothing until InRange is set.
    CompareCondition compare = CompareCondition::None;
    // Inclusive. Equal bounds accept a single value; a maximum below the minimum accepts none.
    int maxValue = 0;

    /// True unless `compare` asks for the range; then minValue <= value <= maxValue.
    bool CheckRange(int value) const;

    RECORD(RangeCondition, minValue, compare, maxValue)
};

struct BoosterConditionParameters {
    ConditionType conditionType = ConditionType::None;
    RangeCondition condition;
    // Has its own compare setting, so it can stay open while `condition` restricts, or the
    // reverse.
    RangeCondition costumerRange;
    RECORD(BoosterConditionParameters, conditionType, condition, costumerRange)
};

/// When the hint of one booster may show.
struct DTBoosterCondition {
    using ConditionType = GameRemoteData::ConditionType;
    using CompareCondition = GameRemoteData::CompareCondition;
    using RangeCondition = GameRemoteData::RangeCondition;
    using BoosterConditionParameters = GameRemoteData::BoosterConditionParameters;

    BOOSTER boosterType = BOOSTER::NA;
    // Off in a fresh record, whatever ranges the list holds.
    bool conditionEnable = false;
    List<BoosterConditionParameters> boosterRangeCondition;
    RECORD(DTBoosterCondition, boosterType, conditionEnable, boosterRangeCondition)
};

struct DynamicBoosterTutData {
    List<DTBoosterCuisineConfig> dtBoosterCuisineConfig;
    int animationLoopCount = 0;
    float animationDelayToRestart = 0;
    List<DTBoosterCondition> dtBoosterConditions;
    RECORD(DynamicBoosterTutData, dtBoosterCuisineConfig, animationLoopCount, animationDelayToRestart,
           dtBoosterConditions)
};

/// The remotely configured hint tutorials.
struct RDynamicTutData : RBaseData {
    List<DynamicFoodTutData> dynamicFoodTuts;
    List<DynamicCoinTutData> dynamicCoinTuts;
    List<DynamicBurnTutData> dynamicBurnTuts;
    // A single object rather than a list: its loop count and restart delay are shared by all
    // booster hints.
    DynamicBoosterTutData dynamicBoosterTuts;
    RECORD(RDynamicTutData, dynamicFoodTuts, dynamicCoinTuts, dynamicBurnTuts, dynamicBoosterTuts)
};

} // namespace GameRemoteData
