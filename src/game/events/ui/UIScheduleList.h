#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/events/EventSchedule.h"

#include <string>

namespace Pantrova::EventSystem {

class UIAccessibility;

/// The hub's live-event icons: one per schedule the player can enter, built from the event's own icon template
/// each time the list is enabled, then checked every second: ended events lose their icon and teased events that
/// the player unlocked get their normal one. A newly shown event starts its first-time narration and launch popup.
class UIScheduleList : public Component {
public:
    /// Where the icons are made; the list's own object when not set.
    Ref<Object> m_Content;
    List<Ref<UIAccessibility>> m_Children;
    List<EventSchedule> activeSchedules;
    List<EventSchedule> upcomingSchedules;

    /// The schedules shown, in order: the manager's list, which remote configuration replaces.
    static const List<EventSchedule>& ScheduleList();

    Ref<UIAccessibility> AddChild(const Ref<Object>& from, const EventSchedule& schedule);
    void RemoveChildren(const std::string& eventName);
    void Clear();
    void AddUpcomingAnticipatingEvents(const EventSchedule& schedule);
    void RemoveUpcomingAnticipatingEvents(std::size_t index);

    AUTHORED(UIScheduleList, m_Content)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine ScheduleAndUnlockRoutine();
    Routine TriggerOnboarding(std::string eventName, std::string progressionID);
    /// The loaded icon template of each event, kept inactive under the list.
    Ref<Object> TemplateOf(const std::string& eventName) const;

    List<Ref<Object>> templates;
};

} // namespace Pantrova::EventSystem
