/*
 * Builds and combines spans as 64-bit tick counts, throwing instead of wrapping around.
 * Whole-number components go through the checked helpers, while the fractional From functions
 * share FromUnits, which rounds to milliseconds before scaling to ticks.
 */
#include "base/time/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

int64_t CheckedAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw std::out_of_range("time span out of range");
    return sum;
}

int64_t CheckedMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw std::out_of_range("time span out of range");
    return product;
}

TimeSpan FromUnits(double value, int64_t millisecondsPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("time span from NaN");
    const double milliseconds = value * static_cast<double>(millisecondsPerUnit);
    // Adding half a unit away from zero and then truncating rounds both signs alike: 2.5 becomes 3
    // and -2.5 becomes -3.
    const double rounded = std::trunc(milliseconds + (milliseconds >= 0 ? 0.5 : -0.5));
    constexpr int64_t mostMilliseconds = std::numeric_limits<int64_t>::max() / TimeSpan::ticksPerMillisecond;
    constexpr double limit = static_cast<double>(mostMilliseconds);
    // Tested before the cast, because converting a double outside the int64_t range is undefined.
    // The limit is in milliseconds, so the multiplication below fits too; infinities fail here as
    // well.
    if (!(rounded < limit && rounded > -limit)) throw std::out_of_range("time span out of range");
    return TimeSpan(static_cast<int64_t>(rounded) * TimeSpan::ticksPerMillisecond);
}

} // namespace

// Every product and running sum is checked, so an overflow on the way throws even if a later
// component of opposite sign would bring the total back into range.
TimeSpan::TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds) {
    int64_t total = CheckedMultiply(days, ticksPerDay);
    total = CheckedAdd(total, CheckedMultiply(hours, ticksPerHour));
    total = CheckedAdd(total, CheckedMultiply(minutes, ticksPerMinute));
    total = CheckedAdd(total, CheckedMultiply(seconds, ticksPerSecond));
    ticks = CheckedAdd(total, CheckedMultiply(milliseconds, ticksPerMillisecond));
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, ticksPerDay / ticksPerMillisecond);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, ticksPerHour / ticksPerMillisecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, ticksPerMinute / ticksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, ticksPerSecond / ticksPerMillisecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, 1);
}

TimeSpan TimeSpan::Duration() const {
    return ticks < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    // The lowest int64_t has no positive counterpart, so negating it would overflow.
    if (ticks == std::numeric_limits<int64_t>::min()) throw std::out_of_range("time span out of range");
    return TimeSpan(-ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(CheckedAdd(ticks, other.ticks));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(ticks, other.ticks, &difference)) throw std::out_of_range("time span out of range");
    return TimeSpan(difference);
}
