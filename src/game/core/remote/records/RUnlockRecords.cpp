/*
 * Tells whether a button, an upgrade badge or a feature teaser is available at the player's
 * progress. Each check joins a switch of its record with the level test of `LevelProgress`. The
 * records keep no result, so an answer follows the progress passed in.
 */
#include "game/core/remote/records/RUnlockRecords.h"

#include "base/Errors.h"
#include "game/core/remote/LevelProgress.h"

#include <string>

namespace GameRemoteData {

bool RForceEnableButtonData::ShouldEnableButtonForcefully(std::string_view buttonKey,
                                                          const LevelProgress& progress) const {
    // The first entry with the key decides. If its level is still locked the result is false, even
    // when a later entry with the same key would pass.
    for (const auto& entry : forceEnableButtonList)
        if (entry.buttonRefKey == buttonKey)
            return progress.CheckUnlockWithLevelID(entry.minimumLevelIDToEnable) && enableFeature;
    return false;
}

bool RCTAUnlockControl::CheckCTAUnlockID(std::string_view levelId, const LevelProgress& progress) const {
    // An empty id has to stop here: if the level test threw on it, the handler below would turn
    // "no id" into unlocked.
    if (!isFeatureEanble || levelId.empty()) return false;
    try {
        return progress.CheckUnlockWithLevelID(levelId);
    } catch (const std::exception& error) {
        LogError(std::string("The level ID is invalid => ") + error.what());
        return true;
    }
}

bool AnticipationStruct::CheckIfFeatureAnticipationUnlock(const LevelProgress& progress) const {
    // The switch is tested first, so the level id of a teaser that is off is not looked at and may
    // stay empty.
    return isAnticipationEnable && progress.CheckUnlockWithLevelID(anitcipationUnlockLevel);
}

bool RAnticipationData::GetFeatureAnticipationStatus(FeatureName feature, const LevelProgress& progress) const {
    // Duplicates of a feature have no effect: a first entry that is off gives false without trying
    // the next.
    for (const auto& entry : featureAnticipationInfo)
        if (entry.featureName == feature) return entry.CheckIfFeatureAnticipationUnlock(progress);
    return false;
}

} // namespace GameRemoteData
