/*
 * Keeps owned items and slot selections as in-memory state over shared save records. Ownership
 * lookups scan the record's list, and each add first runs the matching lookup to refuse
 * duplicates. Selections live in a dictionary keyed by slot, filled from the record at
 * construction; lookups read the dictionary, and each mutation ends by rebuilding the record from
 * it. While a preview runs, a second dictionary remembers the earlier content of the slots it
 * touched, so the dictionary and the record differ on purpose until the preview is kept, undone or
 * overridden by a final change.
 */
#include "game/core/persistence/InventoryHandler.h"

#include "base/Text.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/PlayerStateLog.h"

namespace {

// Marks both "no match" and "empty slot" in string results, so an item whose id is this very text
// would be skipped by the list lookups.
constexpr const char* NullId = "NULL";

} // namespace

InventoryHandler::InventoryHandler(Shared<InventoryData> _invData) : invData(_invData) {
    if (!invData) {
        invData = MakeShared<InventoryData>();
        wasDataChanged = true;
    }
}

InventoryHandler::InventoryHandler() : InventoryHandler(Shared<InventoryData>()) {}

std::string InventoryHandler::CompareReturnVal(const InventoryItem& item, int world, int cuisine,
                                               INVENTORYTYPE invType) {
    bool match = item.worldID == world && item.cuisineID == cuisine && item.inventoryType == invType;
    return match ? item.inventoryID : NullId;
}

std::string InventoryHandler::CompareReturnVal(const InventoryItem& item, INVENTORYCATEGORY invCategoryType) {
    return item.inventoryCategory == invCategoryType ? item.inventoryID : NullId;
}

// The category is not compared. Global items stay out of a restaurant's list because they are
// stored with world and cuisine -1.
List<std::string> InventoryHandler::GetInventoryData(int worldID, int cuisineID, INVENTORYTYPE invType) const {
    List<std::string> ids;
    for (const auto& item : invData->inventory) {
        std::string id = CompareReturnVal(item, worldID, cuisineID, invType);
        if (id != NullId) ids.Add(id);
    }
    return ids;
}

void InventoryHandler::LogAlreadyPresent(const std::string& invID) {
    player_state_log::Log(invID + " Inventory was alredy present in inventory data and tried to add again!");
}

void InventoryHandler::AddInventoryData(int _worldID, int _cuisineID, INVENTORYTYPE invType, const std::string& invID) {
    // Duplicates are judged per world, cuisine and type, so the same id can be owned once in each
    // of two cuisines.
    if (GetInventoryData(_worldID, _cuisineID, invType).Contains(invID)) {
        LogAlreadyPresent(invID);
        return;
    }
    InventoryItem item;
    item.worldID = _worldID;
    item.cuisineID = _cuisineID;
    item.inventoryCategory = INVENTORYCATEGORY::LOCAL;
    item.inventoryType = invType;
    item.inventoryID = invID;
    invData->inventory.Add(item);
    wasDataChanged = true;
}

List<std::string> InventoryHandler::GetGlobalInventoryData(INVENTORYCATEGORY invCategoryType) const {
    List<std::string> ids;
    for (const auto& item : invData->inventory) {
        std::string id = CompareReturnVal(item, invCategoryType);
        if (id != NullId) ids.Add(id);
    }
    return ids;
}

void InventoryHandler::AddGlobalInventoryData(INVENTORYCATEGORY invCategory, const std::string& invID) {
    if (GetGlobalInventoryData(invCategory).Contains(invID)) {
        LogAlreadyPresent(invID);
        return;
    }
    InventoryItem item;
    item.worldID = -1;
    item.cuisineID = -1;
    item.inventoryCategory = invCategory;
    item.inventoryType = INVENTORYTYPE::NA;
    item.inventoryID = invID;
    invData->inventory.Add(item);
    wasDataChanged = true;
}

SelectionDataHandler::SelectionDataHandler(Shared<SelectionData> _selectionData) : selectionData(_selectionData) {
    if (!selectionData) selectionData = MakeShared<SelectionData>();
    for (const auto& item : selectionData->selectionList)
        selectedDirectory.Set(item.key, item.inventoryID);
}

