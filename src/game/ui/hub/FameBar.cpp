/*
 * Turns fame and its requirement into the values the bar draws, keeping no state between calls.
 */
#include "game/ui/hub/FameBar.h"

#include "base/Text.h"

#include <algorithm>

FameBar FameBar::For(int fame, int required, float fillMin, float fillMax) {
    FameBar bar;
    if (required < 1) {
        bar.full = true;
        bar.ratio = 1;
        bar.width = fillMax;
        bar.fillShown = true;
        return bar;
    }
    bar.ratio = std::clamp(static_cast<float>(fame) / static_cast<float>(required), 0.0f, 1.0f);
    bar.ratioText = ToText(fame) + "/" + ToText(required);
    if (bar.ratio != 0) {
        // With limits 20 and 220, fame 30 of 120 gives ratio 0.25 and width 70.
        bar.width = fillMin + bar.ratio * (fillMax - fillMin);
        bar.fillShown = true;
    }
    return bar;
}
