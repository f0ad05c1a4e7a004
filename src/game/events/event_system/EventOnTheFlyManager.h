#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "game/events/EventSchedule.h"

#include <functional>
#include <optional>
#include <string>

namespace Pantrova::EventSystem {

/// Fetches the templates of a live event's own content, one at a time, and unloads the event scene's content when
/// the event is left. It holds nothing: make one where it is needed and run its routines on a component of the
/// caller's own, which waits for the routine to end.
class EventOnTheFlyManager {
public:
    /// Receives the file of the loaded template, or nothing when it could not be loaded.
    using OnPrefabAvailable = std::function<void(std::optional<std::string> templateFile)>;

    /// Loads the template `PopupName` from the schedule's catalog. A catalog that does not load ends the routine
    /// without a call.
    Routine GetEventDependentPrefab(std::string PopupName, EventSchedule schedule, OnPrefabAvailable onAvailable);
    /// The same, after downloading the content of the event scene's asset group: the schedule's
    /// `EventSceneAssetsPath`, an entry of the event's catalog or the label of its entries.
    Routine GetEventScenePrefab(std::string prefabName, EventSchedule schedule, OnPrefabAvailable onAvailable);
    /// Unloads the bundle of the current live event's scene assets, keeping what was made from it.
    void UnloadEventSceneAssets();
    /// The remote schedule list.
    List<EventSchedule> EventSchedules() const;

    /// Where the schedule's catalog lies: the event's folder on the content network joined with `bundleHashPath`.
    static std::string CatalogPath(const EventSchedule& schedule);

private:
    /// `downloadGroup`: `downloadKey` may also be a label, whose entries all download.
    Routine Fetch(std::string downloadKey, std::string templateKey, EventSchedule schedule,
                  OnPrefabAvailable onAvailable, bool downloadGroup);
};

} // namespace Pantrova::EventSystem
