/*
 * Reads free-form dates by splitting the text into number, word and separator tokens and walking
 * them once from left to right. TryParse offers the text to the ISO 8601 reader first, then
 * collects three date fields, lets ArrangeDate assign them, reads an optional time and has Build
 * check the ranges. A failed check gives an empty optional, which Parse turns into a CodecError.
 * The device culture is one shared static object that serves as the default argument, so changing
 * it affects later calls that name no culture.
 */
#include "base/time/general/GeneralDateTime.h"

#include "base/codecs/CodecError.h"

#include <cctype>
#include <stdexcept>
#include <vector>

namespace {

DateCulture& DeviceCulture() {
    static DateCulture culture = DateCulture::Invariant();
    return culture;
}

// Compares byte by byte, so in the default C locale only ASCII letters ignore case and multi-byte
// letters must match exactly. The casts matter because tolower is undefined for negative char
// values.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

/// One piece of the text: a run of digits, a run of letters, or one separator character.
struct Token {
    // Numbers and words leave separator at 0, so the parser can compare it with ':' or '.' without
    // checking the kind first.
    enum class Kind { Number, Word, Separator } kind;
    std::string text;
    char separator = 0;
};

/// Letters of any script: the bytes of a multi-byte character count as letters.
bool IsLetter(unsigned char c) {
    return std::isalpha(c) || c >= 0x80;
}

// "Dec 31, 2024" becomes Dec, ' ', 31, ',', 2024. Leading spaces give no token, and one trailing
// separator is dropped, so "31.12.2024." still reads.
std::vector<Token> Split(std::string_view text) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c)) {
            size_t j = i;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
                ++j;
            tokens.push_back({Token::Kind::Number, std::string(text.substr(i, j - i))});
            i = j;
        } else if (IsLetter(c)) {
            size_t j = i;
            while (j < text.size() && IsLetter(static_cast<unsigned char>(text[j])))
                ++j;
            tokens.push_back({Token::Kind::Word, std::string(text.substr(i, j - i))});
            i = j;
        } else if (std::isspace(c)) {
            // A run of spaces is one separator, and spaces beside another separator vanish into it.
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
                ++i;
            if (!tokens.empty() && tokens.back().kind != Token::Kind::Separator)
                tokens.push_back({Token::Kind::Separator, " ", ' '});
        } else {
            if (!tokens.empty() && tokens.back().kind == Token::Kind::Separator && tokens.back().separator == ' ')
                tokens.pop_back();
            tokens.push_back({Token::Kind::Separator, std::string(1, text[i]), text[i]});
            ++i;
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
                ++i;
        }
    }
    if (!tokens.empty() && tokens.back().kind == Token::Kind::Separator) tokens.pop_back();
    return tokens;
}

// Returns 1 to 12, or 0 for no match. The short form compares three bytes, and when two names
// begin alike the earlier month wins.
int MonthOfName(std::string_view word, const DateCulture& culture) {
    for (int m = 0; m < 12; ++m) {
        const std::string& name = culture.monthNames[m];
        if (SameLetters(word, name)) return m + 1;
        if (word.size() == 3 && name.size() >= 3 && SameLetters(word, std::string_view(name).substr(0, 3)))
            return m + 1;
    }
    return 0;
}

bool IsDateSeparator(const Token& t) {
    return t.kind == Token::Kind::Separator &&
           (t.separator == '/' || t.separator == '-' || t.separator == '.' || t.separator == ',' || t.separator == ' ');
}

/// A date field: a number with its digit count, or a month given by name.
struct Field {
    int value = 0;
    size_t digits = 0;
    bool isMonthName = false;
};

// The digit count decides, not the value: "49" gives 2049 and "50" gives 1950, but "0024" stays
// year 24.
int FullYear(const Field& f) {
    if (f.digits <= 2) return f.value < 50 ? 2000 + f.value : 1900 + f.value;
    return f.value;
}

