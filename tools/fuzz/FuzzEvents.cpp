// The live events' readers: the schedule list (shipped or remote), the event progression a remote record gives,
// and the player's own progression records as the save keeps them. The first byte picks the reader. A text that
// does not read throws what the game's loaders catch; one that reads keeps its values through its JSON, and a
// schedule answers at any moment, whatever its times hold.
#include "fuzz/FuzzTarget.h"
#include "fuzz/RoundTrip.h"

#include "game/core/remote/records/REventRecords.h"
#include "game/events/EventManager.h"
#include "game/events/EventScheduleList.h"
#include "game/events/event_system/PlayerProgressionList.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using namespace Pantrova::EventSystem;

void Schedules(const std::string& text) {
    auto list = FromJson<EventScheduleList>(text);
    fuzz::ExpectRoundTrip(list, "the schedule list");
    for (auto now : {DateTime::FromUnixSeconds(0), DateTime::FromUnixSeconds(1798675200), DateTime::MaxValue()})
        for (const auto& schedule : list.Schedules) {
            (void)schedule.isActive(now);
            (void)schedule.isUpcoming(now);
            if (!std::isfinite(schedule.pRemainingTime(now)) || !std::isfinite(schedule.upcomingTimeLeft(now))) {
                std::fprintf(stderr, "the schedule %s counts down no number\n", schedule.EventName.c_str());
                std::abort();
            }
            (void)schedule.isUnlocked(1, 1, 1);
        }
}

void Progression(const std::string& text) {
    auto record = FromJson<RDideziviEventProgression>(text);
    auto progression = EventManager::FromRemote(record);
    fuzz::ExpectRoundTrip(*progression, "the event progression");
}

void PlayerRecords(const std::string& text) {
    auto list = PlayerProgressionsFromJson(text);
    std::string written = PlayerProgressionsToJson(list);
    if (PlayerProgressionsToJson(PlayerProgressionsFromJson(written)) != written) {
        std::fprintf(stderr, "the player's event records did not read back as written:\n%s\n", written.c_str());
        std::abort();
    }
    // What reads before a fault is what the save keeps when the rest is broken.
    (void)PlayerProgressionsFromJson(text, true);
}

} // namespace

FUZZ_TARGET(events) {
    if (size < 1) return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (data[0] % 3) {
        case 0: Schedules(text); break;
        case 1: Progression(text); break;
        default: PlayerRecords(text); break;
        }
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the loaders log the text that does not read
    }
    return 0;
}
