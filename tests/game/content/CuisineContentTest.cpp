// The shipped cuisines against the rules that read them: every table loads, every order of every level can be
// cooked with the stations open by then, and the goals are ones the level rules can count and win.
#include "base/Json.h"
#include "base/Text.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "game/kitchen/customers/CustomerTypeData.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/level/LevelDataCreator.h"
#include "game/kitchen/stations/KitchenFixture.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "support/SourceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace {

using testing_support::ReadSourceFile;

// One entry drives a run of the parameterised tests and one step of the walks through the whole
// campaign.
struct Campaign {
    const char* id;
    // The expected count, held against both the level table and the remote record.
    int levels;
};
// The campaign in play order, with the level counts of each cuisine.
constexpr Campaign kCampaign[] = {{"W01_C01", 31}, {"W01_C02", 51}, {"W01_C03", 61}, {"W01_C04", 61},
                                  {"W02_C01", 41}, {"W02_C02", 61}, {"W02_C03", 61}, {"W02_C04", 81}};

std::string Folder(const std::string& id) {
    std::string lower = id;
    // The unsigned char cast is needed because tolower is undefined for negative char values.
    // "W01_C01" becomes "content/cuisines/w01_c01/".
    for (auto& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "content/cuisines/" + lower + "/";
}

// Splits a recipe at its commas, keeping the cooking order: "A, B" gives "A" and "B". An empty
// recipe gives no steps.
std::vector<std::string> Steps(const std::string& recipe) {
    std::vector<std::string> steps;
    std::stringstream in(recipe);
    for (std::string step; std::getline(in, step, ',');) {
        // Removes every space, also those inside a name, so that steps match the station names
        // used as map keys.
        std::erase(step, ' ');
        steps.push_back(step);
    }
    return steps;
}

/// One cuisine as it ships: its description, catalogue and both tables read by the game's own readers.
struct Cuisine {
    explicit Cuisine(const Campaign& c) : id(c.id), levels(c.levels) {
        // The folder is a static setting shared by the table readers, so it is set before any of
        // them is called.
        CuisineTables::SetContentFolder(std::string(PANTROVA_SOURCE_DIR) + "/content");
        description = ParseJson(ReadSourceFile(Folder(id) + "cuisine.json"));
        catalogue = FoodData::ReadCatalogue(id);
        // A table that cannot be read becomes empty text here, and the tests then judge it by its
        // rows.
        normalText = CuisineTables::ReadTable(id, false).value_or("");
        endlessText = CuisineTables::ReadTable(id, true).value_or("");
        normal = CSVImport::LevelDataCreator::CreateLevelDataFromCSV(normalText);
        endless = CSVImport::LevelDataCreator::CreateLevelDataFromCSV(endlessText);
        for (const auto& s : description["stations"].Items()) {
            // Storage stations stay out of both maps, so a recipe step that only a storage station
            // could match is reported as lacking from the kitchen.
            if (s["type"].AsString() == "StorageStation") continue;
            auto& open = opensAt[s["station"].AsString()];
            int level = static_cast<int>(s["level"].AsInt());
            // Zero is what the map gives a station not seen yet, which works because levels count
            // from 1. Several copies of a station keep the earliest level: 4 and then 2 goes 0, 4,
            // 2.
            open = open == 0 ? level : std::min(open, level);
            types[s["station"].AsString()] = s["type"].AsString();
        }
    }

    /// Why this order cannot be cooked at this level number, or empty when it can.
    std::string Uncookable(const std::string& food, int level) const {
        // Reads the catalogue without a check of its own, so the calling test first asserts that
        // it loaded.
        auto order = catalogue->GetOrderByName(food);
        if (!order) return food + " is not in the catalogue";
        // Collects the flags of the stations passed so far, which is how the catalogue identifies
        // a half-made dish.
        Stations made{};
        auto steps = Steps(order->recipe);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            auto open = opensAt.find(steps[i]);
            if (open == opensAt.end()) return food + " needs " + steps[i] + ", which the kitchen lacks";
            // A station counts as open on its own opening level: one that opens at 5 can be used
            // at 5 but not at 4.
            if (open->second > level)
                return food + " needs " + steps[i] + ", which opens at level " + std::to_string(open->second);
            // These types start a dish from nothing. The comparison below fails both when the
            // first step is not one of them and when a later step is.
            static const std::set<std::string> makers = {"RawStation", "ReadyFoodStation", "DrinkStation",
                                                         "SideDishStation"};
            if ((i == 0) != makers.contains(types.at(steps[i])))
                return food + ": " + steps[i] + " cannot be step " + std::to_string(i + 1);
            made = made | ParseEnum<Stations>(steps[i]);
            // Looked up after each step, not only at the end: a recipe A, B, C needs entries for
            // A, for A with B, and for all three.
            if (catalogue->FirstIndexByProcess(made) < 0)
                return food + ": the catalogue has nothing for " + FlagsText(made) + " on the way";
        }
        return "";
    }

    std::string id;
    int levels;
    JsonValue description;
    Shared<FoodData> catalogue;
    // The raw text is kept beside the parsed rows because a final line feed can only be seen
    // there.
    std::string normalText, endlessText;
    List<Shared<LevelData>> normal, endless;
    // The earliest opening level for each station name. It is filled together with types, so a
    // name found here can be looked up there.
    std::map<std::string, int> opensAt;
    std::map<std::string, std::string> types;
};

