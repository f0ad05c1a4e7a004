#pragma once
#include "game/kitchen/level/LevelData.h"

#include <string>
#include <string_view>
#include <vector>

namespace CSVImport {

/// Reads a level table: a header line, then one customer a line, consecutive lines with the same level number
/// forming one level. There is no quoting, and an empty line anywhere (a final line feed too) rejects the table.
class LevelDataCreator {
public:
    /// The level rows in table order; throws FormatError naming the line when anything is broken.
    static List<Shared<LevelData>> CreateLevelDataFromCSV(std::string_view text);
    /// The level columns of one line; its customer list is empty.
    static Shared<LevelData> GetLevelData(const std::vector<std::string>& cells);
    static Shared<CustomerLevelData> GetCustomerLevelData(const std::vector<std::string>& cells);
};

} // namespace CSVImport
