/*
 * Judges a cuisine's market by reading each item's state anew from the game link and comparing it
 * with the item's number of steps. An optional cuisine selects between the link's calls for a
 * given cuisine and those for the current one. Reading a kitchen or interior level also stores it
 * on the shared market record, while reading a decor state stores nothing. That is why the full
 * scans of kitchen and interior items never stop early, whereas AnyUpgrade returns at its first
 * hit and leaves later items with the level they had. The market asked for must exist, since it is
 * dereferenced at once.
 */
#include "game/meta/achievements/UpgradeStateFlags.h"

#include "game/core/persistence/DataProvider.h"
#include "game/ui/framework/links/GameLink.h"

#include <algorithm>

namespace AchievementSystem {

namespace {

int Counted(int answer) {
    return std::max(0, answer);
}

/// The level held to 0..(steps - 1).
int HeldToLastStep(int level, const UI::UpgradeItem& item) {
    // With four steps a level of 5 is held to 3; with one step a level of 1 is held to 0. The
    // inner max keeps the upper bound from falling to -1 on an empty list, because std::clamp
    // needs its bounds in order.
    return std::clamp(level, 0, std::max(0, item.upgrades.Count() - 1));
}

bool FullyUpgraded(int level, const UI::UpgradeItem& item) {
    // Equality is the test: 3 of 3 is full, 2 of 3 is not, and an item without steps is full at
    // level 0.
    return level == item.upgrades.Count();
}

int DecorCount(const UI::UpgradeData& market) {
    int count = 0;
    for (const auto& group : market.decorUpgradeGroups)
        count += group.decorUpgrades.Count();
    return count;
}

} // namespace

UpgradeStateFlags::UpgradeStateFlags(DataProvider& provider_, GameLink& link_) : provider(provider_), link(link_) {}

int UpgradeStateFlags::KitchenLevel(UI::UpgradeItem& item, const std::optional<Cuisine>& at) {
    int level = Counted(at ? link.GetStationLevel(item.itemID, item.stationLevelIncrement, item.foodLevelIncIncrement,
                                                  at->world, at->cuisine)
                           : link.GetStationLevel(item.itemID, item.stationLevelIncrement, item.foodLevelIncIncrement));
    item.upgradeLevel = UI::UpgradeLevel{level, item.upgrades.Count()};
    return level;
}

int UpgradeStateFlags::InteriorLevel(UI::UpgradeItem& item, const std::optional<Cuisine>& at) {
    // Ownership is the whole state of an interior item, so its level is never above 1 and an owned
    // item is full when its list has one step.
    bool owned = at ? link.GetInteriorData(item.itemID, item.inventoryType, at->world, at->cuisine)
                    : link.GetInteriorData(item.itemID, item.inventoryType);
    int level = owned ? 1 : 0;
    item.upgradeLevel = UI::UpgradeLevel{level, item.upgrades.Count()};
    return level;
}

UI::DecorStatus UpgradeStateFlags::DecorState(const UI::DecorUpgrade& item, const std::optional<Cuisine>& at) {
    int state = Counted(at ? link.GetDecorData(item.itemID, item.inventoryType, at->world, at->cuisine)
                           : link.GetDecorData(item.itemID, item.inventoryType));
    return static_cast<UI::DecorStatus>(state);
}

bool UpgradeStateFlags::AnyUpgrade(UI::UpgradeData& market, const std::optional<Cuisine>& at, bool heldToLastStep) {
    for (const auto& group : market.decorUpgradeGroups)
        for (const auto& decor : group.decorUpgrades)
            if (DecorState(decor, at) == UI::DecorStatus::Bought) return true;
    // Holding affects only the comparison. KitchenLevel and InteriorLevel have by then stored the
    // level as read, so the screen's numbers are the same in either mode.
    auto level = [&](int read, const UI::UpgradeItem& item) {
        return heldToLastStep ? HeldToLastStep(read, item) : read;
    };
    for (auto& item : market.kitchenUpgradeItems)
        if (level(KitchenLevel(item, at), item) > 0) return true;
    for (auto& item : market.interiorUpgradeItems)
        if (level(InteriorLevel(item, at), item) > 0) return true;
    return false;
}

bool UpgradeStateFlags::IsFirstUpgrade(int world, int cuisine) {
    return AnyUpgrade(*provider.GetUpgradeData(world, cuisine), Cuisine{world, cuisine}, false);
}

bool UpgradeStateFlags::IsFirstUpgrade() {
    return AnyUpgrade(*provider.GetUpgradeData(), std::nullopt, true);
}

// Every item is read, so that every level in the record is fresh, before the answer is known.
bool UpgradeStateFlags::IsAnyInteriorUpgraded() {
    auto market = provider.GetUpgradeData();
    bool any = false;
    // The read stands to the left of ||, so it runs even when an earlier item has already settled
    // the answer. Swapping the two sides would skip the remaining reads.
    for (auto& item : market->interiorUpgradeItems)
        any = InteriorLevel(item, std::nullopt) >= 1 || any;
    return any;
}

// Each item is read, so that every level in the record is fresh, before the answer is known.
bool UpgradeStateFlags::AllKitchenFull(UI::UpgradeData& market) {
    bool all = true;
    for (auto& item : market.kitchenUpgradeItems)
        all = FullyUpgraded(KitchenLevel(item, std::nullopt), item) && all;
    return all;
}

bool UpgradeStateFlags::AllInteriorFull(UI::UpgradeData& market) {
    bool all = true;
    for (auto& item : market.interiorUpgradeItems)
        all = FullyUpgraded(InteriorLevel(item, std::nullopt), item) && all;
    return all;
}

bool UpgradeStateFlags::AllDecorOwned(const UI::UpgradeData& market) {
    // Stopping at the first item not bought loses nothing here, since a decor read leaves no level
    // on the record.
    for (const auto& group : market.decorUpgradeGroups)
        for (const auto& decor : group.decorUpgrades)
            if (DecorState(decor, std::nullopt) == UI::DecorStatus::NotBought) return false;
    return true;
}

bool UpgradeStateFlags::IsAllInteriorUpgraded() {
    auto market = provider.GetUpgradeData();
    // The count is checked first because the scan starts from true and would call an empty list
    // fully upgraded.
    return market->interiorUpgradeItems.Count() > 0 && AllInteriorFull(*market);
}

bool UpgradeStateFlags::IsAllKitchenUpgraded() {
    auto market = provider.GetUpgradeData();
    return market->kitchenUpgradeItems.Count() > 0 && AllKitchenFull(*market);
}

bool UpgradeStateFlags::IsAllDecorItemUpgraded() {
    auto market = provider.GetUpgradeData();
    return DecorCount(*market) > 0 && AllDecorOwned(*market);
}

bool UpgradeStateFlags::IsAllUpgraded() {
    auto market = provider.GetUpgradeData();
    int items = market->kitchenUpgradeItems.Count() + market->interiorUpgradeItems.Count() + DecorCount(*market);
    // Both scans finish before the results are joined, so the interior levels are refreshed even
    // when the kitchen is not full. An empty list passes its scan: with three decor items and
    // nothing else, the decor alone decides.
    bool kitchen = AllKitchenFull(*market);
    bool interior = AllInteriorFull(*market);
    return items > 0 && kitchen && interior && AllDecorOwned(*market);
}

} // namespace AchievementSystem