class CuisineContent : public testing::TestWithParam<Campaign> {};

TEST_P(CuisineContent, TablesLoadWithTheCampaignsLevelCountAndNoFinalLineFeed) {
    Cuisine c(GetParam());
    ASSERT_TRUE(c.catalogue);
    EXPECT_EQ(c.normal.Count(), c.levels);
    EXPECT_GT(c.endless.Count(), 0);
    EXPECT_NE(c.normalText.back(), '\n');
    EXPECT_NE(c.endlessText.back(), '\n');
    // Level numbers start at 1 and have no gaps, which lets the other tests use the row index plus
    // one as the level.
    for (int i = 0; i < c.normal.Count(); ++i)
        EXPECT_EQ(c.normal[i]->levelNumber, i + 1) << c.id;
    // The remote cuisine record counts the same levels, so the endless rows start right after the last one.
    auto remote = ParseJson(ReadSourceFile("content/config/remote/cuisineData.json"));
    // Stays at -1 when the remote record does not list the cuisine, so a missing entry fails the
    // comparison too.
    int listed = -1;
    for (const auto& entry : remote["cuisineUnlockData"].Items())
        if (entry["cuisineID"].AsString() == c.id) listed = static_cast<int>(entry["numberOfLevels"].AsInt());
    EXPECT_EQ(listed, c.levels);
}

TEST_P(CuisineContent, EveryOrderCanBeCookedWithWhatIsOpenByItsLevel) {
    Cuisine c(GetParam());
    ASSERT_TRUE(c.catalogue);
    // An ASSERT inside the lambda leaves only the lambda, so an empty cell ends the check of one
    // table and the other is still read.
    auto check = [&](const List<Shared<LevelData>>& rows, bool endless) {
        for (int i = 0; i < rows.Count(); ++i) {
            // Endless rows are played after the campaign, so each is judged with everything open
            // by the last level. For W01_C01 that is level 31, whatever the row.
            int level = endless ? c.levels : i + 1;
            for (const auto& customer : rows[i]->customerGroup) {
                bool ended = false;
                int orders = 0;
                for (const auto& food : customer->orderList) {
                    // Unused order cells read "NULL", and only after the last order.
                    ASSERT_FALSE(food.empty()) << c.id << " level " << level;
                    if (food == "NULL") {
                        ended = true;
                        // Reading goes on past the first "NULL" so that a food in a later cell is
                        // still found and reported.
                        continue;
                    }
                    EXPECT_FALSE(ended) << c.id << " level " << level << ": " << food << " after an empty cell";
                    EXPECT_EQ(c.Uncookable(food, level), "") << c.id << (endless ? " endless " : " level ") << i + 1;
                    ++orders;
                }
                EXPECT_GT(orders, 0) << c.id << " level " << level << " has a customer who orders nothing";
            }
            // An empty field means no dish in that hand. A named one only has to exist in the
            // catalogue, and is not tested for being cookable.
            for (const auto* hand : {&rows[i]->readyFoodInHand_1, &rows[i]->readyFoodInHand_2})
                if (!hand->empty()) EXPECT_TRUE(c.catalogue->GetOrderByName(*hand)) << *hand;
        }
    };
    check(c.normal, false);
    check(c.endless, true);
}

