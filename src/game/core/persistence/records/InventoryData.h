#pragma once
#include "base/Containers.h"
#include "game/core/persistence/SaveableObject.h"
#include "game/core/persistence/records/CostTypes.h"
#include "game/core/persistence/records/EconomicEntity.h"

#include <string>

enum class INVENTORYCATEGORY : std::int32_t { LOCAL = 0, GLOBAL = 1 };
ENUM_NAMES(INVENTORYCATEGORY, LOCAL, GLOBAL)

/// The decor slot kinds.
enum class INVENTORYTYPE : std::int32_t {
    POSTER = 0,
    CURTAINS = 1,
    TABLECORSET = 2,
    LAMP = 3,
    FLOOR = 4,
    WALL = 5,
    NA = 6,
    TABLE = 7,
    CHAIR = 8,
    PLANT = 9,
    DOORMAT = 10,
    SPECIALSMENU = 11,
    DRINKSCOUNTER = 12,
    GRAMOPHONE = 13,
    SCULPTURE = 14,
    MISC = 15,
    BUBBLEGUM_MACHINE = 16,
    NEON_SIGN = 17,
    JUKEBOX = 18,
    CLOCK = 19,
    MENUBOARD = 20,
    AC = 21,
    TV = 22,
    FISHTANK = 23,
    SOUNDBAR = 24,
    BIKE = 25,
    STICKY_NOTES = 26,
    GRAFITTI = 27,
    INTERIOR_POSTER = 28,
    TOYSHELF = 29,
};
ENUM_NAMES(INVENTORYTYPE, POSTER, CURTAINS, TABLECORSET, LAMP, FLOOR, WALL, NA, TABLE, CHAIR, PLANT, DOORMAT,
           SPECIALSMENU, DRINKSCOUNTER, GRAMOPHONE, SCULPTURE, MISC, BUBBLEGUM_MACHINE, NEON_SIGN, JUKEBOX, CLOCK,
           MENUBOARD, AC, TV, FISHTANK, SOUNDBAR, BIKE, STICKY_NOTES, GRAFITTI, INTERIOR_POSTER, TOYSHELF)

/// One owned item: per cuisine (0-based world and cuisine, `LOCAL`) or global (-1, -1, `NA`).
struct InventoryItem {
    int worldID = 0;
    int cuisineID = 0;
    INVENTORYCATEGORY inventoryCategory = INVENTORYCATEGORY::LOCAL;
    INVENTORYTYPE inventoryType = INVENTORYTYPE::POSTER;
    std::string inventoryID;
    int ItemCount = 0;
    Cost inventoryCost;

    RECORD(InventoryItem, worldID, cuisineID, inventoryCategory, inventoryType, inventoryID, ItemCount, inventoryCost)
};

/// The owned decor and interior items in the order they were added. `inventoryDataList` and `exampleData` are
/// written but never used.
class InventoryData : public SaveableObject {
public:
    SAVE_PART_KEY(INVENTORY_DATA)

    List<KeyValueData> inventoryDataList;
    List<InventoryItem> inventory;
    int exampleData = 0;

    RECORD(InventoryData, inventoryDataList, inventory, exampleData)
};

/// The item placed in one decor slot; the key is world|cuisine|type|placeID in decimal.
struct SelectedItem {
    std::string key;
    std::string inventoryID;

    RECORD(SelectedItem, key, inventoryID)
};

/// Which owned item is placed in each decor slot of each restaurant; one entry per key.
class SelectionData : public SaveableObject {
public:
    SAVE_PART_KEY(SELECTION_DATA)

    List<SelectedItem> selectionList;

    RECORD(SelectionData, selectionList)
};
