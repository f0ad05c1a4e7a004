/*
 * Groups the flat cuisine record into worlds, each with its cuisines and their level counts.
 */
#include "game/core/remote/files/AllCuisineInfoData.h"

#include "base/Text.h"
#include "game/core/remote/records/RCuisineData.h"

namespace AllCuisineInfoData {

void AllCuisineInfo::ConstructAllWorldCuisineList(const GameRemoteData::RCuisineData& cuisines,
                                                  const CuisineIdParser& parse) {
    List<int> seenWorlds;
    for (const auto& entry : cuisines.cuisineUnlockData) {
        int world = 0, cuisine = 0;
        if (!parse(entry.cuisineID, world, cuisine)) throw FormatError("not a cuisine id: " + entry.cuisineID);
        // Ids are 1-based with two digits: world 0 and cuisine 2 give W01 and W01_C03.
        std::string worldId = worldPrefix + Format("{0:D2}", world + 1);
        std::string id = worldId + cuisineIdSeperator + cuisinePrefix + Format("{0:D2}", cuisine + 1);
        if (!seenWorlds.Contains(world)) {
            seenWorlds.Add(world);
            WorldList added;
            added.worldID = worldId;
            _allCuisineList.Add(added);
        }
        // Indexed by world number, not looked up by id, hence the need for gapless order: worlds 0
        // then 2 leave two entries and no index 2.
        auto& list = _allCuisineList[world].cuisineList;
        // For a repeated cuisine the first entry's level count stays.
        if (list.FindIndex([&](const CuisineList& c) { return c.cuisineID == id; }) < 0) {
            CuisineList added;
            added.cuisineID = id;
            added.totalLevels = entry.numberOfLevels;
            list.Add(added);
        }
    }
}

} // namespace AllCuisineInfoData
