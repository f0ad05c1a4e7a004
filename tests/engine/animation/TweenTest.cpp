/*
 * Runs tweens and sequences by stepping the engine a fixed number of frames and compares the moved
 * values with ones worked out by hand. Most tests create an object, start a tween on it, step part
 * of the way, check, then step past the end. Linear easing is set wherever a halfway value is
 * checked, so that half the time means half the distance. Time scale and the default clock are
 * global, so a test that changes them sets them back.
 */
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/TweenSequence.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {
// A tenth has no exact float form, so positions on the way are compared with a tolerance, and
// tests that need a finished tween mostly run a frame or more beyond its end.
constexpr float Frame = 0.1f;

void Frames(int n, float seconds = Frame) {
    for (int i = 0; i < n; ++i)
        Engine::RunFrame(seconds);
}

TEST(Tween, MovesAnObjectAndCompletesOnce) {
    auto o = Object::Create("Coin");
    int completed = 0;
    Tween::LocalMove(o, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(5);
    EXPECT_NEAR(o->transform().localPosition.x, 5, 1e-4);
    // This goes half a second past the end, which shows that the value stays at 10 and that the
    // completion is not reported again.
    Frames(10);
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST(Tween, EasesStartAtZeroAndEndAtOne) {
    // Going through the enum's own values means that an ease added later is checked here too.
    for (Ease e : EnumValues<Ease>()) {
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5) << EnumName(e);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5) << EnumName(e);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InQuad, 0.5f), 0.5f);
}

// The expected values fit a path of 2n - 1 equal legs, each a sine ease in and out, where n is the
// number of times the end is reached. The default gives n = 2 and three legs: t = 0.25 is three
// quarters into the first, so (1 - cos 135°) / 2 = 0.8536. An overshoot of 3 gives five legs, and
// 0.2 still gives one.
TEST(Tween, FlashRunsToTheEndAndBackTheTimesItIsAsked) {
    struct Case {
        float overshoot, t, value;
    } cases[] = {
        // The default: the end at a third, the start at two thirds, the end again at the close.
        {1.70158f, 1 / 6.0f, 0.5f},
        {1.70158f, 1 / 3.0f, 1},
        {1.70158f, 0.5f, 0.5f},
        {1.70158f, 2 / 3.0f, 0},
        {1.70158f, 5 / 6.0f, 0.5f},
        {1.70158f, 0.25f, 0.85355339f},
        // Once: a plain sine from start to end.
        {1, 0.25f, 0.14644661f},
        {0.2f, 0.5f, 0.5f},
        // Three times: the end at a fifth, the start at two fifths.
        {3, 0.2f, 1},
        {3, 0.4f, 0},
        {3, 0.1f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(Ease::Flash, c.t, c.overshoot), c.value, 1e-4) << c.overshoot << " at " << c.t;
}

TEST(Tween, ZeroOrNegativeDurationEndsAtTheFirstUpdateEvenAtTimeScaleZero) {
    auto o = Object::Create("A");
    Time::SetTimeScale(0);
    bool done = false;
    Tween::Scale(o, 3.0f, 0).OnComplete([&] { done = true; });
    // Endless loops of a pass that takes no time could never run out, so the duration has to win
    // over the loop count: the tween ends at 90 in one update.
    Tween::Rotate(o, 90, -1).SetLoops(-1);
    // Creating the tween does not finish it, even with no duration; completion waits for the next
    // update, so callbacks chained after creation are still in time.
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(o->transform().localScale.x, 3);
    EXPECT_FLOAT_EQ(o->transform().localRotation, 90);
    EXPECT_EQ(Tweens::Count(), 0);
    Time::SetTimeScale(1);
}

TEST(Tween, KilledFromItsOwnCallbacksStopsAtOnce) {
    auto o = Object::Create("A");
    int updates = 0, kills = 0, completes = 0;
    // Declared apart from its assignment so that the callback can capture it. The callback first
    // runs in Frames, when t already holds the tween.
    Tween t;
    t = Tween::LocalMoveX(o, 10, 1)
            .OnUpdate([&] {
                if (++updates == 2) t.Kill();
            })
            .OnKill([&] { ++kills; })
            .OnComplete([&] { ++completes; });
    Frames(5);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t.IsActive());

    // Killing by id from a completion, and starting a new tween there, is safe too.
    int chained = 0;
    // The delay ends while the tweens are being updated, so both the kill and the new delay change
    // the set of tweens in the middle of that pass. The tween killed would otherwise still be
    // running after 0.4 s.
    Tween::Delay(0.1f, [&] {
        Tweens::Kill("other");
        Tween::Delay(0.1f, [&] { ++chained; });
    });
    Tween::LocalMoveY(o, 5, 1).SetId("other");
    Frames(4);
    EXPECT_FALSE(Tweens::IsTweening("other"));
    EXPECT_EQ(chained, 1);
}

