#include "engine/animation/tween/Tween.h"

#include "base/Random.h"
#include "engine/animation/animator/AnimatedProperties.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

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
    Node();
    return node;
}

// ---- Factories ----

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
    auto n = std::make_shared<tween_detail::ValueNode<float>>();
    n->get = [from] { return from; };
    n->set = std::move(setter);
    n->endSetting = to;
    return Start(n, nullptr, duration);
}

Tween Tween::Delay(float seconds, std::function<void()> callback) {
    auto n = std::make_shared<tween_detail::FunctionNode>();
    n->apply = [](float, float, int) {};
    n->ease = Ease::Linear;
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
    Object& o = Live(object);
    Ref<Object> ref = object;
    return Tween::To<T>(
        o, [ref, get] { return get(ref.Get()); }, [ref, set](T v) { set(ref.Get(), v); }, end, duration);
}

Tween Shaped(const Ref<Object>& object, float duration, std::function<void()> begin,
             std::function<void(float, float, int)> apply, Ease ease) {
    auto n = std::make_shared<tween_detail::FunctionNode>();
    n->begin = std::move(begin);
    n->apply = std::move(apply);
    n->ease = ease;
    Object& o = Live(object);
    n->duration = duration;
    n->owner = o.Token();
    n->owned = true;
    n->target = &o;
    Tweens::Start(n);
    return Tween::Adopt(n);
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
Tween Tween::MoveX(const Ref<Object>& object, float world, float duration) {
    return OnObject<float>(
        object, [](Object& o) { return Position(o).x; },
        [](Object& o, float v) {
            Vec3 p = Position(o);
            p.x = v;
            SetPosition(o, p);
        },
        world, duration);
}
Tween Tween::MoveY(const Ref<Object>& object, float world, float duration) {
    return OnObject<float>(
        object, [](Object& o) { return Position(o).y; },
        [](Object& o, float v) {
            Vec3 p = Position(o);
            p.y = v;
            SetPosition(o, p);
        },
        world, duration);
}
Tween Tween::LocalMove(const Ref<Object>& object, Vec3 local, float duration) {
    return OnObject<Vec3>(
        object, [](Object& o) { return o.transform().localPosition; },
        [](Object& o, Vec3 v) { o.transform().localPosition = v; }, local, duration);
}
Tween Tween::LocalMoveX(const Ref<Object>& object, float local, float duration) {
    return OnObject<float>(
        object, [](Object& o) { return o.transform().localPosition.x; },
        [](Object& o, float v) { o.transform().localPosition.x = v; }, local, duration);
}
Tween Tween::LocalMoveY(const Ref<Object>& object, float local, float duration) {
    return OnObject<float>(
        object, [](Object& o) { return o.transform().localPosition.y; },
        [](Object& o, float v) { o.transform().localPosition.y = v; }, local, duration);
}
Tween Tween::Scale(const Ref<Object>& object, Vec3 scale, float duration) {
    return OnObject<Vec3>(
        object, [](Object& o) { return o.transform().localScale; },
        [](Object& o, Vec3 v) { o.transform().localScale = v; }, scale, duration);
}
Tween Tween::Scale(const Ref<Object>& object, float scale, float duration) {
    return Scale(object, Vec3(scale, scale, scale), duration);
}
Tween Tween::Rotate(const Ref<Object>& object, float degrees, float duration) {
    return OnObject<float>(
        object, [](Object& o) { return o.transform().localRotation; },
        [](Object& o, float v) { o.transform().localRotation = v; }, degrees, duration);
}

namespace {
Tween ChannelTween(const Ref<Component>& component, const AnimatedProperties::Property& p, int channel, float end,
                   float duration) {
    Ref<Component> ref = component;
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
            prop->read(ref.Get(), v);
            v[channel] = x;
            prop->write(ref.Get(), v);
        },
        end, duration);
}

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
            float v[4] = {c.r, c.g, c.b, c.a};
            p->write(ref.Get(), v);
        },
        color, duration);
}

Tween Tween::ToColor(const Ref<Object>& object, Color color, float duration) {
    auto [component, p] = AnimatedProperties::FindOn(*object, "color");
    if (!p) throw ArgumentError("The object " + object->Name() + " has no colour", "object");
    return ToColor(component, color, duration);
}

