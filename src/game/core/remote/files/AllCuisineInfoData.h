#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <functional>
#include <string>

namespace GameRemoteData {
struct RCuisineData;
}

namespace AllCuisineInfoData {

struct CuisineList {
    std::string cuisineID = "cuisine";
    int totalLevels = 0;
    RECORD(CuisineList, cuisineID, totalLevels)
};

struct WorldList {
    std::string worldID = "world";
    List<AllCuisineInfoData::CuisineList> cuisineList;
    RECORD(WorldList, worldID, cuisineList)
};

/// The worlds and cuisines of the game with their level counts, built once a launch from the cuisine record.
class AllCuisineInfo {
public:
    /// Turns a cuisine id into its 0-based world and cuisine numbers; false when it is not one.
    using CuisineIdParser = std::function<bool(const std::string& cuisineId, int& world, int& cuisine)>;

    /// Appends the worlds of the record's cuisine list, which must run in ascending world order without gaps
    /// from the first world (IndexError otherwise). Not cleared first: a second call appends the worlds again.
    void ConstructAllWorldCuisineList(const GameRemoteData::RCuisineData& cuisines, const CuisineIdParser& parse);

    List<WorldList> _allCuisineList;

private:
    static constexpr const char* worldPrefix = "W";
    static constexpr const char* cuisinePrefix = "C";
    static constexpr char cuisineIdSeperator = '_';
};

} // namespace AllCuisineInfoData
