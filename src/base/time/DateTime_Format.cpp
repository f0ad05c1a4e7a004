/*
 * Turns date-times into text and back through one pattern language. Tokenize breaks a pattern into
 * letter runs and literal text; ToString passes the tokens to AppendField in order, while
 * TryParseExact walks the same tokens with ReadField over a Cursor, gathering values in Fields
 * that Build checks and turns into a DateTime at the end. TryParseIso8601 needs no pattern but
 * shares the Cursor, the offset and fraction readers and Build. The Try forms answer nullopt for
 * text that does not fit, which the throwing forms turn into CodecError; a malformed pattern
 * throws from either.
 */
#include "base/time/DateTime.h"

#include "base/codecs/CodecError.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Indexed by the value of DayOfWeek, so the order must follow that enum, Sunday first.
constexpr std::array<const char*, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
// Index 0 is January while months count from 1, hence the minus one when writing and the plus one
// when reading.
constexpr std::array<const char*, 12> monthNames = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
constexpr int maxFractionDigits = 7;
// Scales between fraction digits and ticks: a second is 10^7 ticks, so n digits go with the factor
// powersOfTen[7 - n].
constexpr std::array<int64_t, 8> powersOfTen = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};

/// One piece of a pattern: a run of one pattern letter, or literal text (letter 0).
struct Token {
    char letter = 0;
    // Length of the letter run; stays 0 for literal text.
    int count = 0;
    std::string literal;
};

bool IsPatternLetter(char c) {
    for (char letter : std::string_view("dMyHhmsfFtKzZ"))
        if (c == letter) return true;
    return false;
}

// Only a pattern of exactly one character is looked up, so "d" throws while "%d" and "dd" pass
// through unchanged.
std::string_view ExpandStandardFormat(std::string_view format) {
    if (format.size() != 1) return format;
    switch (format[0]) {
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ssZ";
    default: throw CodecError("unsupported standard date-time format \"" + std::string(format) + "\"");
    }
}

std::vector<Token> Tokenize(std::string_view format) {
    const std::string_view pattern = ExpandStandardFormat(format);
    std::vector<Token> tokens;
    // Neighbouring literal text joins one token, whatever mix of quotes, escapes and bare
    // characters it came from: 'a'b is the single literal "ab".
    auto literal = [&tokens]() -> std::string& {
        if (tokens.empty() || tokens.back().letter != 0) tokens.emplace_back();
        return tokens.back().literal;
    };
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            // The closing quote must be the same character as the opening one, so the other kind
            // can stand inside. A backslash between quotes is an ordinary character.
            const size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) throw CodecError("unterminated quote in date-time format");
            literal() += pattern.substr(i + 1, end - i - 1);
            i = end + 1;
        } else if (c == '\\') {
            if (i + 1 == pattern.size()) throw CodecError("date-time format ends in an escape");
            literal() += pattern[i + 1];
            i += 2;
        } else if (c == '%') {
            // Yields no token; its work is done once it makes the pattern longer than one
            // character. It also ends a run, so "d%d" is two single d fields.
            ++i;
        } else if (IsPatternLetter(c)) {
            size_t end = i;
            // Equal letters form one run, except that each Z becomes a token of its own.
            while (end < pattern.size() && pattern[end] == c && !(c == 'Z' && end > i))
                ++end;
            tokens.push_back({c, static_cast<int>(end - i), {}});
            i = end;
        } else {
            literal() += c;
            ++i;
        }
    }
    return tokens;
}

