/*
 * Evaluates the hint conditions; neither check changes any state.
 */
#include "game/core/remote/records/RDynamicTutData.h"

#include "game/core/remote/LevelProgress.h"

namespace GameRemoteData {

bool RangeCondition::CheckRange(int value) const {
    // A range of 2 to 5 accepts 2 and 5 but not 6; without InRange its bounds are ignored.
    if (compare != CompareCondition::InRange) return true;
    return minValue <= value && value <= maxValue;
}

bool DTBoosterCuisineConfig::CheckBoosterActiveForCuisine(const LevelProgress& progress) const {
    return isOn && progress.CheckIfCurrentLevelIDExistsInRange(dynamicTutorialStartLevel, dynamicTutorialEndLevel);
}

} // namespace GameRemoteData
