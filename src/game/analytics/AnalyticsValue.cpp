/*
 * Renders a parameter value as text by visiting the variant with one overload per alternative; a
 * text passes through unchanged, so the text "*" cannot be told from none.
 */
#include "game/analytics/AnalyticsValue.h"

#include "base/Text.h"

std::string AnalyticsValueText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "*"; }
        std::string operator()(std::int64_t v) const { return ToText(v); }
        std::string operator()(double v) const { return ToText(v); }
        std::string operator()(bool v) const { return ToText(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}