std::optional<DateTime> Build(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks,
                              DateTimeKind kind) {
    // Year and month must be in range before DaysInMonth is asked about them.
    if (month < 1 || month > 12 || day < 1 || year < 1 || year > 9999) return std::nullopt;
    if (day > DateTime::DaysInMonth(year, month)) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    try {
        return DateTime(year, month, day, hour, minute, second, kind).AddTicks(fractionTicks);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

/// Day, month and year out of three fields, by the rules of TryParse.
bool ArrangeDate(const std::vector<Field>& f, DateCulture::Order order, int& year, int& month, int& day) {
    // Needs exactly three fields, as TryParse ensures. A second month name is refused, which
    // leaves two numbers in rest when a name is present.
    int named = -1;
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i].isMonthName) {
            if (named >= 0) return false;
            named = static_cast<int>(i);
        }
    if (named >= 0) {
        month = f[named].value;
        std::vector<Field> rest;
        for (size_t i = 0; i < f.size(); ++i)
            if (static_cast<int>(i) != named) rest.push_back(f[i]);
        // "2024 Dec 31" and "31 Dec 2024" / "Dec 31 2024": the year is the four-digit one, else the last.
        const bool firstIsYear = rest[0].digits >= 3 || rest[0].value > 31;
        // "31 Dec 24" has 31 first, which can be a day, so the year is 2024. In "45 Dec 3" the 45
        // can't be one, so it becomes 2045 and the day is 3.
        year = FullYear(firstIsYear ? rest[0] : rest[1]);
        day = (firstIsYear ? rest[1] : rest[0]).value;
        return true;
    }
    // Overrides the culture, so "2024.12.31" reads year first even under a month-first order.
    if (f[0].digits >= 3) order = DateCulture::Order::YearMonthDay;
    // Under month-first order "31-12-2024" gives month 31 and day 12, which the check after the
    // switch exchanges. "13/13/2024" is left as it is, and Build refuses it.
    switch (order) {
    case DateCulture::Order::YearMonthDay:
        year = FullYear(f[0]);
        month = f[1].value;
        day = f[2].value;
        break;
    case DateCulture::Order::DayMonthYear:
        day = f[0].value;
        month = f[1].value;
        year = FullYear(f[2]);
        break;
    case DateCulture::Order::MonthDayYear:
        month = f[0].value;
        day = f[1].value;
        year = FullYear(f[2]);
        break;
    }
    // A month above 12 with a day that could be a month: the writer's order was the other one.
    if (month > 12 && day <= 12 && order != DateCulture::Order::YearMonthDay) std::swap(month, day);
    return true;
}

} // namespace

DateCulture DateCulture::Invariant() {
    return DateCulture{};
}

const DateCulture& DateCulture::Device() {
    return DeviceCulture();
}

// Assigns into the shared object, so references obtained earlier from Device show the new culture
// too.
void DateCulture::SetDevice(const DateCulture& culture) {
    DeviceCulture() = culture;
}

