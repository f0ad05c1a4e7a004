/*
 * Resolves the icons of the level screens from authored lists, by id or by enum value. Named
 * sprites go through an index merged from two lists on first use, while the other lookups scan
 * their list on each call. Misses differ: most give an empty name, but a missing sub-goal is
 * reported and replaced by the first sub-goal sprite.
 */
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/events/EventManager.h"

#include "base/Errors.h"
#include "game/core/foundation/logging/QelDebug.h"

namespace SpriteReference {

std::string SpriteDirectory::GetSpriteFor(const std::string& id) {
    // The index copies the entries, so changes to GenericList or PowerupsList after the first call
    // are not seen here.
    if (!mergerDir) {
        mergerDir.emplace();
        for (const auto* list : {&GenericList, &PowerupsList})
            for (const auto& entry : *list)
                mergerDir->Add(entry.id, entry);
    }
    if (const SpritePair* entry = mergerDir->Find(id)) return entry->sprite;
    QelDebug::Log("Lists Does not contain sprite reference for " + id, "");
    return {};
}

std::string SpriteDirectory::GetGoalSprite(GOALTYPE goal) const {
    // These two goals are answered before the list is read, so goalList entries for them have no
    // effect. The coin follows the current world.
    if (goal == GOALTYPE::EVENTCURRENCY) return EventManager::Currency.currencySprite;
    if (goal == GOALTYPE::COINS) return commonDirectory ? commonDirectory->GetWorldCoinHUDImage() : std::string();
    const GoalPair* entry = FirstOf(goalList, &GoalPair::goalType, goal);
    return entry ? entry->sprite : std::string();
}

std::string SpriteDirectory::GetSubgoalSprite(GOALTYPE goal) const {
    if (const SubGoalPair* entry = FirstOf(subgoalList, &SubGoalPair::subgoalType, goal)) return entry->sprite;
    LogError(Format("No sprite for subgoal {0} in directory", EnumName(goal)));
    AnalyticsMediator::Fire_NoSubGoalSpriteError(EnumName(goal));
    return subgoalList.empty() ? std::string() : subgoalList.front().sprite;
}

std::string SpriteDirectory::GetLevelGoalStatusSprite(LevelGoalStatus status) const {
    const LevelGoalStatusPair* entry = FirstOf(levelGoalStatusList, &LevelGoalStatusPair::status, status);
    return entry ? entry->sprite : std::string();
}

std::string SpriteDirectory::GetComboBarIconFor(const std::string& id) const {
    const SpritePair* entry = FirstOf(comboBarIcons, &SpritePair::id, id);
    return entry ? entry->sprite : std::string();
}

} // namespace SpriteReference
