/*
 * Turns the upgrades, fame and finished levels a player already has into counts on the progress
 * record. The migrator pairs entry i of the loaded list with variable i of the record, works out
 * which cuisine the entry means, reads the state through the data provider and the game link, and
 * lets a count decide the status. It changes nothing until the record, the list and both services
 * exist. The remaining methods share no state with it: each builds a short-lived UpgradeStateFlags
 * when both services are there and answers false otherwise.
 */
#include "game/meta/achievements/AchievementSystemManager.h"

#include "base/Text.h"
#include "game/core/persistence/DataProvider.h"
#include "game/meta/achievements/UpgradeStateFlags.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/ui/framework/links/GameLink.h"

// The one-time migration of players who played before achievements existed, and the upgrade-state answers of the
// current cuisine's market.

namespace AchievementSystem {

using M = GameEventsManager;

namespace {

/// Count above 0: counting; at its target: capped and ready to claim.
void Settle(ACVar& var) {
    // Both tests run in this order, so a full count ends as ReadyToClaim: 2 of 5 stays 2 and
    // becomes Active, 7 of 5 becomes 5 and ReadyToClaim. Callers may settle after each item,
    // because a later addition is capped again.
    if (var.count > 0) var.status = AchievementStatus::Active;
    if (var.count >= var.target) {
        var.count = var.target;
        var.status = AchievementStatus::ReadyToClaim;
    }
}

const AchievementConditionRaw* Condition(const AchievementDataRaw& entry, const char* varName) {
    for (const auto& condition : entry.conditions)
        if (condition.varName == varName) return &condition;
    return nullptr;
}

/// A station named "id$n$n": its id and its two level increments.
bool ParseStation(const std::string& param, std::string& id, int& stationIncrement, int& foodIncrement) {
    auto parts = Split(param, '$');
    // A parameter such as "oven$1$2" yields oven, 1 and 2. On false the outputs may be partly
    // written, so the caller must not use them.
    if (parts.size() != 3) return false;
    id = parts[0];
    return TryParseInt(parts[1], stationIncrement) && TryParseInt(parts[2], foodIncrement);
}

} // namespace

void AchievementSystemManager::AchievementPreviousDataMigrator() {
    // The migration reads the loaded list against the record taken at start-up; until both exist it waits.
    auto provider = DataProvider::instance.TryGet();
    auto link = GameLink::instance.TryGet();
    if (!_acSaveData || !listLoaded || !provider || !link) return;
    if (_acSaveData->isMigrationDone) return;
    // Several branches below add to the count already there, so a second pass would count the same
    // items twice. The flag is set only after the checks above, which leaves an early call free to
    // be repeated later.
    _acSaveData->isMigrationDone = true;
    UpgradeStateFlags flags(*provider, *link);
    for (int i = 0; i < rawData->Count() && i < _acSaveData->acVars.Count(); ++i) {
        const auto& entry = (*rawData)[i];
        auto& var = _acSaveData->acVars[i];
        // The entry asks for the last played cuisine, the highest unlocked one or a literal id.
        // The numbers made from it serve each branch except the single-station lookup, which takes
        // its cuisine from a condition.
        std::string id = entry.completeIn == M::any                 ? provider->GetLastPlayedCuisineID()
                         : entry.completeIn == M::completeInHighest ? provider->GetHighestUnlockedCuisineID()
                                                                    : entry.completeIn;
        int world = 0, cuisine = 0;
        provider->ConvertGivenCuisineIDToNumber(id, world, cuisine);
        if (entry.type == M::upgrade) {
            if (id.empty()) break;
            auto market = provider->GetUpgradeData(world, cuisine);
            if (!market) continue;
            if (entry.param == M::upgradeTabKitchen) {
                for (const auto& item : market->kitchenUpgradeItems) {
                    // Levels add up over the stations: 2, 0 and 3 give 5. A negative answer is
                    // held to 0 so that it cannot take away from the others.
                    var.count += std::max(0, link->GetStationLevel(item.itemID, item.stationLevelIncrement,
                                                                   item.foodLevelIncIncrement, world, cuisine));
                    Settle(var);
                }
            } else if (entry.param == M::upgradeTabInterior) {
                for (const auto& item : market->interiorUpgradeItems) {
                    var.count += link->GetInteriorData(item.itemID, item.inventoryType, world, cuisine) ? 1 : 0;
                    Settle(var);
                }
            } else if (entry.param == M::upgradeTabDecor) {
                for (auto& group : market->decorUpgradeGroups)
                    for (auto& decor : group.decorUpgrades) {
                        int state = std::max(0, link->GetDecorData(decor.itemID, decor.inventoryType, world, cuisine));
                        decor.decorStatus = static_cast<UI::DecorStatus>(state);
                        if (decor.decorStatus == UI::DecorStatus::Bought ||
                            decor.decorStatus == UI::DecorStatus::Installed)
                            var.count += 1;
                        Settle(var);
                    }
            } else if (entry.param == M::any) {
                // The condition only has to be present; its value is not compared. The whole
                // market adds one at most, however many upgrades it holds.
                if (Condition(entry, M::isFirstUpgrade) && flags.IsFirstUpgrade(world, cuisine)) {
                    var.count += 1;
                    if (var.count > 0) var.status = AchievementStatus::Active;
                    if (var.count == var.target) var.status = AchievementStatus::ReadyToClaim;
                }
            } else {
                // A station of a given cuisine at a given level; an entry without both conditions stays as it is.
                std::string item;
                int stationIncrement = 0, foodIncrement = 0, level = 0;
                const auto* at = Condition(entry, M::cuisineID);
                const auto* wanted = Condition(entry, M::itemLevel);
                if (!at || !wanted || !TryParseInt(wanted->value, level) ||
                    !ParseStation(entry.param, item, stationIncrement, foodIncrement))
                    continue;
                int w = 0, c = 0;
                provider->ConvertGivenCuisineIDToNumber(at->value, w, c);
                // This goal is met or not, so the count is set and not added to: with level 3
                // wanted, a station at 4 gives 1 and a station at 2 changes nothing.
                if (link->GetStationLevel(item, stationIncrement, foodIncrement, w, c) >= level) var.count = 1;
                Settle(var);
            }
        } else if (entry.type == M::reach) {
            // Progress is the number of levels gained above the first, and it replaces the count:
            // fame level 4 gives 3.
            var.count = provider->GetFameLevel(world, cuisine) - 1;
            Settle(var);
        } else if (entry.type == M::completeLevel && entry.conditions.Count() == 1 &&
                   entry.conditions[0].varName == M::cuisineID) {
            // The total covers the whole cuisine and cannot tell how a level was won, so entries
            // with further conditions are kept out above.
            var.count += std::max(0, provider->GetCompletedLevelsCount(world, cuisine));
            Settle(var);
        }
    }
    Save();
}

namespace {
// Both services are dereferenced here, so the callers below ask Ready() first and rely on && to
// stop there.
UpgradeStateFlags Flags() {
    return UpgradeStateFlags(*DataProvider::instance, *GameLink::instance);
}
bool Ready() {
    return DataProvider::instance && GameLink::instance;
}
} // namespace

bool AchievementSystemManager::IsFirstUpgrade(int world, int cuisine) {
    return Ready() && Flags().IsFirstUpgrade(world, cuisine);
}
bool AchievementSystemManager::IsFirstUpgrade() {
    return Ready() && Flags().IsFirstUpgrade();
}
bool AchievementSystemManager::IsAnyInteriorUpgraded() {
    return Ready() && Flags().IsAnyInteriorUpgraded();
}
bool AchievementSystemManager::IsAllInteriorUpgraded() {
    return Ready() && Flags().IsAllInteriorUpgraded();
}
bool AchievementSystemManager::IsAllKitchenUpgraded() {
    return Ready() && Flags().IsAllKitchenUpgraded();
}
bool AchievementSystemManager::IsAllDecorItemUpgraded() {
    return Ready() && Flags().IsAllDecorItemUpgraded();
}
bool AchievementSystemManager::IsAllUpgraded() {
    return Ready() && Flags().IsAllUpgraded();
}

} // namespace AchievementSystem
