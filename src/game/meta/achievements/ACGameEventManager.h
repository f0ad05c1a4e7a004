#pragma once
#include "base/Handle.h"
#include "engine/scene/Object.h"
#include "game/meta/achievements/AchievementData.h"
#include "game/meta/challenges/GameEventsManager.h"

namespace AchievementSystem {

class AchievementSystemManager;

/// Matches each gameplay event against the counting achievements of the manager's list and hands the amount of
/// every match to the manager. It keeps no state: it reads the list and writes the progress counts, both by the
/// index they share.
class ACGameEventManager : public Component {
public:
    Ref<AchievementSystemManager> manager;

    void FireEvent(GameEventParams& params);
    /// Whether the event counts for the entry at that index; a completed level clears a run of failed levels.
    bool CheckAchievement(const GameEventParams& params, const AchievementDataRaw& entry, int index);
    /// One condition of the entry. A failed streak condition, or a streak that is 0, clears the achievement's
    /// count; the player's streak itself is left as it is.
    bool CheckCondition(const GameEventParams& params, const AchievementConditionRaw& condition, int index);

    AUTHORED(ACGameEventManager)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// `CheckAchievement` with the event's type found already (none when the event names none).
    bool Matches(const GameEventParams& params, const std::string* type, const AchievementDataRaw& entry, int index);
    void ClearCount(int index);
};

} // namespace AchievementSystem
