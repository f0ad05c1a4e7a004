#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <string>
#include <utility>

class Image;
class Label;
class RectTransform;

namespace UI {

/// Names and ranges of upgrade effects.
struct UpgradeHelper {
    /// The translated name of an effect kind; "" for an unknown kind.
    static std::string GetUpgradeEffectName(UpgradeEffectType type);
    /// The market's bounds for an effect kind; (0, 0) for None.
    static std::pair<int, int> GetMinMax(UpgradeEffectType type, const UpgradeData& market);
};

/// How one effect bar is drawn: the two fills (0..1) and which value each label shows.
struct EffectBar {
    float currentFill = 0;
    float nextFill = 0;
    int currentLabel = 0;
    int nextLabel = 0;
    bool showNext = true;
    /// Mirrored artwork for a rising value; unset leaves the artwork as it is.
    int mirror = 0;

    /// The bar for a step from `current` to `next` over the item's range; a range of one value counts as full.
    static EffectBar Compute(int current, int next, int min, int max, bool fullyUpgraded, float minFill = 0.15f);
    /// How far a number placed at `x` (its label's centre, from the bar's centre) moves so that its text stays
    /// inside a bar `barWidth` wide; a left-aligned text starts at the label's left edge, any other is centred.
    static float InsideShift(float x, float labelWidth, float textWidth, bool leftAligned, float barWidth);
};

/// One effect bar of the item panel: the current and next value as two overlapping fills with their numbers.
class EffectFillController : public Component {
public:
    void Init(const std::string& name, int currentValue, int nextValue, int min, int max, bool fullyUpgraded);

    Ref<Label> effectName;
    Ref<Label> currentValueText;
    Ref<Label> nextValueText;
    Ref<Image> currentMask;
    Ref<Image> nextMask;
    Ref<RectTransform> scrollImageRectTrans;
    float width = 330;
    float minCurrentMaskVal = 0.15f;

    AUTHORED(EffectFillController, effectName, currentValueText, nextValueText, currentMask, nextMask,
             scrollImageRectTrans, width, minCurrentMaskVal)
};

/// The item panel's effects: one bar, or two for a step with several effects (the first two show).
class UpgradeEffectsUI : public Component {
public:
    void ShowEffectsUI(const UpgradeItem& item, const List<UpgradeEffect>& effects, bool fullyUpgraded);
    /// The range of an effect kind over the item's steps: the first current value and the last next value.
    static std::pair<int, int> getUpgradeMinMaxValue(const UpgradeItem& item, UpgradeEffectType type);

    Ref<Object> singleEffectParent;
    Ref<Object> doubleEffectParent;
    Ref<Object> effectParent;
    Ref<EffectFillController> singleEffectFill;
    Ref<EffectFillController> doubleFirstEffectFill;
    Ref<EffectFillController> doubleSecondEffectFill;

    AUTHORED(UpgradeEffectsUI, singleEffectParent, doubleEffectParent, effectParent, singleEffectFill,
             doubleFirstEffectFill, doubleSecondEffectFill)
};

} // namespace UI
