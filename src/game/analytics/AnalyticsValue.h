#pragma once
#include "base/Containers.h"
#include "base/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

/// One parameter value of an analytics event as feature code hands it over: none, a whole number, a
/// floating-point number, a truth value or a text. The wrapper turns it into the service's typed form.
using AnalyticsValue = std::variant<std::monostate, std::int64_t, double, bool, std::string>;

/// Parameters in the order they were added; a name occurs once.
using AnalyticsParams = Dict<std::string, AnalyticsValue>;
using SharedAnalyticsParams = std::shared_ptr<AnalyticsParams>;

/// The value's text form as the service sees it: "*" for none, "True"/"False" for truth values, numbers in the
/// invariant format.
std::string AnalyticsValueText(const AnalyticsValue& value);

/// Converts what callers pass (integers of any width, floats, bools, texts) into an AnalyticsValue.
template <class T>
AnalyticsValue ToAnalyticsValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value;
    else if constexpr (NamedEnum<T>)
        return ToText(value);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else if constexpr (std::is_same_v<T, AnalyticsValue>)
        return value;
    else
        return std::string(value);
}
