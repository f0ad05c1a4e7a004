#pragma once
#include <string>

/// The display state of a cuisine button on the world map and the unlock rules behind it. Counts come from the
/// player state: a completed count of -1 means the cuisine has no progress record, a level count of -1 that it
/// is not listed in the remote unlock data. Both are compared as they are, so a cuisine whose predecessor is
/// unlisted and unplayed counts as unlocked.
class CuisineUnlockRules {
public:
    enum class Display { ComingSoon, Open, Completed, Locked };

    /// Index 0 is always open; cuisine i opens once cuisine i - 1 has completed all its levels.
    static bool IsCuisineUnlocked(int index, int previousCompleted, int previousLevelCount);
    /// A world transition button opens once its gate cuisine is listed, played and complete; `why` gets the
    /// reason that the map logs.
    static bool IsWorldUnlocked(int gateLevelCount, int gateCompleted, int gateWorld, int gateCuisine,
                                std::string* why = nullptr);
    /// `levelCount` is this cuisine's own: -1 (unlisted) shows it as coming soon whatever its predecessor did.
    static Display DisplayOf(bool unlocked, int levelCount, int completed);
    /// "3/10" for an open cuisine; a cuisine without a progress record shows 0.
    static std::string CompletionText(int completed, int levelCount);
};
