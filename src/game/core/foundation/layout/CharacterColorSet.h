#pragma once
#include "base/Containers.h"
#include "base/Maths.h"

#include <string>

namespace Tarvo {

struct CharColorPair {
    std::string character;
    Color color = Color::White();
    RECORD(CharColorPair, character, color)
};

/// A colour per character, for lettering; characters without an entry take DefaultColor.
struct CharacterColorSet {
    Color DefaultColor{0.5f, 0.5f, 0.5f, 1};
    List<CharColorPair> CharColorSet;
    Dict<std::string, Color> charColorDict;

    /// Rebuilds the map after the set is read; KeyError for a character listed twice.
    void OnLoaded();
    const Color& operator[](const std::string& character) const;
    /// Fills the set with the letters a to z, each with a random opaque colour.
    void Init();

    RECORD(CharacterColorSet, DefaultColor, CharColorSet)
};

} // namespace Tarvo
