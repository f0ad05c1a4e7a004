/*
 * Turns a list of typed entries into lines of text and back. Write escapes keys and texts, so a
 * raw tab or line feed in an entry's line is a separator; Read can therefore split first and
 * unescape each field afterwards. The parsing helpers answer nullopt for a bad field, which Read
 * reports as a problem of that line before going on.
 */
#include "platform/prefs/KeyValueText.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace platform {

namespace {

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// Undoes Escape. A backslash at the end, or before a character Escape never puts there, makes the
// whole field unreadable.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

// Without a precision, to_chars gives the shortest text that reads back as the same float, 0.1f as
// "0.1", whatever the locale.
std::string FloatText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field: "12x" stops early and "99999999999" overflows an int,
    // so both are refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<StoredValue> ParseValue(char type, std::string_view text) {
    switch (type) {
    case 'i':
        if (auto v = ParseNumber<int>(text)) return StoredValue(*v);
        return std::nullopt;
    case 'f':
        if (auto v = ParseNumber<float>(text)) return StoredValue(*v);
        return std::nullopt;
    case 's':
        if (auto v = Unescape(text)) return StoredValue(std::move(*v));
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

std::string KeyValueText::Write(std::string_view header, const std::vector<Entry>& entries) {
    std::string out(header);
    out += '\n';
    for (const auto& entry : entries) {
        // The type letters written here must match the cases in ParseValue.
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>)
                    out += "i\t" + Escape(entry.key) + "\t" + std::to_string(value);
                else if constexpr (std::is_same_v<T, float>)
                    out += "f\t" + Escape(entry.key) + "\t" + FloatText(value);
                else
                    out += "s\t" + Escape(entry.key) + "\t" + Escape(value);
            },
            entry.value);
        out += '\n';
    }
    return out;
}

KeyValueText::Parsed KeyValueText::Read(std::string_view header, std::string_view text) {
    Parsed parsed;
    size_t lineNumber = 0;
    size_t start = 0;
    bool sawHeader = false;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        bool complete = end != std::string_view::npos;
        if (!complete) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // After a last line without a line feed this lies past the end of the text, which ends the
        // loop.
        start = end + 1;
        ++lineNumber;
        auto problem = [&](const std::string& why) {
            parsed.problems.push_back("line " + std::to_string(lineNumber) + ": " + why);
        };
        if (lineNumber == 1) {
            sawHeader = line == header;
            // A first line that is not the header is still tried as an entry, so a file that lost
            // only its header keeps its first value.
            if (!sawHeader)
                problem("the header is missing");
            else
                continue;
        }
        // Write ends each line with a line feed, so without one the value may have lost its end: a
        // 12 could have been 125.
        if (!complete) {
            problem("the line is cut short");
            continue;
        }
        size_t firstTab = line.find('\t');
        size_t secondTab = firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
        // The type is one character, so the first tab must be at index 1. In "i\tab\t5" the tabs
        // are at 1 and 4: the key is the two characters from index 2, and the value starts at 5.
        if (firstTab != 1 || secondTab == std::string_view::npos) {
            problem("not an entry");
            continue;
        }
        auto key = Unescape(line.substr(2, secondTab - 2));
        auto value = ParseValue(line[0], line.substr(secondTab + 1));
        if (!key || !value) {
            problem("unreadable entry");
            continue;
        }
        parsed.entries.push_back({std::move(*key), std::move(*value)});
    }
    if (lineNumber == 0) parsed.problems.push_back("the file is empty");
    return parsed;
}

} // namespace platform
