#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

/// A station of the kitchen as the levels see it. `level` is the first level number (from 1) at which it can
/// be used; the kitchen scene writes the same moment as `unlockAtLevel` = level - 1.
struct StationDescription {
    std::string id;      // the station's stationName
    std::string station; // its bit, a Stations member name such as "Station02"
    std::string type;    // a StationType member name
    int level = 1;
    int coins = 0;      // what the station adds to a food at its first food level
    bool burns = false; // a food left on it burns
};

/// One thing a customer can order: a food of the catalogue, made by its steps in order.
struct DishDescription {
    std::string food;
    std::vector<std::string> steps; // Stations member names
    std::string kind;               // "main", "snack", "drink" or "side"
    int level = 1;                  // first level that orders it
};

/// Something that comes into the levels at a level number: a customer type, a goal kind, a power-up.
struct Arrival {
    std::string name;
    int level = 1;
};

/// Two ends of a value that follows the difficulty from the first level (0) to the last (1).
struct Range {
    double from = 0;
    double to = 0;
    double At(double x) const { return from + (to - from) * x; }
};

/// A hand-written level, for the first lessons: what it names replaces what the generator would choose.
struct ScriptedCustomer {
    std::string name;
    std::string type = "NORMAL";
    std::vector<std::string> orders;
    bool tutorial = false;
    bool hold = false;
    bool seated = false;
    std::string trigger;
};

/// The first levels, where a player meets the kitchen, paced for one who is new to it: from level `from` up to level
/// `until` one item takes such a player `secondsPerItem` (a tap a second or more after the last, a topping put on
/// and taken back, the coins picked up), where the curve allows less.
struct NewcomerPace {
    int from = 1;
    int until = 0;
    double secondsPerItem = 0;
};

/// A level's gap between two guests set after it was played, the rest of the level as generated.
struct RetunedLevel {
    int level = 0;
    int waveSpeed = 0;
};

struct ScriptedLevel {
    int level = 0;
    std::optional<int> time;
    std::optional<std::string> goal;
    std::optional<int> target;
    std::optional<int> waveSpeed;
    std::vector<std::string> readyFood;
    std::vector<ScriptedCustomer> customers;
};

/// The short description of a cuisine (cuisine.json) from which its tables are generated.
struct CuisineDescription {
    std::string cuisine; // W01_C01
    int levels = 0;
    unsigned seed = 1;
    std::vector<std::string> customers; // character names of the guests
    std::vector<StationDescription> stations;
    std::vector<DishDescription> menu;
    std::vector<Arrival> customerTypes;
    std::vector<Arrival> mainGoals;
    std::vector<Arrival> subGoals;
    std::vector<Arrival> tertiaryGoals;
    std::vector<Arrival> powerups;
    std::vector<int> hard; // hard level numbers
    int easyUntil = 4;     // levels up to this one are marked EASY
    /// A level whose sub-goal fails on one angry guest or one lost food has only calm guests ordering one thing
    /// each, for kitchens where one chef cannot keep a quick-tempered or two-item guest from the angry mark.
    bool calmOneFaultLevels = false;
    Range customerCount{3, 14};
    Range ordersPerCustomer{1, 2.2};
    Range secondsPerItem{9, 5.5};
    Range waveSpeed{4, 2};
    Range goalShare{0.75, 0.9};
    /// The share of the last level's coin goal (of twice the orders' worth at the first food level): above what a
    /// kitchen without upgrades pays unless nearly every guest leaves happy, below what an upgraded kitchen pays.
    double finalGoalShare = 1.2;
    int endlessLevels = 5;
    NewcomerPace newcomer;
    std::vector<RetunedLevel> retuned;
    std::vector<ScriptedLevel> scripted;

    const StationDescription* Station(const std::string& bit) const;
    const DishDescription* Dish(const std::string& food) const;
    /// The level from which every step of the dish can be made.
    int DishReady(const DishDescription& dish) const;
};

/// Reads a description; throws std::runtime_error naming every mistake found.
CuisineDescription ParseCuisineDescription(const std::string& json);

/// The mistakes that make a description unfit for a campaign (several new things at one level, a dish before its
/// stations, an unknown goal kind ...); empty when it is sound.
std::vector<std::string> CheckCuisineDescription(const CuisineDescription& description);

} // namespace levelgen

namespace levelgen {

/// The dishes of the description that the food catalogue (foods.json text) lacks, or makes by other steps.
std::vector<std::string> CheckAgainstCatalogue(const CuisineDescription& description, const std::string& foodsJson);

} // namespace levelgen
