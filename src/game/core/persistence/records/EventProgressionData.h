#pragma once
#include "game/core/persistence/SaveableObject.h"

#include <string>

/// The live-event progression as the event manager writes it (its progression text). Each save refreshes the
/// text from the event manager and each load hands it back; an empty text is an empty progression list.
class EventProgressionData : public SaveableObject {
public:
    SAVE_PART_KEY(EVENTSYSTEM_DATA)

    std::string eventProgressionObj;

    RECORD(EventProgressionData, eventProgressionObj)
};
