/*
 * Builds tweens that move, scale, rotate, resize, fade or recolour something, or that just wait.
 * The object and component factories go through To, which fills a ValueNode with a getter, a
 * setter and an end value and passes it to Start with the object or component as owner. Float and
 * Delay build their nodes here and start them without an owner. Start hands the node to the runner
 * and returns a handle that shares it. Colour and alpha reach their component through the
 * AnimatedProperties table, as arrays of up to four floats.
 */
#include "engine/animation/tween/Tween.h"

#include "engine/animation/animator/AnimatedProperties.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

// With an owner, the node keeps its lifetime token, which lets OwnerGone turn true, and its
// address as target. With a null owner, owned stays false, so no object's end stops the tween. The
// fields are set before Tweens::Start, so the runner receives a filled node.
Tween Tween::Start(std::shared_ptr<tween_detail::Node> node, const Lifetime* owner, float duration) {
    node->duration = duration;
    if (owner) {
        node->owner = owner->Token();
        node->owned = true;
        node->target = owner;
    }
    Tweens::Start(node);
    return Tween(std::move(node));
}

tween_detail::Node& Tween::Node() const {
    if (!node) ThrowNullReference("empty tween handle");
    return *node;
}

const std::shared_ptr<tween_detail::Node>& Tween::Shared() const {
    // Called for its check alone: an empty handle throws here instead of passing a null node on.
    Node();
    return node;
}

// ---- Factories ----

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
    auto n = std::make_shared<tween_detail::ValueNode<float>>();
    // The start is the captured number, so a relative tween from 2 to 5 ends at 2 + 5 = 7.
    n->get = [from] { return from; };
    n->set = std::move(setter);
    n->endSetting = to;
    return Start(n, nullptr, duration);
}

Tween Tween::Delay(float seconds, std::function<void()> callback) {
    auto n = std::make_shared<tween_detail::FunctionNode>();
    // FunctionNode calls apply without testing it, and an empty std::function would throw, so this
    // one does nothing.
    n->apply = [](float, float, int) {};
    n->ease = Ease::Linear;
    // The wait is the duration and the callback its completion: Kill(true) runs the callback
    // early, a plain Kill drops it.
    n->onComplete = std::move(callback);
    return Start(n, nullptr, seconds);
}

namespace {
Object& Live(const Ref<Object>& o) {
    return o.Get();
}

template <class T>
Tween OnObject(const Ref<Object>& object, std::function<T(Object&)> get, std::function<void(Object&, T)> set, T end,
               float duration) {
    // Resolved now to serve as the owner; the lambdas keep a Ref and resolve it again at each read
    // and write.
    Object& o = Live(object);
    Ref<Object> ref = object;
    return Tween::To<T>(
        o, [ref, get] { return get(ref.Get()); }, [ref, set](T v) { set(ref.Get(), v); }, end, duration);
}

Vec3 Position(Object& o) {
    return o.transform().Position();
}
void SetPosition(Object& o, Vec3 v) {
    o.transform().SetPosition(v);
}
} // namespace

Tween Tween::Adopt(std::shared_ptr<tween_detail::Node> node) {
    return Tween(std::move(node));
}

Tween Tween::Move(const Ref<Object>& object, Vec3 world, float duration) {
    return OnObject<Vec3>(object, Position, SetPosition, world, duration);
}
namespace {
/// One axis (0 x, 1 y) of the world position.
Tween WorldAxis(const Ref<Object>& object, int axis, float world, float duration) {
    return OnObject<float>(
        object,
        [axis](Object& o) {
            Vec3 p = Position(o);
            return (&p.x)[axis];
        },
        [axis](Object& o, float v) {
            // The position is read afresh for each write and one axis replaced, so MoveX and MoveY
            // can run together on one object. The indexing relies on y following x directly in
            // Vec3.
            Vec3 p = Position(o);
            (&p.x)[axis] = v;
            SetPosition(o, p);
        },
        world, duration);
}
Tween LocalAxis(const Ref<Object>& object, int axis, float local, float duration) {
    return OnObject<float>(
        object, [axis](Object& o) { return (&o.transform().localPosition.x)[axis]; },
        [axis](Object& o, float v) { (&o.transform().localPosition.x)[axis] = v; }, local, duration);
}
} // namespace

