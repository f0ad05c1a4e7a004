/*
 * Drives a state machine that plays clips on an object and its children. While enabled, the
 * animator is ticked through AnimationClock: Advance moves the time, fires the events passed,
 * writes the clip's values and then tests the transitions. Enter is the one way into a state and
 * picks its clip from the parameters at that moment. Clips are bound to objects and properties on
 * first use. Events and activations may call back into the animator, so the methods hold the
 * controller data while they run.
 */
#include "engine/animation/animator/Animator.h"

#include "base/Errors.h"
#include "engine/animation/AnimationClock.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/data/NamedCall.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <cmath>

REGISTER(Animator)

/// A curve or swap tied to the object, component and property it drives.
struct Animator::Binding {
    // The order matches the numbers ReadTransformProperty gives, because Bind casts them to this
    // enum.
    enum class Kind { Position, Scale, Rotation, Active, Property } kind = Kind::Property;
    Ref<Object> object;
    Ref<Component> component;
    const AnimatedProperties::Property* property = nullptr;
    int channel = 0;
    // Points into the clip's own lists, so it is valid only while the controller data that owns
    // the clip is held. Bind sets either this or `swap`, never both.
    const ClipCurve* curve = nullptr;
    const ClipSwap* swap = nullptr;
};

struct Animator::BoundClip {
    List<Binding> bindings;
};

namespace {
// Splits a name such as "localScale.y" into a kind and a channel. A name without a dot gets
// channel 0; false sends Bind on to the components' properties.
bool ReadTransformProperty(std::string_view property, int& kind, int& channel) {
    auto dot = property.find('.');
    std::string_view head = property.substr(0, dot);
    channel = dot == std::string_view::npos ? 0 : AnimatedProperties::Channel(property.substr(dot + 1));
    if (head == "localPosition")
        kind = 0;
    else if (head == "localScale")
        kind = 1;
    else if (head == "localRotation")
        kind = 2;
    else if (head == "active")
        kind = 3;
    else
        return false;
    return channel >= 0 && channel < 3;
}
} // namespace

void Animator::OnEnable() {
    if (!data && !controller.empty()) Load();
    clockId = AnimationClock::Add(*this, [this] {
        if (!IsActiveAndEnabled()) return;
        Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
    // Covers data set before enabling and a state forgotten by OnDisable. A state kept by
    // `keepStateOnDisable` still has its index in `current` and goes on from its old time.
    if (data && current < 0) Enter(data->StateIndex(data->defaultState), 0);
}

void Animator::OnDisable() {
    AnimationClock::Remove(clockId);
    if (!keepStateOnDisable && data) {
        ResetParameters();
        current = -1;
    }
}

// Only names put in here can be set later, since the setters overwrite existing entries and add
// none. Triggers start at 0 whatever their authored value.
void Animator::ResetParameters() {
    values.Clear();
    for (const auto& p : data->parameters)
        values.Set(p.name, p.type == AnimatorParameterType::Trigger ? 0 : p.value);
}

void Animator::Load() {
    try {
        SetController(AnimationAssets::Load<AnimatorController>(controller));
    } catch (const std::exception& e) {
        LogFailure("Animator " + object().Name(), e);
    }
}

void Animator::SetController(Shared<const AnimatorController> value) {
    data = std::move(value);
    // The bindings are keyed by clip address and point into the old clips, so they must go with
    // the old controller.
    bound.clear();
    values.Clear();
    current = -1;
    if (!data) return;
    // Before Enter, because a blend state picks its clip by a parameter's value.
    ResetParameters();
    if (IsActiveAndEnabled()) Enter(data->StateIndex(data->defaultState), 0);
}

// ---- Parameters ----

namespace {
const AnimatorParameter* FindParameter(const Shared<const AnimatorController>& data, std::string_view name) {
    if (!data) return nullptr;
    for (const auto& p : data->parameters)
        if (p.name == name) return &p;
    return nullptr;
}
} // namespace

void Animator::SetTrigger(const std::string& name) {
    if (auto* v = values.Find(name)) *v = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* v = values.Find(name)) *v = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* v = values.Find(name)) *v = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* v = values.Find(name)) *v = static_cast<float>(value);
}
void Animator::SetFloat(const std::string& name, float value) {
    if (auto* v = values.Find(name)) *v = value;
}
bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) >= 0.5f;
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(std::lround(GetFloat(name)));
}
float Animator::GetFloat(std::string_view name) const {
    auto* v = values.Find(std::string(name));
    return v ? *v : 0;
}
bool Animator::HasParameter(std::string_view name) const {
    return FindParameter(data, name) != nullptr;
}

