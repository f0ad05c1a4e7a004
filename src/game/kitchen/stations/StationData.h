#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"
#include "game/kitchen/stations/StationEnums.h"
#include "game/kitchen/stations/Stations.h"

#include <string>

/// One upgrade level of a station: its cook and burn times and its picture. Only entry 0's `unlockAtLevel` counts.
struct StationLevel {
    float processTime = 0;
    /// 0: the station never burns.
    float burnTime = 0;
    std::string sprite;
    int unlockAtLevel = 0;
    RECORD(StationLevel, processTime, burnTime, sprite, unlockAtLevel)
};

/// Coins a finished food is worth at one food level of its station.
struct FoodLevel {
    int earnCoin = 0;
    RECORD(FoodLevel, earnCoin)
};

/// A held food the station accepts: an exact process set, or a food last finished by a station of this type.
struct ValidFood {
    Stations stations{};
    StationType requireStationType = StationType::None;
    RECORD(ValidFood, stations, requireStationType)
};

struct StationLevelInfo {
    Stations station{};
    int stationLevel = 0;
    RECORD(StationLevelInfo, station, stationLevel)
};

/// The authored definition of one station.
struct StationData {
    /// The station's id: key of its upgrade record and of its live-event upgrade table.
    std::string stationName;
    Stations station{};
    int totalSteps = 1;
    StationType stationType = StationType::None;
    List<ValidFood> validFoods;
    bool isPurchasableStation = false;
    bool foodShouldntBeReady = false;
    List<StationLevel> stationLevels;
    List<FoodLevel> foodLevels;

    /// The level from which the station is usable (inside a live event, from the event's table).
    int GetUnlockAtLevel() const;

    RECORD(StationData, stationName, station, totalSteps, stationType, validFoods, isPurchasableStation,
           foodShouldntBeReady, stationLevels, foodLevels)
};

struct StationNameData {
    List<std::string> stationNames;
    RECORD(StationNameData, stationNames)
};

/// One door picture per station level, for the oven whose front shows its state.
struct FrontFaceOvenData {
    List<Ref<Object>> completedList;
    List<Ref<Object>> processingList;
    RECORD(FrontFaceOvenData, completedList, processingList)
};

struct StationBehaviourData {
    STATIONBEHAVIOURTYPE behaviourType = STATIONBEHAVIOURTYPE::NONE;
    FrontFaceOvenData frontFaceOvenData;
    RECORD(StationBehaviourData, behaviourType, frontFaceOvenData)
};