std::optional<DateTime> GeneralDateTime::TryParse(std::string_view text, const DateCulture& culture) {
    // Texts the ISO reader accepts return here, and the culture plays no part in them.
    if (auto iso = DateTime::TryParseIso8601(text)) return iso;
    const auto tokens = Split(text);
    size_t i = 0;

    // The date: three fields, one of which may be a month name, with date separators between them.
    std::vector<Field> fields;
    while (i < tokens.size() && fields.size() < 3) {
        const Token& t = tokens[i];
        if (t.kind == Token::Kind::Number) {
            // The limit also keeps stoi far from overflow.
            if (t.text.size() > 4) return std::nullopt;
            // A number followed by ':' starts the time.
            if (i + 1 < tokens.size() && tokens[i + 1].separator == ':') break;
            fields.push_back({std::stoi(t.text), t.text.size(), false});
        } else if (t.kind == Token::Kind::Word) {
            const int month = MonthOfName(t.text, culture);
            if (month == 0) return std::nullopt;
            fields.push_back({month, 0, true});
        } else {
            return std::nullopt;
        }
        ++i;
        // A separator is required only between fields, so "31December2024" fails here. The one
        // after the third field is left for the time part.
        if (fields.size() < 3) {
            if (i >= tokens.size() || !IsDateSeparator(tokens[i])) return std::nullopt;
            ++i;
        }
    }
    // A time met too early ends up here: "12/31 23:10" stops at 23 with two fields and reads as
    // nothing.
    if (fields.size() != 3) return std::nullopt;
    int year = 0, month = 0, day = 0;
    if (!ArrangeDate(fields, culture.order, year, month, day)) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    auto kind = DateTimeKind::Unspecified;
    if (i < tokens.size()) {
        // Between the date and the time: a space, 'T' or a comma.
        const Token& gap = tokens[i];
        if (gap.kind == Token::Kind::Separator && (gap.separator == ' ' || gap.separator == ','))
            ++i;
        else if (gap.kind != Token::Kind::Word || !SameLetters(gap.text, "T"))
            return std::nullopt;
        else
            ++i;
        // A T may also follow the space or comma, but the hour must come directly after it,
        // because another space would stop the loop below at once.
        if (i < tokens.size() && tokens[i].kind == Token::Kind::Word && SameLetters(tokens[i].text, "T")) ++i;

        int parts[3] = {0, 0, 0};
        int count = 0;
        // A colon is consumed only after the hour or the minute, so whatever follows the seconds
        // stays for the fraction check. Seconds left out remain 0.
        while (i < tokens.size() && count < 3 && tokens[i].kind == Token::Kind::Number) {
            if (tokens[i].text.size() > 2) return std::nullopt;
            parts[count++] = std::stoi(tokens[i].text);
            ++i;
            if (count < 3 && i < tokens.size() && tokens[i].separator == ':')
                ++i;
            else
                break;
        }
        // Minutes are required, so "11 PM" after a date is refused.
        if (count < 2) return std::nullopt;
        hour = parts[0];
        minute = parts[1];
        second = parts[2];
        if (count == 3 && i + 1 < tokens.size() && tokens[i].separator == '.' &&
            tokens[i + 1].kind == Token::Kind::Number) {
            // Seven digits make whole 100-nanosecond ticks: ".5" is padded to 5000000, half a
            // second, and digits past the seventh are cut off.
            std::string digits = tokens[i + 1].text.substr(0, 7);
            while (digits.size() < 7)
                digits += '0';
            fractionTicks = std::stoll(digits);
            i += 2;
        }
        // This space is optional, so "11:10PM" and "11:10 PM" read alike.
        if (i < tokens.size() && tokens[i].separator == ' ') ++i;
        if (i < tokens.size() && tokens[i].kind == Token::Kind::Word) {
            const std::string& word = tokens[i].text;
            if (SameLetters(word, culture.amDesignator) || SameLetters(word, culture.pmDesignator)) {
                // With a mark the hour must be on the 12-hour scale, so "23:10 PM" is refused. The
                // remainder then turns 12 AM into 0, keeps 12 PM at 12 and makes 11 PM 23.
                if (hour < 1 || hour > 12) return std::nullopt;
                const bool pm = SameLetters(word, culture.pmDesignator);
                hour = hour % 12 + (pm ? 12 : 0);
                ++i;
                if (i < tokens.size() && tokens[i].separator == ' ') ++i;
            }
            // The Z only labels the value as universal; the hour isn't shifted.
            if (i < tokens.size() && tokens[i].kind == Token::Kind::Word && SameLetters(tokens[i].text, "Z")) {
                kind = DateTimeKind::Utc;
                ++i;
            }
        }
    }
    // Leftover tokens fail the whole text, as the '+' does in "31.12.2024 23:10 +02:00".
    if (i != tokens.size()) return std::nullopt;
    return Build(year, month, day, hour, minute, second, fractionTicks, kind);
}

DateTime GeneralDateTime::Parse(std::string_view text, const DateCulture& culture) {
    if (auto value = TryParse(text, culture)) return *value;
    throw CodecError("unreadable date and time \"" + std::string(text) + "\"");
}
