#pragma once
#include "engine/scene/Object.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/meta/challenges/daily/DailyChallengeData.h"

namespace DailyChallengeSystem {

class DailyChallengeSystemManager;

/// Decides which active daily challenges a gameplay event advances, and by how much. Only "Serve",
/// "ServiceComplete", "UseCombobar", "FillCombobar", "CollectPatience" and "CompleteLevel" count; nothing counts
/// before the hub's daily-challenge button has been revealed. Keeps no state.
class DCGameEventsManager : public Component {
public:
    Ref<DailyChallengeSystemManager> manager;

    void FireEvent(const GameEventParams& params);
    bool CheckChallenge(const GameEventParams& params, const DailyChallengeDataRaw& challenge) const;
    bool CheckCondition(const GameEventParams& params, const DailyChallengeConditionRaw& condition) const;

    AUTHORED(DCGameEventsManager, manager)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool CheckConditions(const GameEventParams& params, const DailyChallengeDataRaw& challenge) const;
};

} // namespace DailyChallengeSystem
