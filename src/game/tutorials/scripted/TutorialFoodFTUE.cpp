/*
 * Writes each walk-through event to the debug log under one prefix.
 */
#include "game/tutorials/scripted/TutorialFoodFTUE.h"

#include "game/core/foundation/diagnostics/Debug2.h"

REGISTER(TutorialFoodFTUE)

void TutorialFoodFTUE::Note(std::string_view what) {
    Debug2::Log(std::string("Food FTUE: ") + std::string(what));
}
