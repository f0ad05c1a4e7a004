/*
 * Shows an icon for each running event it can load one for, and keeps the icons in step with the
 * schedules. Enabling starts one routine that empties the list, gets a template per event, sorts
 * the schedules into active and upcoming, and then checks both once a second. Templates stay
 * inactive, named after their event, and survive until destruction, so enabling again reuses them.
 * Disabling stops the routines but leaves the rows, which is why the routine begins by clearing.
 */
#include "game/events/ui/UIScheduleList.h"

#include "engine/assets/SceneLoader.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/records/RUnlockRecords.h"
#include "game/events/EventManager.h"
#include "game/events/event_system/EventOnTheFlyManager.h"
#include "game/events/ui/UIAccessibility.h"
#include "game/kitchen/level/GameManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <memory>
#include <optional>

REGISTER(Pantrova::EventSystem::UIScheduleList)

namespace Pantrova::EventSystem {

namespace {
// Serves both as the prefab name to load and as the name of each copied row.
constexpr const char* IconTemplate = "Event_FoodTruckIcon";
}

const List<EventSchedule>& UIScheduleList::ScheduleList() {
    return EventManager::EventScheduleList.Schedules;
}

void UIScheduleList::OnEnable() {
    StartRoutine(ScheduleAndUnlockRoutine());
}

void UIScheduleList::OnDisable() {
    // This also ends onboarding waits still in progress, not just the schedule check.
    StopAllRoutines();
}

void UIScheduleList::OnDestroy() {
    for (auto& made : templates)
        if (made) Destroy(made);
    templates.clear();
}

Ref<Object> UIScheduleList::TemplateOf(const std::string& eventName) const {
    // Matching relies on the template having been renamed to its event when it was loaded. The
    // empty result is accepted by AddChild, which then adds nothing.
    for (const auto& made : templates)
        if (made && made->Name() == eventName) return made;
    return {};
}

Ref<UIAccessibility> UIScheduleList::AddChild(const Ref<Object>& from, const EventSchedule& schedule) {
    if (!from) return {};
    auto copy = Instantiate(from, m_Content ? m_Content : ObjectRef());
    copy->SetName(IconTemplate);
    auto view = copy->GetComponent<UIAccessibility>();
    if (!view) {
        Destroy(copy);
        return {};
    }
    // The view gets its schedule before the copy is activated, so it is not shown without its
    // data.
    view->Initialize(schedule);
    copy->SetActive(true);
    m_Children.Add(view);
    return view;
}

void UIScheduleList::RemoveChildren(const std::string& eventName) {
    // Loops over a copy because Remove changes m_Children. Rows that have become null are dropped
    // along the way, whatever the name.
    for (const auto& child : List<Ref<UIAccessibility>>(m_Children))
        if (!child || child->model.EventName == eventName) {
            m_Children.Remove(child);
            if (child) Destroy(child->ObjectRef());
        }
}

void UIScheduleList::Clear() {
    for (const auto& child : m_Children)
        if (child) Destroy(child->ObjectRef());
    m_Children.clear();
}

void UIScheduleList::AddUpcomingAnticipatingEvents(const EventSchedule& schedule) {
    std::string unlockLevel;
    // A schedule that fails this check is not stored, so the once-a-second check does not see it.
    if (!GameManager::CheckAnticipation(GameRemoteData::FeatureName::DideziviEvent, unlockLevel)) return;
    upcomingSchedules.Add(schedule);
    if (schedule.isActive()) AddChild(TemplateOf(schedule.EventName), schedule);
}

void UIScheduleList::RemoveUpcomingAnticipatingEvents(std::size_t index) {
    if (index >= upcomingSchedules.size()) return;
    // The rows go first, since the name is read from the entry that the next line erases.
    RemoveChildren(upcomingSchedules[index].EventName);
    upcomingSchedules.erase(upcomingSchedules.begin() + static_cast<std::ptrdiff_t>(index));
}

Routine UIScheduleList::ScheduleAndUnlockRoutine() {
    Clear();
    activeSchedules.clear();
    upcomingSchedules.clear();
    EventOnTheFlyManager loader;
    // A copy: remote configuration may replace the manager's list while a template loads.
    const List<EventSchedule> schedules = ScheduleList();
    for (const EventSchedule& schedule : schedules) {
        if (!schedule.isActive()) continue;
        Ref<Object> icon = TemplateOf(schedule.EventName);
        if (!icon) {
            // Shared with the callback, so the result still has somewhere to go if the routine is
            // stopped during the load. It stays empty when no file arrives.
            auto file = std::make_shared<std::optional<std::string>>();
            co_await loader.GetEventDependentPrefab(IconTemplate, schedule,
                                                    [file](std::optional<std::string> loaded) { *file = loaded; });
            co_await WaitEndOfFrame();
            if (const auto& loaded = *file) {
                try {
                    icon = SceneLoader::InstantiateFile(*loaded, ObjectRef());
                    icon->SetActive(false);
                    icon->SetName(schedule.EventName);
                    templates.Add(icon);
                } catch (const std::exception& error) {
                    // A template that fails to build costs only its own event: the icon is
                    // emptied, the check below skips it, and the loop moves on.
                    QelDebug::Log(error.what(), "Event");
                    icon = {};
                }
            }
        }
        if (!icon || !icon->GetComponent<UIAccessibility>()) continue;
        // Tested again because the event may have ended while its template was loading.
        if (schedule.isActive() && schedule.isUnlocked()) {
            AddChild(icon, schedule);
            StartRoutine(TriggerOnboarding(schedule.EventName, schedule.ProgressionID));
            activeSchedules.Add(schedule);
        } else if (schedule.isActive() || schedule.isUpcoming())
            AddUpcomingAnticipatingEvents(schedule);
    }
    while (true) {
        co_await WaitSeconds(1);
        // The index advances only past entries that stay. If entry 1 of 0, 1, 2 is erased, the old
        // entry 2 moves to 1 and is checked next.
        for (std::size_t i = 0; i < activeSchedules.size();) {
            if (activeSchedules[i].isActive()) {
                ++i;
                continue;
            }
            EventSchedule ended = activeSchedules[i];
            RemoveChildren(ended.EventName);
            StartRoutine(TriggerOnboarding(ended.EventName, ended.ProgressionID));
            activeSchedules.erase(activeSchedules.begin() + static_cast<std::ptrdiff_t>(i));
        }
        for (std::size_t i = 0; i < upcomingSchedules.size();) {
            // Must be a copy, as the stored entry is erased before the schedule is used again
            // below.
            EventSchedule schedule = upcomingSchedules[i];
            if (!schedule.isUnlocked() || !schedule.isActive()) {
                ++i;
                continue;
            }
            // The locked icon is removed before the new one is added. Removal goes by event name,
            // so the other order would delete the new row too.
            RemoveUpcomingAnticipatingEvents(i);
            AddChild(TemplateOf(schedule.EventName), schedule);
            activeSchedules.Add(schedule);
        }
    }
}

// The strings are taken by value because the routine outlives the call and the caller's entry may
// be erased meanwhile.
Routine UIScheduleList::TriggerOnboarding(std::string eventName, std::string progressionID) {
    for (int i = 0; i < 4; ++i)
        co_await WaitEndOfFrame();
    if (EventManager::IsOnBoardingDone(eventName, progressionID)) co_return;
    // On the restaurant screen, once a running tour of the hub has ended.
    co_await WaitUntil([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        // A missing screen flow counts as not being there yet, so the wait goes on.
        return flow && flow->currentActiveScreen == Screens::Resturant && !UITutorialManager::TourActive();
    });
    EventManager::SelectEvent(eventName);
}

} // namespace Pantrova::EventSystem