namespace {
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

struct PathState {
    List<Vec3> points;
    std::vector<float> ends; // cumulative length at the end of each segment
};

Vec3 PointOnPath(const PathState& s, PathType type, float fraction) {
    if (s.points.Count() == 1 || s.ends.empty()) return s.points.back();
    float total = s.ends.back();
    float at = Clamp01(fraction) * total;
    std::size_t i = 0;
    while (i + 1 < s.ends.size() && s.ends[i] < at)
        ++i;
    float begin = i == 0 ? 0 : s.ends[i - 1];
    float length = s.ends[i] - begin;
    float t = length > 0 ? (at - begin) / length : 1;
    int n = s.points.Count();
    int k = static_cast<int>(i);
    if (type == PathType::Linear) return tween_detail::Mix(s.points[k], s.points[k + 1], t);
    return CatmullRom(s.points[std::max(k - 1, 0)], s.points[k], s.points[k + 1], s.points[std::min(k + 2, n - 1)], t);
}
} // namespace

Tween Tween::Path(const Ref<Object>& object, List<Vec3> points, float duration, PathType type, bool local) {
    if (points.empty()) throw ArgumentError("A path needs at least one point", "points");
    Ref<Object> ref = object;
    auto state = std::make_shared<PathState>();
    auto read = [ref, local] { return local ? ref->transform().localPosition : ref->transform().Position(); };
    auto begin = [state, points, read] {
        state->points = points;
        state->points.Insert(0, read());
        state->ends.clear();
        float sum = 0;
        for (int i = 0; i + 1 < state->points.Count(); ++i) {
            sum += (state->points[i + 1] - state->points[i]).Length();
            state->ends.push_back(sum);
        }
    };
    auto apply = [ref, state, type, local](float eased, float, int) {
        Vec3 p = PointOnPath(*state, type, eased);
        if (local)
            ref->transform().localPosition = p;
        else
            ref->transform().SetPosition(p);
    };
    return Shaped(object, duration, begin, apply, Ease::Linear);
}

Tween Tween::Jump(const Ref<Object>& object, Vec3 world, float power, int jumps, float duration) {
    Ref<Object> ref = object;
    auto start = std::make_shared<Vec3>();
    jumps = std::max(1, jumps);
    return Shaped(
        object, duration, [ref, start] { *start = ref->transform().Position(); },
        [ref, start, world, power, jumps](float eased, float fraction, int) {
            float j = fraction * static_cast<float>(jumps);
            j -= std::floor(j);
            if (fraction >= 1) j = 0;
            Vec3 p = tween_detail::Mix(*start, world, eased);
            p.y += power * 4 * j * (1 - j);
            ref->transform().SetPosition(p);
        },
        Ease::Linear);
}

namespace {
/// The punch offset at `t`: out towards the punch, then swinging back and settling at 0.
float PunchWave(float t, float duration, int vibrato, float elasticity) {
    float swings = std::max(1.0f, static_cast<float>(vibrato) * std::max(duration, 0.01f));
    float decay = std::pow(1 - t, 1 + std::max(0.0f, elasticity));
    return std::sin(t * swings * Pi) * decay;
}

Tween PunchVec(const Ref<Object>& object, Vec3 punch, float duration, int vibrato, float elasticity,
               Vec3 Transform::* field) {
    Ref<Object> ref = object;
    auto start = std::make_shared<Vec3>();
    return Shaped(
        object, duration, [ref, start, field] { *start = ref->transform().*field; },
        [ref, start, punch, duration, vibrato, elasticity, field](float, float fraction, int) {
            ref->transform().*field = *start + punch * PunchWave(fraction, duration, vibrato, elasticity);
        },
        Ease::Linear);
}

/// Random offsets, one per swing, scaled down to 0 at the end.
std::vector<Vec3> ShakeOffsets(float duration, Vec3 strength, int vibrato) {
    int steps = std::max(1, static_cast<int>(std::round(static_cast<float>(vibrato) * std::max(duration, 0.01f))));
    std::vector<Vec3> offsets;
    for (int i = 0; i < steps; ++i) {
        float fade = 1 - static_cast<float>(i) / static_cast<float>(steps);
        offsets.push_back(Vec3(Random::Range(-1.0f, 1.0f) * strength.x, Random::Range(-1.0f, 1.0f) * strength.y,
                               Random::Range(-1.0f, 1.0f) * strength.z) *
                          fade);
    }
    offsets.push_back(Vec3::Zero());
    return offsets;
}

Vec3 ShakeAt(const std::vector<Vec3>& offsets, float fraction) {
    float at = Clamp01(fraction) * static_cast<float>(offsets.size() - 1);
    auto i = static_cast<std::size_t>(std::floor(at));
    if (i + 1 >= offsets.size()) return offsets.back();
    Vec3 from = i == 0 ? Vec3::Zero() : offsets[i - 1];
    return tween_detail::Mix(from, offsets[i], at - static_cast<float>(i));
}

Tween ShakeVec(const Ref<Object>& object, float duration, Vec3 strength, int vibrato, Vec3 Transform::* field) {
    Ref<Object> ref = object;
    auto start = std::make_shared<Vec3>();
    auto offsets = std::make_shared<std::vector<Vec3>>();
    return Shaped(
        object, duration,
        [ref, start, offsets, field, duration, strength, vibrato] {
            *start = ref->transform().*field;
            *offsets = ShakeOffsets(duration, strength, vibrato);
        },
        [ref, start, offsets, field](float, float fraction, int) {
            ref->transform().*field = *start + ShakeAt(*offsets, fraction);
        },
        Ease::Linear);
}
} // namespace

