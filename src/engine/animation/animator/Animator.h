#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "engine/animation/animator/AnimatedProperties.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/scene/Object.h"

#include <map>
#include <string>
#include <string_view>

/// Which time an animator follows: game time, or real time so that it runs at time scale 0.
enum class AnimatorUpdateMode { Normal, UnscaledTime };
ENUM_NAMES(AnimatorUpdateMode, Normal, UnscaledTime)

/// Plays the states of a controller on its object's subtree. Parameters of unknown names are
/// ignored. Clip events call operations of the components on the animator's object. Transitions
/// are immediate. A state change enters the new state at time 0 and shows it at once.
class Animator : public Component {
public:
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Enters a state now; an unknown state is logged and ignored.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const;
    /// Time in the current state over its clip's length: 1 at the end of a clip that does not
    /// loop, and counting passes (1.5 is half way through the second) for one that does.
    float NormalizedTime() const;
    float CurrentClipLength() const;

    /// Replaces the controller named by `controller`.
    void SetController(Shared<const AnimatorController> value);
    const Shared<const AnimatorController>& Controller() const { return data; }
    /// Moves the current state on by `seconds` (times the speed) and applies it.
    void Advance(float seconds);

    std::string controller;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;
    /// Without it, disabling the animator (or its object) forgets the state and the parameters,
    /// and enabling starts again from the default state.
    bool keepStateOnDisable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Binding;
    struct BoundClip;

    void Load();
    void ResetParameters();
    void Enter(int state, float time);
    void CheckTransitions();
    bool Holds(const AnimatorCondition& condition) const;
    const AnimationClip* CurrentClip() const;
    /// The clip a state plays when entered now.
    const std::string& ClipOf(int state) const;
    void ApplyClip(const AnimationClip& clip, float time);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    const BoundClip& Bind(const AnimationClip& clip);

    Shared<const AnimatorController> data;
    Dict<std::string, float> values;
    int current = -1;
    /// The clip of the current state, chosen when it was entered.
    std::string currentClip;
    float time = 0;
    std::uint64_t clockId = 0;
    std::map<const AnimationClip*, std::shared_ptr<BoundClip>> bound;

    AUTHORED(Animator, controller, updateMode, speed, keepStateOnDisable)
    OPERATIONS(Animator, SetTrigger, ResetTrigger)
};
