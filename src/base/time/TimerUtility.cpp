/*
 * Writes durations as one or two units with suffixes. The float forms turn seconds into a
 * TimeSpan, let LargestUnit choose the leading unit and return an empty string when there is none;
 * the TimeSpan form makes its own choice and always returns text. LeadingUnits supplies the pair
 * of values and Joined puts them together.
 */
#include "base/time/TimerUtility.h"

namespace {

/// The largest unit of a span that is at least one.
enum class Largest { Days, Hours, Minutes, Seconds, None };

// Goes from the top down because the components are remainders: exactly two days has Hours 0. They
// carry the span's sign, so a negative span ends at None, as does one shorter than a second.
Largest LargestUnit(TimeSpan span) {
    if (span.Days() >= 1) return Largest::Days;
    if (span.Hours() >= 1) return Largest::Hours;
    if (span.Minutes() >= 1) return Largest::Minutes;
    if (span.Seconds() >= 1) return Largest::Seconds;
    return Largest::None;
}

// A number with at least two digits, the sign in front: 5 gives "05", -5 gives "-05".
std::string TwoDigits(int value) {
    // Widened before negating, so that even the lowest int has a positive form.
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    if (digits.size() < 2) digits.insert(0, "0");
    return value < 0 ? "-" + digits : digits;
}

/// One unit's value with its suffix.
struct UnitValue {
    int value;
    // Not owned: the characters it points at must outlive this value.
    std::string_view suffix;
    std::string Text() const { return TwoDigits(value) + std::string(suffix); }
};

/// The largest unit and the one below it; seconds alone pair with minutes.
std::pair<UnitValue, UnitValue> LeadingUnits(TimeSpan span, Largest largest, const DurationUnits& units) {
    const UnitValue days{span.Days(), units.day};
    const UnitValue hours{span.Hours(), units.hour};
    const UnitValue minutes{span.Minutes(), units.minute};
    const UnitValue seconds{span.Seconds(), units.second};
    switch (largest) {
    case Largest::Days: return {days, hours};
    case Largest::Hours: return {hours, minutes};
    // Minutes and Seconds both land here, so 45 seconds gives 00 and 45.
    default: return {minutes, seconds};
    }
}

std::string Joined(const std::pair<UnitValue, UnitValue>& units, const char* separator) {
    return units.first.Text() + separator + units.second.Text();
}

} // namespace

std::string TimerUtility::GetFormattedTime(float seconds, bool shouldTrim, const DurationUnits& units) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    const Largest largest = LargestUnit(span);
    if (largest == Largest::None) return {};
    if (largest == Largest::Seconds) return UnitValue{span.Seconds(), units.second}.Text();
    const auto leading = LeadingUnits(span, largest, units);
    // Only a zero second unit is trimmed: 120 seconds leaves just the 02 minutes, 125 keeps 02 and
    // 05.
    if (shouldTrim && leading.second.value == 0) return leading.first.Text();
    return Joined(leading, " : ");
}

std::string TimerUtility::GetFormattedTime(TimeSpan span, const DurationUnits& units) {
    // Must come first: exactly one day has Hours and Minutes 0 and would otherwise pass for
    // seconds below.
    if (span.Days() >= 1) return Joined(LeadingUnits(span, Largest::Days, units), " ");
    // Anything under a minute shows seconds alone, and less than one second gives 00 with its
    // suffix rather than an empty text.
    if (span.Hours() < 1 && span.Minutes() < 1) return UnitValue{span.Seconds(), units.second}.Text();
    if (span.Hours() < 1) return Joined(LeadingUnits(span, Largest::Minutes, units), " ");
    return Joined(LeadingUnits(span, Largest::Hours, units), " ");
}

std::string TimerUtility::GetDoubleStringFormattedTime(float seconds, const DurationUnits& units) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    const Largest largest = LargestUnit(span);
    if (largest == Largest::None) return {};
    return Joined(LeadingUnits(span, largest, units), " : ");
}

std::string TimerUtility::GetHighestSplittedTime(float seconds, const DurationUnits& units) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    const Largest largest = LargestUnit(span);
    if (largest == Largest::None) return {};
    if (largest == Largest::Seconds) return UnitValue{span.Seconds(), units.second}.Text();
    return LeadingUnits(span, largest, units).first.Text();
}

std::string TimerUtility::GetTimeWithoutSuffix(float seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    const Largest largest = LargestUnit(span);
    if (largest == Largest::None) return {};
    // Empty suffixes leave bare numbers: 62 seconds gives "01:02", and so do 26 hours, as one day
    // and two hours.
    const DurationUnits none{"", "", "", ""};
    return Joined(LeadingUnits(span, largest, none), ":");
}