TEST(Tween, DiesWithItsTargetWithoutCallbacks) {
    auto o = Object::Create("A");
    bool called = false;
    Tween::LocalMoveX(o, 10, 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    Frames(2);
    Destroy(o);
    // Two seconds is well past the tween's end, so one that had outlived its target would have
    // completed by now.
    Frames(20);
    EXPECT_FALSE(called);
    EXPECT_EQ(Tweens::Count(), 0);
}

// Restart begins each pass at 0, Yoyo runs every second pass backwards, and Incremental starts
// where the last pass ended: at 2.5 s it has 20 from two passes plus 5 from the third. An endless
// Restart at 10.5 s is halfway through its eleventh pass.
TEST(Tween, LoopsRestartYoyoIncrementalAndEndless) {
    struct Case {
        LoopType type;
        int loops;
        float seconds;
        float expected;
    } cases[] = {
        {LoopType::Restart, 3, 2.5f, 5}, {LoopType::Restart, 3, 5, 10},        {LoopType::Yoyo, 2, 1.5f, 5},
        {LoopType::Yoyo, 2, 3, 0},       {LoopType::Incremental, 3, 2.5f, 25}, {LoopType::Restart, -1, 10.5f, 5},
    };
    for (auto& c : cases) {
        auto o = Object::Create("A");
        int steps = 0;
        auto t = Tween::LocalMoveX(o, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++steps;
        });
        // Rounded because the division may come out just below a whole number, and the cast alone
        // would then drop a frame.
        Frames(static_cast<int>(std::round(c.seconds / Frame)));
        EXPECT_NEAR(o->transform().localPosition.x, c.expected, 1e-3) << EnumName(c.type) << " " << c.seconds;
        int passes = static_cast<int>(c.seconds);
        // Finished passes are the whole seconds, capped by the loop count: 5 s with 3 loops gives
        // 3 steps, while the endless case at 10.5 s gives 10.
        EXPECT_EQ(steps, c.loops < 0 ? passes : std::min(passes, c.loops));
        // The endless case never finishes by itself, and its callback refers to the local steps,
        // so it has to end within this iteration.
        t.Kill();
    }
}

TEST(Tween, AnyValueThroughAGetterAndASetter) {
    auto o = Object::Create("Counter");
    Color shown = Color::White();
    // Nothing on o moves; it is passed as the target so that the tween's life is tied to it.
    // Destroying o below ends the half-finished tween, whose setter refers to the local shown.
    Tween::To(*o, [&] { return shown; }, [&](Color c) { shown = c; }, Color{0, 0, 0, 0}, 1).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(shown.g, 0.5f, 1e-4);
    EXPECT_NEAR(shown.a, 0.5f, 1e-4);
    DestroyImmediate(o);
}

