/*
 * Reads the live value of the game variable an achievement is named after, for progress queries
 * and for a text dump; the record's own count enters neither.
 */
#include "game/meta/achievements/ACSaveData.h"

#include "base/Text.h"
#include "game/meta/challenges/GameVarManager.h"

namespace AchievementSystem {

namespace {
// Without a manager the answer is -1.
int GameVar(const std::string& name) {
    auto vars = GameVarManager::instance();
    return vars ? vars->GetVar(name) : -1;
}
} // namespace

void ACVar::GetStatus(int& current, int& targetOut) const {
    current = GameVar(name);
    targetOut = target;
}

std::string ACVar::ToString() const {
    return "Ach: Name: " + _achName + "AchVar: Name: " + name + ", Value: " + ToText(GameVar(name)) +
           ", Target: " + ToText(target);
}

} // namespace AchievementSystem
