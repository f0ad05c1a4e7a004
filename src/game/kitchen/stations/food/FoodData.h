#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Reflect.h"
#include "game/kitchen/stations/StationData.h"
#include "game/kitchen/stations/StationEnums.h"
#include "game/kitchen/stations/Stations.h"
#include "game/kitchen/stations/food/Order.h"

#include <string>

/// Size factor per place.
struct ScaleOverrides {
    float order = 1, table = 1, station = 1, tray = 1, hand = 1;
    float For(FoodLocation location) const;
    RECORD(ScaleOverrides, order, table, station, tray, hand)
};

/// Vertical offset in world units per place.
struct PositionOverrides {
    float order = 0, table = 0, station = 0, tray = 0, hand = 0;
    float For(FoodLocation location) const;
    static float ChangePosition(float value);
    /// Turns authored hundredths into world units; `station` is left as it is.
    void ConvertPosOffset();
    RECORD(PositionOverrides, order, table, station, tray, hand)
};

/// How one layer of a food looks, per food level of the station that drives it.
struct FoodUpgradeData {
    Stations stations{};
    List<std::string> offStationSprites;
    std::string offStationSpineAnimationData;
    List<std::string> offStationAnimation;
    bool useSpineAnimation = false;
    bool ifUseDifferentSprites = false;
    List<StationType> exludedStations;
    List<std::string> onStationSprites;
    std::string onStationSpineAnimationData;
    List<std::string> onStationAnimation;
    RECORD(FoodUpgradeData, stations, offStationSprites, offStationSpineAnimationData, offStationAnimation,
           useSpineAnimation, ifUseDifferentSprites, exludedStations, onStationSprites, onStationSpineAnimationData,
           onStationAnimation)
};

struct FoodSpriteLayer {
    int layerIndex = 0;
    FoodUpgradeData foodUpgradeData;
    std::string sprite;
    RECORD(FoodSpriteLayer, layerIndex, foodUpgradeData, sprite)
};

/// One catalogue entry: a food with a given finished process set.
struct FoodInfo {
    std::string foodName;
    std::string foodID;
    /// Station member names separated by ",", possibly with blanks.
    std::string foodRecipeSequence;
    OrderType orderType = OrderType::None;
    FoodGroup foodGroup = FoodGroup::None;
    Stations foodProcess{};
    std::string foodId;
    List<FoodLevel> foodLevels;
    List<FoodSpriteLayer> foodSpriteLayers;
    ScaleOverrides scaleOverrides;
    PositionOverrides positionOffsets;
    RECORD(FoodInfo, foodName, foodID, foodRecipeSequence, orderType, foodGroup, foodProcess, foodId, foodLevels,
           foodSpriteLayers, scaleOverrides, positionOffsets)
};

struct FoodBurnSpriteData {
    std::string foodName;
    std::string foodBurntSprite;
    RECORD(FoodBurnSpriteData, foodName, foodBurntSprite)
};

struct FoodUpgradeSprites {
    std::string levelName;
    int levelId = 0;
    List<std::string> foodUpgradeSprites;
    RECORD(FoodUpgradeSprites, levelName, levelId, foodUpgradeSprites)
};

/// A cuisine's food catalogue. Lookups scan `foodInfos` from the start.
class FoodData {
public:
    std::string cuisineName;
    std::string burnSprite;
    List<FoodBurnSpriteData> listfoodBurenSpriteData;
    List<FoodInfo> foodInfos;

    /// The order of the last entry with this name; its food group stays `None`.
    Shared<Order> GetOrderByName(const std::string& name) const;
    /// The order of the last entry with this finished process set, with its food group.
    Shared<Order> GetOrderByProcess(Stations process) const;
    /// The position of the first entry with this finished process set, or -1.
    int FirstIndexByProcess(Stations process) const;
    void ConvertPositionOffestRectToTransform();

    static Shared<FoodData> FromJsonText(const std::string& text);
    /// The catalogue a cuisine ships, "cuisines/<cuisine id in lower case>/foods.json" of the game's data
    /// folder; none when the cuisine ships none. A broken file throws FormatError.
    static Shared<FoodData> ReadCatalogue(const std::string& cuisineId);

    RECORD(FoodData, cuisineName, burnSprite, listfoodBurenSpriteData, foodInfos)
};
