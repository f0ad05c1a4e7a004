/*
 * Checks the level generator on one small kitchen described in JSON. Each test takes a fresh copy
 * of that document, changes some fields where needed, and passes it through
 * ParseCuisineDescription to GenerateLevels, GenerateEndless, WriteTable or the description
 * checks. The generator draws from a seed, so no test fixes exact guests; they test rules that
 * must hold for whatever is drawn. Two tests generate the levels twice, with and without a
 * setting, and compare them level by level to show what the setting leaves alone.
 */
#include "levelgen/LevelGenerator.h"
#include "levelgen/CuisineDescription.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

using namespace levelgen;

namespace {

// A small kitchen: a grill with two toppings, a drink and a ready snack over twelve levels.
const char* kDescription = R"({
 "cuisine": "W09_C01", "levels": 12, "seed": 5, "customers": ["ann", "bo", "cy"],
 "stations": [
  {"id": "crate", "station": "Station01", "type": "RawStation", "level": 1},
  {"id": "grill", "station": "Station02", "type": "ProcessStation", "level": 1, "coins": 5, "burns": true},
  {"id": "salt", "station": "Station03", "type": "ToppingStation", "level": 1, "coins": 2},
  {"id": "tea", "station": "Station07", "type": "DrinkStation", "level": 2, "coins": 4},
  {"id": "herbs", "station": "Station04", "type": "ToppingStation", "level": 4, "coins": 2},
  {"id": "cake", "station": "Station09", "type": "ReadyFoodStation", "level": 6, "coins": 6},
  {"id": "bin", "station": "Station15", "type": "TrashStation", "level": 1}],
 "menu": [
  {"food": "Fish", "steps": ["Station01", "Station02"], "kind": "main", "level": 1},
  {"food": "Tea", "steps": ["Station07"], "kind": "drink", "level": 2},
  {"food": "SaltFish", "steps": ["Station01", "Station02", "Station03"], "kind": "main", "level": 3},
  {"food": "HerbFish", "steps": ["Station01", "Station02", "Station04"], "kind": "main", "level": 4},
  {"food": "Cake", "steps": ["Station09"], "kind": "snack", "level": 6},
  {"food": "SaltHerbFish", "steps": ["Station01", "Station02", "Station03", "Station04"], "kind": "main", "level": 8}],
 "customerTypes": [{"type": "NORMAL", "level": 1}, {"type": "VIP", "level": 5}],
 "mainGoals": [{"goal": "SERVECUSTOMERS", "level": 1}, {"goal": "COINS", "level": 2}, {"goal": "SERVEDISHES", "level": 3}],
 "subGoals": [{"goal": "BURNEDITEMS", "level": 3}, {"goal": "SERVEDRINKS", "level": 5}, {"goal": "SERVESNACKS", "level": 7}],
 "hard": [6, 12]
})";

// Parses anew on each call, so a test can edit its document without touching another's.
nlohmann::json Description() {
    return nlohmann::json::parse(kDescription);
}

CuisineDescription Parse(const nlohmann::json& doc) {
    // The parser takes text, so an edited document is written out and read the same way as a
    // description file.
    return ParseCuisineDescription(doc.dump());
}

} // namespace

TEST(LevelGenerator, EachDishFirstComesAtItsLevelAsTheFirstCustomersOrder) {
    auto description = Parse(Description());
    auto levels = GenerateLevels(description);
    ASSERT_EQ(levels.size(), 12u);
    std::set<std::string> seen;
    for (const auto& level : levels) {
        for (const auto& c : level.customers)
            for (const auto& food : c.orders) {
                const DishDescription* dish = description.Dish(food);
                // Stops the test on a food that is not on the menu, before the pointer is read.
                ASSERT_TRUE(dish) << food;
                EXPECT_GE(level.number, dish->level) << food << " before its level";
                seen.insert(food);
            }
        for (const auto& d : description.menu)
            if (d.level == level.number) EXPECT_EQ(level.customers.front().orders, std::vector<std::string>{d.food});
    }
    // Only menu foods got into the set, so equal sizes mean that the whole menu was ordered at
    // least once.
    EXPECT_EQ(seen.size(), description.menu.size());
}