TEST(Tween, DelayAndUnscaledTime) {
    auto a = Object::Create("A");
    auto b = Object::Create("B");
    Tween::LocalMoveX(a, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(5);
    EXPECT_FLOAT_EQ(a->transform().localPosition.x, 0);
    Frames(5);
    EXPECT_NEAR(a->transform().localPosition.x, 5, 1e-4);

    Time::SetTimeScale(0);
    Tween::LocalMoveX(b, 10, 1).SetEase(Ease::Linear).SetUnscaled();
    Frames(5);
    EXPECT_NEAR(b->transform().localPosition.x, 5, 1e-4);
    EXPECT_NEAR(a->transform().localPosition.x, 5, 1e-4);
    Time::SetTimeScale(1);
}

TEST(Tween, DefaultClockAppliesToNewTweensOnly) {
    auto running = Object::Create("Running");
    auto made = Object::Create("Made");
    auto scaled = Object::Create("Scaled");
    Tween::LocalMoveX(running, 10, 1).SetEase(Ease::Linear);
    // The default is read when a tween is made: running, made earlier, keeps scaled time, and made
    // keeps unscaled time after the default is set back. SetUnscaled(false) overrides it for a
    // single tween.
    Tweens::SetDefaultUnscaled(true);
    Tween::LocalMoveX(made, 10, 1).SetEase(Ease::Linear);
    Tween::LocalMoveX(scaled, 10, 1).SetEase(Ease::Linear).SetUnscaled(false);
    Tweens::SetDefaultUnscaled(false);
    Time::SetTimeScale(0);
    Frames(5);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(running->transform().localPosition.x, 0);
    EXPECT_NEAR(made->transform().localPosition.x, 5, 1e-4);
    EXPECT_FLOAT_EQ(scaled->transform().localPosition.x, 0);
}

TEST(Tween, SequenceTimingJoinsIntervalsAndCallbacks) {
    auto o = Object::Create("A");
    std::vector<std::string> log;
    auto s = TweenSequence::Create();
    // X runs from 0 to 1 s with Y joined at its start, the interval reaches 1.5 s, where "mid" is
    // called, and the way back ends at 2.5 s. InsertCallback takes an absolute time, so "start"
    // comes first in the log though it is added last.
    s.Append(Tween::LocalMoveX(o, 10, 1).SetEase(Ease::Linear))
        .Join(Tween::LocalMoveY(o, 4, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("mid"); })
        .Append(Tween::LocalMoveX(o, 0, 1).SetEase(Ease::Linear))
        .InsertCallback(0, [&] { log.push_back("start"); });
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Frames(5);
    EXPECT_NEAR(o->transform().localPosition.x, 5, 1e-4);
    EXPECT_NEAR(o->transform().localPosition.y, 4, 1e-4);
    Frames(10);
    EXPECT_NEAR(o->transform().localPosition.x, 10, 1e-4);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "mid"}));
    Frames(5);
    // Halfway back from 10 to 0. The second move must take its start value when its turn comes,
    // since x was still 0 when it was created.
    EXPECT_NEAR(o->transform().localPosition.x, 5, 1e-4);
    Frames(6);
    EXPECT_NEAR(o->transform().localPosition.x, 0, 1e-4);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "mid", "done"}));
}

TEST(Tween, SequencePlaysOnWhenAChildsTargetIsGone) {
    auto a = Object::Create("A");
    auto b = Object::Create("B");
    bool done = false;
    auto s = TweenSequence::Create();
    s.Append(Tween::LocalMoveX(a, 1, 0.5f)).Append(Tween::LocalMoveX(b, 1, 0.5f)).OnComplete([&] { done = true; });
    Frames(2);
    // The first child loses its target after 0.2 s of its 0.5 s, while the second has not begun.
    DestroyImmediate(a);
    Frames(10);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(b->transform().localPosition.x, 1);
}

TEST(Tween, LoopingSequenceRestartsItsChildren) {
    auto o = Object::Create("A");
    int starts = 0;
    auto s = TweenSequence::Create();
    s.AppendCallback([&] { ++starts; }).Append(Tween::LocalMoveX(o, 10, 1).SetEase(Ease::Linear)).SetLoops(3);
    Frames(15);
    EXPECT_NEAR(o->transform().localPosition.x, 5, 1e-3);
    // Called once at the beginning and once when the second pass began at 1 s.
    EXPECT_EQ(starts, 2);
}

