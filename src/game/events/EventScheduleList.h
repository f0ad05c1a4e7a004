#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/events/EventSchedule.h"

namespace Pantrova::EventSystem {

/// The live-event schedules shipped with the build, in list order.
struct EventScheduleList {
    List<EventSchedule> Schedules;

    RECORD(EventScheduleList, Schedules)
};

} // namespace Pantrova::EventSystem
