/*
 * Looks colours up in a map built from the authored list, so a change to the list, Init included,
 * shows in lookups only after OnLoaded has run.
 */
#include "game/core/foundation/layout/CharacterColorSet.h"

#include "base/Random.h"

namespace Tarvo {

void CharacterColorSet::OnLoaded() {
    // Emptied first: Add refuses a key that is already there, so a second load would fail on the
    // old entries.
    charColorDict = {};
    for (const auto& pair : CharColorSet)
        charColorDict.Add(pair.character, pair.color);
}

const Color& CharacterColorSet::operator[](const std::string& character) const {
    return charColorDict.Contains(character) ? charColorDict[character] : DefaultColor;
}

void CharacterColorSet::Init() {
    CharColorSet.clear();
    for (char letter = 'a'; letter <= 'z'; ++letter)
        CharColorSet.push_back({std::string(1, letter), {Random::Value(), Random::Value(), Random::Value(), 1}});
}

} // namespace Tarvo
