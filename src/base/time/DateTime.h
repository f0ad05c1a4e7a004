#pragma once
#include "base/time/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Whether a DateTime is universal time, the device's local time, or unspecified (a plain calendar value).
enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A point on the proleptic Gregorian calendar from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999, counted
/// exactly in 100-nanosecond ticks, with a kind. Comparison and subtraction look at the ticks only, never at the
/// kind. Values outside the range throw std::out_of_range. Formatting and parsing are locale-independent
/// (English names, "AM"/"PM", ":" and "/" as they stand).
class DateTime {
public:
    static constexpr int64_t maxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(maxTicks); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    /// Unix time is universal: the results are of kind Utc, and ToUnix* first converts with ToUniversalTime.
    /// ToUnix* round toward the past.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    ::DayOfWeek DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t count) const;
    /// The fractional forms round to the nearest millisecond, as TimeSpan::From* do.
    DateTime AddMilliseconds(double count) const;
    DateTime AddSeconds(double count) const;
    DateTime AddMinutes(double count) const;
    DateTime AddHours(double count) const;
    DateTime AddDays(double count) const;
    /// Calendar steps; the day is cut back to the last day of a shorter month.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const;

    /// Conversion through the device's time zone. ToLocalTime treats Unspecified as universal; ToUniversalTime
    /// treats Unspecified as local; a value already of the target kind is returned unchanged. Results that would
    /// leave the calendar range are clamped to its ends.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// Formats with a custom pattern such as "dd-MM-yyyy HH:mm:ss", or one of the standard one-letter forms:
    /// "o"/"O" (round trip, yyyy-MM-ddTHH:mm:ss.fffffffK), "s" (yyyy-MM-ddTHH:mm:ss), "u" (yyyy-MM-dd HH:mm:ssZ).
    /// Custom letters: d dd ddd dddd, M MM MMM MMMM, y yy yyy yyyy, H HH h hh, m mm, s ss, f..fffffff (fraction
    /// digits), F..FFFFFFF (the same without trailing zeros), t tt (A/AM), K (Z, +hh:mm or nothing by kind),
    /// z zz zzz (offset from universal time); '...' and "..." quote, \ escapes one character, % lets a single
    /// letter stand as a custom pattern. Any other character is copied. An unknown one-letter form throws
    /// CodecError.
    std::string ToString(std::string_view format) const;
    /// The round-trip form "o".
    std::string ToIso8601() const;

    /// Reads text that matches `format` exactly (the letters above; an unquoted Z matches a literal "Z"
    /// designator). The text's zone decides the kind: "Z" gives Utc, an offset gives the Utc value it stands
    /// for, none gives Unspecified. Fields the pattern lacks take their smallest value (0001-01-01 00:00).
    /// Throws CodecError when the text does not match or names no valid time.
    static DateTime ParseExact(std::string_view text, std::string_view format);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);

    /// Reads ISO 8601 date-time texts: yyyy-MM-dd, optionally followed by Thh:mm, :ss, a fraction of any length
    /// (digits after the seventh are dropped), and a zone (Z, +hh:mm, +hhmm, +hh), with the kinds of ParseExact.
    static DateTime ParseIso8601(std::string_view text);
    static std::optional<DateTime> TryParseIso8601(std::string_view text);

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};
