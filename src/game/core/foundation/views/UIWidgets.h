#pragma once
#include "base/Containers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/core/foundation/views/UIView.h"

#include <string>

namespace Tarvo::MVVM {

/// Tabs addressed by the names of their toggles' objects.
class UITabs : public Component {
public:
    List<Ref<Toggle>> Tabs;

    /// Switches on the first tab of that name, ignoring letter case.
    void SetView(const std::string& tabName);
    /// Shows or hides the tabs of exactly these names; a hidden tab is switched off too.
    void SetActive(bool active, const List<std::string>& tabNames);

    AUTHORED(UITabs, Tabs)
};

/// A two-state picture: the cross shows the off state, Png1 the on state.
class UIToggle : public Component {
public:
    Ref<Object> crossPng;
    Ref<Object> Png1;

    void SetState(bool isActive);
    void SetState(bool isActive, bool swapSprte);

    AUTHORED(UIToggle, crossPng, Png1)
};

/// A number badge, hidden at 0, with an optional sign before or after the number.
class UIBadgeView : public UIView {
public:
    int count = 0;
    bool IncludeSign = false;
    std::string Sign = "+";
    bool PreFix = true;
    Ref<Label> TxtCount;
    Ref<Label> TxtproCount;

    int Count() const { return count; }
    void SetCount(int value);
    void SetCountText();

    AUTHORED(UIBadgeView, count, IncludeSign, Sign, PreFix, TxtCount, TxtproCount)
};

} // namespace Tarvo::MVVM
