#pragma once
#include "game/kitchen/level/GoalType.h"
#include "game/kitchen/level/RunTimeLevelData.h"

#include <string>

/// The texts of the goal-not-met popup and of the level-failed screen: which explanation a failed goal shows,
/// and how a translated text takes its numbers.
class GoalNotMetTexts {
public:
    struct Dialogue {
        std::string key; // empty: the goal type has no explanation and the text stays as it was
        bool withNumber = false;
    };

    static Dialogue DialogueFor(GOALTYPE type);
    /// The required count of the row that the fail type names; -1 (no number) for `NA`.
    static int RequiredCountOf(const LevelNotCompletedData& data, GOALFAILTYPE failType);
    /// Fills "{1}" with both numbers when the second is given, else "{0}" with the first when given; -1 means
    /// no number, and a text whose markers cannot be filled is returned as it is.
    static std::string Format(const std::string& text, int first, int second);
    /// Translates `key` in "Common_UI", then formats it as above.
    static std::string GetTranslation(const std::string& key, int first = -1, int second = -1);
};
