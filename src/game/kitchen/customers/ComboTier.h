#pragma once
#include "base/Reflect.h"
#include "game/core/persistence/TutorialDataHandler.h"

#include <string>

/// One serve phase of a combo tier: serves within `timeRange` seconds of the previous one count as fast.
struct ServePhase {
    float timeRange = 0;
    float bonusMultiplier = 0;
    int phaseVFXValue = 0;

    RECORD(ServePhase, timeRange, bonusMultiplier, phaseVFXValue)
};

/// The booster a combo tier fires as configured; the booster itself is made at run time, so its document is
/// always empty.
struct BaseBoosterRecord {
    RECORD(BaseBoosterRecord)
};

/// One tier of the combo bar as configured; its run-time state (points, phase, callbacks) is not part of it.
struct ComboTier {
    std::string name;
    TUTORIALID nameData = TUTORIALID::TRASH_TUTORIAL;
    BaseBoosterRecord relatedPowerup;
    float tierMultiplier = 0;
    ServePhase defaultTime;
    ServePhase orderTimeBonus1;
    ServePhase orderTimeBonus2;
    ServePhase orderTimeBonus3;
    bool isLocked = false;
    int UnlockedAtLevel = 0;
    int indexInList = 0;
    float tierDecayRate = 0;

    RECORD(ComboTier, name, nameData, relatedPowerup, tierMultiplier, defaultTime, orderTimeBonus1, orderTimeBonus2,
           orderTimeBonus3, isLocked, UnlockedAtLevel, indexInList, tierDecayRate)
};
