/*
 * Calendar arithmetic on a single count of ticks since 0001-01-01, paired with a kind. Dates and
 * times of day are checked and turned into ticks on the way in, and ToCivil splits the ticks back
 * into year, month and day on the way out. The public constructors all end in the one that checks
 * the tick range, so a value built here lies between 0 and maxTicks. Steps by a span add ticks,
 * while steps by months or years go through the calendar. Bad input throws std::out_of_range.
 */
#include "base/time/DateTime.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr int64_t daysPer400Years = 146'097;
constexpr int64_t daysPer100Years = 36'524;
constexpr int64_t daysPer4Years = 1'461;
constexpr int64_t daysPerYear = 365;

// Row 0 is for common years, row 1 for leap years. Entry m is the number of days before month m +
// 1, and the thirteenth entry is the whole year, which lets DaysInMonth subtract neighbours even
// for December.
constexpr std::array<std::array<int, 13>, 2> daysBeforeMonth = {{
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
}};

int64_t CheckTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::maxTicks) throw std::out_of_range("date-time out of range");
    return ticks;
}

int64_t DaysBeforeYear(int64_t year) {
    const int64_t y = year - 1;
    // Whole years before this one, plus their leap days: for 1970, 1969 * 365 + 492 - 19 + 4 =
    // 719162.
    return y * daysPerYear + y / 4 - y / 100 + y / 400;
}

int64_t DateTicks(int year, int month, int day) {
    // The short-circuit order matters: DaysInMonth is asked only after year and month are known to
    // be valid.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        throw std::out_of_range("invalid calendar date");
    const auto& before = daysBeforeMonth[DateTime::IsLeapYear(year) ? 1 : 0];
    return (DaysBeforeYear(year) + before[month - 1] + day - 1) * TimeSpan::ticksPerDay;
}

int64_t TimeTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("invalid time of day");
    return TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear; // 1-based
};

// Takes out whole 400-, 100-, 4- and 1-year cycles in turn, each from the days the previous step
// left. `ticks` must not be negative. For 0400-12-31, day 146096, this leaves 3 centuries, 24
// four-year cycles, 3 years and 365 days, so year 300 + 96 + 3 + 1 = 400 and day 366.
CivilDate ToCivil(int64_t ticks) {
    int64_t days = ticks / TimeSpan::ticksPerDay;
    const int64_t cycles400 = days / daysPer400Years;
    days -= cycles400 * daysPer400Years;
    int64_t cycles100 = days / daysPer100Years;
    // 400 years hold one day more than four times 36,524, so that day would otherwise count as a
    // fifth century.
    if (cycles100 == 4) cycles100 = 3; // the last day of a 400-year cycle
    days -= cycles100 * daysPer100Years;
    const int64_t cycles4 = days / daysPer4Years;
    days -= cycles4 * daysPer4Years;
    int64_t years = days / daysPerYear;
    // Four years hold one day more than 4 * 365, which would otherwise open a fifth year.
    if (years == 4) years = 3; // the last day of a leap year
    days -= years * daysPerYear;

    CivilDate date{};
    date.year = static_cast<int>(cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1);
    date.dayOfYear = static_cast<int>(days) + 1;
    const auto& before = daysBeforeMonth[DateTime::IsLeapYear(date.year) ? 1 : 0];
    int month = 1;
    // Ends by December at the latest, because `days` is below the year's total in the last table
    // entry.
    while (days >= before[month])
        ++month;
    date.month = month;
    date.day = static_cast<int>(days - before[month - 1]) + 1;
    return date;
}

