#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/events/EventManager.h"

#include <string>

/// The overlay's live-event popup: forces the first schedule of the event manager's list on or off and sets the current
/// level of every player record of an event. The forced schedule is kept in the preferences and laid over the list
/// again at the start of every cheat-enabled run, and again whenever remote configuration replaces the schedules.
class FTE_CheatPopup : public Component {
public:
    static constexpr const char* FTE_CHEAT_DATA_KEY = "FTE_CheatPopup.key";

    Ref<::Toggle> Toggle;
    Ref<InputField> Hours;
    Ref<InputField> LevelNumber;
    Ref<InputField> ProgressionID_InputField;
    /// The event manager's own lists: the schedules the hub and the event read, and the player records.
    Pantrova::EventSystem::EventScheduleList& EventScheduleList = EventManager::EventScheduleList;
    Pantrova::EventSystem::PlayerProgressionList& PlayerProgressionList = EventManager::PlayerProgressionList;

    /// Lays the stored schedule over the first one; nothing stored leaves the list as shipped.
    void SetLocalData();
    /// The confirm button.
    void Set();

    AUTHORED(FTE_CheatPopup, Toggle, Hours, LevelNumber, ProgressionID_InputField)
    OPERATIONS(FTE_CheatPopup, Set)
};