// ---- States ----

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return data && current >= 0 ? data->states[current].name : none;
}

bool Animator::IsInState(std::string_view state) const {
    return CurrentStateName() == state;
}

const AnimationClip* Animator::CurrentClip() const {
    return data && current >= 0 ? data->Clip(currentClip) : nullptr;
}

const std::string& Animator::ClipOf(int state) const {
    const AnimatorState& s = data->states[state];
    return s.ClipAt(s.blendParameter.empty() ? 0 : GetFloat(s.blendParameter));
}

float Animator::CurrentClipLength() const {
    auto* clip = CurrentClip();
    return clip ? clip->length : 0;
}

float Animator::NormalizedTime() const {
    auto* clip = CurrentClip();
    // A state without a clip, or with one of no length, counts as finished, so an exit time up to
    // 1 is met at once.
    if (!clip || clip->length <= 0) return current >= 0 ? 1 : 0;
    float n = time / clip->length;
    return clip->loop ? n : std::min(n, 1.0f);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    // An animator that has never been enabled has not read its controller yet; a state asked for before then is kept.
    if (!data && !controller.empty()) Load();
    int index = data ? data->StateIndex(state) : -1;
    if (index < 0) {
        LogError("Animator " + object().Name() + " has no state " + state);
        return;
    }
    const AnimationClip* clip = data->Clip(ClipOf(index));
    Enter(index, clip ? normalizedTime * clip->length : 0);
}

void Animator::Enter(int state, float at) {
    if (!data || state < 0) return;
    // An event may replace the controller; this copy keeps the clip alive until the method
    // returns.
    auto hold = data;
    current = state;
    currentClip = ClipOf(state);
    time = at;
    if (auto* clip = CurrentClip()) {
        FireEvents(*clip, at, at, true);
        // An event that moved to another state has already had that state's clip applied.
        if (current == state) ApplyClip(*clip, time);
    }
}

void Animator::Advance(float seconds) {
    if (!data || current < 0) return;
    auto hold = data;
    const AnimatorState& state = data->states[current];
    float rate = speed * state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter));
    float from = time;
    int entered = current;
    time += seconds * rate;
    if (auto* clip = CurrentClip()) {
        // Stops at the end of the clip without pulling back a time already past it: with length 1,
        // 0.9 plus 0.3 becomes 1, and a state entered at 1.5 stays there.
        if (!clip->loop) time = std::min(time, std::max(clip->length, from));
        FireEvents(*clip, from, time, false);
        // An event changed the state, so `clip` and `time` no longer belong together.
        if (current != entered) return;
        ApplyClip(*clip, time);
    }
    CheckTransitions();
}

bool Animator::Holds(const AnimatorCondition& c) const {
    float v = GetFloat(c.parameter);
    switch (c.mode) {
    case ConditionMode::If: return v >= 0.5f;
    case ConditionMode::IfNot: return v < 0.5f;
    case ConditionMode::Greater: return v > c.threshold;
    case ConditionMode::Less: return v < c.threshold;
    case ConditionMode::Equals: return v == c.threshold;
    case ConditionMode::NotEqual: return v != c.threshold;
    }
    return false;
}

void Animator::CheckTransitions() {
    if (!data || current < 0) return;
    const std::string& name = data->states[current].name;
    for (const auto& t : data->transitions) {
        // "Any" does not match when its target is the current state; otherwise a condition that
        // stays true would restart that state on each tick.
        if (t.from != name && !(t.from == "Any" && t.to != name)) continue;
        if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
        if (t.conditions.empty() && !t.hasExitTime) continue;
        bool all = true;
        // A condition on an undeclared parameter fails; without that test its value would read as
        // 0 and IfNot would hold.
        for (const auto& c : t.conditions)
            all = all && FindParameter(data, c.parameter) && Holds(c);
        if (!all) continue;
        // The triggers used are reset before Enter, so one set again by an event of the new state
        // survives.
        for (const auto& c : t.conditions)
            if (auto* p = FindParameter(data, c.parameter); p && p->type == AnimatorParameterType::Trigger)
                values.Set(c.parameter, 0);
        Enter(data->StateIndex(t.to), 0);
        return;
    }
}

// ---- Clips ----