// Rounds down instead of toward zero for a positive divisor: -1 by 12 gives -1, where plain
// division gives 0.
int64_t FloorDivide(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

DateTime FromUnixUnits(int64_t count, int64_t ticksPerUnit) {
    // The limits are divided rather than the count multiplied, so a huge count is refused before
    // the product below could overflow.
    if (count < -DateTime::unixEpochTicks / ticksPerUnit ||
        count > (DateTime::maxTicks - DateTime::unixEpochTicks) / ticksPerUnit)
        throw std::out_of_range("Unix time out of range");
    return DateTime(DateTime::unixEpochTicks + count * ticksPerUnit, DateTimeKind::Utc);
}

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks(CheckTicks(ticks)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(DateTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond), kind) {}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("year out of range");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("month out of range");
    const auto& before = daysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    return before[month] - before[month - 1];
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return FromUnixUnits(seconds, TimeSpan::ticksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return FromUnixUnits(milliseconds, TimeSpan::ticksPerMillisecond);
}

int64_t DateTime::ToUnixSeconds() const {
    // Brings the value to universal time first, then rounds down: half a second before the epoch
    // is -1, not 0.
    return FloorDivide(ToUniversalTime().ticks - unixEpochTicks, TimeSpan::ticksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
    return FloorDivide(ToUniversalTime().ticks - unixEpochTicks, TimeSpan::ticksPerMillisecond);
}

int DateTime::Year() const {
    // Each calendar getter runs the full split again, so reading year, month and day costs three
    // of them.
    return ToCivil(ticks).year;
}
int DateTime::Month() const {
    return ToCivil(ticks).month;
}
int DateTime::Day() const {
    return ToCivil(ticks).day;
}
int DateTime::DayOfYear() const {
    return ToCivil(ticks).dayOfYear;
}
// 0001-01-01 was a Monday.
::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 gives 1, so the cast relies on an enum with Sunday as 0 and Monday as 1.
    return static_cast<::DayOfWeek>((ticks / TimeSpan::ticksPerDay + 1) % 7);
}
int DateTime::Hour() const {
    return TimeOfDay().Hours();
}
int DateTime::Minute() const {
    return TimeOfDay().Minutes();
}
int DateTime::Second() const {
    return TimeOfDay().Seconds();
}
int DateTime::Millisecond() const {
    return TimeOfDay().Milliseconds();
}
DateTime DateTime::Date() const {
    // Cuts back to midnight and keeps the kind.
    return DateTime(ticks - ticks % TimeSpan::ticksPerDay, kind);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks % TimeSpan::ticksPerDay);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::AddTicks(int64_t count) const {
    // Compares against the room left on either side, because adding first could overflow for a
    // large count.
    if (count > maxTicks - ticks || count < -ticks) throw std::out_of_range("date-time out of range");
    return DateTime(ticks + count, kind);
}

DateTime DateTime::AddMilliseconds(double count) const {
    return Add(TimeSpan::FromMilliseconds(count));
}
DateTime DateTime::AddSeconds(double count) const {
    return Add(TimeSpan::FromSeconds(count));
}
DateTime DateTime::AddMinutes(double count) const {
    return Add(TimeSpan::FromMinutes(count));
}
DateTime DateTime::AddHours(double count) const {
    return Add(TimeSpan::FromHours(count));
}
DateTime DateTime::AddDays(double count) const {
    return Add(TimeSpan::FromDays(count));
}

// Counts months in one running number and splits it again, so year changes need no special case.
// 2024-01-31 plus 1 is 2024 * 12 + 0 + 1 = 24289, which is year 2024, month 2; the day is cut to
// 29. The time of day and the kind stay.
DateTime DateTime::AddMonths(int count) const {
    // 120,000 months are 10,000 years, more than the whole valid range, so no reachable date is
    // refused here.
    if (count < -120'000 || count > 120'000) throw std::out_of_range("month step out of range");
    const CivilDate date = ToCivil(ticks);
    const int64_t monthIndex = static_cast<int64_t>(date.year) * 12 + (date.month - 1) + count;
    const int64_t year = FloorDivide(monthIndex, 12);
    const int month = static_cast<int>(monthIndex - year * 12) + 1;
    // Has to precede the casts and DaysInMonth below, which need a valid year.
    if (year < 1 || year > 9999) throw std::out_of_range("date-time out of range");
    const int day = std::min(date.day, DaysInMonth(static_cast<int>(year), month));
    return DateTime(DateTicks(static_cast<int>(year), month, day) + ticks % TimeSpan::ticksPerDay, kind);
}

DateTime DateTime::AddYears(int count) const {
    // Keeps count * 12 within the limit of AddMonths. The day is cut there too: 29 February plus
    // one year is 28 February.
    if (count < -10'000 || count > 10'000) throw std::out_of_range("year step out of range");
    return AddMonths(count * 12);
}