TEST(LevelGenerator, NewCustomerTypesAndSubGoalsArriveAtTheirLevelAndHardLevelsStandOut) {
    auto description = Parse(Description());
    auto levels = GenerateLevels(description);
    for (const auto& level : levels) {
        bool vip = std::any_of(level.customers.begin(), level.customers.end(), [](auto& c) { return c.type == "VIP"; });
        // Levels after 5 are left open, since a VIP may come there but need not.
        if (level.number < 5) EXPECT_FALSE(vip) << level.number;
        if (level.number == 5) EXPECT_TRUE(vip);
        // Compares two truths, so a hard level missing from the list fails as well as one too
        // many.
        EXPECT_EQ(level.difficulty == "HARD", level.number == 6 || level.number == 12) << level.number;
    }
    // The vector starts at level 1, so index 2 is level 3, where the description brings in
    // BURNEDITEMS.
    EXPECT_EQ(levels[2].sub, "BURNEDITEMS");
    EXPECT_EQ(levels[4].sub, "SERVEDRINKS");
    EXPECT_EQ(levels[6].sub, "SERVESNACKS");
    EXPECT_EQ(levels[0].goal, "SERVECUSTOMERS");
    EXPECT_EQ(levels[1].goal, "COINS");
    // More customers on a hard level than on the level after it.
    EXPECT_GT(levels[5].customers.size(), levels[6].customers.size());
    auto endless = GenerateEndless(description);
    for (const auto& row : endless) {
        EXPECT_EQ(row.difficulty, "HARD");
        EXPECT_GE(row.time, levels.back().time);
    }
}

TEST(LevelGenerator, GuestsComeNoFasterThanOneChefServesThemAndTheLastLevelAsksForWhatUpgradesPay) {
    auto description = Parse(Description());
    auto levels = GenerateLevels(description);
    for (const auto& level : levels) {
        int items = 0;
        for (const auto& c : level.customers)
            items += static_cast<int>(c.orders.size());
        // The place on the difficulty curves: 0 at level 1 and 1 at level 12, with 0.15 more on a
        // hard level. Level 6 gives 5 / 11 + 0.15, about 0.60, and level 12 gives 1.15, which is
        // why the pace below is read at no more than 1.
        double x = (level.number - 1) / 11.0 + (level.difficulty == "HARD" ? 0.15 : 0.0);
        double perGuest = static_cast<double>(items) / static_cast<double>(level.customers.size());
        if (level.difficulty == "EASY") {
            // The lessons keep the curve's gap, so that the combo lesson's guests are served close together.
            EXPECT_EQ(level.waveSpeed, static_cast<int>(std::lround(description.waveSpeed.At(x)))) << level.number;
        } else {
            // The gap plus the guest's walk of two seconds covers most of what the guest orders.
            EXPECT_GE(level.waveSpeed + 2, perGuest * description.secondsPerItem.At(std::min(1.0, x)) * 0.85)
                << level.number;
        }
        // Every guest comes in before the clock runs out.
        EXPECT_GE(level.time, static_cast<int>(level.customers.size()) * (level.waveSpeed + 2)) << level.number;
    }
    const auto& last = levels.back();
    // The target is compared with the worth of dishes below, which makes sense only for a goal in
    // coins.
    ASSERT_EQ(last.goal, "COINS");
    int worth = 0;
    for (const auto& c : last.customers)
        for (const auto& food : c.orders)
            worth += DishValue(description, *description.Dish(food));
    // Above twice the orders' worth, which a kitchen without upgrades pays when its guests leave content.
    EXPECT_GE(last.target, static_cast<int>(worth * 2 * description.finalGoalShare) - 5);
    EXPECT_GT(last.target, worth * 2);
}

