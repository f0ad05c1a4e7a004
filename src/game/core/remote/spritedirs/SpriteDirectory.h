#pragma once
#include "base/Handle.h"
#include "base/Text.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"

#include <optional>

namespace SpriteReference {

/// The sprites of the level screens: goal, sub-goal, goal-status and combo-bar icons, named sprites and power-up
/// sprites by id. Authored data (config/SpriteDirectory.json). Ids are unique across GenericList and
/// PowerupsList together.
class SpriteDirectory {
public:
    List<SpritePair> GenericList;
    List<SpritePair> PowerupsList;
    List<GoalPair> goalList;
    List<SubGoalPair> subgoalList;
    List<LevelGoalStatusPair> levelGoalStatusList;
    List<SpritePair> comboBarIcons;
    std::string CoinHUDImage;
    std::string CustomerServedCoinStackImage;

    /// The common directory, for the coin goal: the game link's (`GameLink::GetCommonSpriteDirectory`). Not
    /// authored.
    Shared<CommonSpriteDirectory> commonDirectory;

    /// The merged named sprites, built on the first call and never rebuilt.
    std::string GetSpriteFor(const std::string& id);
    template <class T>
    std::string GetSprite(const T& value) {
        return GetSpriteFor(ToText(value));
    }
    std::string GetGoalSprite(GOALTYPE goal) const;
    std::string GetSubgoalSprite(GOALTYPE goal) const;
    std::string GetLevelGoalStatusSprite(LevelGoalStatus status) const;
    std::string GetComboBarIconFor(const std::string& id) const;

    RECORD(SpriteDirectory, GenericList, PowerupsList, goalList, subgoalList, levelGoalStatusList, comboBarIcons,
           CoinHUDImage, CustomerServedCoinStackImage)

private:
    std::optional<Dict<std::string, SpritePair>> mergerDir;
};

} // namespace SpriteReference
