#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/remote/records/RDynamicTutData.h"

#include <functional>
#include <optional>
#include <string>

struct DevSettingsData;
class FoodData;
class TutorialData;

/// What every dynamic hint asks before it watches a level: the remote entry of the current cuisine, the level
/// window and the developer switches.
namespace DynamicHintRule {

/// Zero-based numbers of the level being played; -1 when no level is known.
struct LevelNumbers {
    int world = -1;
    int cuisine = -1;
    int level = -1;
};

std::string CurrentCuisineId();
LevelNumbers CurrentLevel();
/// The remote hint record, or none before the configuration is known.
Shared<GameRemoteData::RDynamicTutData> Data();
/// Start and end are one-based and both included.
inline bool InWindow(bool on, int start, int end, int level) {
    return on && start - 1 <= level && level < end;
}
/// The food catalogue of the tutorial data, else the kitchen's own when the data holds none.
FoodData Catalogue(const Shared<TutorialData>& data);
/// Puts a hint's hand on the target's hand reference, or beside the target when it has none, as the scripted
/// tutorials' hand goes.
void PointHandAt(const Ref<Object>& hand, const Ref<Object>& target);
/// Whether a kitchen level is being played now.
bool LevelRunning();
/// After the game resumes: waits for the end of the frame and of a running screen change, then, while the level
/// runs, puts the hint's hand back as it was (`restore`). An error is logged and reported as "FTUE Game Resume"
/// under the hint's name ("Food", "Coin", ...).
Routine RestoreAfterResume(std::string hintName, std::function<void()> restore);
/// The developer switch for in-level tutorials and the hint's own switch; on without developer settings.
bool Switched(bool DevSettingsData::* hintSwitch);

template <class Entry>
std::optional<Entry> ForCuisine(const List<Entry>& entries, const std::string& cuisineId) {
    for (const auto& entry : entries)
        if (entry.cuisineId == cuisineId) return entry;
    return std::nullopt;
}

} // namespace DynamicHintRule