TEST(LevelGenerator, CalmedOneFaultLevelsHaveOneOrderAGuestNoQuickTemperAndTheSameClockWhileTheRestStay) {
    auto doc = Description();
    // Replaces the sub-goals with the two that the setting acts on, so that the levels carrying
    // one can be told by their sub-goal.
    doc["subGoals"] = {{{"goal", "TRASH"}, {"level", 3}}, {{"goal", "ANGRYCUSTOMERS"}, {"level", 4}}};
    doc["levels"] = 20;
    // The last level is kept hard, as CheckCuisineDescription asks, now that there are 20.
    doc["hard"] = {6, 12, 20};
    // Must be generated before the flag is set below, as both runs share the document.
    auto plain = GenerateLevels(Parse(doc));
    doc["calmOneFaultLevels"] = true;
    auto calm = GenerateLevels(Parse(doc));
    ASSERT_EQ(plain.size(), calm.size());
    int calmed = 0, trimmed = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto &p = plain[i], &c = calm[i];
        // The pace and the clock are those of the orders first drawn; the other levels are as they were.
        EXPECT_EQ(c.time, p.time) << c.number;
        EXPECT_EQ(c.waveSpeed, p.waveSpeed) << c.number;
        EXPECT_EQ(c.sub, p.sub) << c.number;
        ASSERT_EQ(c.customers.size(), p.customers.size()) << c.number;
        if (c.sub != "TRASH" && c.sub != "ANGRYCUSTOMERS") {
            // Comparing the written rows covers every field that reaches the table in one check.
            EXPECT_EQ(WriteTable({c}), WriteTable({p})) << c.number;
            continue;
        }
        ++calmed;
        for (std::size_t k = 0; k < c.customers.size(); ++k) {
            // The order that stays is the first one drawn for the same guest, not a new draw.
            EXPECT_EQ(c.customers[k].orders, std::vector<std::string>{p.customers[k].orders.front()}) << c.number;
            // Counts the guests who really lost an order; the comparison above also holds for
            // those who had one from the start.
            trimmed += p.customers[k].orders.size() > 1 ? 1 : 0;
            // A VIP stays only on the level that brings the type in, for its lesson.
            EXPECT_EQ(c.customers[k].type, c.number == 5 ? p.customers[k].type : std::string("NORMAL")) << c.number;
        }
    }
    // These two counts prove that the setting had something to act on. Without them the test would
    // pass on levels that never carry the goals or have single orders throughout.
    EXPECT_GT(calmed, 3);
    EXPECT_GT(trimmed, 0);
}

TEST(LevelGenerator, ANewcomersLevelsGoAtTheNewcomersPaceAndARetunedGapIsKeptWhileTheOrdersStay) {
    auto doc = Description();
    auto plain = GenerateLevels(Parse(doc));
    // Two separate settings: a slower pace for levels 1 to 5, and a fixed gap for level 12 alone.
    // Levels 6 to 11 get neither and must come out unchanged.
    doc["newcomer"] = {{"until", 5}, {"secondsPerItem", 14}};
    doc["retuned"] = {{{"level", 12}, {"waveSpeed", 30}}};
    auto paced = GenerateLevels(Parse(doc));
    ASSERT_EQ(paced.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto &p = plain[i], &n = paced[i];
        // The dice fall as before: the same guests, orders, goals and targets.
        ASSERT_EQ(n.customers.size(), p.customers.size()) << n.number;
        // The extra settings must not use up random draws, or the guests from there on would
        // differ.
        for (std::size_t k = 0; k < n.customers.size(); ++k)
            EXPECT_EQ(n.customers[k].orders, p.customers[k].orders) << n.number;
        EXPECT_EQ(n.goal, p.goal) << n.number;
        EXPECT_EQ(n.target, p.target) << n.number;
        int items = 0;
        for (const auto& c : n.customers)
            items += static_cast<int>(c.orders.size());
        if (n.number <= 5) {
            // The clock holds every item at the newcomer's pace; past the easy levels the gap between guests does too.
            EXPECT_GE(n.time, 15 + items * 14 * (n.difficulty == "HARD" ? 0.95 : 1.0) - 2.5) << n.number;
            EXPECT_GT(n.time, p.time) << n.number;
            if (n.difficulty == "EASY")
                EXPECT_EQ(n.waveSpeed, p.waveSpeed) << n.number;
            else
                EXPECT_GT(n.waveSpeed, p.waveSpeed) << n.number;
        } else if (n.number == 12) {
            EXPECT_EQ(n.waveSpeed, 30);
            // The given gap of 30 and the walk of 2 make 32 seconds a guest, so the clock must
            // grow with a retuned gap.
            EXPECT_GE(n.time, static_cast<int>(n.customers.size()) * 32);
        } else {
            // The levels after the newcomer's keep their gap and carry on from the curve's clock.
            EXPECT_EQ(n.waveSpeed, p.waveSpeed) << n.number;
            EXPECT_EQ(n.time, p.time) << n.number;
        }
    }
}

