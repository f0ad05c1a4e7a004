/*
 * Checks the order in which component handlers run through activation, frames, disabling and
 * destruction. Recorder appends its label and the handler's name to one list shared by the tests,
 * which clear it, drive the engine with RunFrame and compare the whole sequence, so an extra call
 * fails as surely as a missing one. The remaining tests cover what references read once their
 * target is freed, an object that destroys itself during its own Update, and an exception that
 * leaves a handler.
 */
#include "engine/core/Engine.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {
std::vector<std::string> calls;

class Recorder : public Component {
public:
    std::string label = "r";
    // Lets Awake switch off its own object, to interrupt creation halfway.
    bool deactivateInAwake = false;

protected:
    void Awake() override {
        calls.push_back(label + ".Awake");
        if (deactivateInAwake) object().SetActive(false);
    }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    void FixedUpdate() override { calls.push_back(label + ".FixedUpdate"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }

    AUTHORED(Recorder, label, deactivateInAwake)
};
REGISTER(Recorder)

using Calls = std::vector<std::string>;

// Puts back the active state the object had. If the object is active in the hierarchy, Awake and
// OnEnable run inside the second SetActive and are already in the list on return; under an
// inactive parent nothing runs yet.
Ref<Recorder> Add(const Ref<Object>& o, std::string label) {
    // Added to an inactive holder so the label is set before creation.
    bool active = o->ActiveSelf();
    o->SetActive(false);
    auto r = o->AddComponent<Recorder>();
    r->label = std::move(label);
    o->SetActive(active);
    return r;
}

TEST(Lifecycle, CreationRunsInsideTheActivatingCallAndStartBeforeTheFirstUpdate) {
    calls.clear();
    auto parent = Object::Create("Parent");
    parent->SetActive(false);
    auto child = Object::Create("Child", parent);
    Add(parent, "p");
    Add(child, "c");
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    // Each object finishes both Awake and OnEnable before its child begins.
    EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    calls.clear();
    Engine::RunFrame(0.01f); // shorter than a fixed step
    EXPECT_EQ(calls, (Calls{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
    calls.clear();
    // Long enough for one fixed step, which runs for both recorders ahead of Update. Start does
    // not appear again.
    Engine::RunFrame(0.015f);
    EXPECT_EQ(calls, (Calls{"p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

TEST(Lifecycle, DisablingAndReenablingDoesNotCreateOrStartAgain) {
    calls.clear();
    auto o = Object::Create("O");
    auto r = Add(o, "r");
    // Gets Start and the first updates out of the way, so the list cleared next holds only what
    // the switching causes.
    Engine::RunFrame(0.001f);
    calls.clear();
    r->SetEnabled(true); // already enabled: nothing
    r->SetEnabled(false);
    // Runs while the component is disabled and therefore adds no Update or LateUpdate to the list.
    Engine::RunFrame(0.001f);
    r->SetEnabled(true);
    o->SetActive(false);
    o->SetActive(true);
    // The first pair comes from SetEnabled and the second from SetActive on the object; the
    // handlers are the same for both.
    EXPECT_EQ(calls, (Calls{"r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST(Lifecycle, ADisabledComponentIsCreatedButStartsOnlyOnceEnabled) {
    calls.clear();
    auto o = Object::Create("O");
    o->SetActive(false);
    auto r = o->AddComponent<Recorder>();
    // Disabled before the object is activated, so activation runs Awake alone. OnEnable comes
    // inside the later SetEnabled call, and Start waits for the frame after it.
    r->SetEnabled(false);
    o->SetActive(true);
    Engine::RunFrame(0.001f);
    EXPECT_EQ(calls, (Calls{"r.Awake"}));
    r->SetEnabled(true);
    Engine::RunFrame(0.001f);
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, DeactivationDuringCreationStopsTheRest) {
    calls.clear();
    auto o = Object::Create("O");
    o->SetActive(false);
    auto first = o->AddComponent<Recorder>();
    first->label = "a";
    first->deactivateInAwake = true;
    o->AddComponent<Recorder>()->label = "b";
    o->SetActive(true);
    // Awake of the first recorder switches the object off, so neither its own OnEnable nor the
    // second recorder's Awake follows.
    EXPECT_EQ(calls, (Calls{"a.Awake"}));
    EXPECT_FALSE(o->ActiveSelf());
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndDisablesFirst) {
    calls.clear();
    auto o = Object::Create("O");
    auto child = Object::Create("Child", o);
    auto r = Add(o, "r");
    auto c = Add(child, "c");
    calls.clear();
    // Only marks the object: the reference stays valid and the coming frame still runs Start,
    // Update and LateUpdate. After that both OnDisable calls come, parent first, before either
    // OnDestroy.
    Destroy(o);
    EXPECT_TRUE(r);
    Engine::RunFrame(0.001f);
    EXPECT_EQ(calls, (Calls{"r.Start", "c.Start", "r.Update", "c.Update", "r.LateUpdate", "c.LateUpdate", "r.OnDisable",
                            "c.OnDisable", "r.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(r);
    EXPECT_FALSE(c);
    EXPECT_FALSE(child);
    EXPECT_TRUE(r == nullptr);
    // Access through a dead reference throws instead of touching freed memory.
    EXPECT_THROW(r->label.clear(), NullReferenceError);
    EXPECT_THROW(o->Name(), NullReferenceError);
}

TEST(Lifecycle, EveryCopyOfAReferenceReadsAsGoneOnceItsTargetIsFreed) {
    auto o = Object::Create("O");
    auto r = Add(o, "r");
    Ref<Component> asBase = r;
    Ref<Recorder> moved = r;
    Ref<Recorder> taken = std::move(moved);
    // A reference moved from reads as empty: that is what this line checks.
    EXPECT_FALSE(moved); // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(taken.SameAs(r));
    Destroy(o);
    Engine::RunFrame(0.001f);
    // Made after the target is freed, from a reference that outlived it.
    Ref<Component> lateBase = r;
    // Covers copies made before the target was freed, one that went through a move, and one made
    // afterwards. All give null from TryGet, a throw from Get and an empty result from As.
    for (const Ref<Component>& gone : {Ref<Component>(r), asBase, Ref<Component>(taken), lateBase}) {
        EXPECT_FALSE(gone);
        EXPECT_EQ(gone.TryGet(), nullptr);
        EXPECT_THROW(gone.Get(), NullReferenceError);
        EXPECT_FALSE(gone.As<Recorder>());
    }
    EXPECT_TRUE(asBase == lateBase); // two dead references compare equal, as with nullptr
}

TEST(Lifecycle, DelayedAndComponentOnlyDestroy) {
    calls.clear();
    auto o = Object::Create("O");
    auto r = Add(o, "r");
    auto other = Add(Object::Create("Other"), "x");
    // After the first frame 0.1 of the 0.5 seconds have passed, so the component is still there;
    // five more frames bring the total to 0.6.
    Destroy(other, 0.5f);
    // Destroys the component alone, so its object remains.
    Destroy(Ref<Component>(r));
    Engine::RunFrame(0.1f);
    EXPECT_TRUE(o);
    EXPECT_FALSE(r);
    EXPECT_TRUE(other);
    for (int i = 0; i < 5; ++i)
        Engine::RunFrame(0.1f);
    EXPECT_FALSE(other);
}

/// Destroys its own object immediately from inside its Update, then keeps using itself.
class SelfDestroyer : public Component {
public:
    int after = 0;

protected:
    void Update() override {
        DestroyImmediate(ObjectRef());
        after = static_cast<int>(name.size()); // memory is still there for the running call
        ++after;
    }
    // Read after the destroy call, when its contents would be gone if the destructor had already
    // run.
    std::string name = "still here";
    AUTHORED(SelfDestroyer)
};
REGISTER(SelfDestroyer)

TEST(Lifecycle, MemoryIsNeverFreedUnderARunningCall) {
    auto o = Object::Create("O");
    auto s = o->AddComponent<SelfDestroyer>();
    Engine::RunFrame(0.001f);
    EXPECT_FALSE(s);
    EXPECT_FALSE(o);
}

class Failing : public Component {
protected:
    // Throws on each Update, and is added ahead of a Recorder on the same object to show that the
    // Recorder still gets its calls.
    void Update() override { throw ArgumentError("bad tip"); }
    AUTHORED(Failing)
};
REGISTER(Failing)

TEST(Lifecycle, AnExceptionEndsOnlyTheHandlerItLeft) {
    calls.clear();
    std::vector<std::string> logged;
    // The hook holds a reference to the local list, so it has to be cleared before the test
    // returns.
    SetLogHook([&](std::string_view m, std::string_view trace) {
        logged.emplace_back(m);
        EXPECT_FALSE(trace.empty());
    });
    auto o = Object::Create("O");
    o->AddComponent<Failing>();
    Add(o, "r");
    Engine::RunFrame(0.001f);
    SetLogHook({});
    // The message names the component type and the handler, followed by the text of the exception.
    EXPECT_EQ(logged, (std::vector<std::string>{"Failing.Update Fails : bad tip"}));
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}
} // namespace
