/*
 * Drives routines, delayed calls and put-off work by hand, one Engine::RunFrame at a time, and
 * checks in which frame and order each piece runs. The routine tests start coroutines of a small
 * component, which append to one shared list of steps; the tests compare that list with the frame
 * count. Starting a routine already runs it to its first wait, so some steps are there before any
 * frame has run. Engine, time scale and log hook are global, so a test that changes them must put
 * them back for the next one.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {
// Outlives each test, so every test that reads it clears it first.
std::vector<std::string> steps;

struct Request {
    // Copies of a Request share this flag, so a routine holding its own copy sees the test set it.
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    bool IsDone() const { return *done; }
};

class Runner : public Component {
public:
    Routine Counting(int n) {
        for (int i = 0; i < n; ++i) {
            steps.push_back("count " + std::to_string(i) + " @" + std::to_string(Time::FrameCount()));
            co_await WaitFrame();
        }
        steps.push_back("counted");
    }
    Routine Inner(bool wait) {
        steps.push_back("inner");
        if (wait) co_await WaitFrame();
        steps.push_back("inner done @" + std::to_string(Time::FrameCount()));
    }
    Routine Outer(bool innerWaits) {
        steps.push_back("outer");
        co_await Inner(innerWaits);
        steps.push_back("outer done @" + std::to_string(Time::FrameCount()));
    }
    // Stopping does not cut the running code short: the body goes on to its next co_await and is
    // never resumed from there. The first wait is needed too, since self is assigned only once
    // StartRoutine has returned.
    Routine StopsItself() {
        co_await WaitFrame();
        steps.push_back("before");
        StopRoutine(self);
        steps.push_back("after stop");
        co_await WaitFrame();
        steps.push_back("never");
    }
    // The component is gone after the first line, so what follows touches only the global list and
    // no member.
    Routine DestroysItsObject() {
        DestroyImmediate(ObjectRef());
        steps.push_back("after destroy");
        co_await WaitFrame();
        steps.push_back("never");
    }
    Routine Seconds(float s) {
        co_await WaitSeconds(s);
        steps.push_back("game @" + std::to_string(Time::FrameCount()));
    }
    Routine RealSeconds(float s) {
        co_await WaitRealSeconds(s);
        steps.push_back("real @" + std::to_string(Time::FrameCount()));
    }
    // Taken by value, so the request lives in the coroutine's own frame and not in the caller's.
    Routine Awaits(Request r) {
        co_await r;
        steps.push_back("request done");
    }
    Routine EndOfFrame() {
        co_await WaitEndOfFrame();
        steps.push_back("end of frame");
    }
    // The wait comes first so that the exception is thrown inside RunFrame and not inside
    // StartRoutine.
    Routine Throws() {
        co_await WaitFrame();
        throw ArgumentError("broken");
    }
    Routine CatchesNested() {
        try {
            co_await Throws();
        } catch (const ArgumentError&) {
            steps.push_back("caught");
        }
    }
    Routine Until(std::shared_ptr<bool> flag) {
        co_await WaitUntil([flag] { return *flag; });
        steps.push_back("until");
    }
    RoutineHandle self;

protected:
    void Draw() {}
    AUTHORED(Runner)
};
REGISTER(Runner)

Ref<Runner> MakeRunner() {
    return Object::Create("Runner")->AddComponent<Runner>();
}

TEST(Routine, RunsToItsFirstWaitInsideStartAndEachWaitCostsAFrame) {
    steps.clear();
    auto r = MakeRunner();
    auto frame = Time::FrameCount();
    // Counting(2) logs "count 0" here, "count 1" in the first frame and "counted" in the second:
    // three steps, two waits, two frames.
    auto h = r->StartRoutine(r->Counting(2));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], "count 0 @" + std::to_string(frame));
    Engine::RunFrame(0.01f);
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(h.IsRunning() == false);
    EXPECT_EQ(steps.back(), "counted");
    EXPECT_EQ(steps.size(), 3u);
}

TEST(Routine, ANestedRoutineCostsAFrameEvenWhenItEndsAtOnce) {
    steps.clear();
    auto r = MakeRunner();
    auto f = Time::FrameCount();
    // The inner routine ends within this call, yet the outer one resumes only in frame f + 1.
    r->StartRoutine(r->Outer(false));
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner", "inner done @" + std::to_string(f)}));
    Engine::RunFrame(0.01f);
    EXPECT_EQ(steps.back(), "outer done @" + std::to_string(f + 1));
    steps.clear();
    // Started in frame f + 1; the inner routine resumes in f + 2 and the outer one with it, so an
    // inner wait of one frame adds nothing to the cost of nesting.
    r->StartRoutine(r->Outer(true));
    Engine::RunFrame(0.01f);
    // The parent goes on in the frame in which the nested routine ends.
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner", "inner done @" + std::to_string(f + 2),
                                               "outer done @" + std::to_string(f + 2)}));
}

TEST(Routine, MayStopItselfOrDestroyItsObject) {
    steps.clear();
    auto r = MakeRunner();
    r->self = r->StartRoutine(r->StopsItself());
    auto doomed = MakeRunner();
    // The object is destroyed inside this call, before any frame has run, which is why "after
    // destroy" comes first in the list and the reference already tests false on the next line.
    doomed->StartRoutine(doomed->DestroysItsObject());
    EXPECT_FALSE(doomed);
    Engine::RunFrame(0.01f);
    EXPECT_FALSE(r->self.IsRunning());
    // A further frame gives either routine the chance to reach "never" if it were still being
    // resumed.
    Engine::RunFrame(0.01f);
    EXPECT_EQ(steps, (std::vector<std::string>{"after destroy", "before", "after stop"}));
}

TEST(Routine, EndsWhenTheObjectIsDeactivatedButNotWhenTheComponentIsDisabled) {
    steps.clear();
    auto r = MakeRunner();
    auto a = r->StartRoutine(r->Counting(100));
    // Disabling the component leaves the routine alone: "count 0" from the start and "count 1"
    // from the next frame make the two steps.
    r->SetEnabled(false);
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(a.IsRunning());
    EXPECT_EQ(steps.size(), 2u);
    r->object().SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    // Reactivating does not revive a routine that has ended, so the count of steps stays at 2
    // after another frame.
    r->object().SetActive(true);
    Engine::RunFrame(0.01f);
    EXPECT_EQ(steps.size(), 2u);
    r->object().SetActive(false);
    std::string logged;
    // The hook writes to a local by reference, so it must be taken off before the test returns.
    SetLogHook([&](std::string_view m, std::string_view) { logged = m; });
    EXPECT_FALSE(r->StartRoutine(r->Counting(1)).IsRunning());
    SetLogHook({});
    EXPECT_NE(logged.find("inactive"), std::string::npos);
}

TEST(Routine, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    steps.clear();
    auto r = MakeRunner();
    r->StartRoutine(r->Seconds(0.25f));
    r->StartRoutine(r->RealSeconds(0.25f));
    // At scale 0 five frames of 0.1 s carry the real wait past 0.25 s, while game time stands
    // still.
    Time::SetTimeScale(0);
    for (int i = 0; i < 5; ++i)
        Engine::RunFrame(0.1f);
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].substr(0, 4), "real");
    // Three frames of 0.1 s now make 0.3 s of game time, enough for the 0.25 s wait. The scale is
    // global, so leaving it at 0 would also stop game time for later tests.
    Time::SetTimeScale(1);
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(0.1f);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_THROW(Time::SetTimeScale(-1), ArgumentError);
}

TEST(Routine, WaitsForRequestsConditionsAndTheEndOfTheFrame) {
    steps.clear();
    auto r = MakeRunner();
    Request request;
    auto flag = std::make_shared<bool>(false);
    r->StartRoutine(r->Awaits(request));
    r->StartRoutine(r->Until(flag));
    // Marks where drawing falls in a frame. The handle is kept so that this one listener can be
    // removed at the end.
    auto drawing = Engine::DrawPhase().Add([] { steps.push_back("draw"); });
    r->StartRoutine(r->EndOfFrame());
    Engine::RunFrame(0.01f);
    EXPECT_EQ(steps, (std::vector<std::string>{"draw", "end of frame"}));
    *request.done = true;
    *flag = true;
    Engine::RunFrame(0.01f);
    // Waits on requests and conditions are looked at before the draw phase, in the order the
    // routines were started; the end-of-frame wait resumed after it.
    EXPECT_EQ(steps, (std::vector<std::string>{"draw", "end of frame", "request done", "until", "draw"}));
    // Only this test's listener: the engine's own, such as the interface's layout, stay.
    Engine::DrawPhase().Remove(drawing);
}

TEST(Routine, AnExceptionEndsOnlyItsRoutineAndReachesTheParent) {
    steps.clear();
    std::vector<std::string> logged;
    SetLogHook([&](std::string_view m, std::string_view) { logged.emplace_back(m); });
    auto r = MakeRunner();
    auto failing = r->StartRoutine(r->Throws());
    auto counting = r->StartRoutine(r->Counting(3));
    // This one runs Throws as a nested routine: the exception surfaces at the parent's co_await
    // and is caught there, so the log holds one line, from the routine started on its own.
    r->StartRoutine(r->CatchesNested());
    Engine::RunFrame(0.01f);
    SetLogHook({});
    EXPECT_EQ(logged, (std::vector<std::string>{"Runner Fails : broken"}));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(counting.IsRunning());
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "caught"), 1);
}

TEST(Routine, AMemberRoutineEndsWithItsObjectWhereverItRuns) {
    steps.clear();
    auto host = MakeRunner();
    auto member = MakeRunner();
    auto h = host->StartRoutine(member->Counting(100));
    // The same member function runs once under another component and once under none. Both
    // coroutines use member, so destroying it must end both; each has logged twice by then, hence
    // four steps.
    auto held = RunRoutine(member->Counting(100));
    Engine::RunFrame(0.01f);
    EXPECT_EQ(steps.size(), 4u);
    DestroyImmediate(member->ObjectRef());
    Engine::RunFrame(0.01f);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(held.IsRunning());
    EXPECT_EQ(steps.size(), 4u);
}

TEST(Routine, AHeldRoutineRunsUntilDisposed) {
    steps.clear();
    // The reference from MakeRunner is a temporary, yet the routine is still running a frame
    // later; it takes Dispose to end it.
    auto subscription = RunRoutine(MakeRunner()->Counting(100));
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(subscription.IsRunning());
    subscription.Dispose();
    EXPECT_FALSE(subscription.IsRunning());
    Engine::RunFrame(0.01f);
    EXPECT_EQ(steps.size(), 2u);
}

class Invoker : public Component {
public:
    int pops = 0;
    void Pop() { ++pops; }
    // Lists Pop among the operations that can be called by name, which the string calls in the
    // test below rely on.
    OPERATIONS(Invoker, Pop)
    AUTHORED(Invoker)
};
REGISTER(Invoker)

TEST(Invoke, DelayedCallsByNameStackAndCancel) {
    auto c = Object::Create("I")->AddComponent<Invoker>();
    c->Invoke("Pop", 0.1f);
    c->Invoke("Pop", 0.1f);
    c->Invoke("Pop", 0.3f);
    EXPECT_TRUE(c->IsInvoking("Pop"));
    // The two calls due at 0.1 s are made separately, giving 2; the one due at 0.3 s is still
    // pending when it is cancelled.
    Engine::RunFrame(0.15f);
    EXPECT_EQ(c->pops, 2);
    c->CancelInvoke("Pop");
    EXPECT_FALSE(c->IsInvoking());
    // Takes the time to 0.45 s, past the moment the cancelled call was due.
    Engine::RunFrame(0.3f);
    EXPECT_EQ(c->pops, 2);
    c->InvokeRepeating("Pop", 0, 0.1f);
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(0.1f);
    // Three frames, one period each, add three calls: 2 + 3 = 5.
    EXPECT_EQ(c->pops, 5);
    c->CancelInvoke();
    // A period of zero is refused with an exception.
    EXPECT_THROW(c->InvokeRepeating("Pop", 0, 0), ArgumentError);
    // Called at once, without waiting for a frame.
    EXPECT_TRUE(c->CallOperation("Pop"));
    EXPECT_EQ(c->pops, 6);
    SetLogHook([](std::string_view, std::string_view) {});
    EXPECT_FALSE(c->CallOperation("Missing"));
    SetLogHook({});
}

/// Notes what the work put off had done when the game lost focus or quit.
class Putter : public Component {
public:
    std::vector<std::string> seen;
    void Note(const std::string& what) { seen.push_back(what); }

protected:
    void OnApplicationFocus(bool focused) override {
        if (!focused) seen.push_back("focus lost");
    }
    void OnApplicationQuit() override { seen.push_back("quit"); }
    AUTHORED(Putter)
};
REGISTER(Putter)

TEST(RunLater, OnePieceAFrameInOrderAndAllBeforeFocusIsLostOrTheGameQuits) {
    auto c = Object::Create("P")->AddComponent<Putter>();
    auto gone = Object::Create("G")->AddComponent<Putter>();
    c->RunLater([c] { c->Note("a"); });
    // Notes into c's list, not its own, so that it would show up there if it ran although its
    // component is destroyed.
    gone->RunLater([c] { c->Note("never"); });
    c->RunLater([c] {
        c->Note("b");
        // Put off from within a piece, it joins the end of the queue, behind "c", which was
        // already waiting.
        c->RunLater([c] { c->Note("b's own"); });
    });
    c->RunLater([c] { c->Note("c"); });
    DestroyImmediate(gone->ObjectRef());
    EXPECT_TRUE(c->seen.empty()) << "nothing runs in the frame that puts it off";
    Engine::RunFrame(0.01f);
    EXPECT_EQ(c->seen, (std::vector<std::string>{"a"})) << "a piece of a destroyed component takes no frame";
    Engine::RunFrame(0.01f);
    EXPECT_EQ(c->seen, (std::vector<std::string>{"a", "b"}));
    // Losing focus does not wait for frames: both remaining pieces run in this one call, and only
    // then is the component told.
    Engine::SetFocus(false);
    EXPECT_EQ(c->seen, (std::vector<std::string>{"a", "b", "c", "b's own", "focus lost"}));
    c->RunLater([] { throw ArgumentError("broken"); });
    c->RunLater([c] { c->Note("d"); });
    SetLogHook([](std::string_view, std::string_view) {});
    // Closing runs the remaining pieces before the quit notice: the first throws, "d" still runs,
    // then "quit" is noted.
    Engine::Close();
    SetLogHook({});
    EXPECT_EQ(c->seen, (std::vector<std::string>{"a", "b", "c", "b's own", "focus lost", "d", "quit"}))
        << "a piece that throws stops no other";
}
} // namespace
