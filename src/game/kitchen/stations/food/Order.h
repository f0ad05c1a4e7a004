#pragma once
#include "base/Reflect.h"

#include <cstdint>
#include <string>

enum class OrderType : std::int32_t { None = 0, MainDish = 1, Snacks = 2, Drinks = 3, Sides = 4 };
ENUM_NAMES(OrderType, None, MainDish, Snacks, Drinks, Sides)

enum class FoodGroup : std::int32_t {
    None = 0,
    Noodles = 1,
    Rice = 2,
    DumplingRolls = 3,
    SquareDonut = 4,
    LongJohnDonut = 5,
    TrianglePizza = 6,
    Burger = 7,
    Hotdog = 8,
    Mango = 9,
    Strawberry = 10,
    Pista = 11,
    Shake = 12,
    VanillaWaffle = 13,
    RedWaffle = 14,
    RoundTart = 15,
    HeartTart = 16,
    WhiteBread = 17,
    DarkBread = 18,
    Meatballs = 19,
    Corndogs = 20,
    WhitePopcorn = 21,
    PinkPopcorn = 22,
    Carrots = 23,
    Corn = 24,
    RoundDoughnut = 25,
    StarDoughnut = 26,
    KiwiWedges = 27,
};
ENUM_NAMES(FoodGroup, None, Noodles, Rice, DumplingRolls, SquareDonut, LongJohnDonut, TrianglePizza, Burger, Hotdog,
           Mango, Strawberry, Pista, Shake, VanillaWaffle, RedWaffle, RoundTart, HeartTart, WhiteBread, DarkBread,
           Meatballs, Corndogs, WhitePopcorn, PinkPopcorn, Carrots, Corn, RoundDoughnut, StarDoughnut, KiwiWedges)

/// The place a food is sized and offset for.
enum class FoodLocation : std::int32_t { None = 0, Order = 1, Table = 2, Station = 3, Tray = 4, Hand = 5 };
ENUM_NAMES(FoodLocation, None, Order, Table, Station, Tray, Hand)

/// One order line built from a catalogue entry. Held by a shared handle: two orders are the same order only when
/// they are the same object.
struct Order {
    std::string orderName;
    std::string orderID;
    /// Station member names joined by ",", without blanks.
    std::string recipe;
    OrderType orderType = OrderType::None;
    FoodGroup foodGroup = FoodGroup::None;
    RECORD(Order, orderName, orderID, recipe, orderType, foodGroup)
};
