/*
 * Answers per-cuisine questions by scanning the configured lists in order, so the first entry with
 * an id wins. Each lookup has its own answer for a missing entry: a default value, or -1 for the
 * level count.
 */
#include "game/core/remote/records/RCuisineData.h"

#include "base/Maths.h"
#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"

namespace GameRemoteData {

namespace {

// The thresholds from the top down: the first one `value` reaches gives its level.
int FameLevelIndex(const List<int>& thresholds, int value) {
    // Relies on five ascending thresholds. With 10, 20, 30, 40, 50 a value of 35 fails 50 and 40,
    // reaches 30 and gives level 3.
    for (int level = 5; level >= 1; --level)
        if (value >= thresholds[level - 1]) return level;
    return 0;
}

} // namespace

int CuisineFame::GetThresholdFor(int value) const {
    if (thresholdValues.empty()) {
        QelDebug::Log("Threshold values not defined in remote or base data");
        return 0;
    }
    return FameLevelIndex(thresholdValues, value);
}

int CuisineFame::GetNextRequiredValue(int value) const {
    if (thresholdValues.empty()) {
        QelDebug::Log("Threshold values not defined in remote or base data");
        return 0;
    }
    int level = FameLevelIndex(thresholdValues, value);
    // Level n is also the index of the next threshold: level 3 reads entry 3, which is 40 in the
    // example above.
    return level == 5 ? -1 : thresholdValues[level];
}

float TrashData::GetCuisineTrashItemValue(std::string_view currentCuisineId) const {
    float value = defaultTrashValue;
    for (const auto& entry : trashDataList) {
        if (entry.cuisineID == currentCuisineId) {
            if (!entry.cuisineID.empty()) value = entry.trashDeductValue;
            break;
        }
    }
    // The default is clamped too, so a configured 1.5 becomes 1.
    return Clamp(value, 0.0f, 1.0f);
}

float DeliveryAdCutoffValueData::GetUpgradeMarketAdCutoffTime(std::string_view cuisineId) const {
    for (const auto& entry : cutoffTimesList)
        if (entry.cuisineID == cuisineId) return entry.upgradeMarketAdCutoffTime;
    return defaultCutoffValue;
}

int RCuisineData::GetNumberOfLevels(std::string_view cuisineId) const {
    for (const auto& entry : cuisineUnlockData)
        if (entry.cuisineID == cuisineId) return entry.numberOfLevels;
    // Sets an unknown cuisine apart from one listed with 0 levels.
    return -1;
}

} // namespace GameRemoteData
