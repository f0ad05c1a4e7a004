#include "engine/input/EventSystem.h"

#include "base/Errors.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Renderable.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/InterfaceCast.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

REGISTER(EventSystem)

namespace {

template <class H>
bool Handles(const Object& o) {
    for (auto& c : object_detail::ComponentsOf(o))
        if (auto h = c ? InterfaceCast<H>(*c) : nullptr;
            h && !c->Ended() && c->IsActiveAndEnabled() && h->AcceptsPointer())
            return true;
    return false;
}

/// The first object from `from` upwards with an enabled handler of kind H.
template <class H>
Ref<Object> HandlerOf(Ref<Object> from) {
    for (auto o = from; o; o = o->Parent())
        if (Handles<H>(*o)) return o;
    return {};
}

/// Calls every enabled handler of kind H on the object; a failing handler is logged and the rest still run.
template <class H, class F>
void Send(const Ref<Object>& target, F call) {
    if (!target) return;
    // Most objects an event passes have no handler of the kind: only those that do are copied from.
    const auto& held = object_detail::ComponentsOf(*target);
    if (std::none_of(held.begin(), held.end(), [](const auto& c) { return c && InterfaceCast<H>(*c); })) return;
    std::vector<std::shared_ptr<Component>> components(held);
    for (auto& c : components) {
        auto h = c ? InterfaceCast<H>(*c) : nullptr;
        if (!h || c->Ended() || !c->IsActiveAndEnabled() || !h->AcceptsPointer()) continue;
        Try(std::string(c->GetComponentType().name) + " pointer event", [&] { call(*h); });
    }
}

List<Ref<Object>> PathOf(const Ref<Object>& o) {
    List<Ref<Object>> path;
    for (auto at = o; at; at = at->Parent())
        path.Add(at);
    return path;
}

bool IsWithin(const Ref<Object>& o, const Ref<Object>& ancestor) {
    return o && ancestor && (o == ancestor || o->IsChildOf(ancestor));
}

[[maybe_unused]] const bool installed = [] {
    Input::PointerPhase().Add([] {
        if (auto system = EventSystem::Current()) system->Process();
    });
    return true;
}();

} // namespace

std::string HitResult::PathText() const {
    std::string text;
    for (int i = path.Count(); i-- > 0;) {
        if (!path[i]) continue;
        if (!text.empty()) text += '/';
        text += path[i]->Name();
    }
    return text;
}

Ref<EventSystem> EventSystem::Current() {
    // Asked every frame: a search without a list, so that a steady frame allocates nothing, and only when something
    // it can see has changed since the last. While the one found stays enabled and no other is, no other can come
    // before it: the objects are not searched again as others come and go.
    static std::uint64_t searched = ~std::uint64_t{0};
    static Ref<EventSystem> current;
    if (searched == object_detail::Structure()) return current;
    if (Enabled::count == 1 && current && current->enabledNow.on && current->IsActiveAndEnabled()) {
        searched = object_detail::Structure();
        return current;
    }
    searched = object_detail::Structure();
    EventSystem* found = nullptr;
    object_detail::ForEachObject(false, [&](Object& o) {
        for (auto& c : object_detail::ComponentsOf(o))
            if (auto* e = ComponentCast<EventSystem>(c.get()); e && e->IsActiveAndEnabled()) {
                found = e;
                return false;
            }
        return true;
    });
    current = Ref<EventSystem>(found);
    return current;
}

