#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A stored value: an integer, a float or a text.
using StoredValue = std::variant<int, float, std::string>;

/// The text form of a key-value file: a header line, then one line per entry "<type>\t<key>\t<value>" with type
/// i, f or s and tab, line feed, carriage return and backslash escaped. Entries keep the order they were added in.
struct KeyValueText {
    struct Entry {
        std::string key;
        StoredValue value;
    };

    /// What a read found: the entries that could be read and, when the text was damaged, the reason.
    struct Parsed {
        std::vector<Entry> entries;
        std::vector<std::string> problems;
    };

    static std::string Write(std::string_view header, const std::vector<Entry>& entries);
    /// Never throws: a damaged line is reported in problems and skipped, the others are kept.
    static Parsed Read(std::string_view header, std::string_view text);
};

} // namespace platform
