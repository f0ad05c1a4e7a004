/*
 * Deactivates list entries that lie outside a band around the scroll view's origin and activates
 * them when they come back. Collect fills the entry list and hooks the scroll notification, which
 * reaches each derived class's OnScroll through OnScrolled. The first pass after a collect or an
 * Unfreeze measures the band and freezes the layout, and later passes only compare positions. An
 * empty entry list makes OnScroll return early, so it also serves as the idle state.
 */
#include "game/ui/framework/widgets/ScrollRectOcclusion.h"

#include "base/Errors.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

REGISTER(ScrollOcclusionBase)
REGISTER(UI_ScrollRectOcclusion)
REGISTER(UIScrollRectOcclusion)

namespace {

template <class T>
void Switch(const Ref<T>& component, bool on) {
    if (component) component->SetEnabled(on);
}

bool Within(float value, float half) {
    return -half <= value && value <= half;
}

} // namespace

// The reference must not be null, since it is used unchecked. Only direct children with a
// RectTransform become entries. Without content the list stays empty and the layout references
// keep their earlier values.
void ScrollOcclusionBase::Collect(const Ref<ScrollRect>& scrollRect) {
    items.clear();
    _scrollRect = scrollRect;
    _scrollRect->onValueChanged.Add(this, &ScrollOcclusionBase::OnScrolled);
    _isHorizontal = _scrollRect->horizontal;
    _isVertical = _scrollRect->vertical;
    auto content = _scrollRect->content;
    if (!content) return;
    for (const auto& child : content->ObjectRef()->Children())
        if (auto rect = child->GetComponent<RectTransform>()) items.Add(rect);
    _verticalLayoutGroup = content->GetComponent<VerticalLayoutGroup>();
    _horizontalLayoutGroup = content->GetComponent<HorizontalLayoutGroup>();
    _gridLayoutGroup = content->GetComponent<GridLayoutGroup>();
    _contentSizeFitter = content->GetComponent<ContentSizeFitter>();
}

// Half the view plus one whole entry, so an entry with a centred origin is past the edge before it
// goes off. A view 600 high with entries 100 high and no extra gives 300 + 100 = 400: an entry at
// y 390 stays, one at 410 goes. An axis that does not scroll keeps its old margin.
void ScrollOcclusionBase::Freeze(float extraX, float extraY, float customX, float customY) {
    auto view = _scrollRect->GetComponent<RectTransform>();
    Vec2 viewSize = view ? view->Size() : Vec2{};
    Vec2 entrySize = items.empty() ? Vec2{} : items[0]->sizeDelta;
    if (_isVertical) _disableMarginY = customY > 0 ? customY : extraY + viewSize.y / 2 + entrySize.y;
    if (_isHorizontal) _disableMarginX = customX > 0 ? customX : extraX + viewSize.x / 2 + entrySize.x;
    Switch(_verticalLayoutGroup, false);
    Switch(_horizontalLayoutGroup, false);
    Switch(_contentSizeFitter, false);
    Switch(_gridLayoutGroup, false);
    hasDisabledGridComponents = true;
}

// Clearing the flag makes the next OnScroll measure the band and freeze the layout again.
void ScrollOcclusionBase::Unfreeze() {
    hasDisabledGridComponents = false;
    Switch(_verticalLayoutGroup, true);
    Switch(_horizontalLayoutGroup, true);
    Switch(_contentSizeFitter, true);
    Switch(_gridLayoutGroup, true);
}

void ScrollOcclusionBase::Pass(const std::function<void(const Ref<RectTransform>&)>& shown) {
    if (!_scrollRect || (!_isVertical && !_isHorizontal)) return;
    const auto& view = _scrollRect->transform();
    for (const auto& item : items) {
        if (!item) continue;
        // The position goes through world space into the view's local space, because the margins
        // are in the view's units and the entries move with the content.
        Vec3 world = item->transform().Position();
        Vec2 p = view.InverseTransformPoint(Vec2{world.x, world.y});
        bool inside = true;
        if (_isVertical) inside = inside && Within(p.y, _disableMarginY);
        if (_isHorizontal) inside = inside && Within(p.x, _disableMarginX);
        item->ObjectRef()->SetActive(inside);
        if (inside && _isVertical != _isHorizontal && shown) shown(item);
    }
}

