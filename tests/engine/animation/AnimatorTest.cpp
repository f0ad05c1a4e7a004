/*
 * Runs Animator state machines written as YAML through real engine frames and checks states,
 * curves, sprite swaps, events and tweens. Most tests build the same small popup, whose controller
 * is parsed, given to the Animator and then driven by triggers, parameters or Play. Frames are
 * 0.05 s long by default, so expected values follow from counting frames. Animated values land in
 * the Swatch test component or, in the last test, in interface components.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/data/YamlData.h"
#include "engine/animation/tween/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {
/// A stand-in for an image: a colour and a sprite name, and an operation for clip events.
class Swatch : public Component {
public:
    Color tint;
    std::string sprite;
    // Holds the event arguments in the order they fired, so tests can check both order and count.
    std::vector<std::string> calls;
    void Ping(const std::string& what) { calls.push_back(what); }

    AUTHORED(Swatch, tint, sprite)
    OPERATIONS(Swatch, Ping)
};
// Registration makes the component's fields reachable by name, so that clips and tweens can drive
// a type they do not know. The colour's channels can then be addressed singly, as "color.a" is in
// the enter clip.
REGISTER(Swatch)
const bool swatchColor = AnimatedProperties::AddColor<Swatch>(
    "color", [](Swatch& s) { return s.tint; }, [](Swatch& s, Color c) { s.tint = c; });
const bool swatchSprite = AnimatedProperties::AddText<Swatch>(
    "sprite", [](Swatch& s) { return s.sprite; }, [](Swatch& s, const std::string& v) { s.sprite = v; });

// A closed popup (Hidden: scale 0, Glow inactive) opens through Enter into the looping Shown.
// Enter lasts 0.3 s, the time of its last key, and leaves by exit time. Level above 2 leads to Big
// from whatever state is current. The idle clip has no curves, so it states its length explicitly,
// and its beat fires halfway through each pass. Many expected numbers below depend on these times.
const char* PopupController = R"(
defaultState: Hidden
parameters:
  - { name: Open, type: Trigger }
  - { name: Level, type: Int, value: 0 }
states:
  - { name: Hidden, clip: hidden }
  - { name: Enter, clip: enter }
  - { name: Shown, clip: idle }
  - { name: Big, clip: idle }
transitions:
  - { from: Hidden, to: Enter, conditions: [{ parameter: Open }] }
  - { from: Enter, to: Shown, hasExitTime: true, exitTime: 1 }
  - { from: Any, to: Big, conditions: [{ parameter: Level, mode: Greater, threshold: 2 }] }
clips:
  hidden:
    curves:
      - { property: localScale.x, keys: [[0, 0]] }
      - { path: Glow, property: active, keys: [[0, 0]] }
  enter:
    curves:
      - { property: localScale.x, keys: [[0, 0], [0.2, 1.08], [0.3, 1]] }
      - { path: Glow, component: Swatch, property: color.a, keys: [[0, 0], [0.3, 1]] }
      - { path: Glow, property: active, keys: [[0, 1]] }
    swaps:
      - { path: Glow, keys: [[0, star_a], [0.08, star_b]] }
    events:
      - { time: 0, function: Ping, arg: begin }
      - { time: 0.3, function: Ping, arg: end }
  idle:
    loop: true
    length: 1
    events:
      - { time: 0.5, function: Ping, arg: beat }
)";

struct Popup {
    Ref<Object> root, glow;
    Ref<Animator> animator;
    Ref<Swatch> rootSwatch, glowSwatch;
};

// The controller is set last, when the Glow child and both Swatch components exist for the clip
// paths to find. The default state applies at once: the first test reads scale 0 and an inactive
// Glow before any frame has run.
Popup MakePopup() {
    Popup p;
    p.root = Object::Create("Popup");
    p.rootSwatch = p.root->AddComponent<Swatch>();
    p.glow = Object::Create("Glow", p.root);
    p.glowSwatch = p.glow->AddComponent<Swatch>();
    p.animator = p.root->AddComponent<Animator>();
    p.animator->SetController(
        MakeShared<const AnimatorController>(AnimatorController::FromJson(ParseYaml(PopupController), "popup")));
    return p;
}

// Advances the whole engine, not a single animator, so running tweens move along as well. Twenty
// default frames make one second.
void Frames(int n, float seconds = 0.05f) {
    for (int i = 0; i < n; ++i)
        Engine::RunFrame(seconds);
}

TEST(Animator, TriggerEntersStateAndNormalisedTimeReachesOne) {
    Popup p = MakePopup();
    EXPECT_EQ(p.animator->CurrentStateName(), "Hidden");
    EXPECT_FALSE(p.glow->ActiveSelf());
    EXPECT_FLOAT_EQ(p.root->transform().localScale.x, 0);

    // Unknown parameter names are ignored: no exception, and still Hidden two frames later.
    p.animator->SetTrigger("NoSuchTrigger");
    p.animator->SetFloat("Nothing", 3);
    Frames(2);
    EXPECT_EQ(p.animator->CurrentStateName(), "Hidden");

    p.animator->SetTrigger("Open");
    // The frame that takes the transition leaves Enter at time 0, where its "begin" event and
    // first sprite apply. The two frames that follow bring it to 0.1 s, a third of its 0.3 s.
    Frames(1);
    EXPECT_EQ(p.animator->CurrentStateName(), "Enter");
    EXPECT_TRUE(p.glow->ActiveSelf());
    EXPECT_EQ(p.glowSwatch->sprite, "star_a");
    EXPECT_EQ(p.rootSwatch->calls, (std::vector<std::string>{"begin"}));
    Frames(2);
    EXPECT_NEAR(p.animator->NormalizedTime(), 1.0f / 3, 1e-4);
    // At 0.1 s the curve is halfway between its keys at 0 and 0.2, giving half of 1.08.
    EXPECT_NEAR(p.root->transform().localScale.x, 0.54f, 1e-4);
    EXPECT_EQ(p.glowSwatch->sprite, "star_b");
    // Four more frames reach 0.3 s and the exit time. The idle clip has no scale curve, so the
    // final 1 from Enter stays in place.
    Frames(4);
    EXPECT_EQ(p.animator->CurrentStateName(), "Shown");
    EXPECT_FLOAT_EQ(p.root->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(p.glowSwatch->tint.a, 1);
    EXPECT_EQ(p.rootSwatch->calls, (std::vector<std::string>{"begin", "end"}));

    // The trigger was used up; a looping state counts its passes.
    Frames(31);
    // 31 frames are 1.55 s of a one-second loop, so the whole part counts finished passes. Beats
    // at 0.5 and 1.5 s join "begin" and "end" to make four calls.
    EXPECT_NEAR(p.animator->NormalizedTime(), 1.55f, 1e-3);
    EXPECT_EQ(p.rootSwatch->calls.size(), 4u);
}

TEST(Animator, ExitTimeHoldsNormalisedTimeAtOneWithoutATransition) {
    Popup p = MakePopup();
    // Play switches the state immediately, without waiting for a frame.
    p.animator->Play("Enter");
    EXPECT_EQ(p.animator->CurrentStateName(), "Enter");
    Frames(100);
    EXPECT_EQ(p.animator->CurrentStateName(), "Shown");
    // The second argument is a normalised start time, here the middle of the clip.
    p.animator->Play("Enter", 0.5f);
    EXPECT_NEAR(p.animator->NormalizedTime(), 0.5f, 1e-5);
    // An unknown state name leaves the current state running.
    p.animator->Play("Missing");
    EXPECT_EQ(p.animator->CurrentStateName(), "Enter");
    p.animator->SetInteger("Level", 3);
    Frames(1);
    EXPECT_EQ(p.animator->CurrentStateName(), "Big");
    // Unlike a trigger, an integer keeps its value after a transition has used it.
    EXPECT_EQ(p.animator->GetInteger("Level"), 3);
}

TEST(Animator, ReEnablingStartsFromTheDefaultStateUnlessKept) {
    Popup p = MakePopup();
    p.animator->Play("Shown");
    p.animator->SetInteger("Level", 1);
    // Deactivating the object resets both the state and the parameters when it comes back. With
    // keepStateOnDisable the state survives, tested below by disabling the component instead.
    p.root->SetActive(false);
    p.root->SetActive(true);
    EXPECT_EQ(p.animator->CurrentStateName(), "Hidden");
    EXPECT_EQ(p.animator->GetInteger("Level"), 0);
    p.animator->keepStateOnDisable = true;
    p.animator->Play("Shown");
    p.animator->SetEnabled(false);
    p.animator->SetEnabled(true);
    EXPECT_EQ(p.animator->CurrentStateName(), "Shown");
}

TEST(Animator, PlayBeforeTheFirstEnableReadsTheNamedController) {
    AnimationAssets::Put<AnimatorController>(
        "test/popup.controller",
        MakeShared<const AnimatorController>(AnimatorController::FromJson(ParseYaml(PopupController), "popup")));
    auto parent = Object::Create("Panel");
    // Under an inactive parent the animator has not been enabled when Play is called. Play must
    // therefore find the controller by its asset name, and the later first enable must not fall
    // back to Hidden.
    parent->SetActive(false);
    auto button = Object::Create("Buy", parent);
    Object::Create("Glow", button);
    auto animator = button->AddComponent<Animator>();
    animator->controller = "test/popup.controller";
    animator->Play("Shown");
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
    parent->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
}

TEST(Animator, UnscaledModeRunsAtTimeScaleZero) {
    Popup normal = MakePopup();
    Popup unscaled = MakePopup();
    unscaled.animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    // The time scale is global, so it has to be set back to 1 at the end or later tests would
    // stand still.
    Time::SetTimeScale(0);
    normal.animator->Play("Enter");
    unscaled.animator->Play("Enter");
    Frames(3);
    EXPECT_FLOAT_EQ(normal.animator->NormalizedTime(), 0);
    // Three frames of 0.05 s are half of the 0.3 s clip.
    EXPECT_NEAR(unscaled.animator->NormalizedTime(), 0.5f, 1e-4);
    Time::SetTimeScale(1);
}

TEST(Animator, BadControllersNameTheirMistake) {
    // The mistakes in turn: an unknown clip, an unknown target state, a key that is not a time and
    // value pair, a curve without keys, an unclosed YAML list, an unknown blend clip, and blend
    // clips without a parameter to choose by.
    auto parse = [](const char* text) { return AnimatorController::FromJson(ParseYaml(text, "bad"), "bad"); };
    EXPECT_THROW(parse("states: [{ name: A, clip: nope }]"), FormatError);
    EXPECT_THROW(parse("states: [{ name: A }]\ntransitions: [{ from: A, to: B }]"), FormatError);
    EXPECT_THROW(parse("states: [{ name: A, clip: c }]\nclips: { c: { curves: [{ property: x, keys: [1] }] } }"),
                 FormatError);
    EXPECT_THROW(parse("states: [{ name: A, clip: c }]\nclips: { c: { curves: [{ property: x }] } }"), FormatError);
    EXPECT_THROW(ParseYaml("a: [1, 2", "broken.yaml"), FormatError);
    EXPECT_THROW(parse("states: [{ name: A, blendParameter: B, blendClips: [{ clip: nope }] }]"), FormatError);
    EXPECT_THROW(parse("states: [{ name: A, blendClips: [{ clip: c }] }]\nclips: { c: {} }"), FormatError);
}

// A state that chooses its clip by a float parameter keeps the clip it chose when entered: its events, its curves
// and its length, whatever the parameter does later, and it chooses again the next time it is entered.
TEST(Animator, BlendStateChoosesItsClipWhenEntered) {
    // The two clips differ in event argument, final scale and length (0.2 s and 0.4 s), so a
    // mix-up in one of them would be noticed.
    auto root = Object::Create("Card");
    auto swatch = root->AddComponent<Swatch>();
    auto animator = root->AddComponent<Animator>();
    animator->SetController(MakeShared<const AnimatorController>(AnimatorController::FromJson(ParseYaml(R"(
parameters:
  - { name: Go, type: Trigger }
  - { name: Blend, type: Float }
states:
  - { name: Idle }
  - { name: Enter, blendParameter: Blend, blendClips: [{ clip: solo, threshold: 0 }, { clip: duo, threshold: 1 }] }
transitions:
  - { from: Any, to: Enter, conditions: [{ parameter: Go }] }
clips:
  solo:
    curves: [{ path: "", property: localScale.x, keys: [[0, 1], [0.2, 2]] }]
    events: [{ time: 0.1, function: Ping, arg: solo }]
  duo:
    curves: [{ path: "", property: localScale.x, keys: [[0, 3], [0.4, 4]] }]
    events: [{ time: 0.1, function: Ping, arg: duo }]
)"),
                                                                                              "card")));
    struct Case {
        float blend;
        const char* event;
        float scale;
    };
    // A value between the thresholds picks one clip instead of mixing them: 0.2 gives the one at
    // 0, and 0.8 the one at 1.
    for (const Case& c : {Case{1, "duo", 4}, Case{0.2f, "solo", 2}, Case{0.8f, "duo", 4}}) {
        // Going back to Idle makes the next trigger a new entry, and the recorded calls are
        // cleared so that just this round's event counts.
        animator->Play("Idle");
        swatch->calls.clear();
        animator->SetFloat("Blend", c.blend);
        animator->SetTrigger("Go");
        Frames(1);
        EXPECT_EQ(animator->CurrentStateName(), "Enter");
        // Moves the parameter to the other clip's side, for example from 0.2 to 0.8, while the
        // state is running.
        animator->SetFloat("Blend", 1 - c.blend);
        // One second outlasts both clips. The state does not loop, so its normalised time stops at
        // 1.
        Frames(20);
        EXPECT_EQ(swatch->calls, (std::vector<std::string>{c.event})) << c.blend;
        EXPECT_FLOAT_EQ(root->transform().localScale.x, c.scale) << c.blend;
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1) << c.blend;
    }
}

TEST(Animator, FadeAndColourTweensUseRegisteredProperties) {
    auto a = Object::Create("A");
    auto faded = a->AddComponent<Swatch>();
    auto tinted = Object::Create("B")->AddComponent<Swatch>();
    Tween::Fade(a, 0, 1).SetEase(Ease::Linear);
    Tween::ToColor(tinted, Color{0, 0, 0, 1}, 2).SetEase(Ease::Linear);
    Frames(10);
    // Ten frames are 0.5 s: half of the one-second fade, but a quarter of the two-second colour
    // change, which takes red from 1 to 0.75.
    EXPECT_NEAR(faded->tint.a, 0.5f, 1e-3);
    EXPECT_NEAR(tinted->tint.r, 0.75f, 1e-3);
    // An object without a component that has a fadeable property is refused at the call, not at
    // the first frame.
    EXPECT_THROW(Tween::Fade(Object::Create("Bare"), 0, 1), ArgumentError);
}

TEST(Animator, DrivesTheInterfaceComponents) {
    auto panel = Object::Create("Panel");
    auto group = panel->AddComponent<CanvasGroup>();
    auto icon = Object::Create("Icon", panel)->AddComponent<Image>();
    auto rect = icon->ObjectRef()->AddComponent<RectTransform>();
    // Tweens and the animator work on the same objects at once but on different properties: the
    // position and alpha here, the size and sprite through the clip below.
    Tween::AnchorPos(rect, {100, 0}, 1).SetEase(Ease::Linear);
    Tween::Fade(icon->ObjectRef(), 0, 1).SetEase(Ease::Linear);
    auto animator = panel->AddComponent<Animator>();
    animator->SetController(MakeShared<const AnimatorController>(AnimatorController::FromJson(ParseYaml(R"(
states: [{ name: Show, clip: show }]
clips:
  show:
    curves:
      - { property: alpha, keys: [[0, 0], [1, 1]] }
      - { path: Icon, property: sizeDelta.y, keys: [[0, 10], [1, 30]] }
    swaps: [{ path: Icon, keys: [[0, coin]] }]
)"),
                                                                                              "panel")));
    Frames(10);
    // Half of each one-second change has passed after ten frames, so sizeDelta.y, for example, is
    // midway between 10 and 30.
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    EXPECT_NEAR(icon->color.a, 0.5f, 1e-4);
    EXPECT_EQ(icon->sprite, "coin");
    EXPECT_NEAR(rect->anchoredPosition.x, 50, 1e-3);
    EXPECT_NEAR(rect->sizeDelta.y, 20, 1e-3);
}
} // namespace
