/*
 * Keeps copies of the goal description lists in one shared store and looks texts up by goal type,
 * first match first.
 */
#include "game/ui/levelscreens/LevelGoalTexts.h"

#include "game/core/remote/localization/LocalizationManager.h"

namespace {

struct Kept {
    List<GoalTexts> goals;
    List<SubGoalTexts> subGoals;
};

// Created on first use, so a lookup before Keep finds empty lists and returns an empty string.
Kept& Texts() {
    static Kept kept;
    return kept;
}

} // namespace

void LevelGoalTexts::Keep(const List<GoalTexts>& goalsDesc, const List<SubGoalTexts>& subGoalDes) {
    // Replaces both lists together; nothing of the earlier ones remains.
    Texts() = {goalsDesc, subGoalDes};
}

std::string LevelGoalTexts::GetGoalDescription(GOALTYPE type) {
    for (const auto& entry : Texts().goals)
        if (entry.type == type) return LocalizationManager::GetTranslation(entry.text, "Common_UI");
    return {};
}

std::string LevelGoalTexts::SubGoalDescriptionKey(GOALTYPE type) {
    for (const auto& entry : Texts().subGoals)
        if (entry.type == type) return entry.textAfterGaolFail.empty() ? entry.text : entry.textAfterGaolFail;
    return {};
}

std::string LevelGoalTexts::GetSubGoalDescription(GOALTYPE type) {
    std::string key = SubGoalDescriptionKey(type);
    // An empty key is not sent to the translator.
    return key.empty() ? std::string() : LocalizationManager::GetTranslation(key, "Common_UI");
}
