#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/kitchen/level/GoalType.h"
#include "game/meta/challenges/RerollCost.h"
#include "game/store/rewards/RewardItem.h"

#include <cstdint>
#include <string>

/// The status mark of a goal row.
enum class LevelGoalStatus : std::int32_t { None = 0, Complete = 1, Incomplete = 2 };
ENUM_NAMES(LevelGoalStatus, None, Complete, Incomplete)
/// The categories of the daily quests.
enum class DAILYQUEST_CATEGORIES : std::int32_t;

/// Sprites are named as in the atlases; an empty name is no sprite.
namespace SpriteReference {

struct SpritePair {
    std::string id;
    std::string sprite;
    RECORD(SpritePair, id, sprite)
};

struct GoalPair {
    GOALTYPE goalType{};
    std::string sprite;
    RECORD(GoalPair, goalType, sprite)
};

struct SubGoalPair {
    GOALTYPE subgoalType{};
    std::string sprite;
    RECORD(SubGoalPair, subgoalType, sprite)
};

struct LevelGoalStatusPair {
    LevelGoalStatus status{};
    std::string sprite;
    RECORD(LevelGoalStatusPair, status, sprite)
};

struct ProfileImagePair {
    PLAYERGENDER gender{};
    std::string sprite;
    RECORD(ProfileImagePair, gender, sprite)
};

struct NewRewardPair {
    RewardFramework::RewardType rewardType{};
    std::string sprite;
    RECORD(NewRewardPair, rewardType, sprite)
};

struct BoosterIconsPair {
    BOOSTER boosterType{};
    std::string sprite;
    RECORD(BoosterIconsPair, boosterType, sprite)
};

struct EnterCuisineButtonImages {
    std::string cuisineID;
    std::string sp;
    RECORD(EnterCuisineButtonImages, cuisineID, sp)
};

/// A world id is "W" and two digits.
struct WorldPair {
    std::string worldID;
    std::string sprite;
    RECORD(WorldPair, worldID, sprite)
};

struct DailyQuestIcons {
    DAILYQUEST_CATEGORIES rewardType{};
    std::string sprite;
    RECORD(DailyQuestIcons, rewardType, sprite)
};

struct RerollCostPair {
    DailyChallengeSystem::RerollCostType rerollCostType{};
    std::string sprite;
    RECORD(RerollCostPair, rerollCostType, sprite)
};

struct WorldRerollCostPair {
    std::string worldID;
    List<RerollCostPair> rerollCosts;
    RECORD(WorldRerollCostPair, worldID, rerollCosts)
};

/// The first entry whose key field equals the key; nullptr when none does.
template <class Pair, class Key, class Field>
const Pair* FirstOf(const List<Pair>& list, Field Pair::* field, const Key& key) {
    for (const auto& entry : list)
        if (entry.*field == key) return &entry;
    return nullptr;
}

} // namespace SpriteReference
