// The `event-screen` line: enters the live event that runs and shows its screen in the interface shown, as the
// event's scene loading will once the event has its own scenes.
#include "playtest/PlayRunner.h"

#include "engine/assets/SceneLoader.h"
#include "engine/scene/Object.h"
#include "game/events/EventManager.h"
#include "game/events/event_system/EventOnTheFlyManager.h"
#include "game/ui/framework/screenflow/ScreenUI.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <memory>
#include <optional>

namespace {

// The name is used both to find the linker's record and to add one, so a second `event-screen`
// finds the screen the first one loaded.
constexpr const char* ScreenName = "GameEventScreen";

[[noreturn]] void EventFail(const std::string& reason) {
    throw PlayFailure(reason);
}

} // namespace

// All three checks come before the first EventManager field is written, so a refused line leaves
// no half-entered event. A later failure, such as a missing template, does leave the event
// entered.
void PlayRunner::ShowEventScreen(bool levelWon) {
    using Kelvane::ScreenFlow::UIDetails;
    using Kelvane::ScreenFlow::UIMode;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow || !flow->GetUiLinker()) EventFail("no interface scene is shown");
    const auto* schedule = EventManager::FirstActiveSchedule();
    if (!schedule) EventFail("no live event runs now");
    auto progression = EventManager::FindProgression(schedule->EventName);
    if (!progression) EventFail("the live event " + schedule->EventName + " has no progression");

    // The entry, without its scene switch.
    EventManager::EnteredEventProgression = progression;
    EventManager::EnteredPlayerProgression = EventManager::GetPlayerProgression(*progression, schedule->ProgressionID);
    EventManager::CuisineCSV = progression->CuisineCSV;
    EventManager::CurrentEvent = schedule->EventName;
    progression->pRemainingSeconds = schedule->pRemainingTime();
    // This marks the player progression fetched above, so it must follow that assignment, and it
    // comes before the switch so that the flag is already set when the screen is shown.
    if (levelWon) EventManager::EnteredPlayerProgression->isLevelWon = true;

    auto linker = flow->GetUiLinker();
    if (auto* details = linker->GetUIScreenDetails(ScreenName); !details || !details->_screenUI) {
        // The callback shares these two cells because it may still run after a timeout has thrown
        // out of this method. `done` says that an answer came; an empty `file` after that means
        // there is no template.
        auto file = std::make_shared<std::optional<std::string>>();
        auto done = std::make_shared<bool>(false);
        linker->StartRoutine(Pantrova::EventSystem::EventOnTheFlyManager().GetEventDependentPrefab(
            "EventScreen", *schedule, [file, done](std::optional<std::string> loaded) {
                *file = std::move(loaded);
                *done = true;
            }));
        for (int frames = 0; !*done; ++frames) {
            // The frames are 1/60 s each, so 600 of them are 10 s of game time.
            if (frames == 600) EventFail("the event screen's template did not load in 600 frames");
            Frames(1);
        }
        const auto& loaded = *file;
        if (!loaded) EventFail("the event's content has no EventScreen template");
        Ref<Object> screen = SceneLoader::InstantiateFile(*loaded, linker->UIParent());
        screen->SetActive(false);
        auto ui = screen->GetComponent<Kelvane::ScreenFlow::ScreenUI>();
        if (!ui) EventFail("the EventScreen template has no ScreenUI");
        // The record is looked up afresh because frames ran during the load. One without a screen
        // is filled in, which avoids a second record of the same name.
        if (auto* entry = linker->GetUIScreenDetails(ScreenName))
            entry->_screenUI = ui;
        else
            linker->_screens.Add(UIDetails{ScreenName, UIMode::EnableDisable, ui});
    }
    flow->SwitchToScreen(flow->gameEventScreen);
}
