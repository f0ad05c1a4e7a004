#pragma once
#include "base/time/DateTime.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// How a region writes dates: the order of day, month and year when all three are numbers, the names of the
/// months and the morning and afternoon marks.
struct DateCulture {
    enum class Order { MonthDayYear, DayMonthYear, YearMonthDay };

    Order order = Order::MonthDayYear;
    std::array<std::string, 12> monthNames{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";

    /// The culture-independent rules: month, day, year; English names; AM and PM.
    static DateCulture Invariant();
    /// The device's regional settings; the invariant rules until the platform sets others.
    static const DateCulture& Device();
    static void SetDevice(const DateCulture& culture);
};

/// Reads a date and time written in any common form, not one fixed pattern: "31-12-2024 23:10:05",
/// "12/31/2024 11:10 PM", "2024.12.31", "31 December 2024 23:10", "Dec 31, 2024", ISO 8601, and so on. Day, month
/// and year are separated by '/', '-', '.', ',' or spaces; a four-digit first number is always the year, else the
/// culture's order decides, and a number above 12 can only be a day. Two-digit years fall between 1950 and 2049.
/// A time follows the date (after a space or 'T'): hours and minutes, optionally seconds and a fraction, and an
/// optional AM or PM mark; a trailing "Z" makes the value universal. Month names and their first three letters are
/// matched without regard to case. Anything else, or a date the calendar lacks, reads as nothing.
class GeneralDateTime {
public:
    static std::optional<DateTime> TryParse(std::string_view text, const DateCulture& culture = DateCulture::Device());
    /// As TryParse; throws CodecError for text it can't read.
    static DateTime Parse(std::string_view text, const DateCulture& culture = DateCulture::Device());
};
