#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Maths.h"
#include "engine/animation/tween/TweenNode.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

class Object;
class Component;
class RectTransform;

/// How a path passes its points.
enum class PathType { Linear, CatmullRom };
ENUM_NAMES(PathType, Linear, CatmullRom)

/// A handle to a running tween. Factories start the tween at once (it first moves in the next
/// animation step); the setters return the handle so that a tween reads as one line:
///
///     Tween::Move(coin, target, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
///
/// A tween on an object or component ends silently with it, callbacks included. Start values
/// are read when the tween first moves, after its delay. Every control is safe from inside the
/// tween's own callbacks. A default handle is empty: using it throws NullReferenceError.
class Tween {
public:
    Tween() = default;

    // ---- Factories ----

    /// Any value of `owner` through a getter and a setter.
    template <class T>
    static Tween To(const Lifetime& owner, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration);
    /// A value of no object, from `from` to `to`.
    static Tween Float(float from, float to, float duration, std::function<void(float)> setter);
    /// Calls `callback` after `seconds`; a tween without a value, so it can be killed by id.
    static Tween Delay(float seconds, std::function<void()> callback);

    static Tween Move(const Ref<Object>& object, Vec3 world, float duration);
    static Tween MoveX(const Ref<Object>& object, float world, float duration);
    static Tween MoveY(const Ref<Object>& object, float world, float duration);
    static Tween LocalMove(const Ref<Object>& object, Vec3 local, float duration);
    static Tween LocalMoveX(const Ref<Object>& object, float local, float duration);
    static Tween LocalMoveY(const Ref<Object>& object, float local, float duration);
    static Tween Scale(const Ref<Object>& object, Vec3 scale, float duration);
    static Tween Scale(const Ref<Object>& object, float scale, float duration);
    /// The anchored position or the size delta of an interface rectangle.
    static Tween AnchorPos(const Ref<RectTransform>& rect, Vec2 position, float duration);
    static Tween SizeDelta(const Ref<RectTransform>& rect, Vec2 size, float duration);
    /// Local rotation about z, in degrees.
    static Tween Rotate(const Ref<Object>& object, float degrees, float duration);
    /// The alpha of the first component of the object with an animatable "alpha" or "color".
    static Tween Fade(const Ref<Object>& object, float alpha, float duration);
    static Tween Fade(const Ref<Component>& component, float alpha, float duration);
    /// The first animatable "color" of the object or component.
    static Tween ToColor(const Ref<Object>& object, Color color, float duration);
    static Tween ToColor(const Ref<Component>& component, Color color, float duration);
    /// Through the points from the current position, in world or local space.
    static Tween Path(const Ref<Object>& object, List<Vec3> points, float duration, PathType type = PathType::Linear,
                      bool local = false);
    /// To `world` in `jumps` arcs that rise `power` above the straight line. The ease times the whole
    /// jump, its arcs as well as its way along the line.
    static Tween Jump(const Ref<Object>& object, Vec3 world, float power, int jumps, float duration);
    /// Out by `punch` and back, swinging `vibrato` times per second and settling at the start.
    static Tween PunchPosition(const Ref<Object>& object, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(const Ref<Object>& object, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchRotation(const Ref<Object>& object, float degrees, float duration, int vibrato = 10,
                               float elasticity = 1);
    /// Random offsets up to `strength` that die down, settling at the start.
    static Tween ShakePosition(const Ref<Object>& object, float duration, Vec3 strength, int vibrato = 10);
    static Tween ShakeScale(const Ref<Object>& object, float duration, Vec3 strength, int vibrato = 10);
    static Tween ShakeRotation(const Ref<Object>& object, float duration, float degrees, int vibrato = 10);

    // ---- Settings ----

    Tween& SetEase(Ease ease, float overshoot = 1.70158f);
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    /// -1 loops for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    /// Real time instead of game time: runs at time scale 0.
    Tween& SetUnscaled(bool unscaled = true);
    /// The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// Whether the tween is dropped when it completes (it is by default); a kept one can restart.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTimeScale(float scale);

    Tween& OnStart(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    /// After each loop, the last included.
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);

    // ---- Control ----

    void Play();
    void Pause();
    void TogglePause();
    void Restart();
    /// Jumps to the end, firing the completion.
    void Complete();
    void Kill(bool complete = false);
    /// Moves to `time` (delay excluded).
    void Goto(float time, bool andPlay = false);
    /// A new end value; `snapStart` reads the start value again and restarts.
    template <class T>
    Tween& ChangeEndValue(T end, bool snapStart = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Elapsed() const;
    float Duration() const;
    int CompletedLoops() const;
    const std::string& Id() const;
    explicit operator bool() const { return node != nullptr; }

    const std::shared_ptr<tween_detail::Node>& Shared() const;
    /// A handle to a node already handed to the runner.
    static Tween Adopt(std::shared_ptr<tween_detail::Node> node);

protected:
    explicit Tween(std::shared_ptr<tween_detail::Node> node) : node(std::move(node)) {}
    tween_detail::Node& Node() const;

private:
    static Tween Start(std::shared_ptr<tween_detail::Node> node, const Lifetime* owner, float duration);
    std::shared_ptr<tween_detail::Node> node;
};

// ---- templates ----

template <class T>
Tween Tween::To(const Lifetime& owner, std::type_identity_t<std::function<T()>> getter,
                std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    auto n = std::make_shared<tween_detail::ValueNode<T>>();
    n->get = std::move(getter);
    n->set = std::move(setter);
    n->endSetting = end;
    return Start(n, &owner, duration);
}

template <class T>
Tween& Tween::ChangeEndValue(T end, bool snapStart) {
    auto* value = dynamic_cast<tween_detail::ValueNode<T>*>(&Node());
    if (!value) throw ArgumentError("The tween does not animate a value of this type", "end");
    value->ChangeEnd(end, snapStart);
    return *this;
}
