/*
 * Decides on counts the caller passes in and keeps no state, so the map can ask again at each
 * refresh. The unlock answer feeds the display choice.
 */
#include "game/ui/worldmap/CuisineUnlockRules.h"

#include "base/Text.h"

#include <algorithm>

bool CuisineUnlockRules::IsCuisineUnlocked(int index, int previousCompleted, int previousLevelCount) {
    // A predecessor with 10 levels and no record gives -1 >= 10, so the cuisine stays shut; with
    // both at -1 the test holds.
    return index == 0 || previousCompleted >= previousLevelCount;
}

bool CuisineUnlockRules::IsWorldUnlocked(int gateLevelCount, int gateCompleted, int gateWorld, int gateCuisine,
                                         std::string* why) {
    auto note = [&](std::string text) {
        if (why) *why = std::move(text);
    };
    if (gateLevelCount < 0) {
        note("cuisine unlock data for cuisine number " + ToText(gateWorld) + "/" + ToText(gateCuisine) +
             " not available");
        return false;
    }
    if (gateCompleted < 0) {
        note("cuisine number " + ToText(gateCuisine) + " was never unlocked so completion data not found");
        return false;
    }
    if (gateCompleted >= gateLevelCount) {
        note("condition met completed/max = " + ToText(gateCompleted) + "/" + ToText(gateLevelCount));
        return true;
    }
    // An incomplete gate clears the text, so a caller that logs only non-empty reasons stays
    // silent.
    note({});
    return false;
}

CuisineUnlockRules::Display CuisineUnlockRules::DisplayOf(bool unlocked, int levelCount, int completed) {
    if (levelCount == -1) return Display::ComingSoon;
    if (!unlocked) return Display::Locked;
    return completed < levelCount ? Display::Open : Display::Completed;
}

std::string CuisineUnlockRules::CompletionText(int completed, int levelCount) {
    return ToText(std::max(completed, 0)) + "/" + ToText(levelCount);
}