void EventSystem::SetSelected(const Ref<Object>& object) {
    if (selected == object) return;
    Ref<Object> old = selected;
    selected = object;
    Send<SelectHandler>(old, [](SelectHandler& h) { h.OnDeselect(); });
    Send<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

namespace {

/// The orders the checks and the hit tests build, kept so that their storage is reused; nothing they call builds
/// another.
DrawOrder& CheckOrder() {
    static DrawOrder order;
    DrawOrder::Build(order);
    return order;
}
DrawOrder& HitOrder() {
    static DrawOrder order;
    DrawOrder::BuildForHits(order);
    return order;
}

} // namespace

HitResult EventSystem::HitTest(Vec2 screen) {
    const DrawOrder& order = HitOrder();
    auto top = order.HitTop(screen);
    HitResult r;
    r.hit = top.object;
    r.worldPosition = top.worldPosition;
    r.path = PathOf(top.object);
    for (auto& o : r.path)
        if (Handles<PointerClickHandler>(*o) || Handles<PointerDownHandler>(*o)) {
            r.receiver = o;
            break;
        }
    return r;
}

VisibilityReport EventSystem::Check(const Ref<Object>& object) {
    VisibilityReport report;
    if (!object) return report;
    if (!object->ActiveInHierarchy()) {
        report.state = Visibility::Inactive;
        return report;
    }
    const DrawOrder& order = CheckOrder();
    int index = -1;
    for (std::size_t i = 0; i < order.entries.size(); ++i)
        if (order.entries[i].object == object && order.entries[i].kind != DrawOrder::Entry::Kind::PopMask) {
            index = static_cast<int>(i);
            break;
        }
    if (index < 0) {
        report.state = Visibility::NotDrawn;
        return report;
    }
    const auto& entry = order.entries[static_cast<std::size_t>(index)];
    const auto& view = order.views[static_cast<std::size_t>(entry.view)];
    Vec2 world = object->transform().Position().XY();
    if (auto rt = object->GetComponent<RectTransform>()) world = rt->WorldCenter();
    report.screenCenter = view.ToScreen(world);
    if (entry.alpha <= 0 || (entry.renderable && !entry.renderable->Visible())) {
        report.state = Visibility::Transparent;
        return report;
    }
    if (Vec3 scale = object->transform().LossyScale(); std::abs(scale.x) < 1e-4f || std::abs(scale.y) < 1e-4f) {
        report.state = Visibility::Shrunk;
        return report;
    }
    Vec2 s = report.screenCenter;
    if (s.x < 0 || s.y < 0 || s.x > Screen::Width() || s.y > Screen::Height()) {
        report.state = Visibility::OffScreen;
        return report;
    }
    report.state = Visibility::Visible;
    if (auto top = order.HitTop(s); top.object && !IsWithin(top.object, object) && top.entry > index) {
        report.state = Visibility::Covered;
        report.coveredBy = top.object;
    }
    return report;
}

void EventSystem::OnEnable() {
    enabledNow.Set(true);
}

void EventSystem::OnDisable() {
    enabledNow.Set(false);
    // Objects under a pointer hear it leave, and nothing stays pressed.
    auto states = std::move(pointers);
    pointers.clear();
    for (auto& [id, st] : states) {
        PointerEvent ev;
        ev.pointerId = id;
        for (auto o = st.enter; o; o = o->Parent())
            Send<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(ev); });
        if (st.dragging) Send<EndDragHandler>(st.drag, [&](EndDragHandler& h) { h.OnEndDrag(ev); });
        Send<PointerUpHandler>(st.press, [&](PointerUpHandler& h) { h.OnPointerUp(ev); });
    }
}

namespace {

void MoveEnter(Ref<Object>& current, const Ref<Object>& next, PointerEvent& ev) {
    if (current == next) return;
    Ref<Object> old = current;
    current = next;
    // Objects that contain both stay entered; the others hear exit (inner first) or enter (outer first).
    for (auto o = old; o; o = o->Parent())
        if (!IsWithin(next, o)) Send<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(ev); });
    List<Ref<Object>> entering;
    for (auto o = next; o; o = o->Parent())
        if (!IsWithin(old, o)) entering.Add(o);
    for (int i = entering.Count(); i-- > 0;)
        Send<PointerEnterHandler>(entering[i], [&](PointerEnterHandler& h) { h.OnPointerEnter(ev); });
}

/// The pointers of this frame, in storage kept from frame to frame so that a frame allocates nothing for them; a
/// processing made within a processing (from a handler) takes storage of its own.
class LivePointers {
public:
    LivePointers() : list(held ? own : kept), outer(!held) {
        held = true;
        Input::Pointers(list);
    }
    ~LivePointers() {
        if (outer) held = false;
    }
    LivePointers(const LivePointers&) = delete;
    LivePointers& operator=(const LivePointers&) = delete;
    const std::vector<Input::Pointer>& List() const { return list; }

private:
    static inline std::vector<Input::Pointer> kept;
    static inline bool held = false;
    std::vector<Input::Pointer> own;
    std::vector<Input::Pointer>& list;
    bool outer;
};
} // namespace