const Animator::BoundClip& Animator::Bind(const AnimationClip& clip) {
    // The slot is filled once per clip. A path or property not found now is left out, and is not
    // looked for again until the controller is set anew.
    auto& slot = bound[&clip];
    if (slot) return *slot;
    slot = std::make_shared<BoundClip>();
    auto bindOne = [&](const std::string& path, const std::string& component, const std::string& property) {
        Binding b;
        b.object = path.empty() ? ObjectRef() : object().FindChild(path);
        if (!b.object) return std::optional<Binding>();
        int kind = 0;
        if (component.empty() && ReadTransformProperty(property, kind, b.channel)) {
            b.kind = static_cast<Binding::Kind>(kind);
            return std::optional<Binding>(b);
        }
        auto dot = property.find('.');
        std::string head = property.substr(0, dot);
        for (auto& c : b.object->Components()) {
            if (!component.empty() && c->GetComponentType().name != component) continue;
            if (auto* p = AnimatedProperties::Find(c->GetComponentType(), head)) {
                b.component = c;
                b.property = p;
                b.channel = dot == std::string::npos ? 0 : AnimatedProperties::Channel(property.substr(dot + 1));
                if (b.channel < 0 || (p->channels > 0 && b.channel >= p->channels)) return std::optional<Binding>();
                return std::optional<Binding>(b);
            }
        }
        return std::optional<Binding>();
    };
    for (const auto& curve : clip.curves)
        if (auto b = bindOne(curve.path, curve.component, curve.property);
            b && (!b->property || b->property->channels > 0)) {
            b->curve = &curve;
            slot->bindings.Add(*b);
        }
    for (const auto& swap : clip.swaps)
        if (auto b = bindOne(swap.path, swap.component, swap.property);
            b && b->property && b->property->channels == 0) {
            b->swap = &swap;
            slot->bindings.Add(*b);
        }
    return *slot;
}

void Animator::ApplyClip(const AnimationClip& clip, float at) {
    // The state's time keeps growing over loops, so it is wrapped here: 5 seconds in a 2 second
    // clip samples at 1.
    if (clip.loop && clip.length > 0) at = std::fmod(at, clip.length);
    // Activating an object may run code that replaces the controller; the clip and its
    // bindings are held until the pass ends.
    auto hold = data;
    if (!bound[&clip]) Bind(clip);
    // A shared copy, since SetController clears `bound` and would free the list being walked.
    auto keep = bound[&clip];
    for (const auto& binding : keep->bindings) {
        Object* o = binding.object.TryGet();
        if (!o) continue;
        if (binding.swap) {
            const std::string* pick = nullptr;
            // Takes the last key at or before `at`, or the first key when all lie ahead: with keys
            // at 0.5 and 1, both 0.2 and 0.7 pick the first. This relies on keys in ascending
            // order.
            for (const auto& [t, name] : binding.swap->keys)
                if (t <= at || !pick) pick = &name;
            if (pick && binding.component) binding.property->writeText(*binding.component, *pick);
            continue;
        }
        float v = binding.curve->curve.Evaluate(at);
        auto& tr = o->transform();
        switch (binding.kind) {
        case Binding::Kind::Position: (&tr.localPosition.x)[binding.channel] = v; break;
        case Binding::Kind::Scale: (&tr.localScale.x)[binding.channel] = v; break;
        case Binding::Kind::Rotation: tr.localRotation = v; break;
        case Binding::Kind::Active:
            if (o->ActiveSelf() != (v >= 0.5f)) o->SetActive(v >= 0.5f);
            break;
        case Binding::Kind::Property: {
            Component* c = binding.component.TryGet();
            if (!c) break;
            // Reads the current channels first, so that a curve on one, such as "color.a", keeps
            // the rest.
            float channels[4] = {};
            binding.property->read(*c, channels);
            channels[binding.channel] = v;
            binding.property->write(*c, channels);
            break;
        }
        }
    }
}

// Fires the events after `from` up to and including `to`, so one on the border of two ticks fires
// once. Loops are counted as passes: with length 2, going from 1.9 to 2.6 visits passes 0 and 1,
// and an event at 0.5 fires at 2.5.
void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    if (clip.events.empty() || to < from) return;
    int entered = current;
    auto fire = [&](const ClipEvent& e) { CallNamed(object(), e.function, e.arg); };
    float length = clip.length;
    int firstPass = clip.loop && length > 0 ? static_cast<int>(std::floor(from / length)) : 0;
    int lastPass = clip.loop && length > 0 ? static_cast<int>(std::floor(to / length)) : 0;
    // Bounds the work after a long step to the last 17 passes; events of earlier ones are dropped.
    firstPass = std::max(firstPass, lastPass - 16);
    for (int pass = firstPass; pass <= lastPass; ++pass)
        for (const auto& e : clip.events) {
            float at = e.time + static_cast<float>(pass) * length;
            bool inside = (at > from || (includeFrom && at == from)) && at <= to;
            if (!inside) continue;
            fire(e);
            if (current != entered || Ended()) return;
        }
}
