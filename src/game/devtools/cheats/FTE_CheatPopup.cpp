/*
 * Edits the first event schedule in the event manager's live list and keeps a JSON copy of it in
 * the preferences. Set changes the list and then stores the copy; SetLocalData reads it back, at
 * the request of GameCheatController.
 */
#include "game/devtools/cheats/FTE_CheatPopup.h"
#include "game/events/EventManager.h"

#include "base/Json.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/prefs/Preferences.h"

#include <charconv>

REGISTER(FTE_CheatPopup)

using Pantrova::EventSystem::EventSchedule;

void FTE_CheatPopup::SetLocalData() {
    std::string stored = GameServices::Preferences().GetString(FTE_CHEAT_DATA_KEY, "");
    if (stored.empty()) return;
    // A list without schedules has no first one to replace.
    if (EventScheduleList.Schedules.empty()) {
        QelDebug::Log("FTE_CheatPopup : no schedule to lay the stored one over");
        return;
    }
    // FromJson runs before the assignment, so if it throws, the first schedule stays as it was.
    Try("FTE_CheatPopup", [&] { EventScheduleList.Schedules[0] = FromJson<EventSchedule>(stored); });
}

void FTE_CheatPopup::Set() {
    if (EventScheduleList.Schedules.empty()) {
        QelDebug::Log("FTE_CheatPopup : the schedule list is empty, nothing to set");
        return;
    }
    auto& schedule = EventScheduleList.Schedules[0];
    schedule.Enabled = Toggle && Toggle->isOn;
    // Level 1 stands unless the whole field is a number: "12" gives 12, while "12a" and an empty
    // field give 1.
    int level = 1;
    if (LevelNumber) {
        const std::string& text = LevelNumber->text;
        int parsed = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (!text.empty() && error == std::errc() && end == text.data() + text.size()) level = parsed;
    }
    for (const auto& record : PlayerProgressionList)
        if (record) record->CurrentLevel = level;
    auto& prefs = GameServices::Preferences();
    // The whole schedule is stored, not just Enabled; the levels set above are not part of it.
    prefs.SetString(FTE_CHEAT_DATA_KEY, ToJson(schedule));
    prefs.Save();
    object().SetActive(false);
}
