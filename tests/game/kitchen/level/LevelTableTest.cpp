/*
 * These tests feed comma-separated level tables to LevelDataCreator::CreateLevelDataFromCSV and
 * check the levels and customers that come back, or that the whole table is refused with a
 * FormatError. Line builds one valid row of defaults in which a test overwrites the cells it cares
 * about, and Table puts rows under a header. Most tests thus vary a few cells and leave the rest
 * valid. The last test reads the shipped tables instead and checks that their goals, customer
 * counts and clocks fit together.
 */
#include "base/Errors.h"
#include "game/kitchen/level/LevelDataCreator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

using CSVImport::LevelDataCreator;

namespace {

/// One customer line of `cells` cells; `level` in column 0 and the given cells overwritten.
std::string Line(int level, int cells = 40, std::map<int, std::string> overrides = {}) {
    // The defaults hold 40 cells, so `cells` may be at most 40, and an override must name a column
    // below `cells`, because neither index is checked. A smaller `cells` cuts the row off on the
    // right: 28 leaves columns 0 to 27.
    std::vector<std::string> row(cells);
    std::vector<std::string> defaults = {"1",      "90",   "EASY", "3",      "COINS", "50",   "NA",         "0",
                                         "NA",     "0",    "NA",   "0",      "0",     "3",    "SUPERSHOES", "NORMAL",
                                         "fisher", "Fish", "NULL", "NULL",   "NULL",  "NULL", "NULL",       "NULL",
                                         "NULL",   "NULL", "NULL", "NORMAL", "",      "",     "1",          "False",
                                         "False",  "NULL", "NULL", "NULL",   "0",     "NULL", "0",          "False"};
    for (int i = 0; i < cells; ++i)
        row[i] = defaults[i];
    row[0] = std::to_string(level);
    // Overrides go in last, so they win over both the defaults and the level number. Values are
    // joined without quoting, so a comma inside one would shift the columns after it.
    for (auto& [column, value] : overrides)
        row[column] = value;
    std::string text;
    for (int i = 0; i < cells; ++i)
        text += (i ? "," : "") + row[i];
    return text;
}

std::string Table(std::initializer_list<std::string> lines) {
    // The line feed goes before each row and not after it, so the text ends without one. A final
    // line feed is itself an error, as the first case below shows.
    std::string text = "header";
    for (auto& l : lines)
        text += "\n" + l;
    return text;
}

} // namespace

TEST(LevelTable, RejectsBrokenTablesAsAWhole) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text has a single defect, so a case that does not throw points at one rule. Line(1, 27)
    // ends at column 26 and so lacks column 27, and Line(1, 26) ends at column 25.
    const Case cases[] = {
        {"final line feed", Table({Line(1), Line(2)}) + "\n"},
        {"header only", "header"},
        {"empty line inside", Table({Line(1), "", Line(2)})},
        {"unknown enumeration", Table({Line(1, 40, {{4, "SCORE"}})})},
        {"integer column not a number", Table({Line(1, 40, {{5, "ten"}})})},
        {"empty integer cell", Table({Line(1, 40, {{1, ""}})})},
        {"bad boolean", Table({Line(1, 40, {{31, "yes"}})})},
        {"first line of a level without column 27", Table({Line(1, 27)})},
        {"customer line too short", Table({Line(1), Line(1, 26)})},
    };
    for (auto& c : cases)
        EXPECT_THROW(LevelDataCreator::CreateLevelDataFromCSV(c.text), FormatError) << c.what;
}

TEST(LevelTable, BlocksOfEqualNumbersFormLevelsInTableOrder) {
    // The numbers 1, 1, 2, 5, 6, 5 form five blocks, since just neighbouring rows with equal
    // numbers are joined. The second row's 999 in column 1 must not replace the 90 of the first,
    // while its customer name is read from its own row.
    auto levels = LevelDataCreator::CreateLevelDataFromCSV(
        Table({Line(1), Line(1, 40, {{1, "999"}, {16, "bloom"}}), Line(2), Line(5), Line(6), Line(5)}));
    ASSERT_EQ(levels.Count(), 5);
    EXPECT_EQ(levels[0]->customerGroup.Count(), 2);
    EXPECT_EQ(levels[0]->levelTime, 90) << "level columns come from a level's first line only";
    EXPECT_EQ(levels[0]->customerGroup[1]->customerName, "bloom");
    EXPECT_EQ(levels[2]->levelNumber, 5);
    EXPECT_EQ(levels[4]->levelNumber, 5) << "a number that comes back starts a new level";
}

TEST(LevelTable, NegativeBlocksAreDroppedExceptTheLast) {
    // The same negative row is dropped when another block follows it and kept when it ends the
    // table, so the two tables differ in row order alone.
    EXPECT_EQ(LevelDataCreator::CreateLevelDataFromCSV(Table({Line(-1), Line(1)})).Count(), 1);
    auto kept = LevelDataCreator::CreateLevelDataFromCSV(Table({Line(1), Line(-1)}));
    ASSERT_EQ(kept.Count(), 2);
    EXPECT_EQ(kept[1]->levelNumber, -1);
}

