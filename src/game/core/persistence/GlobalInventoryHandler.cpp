/*
 * Parses one inventory entry per JSON text and answers the decor and interior lists of the entry
 * whose ID matches an event. Lookups see only what the last SetBaseUpgradeData call loaded.
 */
#include "game/core/persistence/GlobalInventoryHandler.h"

#include "base/Json.h"
#include "game/core/foundation/logging/Console.h"

void GlobalInventoryHandler::SetBaseUpgradeData(const List<std::string>& baseTexts) {
    ConsoleLog("setting base Global Inventory data");
    upgradeData.clear();
    for (const auto& text : baseTexts) {
        auto entry = FromJson<GlobalInventory>(text);
        // A text may leave this handle empty; the getters follow it without a check.
        if (!entry.globalInventoryJson) entry.globalInventoryJson = MakeShared<UI::GlobalInventoryData>();
        upgradeData.Add(std::move(entry));
    }
}

// With duplicate IDs the earliest text wins. The pointer goes into the list, so it must not be
// kept across a new SetBaseUpgradeData.
const GlobalInventory* GlobalInventoryHandler::Find(const std::string& eventID) const {
    for (const auto& entry : upgradeData)
        if (entry.GlobalInventoryID == eventID) return &entry;
    return nullptr;
}

// No value means an unknown event, which is also logged; a known event without decor gives an
// empty list.
std::optional<List<UI::DecorUpgradeGroup>>
GlobalInventoryHandler::GetGlobalDecorList(const std::string& eventID) const {
    if (const auto* entry = Find(eventID)) return entry->globalInventoryJson->decorUpgradeGroups;
    ConsoleError("Global Inventory Decor data not found for event id:" + eventID);
    return std::nullopt;
}

std::optional<List<UI::UpgradeItem>> GlobalInventoryHandler::GetGlobalInteriorList(const std::string& eventID) const {
    if (const auto* entry = Find(eventID)) return entry->globalInventoryJson->interiorUpgradeItems;
    ConsoleError("Global Inventory data not found for event id:" + eventID);
    return std::nullopt;
}
