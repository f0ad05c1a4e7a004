#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/animation/animator/AnimationClip.h"

#include <string>
#include <string_view>

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
ENUM_NAMES(AnimatorParameterType, Float, Int, Bool, Trigger)

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
ENUM_NAMES(ConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float value = 0; ///< The starting value; bools and triggers read it as 0 or 1.

    RECORD(AnimatorParameter, name, type, value)
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;

    RECORD(AnimatorCondition, parameter, mode, threshold)
};

/// From a state (or "Any") to another when every condition holds and, with an exit time,
/// once the source state's normalised time reached it.
struct AnimatorTransition {
    std::string from;
    std::string to;
    List<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;

    RECORD(AnimatorTransition, from, to, conditions, hasExitTime, exitTime)
};

/// One of the clips a state chooses between by a float parameter.
struct AnimatorBlendClip {
    std::string clip;
    float threshold = 0;

    RECORD(AnimatorBlendClip, clip, threshold)
};

struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1;
    /// A float parameter that multiplies the speed, or empty.
    std::string speedParameter;
    /// With `blendClips`, the state plays the one whose threshold lies nearest to this float parameter's value
    /// when the state is entered (the first of two as near); `clip` is then not used.
    std::string blendParameter;
    List<AnimatorBlendClip> blendClips;

    RECORD(AnimatorState, name, clip, speed, speedParameter, blendParameter, blendClips)

    /// The clip the state plays when entered with the blend parameter at `blend`.
    const std::string& ClipAt(float blend) const;
};

/// The state machine of an Animator: parameters, states with clips, transitions.
struct AnimatorController {
    std::string defaultState;
    List<AnimatorParameter> parameters;
    List<AnimatorState> states;
    List<AnimatorTransition> transitions;
    List<AnimationClip> clips;

    RECORD(AnimatorController, defaultState, parameters, states, transitions)

    int StateIndex(std::string_view name) const;
    const AnimationClip* Clip(std::string_view name) const;

    /// Reads the controller format of docs/animation.md; FormatError naming `source` on a mistake.
    static AnimatorController FromJson(const JsonValue& json, std::string_view source);
};