Tween Tween::MoveX(const Ref<Object>& object, float world, float duration) {
    return WorldAxis(object, 0, world, duration);
}
Tween Tween::MoveY(const Ref<Object>& object, float world, float duration) {
    return WorldAxis(object, 1, world, duration);
}
Tween Tween::LocalMove(const Ref<Object>& object, Vec3 local, float duration) {
    return OnObject<Vec3>(
        object, [](Object& o) { return o.transform().localPosition; },
        [](Object& o, Vec3 v) { o.transform().localPosition = v; }, local, duration);
}
Tween Tween::LocalMoveX(const Ref<Object>& object, float local, float duration) {
    return LocalAxis(object, 0, local, duration);
}
Tween Tween::LocalMoveY(const Ref<Object>& object, float local, float duration) {
    return LocalAxis(object, 1, local, duration);
}
Tween Tween::Scale(const Ref<Object>& object, Vec3 scale, float duration) {
    return OnObject<Vec3>(
        object, [](Object& o) { return o.transform().localScale; },
        [](Object& o, Vec3 v) { o.transform().localScale = v; }, scale, duration);
}
Tween Tween::Scale(const Ref<Object>& object, float scale, float duration) {
    return Scale(object, Vec3(scale, scale, scale), duration);
}
Tween Tween::AnchorPos(const Ref<RectTransform>& rect, Vec2 position, float duration) {
    Ref<RectTransform> ref = rect;
    return To<Vec2>(
        rect.Get(), [ref] { return ref->anchoredPosition; }, [ref](Vec2 v) { ref->SetAnchoredPosition(v); }, position,
        duration);
}
Tween Tween::SizeDelta(const Ref<RectTransform>& rect, Vec2 size, float duration) {
    Ref<RectTransform> ref = rect;
    return To<Vec2>(
        rect.Get(), [ref] { return ref->sizeDelta; }, [ref](Vec2 v) { ref->SetSizeDelta(v); }, size, duration);
}
// The plain numbers are blended, with no search for the shorter way round: from 350 to 10 the
// halfway value is 180.
Tween Tween::Rotate(const Ref<Object>& object, float degrees, float duration) {
    return OnObject<float>(
        object, [](Object& o) { return o.transform().localRotation; },
        [](Object& o, float v) { o.transform().localRotation = v; }, degrees, duration);
}

namespace {
Tween ChannelTween(const Ref<Component>& component, const AnimatedProperties::Property& p, int channel, float end,
                   float duration) {
    Ref<Component> ref = component;
    // The lambdas keep this pointer, so the property must outlive the tween.
    const AnimatedProperties::Property* prop = &p;
    return Tween::To<float>(
        component.Get(),
        [ref, prop, channel] {
            float v[4] = {};
            prop->read(ref.Get(), v);
            return v[channel];
        },
        [ref, prop, channel](float x) {
            float v[4] = {};
            // Reads all channels before writing them back, so a fade keeps the red, green and blue
            // that something else may be changing.
            prop->read(ref.Get(), v);
            v[channel] = x;
            prop->write(ref.Get(), v);
        },
        end, duration);
}

// Prefers a one-channel "alpha" to the fourth channel of a "color". When it returns null,
// `channel` is left as it was.
const AnimatedProperties::Property* Fadable(const Component& c, int& channel) {
    if (auto* p = AnimatedProperties::Find(c.GetComponentType(), "alpha"); p && p->channels == 1) {
        channel = 0;
        return p;
    }
    if (auto* p = AnimatedProperties::Find(c.GetComponentType(), "color"); p && p->channels == 4) {
        channel = 3;
        return p;
    }
    return nullptr;
}
} // namespace

Tween Tween::Fade(const Ref<Component>& component, float alpha, float duration) {
    int channel = 0;
    auto* p = Fadable(component.Get(), channel);
    if (!p) throw ArgumentError("The component has no alpha or colour to fade", "component");
    return ChannelTween(component, *p, channel, alpha, duration);
}

Tween Tween::Fade(const Ref<Object>& object, float alpha, float duration) {
    for (auto& c : object->Components()) {
        int channel = 0;
        // Component order decides: an earlier component with just a "color" wins over a later one
        // with an "alpha".
        if (Fadable(*c, channel)) return Fade(c, alpha, duration);
    }
    throw ArgumentError("The object " + object->Name() + " has nothing to fade", "object");
}

Tween Tween::ToColor(const Ref<Component>& component, Color color, float duration) {
    auto* p = AnimatedProperties::Find(component->GetComponentType(), "color");
    if (!p || p->channels != 4) throw ArgumentError("The component has no colour", "component");
    Ref<Component> ref = component;
    return To<::Color>(
        component.Get(),
        [ref, p] {
            float v[4] = {};
            p->read(ref.Get(), v);
            return ::Color{v[0], v[1], v[2], v[3]};
        },
        [ref, p](::Color c) {
            // Writes all four channels, alpha included, so a Fade on the same component would
            // compete with this tween for alpha.
            float v[4] = {c.r, c.g, c.b, c.a};
            p->write(ref.Get(), v);
        },
        color, duration);
}

Tween Tween::ToColor(const Ref<Object>& object, Color color, float duration) {
    auto [component, p] = AnimatedProperties::FindOn(*object, "color");
    if (!p) throw ArgumentError("The object " + object->Name() + " has no colour", "object");
    // The overload looks the property up again and checks its channels, so a "color" without four
    // channels throws there.
    return ToColor(component, color, duration);
}
