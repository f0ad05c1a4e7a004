/*
 * Draws the effect bars of an upgrade item. ShowEffectsUI picks the one-bar or two-bar layout and
 * takes each bar's range from the item's own steps; EffectFillController::Init then applies the
 * result of EffectBar::Compute to the masks and labels and uses InsideShift to keep the numbers
 * within the bar. Compute and InsideShift are pure arithmetic and touch no scene objects.
 */
#include "game/upgrades/screen/UpgradeEffects.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/remote/localization/LocalizationManager.h"

#include <algorithm>

REGISTER(UI::EffectFillController)
REGISTER(UI::UpgradeEffectsUI)

namespace UI {

std::string UpgradeHelper::GetUpgradeEffectName(UpgradeEffectType type) {
    const char* key = nullptr;
    switch (type) {
    case UpgradeEffectType::None: key = "DecorMarketScreen_None"; break;
    case UpgradeEffectType::CookingTime: key = "KitchenMarketScreen_CookingTime"; break;
    case UpgradeEffectType::Count: key = "UpgradeScreen_Count"; break;
    case UpgradeEffectType::Tips: key = "KitchenMarketScreen_Tips"; break;
    case UpgradeEffectType::Price: key = "UpgradeScreen_Price"; break;
    case UpgradeEffectType::BurnTime: key = "UpgradeScreen_BurnTime"; break;
    }
    // A value outside the enum leaves key null and gives an empty name.
    return key ? LocalizationManager::GetTranslation(key, "Common_UI") : std::string();
}

// The market-wide range of a type. ShowEffectsUI does not use it: its bars are scaled by
// getUpgradeMinMaxValue.
std::pair<int, int> UpgradeHelper::GetMinMax(UpgradeEffectType type, const UpgradeData& market) {
    switch (type) {
    case UpgradeEffectType::CookingTime: return {market.cookingTimeMin, market.cookingTimeMax};
    case UpgradeEffectType::Count: return {market.countMin, market.countMax};
    case UpgradeEffectType::Tips: return {market.tipsMin, market.tipsMax};
    case UpgradeEffectType::Price: return {market.priceMin, market.priceMax};
    case UpgradeEffectType::BurnTime: return {market.burnTimeMin, market.burnTimeMax};
    default: return {0, 0};
    }
}

EffectBar EffectBar::Compute(int c, int n, int min, int max, bool fullyUpgraded, float minFill) {
    // An empty range counts as full, which avoids dividing by zero. The range may also run
    // downwards: with min 10 and max 6, the value 8 gives -2 / -4 = 0.5.
    auto ratio = [&](int v) { return max == min ? 1.0f : float(v - min) / float(max - min); };
    EffectBar bar;
    float a = 0;
    float b = 0;
    // A rising value, such as 2 to 4 in a range of 2 to 6: the current ratio is 0, later lifted to
    // minFill, and the next is 0.5.
    if (c < n) {
        bar.mirror = -1;
        bar.currentLabel = c;
        bar.nextLabel = n;
        a = ratio(c);
        b = ratio(n);
    } else if (c == n) {
        bar.showNext = false;
        bar.currentLabel = n;
        bar.nextLabel = n;
        a = 1;
    } else {
        // A falling value swaps the labels and inverts the ratios. Going from 10 to 8 in a range
        // of 10 to 6, the current fill is 1 - 0.5 = 0.5 and is labelled 8, while the next fill is
        // 1 - 0 = 1 and is labelled 10.
        bar.mirror = 1;
        bar.currentLabel = n;
        bar.nextLabel = c;
        a = 1 - ratio(n);
        b = 1 - ratio(c);
    }
    bar.currentFill = std::clamp(a, minFill, 1.0f);
    bar.nextFill = std::clamp(b, minFill, 1.0f);
    // Equal fills would hide one behind the other, so the next one is extended by 0.05. This
    // happens mostly when both were raised to minFill; two full fills stay equal because of the
    // cap at 1.
    if (bar.currentFill == bar.nextFill) bar.nextFill = std::min(1.0f, bar.nextFill + 0.05f);
    // Comes last because it overrides the fills above: with nothing left to buy, the bar shows
    // only the final value n.
    if (fullyUpgraded) {
        bar.currentFill = c > n ? minFill : 1.0f;
        bar.showNext = false;
        bar.currentLabel = n;
    }
    return bar;
}

// Returns how far to move a label so that its text stays 8 units inside the bar, with x measured
// from the bar's centre. For a bar of 200, a left-aligned label of 60 at x 95 and text of 40, the
// text spans 65 to 105; the limit is 92, so the shift is -13.
float EffectBar::InsideShift(float x, float labelWidth, float textWidth, bool leftAligned, float barWidth) {
    constexpr float Pad = 8;
    float text = std::min(std::max(textWidth, 0.0f), labelWidth);
    float left = leftAligned ? x - labelWidth / 2 : x - text / 2;
    float right = left + text;
    float half = barWidth / 2;
    if (right > half - Pad) return half - Pad - right;
    if (left < -half + Pad) return -half + Pad - left;
    return 0;
}

void EffectFillController::Init(const std::string& name, int currentValue, int nextValue, int min, int max,
                                bool fullyUpgraded) {
    auto bar = EffectBar::Compute(currentValue, nextValue, min, max, fullyUpgraded, minCurrentMaskVal);
    if (effectName) effectName->SetText(name);
    // A mirror of 0 is skipped, since as a scale it would flatten the image.
    if (scrollImageRectTrans && bar.mirror != 0)
        scrollImageRectTrans->object().transform().localScale = Vec3{float(bar.mirror), 1, 1};
    if (currentMask) currentMask->fillAmount = bar.currentFill;
    if (nextMask) {
        nextMask->fillAmount = bar.nextFill;
        nextMask->object().SetActive(bar.showNext);
    }
    if (currentValueText) currentValueText->SetText(std::to_string(bar.currentLabel));
    if (nextValueText) {
        nextValueText->SetText(std::to_string(bar.nextLabel));
        nextValueText->object().SetActive(bar.showNext);
    }
    // The numbers ride at the ends of their fills, and never leave the bar: a number that would run past either
    // end (the next value of a full fill, the current value of a short one) moves back inside it.
    auto place = [&](const Ref<Label>& label, float fill, float offset, bool leftAligned) {
        if (!label) return;
        auto rect = label->object().GetComponent<RectTransform>();
        if (!rect) return;
        float labelWidth = rect->sizeDelta.x;
        // With two numbers, x is the end of the fill plus a share of the label's width: in a bar
        // of 200, a fill of 0.5 and a label of 40, the current number lands at 0 - 25 = -25. A
        // lone number ignores the fill and sits near the centre.
        float x = bar.showNext ? width * fill - width / 2 + labelWidth * offset : labelWidth * offset;
        // Measured after SetText, so the shift fits the number now shown.
        label->CalculateLayoutInput(0);
        rect->anchoredPosition.x =
            x + EffectBar::InsideShift(x, labelWidth, label->PreferredSize(0), leftAligned, width);
    };
    place(currentValueText, bar.currentFill, -1 / 1.6f, false);
    if (bar.showNext) place(nextValueText, bar.nextFill, 1 / 1.8f, true);
}

// Relies on the steps being in level order: it pairs the first matching effect's current value
// with the last one's next value. Steps 10 to 8 and 8 to 6 give {10, 6}, so the first number can
// be the larger, which Compute's ratio allows for.
std::pair<int, int> UpgradeEffectsUI::getUpgradeMinMaxValue(const UpgradeItem& item, UpgradeEffectType type) {
    const UpgradeEffect* first = nullptr;
    const UpgradeEffect* last = nullptr;
    for (const auto& step : item.upgrades)
        for (const auto& effect : step.upgradeEffects)
            if (effect.upgradeEffectType == type) {
                if (!first) first = &effect;
                last = &effect;
            }
    if (!first) return {0, 0};
    return {first->currentValue, last->nextValue};
}

void UpgradeEffectsUI::ShowEffectsUI(const UpgradeItem& item, const List<UpgradeEffect>& effects, bool fullyUpgraded) {
    // All layouts are hidden first, so a panel reused for another item keeps nothing from the last
    // one, and an item without effects shows no bars.
    for (const auto& part : {singleEffectParent, doubleEffectParent, effectParent})
        if (part) part->SetActive(false);
    if (effects.empty()) return;
    auto draw = [&](const Ref<EffectFillController>& bar, const UpgradeEffect& effect) {
        if (!bar) return;
        auto [min, max] = getUpgradeMinMaxValue(item, effect.upgradeEffectType);
        bar->Init(UpgradeHelper::GetUpgradeEffectName(effect.upgradeEffectType), effect.currentValue, effect.nextValue,
                  min, max, fullyUpgraded);
    };
    if (effectParent) effectParent->SetActive(true);
    if (effects.Count() == 1) {
        if (singleEffectParent) singleEffectParent->SetActive(true);
        draw(singleEffectFill, effects[0]);
        return;
    }
    if (doubleEffectParent) doubleEffectParent->SetActive(true);
    draw(doubleFirstEffectFill, effects[0]);
    // Two bars are the most this panel draws; effects after the second are not shown.
    draw(doubleSecondEffectFill, effects[1]);
}

} // namespace UI
