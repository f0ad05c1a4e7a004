#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "game/core/persistence/SaveableObject.h"
#include "game/core/persistence/records/CompletionData.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/core/persistence/records/TutorialData.h"
#include "game/core/persistence/records/UpgradeData.h"

namespace SaveSpace {

/// The player's progress: the current, last entered and last played positions, the completion list (one entry per
/// opened cuisine), owned power-ups, station upgrades and completed tutorials.
class ProgressionData : public SaveableObject {
public:
    SAVE_PART_KEY(PROGRESSION_DATA)

    CompletionData completion;
    CompletionData lastEnteredCuisine;
    CompletionData lastPlayedCuisine;
    List<CompletionData> completionData;
    PowerUpData powerUpData;
    InGamePowerUpData inGamepowerUpData;
    UpgradeData upgradeData;
    /// The same object as the tutorial part's record.
    Shared<TutorialData> tutorialSaveData = MakeShared<TutorialData>();

    RECORD(ProgressionData, completion, lastEnteredCuisine, lastPlayedCuisine, completionData, powerUpData,
           inGamepowerUpData, upgradeData, tutorialSaveData)
};

} // namespace SaveSpace
