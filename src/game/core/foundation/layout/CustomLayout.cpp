#include "game/core/foundation/layout/CustomLayout.h"

#include "game/core/foundation/layout/ObjectStateListener.h"

namespace com::tarvo::qel::tools {

REGISTER(CustomLayout)

void CustomLayout::Awake() {
    for (const auto& item : items) {
        auto listener = ObjectStateExtensions::GetStateListener(item->ObjectRef());
        listener->Enabled.Add(this, &CustomLayout::ReArrangeLayout);
        listener->Disabled.Add(*this, [this] { CheckIfLayoutRequire(); });
    }
    ReArrangeLayout();
}

bool CustomLayout::CheckIfLayoutRequire() {
    for (const auto& item : items)
        if (item && item->object().ActiveInHierarchy()) return true;
    onLayoutDisable();
    return false;
}

void CustomLayout::ReArrangeLayout() {
    if (!CheckIfLayoutRequire()) return;
    List<Ref<RectTransform>> shown;
    for (const auto& item : items)
        if (item && item->object().ActiveInHierarchy()) shown.push_back(item);
    auto n = static_cast<float>(shown.size());
    contentRect->SetSizeDelta(
        {width * n + static_cast<float>(spacing) * (n - 1) + static_cast<float>(leftSpacing + rightSpacing),
         contentRect->sizeDelta.y});
    for (std::size_t i = 0; i < shown.size(); ++i) {
        float x = (width + static_cast<float>(spacing)) * static_cast<float>(i) + static_cast<float>(leftSpacing);
        shown[i]->SetAnchoredPosition({x, shown[i]->anchoredPosition.y});
    }
    onLayoutEnable();
}

} // namespace com::tarvo::qel::tools
