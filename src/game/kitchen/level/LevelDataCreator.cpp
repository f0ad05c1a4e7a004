/*
 * Turns comma-separated level tables into level rows with their customers. CreateLevelDataFromCSV
 * splits the text into lines and cells, opens a new level when the number in column 0 changes, and
 * adds one customer for each line. The cell helpers convert single columns and throw FormatError
 * on bad content, which the line loop rethrows with the line's index. Columns past the required
 * ones are optional and have defaults, so shorter tables still load.
 */
#include "game/kitchen/level/LevelDataCreator.h"

#include "base/Errors.h"
#include "base/Text.h"

namespace CSVImport {
namespace {

// The smallest cell counts that cover the columns read without a default: customers need up to
// column 26, levels up to column 27.
constexpr int customerColumns = 27;
constexpr int levelColumns = 28;

const std::string& Cell(const std::vector<std::string>& cells, int column) {
    if (column >= static_cast<int>(cells.size()))
        throw FormatError(Format("the line has {0} cells, column {1} is missing", cells.size(), column));
    return cells[column];
}

// The cell is upper-cased before the lookup, so "coins" finds COINS. An enum read this way needs
// its member names in capitals.
template <class E>
E EnumCell(const std::vector<std::string>& cells, int column) {
    E value{};
    if (!TryParseEnum(ToUpper(Cell(cells, column)), value))
        throw FormatError(Format("column {0}: \"{1}\" names no member", column, Cell(cells, column)));
    return value;
}

int IntCell(const std::vector<std::string>& cells, int column) {
    int value = 0;
    if (!TryParseInt(Cell(cells, column), value))
        throw FormatError(Format("column {0}: \"{1}\" is not an integer", column, Cell(cells, column)));
    return value;
}

// The missing value applies only when the line ends before this column; a cell that is present
// goes through ParseBool.
bool BoolCell(const std::vector<std::string>& cells, int column, bool missing) {
    if (column >= static_cast<int>(cells.size())) return missing;
    return ParseBool(cells[column]);
}

// A line that is too short and the word NULL both mean no food. The comparison comes after
// trimming and needs capitals.
std::string FoodCell(const std::vector<std::string>& cells, int column) {
    if (column >= static_cast<int>(cells.size())) return {};
    std::string name = Trim(cells[column]);
    return name == "NULL" ? std::string() : name;
}

// An absent column counts as 0 seconds, while a cell that is present but can't be parsed rejects
// the line.
float SecondsCell(const std::vector<std::string>& cells, int column) {
    if (column >= static_cast<int>(cells.size())) return 0;
    float value = 0;
    if (!TryParseFloat(cells[column], value))
        throw FormatError(Format("column {0}: \"{1}\" is not a number", column, cells[column]));
    return value;
}

} // namespace

Shared<LevelData> LevelDataCreator::GetLevelData(const std::vector<std::string>& cells) {
    // This check comes first because cells[14] is indexed directly below.
    if (static_cast<int>(cells.size()) < levelColumns)
        throw FormatError(Format("the first line of a level needs {0} cells, it has {1}", levelColumns, cells.size()));
    auto level = MakeShared<LevelData>();
    level->levelNumber = IntCell(cells, 0);
    // Times, counts and goals are stored as floats but read through IntCell, so the table gives
    // them as whole numbers.
    level->levelTime = static_cast<float>(IntCell(cells, 1));
    level->difficulty = EnumCell<LEVEL_DIFFICULTY>(cells, 2);
    level->customerCount = static_cast<float>(IntCell(cells, 3));
    level->goalType = EnumCell<GOALTYPE>(cells, 4);
    level->goalTarget = static_cast<float>(IntCell(cells, 5));
    level->recommendedPowerup = EnumCell<POWERUP>(cells, 6);
    level->retriesForDD = IntCell(cells, 7);
    level->subTarget = EnumCell<GOALTYPE>(cells, 8);
    level->subTargetGoal = static_cast<float>(IntCell(cells, 9));
    level->tertiaryTarget = EnumCell<GOALTYPE>(cells, 10);
    level->tertiaryTargetGoal = static_cast<float>(IntCell(cells, 11));
    level->tutorialCustomers = IntCell(cells, 12);
    level->waveSpeed = static_cast<float>(IntCell(cells, 13));
    // One cell holds several names: "A-B" gives two entries.
    for (auto& name : Split(cells[14], '-'))
        level->powerupVisibility.Add(name);
    level->levelMode = EnumCell<LevelMode>(cells, 27);
    level->readyFoodInHand_1 = FoodCell(cells, 33);
    level->readyFoodInHand_2 = FoodCell(cells, 34);
    level->itemOnProcessStation_1 = FoodCell(cells, 35);
    level->timeElapsedItem_1 = SecondsCell(cells, 36);
    level->itemOnProcessStation_2 = FoodCell(cells, 37);
    level->timeElapsedItem_2 = SecondsCell(cells, 38);
    return level;
}

Shared<CustomerLevelData> LevelDataCreator::GetCustomerLevelData(const std::vector<std::string>& cells) {
    // Covers the direct indexing of columns 16 to 26 below.
    if (static_cast<int>(cells.size()) < customerColumns)
        throw FormatError(Format("a customer line needs {0} cells, it has {1}", customerColumns, cells.size()));
    auto customer = MakeShared<CustomerLevelData>();
    customer->customerType = EnumCell<CustomerType>(cells, 15);
    customer->customerName = cells[16];
    // Empty cells are added as well, so both lists end up with five entries and an entry's
    // position matches its column.
    for (int c = 17; c <= 21; ++c)
        customer->orderList.Add(cells[c]);
    for (int c = 22; c <= 26; ++c)
        customer->comboList.Add(cells[c]);
    customer->triggerName = cells.size() > 29 ? cells[29] : std::string();
    customer->triggerAfterServed = cells.size() > 30 ? IntCell(cells, 30) : 1;
    customer->holdCustomerUntilServed = BoolCell(cells, 31, false);
    customer->isTutorialCustomer = BoolCell(cells, 32, false);
    customer->isCustomerAlreadyAtStation = BoolCell(cells, 39, false);
    return customer;
}

List<Shared<LevelData>> LevelDataCreator::CreateLevelDataFromCSV(std::string_view text) {
    auto lines = Split(text, '\n');
    if (lines.size() < 2) throw FormatError("a level table needs a header and at least one customer line");
    List<Shared<LevelData>> levels;
    Shared<LevelData> current;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        try {
            if (lines[i].empty()) throw FormatError("the line is empty");
            auto cells = Split(lines[i], ',');
            if (!current) {
                current = GetLevelData(cells);
            } else if (IntCell(cells, 0) != current->levelNumber) {
                // A level with a negative number is dropped when the next level begins.
                if (current->levelNumber >= 0) levels.Add(current);
                current = GetLevelData(cells);
            }
            // Also runs for the line that opened the level. Lines numbered 5, 5, 6 give two levels
            // with two customers and one; the level settings come from the first line of each.
            current->customerGroup.Add(GetCustomerLevelData(cells));
        } catch (const FormatError& e) {
            throw FormatError(Format("line {0}: {1}", i, e.what()));
        }
    }
    // No later line closes the last level, so it is added here. It can't be null, because at least
    // one line behind the header has been read by now.
    levels.Add(current);
    return levels;
}

} // namespace CSVImport
