/*
 * Reads a cuisine's JSON text into a CuisineDescription and looks for contradictions in it.
 * Parsing throws when the text has the wrong shape, but does not judge the values; the two checks
 * do that and return their findings as sentences, so a caller has to run them after parsing. The
 * checks lean on the lookups by station bit and by food, which return null for an unknown name.
 */
#include "levelgen/CuisineDescription.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace levelgen {
namespace {

using nlohmann::json;

// Names in these sets are compared exactly, letter case included. A name missing here is reported
// by CheckCuisineDescription, so a new kind has to be added to its set before a description can
// use it.
const std::set<std::string> kStationTypes = {"RawStation",     "ProcessStation", "MixingStation",
                                             "ToppingStation", "TrashStation",   "ReadyFoodStation",
                                             "DrinkStation",   "StorageStation", "SideDishStation"};
// Stations that hand out a new item; every other step works on an item already in hand.
const std::set<std::string> kMakers = {"RawStation", "ReadyFoodStation", "DrinkStation", "SideDishStation"};
// Storage and trash stations are neither makers nor workers, so a dish step that leads to one is
// reported.
const std::set<std::string> kWorkers = {"ProcessStation", "MixingStation", "ToppingStation"};
const std::set<std::string> kKinds = {"main", "snack", "drink", "side"};
const std::set<std::string> kCustomerTypes = {
    "NORMAL", "FRESHFOODONLY", "LOYAL",       "ORDERFORGETTING", "FOODIE",        "INDECISIVE",    "SPECIAL",
    "VIP",    "TIPIGNORANT",   "FUNCUSTOMER", "PICKYCUSTOMER",   "YETTICUSTOMER", "PICKY_CUSTOMER"};
// Only these can be won as a main goal: the level rules count no other kind there.
const std::set<std::string> kMainGoals = {"COINS", "PATIENCE", "SERVECUSTOMERS", "SERVEDISHES"};
// Sub-goals the rules count; coins, patience and customers belong to the main goal.
const std::set<std::string> kSubGoals = {"ANGRYCUSTOMERS",  "ANGRYTHREASHOLD", "HAPPYCUSTOMERS",
                                         "CUSTOMERSEXITED", "TRASH",           "BURNEDITEMS",
                                         "SERVESNACKS",     "SERVEDRINKS",     "SERVEMAINDISH"};
// Tertiary goals are shown only as a bonus, so only kinds that are won by serving.
const std::set<std::string> kTertiaryGoals = {"HAPPYCUSTOMERS", "SERVEDISHES", "SERVESNACKS", "SERVEDRINKS",
                                              "SERVEMAINDISH"};
const std::set<std::string> kPowerups = {"SUPERSHOES", "TIPBOOST",       "FOURARMS",   "COOKINGBOOST",
                                         "NOBURN",     "INSTANTCOOKING", "COINDOUBLER"};

// Accepts Station01 to Station17, always with two digits: "Station5" fails on its length and
// "Station18" on the range. The digit tests catch what atoi lets through, such as "Station+5" or
// "Station5x", which both read as 5.
bool IsStationBit(const std::string& name) {
    if (name.size() != 9 || name.rfind("Station", 0) != 0) return false;
    int n = std::atoi(name.c_str() + 7);
    return n >= 1 && n <= 17 && std::isdigit(static_cast<unsigned char>(name[7])) &&
           std::isdigit(static_cast<unsigned char>(name[8]));
}

// A missing list reads as empty and a missing level as 1, but an entry without its name throws a
// JSON exception, which ParseCuisineDescription turns into its own error. The name's key differs
// by list: "type", "goal" or "powerup".
std::vector<Arrival> Arrivals(const json& doc, const char* key, const char* nameKey) {
    std::vector<Arrival> list;
    for (const auto& item : doc.value(key, json::array()))
        list.push_back({item.at(nameKey).get<std::string>(), item.value("level", 1)});
    return list;
}

// Callers pass the field's present value as fallback, so a curve that leaves a key out keeps the
// default. A key that is there needs two numbers, as at(1) throws on a shorter array. The second
// may be the smaller: seconds per item fall from 9 to 5.5 by default.
Range ReadRange(const json& curve, const char* key, Range fallback) {
    if (!curve.contains(key)) return fallback;
    const auto& pair = curve.at(key);
    return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

/// "customer types", "sub-goals" ... each arrive alone: two of one list at the same level is a mistake.
void OneAtATime(const std::vector<Arrival>& list, const std::string& what, int after, std::vector<std::string>& out) {
    // Holds the first name met at each level. emplace leaves it in place, so with A, B and C all
    // at level 3 the messages pair A with B and A with C.
    std::map<int, std::string> seen;
    for (const auto& a : list) {
        if (a.level <= after) continue;
        auto [it, fresh] = seen.emplace(a.level, a.name);
        if (!fresh)
            out.push_back(what + " " + it->second + " and " + a.name + " both come at level " +
                          std::to_string(a.level));
    }
}

// Name and level are tested apart, so one entry can give two messages. Levels run from 1 to the
// cuisine's last, both included.
void Known(const std::vector<Arrival>& list, const std::set<std::string>& allowed, const std::string& what, int levels,
           std::vector<std::string>& out) {
    for (const auto& a : list) {
        if (!allowed.contains(a.name)) out.push_back(a.name + " cannot be a " + what);
        if (a.level < 1 || a.level > levels)
            out.push_back(what + " " + a.name + " comes at level " + std::to_string(a.level) + ", outside the levels");
    }
}

} // namespace

// Several stations may share a bit; the one that opens first stands for it. With Station02 at
// levels 4 and 2 the second is returned, and on equal levels the earlier in the list. The pointer
// leads into the stations vector, so it must not be kept past a change to that vector.
const StationDescription* CuisineDescription::Station(const std::string& bit) const {
    const StationDescription* first = nullptr;
    for (const auto& s : stations)
        if (s.station == bit && (!first || s.level < first->level)) first = &s;
    return first;
}

const DishDescription* CuisineDescription::Dish(const std::string& food) const {
    for (const auto& d : menu)
        if (d.food == food) return &d;
    return nullptr;
}

// The latest opening among the steps decides: stations from levels 1, 3 and 2 make the dish ready
// at 3. A step without a station is passed over here because CheckCuisineDescription reports it by
// itself, and a dish without steps gives 1.
int CuisineDescription::DishReady(const DishDescription& dish) const {
    int ready = 1;
    for (const auto& step : dish.steps)
        if (auto s = Station(step)) ready = std::max(ready, s->level);
    return ready;
}

// Keys read with at() are required, and those read with value() are optional. Most optional
// settings pass the field's own value as default, so the defaults in the header hold for whatever
// the text leaves out.
CuisineDescription ParseCuisineDescription(const std::string& text) {
    CuisineDescription description;
    try {
        json doc = json::parse(text);
        description.cuisine = doc.at("cuisine").get<std::string>();
        description.levels = doc.at("levels").get<int>();
        description.seed = doc.value("seed", 1u);
        description.customers = doc.at("customers").get<std::vector<std::string>>();
        // The braces fill StationDescription in the order its fields are declared. The first three
        // are all strings, so swapping them in the struct would still compile and mix up the
        // values. The menu below is filled the same way.
        for (const auto& s : doc.at("stations"))
            description.stations.push_back({s.at("id").get<std::string>(), s.at("station").get<std::string>(),
                                            s.at("type").get<std::string>(), s.value("level", 1), s.value("coins", 0),
                                            s.value("burns", false)});
        for (const auto& d : doc.at("menu"))
            description.menu.push_back({d.at("food").get<std::string>(), d.at("steps").get<std::vector<std::string>>(),
                                        d.at("kind").get<std::string>(), d.value("level", 1)});
        description.customerTypes = Arrivals(doc, "customerTypes", "type");
        description.mainGoals = Arrivals(doc, "mainGoals", "goal");
        description.subGoals = Arrivals(doc, "subGoals", "goal");
        description.tertiaryGoals = Arrivals(doc, "tertiaryGoals", "goal");
        description.powerups = Arrivals(doc, "powerups", "powerup");
        description.hard = doc.value("hard", std::vector<int>{});
        description.easyUntil = doc.value("easyUntil", description.easyUntil);
        description.calmOneFaultLevels = doc.value("calmOneFaultLevels", description.calmOneFaultLevels);
        description.endlessLevels = doc.value("endlessLevels", description.endlessLevels);
        // An absent curve becomes an empty object, so the reads below need no special case and
        // each range keeps its default. The newcomer block works likewise.
        json curve = doc.value("curve", json::object());
        description.customerCount = ReadRange(curve, "customers", description.customerCount);
        description.ordersPerCustomer = ReadRange(curve, "ordersPerCustomer", description.ordersPerCustomer);
        description.secondsPerItem = ReadRange(curve, "secondsPerItem", description.secondsPerItem);
        description.waveSpeed = ReadRange(curve, "waveSpeed", description.waveSpeed);
        description.goalShare = ReadRange(curve, "goalShare", description.goalShare);
        description.finalGoalShare = curve.value("finalGoalShare", description.finalGoalShare);
        json newcomer = doc.value("newcomer", json::object());
        description.newcomer.from = newcomer.value("from", description.newcomer.from);
        description.newcomer.until = newcomer.value("until", description.newcomer.until);
        description.newcomer.secondsPerItem = newcomer.value("secondsPerItem", description.newcomer.secondsPerItem);
        for (const auto& l : doc.value("retuned", json::array()))
            description.retuned.push_back({l.at("level").get<int>(), l.at("waveSpeed").get<int>()});
        for (const auto& l : doc.value("scripted", json::array())) {
            ScriptedLevel level;
            level.level = l.at("level").get<int>();
            // These optionals stay empty when the key is absent, which keeps "not scripted" apart
            // from a scripted zero. The customers list, by contrast, must be there, though it may
            // be empty.
            if (l.contains("time")) level.time = l["time"].get<int>();
            if (l.contains("goal")) level.goal = l["goal"].get<std::string>();
            if (l.contains("target")) level.target = l["target"].get<int>();
            if (l.contains("waveSpeed")) level.waveSpeed = l["waveSpeed"].get<int>();
            level.readyFood = l.value("readyFood", std::vector<std::string>{});
            for (const auto& c : l.at("customers"))
                level.customers.push_back({c.at("name").get<std::string>(), c.value("type", std::string("NORMAL")),
                                           c.at("orders").get<std::vector<std::string>>(), c.value("tutorial", false),
                                           c.value("hold", false), c.value("seated", false),
                                           c.value("trigger", std::string())});
            description.scripted.push_back(level);
        }
    } catch (const nlohmann::json::exception& e) {
        // Callers need to catch only a standard exception and not know the JSON library. The first
        // missing key or wrong type ends the read.
        throw std::runtime_error(std::string("the description does not read: ") + e.what());
    }
    return description;
}

// Goes on after a mistake so that one run lists them together; an empty result means that none of
// these rules is broken. The later parts use the counts taken from the menu, so the order of the
// blocks matters.
std::vector<std::string> CheckCuisineDescription(const CuisineDescription& description) {
    std::vector<std::string> out;
    if (description.levels < 1) out.push_back("a cuisine needs at least one level");
    if (description.customers.empty()) out.push_back("no customer characters are named");

    std::map<int, std::string> newStation;
    std::set<std::string> bits;
    bool trash = false;
    std::vector<const StationDescription*> byLevel;
    for (const auto& s : description.stations)
        byLevel.push_back(&s);
    // Sorting by level makes the loop meet the earliest station of each bit first, which the test
    // for new bits relies on. Equal levels fall back to the address, which within one vector is
    // the list order, so messages come out the same on every run.
    std::sort(byLevel.begin(), byLevel.end(),
              [](auto a, auto b) { return a->level != b->level ? a->level < b->level : a < b; });
    for (const auto* station : byLevel) {
        const auto& s = *station;
        if (!kStationTypes.contains(s.type)) out.push_back(s.id + " has the unknown station type " + s.type);
        if (s.type != "StorageStation" && !IsStationBit(s.station))
            out.push_back(s.id + " names no station bit: " + s.station);
        if (s.level < 1 || s.level > description.levels) out.push_back(s.id + " opens outside the levels");
        trash = trash || (s.type == "TrashStation" && s.station == "Station15" && s.level == 1);
        // Only the first station on a bit counts as something new. A bit is noted even at level 1,
        // so Station02 open at 1 and again at 5 does not clash with another station arriving at 5.
        // Stations of the first level may open together, and storage is not counted at all.
        if (s.type == "StorageStation" || !bits.insert(s.station).second || s.level == 1) continue;
        auto [it, fresh] = newStation.emplace(s.level, s.id);
        if (!fresh)
            out.push_back("stations " + it->second + " and " + s.id + " both open at level " + std::to_string(s.level));
    }
    if (!trash) out.push_back("the kitchen needs its bin (a TrashStation on Station15) from the first level");

    std::map<int, std::string> newDish;
    int kinds[4] = {};
    for (const auto& d : description.menu) {
        if (!kKinds.contains(d.kind)) out.push_back(d.food + " has the unknown kind " + d.kind);
        if (d.steps.empty()) out.push_back(d.food + " has no steps");
        for (std::size_t i = 0; i < d.steps.size(); ++i) {
            auto s = description.Station(d.steps[i]);
            if (!s) {
                out.push_back(d.food + " needs " + d.steps[i] + ", which no station is");
                continue;
            }
            // The first step has to hand out an item and the later ones work on it: RawStation
            // then ProcessStation passes, while a dish beginning at a ProcessStation is reported
            // as step 1.
            const auto& role = i == 0 ? kMakers : kWorkers;
            if (!role.contains(s->type))
                out.push_back(d.food + ": " + s->id + " (" + s->type + ") cannot be step " + std::to_string(i + 1));
        }
        // DishReady is at least 1, so this also catches a dish whose level is zero or negative.
        if (d.level < description.DishReady(d))
            out.push_back(d.food + " is ordered at level " + std::to_string(d.level) + " before its stations open");
        if (d.level > description.levels) out.push_back(d.food + " comes after the last level");
        // Unlike stations, dishes get no exception for the first level: two dishes at level 1
        // clash. As the menu needs ten entries, each at its own level, a description that passes
        // has at least ten levels.
        auto [it, fresh] = newDish.emplace(d.level, d.food);
        if (!fresh)
            out.push_back("dishes " + it->second + " and " + d.food + " both come at level " + std::to_string(d.level));
        if (d.kind == "main") ++kinds[0];
        if (d.kind == "snack") ++kinds[1];
        if (d.kind == "drink") ++kinds[2];
        if (d.kind == "side") ++kinds[3];
    }
    if (description.menu.size() < 10) out.push_back("a menu needs at least ten things to order");
    if (!newDish.contains(1)) out.push_back("no dish is ordered at the first level");

    Known(description.customerTypes, kCustomerTypes, "customer type", description.levels, out);
    Known(description.mainGoals, kMainGoals, "main goal", description.levels, out);
    Known(description.subGoals, kSubGoals, "sub-goal", description.levels, out);
    Known(description.tertiaryGoals, kTertiaryGoals, "tertiary goal", description.levels, out);
    Known(description.powerups, kPowerups, "power-up", description.levels, out);
    // Only customer types and sub-goals must arrive one at a time; main goals, tertiary goals and
    // power-ups may share a level. The 0 leaves no valid level out.
    OneAtATime(description.customerTypes, "customer types", 0, out);
    OneAtATime(description.subGoals, "sub-goals", 0, out);
    if (std::none_of(description.mainGoals.begin(), description.mainGoals.end(), [](auto& g) { return g.level == 1; }))
        out.push_back("no main goal is there from the first level");
    // Reads the counts by index (0 main, 1 snack, 2 drink), so it may run only after the menu loop
    // has filled them.
    auto needs = [&](const std::vector<Arrival>& goals, const char* goal, int kind, const char* what) {
        for (const auto& g : goals)
            if (g.name == goal && kinds[kind] == 0)
                out.push_back(std::string(goal) + " needs " + what + " on the menu");
    };
    for (const auto* goals : {&description.subGoals, &description.tertiaryGoals}) {
        needs(*goals, "SERVEMAINDISH", 0, "a main dish");
        needs(*goals, "SERVESNACKS", 1, "a snack");
        needs(*goals, "SERVEDRINKS", 2, "a drink");
    }
    // A burning station that opens at the goal's own level is early enough: with one at level 4,
    // the goal passes at 4 and is reported at 3.
    for (const auto& g : description.subGoals)
        if (g.name == "BURNEDITEMS" && std::none_of(description.stations.begin(), description.stations.end(),
                                                    [&](auto& s) { return s.burns && s.level <= g.level; }))
            out.push_back("BURNEDITEMS comes at level " + std::to_string(g.level) + " before anything can burn");

    // With 20 levels, 5, 10, 20 passes, while 5, 5, 20 does not rise. Level 1 can never be hard.
    for (std::size_t i = 0; i < description.hard.size(); ++i) {
        if (description.hard[i] < 2 || description.hard[i] > description.levels)
            out.push_back("hard level outside the levels");
        if (i > 0 && description.hard[i] <= description.hard[i - 1]) out.push_back("hard levels must rise");
    }
    // The empty test must stay first, since back() on an empty vector is undefined.
    if (description.hard.empty() || description.hard.back() != description.levels)
        out.push_back("the last level must be a hard one");

    for (const auto& l : description.scripted) {
        if (l.level < 1 || l.level > description.levels) out.push_back("a scripted level lies outside the levels");
        for (const auto& c : l.customers)
            for (const auto& o : c.orders) {
                // Only the stations are compared with the scripted level, not the dish's own
                // level: a dish on the menu from level 6 whose stations are open by 3 may be
                // ordered in a scripted level 3.
                auto d = description.Dish(o);
                if (!d)
                    out.push_back("scripted level " + std::to_string(l.level) + " orders " + o + ", not on the menu");
                else if (description.DishReady(*d) > l.level)
                    out.push_back("scripted level " + std::to_string(l.level) + " orders " + o +
                                  " before it can be made");
            }
    }
    return out;
}

// Compares one way only: foods of the catalogue that the menu does not use are not mentioned. A
// catalogue that does not parse comes back as a single message instead of an exception.
std::vector<std::string> CheckAgainstCatalogue(const CuisineDescription& description, const std::string& foodsJson) {
    std::vector<std::string> out;
    std::map<std::string, std::string> recipes;
    try {
        json catalogue = json::parse(foodsJson);
        for (const auto& info : catalogue.at("foodInfos"))
            recipes[info.at("foodName").get<std::string>()] = info.at("foodRecipeSequence").get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        return {std::string("the food catalogue does not read: ") + e.what()};
    }
    for (const auto& d : description.menu) {
        auto it = recipes.find(d.food);
        if (it == recipes.end()) {
            out.push_back(d.food + " is not in the food catalogue");
            continue;
        }
        std::string steps;
        for (const auto& s : d.steps)
            steps += (steps.empty() ? "" : ",") + s;
        // Spaces are dropped so that "Station01, Station03" equals the joined
        // "Station01,Station03". The texts must otherwise match exactly, so the same steps in
        // another order count as a different recipe.
        std::string recipe;
        for (char c : it->second)
            if (c != ' ') recipe += c;
        if (recipe != steps)
            out.push_back(d.food + " is made by " + steps + " here but by " + recipe + " in the catalogue");
    }
    return out;
}

} // namespace levelgen
