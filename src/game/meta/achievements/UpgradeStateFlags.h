#pragma once
#include "base/Handle.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <optional>

class DataProvider;
class GameLink;

namespace AchievementSystem {

/// How far the player has come through a cuisine's upgrade market, as the achievements read it from an "Upgrade"
/// gameplay event: the market record comes from the player-state facade, the state of each item from the game link
/// (a station's saved level, an interior item's ownership, a decor item's status; a negative answer counts as 0).
/// While they scan, the answers write each kitchen and interior item's level (the level read, out of its number of
/// steps) into the shared market record that the upgrade screen shows. Fully upgraded means the level equals the
/// number of steps; a decor item counts as upgraded once it is owned, whether it is in use or not.
class UpgradeStateFlags {
public:
    UpgradeStateFlags(DataProvider& provider, GameLink& link);

    /// Some upgrade exists in that cuisine: a decor item bought and not in use, else a station above level 0,
    /// else an owned interior item.
    bool IsFirstUpgrade(int world, int cuisine);
    /// The same over the current cuisine, with each kitchen and interior level first held to its item's last
    /// step, so an item of a single step never counts.
    bool IsFirstUpgrade();
    /// At least one interior item of the current cuisine is at level 1 or more.
    bool IsAnyInteriorUpgraded();
    /// The current cuisine has interior items and every one is fully upgraded.
    bool IsAllInteriorUpgraded();
    /// The current cuisine has kitchen items and every one is fully upgraded.
    bool IsAllKitchenUpgraded();
    /// The current cuisine has decor items and every one is owned, in use or not.
    bool IsAllDecorItemUpgraded();
    /// Every kitchen and interior item of the current cuisine fully upgraded and every decor item owned, with at
    /// least one item in the three lists together.
    bool IsAllUpgraded();

private:
    struct Cuisine {
        int world = 0;
        int cuisine = 0;
    };

    bool AnyUpgrade(UI::UpgradeData& market, const std::optional<Cuisine>& at, bool heldToLastStep);
    /// Reads the level and stores it on the item.
    int KitchenLevel(UI::UpgradeItem& item, const std::optional<Cuisine>& at);
    int InteriorLevel(UI::UpgradeItem& item, const std::optional<Cuisine>& at);
    UI::DecorStatus DecorState(const UI::DecorUpgrade& item, const std::optional<Cuisine>& at);
    bool AllKitchenFull(UI::UpgradeData& market);
    bool AllInteriorFull(UI::UpgradeData& market);
    bool AllDecorOwned(const UI::UpgradeData& market);

    DataProvider& provider;
    GameLink& link;
};

} // namespace AchievementSystem