void EventSystem::Process() {
    LivePointers pointersNow;
    const std::vector<Input::Pointer>& live = pointersNow.List();
    for (auto it = pointers.begin(); it != pointers.end();) {
        bool known = false;
        for (auto& p : live)
            known = known || p.id == it->first;
        it = known ? std::next(it) : pointers.erase(it);
    }
    if (live.empty()) return;
    // A press, a release, a drag or the wheel is tested against the rectangles as they are now. A mouse that only
    // hovers is tested against them as the end of the last frame laid them out (for the picture the player sees),
    // which spares each frame laying out the whole interface twice.
    bool acting = Input::MouseScrollDelta() != Vec2{};
    for (auto& p : live)
        acting = acting || p.pressed || p.down || p.released;
    // Handlers below may run hit tests of their own, so this order is not theirs. The mouse alone, hovering, meets
    // what the screen shows: the order drawn at the end of the last frame serves when nothing it holds has changed
    // since, and the scene is not collected again for it.
    // When nothing was drawn in the last frame (a level played without a screen), the mouse keeps an order of its
    // own, collected again only when the hierarchy or a setting the order reads back has changed, as a drawn one is.
    // A press, a release or a drag brings the order drawn in the last frame up to date, rectangles laid out: it
    // collects again only what has changed since, which the drawing of this frame then takes as it is, where an
    // order for hits alone would be collected whole.
    static DrawOrder built, hovered;
    bool hovering = !acting && live.size() == 1;
    const DrawOrder* drawn = hovering ? DrawOrder::DrawnLastFrame() : nullptr;
    if (!drawn && hovering) {
        DrawOrder::Build(hovered, false);
        drawn = &hovered;
    }
    if (DrawOrder* last = acting && !drawn ? DrawOrder::DrawnForTheLastFrame() : nullptr) {
        DrawOrder::Build(*last, true);
        drawn = last;
    }
    if (!drawn) DrawOrder::BuildForHits(built, acting);
    const DrawOrder& order = drawn ? *drawn : built;
    for (auto& p : live) {
        if (!IsActiveAndEnabled()) return;
        // A handler may disable this system, which clears the table: work on a copy.
        PointerState st = pointers[p.id];
        auto top = order.HitTop(p.position);
        PointerEvent ev;
        ev.pointerId = p.id;
        ev.position = p.position;
        ev.delta = p.delta;
        ev.pressPosition = p.pressed ? p.position : st.pressPosition;
        ev.worldPosition = top.worldPosition;
        ev.hit = top.object;
        // A finger is over things only while it touches; the mouse hovers.
        bool over = p.id == 0 || p.down || p.released;
        MoveEnter(st.enter, over ? top.object : Ref<Object>{}, ev);

        if (p.pressed) {
            st = PointerState{st.enter, {}, {}, {}, false, p.position};
            Ref<Object> down = HandlerOf<PointerDownHandler>(top.object);
            st.click = HandlerOf<PointerClickHandler>(top.object);
            st.press = down ? down : st.click;
            st.drag = HandlerOf<DragHandler>(top.object);
            ev.pointerPress = st.press;
            Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(ev); });
            SetSelected(HandlerOf<SelectHandler>(top.object));
        }
        ev.pointerPress = st.press;
        ev.pointerDrag = st.drag;
        if ((p.down || p.released) && st.drag && !st.dragging &&
            (p.position - st.pressPosition).Length() >= dragThreshold) {
            st.dragging = true;
            ev.dragging = true;
            Send<BeginDragHandler>(st.drag, [&](BeginDragHandler& h) { h.OnBeginDrag(ev); });
            if (st.press && st.press != st.drag) {
                // Another object takes the gesture: the pressed one lets go without a click.
                Send<PointerUpHandler>(st.press, [&](PointerUpHandler& h) { h.OnPointerUp(ev); });
                st.press.Reset();
                st.click.Reset();
                ev.pointerPress.Reset();
            }
        }
        ev.dragging = st.dragging;
        if (st.dragging && (p.delta.x != 0 || p.delta.y != 0))
            Send<DragHandler>(st.drag, [&](DragHandler& h) { h.OnDrag(ev); });
        if (p.released) {
            PointerState was = st;
            st.press.Reset();
            st.click.Reset();
            st.drag.Reset();
            st.dragging = false;
            // The table shows the release first, in case a handler below switches this system off.
            pointers[p.id] = st;
            Send<PointerUpHandler>(was.press, [&](PointerUpHandler& h) { h.OnPointerUp(ev); });
            if (was.click && HandlerOf<PointerClickHandler>(top.object) == was.click)
                Send<PointerClickHandler>(was.click, [&](PointerClickHandler& h) { h.OnPointerClick(ev); });
            if (was.dragging) Send<EndDragHandler>(was.drag, [&](EndDragHandler& h) { h.OnEndDrag(ev); });
            if (p.id != 0 && IsActiveAndEnabled()) MoveEnter(st.enter, {}, ev);
        }
        if (p.id == 0) {
            Vec2 wheel = Input::MouseScrollDelta();
            if (wheel.x != 0 || wheel.y != 0) {
                ev.scrollDelta = wheel;
                Send<ScrollHandler>(HandlerOf<ScrollHandler>(top.object), [&](ScrollHandler& h) { h.OnScroll(ev); });
            }
        }
        if (IsActiveAndEnabled()) pointers[p.id] = st;
    }
}
