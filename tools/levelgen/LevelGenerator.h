#pragma once
#include "levelgen/CuisineDescription.h"

#include <cstdint>
#include <string>
#include <vector>

namespace levelgen {

/// One customer line of a level table.
struct CustomerRow {
    std::string type = "NORMAL";
    std::string name;
    std::vector<std::string> orders; // one to five foods
    std::string trigger;
    bool hold = false;
    bool tutorial = false;
    bool seated = false;
};

/// One level of a table: its settings and its customers in arrival order.
struct LevelRow {
    int number = 0;
    int time = 0;
    /// The clock the curve alone gives, which the levels after a newcomer's carry on from.
    int curveTime = 0;
    std::string difficulty = "NORMAL";
    std::string goal;
    int target = 0;
    std::string powerup = "NA";
    std::string sub = "NA";
    int subTarget = 0;
    std::string tertiary = "NA";
    int tertiaryTarget = 0;
    int waveSpeed = 3;
    std::string visibility = "NA";
    std::vector<std::string> readyFood;
    std::vector<CustomerRow> customers;
};

/// Small deterministic generator, so one description always gives the same tables on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next();
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state;
};

/// The normal levels, 1 to description.levels: each brings at most one new dish, station, customer type and sub-goal
/// (as the description times them), goals rotate, and the load follows the curve with the hard levels above it.
std::vector<LevelRow> GenerateLevels(const CuisineDescription& description);

/// The endless rows played after the last level: everything open, at the top of the curve.
std::vector<LevelRow> GenerateEndless(const CuisineDescription& description);

/// The level table text: a header line, one line per customer, unused food cells "NULL", no final line feed.
std::string WriteTable(const std::vector<LevelRow>& levels);

/// The coins a dish is worth before tips: what each of its stations adds.
int DishValue(const CuisineDescription& description, const DishDescription& dish);

} // namespace levelgen
