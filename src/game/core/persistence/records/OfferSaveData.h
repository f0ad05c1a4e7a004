/*
 * Describes offer state as nested values: the save part holds lists of timers, and a timer embeds
 * one level-result tally. Everything is held by value and nothing here checks or links the
 * entries, so the code that fills the lists must keep them consistent.
 */
#pragma once
#include "base/Containers.h"
#include "game/core/persistence/SaveableObject.h"
#include "game/kitchen/level/GoalType.h"

#include <string>

enum class OfferPopup : std::int32_t {
    None = 0,
    STARTER_PACK = 1,
    LOSS_PACK = 2,
    SPECIAL_PACK = 3,
    CUISINE_PACK = 4,
    SPECIALDAY_PACK = 5,
};
ENUM_NAMES(OfferPopup, None, STARTER_PACK, LOSS_PACK, SPECIAL_PACK, CUISINE_PACK, SPECIALDAY_PACK)

enum class LevelResult : std::int32_t { NA = 0, WIN = 1, LOSE = 2 };
ENUM_NAMES(LevelResult, NA, WIN, LOSE)

/// Level results counted toward an offer pack.
struct LevelDataForOfferPack {
    std::string _OfferID; // NOLINT(bugprone-reserved-identifier): the name is the saved field's key
    LevelResult _levelResult = LevelResult::NA;
    int _count = 0;
    List<GOALTYPE> _goalsFailed;

    RECORD(LevelDataForOfferPack, _OfferID, _levelResult, _count, _goalsFailed)
};

/// A running or cooling-down offer timer.
struct RunningTimersDetails {
    std::string triggerName;
    std::string timerName;
    std::string startTime;
    std::string endTime;
    std::string offerID;
    bool isRunning = false;
    bool isDateInRange = false;
    // A single string rather than a List, so the code that writes it and the code that reads it
    // must agree on its layout.
    std::string levelIDList;
    std::string usedBundleId;
    OfferPopup offerPopupPosition = OfferPopup::None;
    // Held by value, so it is separate from the entries of OfferSaveData::levelDataForOfferPacks;
    // changing one tally leaves the other as it was.
    LevelDataForOfferPack levelDataForOfferPack;

    RECORD(RunningTimersDetails, triggerName, timerName, startTime, endTime, offerID, isRunning, isDateInRange,
           levelIDList, usedBundleId, offerPopupPosition, levelDataForOfferPack)
};

namespace SaveSpace {

/// Offer timers and the level results that offers count.
class OfferSaveData : public SaveableObject {
public:
    SAVE_PART_KEY(OFFERSAVE_DATA)

    List<RunningTimersDetails> runningTimers;
    // Shares its element type with runningTimers, and isRunning is a plain field, so moving an
    // entry between the lists does not change the flag.
    List<RunningTimersDetails> coolDownTimers;
    List<LevelDataForOfferPack> levelDataForOfferPacks;

    RECORD(OfferSaveData, runningTimers, coolDownTimers, levelDataForOfferPacks)
};

} // namespace SaveSpace
