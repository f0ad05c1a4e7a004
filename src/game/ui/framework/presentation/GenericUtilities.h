#pragma once
#include "base/Handle.h"

#include <functional>
#include <string>

class Label;
enum class GOALTYPE : std::int32_t;

/// Counters that count to their new number with a bounce, a text reveal, and the two goal-type sets of the
/// level screens. When several counts run on one label, only the one started last writes it; the others still
/// call back at their time.
class GenericUtilities {
public:
    /// Counts the label from the number it shows to `val` after `delay`, playing `effectAudio` at once and
    /// bouncing the label when the number changes. Throws FormatError when the label shows no integer.
    static void ShowIncrementEffect(const Ref<Label>& label, int val, float inverval, bool isUnscaled,
                                    std::function<void()> callbackAfterEffectEnds = {},
                                    const std::string& effectAudio = {}, float delay = 0);
    /// Counts from `currentVal` to `val` on game time, with a bounce and no sound.
    static void ShowIncrementEffect(const Ref<Label>& label, int val, int currentVal, float inverval,
                                    std::function<void()> callbackAfterEffectEnds);
    /// Reveals the text over `interval` seconds (unrevealed letters scrambled), then calls back and plays the
    /// sound; at once for an interval of 0 or less.
    static void ShowTextIncrementEffect(const Ref<Label>& label, const std::string& text, float interval,
                                        std::function<void()> callbackAfterEffectEnds,
                                        const std::string& effectAudio = {});
    static void OnEffectUpdate(const Ref<Label>& label, int value);

    /// Goals that count upwards to a target.
    static bool IfPositive(GOALTYPE type);
    /// Limit goals whose limit is shown as a number.
    static bool ShouldShowText(GOALTYPE type);
};
