#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <optional>
#include <string>

/// One global decor catalogue, read from a JSON content file: the live event it belongs to and its items.
struct GlobalInventory {
    std::string GlobalInventoryID;
    Shared<UI::GlobalInventoryData> globalInventoryJson = MakeShared<UI::GlobalInventoryData>();

    RECORD(GlobalInventory, GlobalInventoryID, globalInventoryJson)
};

/// The global (event) decor catalogues. Empty until SetBaseUpgradeData, which the player-state facade runs after
/// loading the save.
class GlobalInventoryHandler {
public:
    /// Replaces the list by one catalogue per built-in text, in order.
    void SetBaseUpgradeData(const List<std::string>& baseTexts);
    /// The decor groups, or the interior items, of the first catalogue of that event; none (logged) without one.
    std::optional<List<UI::DecorUpgradeGroup>> GetGlobalDecorList(const std::string& eventID) const;
    std::optional<List<UI::UpgradeItem>> GetGlobalInteriorList(const std::string& eventID) const;

    List<GlobalInventory> upgradeData;

private:
    const GlobalInventory* Find(const std::string& eventID) const;
};