TEST_P(CuisineContent, GoalsAreKindsTheRulesCountAndTargetsThatCanBeReached) {
    Cuisine c(GetParam());
    ASSERT_TRUE(c.catalogue);
    const std::set<GOALTYPE> mains = {GOALTYPE::COINS, GOALTYPE::PATIENCE, GOALTYPE::SERVECUSTOMERS,
                                      GOALTYPE::SERVEDISHES};
    auto rows = c.normal;
    for (const auto& r : c.endless)
        rows.Add(r);
    std::set<GOALTYPE> subKinds;
    for (const auto& row : rows) {
        std::string at = c.id + " level " + std::to_string(row->levelNumber);
        // Here items counts only the foods the catalogue knows, which leaves out the "NULL" cells.
        int customers = row->customerGroup.Count(), items = 0;
        std::map<OrderType, int> byType;
        for (const auto& customer : row->customerGroup)
            for (const auto& food : customer->orderList)
                if (auto order = c.catalogue->GetOrderByName(food)) {
                    ++items;
                    // A type that nobody orders reads as 0 later on, so any positive target for it
                    // fails.
                    ++byType[order->orderType];
                }
        EXPECT_EQ(static_cast<int>(row->customerCount), customers) << at;
        EXPECT_TRUE(mains.contains(row->goalType)) << at << ": " << EnumName(row->goalType) << " cannot be won";
        // Each main kind counts only what serving brings, so a chef who does nothing loses every level.
        EXPECT_GT(row->goalTarget, 0) << at;
        if (row->goalType == GOALTYPE::SERVECUSTOMERS) EXPECT_LE(row->goalTarget, customers) << at;
        if (row->goalType == GOALTYPE::SERVEDISHES) EXPECT_LE(row->goalTarget, items) << at;
        // Each served customer banks the hearts it has left, five at most.
        if (row->goalType == GOALTYPE::PATIENCE) EXPECT_LE(row->goalTarget, 5 * customers) << at;
        for (auto [kind, target] :
             {std::pair{row->subTarget, row->subTargetGoal}, std::pair{row->tertiaryTarget, row->tertiaryTargetGoal}}) {
            // NA marks an unused goal slot, whose target number means nothing here.
            if (kind == GOALTYPE::NA) continue;
            // SERVEDISHES is let through because this loop covers both extra goals. The check
            // after the loop bars it from subTarget, so it can only be the tertiary goal.
            EXPECT_FALSE(mains.contains(kind) && kind != GOALTYPE::SERVEDISHES)
                << at << ": " << EnumName(kind) << " belongs to the main goal";
            EXPECT_NE(kind, row->goalType) << at;
            EXPECT_GT(target, 0) << at;
            if (kind == GOALTYPE::SERVEDRINKS) EXPECT_LE(target, byType[OrderType::Drinks]) << at;
            if (kind == GOALTYPE::SERVESNACKS) EXPECT_LE(target, byType[OrderType::Snacks]) << at;
            if (kind == GOALTYPE::SERVEMAINDISH) EXPECT_LE(target, byType[OrderType::MainDish]) << at;
            if (kind == GOALTYPE::HAPPYCUSTOMERS) EXPECT_LE(target, customers) << at;
        }
        EXPECT_FALSE(row->subTarget == GOALTYPE::SERVEDISHES) << at << ": the rules never count it as a sub-goal";
        // Gathers the first sub-goal alone. NA goes into the set like any other value, and
        // tertiary goals are not counted towards the variety.
        subKinds.insert(row->subTarget);
    }
    // Goals vary: every main kind and a handful of sub-goals over a cuisine.
    for (auto kind : mains) {
        bool used = false;
        for (const auto& row : c.normal)
            used = used || row->goalType == kind;
        EXPECT_TRUE(used) << c.id << " never asks for " << EnumName(kind);
    }
    EXPECT_GE(subKinds.size(), 6u) << c.id;
}

