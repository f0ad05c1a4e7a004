#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/events/EventScheduleList.h"

#include <string>

/// The overlay's live-event popup: forces the first schedule on or off and sets the current level of every event
/// progression. The forced schedule is kept in the preferences and laid over the list again at the start of every
/// cheat-enabled run.
class FTE_CheatPopup : public Component {
public:
    static constexpr const char* FTE_CHEAT_DATA_KEY = "FTE_CheatPopup.key";

    Ref<::Toggle> Toggle;
    Ref<InputField> Hours;
    Ref<InputField> LevelNumber;
    Ref<InputField> ProgressionID_InputField;
    /// The shipped schedule list, read when the popup is made.
    std::string scheduleListFile = "config/events/EventScheduleList.json";
    Pantrova::EventSystem::EventScheduleList EventScheduleList;

    /// Lays the stored schedule over the first one; nothing stored leaves the list as shipped.
    void SetLocalData();
    /// The confirm button.
    void Set();

    AUTHORED(FTE_CheatPopup, Toggle, Hours, LevelNumber, ProgressionID_InputField, scheduleListFile)
    OPERATIONS(FTE_CheatPopup, Set)

protected:
    void Awake() override;

private:
    bool listRead = false;
    void ReadList();
};
