#pragma once
#include <compare>
#include <cstdint>

/// A signed duration counted in 100-nanosecond ticks. Components (Days, Hours, ...) are truncated toward zero
/// and carry the span's sign. Arithmetic that leaves the 64-bit tick range throws std::out_of_range.
class TimeSpan {
public:
    static constexpr int64_t ticksPerMillisecond = 10'000;
    static constexpr int64_t ticksPerSecond = 1'000 * ticksPerMillisecond;
    static constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds = 0);

    /// Whole ticks from a count of units, rounded to the nearest millisecond (half away from zero).
    /// NaN throws std::invalid_argument; a value beyond the tick range throws std::out_of_range.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr int64_t Ticks() const { return ticks; }
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / ticksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks) / ticksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / ticksPerMillisecond; }

    /// The absolute length; throws std::out_of_range for the most negative span.
    TimeSpan Duration() const;

    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks = 0;
};
