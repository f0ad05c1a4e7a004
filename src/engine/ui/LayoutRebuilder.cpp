/*
 * Queues layouts that need work and rebuilds them later in one go. Marking climbs from a rectangle
 * through an unbroken chain of controllers and puts the topmost one in a shared list, which a
 * later call takes over and works through. A rebuild measures from the leaves up, then sets sizes
 * from the top down, finishing one axis before the next. The size queries settle which of an
 * object's enabled sources is heard.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "base/Containers.h"
#include "base/Errors.h"
#include "engine/scene/InterfaceCast.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

std::vector<Ref<RectTransform>>& Dirty() {
    static std::vector<Ref<RectTransform>> dirty;
    return dirty;
}

template <class I>
I* EnabledAs(Component* c) {
    // An ended or disabled component counts as absent, so switching off a group also breaks the
    // chain that marking climbs.
    if (!c || c->Ended() || !c->IsEnabled()) return nullptr;
    return InterfaceCast<I>(*c);
}

// Gathers the matches before any of them is called, so a callback that adds or removes components
// does not disturb the walk over the list.
template <class I>
std::vector<I*> Enabled(const Object& o) {
    std::vector<I*> found;
    for (auto& c : object_detail::ComponentsOf(o))
        if (auto i = EnabledAs<I>(c.get())) found.push_back(i);
    return found;
}

/// The object's first rectangle as GetComponent finds it, or none.
const RectTransform* FirstRect(const Object& o) {
    for (auto& c : object_detail::ComponentsOf(o))
        if (auto* rt = object_detail::FindAs<RectTransform>(c.get())) return rt;
    return nullptr;
}

bool IsController(const Object& o) {
    for (auto& c : object_detail::ComponentsOf(o))
        if (EnabledAs<LayoutController>(c.get())) return true;
    return false;
}

void CalculateInputs(Object& o, int axis) {
    if (!o.ActiveInHierarchy()) return;
    // Children go first so that a group can add up wishes they have already worked out. The list
    // is copied because a source may change the children while being asked.
    for (auto& child : std::vector(object_detail::ChildrenOf(o)))
        CalculateInputs(*child, axis);
    for (auto* source : Enabled<LayoutSource>(o))
        source->CalculateLayoutInput(axis);
}

void SetLayouts(Object& o, int axis) {
    if (!o.ActiveInHierarchy()) return;
    auto controllers = Enabled<LayoutController>(o);
    // Self-sizing controllers come first, so a group on the same object shares out the size its
    // fitter has just set. The stable sort keeps component order otherwise.
    StableSort(controllers.begin(), controllers.end(),
               [](LayoutController* a, LayoutController* b) { return a->ControlsSelf() && !b->ControlsSelf(); });
    for (auto* c : controllers)
        c->SetLayout(axis);
    if (auto rt = o.GetComponent<RectTransform>()) rt->Apply();
    for (auto& child : std::vector(object_detail::ChildrenOf(o)))
        SetLayouts(*child, axis);
}

void Rebuild(RectTransform& rect) {
    Object& o = rect.object();
    // Widths are final before heights are measured, so a height that depends on width, such as
    // that of wrapped text, can be worked out from the settled one.
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(o, axis);
        SetLayouts(o, axis);
    }
}

// Priority beats size: wishes of 50 and 30 at priority 0 lose to 20 at priority 1. Negative
// answers are skipped before priority is compared, so a high-priority source without a wish hides
// nobody. With no wish at all the result is -1.
template <class Read>
float Winning(const RectTransform& rect, Read read) {
    float best = -1;
    int priority = -1;
    for (auto& c : object_detail::ComponentsOf(rect.object())) {
        auto* source = EnabledAs<LayoutSource>(c.get());
        if (!source) continue;
        float v = read(*source);
        if (v < 0) continue;
        int p = source->LayoutPriority();
        if (p > priority || (p == priority && v > best)) {
            best = v;
            priority = p;
        }
    }
    return best;
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>& rect) {
    if (!rect) return;
    // Asked as every rectangle and graphic is enabled or disabled: the parents are looked at without a reference to
    // each.
    const Object* root = nullptr;
    const Object* at = &rect->object();
    if (IsController(*at)) root = at;
    // The first parent without a rectangle or an enabled controller ends the climb, even if more
    // controllers stand above it. The rectangle itself need not be a controller: a label in a row
    // in a column marks the column.
    for (const Object* p = ObjectAccess::LiveParent(*at); p && FirstRect(*p); p = ObjectAccess::LiveParent(*p)) {
        if (!IsController(*p)) break;
        root = p;
    }
    if (!root) return;
    auto rt = root->GetComponent<RectTransform>();
    auto& dirty = Dirty();
    for (auto& d : dirty)
        if (d == rt) return;
    dirty.push_back(rt);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect) {
    Rebuild(rect.Get());
}

int LayoutRebuilder::RebuildDirty(std::vector<const RectTransform*>* below) {
    // Rebuilding can mark more layouts (a label resized by a group); those wait for the next pass.
    auto dirty = std::move(Dirty());
    Dirty().clear();
    if (below) below->clear();
    int rebuilt = 0;
    // Entries that are gone or inactive are neither rebuilt, counted nor listed.
    for (auto& rt : dirty)
        if (rt && rt->object().ActiveInHierarchy()) {
            ++rebuilt;
            if (below) below->push_back(rt.TryGet());
            Try("Layout of " + rt->object().Name(), [&] { Rebuild(*rt); });
        }
    // Sizes set by a rebuild don't call for another.
    Dirty().clear();
    return rebuilt;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return std::max(0.0f, Winning(rect, [axis](const LayoutSource& s) { return s.MinSize(axis); }));
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = Winning(rect, [axis](const LayoutSource& s) { return s.PreferredSize(axis); });
    // Preferred never falls below minimum: a minimum of 80 with a preferred 50 gives 80.
    return std::max(GetMinSize(rect, axis), std::max(0.0f, preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return std::max(0.0f, Winning(rect, [axis](const LayoutSource& s) { return s.FlexibleSize(axis); }));
}
