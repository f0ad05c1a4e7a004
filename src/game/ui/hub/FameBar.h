#pragma once
#include <string>

/// What the hub's fame bar shows for the current cuisine.
struct FameBar {
    /// The last fame level is reached, or the cuisine has no fame table: the bar is full and reads "Full".
    bool full = false;
    std::string ratioText; // "fame/required" unless full
    float ratio = 0;       // 0..1
    /// The foreground's width; unchanged (negative) when the ratio is 0, since the bar then hides its fill.
    float width = -1;
    bool fillShown = false;

    static FameBar For(int fame, int required, float fillMin, float fillMax);
};