void UI_ScrollRectOcclusion::Awake() {
    if (!InitByUser) isInit = false;
}

void UI_ScrollRectOcclusion::OnEnable() {
    if (autoScaleFirstTime) VisibleCheck = true;
}

void UI_ScrollRectOcclusion::OnDisable() {
    // Scroll notifications still arrive after this, but OnScroll ignores them until Init runs
    // again.
    isInit = false;
    if (enableGridComponents) Unfreeze();
}

void UI_ScrollRectOcclusion::Init() {
    if (auto scroll = GetComponent<ScrollRect>()) {
        Collect(scroll);
        if (VisibleCheck) {
            OnScroll({});
            VisibleCheck = false;
        }
    } else
        LogError("UI_ScrollRectOcclusion => No ScrollRect component found");
    isInit = true;
}

Routine UI_ScrollRectOcclusion::InitwithWait(float seconds) {
    co_await WaitSeconds(seconds);
    Init();
}

void UI_ScrollRectOcclusion::OnScroll(Vec2) {
    if (!isInit || !_scrollRect || items.empty()) return;
    if (!hasDisabledGridComponents) Freeze(disableMarginX, disableMarginY);
    Pass([this](const Ref<RectTransform>& entry) { AlignToCenter(entry); });
}

void UI_ScrollRectOcclusion::AlignToCenter(const Ref<RectTransform>& entry) {
    if (!EnableCenterScale || !CentreToCompare) return;
    // Only the horizontal distance counts, in world units, and a distance exactly equal to the
    // limit scales down.
    float d = std::abs(entry->transform().Position().x - CentreToCompare->transform().Position().x);
    Vec3 target = d < distance ? ScaleUp : ScaleDown;
    // The clamp keeps a long frame from overshooting the target. With speed 5 and a frame of 0.02
    // s, t is 0.1, so a scale of 1 heading for 1.5 becomes 1.05.
    float t = std::clamp(scaleSpeed * Time::DeltaTime(), 0.0f, 1.0f);
    Vec3 from = entry->transform().localScale;
    entry->transform().localScale = from + (target - from) * t;
}

void UIScrollRectOcclusion::Awake() {
    _scrollRect = GetComponent<ScrollRect>();
    if (!_scrollRect) return;
    _isHorizontal = _scrollRect->horizontal;
    _isVertical = _scrollRect->vertical;
}

void UIScrollRectOcclusion::Init() {
    auto scroll = GetComponent<ScrollRect>();
    if (!scroll) {
        LogError("UI_ScrollRectOcclusion => No ScrollRect component found");
        return;
    }
    Collect(scroll);
}

Routine UIScrollRectOcclusion::SetScrollRect() {
    co_await WaitEndOfFrame();
    Init();
}

void UIScrollRectOcclusion::OnScroll() {
    // Awake already sets the scroll view, so it is the empty list that holds passes back until
    // Init has collected the entries.
    if (!_scrollRect || items.empty()) return;
    if (!hasDisabledGridComponents) Freeze(0, 0, _customDisableMarginX, _customDisableMarginY);
    Pass(nullptr);
}

void UIScrollRectOcclusion::EnableFridComponents() {
    Unfreeze();
    MakeAllActive();
}

void UIScrollRectOcclusion::MakeAllActive() {
    if (_scrollRect) _scrollRect->onValueChanged.RemoveAllListeners();
    for (const auto& item : items)
        if (item) item->ObjectRef()->SetActive(true);
    // With the list empty, later OnScroll calls do nothing until Init collects the entries again.
    items.clear();
}
