#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "game/core/persistence/records/InventoryData.h"

#include <string>

/// Tells whether a handler has changed its record since it was built; never reset.
class ISaveNotifier {
public:
    virtual ~ISaveNotifier() = default;
    virtual bool hasDataChanged() const = 0;
};

/// The owned decor and interior items. Items are never removed; adding an owned item again changes nothing.
class InventoryHandler : public ISaveNotifier {
public:
    /// Over a loaded record.
    explicit InventoryHandler(Shared<InventoryData> _invData);
    /// Over a new empty record, which counts as changed.
    InventoryHandler();

    Shared<InventoryData> GetInventoryData() const { return invData; }
    /// The ids owned in a cuisine for a slot kind, in the order they were added.
    List<std::string> GetInventoryData(int worldID, int cuisineID, INVENTORYTYPE invType) const;
    void AddInventoryData(int _worldID, int _cuisineID, INVENTORYTYPE invType, const std::string& invID);
    /// The ids of every item of the category, whatever its world and cuisine.
    List<std::string> GetGlobalInventoryData(INVENTORYCATEGORY invCategoryType) const;
    void AddGlobalInventoryData(INVENTORYCATEGORY invCategory, const std::string& invID);

    bool hasDataChanged() const override { return wasDataChanged; }

    /// The item's id when it matches, else "NULL".
    static std::string CompareReturnVal(const InventoryItem& item, int world, int cuisine, INVENTORYTYPE invType);
    static std::string CompareReturnVal(const InventoryItem& item, INVENTORYCATEGORY invCategoryType);

private:
    static void LogAlreadyPresent(const std::string& invID);

    Shared<InventoryData> invData;
    bool wasDataChanged = false;
};

/// The item placed in each decor slot of each restaurant. Slots are never emptied, only replaced. The lookups
/// without world and cuisine use the facade's current ones.
class SelectionDataHandler : public ISaveNotifier {
public:
    /// Over the record, or a new empty one.
    explicit SelectionDataHandler(Shared<SelectionData> _selectionData = {});

    Shared<SelectionData> GetSelectionData() const { return selectionData; }
    static std::string SlotKey(int world, int cuisine, INVENTORYTYPE type, int placeID);
    /// The fourth field of a slot key.
    static int GetPlaceID(const SelectedItem& item);

    /// Places the item for good: a slot that a preview changed keeps this value.
    void ChangeSelectionData(int world, int cuisine, INVENTORYTYPE type, int placeID, const std::string& invID);
    /// Places the item for the time of a preview: lookups see it, while the record that a save writes keeps the
    /// slot's content from before the preview until the preview is kept or undone.
    void PreviewSelectionData(int world, int cuisine, INVENTORYTYPE type, int placeID, const std::string& invID);
    /// A slot that a preview changed, and what it held before ("NULL" when it was empty).
    struct PreviewedSlot {
        int world = 0;
        int cuisine = 0;
        INVENTORYTYPE type = INVENTORYTYPE::NA;
        int placeID = 0;
        std::string before;
    };
    /// Gives every slot that the preview changed its earlier content (an empty slot is empty again) and answers
    /// them.
    List<PreviewedSlot> UndoPreview();
    /// Keeps what the preview placed: the next save writes it.
    void KeepPreview();
    bool InPreview() const { return !beforePreview.Empty(); }
    Shared<SelectionData> UpdateSelectionData();
    /// "NULL" when the slot of the current cuisine is empty.
    std::string GetSelectedItem(INVENTORYTYPE type, int placeID) const;
    std::string GetSelectedItem(int world, int cuisine, INVENTORYTYPE type, int placeID) const;
    bool IsItemSelected(INVENTORYTYPE type, int placeID) const;
    bool IsItemSelectedFromValue(const std::string& itemID_) const;

    bool hasDataChanged() const override { return wasDataChanged; }

private:
    Dict<std::string, std::string> selectedDirectory;
    /// By slot key: the slot before the preview, "NULL" when it had no entry.
    Dict<std::string, PreviewedSlot> beforePreview;
    bool wasDataChanged = false;
    Shared<SelectionData> selectionData;
};