TEST(Tween, ControlByIdAndTargetAndChangeEndValue) {
    auto o = Object::Create("A");
    Tween t = Tween::LocalMoveX(o, 10, 1).SetEase(Ease::Linear).SetId("slide");
    Frames(2);
    EXPECT_EQ(Tweens::Pause("slide"), 1);
    Frames(3);
    EXPECT_NEAR(o->transform().localPosition.x, 2, 1e-4);
    Tweens::Play(*o);
    t.ChangeEndValue(20.0f);
    Frames(3);
    // A new end keeps the start and the time already run: 0.5 s of the way from 0 to 20 is 10. The
    // paused frames do not count.
    EXPECT_NEAR(o->transform().localPosition.x, 10, 1e-4);
    // With true the tween starts afresh from the current value, 10, with its full second ahead, so
    // five frames later it is at 5.
    t.ChangeEndValue(0.0f, true);
    Frames(5);
    EXPECT_NEAR(o->transform().localPosition.x, 5, 1e-4);
    EXPECT_THROW(t.ChangeEndValue(Vec3(1, 0, 0)), ArgumentError);
    EXPECT_EQ(Tweens::Complete(*o), 1);
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, 0);
    EXPECT_FALSE(Tweens::IsTweening(*o));
    EXPECT_THROW(Tween().Play(), NullReferenceError);
}

TEST(Tween, ShapesEndWhereTheyShould) {
    auto o = Object::Create("A");
    Tween::Jump(o, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Frames(3);
    EXPECT_GT(o->transform().localPosition.y, 1);
    Frames(8);
    EXPECT_NEAR(o->transform().localPosition.x, 4, 1e-4);
    EXPECT_NEAR(o->transform().localPosition.y, 0, 1e-4);

    // A jump in place follows its ease: with Flash it lands at a third, hops back up and lands again at the
    // close, where a linear one is still in the air.
    auto flashing = Object::Create("Flashing");
    auto plain = Object::Create("Plain");
    Tween::Jump(flashing, {0, 0, 0}, 2, 1, 0.6f).SetEase(Ease::Flash);
    Tween::Jump(plain, {0, 0, 0}, 2, 1, 0.6f).SetEase(Ease::Linear);
    Frames(1);
    // One frame is a sixth of the duration, where Flash gives 0.5, the top of the jump.
    EXPECT_NEAR(flashing->transform().localPosition.y, 2, 1e-3);
    Frames(1);
    EXPECT_NEAR(flashing->transform().localPosition.y, 0, 1e-3);
    EXPECT_NEAR(plain->transform().localPosition.y, 2 * 4 * (1 / 3.0f) * (2 / 3.0f), 1e-3);
    Frames(4);
    EXPECT_NEAR(flashing->transform().localPosition.y, 0, 1e-4);

    Tween::PunchScale(o, {0.5f, 0.5f, 0}, 0.5f);
    Tween::ShakePosition(o, 0.5f, {1, 1, 0});
    Frames(2);
    Frames(4);
    EXPECT_NEAR(o->transform().localScale.x, 1, 1e-4);
    EXPECT_NEAR(o->transform().localPosition.x, 4, 1e-4);

    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        // The path starts from where the object stands, and the pass before left it at {0, 4, 0}.
        // From here both legs are 4 long, so half the time is exactly the corner.
        o->transform().localPosition = {4, 0, 0};
        Tween::Path(o, {{4, 4, 0}, {0, 4, 0}}, 1, type).SetEase(Ease::Linear);
        Frames(5);
        EXPECT_NEAR(o->transform().localPosition.x, 4, 1e-3) << EnumName(type);
        EXPECT_NEAR(o->transform().localPosition.y, 4, 1e-3) << EnumName(type);
        Frames(6);
        EXPECT_NEAR(o->transform().localPosition.x, 0, 1e-3) << EnumName(type);
    }

    // The curve is full from its middle on, so the rotation is at 90 after half a second, where a
    // linear one would be at 45.
    AnimationCurve steps({{0, 0}, {0.5f, 1}, {1, 1}});
    Tween::Rotate(o, 90, 1).SetEase(steps);
    Frames(5);
    EXPECT_NEAR(o->transform().localRotation, 90, 1e-3);
}
} // namespace
