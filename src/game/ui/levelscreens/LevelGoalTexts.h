#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/kitchen/level/GoalType.h"

#include <string>

/// The description of a main goal: a key in "Common_UI".
struct GoalTexts {
    GOALTYPE type = GOALTYPE::NA;
    std::string text;
    RECORD(GoalTexts, type, text)
};

/// The description of a sub-goal or tertiary goal, with the key used once it has failed (may be empty).
struct SubGoalTexts {
    GOALTYPE type = GOALTYPE::NA;
    std::string text;
    std::string textAfterGaolFail;
    RECORD(SubGoalTexts, type, text, textAfterGaolFail)
};

/// The goal descriptions of the level goals screen, kept for the rest of the run once the screen has shown
/// them: the kitchen's sub-goal fail banner asks for them after the screen is gone.
class LevelGoalTexts {
public:
    static void Keep(const List<GoalTexts>& goalsDesc, const List<SubGoalTexts>& subGoalDes);
    /// The translated key of the first main-goal entry of `type`; empty without one.
    static std::string GetGoalDescription(GOALTYPE type);
    /// The first sub-goal entry of `type`: its fail key when set, else its key, translated; empty without one.
    static std::string GetSubGoalDescription(GOALTYPE type);
    /// The untranslated key that GetSubGoalDescription translates.
    static std::string SubGoalDescriptionKey(GOALTYPE type);
};
