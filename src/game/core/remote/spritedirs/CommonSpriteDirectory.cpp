/*
 * Finds sprite names in authored lists by scanning for the first entry whose key matches; except
 * for the milestone lookup, a miss gives an empty name. GetNewRewardSprite sends coins, boosters
 * and power-ups to their own lookups and the remaining types to newRewardList. Coin and
 * reroll-cost lookups without a world argument ask CurrentWorld on each call, so their answer
 * follows the player from world to world. Nothing is cached.
 */
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"

#include "base/Text.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/PowerupData.h"

namespace SpriteReference {

namespace {

// Pair must have a member called sprite; EnterCuisineButtonImages, whose field is sp, would not
// compile here.
template <class Pair, class Key, class Field>
std::string SpriteOf(const List<Pair>& list, Field Pair::* field, const Key& key) {
    const Pair* entry = FirstOf(list, field, key);
    return entry ? entry->sprite : std::string();
}

// Reward types with a lookup of their own. The switch compares the cast enum value, so these
// numbers must stay equal to those of RewardType.
constexpr std::int32_t coinReward = 1;
constexpr std::int32_t powerupReward = 5;
constexpr std::int32_t boosterReward = 14;

} // namespace

std::string CommonSpriteDirectory::CurrentWorld() const {
    // A set function wins even when it returns an empty id; the provider is asked only when no
    // function is set.
    if (currentWorldID) return currentWorldID();
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->GetCurrentWorldID() : std::string();
}

std::string CommonSpriteDirectory::GetProfileImageSprite(PLAYERGENDER gender) const {
    return SpriteOf(profileImageList, &ProfileImagePair::gender, gender);
}

std::string CommonSpriteDirectory::GetNewRewardSprite(RewardFramework::RewardType rewardType, int itemType) const {
    switch (static_cast<std::int32_t>(rewardType)) {
    case coinReward:
        // Item type 1 gives "W01" and 2 gives "W02"; other values, 0 included, mean the coin of
        // the current world.
        return itemType == 1 || itemType == 2 ? GetWorldCoinHUDImage(Format("W0{0}", itemType))
                                              : GetWorldCoinHUDImage();
    case boosterReward: return GetBoosterIcon(static_cast<BOOSTER>(itemType));
    case powerupReward: return GetPowerUpIcon(itemType);
    default: return SpriteOf(newRewardList, &NewRewardPair::rewardType, rewardType);
    }
}

std::string CommonSpriteDirectory::GetPowerUpIcon(int powerupType) const {
    // An absent catalog and a type the catalog lacks end alike, in an empty name.
    auto entry = powerupCatalog ? powerupCatalog->GetPowerup(static_cast<POWERUP>(powerupType)) : std::nullopt;
    return entry ? entry->powerupIcon : std::string();
}

std::string CommonSpriteDirectory::GetBoosterIcon(BOOSTER booster) const {
    return SpriteOf(BoosterIconsList, &BoosterIconsPair::boosterType, booster);
}

std::string CommonSpriteDirectory::GetWorldCoinHUDImage(const std::string& worldID) const {
    return SpriteOf(WorldHUDCoinImage, &WorldPair::worldID, worldID);
}

std::string CommonSpriteDirectory::GetWorldCoinHUDImage() const {
    return GetWorldCoinHUDImage(CurrentWorld());
}

std::string CommonSpriteDirectory::GetWorldCoinRewardImage() const {
    return SpriteOf(WorldRewardCoinImage, &WorldPair::worldID, CurrentWorld());
}

std::string CommonSpriteDirectory::GetWorldCoinDisabledHUDImage() const {
    return SpriteOf(WorldHUDCoinDisabledImage, &WorldPair::worldID, CurrentWorld());
}

std::vector<std::string> CommonSpriteDirectory::GetAllCoinImage() const {
    std::vector<std::string> sprites;
    for (const auto& entry : WorldHUDCoinImage)
        sprites.push_back(entry.sprite);
    return sprites;
}

std::string CommonSpriteDirectory::GetDailyQuestMilestoneSprite(RewardFramework::RewardType rewardType, int) const {
    // A miss falls back to the first reward sprite whatever its type, so the name is empty only if
    // that list or the chosen entry's sprite is.
    if (const auto* entry = FirstOf(DailyQuestMilestoneSprites, &NewRewardPair::rewardType, rewardType))
        return entry->sprite;
    return newRewardList.empty() ? std::string() : newRewardList.front().sprite;
}

std::string CommonSpriteDirectory::GetRerollCostSprite(DailyChallengeSystem::RerollCostType costType) const {
    // The world is matched first, then the cost type within it; a cost missing there is not sought
    // in other worlds.
    const auto* world = FirstOf(worldRerollCostPairs, &WorldRerollCostPair::worldID, CurrentWorld());
    return world ? SpriteOf(world->rerollCosts, &RerollCostPair::rerollCostType, costType) : std::string();
}

std::string CommonSpriteDirectory::GetDailyQuestCatogaryIcon(DAILYQUEST_CATEGORIES category) const {
    return SpriteOf(DailyQuestCategoryIconList, &DailyQuestIcons::rewardType, category);
}

} // namespace SpriteReference
