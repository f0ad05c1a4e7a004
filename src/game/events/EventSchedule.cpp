/*
 * Answers from a schedule's text fields whether a live event is running, still to come or unlocked
 * for the player, and how many seconds are left. The overloads without a time read the game clock
 * and pass it on, so a caller that needs several answers for one instant can hand the same time to
 * each. Nothing parsed is kept, so a badly formatted time is logged again whenever it is read.
 */
#include "game/events/EventSchedule.h"
#include "base/time/WallClock.h"
#include "base/time/general/GeneralDateTime.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"

namespace Pantrova::EventSystem {

namespace {

DateTime LocalNow() {
    return GameServices::Clock().Now();
}

// The sign is kept, so a moment already past gives a negative number. A float holds every whole
// second only up to 16,777,216, about 194 days; longer spans may be rounded.
float Seconds(TimeSpan span) {
    return static_cast<float>(span.TotalSeconds());
}

constexpr std::string_view RemainingPrefix = "DateTimeException: Error in pRemainingTime=";
constexpr std::string_view ActivePrefix = "DateTimeException: Error in isActive=";
constexpr std::string_view UpcomingPrefix = "DateTimeException: Error in isUpcoming=";

} // namespace

void EventSchedule::LogError(std::string_view message) {
    QelDebug::LogError(std::string(message));
    QelTechEvents::FireEvent("Date Time Parse Error", std::string(message));
}

// The failure is logged even when the lenient reading succeeds, so a returned time does not mean
// that the text had the right format.
std::optional<DateTime> EventSchedule::ReadTime(const std::string& text, std::string_view prefix) {
    if (auto exact = DateTime::TryParseExact(text, DateTimeFormatString)) return exact;
    auto lenient = GeneralDateTime::TryParse(text, DateCulture::Invariant());
    LogError(std::string(prefix) + "String '" + text + "' was not recognized as a valid DateTime.");
    return lenient;
}

float EventSchedule::pRemainingTime() const {
    return pRemainingTime(LocalNow());
}
float EventSchedule::pRemainingTime(DateTime now) const {
    auto end = ReadTime(EndTime, RemainingPrefix);
    return end ? Seconds(*end - now.WithKind(DateTimeKind::Unspecified)) : 0.f;
}

bool EventSchedule::isActive() const {
    return isActive(LocalNow());
}
bool EventSchedule::isActive(DateTime now) const {
    if (!Enabled) return false;
    auto start = DateTime::TryParseExact(StartTime, DateTimeFormatString);
    auto end = DateTime::TryParseExact(EndTime, DateTimeFormatString);
    if (!start || !end) {
        // One bad text sends both through the lenient reading, and a single log entry names the
        // two.
        start = GeneralDateTime::TryParse(StartTime, DateCulture::Invariant());
        end = GeneralDateTime::TryParse(EndTime, DateCulture::Invariant());
        LogError(std::string(ActivePrefix) + "String '" + StartTime + "' or '" + EndTime +
                 "' was not recognized as a valid DateTime.");
        if (!start || !end) return false;
    }
    auto local = now.WithKind(DateTimeKind::Unspecified);
    return *start <= local && *end >= local;
}

bool EventSchedule::isUpcoming() const {
    return isUpcoming(LocalNow());
}
bool EventSchedule::isUpcoming(DateTime now) const {
    if (!Enabled) return false;
    auto start = ReadTime(StartTime, UpcomingPrefix);
    // At the exact start instant this is true together with isActive.
    return start && *start >= now.WithKind(DateTimeKind::Unspecified);
}

float EventSchedule::upcomingTimeLeft() const {
    return upcomingTimeLeft(LocalNow());
}
float EventSchedule::upcomingTimeLeft(DateTime now) const {
    auto end = ReadTime(EndTime, UpcomingPrefix);
    return end ? Seconds(*end - now.WithKind(DateTimeKind::Unspecified)) : 0.f;
}

bool EventSchedule::isUnlocked() const {
    auto facade = DataProvider::instance.TryGet();
    if (!facade || !facade->GetProgressionHandler()) return false;
    const auto& completions = facade->GetProgressionHandler()->GetProgressionData()->completionData;
    // Without a completed level there is nothing to compare, and the event stays locked.
    if (completions.empty()) return false;
    const auto& last = completions.back();
    return isUnlocked(last.world, last.cuisine, last.level);
}
// Compares the three numbers in order of weight, and the first that differs decides. For District
// 2, Cusine 1 and Level 5, a player at 2, 2, 1 passes because 1 < 2, while 2, 1, 4 fails on the
// level.
bool EventSchedule::isUnlocked(int world, int cuisine, int level) const {
    if (District != world) return District < world;
    if (Cusine != cuisine) return Cusine < cuisine;
    return level >= Level;
}

} // namespace Pantrova::EventSystem