// Pads with zeros but never cuts: at three digits 5 becomes 005 and 2024 stays 2024. A minus sign
// is not counted as a digit.
void AppendNumber(std::string& out, int64_t value, int minDigits) {
    if (value < 0) {
        out += '-';
        value = -value;
    }
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// Takes Unspecified as local. The same clock reading is converted to universal time and
// subtracted: 12:00 local that is 10:00 universal gives two hours. The offset therefore belongs to
// this moment, not to the present one.
int64_t OffsetTicksOf(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return 0;
    const DateTime local = value.WithKind(DateTimeKind::Local);
    return local.Ticks() - local.ToUniversalTime().Ticks();
}

void AppendOffset(std::string& out, int64_t offsetTicks, int count) {
    out += offsetTicks < 0 ? '-' : '+';
    // The sign is already written, so the magnitude is split: 330 minutes gives 5 and 30. Seconds
    // in the offset are dropped.
    const int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::ticksPerMinute;
    AppendNumber(out, minutes / 60, count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        AppendNumber(out, minutes % 60, 2);
    }
}

void AppendFraction(std::string& out, int64_t fractionTicks, const Token& token) {
    if (token.count > maxFractionDigits) throw CodecError("too many fraction digits in date-time format");
    std::string digits;
    // Cuts off the digits not asked for without rounding: 1,234,567 ticks with count 3 is
    // 1,234,567 / 10,000 = 123. The padding keeps leading zeros, so 50,000 ticks gives 005.
    AppendNumber(digits, fractionTicks / powersOfTen[static_cast<size_t>(maxFractionDigits - token.count)],
                 token.count);
    if (token.letter == 'F') {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        // A point just before would be left with nothing after it, so "ss.FFF" writes a whole
        // second as "07". TryParseExact accepts that shape again.
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
    }
    out += digits;
}

void AppendField(std::string& out, const DateTime& value, const Token& token) {
    const int count = token.count;
    switch (token.letter) {
    case 'd':
        if (count <= 2) return AppendNumber(out, value.Day(), count);
        out += std::string_view(dayNames[static_cast<size_t>(value.DayOfWeek())])
                   .substr(0, count == 3 ? 3 : std::string_view::npos);
        return;
    case 'M':
        if (count <= 2) return AppendNumber(out, value.Month(), count);
        out += std::string_view(monthNames[static_cast<size_t>(value.Month() - 1)])
                   .substr(0, count == 3 ? 3 : std::string_view::npos);
        return;
    // One or two letters keep the last two digits of the year: 2005 gives "5" for y and "05" for
    // yy.
    case 'y': return AppendNumber(out, count <= 2 ? value.Year() % 100 : value.Year(), count);
    // Hours 0 and 12 both show as 12, and 13 shows as 1. Runs longer than two letters write like
    // two.
    case 'h': return AppendNumber(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min(count, 2));
    case 'H': return AppendNumber(out, value.Hour(), std::min(count, 2));
    case 'm': return AppendNumber(out, value.Minute(), std::min(count, 2));
    case 's': return AppendNumber(out, value.Second(), std::min(count, 2));
    case 'f':
    // Tick 0 is a midnight, so the remainder by one second is the fraction itself.
    case 'F': return AppendFraction(out, value.Ticks() % TimeSpan::ticksPerSecond, token);
    case 't': out += std::string_view(value.Hour() < 12 ? "AM" : "PM").substr(0, count == 1 ? 1 : 2); return;
    case 'K':
        // An Unspecified value passes neither test and writes nothing, which ReadField reads back
        // as no zone.
        if (value.Kind() == DateTimeKind::Utc) out += 'Z';
        if (value.Kind() == DateTimeKind::Local) AppendOffset(out, OffsetTicksOf(value), 3);
        return;
    case 'z': return AppendOffset(out, OffsetTicksOf(value), count);
    case 'Z': out += 'Z'; return;
    default: out += token.literal; return;
    }
}

/// Reads text front to back; a failed read leaves the position where it was.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text(text) {}

    bool Done() const { return at == text.size(); }
    bool Peek(char c) const { return at < text.size() && text[at] == c; }

    bool Take(char c) {
        if (!Peek(c)) return false;
        ++at;
        return true;
    }

    bool TakeText(std::string_view expected, bool ignoreCase = false) {
        if (text.size() - at < expected.size()) return false;
        for (size_t i = 0; i < expected.size(); ++i) {
            char a = text[at + i];
            char b = expected[i];
            if (ignoreCase && a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
            if (ignoreCase && b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
            if (a != b) return false;
        }
        at += expected.size();
        return true;
    }

    /// Between minDigits and maxDigits (at most 18) decimal digits, as many as there are.
    std::optional<int64_t> Digits(int minDigits, int maxDigits, int* read = nullptr) {
        // Eighteen nines still fit in int64_t, so the sum below cannot overflow.
        maxDigits = std::min(maxDigits, 18);
        int64_t value = 0;
        int count = 0;
        while (count < maxDigits && at + count < text.size() && text[at + count] >= '0' && text[at + count] <= '9')
            value = value * 10 + (text[at + count++] - '0');
        // The position moves only after this check. Reading is greedy and nothing steps back:
        // "dMM" on "1205" takes 12 for the day and leaves 05 for the month.
        if (count < minDigits) return std::nullopt;
        at += static_cast<size_t>(count);
        if (read != nullptr) *read = count;
        return value;
    }

    /// The index of the name found here, matching whole names or their three-letter forms.
    std::optional<int> Name(const char* const* names, size_t size, bool abbreviated) {
        for (size_t i = 0; i < size; ++i)
            if (TakeText(std::string_view(names[i]).substr(0, abbreviated ? 3 : std::string_view::npos), true))
                return static_cast<int>(i);
        return std::nullopt;
    }

    void SkipDigits() {
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
    }

private:
    std::string_view text;
    // Never passes text.size(), which keeps the subtraction in TakeText from wrapping around.
    size_t at = 0;
};

/// Calendar fields as read; Build checks them and makes the value.
struct Fields {
    int64_t year = 1;
    int64_t month = 1;
    int64_t day = 1;
    int64_t hour = 0;
    int64_t minute = 0;
    int64_t second = 0;
    int64_t fractionTicks = 0;
    // Set only when AM or PM was read; without it the hour is taken as it stands, on the 24-hour
    // clock.
    std::optional<bool> afternoon;
    std::optional<int> dayOfWeek;
    // Empty is not the same as zero: zero makes a Utc value, empty an Unspecified one.
    std::optional<int64_t> offsetTicks;
};

std::optional<DateTime> Build(Fields fields) {
    if (fields.afternoon) {
        if (fields.hour < 1 || fields.hour > 12) return std::nullopt;
        // The remainder turns 12 into 0 first, so 12 AM becomes 0, 12 PM becomes 12 and 3 PM
        // becomes 15.
        fields.hour = fields.hour % 12 + (*fields.afternoon ? 12 : 0);
    }
    // The order matters: year and month are proven valid before DaysInMonth receives them. The
    // time fields need no lower bound because Digits reads no sign.
    if (fields.year < 1 || fields.year > 9999 || fields.month < 1 || fields.month > 12 || fields.day < 1 ||
        fields.day > DateTime::DaysInMonth(static_cast<int>(fields.year), static_cast<int>(fields.month)) ||
        fields.hour > 23 || fields.minute > 59 || fields.second > 59)
        return std::nullopt;
    const DateTime date(static_cast<int>(fields.year), static_cast<int>(fields.month), static_cast<int>(fields.day));
    // A weekday in the text must agree with the date as written, before an offset can move it to
    // another day.
    if (fields.dayOfWeek && static_cast<int>(date.DayOfWeek()) != *fields.dayOfWeek) return std::nullopt;
    const int64_t ticks =
        date.Ticks() + TimeSpan(0, fields.hour, fields.minute, fields.second).Ticks() + fields.fractionTicks;
    if (!fields.offsetTicks) return DateTime(ticks);
    // The text holds local clock time, so the offset is taken away: 12:00 at +05:30 is 06:30
    // universal. Near the ends of the calendar this can leave the range, which is tested here
    // because the constructor would throw.
    const int64_t utcTicks = ticks - *fields.offsetTicks;
    if (utcTicks < 0 || utcTicks > DateTime::maxTicks) return std::nullopt;
    return DateTime(utcTicks, DateTimeKind::Utc);
}

/// "Z" or a signed offset: hours (hourDigits wide, 1 to 2 when hourDigits is 1), then minutes when
/// withMinutes says so, with an optional colon when colonOptional is set.
std::optional<int64_t> ReadOffset(Cursor& in, int hourDigits, bool withMinutes, bool colonOptional) {
    if (in.Take('Z')) return 0;
    // Noted before Take consumes the sign, since it is needed again once the digits are read.
    const bool negative = in.Peek('-');
    if (!in.Take('+') && !in.Take('-')) return std::nullopt;
    const auto hours = in.Digits(hourDigits, 2);
    if (!hours || *hours > 14) return std::nullopt;
    int64_t minutes = 0;
    if (withMinutes) {
        const bool colon = in.Take(':');
        const auto read = in.Digits(2, 2);
        // Minutes may be absent only when colonOptional is set and no colon was taken: then "+05"
        // is five hours, while "+05:" fails.
        if (read)
            minutes = *read;
        else if (colon || !colonOptional)
            return std::nullopt;
        if (minutes > 59) return std::nullopt;
    }
    const int64_t ticks = (*hours * 60 + minutes) * TimeSpan::ticksPerMinute;
    return negative ? -ticks : ticks;
}

std::optional<int64_t> ReadFraction(Cursor& in, int minDigits, int maxDigits) {
    int read = 0;
    const auto digits = in.Digits(minDigits, maxDigits, &read);
    if (!digits) return std::nullopt;
    // The scale follows the digits actually read: "5" is 5 × 1,000,000 ticks and "25" is 25 ×
    // 100,000. No digits, possible when minDigits is 0, give zero. Callers keep maxDigits within
    // seven so that the index stays valid.
    return *digits * powersOfTen[static_cast<size_t>(maxFractionDigits - read)];
}

bool ReadField(Cursor& in, const Token& token, Fields& fields) {
    const int count = token.count;
    auto number = [&in](int64_t& field, int minDigits, int maxDigits) {
        const auto value = in.Digits(minDigits, maxDigits);
        if (value) field = *value;
        return value.has_value();
    };
    switch (token.letter) {
    case 'd':
        if (count <= 2) return number(fields.day, count, 2);
        return (fields.dayOfWeek = in.Name(dayNames.data(), dayNames.size(), count == 3)).has_value();
    case 'M':
        if (count <= 2) return number(fields.month, count, 2);
        if (const auto index = in.Name(monthNames.data(), monthNames.size(), count == 3)) {
            fields.month = *index + 1;
            return true;
        }
        return false;
    case 'y':
        if (count <= 2) {
            if (!number(fields.year, count, 2)) return false;
            // The number just read is 0 to 99: 49 becomes 2049 and 50 becomes 1950.
            fields.year += fields.year < 50 ? 2000 : 1900; // two-digit years end in 2049
            return true;
        }
        // Four letters need four digits, three letters take three or four.
        return number(fields.year, count, std::max(count, 4));
    case 'h':
    // Both letters fill the same field. Whether it is a 12-hour value is settled in Build, so AM
    // or PM may come before or after the hour.
    case 'H': return number(fields.hour, std::min(count, 2), 2);
    case 'm': return number(fields.minute, std::min(count, 2), 2);
    case 's': return number(fields.second, std::min(count, 2), 2);
    case 'f':
    case 'F': {
        if (count > maxFractionDigits) throw CodecError("too many fraction digits in date-time format");
        // f wants exactly as many digits as letters; F takes from none up to that many.
        const auto fraction = ReadFraction(in, token.letter == 'f' ? count : 0, count);
        if (fraction) fields.fractionTicks = *fraction;
        return fraction.has_value();
    }
    case 't':
        for (const bool afternoon : {false, true}) {
            const std::string_view designator = afternoon ? "PM" : "AM";
            if (in.TakeText(designator.substr(0, count == 1 ? 1 : 2), true)) {
                fields.afternoon = afternoon;
                return true;
            }
        }
        return false;
    case 'K':
        // The zone may be absent: nothing is consumed, the field counts as read, and the next
        // token continues at the same character.
        if (in.Done() || !(in.Peek('Z') || in.Peek('+') || in.Peek('-'))) return true;
        return (fields.offsetTicks = ReadOffset(in, 2, true, false)).has_value();
    case 'z': return (fields.offsetTicks = ReadOffset(in, count == 1 ? 1 : 2, count >= 3, false)).has_value();
    case 'Z':
        if (!in.Take('Z')) return false;
        fields.offsetTicks = 0;
        return true;
    default: return in.TakeText(token.literal);
    }
}

} // namespace

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    for (const Token& token : Tokenize(format))
        AppendField(out, *this, token);
    return out;
}

