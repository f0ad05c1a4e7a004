#include "base/time/TimerUtility.h"

namespace {

/// The largest unit of a span that is at least one.
enum class Largest { Days, Hours, Minutes, Seconds, None };

Largest LargestUnit(TimeSpan span) {
    if (span.Days() >= 1) return Largest::Days;
    if (span.Hours() >= 1) return Largest::Hours;
    if (span.Minutes() >= 1) return Largest::Minutes;
    if (span.Seconds() >= 1) return Largest::Seconds;
    return Largest::None;
}

// A number with at least two digits, the sign in front: 5 gives "05", -5 gives "-05".
std::string TwoDigits(int value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    if (digits.size() < 2) digits.insert(0, "0");
    return value < 0 ? "-" + digits : digits;
}

/// One unit's value with its suffix.
struct Part {
    int value;
    const std::string* suffix;
    std::string Text() const { return TwoDigits(value) + *suffix; }
};

/// The largest unit and the one below it; seconds alone pair with minutes.
std::pair<Part, Part> LeadingParts(TimeSpan span, Largest largest, const DurationUnits& units) {
    const Part days{span.Days(), &units.day};
    const Part hours{span.Hours(), &units.hour};
    const Part minutes{span.Minutes(), &units.minute};
    const Part seconds{span.Seconds(), &units.second};
    switch (largest) {
    case Largest::Days: return {days, hours};
    case Largest::Hours: return {hours, minutes};
    default: return {minutes, seconds};
    }
}

std::string Joined(const std::pair<Part, Part>& parts, const char* separator) {
    return parts.first.Text() + separator + parts.second.Text();
}

} // namespace

std::string TimerUtility::GetFormattedTime(float seconds, bool shouldTrim, const DurationUnits& units) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    const Largest largest = LargestUnit(span);
    if (largest == Largest::None) return {};
    if (largest == Largest::Seconds) return Part{span.Seconds(), &units.second}.Text();
    const auto parts = LeadingParts(span, largest, units);
    if (shouldTrim && parts.second.value == 0) return parts.first.Text();
    return Joined(parts, " : ");
}

std::string TimerUtility::GetFormattedTime(TimeSpan span, const DurationUnits& units) {
    if (span.Days() >= 1) return Joined(LeadingParts(span, Largest::Days, units), " ");
    if (span.Hours() < 1 && span.Minutes() < 1) return Part{span.Seconds(), &units.second}.Text();
    if (span.Hours() < 1) return Joined(LeadingParts(span, Largest::Minutes, units), " ");
    return Joined(LeadingParts(span, Largest::Hours, units), " ");
}

std::string TimerUtility::GetDoubleStringFormattedTime(float seconds, const DurationUnits& units) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    const Largest largest = LargestUnit(span);
    if (largest == Largest::None) return {};
    return Joined(LeadingParts(span, largest, units), " : ");
}

std::string TimerUtility::GetHighestSplittedTime(float seconds, const DurationUnits& units) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    const Largest largest = LargestUnit(span);
    if (largest == Largest::None) return {};
    if (largest == Largest::Seconds) return Part{span.Seconds(), &units.second}.Text();
    return LeadingParts(span, largest, units).first.Text();
}

std::string TimerUtility::GetTimeWithoutSuffix(float seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    const Largest largest = LargestUnit(span);
    if (largest == Largest::None) return {};
    const DurationUnits none{"", "", "", ""};
    return Joined(LeadingParts(span, largest, none), ":");
}
