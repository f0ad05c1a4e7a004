/*
 * Switches tabs found by the names of their objects, swaps the pictures of a two-state toggle and
 * writes the number of a badge. The two tab methods match differently: one ignores letter case and
 * stops at the first hit, the other needs the exact name and treats each tab that matches.
 */
#include "game/core/foundation/views/UIWidgets.h"

#include "base/Text.h"

#include <algorithm>

namespace Tarvo::MVVM {

REGISTER(UITabs)
REGISTER(UIToggle)
REGISTER(UIBadgeView)

void UITabs::SetView(const std::string& tabName) {
    for (const auto& tab : Tabs)
        if (ToLower(tab->object().Name()) == ToLower(tabName)) {
            tab->SetIsOn(true);
            return;
        }
}

void UITabs::SetActive(bool active, const List<std::string>& tabNames) {
    for (const auto& tab : Tabs) {
        if (std::find(tabNames.begin(), tabNames.end(), tab->object().Name()) == tabNames.end()) continue;
        tab->object().SetActive(active);
        if (!active) tab->SetIsOn(false);
    }
}

void UIToggle::SetState(bool isActive) {
    crossPng->SetActive(!isActive);
}

void UIToggle::SetState(bool isActive, bool) {
    crossPng->SetActive(!isActive);
    Png1->SetActive(isActive);
}

void UIBadgeView::SetCount(int value) {
    count = value;
    SetCountText();
    // The text is written before the visibility changes, so a badge that appears already shows its
    // new number. A negative count stays visible.
    SetVisible(count != 0);
}

void UIBadgeView::SetCountText() {
    std::string sign = IncludeSign && count > 0 ? Sign : "";
    std::string number = ToText(count);
    // With IncludeSign set and the default sign, 5 reads "+5" when PreFix is true and "5+" when it
    // is false.
    std::string text = PreFix ? sign + number : number + sign;
    if (TxtCount) TxtCount->SetText(text);
    if (TxtproCount) TxtproCount->SetText(text);
}

} // namespace Tarvo::MVVM