std::string DateTime::ToIso8601() const {
    return ToString("o");
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    Cursor in(text);
    Fields fields;
    const std::vector<Token> tokens = Tokenize(format);
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (ReadField(in, tokens[i], fields)) continue;
        // "ss.FFF" formats a zero fraction without its point, so the point may be missing before F digits.
        const bool pointBeforeOptionalDigits =
            tokens[i].literal == "." && i + 1 < tokens.size() && tokens[i + 1].letter == 'F';
        // The failed literal consumed nothing, so the position still holds. Both the point and the
        // F token are skipped, one by this increment and one by the loop's, leaving the fraction
        // at zero.
        if (!pointBeforeOptionalDigits) return std::nullopt;
        ++i;
    }
    // Text left over after the last token is a mismatch.
    if (!in.Done()) return std::nullopt;
    return Build(fields);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    if (auto value = TryParseExact(text, format)) return *value;
    throw CodecError("\"" + std::string(text) + "\" is not a date-time of the form \"" + std::string(format) + "\"");
}

std::optional<DateTime> DateTime::TryParseIso8601(std::string_view text) {
    Cursor in(text);
    Fields fields;
    auto number = [&in](int64_t& field, int digits) {
        const auto value = in.Digits(digits, digits);
        if (value) field = *value;
        return value.has_value();
    };
    if (!number(fields.year, 4) || !in.Take('-') || !number(fields.month, 2) || !in.Take('-') || !number(fields.day, 2))
        return std::nullopt;
    if (in.Take('T')) {
        if (!number(fields.hour, 2) || !in.Take(':') || !number(fields.minute, 2)) return std::nullopt;
        // Seconds may be left out, but once a colon is there two digits must follow.
        if (in.Take(':') && !number(fields.second, 2)) return std::nullopt;
        if (in.Take('.')) {
            const auto fraction = ReadFraction(in, 1, maxFractionDigits);
            if (!fraction) return std::nullopt;
            fields.fractionTicks = *fraction;
            in.SkipDigits(); // digits beyond the tick's precision are dropped
        }
        // Whatever remains here has to be a zone. Characters after the zone are caught by the last
        // Done check, which also refuses a zone on a bare date.
        if (!in.Done()) {
            fields.offsetTicks = ReadOffset(in, 2, true, true);
            if (!fields.offsetTicks) return std::nullopt;
        }
    }
    if (!in.Done()) return std::nullopt;
    return Build(fields);
}

DateTime DateTime::ParseIso8601(std::string_view text) {
    if (auto value = TryParseIso8601(text)) return *value;
    throw CodecError("\"" + std::string(text) + "\" is not an ISO 8601 date-time");
}