TEST_P(CuisineContent, DishesAndStationsComeInOneAtATime) {
    Cuisine c(GetParam());
    std::set<std::string> foods;
    std::map<int, int> stationsOpening;
    // Level 1 is left out because a kitchen may start with several stations. A further copy of a
    // station does not count, since only the earliest level is kept.
    for (const auto& [bit, level] : c.opensAt)
        if (level > 1) ++stationsOpening[level];
    // The foods set lives across the rows, so a dish is new only at the first level that orders
    // it, and the rows have to be walked in level order.
    for (const auto& row : c.normal) {
        int newFoods = 0;
        for (const auto& customer : row->customerGroup)
            for (const auto& food : customer->orderList)
                if (food != "NULL" && foods.insert(food).second) ++newFoods;
        EXPECT_LE(newFoods, 1) << c.id << " level " << row->levelNumber;
        // Levels at which nothing opens are added to the map as 0 and pass.
        EXPECT_LE(stationsOpening[row->levelNumber], 1) << c.id << " level " << row->levelNumber;
    }
}

TEST_P(CuisineContent, TheMenuHasTenThingsToOrderAndSomeTakeThreeSteps) {
    Cuisine c(GetParam());
    ASSERT_TRUE(c.catalogue);
    std::set<std::string> ordered;
    for (const auto& row : c.normal)
        for (const auto& customer : row->customerGroup)
            for (const auto& food : customer->orderList)
                if (food != "NULL") ordered.insert(food);
    // Counts different dishes, however often each is ordered.
    EXPECT_GE(ordered.size(), 10u) << c.id;
    int longDishes = 0;
    // The length of a dish is the number of stations in its recipe.
    for (const auto& food : ordered)
        if (Steps(c.catalogue->GetOrderByName(food)->recipe).size() >= 3) ++longDishes;
    EXPECT_GE(longDishes, 3) << c.id;
}

// The cuisine id becomes the last part of each test's name, so a failure shows its kitchen. Ids
// must therefore be unique in kCampaign.
INSTANTIATE_TEST_SUITE_P(Shipped, CuisineContent, testing::ValuesIn(kCampaign),
                         [](const auto& info) { return std::string(info.param.id); });

// No single kitchen has to hold all the types. The descriptions are read directly because Cuisine
// drops the storage stations, which are expected here.
TEST(Campaign, TogetherTheKitchensUseEveryStationType) {
    std::set<std::string> types;
    for (const auto& c : kCampaign) {
        auto description = ParseJson(ReadSourceFile(Folder(c.id) + "cuisine.json"));
        for (const auto& s : description["stations"].Items())
            types.insert(s["type"].AsString());
    }
    for (const char* type : {"RawStation", "ProcessStation", "MixingStation", "ToppingStation", "TrashStation",
                             "ReadyFoodStation", "DrinkStation", "StorageStation", "SideDishStation"})
        EXPECT_TRUE(types.contains(type)) << type;
}

TEST(Campaign, EachCustomerTypeFirstComesAtTheLevelItsTutorialWaitsFor) {
    std::map<std::string, std::string> firstAppear;
    auto remote = ParseJson(ReadSourceFile("content/config/remote/customerTypeData.json"));
    // The record stores each customer type as a number, which is turned into the enum's name to
    // match what the level rows give.
    for (const auto& t : remote["customerList"].Items())
        firstAppear[EnumName(static_cast<CustomerType>(t["customerTypeName"].AsInt()))] =
            t["firstAppearPoint"].AsString();
    std::map<std::string, std::string> seen;
    for (const auto& c : kCampaign) {
        Cuisine cuisine(c);
        for (const auto& row : cuisine.normal) {
            // The level number is padded to three digits: level 7 of W01_C01 becomes
            // "W01_C01_L007", the form used by firstAppearPoint.
            std::string level = Format("{0}_L{1:D3}", c.id, row->levelNumber);
            int fresh = 0;
            for (const auto& customer : row->customerGroup) {
                std::string type = EnumName(customer->customerType);
                // Only the first emplace for a type succeeds, so seen keeps its earliest level.
                // This relies on kCampaign being in play order.
                if (seen.emplace(type, level).second) {
                    ++fresh;
                    // A type that the record does not list yields an empty string, which never
                    // equals a level name and so fails.
                    EXPECT_EQ(firstAppear[type], level) << type << " first comes at " << level;
                }
            }
            EXPECT_LE(fresh, 1) << level << " brings more than one new customer type";
        }
    }
    // The opposite direction: a listed type that no level brings would leave its tutorial waiting
    // for good.
    for (const auto& [type, level] : firstAppear)
        EXPECT_TRUE(seen.contains(type)) << type << " is listed for " << level << " but never comes";
}

} // namespace
