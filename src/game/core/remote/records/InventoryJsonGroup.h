#pragma once
#include "base/Containers.h"
#include "game/core/persistence/records/InventoryData.h"

#include <string>

namespace RemoteUtility {

/// One item of the default inventory: its decor slot kind, id and place in the restaurant.
struct InventorySubGroup {
    INVENTORYTYPE type = INVENTORYTYPE::POSTER;
    std::string id;
    int placeId = 0;
    RECORD(InventorySubGroup, type, id, placeId)
};

/// The default items of one cuisine (world and cuisine 0-based).
struct InventoryDataGroup {
    int world = 0;
    int cuisine = 0;
    List<InventorySubGroup> item;
    RECORD(InventoryDataGroup, world, cuisine, item)
};

/// The default-inventory document, read when a cuisine unlocks.
struct InventoryJsonGroup {
    List<InventoryDataGroup> defaultDataList;
    RECORD(InventoryJsonGroup, defaultDataList)
};

} // namespace RemoteUtility