std::string SelectionDataHandler::SlotKey(int world, int cuisine, INVENTORYTYPE type, int placeID) {
    return std::to_string(world) + "|" + std::to_string(cuisine) + "|" + std::to_string(static_cast<int>(type)) + "|" +
           std::to_string(placeID);
}

// Reads the key layout that SlotKey writes: "1|2|0|5" gives 5. Fewer than four fields throws
// FormatError.
int SelectionDataHandler::GetPlaceID(const SelectedItem& item) {
    auto fields = Split(item.key, '|');
    if (fields.size() < 4) throw FormatError("A slot key without a place id: " + item.key);
    return ParseInt(fields[3]);
}

void SelectionDataHandler::ChangeSelectionData(int world, int cuisine, INVENTORYTYPE type, int placeID,
                                               const std::string& invID) {
    std::string key = SlotKey(world, cuisine, type, placeID);
    selectedDirectory.Set(key, invID);
    // Must come before the rebuild: with the slot still listed as previewed, UpdateSelectionData
    // would write its old content instead of invID.
    beforePreview.Remove(key);
    wasDataChanged = true;
    UpdateSelectionData();
}

void SelectionDataHandler::PreviewSelectionData(int world, int cuisine, INVENTORYTYPE type, int placeID,
                                                const std::string& invID) {
    std::string key = SlotKey(world, cuisine, type, placeID);
    // Only the first preview of a slot records its content. If a slot holds A and B then C are
    // previewed, the remembered value stays A, lookups give C and the record keeps A. The changed
    // flag is left alone, since the record's content stays the same.
    if (!beforePreview.Contains(key)) {
        const std::string* before = selectedDirectory.Find(key);
        beforePreview.Add(key, PreviewedSlot{world, cuisine, type, placeID, before ? *before : NullId});
    }
    selectedDirectory.Set(key, invID);
    UpdateSelectionData();
}

List<SelectionDataHandler::PreviewedSlot> SelectionDataHandler::UndoPreview() {
    List<PreviewedSlot> undone;
    for (const auto& [key, slot] : beforePreview) {
        // The slot had no entry before the preview, so the entry is removed; storing "NULL" would
        // make IsItemSelected report it as filled.
        if (slot.before == NullId)
            selectedDirectory.Remove(key);
        else
            selectedDirectory.Set(key, slot.before);
        undone.Add(slot);
    }
    beforePreview = {};
    UpdateSelectionData();
    return undone;
}

void SelectionDataHandler::KeepPreview() {
    if (beforePreview.Empty()) return;
    // Cleared before the rebuild, so the previewed ids now count as final and reach the record.
    beforePreview = {};
    wasDataChanged = true;
    UpdateSelectionData();
}

Shared<SelectionData> SelectionDataHandler::UpdateSelectionData() {
    // Refills the existing record object, so holders of the pointer from GetSelectionData see the
    // new list.
    selectionData->selectionList.clear();
    for (const auto& [key, id] : selectedDirectory) {
        const PreviewedSlot* previewed = beforePreview.Find(key);
        if (!previewed)
            selectionData->selectionList.Add(SelectedItem{key, id});
        else if (previewed->before != NullId)
            selectionData->selectionList.Add(SelectedItem{key, previewed->before});
    }
    return selectionData;
}

std::string SelectionDataHandler::GetSelectedItem(int world, int cuisine, INVENTORYTYPE type, int placeID) const {
    const std::string* id = selectedDirectory.Find(SlotKey(world, cuisine, type, placeID));
    return id ? *id : NullId;
}

// Needs DataProvider::instance to be set, as it is dereferenced unchecked.
std::string SelectionDataHandler::GetSelectedItem(INVENTORYTYPE type, int placeID) const {
    auto& facade = *DataProvider::instance;
    return GetSelectedItem(facade.worldNumber(), facade.cuisineNumber(), type, placeID);
}

bool SelectionDataHandler::IsItemSelected(INVENTORYTYPE type, int placeID) const {
    auto& facade = *DataProvider::instance;
    return selectedDirectory.Contains(SlotKey(facade.worldNumber(), facade.cuisineNumber(), type, placeID));
}

// Scans the slots of every world and cuisine, previewed ones included.
bool SelectionDataHandler::IsItemSelectedFromValue(const std::string& itemID_) const {
    for (const auto& [key, id] : selectedDirectory)
        if (id == itemID_) return true;
    return false;
}