TEST(LevelTable, ReadsCellsByTheirColumnRules) {
    auto levels = LevelDataCreator::CreateLevelDataFromCSV(Table({
        Line(1, 40,
             {{2, "easy"},
              {14, "SUPERSHOES-NOBURN"},
              {33, "  NULL "},
              {34, "null"},
              {35, " Fish "},
              {36, "2.5"},
              {39, "TRUE"}}),
        Line(2, 28, {{2, "Hard"}, {14, ""}}),
    }));
    ASSERT_EQ(levels.Count(), 2);
    auto& first = *levels[0];
    EXPECT_EQ(first.difficulty, LEVEL_DIFFICULTY::EASY);
    // Column 14 is split at the hyphen into a list. An empty cell gives a list with one empty
    // string, not an empty list, as the short line below shows.
    EXPECT_EQ(first.powerupVisibility, (List<std::string>{"SUPERSHOES", "NOBURN"}));
    EXPECT_EQ(first.readyFoodInHand_1, "");
    EXPECT_EQ(first.readyFoodInHand_2, "null") << "only the upper-case NULL means none";
    EXPECT_EQ(first.itemOnProcessStation_1, "Fish");
    EXPECT_FLOAT_EQ(first.timeElapsedItem_1, 2.5f);
    EXPECT_TRUE(first.customerGroup[0]->isCustomerAlreadyAtStation);
    // Order cells keep the text NULL as an entry, unlike the station cells above, where NULL
    // becomes an empty string.
    EXPECT_EQ(first.customerGroup[0]->orderList, (List<std::string>{"Fish", "NULL", "NULL", "NULL", "NULL"}));

    // This row stops at column 27, so the values checked below, apart from difficulty and
    // visibility, are those a customer or level gets when its cells are absent.
    auto& shortLine = *levels[1];
    EXPECT_EQ(shortLine.difficulty, LEVEL_DIFFICULTY::HARD);
    EXPECT_EQ(shortLine.powerupVisibility, (List<std::string>{""}));
    auto& customer = *shortLine.customerGroup[0];
    EXPECT_EQ(customer.triggerName, "");
    EXPECT_EQ(customer.triggerAfterServed, 1);
    EXPECT_FALSE(customer.holdCustomerUntilServed || customer.isTutorialCustomer ||
                 customer.isCustomerAlreadyAtStation);
    EXPECT_EQ(shortLine.readyFoodInHand_1, "");
    EXPECT_EQ(shortLine.timeElapsedItem_2, 0);
}

TEST(LevelTable, CarriageReturnsStayInTheLastCell) {
    // Rows of 30 cells make the trigger name in column 29 the last cell. Rows are split at the
    // line feed alone, so the first row keeps its carriage return in that name and the final row,
    // which has no line ending, does not.
    auto levels = LevelDataCreator::CreateLevelDataFromCSV("header\r\n" + Line(1, 30, {{29, "Intro"}}) + "\r\n" +
                                                           Line(1, 30, {{29, "Intro"}}));
    ASSERT_EQ(levels[0]->customerGroup.Count(), 2);
    EXPECT_EQ(levels[0]->customerGroup[0]->triggerName, "Intro\r");
    EXPECT_EQ(levels[0]->customerGroup[1]->triggerName, "Intro");
}

TEST(LevelTable, ShippedFirstCuisineTablesArePlayable) {
    auto read = [](const char* file) {
        std::ifstream in(std::string(PANTROVA_SOURCE_DIR) + "/content/cuisines/w01_c01/" + file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return LevelDataCreator::CreateLevelDataFromCSV(text.str());
    };
    auto levels = read("levels.csv");
    ASSERT_GE(levels.Count(), 10);
    auto endless = read("endless.csv");
    EXPECT_GE(endless.Count(), 1);
    for (auto& level : endless)
        levels.Add(level);
    const std::set<GOALTYPE> winnable = {GOALTYPE::COINS, GOALTYPE::PATIENCE, GOALTYPE::SERVECUSTOMERS,
                                         GOALTYPE::SERVEDISHES};
    // The clocks ramp up, but for a newcomer's first levels, which may run longer than the ramp.
    std::ifstream description(std::string(PANTROVA_SOURCE_DIR) + "/content/cuisines/w01_c01/cuisine.json");
    // Without a "newcomer" entry the range becomes 0 to -1, which holds no level, so the ramp
    // check then covers the whole list.
    nlohmann::json newcomer = nlohmann::json::parse(description).value("newcomer", nlohmann::json::object());
    const int newcomerFrom = newcomer.value("from", 0), newcomerUntil = newcomer.value("until", -1);
    float lastTime = 0;
    for (auto& level : levels) {
        EXPECT_TRUE(winnable.contains(level->goalType)) << "level " << level->levelNumber;
        EXPECT_EQ(level->customerCount, level->customerGroup.Count()) << "level " << level->levelNumber;
        // Skipping here also leaves lastTime alone, so a long newcomer level does not raise the
        // bar for the levels after it. Endless levels were appended to the list and must continue
        // the same ramp.
        if (level->levelNumber >= newcomerFrom && level->levelNumber <= newcomerUntil) continue;
        EXPECT_GE(level->levelTime, lastTime) << "levels ramp up, at level " << level->levelNumber;
        lastTime = level->levelTime;
    }
}