TEST(LevelGenerator, TheTableHasFortyCellsALineNullForUnusedFoodAndNoFinalLineFeed) {
    auto description = Parse(Description());
    auto levels = GenerateLevels(description);
    std::string text = WriteTable(levels);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n');
    // The same description and seed must give the same text, byte for byte.
    EXPECT_EQ(text, WriteTable(GenerateLevels(Parse(Description()))));
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    // rfind from position 0 tests for a prefix. The heading is taken off here, so the loop below
    // counts guests' rows only.
    EXPECT_EQ(line.rfind("LevelNumber,LevelTime,", 0), 0u);
    int rows = 0;
    while (std::getline(lines, line)) {
        ++rows;
        std::vector<std::string> cells;
        std::stringstream in(line);
        for (std::string cell; std::getline(in, cell, ',');)
            cells.push_back(cell);
        // getline yields no cell after a final comma: "a,b," gives two cells although it has
        // three, so the empty last one is added by hand.
        if (line.back() == ',') cells.emplace_back();
        // Guards the indexing below, which reads up to cell 26.
        ASSERT_EQ(cells.size(), 40u) << line;
        for (int col = 17; col < 27; ++col)
            EXPECT_FALSE(cells[col].empty()) << line;
        EXPECT_EQ(cells[22], "NULL");
    }
    std::size_t customers = 0;
    for (const auto& l : levels)
        customers += l.customers.size();
    // The table has one row for each guest, not one for each level.
    EXPECT_EQ(static_cast<std::size_t>(rows), customers);

    auto other = Description();
    other["seed"] = 6;
    // Shows that the seed reaches the draw; a generator that ignored it would pass the repeat
    // check above.
    EXPECT_NE(WriteTable(GenerateLevels(Parse(other))), text);
}

TEST(CuisineDescriptionCheck, NamesWhatMakesADescriptionUnfit) {
    // The sample kitchen has six things on its menu, so this one fault is expected of it even
    // unedited.
    EXPECT_EQ(CheckCuisineDescription(Parse(Description())),
              std::vector<std::string>{"a menu needs at least ten things to order"});
    struct Case {
        const char* fault;
        std::function<void(nlohmann::json&)> change;
    };
    const Case cases[] = {
        {"dishes Tea and SaltFish both come at level 2", [](auto& d) { d["menu"][2]["level"] = 2; }},
        {"HerbFish is ordered at level 3 before its stations open", [](auto& d) { d["menu"][3]["level"] = 3; }},
        {"stations tea and herbs both open at level 2", [](auto& d) { d["stations"][4]["level"] = 2; }},
        {"COINS cannot be a sub-goal", [](auto& d) { d["subGoals"][0]["goal"] = "COINS"; }},
        {"HAPPYCUSTOMERS cannot be a main goal", [](auto& d) { d["mainGoals"][2]["goal"] = "HAPPYCUSTOMERS"; }},
        {"the last level must be a hard one", [](auto& d) { d["hard"] = {6}; }},
        {"the kitchen needs its bin (a TrashStation on Station15) from the first level",
         [](auto& d) { d["stations"][6]["level"] = 2; }},
        {"Tea: grill (ProcessStation) cannot be step 1", [](auto& d) { d["menu"][1]["steps"] = {"Station02"}; }},
        {"customer types NORMAL and VIP both come at level 1", [](auto& d) { d["customerTypes"][1]["level"] = 1; }},
    };
    // Each case edits its own copy in one place. The indexes follow the order of the lists in
    // kDescription: menu 2 is SaltFish, station 4 is herbs and station 6 is the bin.
    for (const auto& c : cases) {
        auto doc = Description();
        c.change(doc);
        auto faults = CheckCuisineDescription(Parse(doc));
        // Gathers the faults for the failure message; it takes no part in the check.
        std::string found;
        for (const auto& f : faults)
            found += "\n  " + f;
        // Looks for the fault among others, because the short menu is reported too and one edit
        // can break two rules. HerbFish at level 3 comes before its herbs open at 4 and also
        // shares the level with SaltFish.
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << c.fault << ", found:" << found;
    }
}

TEST(CuisineDescriptionCheck, TheCatalogueMustMakeEachDishByItsSteps) {
    auto description = Parse(Description());
    // Fish matches its steps, Tea is made at another station, and the other four dishes are left
    // out.
    std::string foods = R"({"foodInfos": [
        {"foodName": "Fish", "foodRecipeSequence": "Station01, Station02"},
        {"foodName": "Tea", "foodRecipeSequence": "Station08"}]})";
    auto faults = CheckAgainstCatalogue(description, foods);
    EXPECT_NE(
        std::find(faults.begin(), faults.end(), "Tea is made by Station07 here but by Station08 in the catalogue"),
        faults.end());
    EXPECT_NE(std::find(faults.begin(), faults.end(), "Cake is not in the food catalogue"), faults.end());
    // The name with its space at the very start picks out faults about Fish itself; one about
    // SaltFish begins differently and is not counted.
    EXPECT_EQ(std::count_if(faults.begin(), faults.end(), [](auto& f) { return f.rfind("Fish ", 0) == 0; }), 0);
}