Tween Tween::PunchPosition(const Ref<Object>& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return PunchVec(object, punch, duration, vibrato, elasticity, &Transform::localPosition);
}
Tween Tween::PunchScale(const Ref<Object>& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return PunchVec(object, punch, duration, vibrato, elasticity, &Transform::localScale);
}
Tween Tween::PunchRotation(const Ref<Object>& object, float degrees, float duration, int vibrato, float elasticity) {
    Ref<Object> ref = object;
    auto start = std::make_shared<float>();
    return Shaped(
        object, duration, [ref, start] { *start = ref->transform().localRotation; },
        [ref, start, degrees, duration, vibrato, elasticity](float, float fraction, int) {
            ref->transform().localRotation = *start + degrees * PunchWave(fraction, duration, vibrato, elasticity);
        },
        Ease::Linear);
}
Tween Tween::ShakePosition(const Ref<Object>& object, float duration, Vec3 strength, int vibrato) {
    return ShakeVec(object, duration, strength, vibrato, &Transform::localPosition);
}
Tween Tween::ShakeScale(const Ref<Object>& object, float duration, Vec3 strength, int vibrato) {
    return ShakeVec(object, duration, strength, vibrato, &Transform::localScale);
}
Tween Tween::ShakeRotation(const Ref<Object>& object, float duration, float degrees, int vibrato) {
    Ref<Object> ref = object;
    auto start = std::make_shared<float>();
    auto offsets = std::make_shared<std::vector<Vec3>>();
    return Shaped(
        object, duration,
        [ref, start, offsets, duration, degrees, vibrato] {
            *start = ref->transform().localRotation;
            *offsets = ShakeOffsets(duration, Vec3(degrees, 0, 0), vibrato);
        },
        [ref, start, offsets](float, float fraction, int) {
            ref->transform().localRotation = *start + ShakeAt(*offsets, fraction).x;
        },
        Ease::Linear);
}

// ---- Settings ----

Tween& Tween::SetEase(Ease ease, float overshoot) {
    Node().ease = ease;
    Node().overshoot = overshoot;
    Node().curve.reset();
    return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
    Node().curve = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    Node().delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    Node().loops = loops < 0 ? -1 : std::max(1, loops);
    Node().loopType = type;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    Node().id = std::move(id);
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    Node().clock = unscaled ? TweenTime::Unscaled : TweenTime::Game;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    Node().relative = relative;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    Node().autoKill = autoKill;
    return *this;
}
Tween& Tween::SetTimeScale(float scale) {
    Node().timeScale = std::max(0.0f, scale);
    return *this;
}
Tween& Tween::OnStart(std::function<void()> f) {
    Node().onStart = std::move(f);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    Node().onUpdate = std::move(f);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    Node().onStepComplete = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    Node().onComplete = std::move(f);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
    Node().onKill = std::move(f);
    return *this;
}

// ---- Control ----

void Tween::Play() {
    Node().playing = true;
}
void Tween::Pause() {
    Node().playing = false;
}
void Tween::TogglePause() {
    Node().playing = !Node().playing;
}
void Tween::Restart() {
    Node().Restart();
}
void Tween::Complete() {
    Node().Complete();
}
void Tween::Kill(bool complete) {
    Node().Kill(complete);
}
void Tween::Goto(float time, bool andPlay) {
    Node().Goto(time);
    if (andPlay) Node().playing = true;
}
bool Tween::IsActive() const {
    return node && !node->killed && !node->OwnerGone();
}
bool Tween::IsPlaying() const {
    return IsActive() && node->playing && !node->complete;
}
bool Tween::IsComplete() const {
    return Node().complete;
}
float Tween::Elapsed() const {
    return Node().elapsed;
}
float Tween::Duration() const {
    return Node().FullDuration();
}
int Tween::CompletedLoops() const {
    return Node().CompletedLoops();
}
const std::string& Tween::Id() const {
    return Node().id;
}
