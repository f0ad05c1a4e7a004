#include "game/analytics/QelTechEvents.h"

#include "base/codecs/Utf16.h"
#include "game/analytics/AnalyticsMediator.h"

void QelTechEvents::FireEvent(const std::string& eventName, const std::string& info) {
    AnalyticsMediator::FireEvent(eventName, Truncate(info, InfoLength));
}

void QelTechEvents::FireEvent(const std::string& eventName, int level, const std::string& cuisineID) {
    AnalyticsMediator::FireEvent(eventName, level, cuisineID);
}

std::string QelTechEvents::Truncate(const std::string& variable, int length) {
    if (length < 0 || variable.size() <= static_cast<size_t>(length)) return variable;
    auto units = Utf8ToUtf16(variable);
    if (units.size() <= static_cast<size_t>(length)) return variable;
    units.resize(static_cast<size_t>(length));
    // A cut between the halves of a pair would leave half a character; leave the whole character out.
    if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
    return Utf16ToUtf8(units);
}
