#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/ui/RectTransform.h"

namespace com::tarvo::qel::tools {

/// Packs the visible items from left to right and sizes the container to them, whenever an item is shown.
class CustomLayout : public Component {
public:
    List<Ref<RectTransform>> items;
    int spacing = 20;
    int leftSpacing = 10;
    int rightSpacing = 10;
    float width = 0;
    Ref<RectTransform> contentRect;
    Event<> onLayoutEnable;
    Event<> onLayoutDisable;

    void ReArrangeLayout();
    /// Whether any item is shown; raises onLayoutDisable when none is.
    bool CheckIfLayoutRequire();
    void EnableLayout() {}
    void DisableLayout() {}

protected:
    void Awake() override;

    AUTHORED(CustomLayout, items, spacing, leftSpacing, rightSpacing, width, contentRect)
};

} // namespace com::tarvo::qel::tools
