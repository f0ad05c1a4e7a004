#pragma once
#include "base/Reflect.h"

#include <cstdint>

/// What a station does when the chef arrives.
enum class StationType : std::int32_t {
    None = 0,
    RawStation = 1,
    ProcessStation = 2,
    MixingStation = 3,
    ToppingStation = 4,
    TrashStation = 5,
    CustomerStation = 6,
    ReadyFoodStation = 7,
    DrinkStation = 8,
    StorageStation = 9,
    SideDishStation = 10,
};
ENUM_NAMES(StationType, None, RawStation, ProcessStation, MixingStation, ToppingStation, TrashStation, CustomerStation,
           ReadyFoodStation, DrinkStation, StorageStation, SideDishStation)

enum class StationStatus : std::int32_t { Empty = 0, Busy = 1, Full = 2 };
ENUM_NAMES(StationStatus, Empty, Busy, Full)

/// The state of a one-food slot: a hand, a stack slot or a storage slot.
enum class ContainerStatus : std::int32_t { Empty = 0, Busy = 1, Full = 2 };
ENUM_NAMES(ContainerStatus, Empty, Busy, Full)

enum class TrayStatus : std::int32_t { Empty = 0, Full = 1 };
ENUM_NAMES(TrayStatus, Empty, Full)

enum class FoodState : std::int32_t {
    Raw = 0,
    Fry = 1,
    ReadyToServe = 2,
    Processing = 3,
    Processed = 4,
    Burn = 5,
    Snack = 6
};
ENUM_NAMES(FoodState, Raw, Fry, ReadyToServe, Processing, Processed, Burn, Snack)

/// A member's name is the trigger set on a food's animation state machine.
enum class FoodAnimation : std::int32_t {
    none = 0,
    processing = 1,
    burning = 2,
    cooked = 3,
    filled = 4,
    trayappear = 5,
    pick = 6,
    empty = 7,
};
ENUM_NAMES(FoodAnimation, none, processing, burning, cooked, filled, trayappear, pick, empty)

/// The phase passed with a station interaction.
enum class Process : std::int32_t { NONE = 0, START = 1, END = 2 };
ENUM_NAMES(Process, NONE, START, END)

enum class STATIONBEHAVIOURTYPE : std::int32_t { NONE = 0, FRONTFACEOVEN = 1 };
ENUM_NAMES(STATIONBEHAVIOURTYPE, NONE, FRONTFACEOVEN)

/// A hand container's side and the chef's hand state.
enum class Directions : std::int32_t { None = 0, Left = 1, Right = 2, Both = 3 };
ENUM_NAMES(Directions, None, Left, Right, Both)
