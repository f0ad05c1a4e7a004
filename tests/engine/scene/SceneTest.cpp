/*
 * Checks scene loading and unloading frame by frame, then application events, components created
 * by name and filled from JSON, and a world position set under a parent scaled to zero.
 * RegisterScenes provides two small scenes whose Tracked components write to a shared list, which
 * lets a test tell a scene that is built from one whose objects are created. A load builds inside
 * RunFrame, waits at a progress of 0.9 while its activation is held, and activates in a later
 * frame; loads and unloads queue behind one another in the order they were asked for. Tests clear
 * the list before they rely on its contents.
 */
#include "engine/scene/Scene.h"
#include "engine/core/Engine.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {
std::vector<std::string> calls;

class Tracked : public Component {
public:
    std::string label;

protected:
    void Awake() override { calls.push_back(label + ".Awake"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { calls.push_back(label + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool focused) override { calls.push_back(label + (focused ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { calls.push_back(label + ".Quit"); }
    AUTHORED(Tracked, label)
};
REGISTER(Tracked)

class Pointer : public Component {
public:
    Ref<Object> target;
    // Points at a component rather than an object. Scene data names only the object, and reading
    // the field picks the Tracked component on it.
    Ref<Tracked> tracked;
    AUTHORED(Pointer, target, tracked)
};
REGISTER(Pointer)

void AddTracked(const Ref<Object>& o, std::string label) {
    // The label is set after the component is added. In a scene builder Awake has not run yet, so
    // it sees the label; on an active object outside a builder Awake comes first with an empty
    // one, and a test has to clear the list afterwards.
    o->AddComponent<Tracked>()->label = std::move(label);
}

// Called by several tests in the same process, so registering a name a second time has to be
// accepted.
void RegisterScenes() {
    SceneManager::RegisterScene("Hub", [](SceneBuilder& b) {
        auto root = b.CreateRoot("HubRoot");
        AddTracked(root, "hub");
        AddTracked(Object::Create("HubChild", root), "hubChild");
    });
    SceneManager::RegisterScene("Kitchen", [](SceneBuilder& b) { AddTracked(b.CreateRoot("KitchenRoot"), "kitchen"); });
}

TEST(Scene, LoadsOverFramesWithHeldActivation) {
    calls.clear();
    RegisterScenes();
    auto kept = Object::Create("Kept");
    AddTracked(kept, "kept");
    // Takes the object out of the replacement below: kept survives the load of Hub, while old is
    // destroyed by it.
    DontDestroyOnLoad(kept);
    auto old = Object::Create("Old");
    AddTracked(old, "old");
    // Lets the pending Start calls run now, so they cannot mix with the calls recorded during the
    // load.
    Engine::RunFrame(0.01f);
    calls.clear();

    auto load = SceneManager::LoadSceneAsync("Hub");
    // Set before the first frame, so the load stops once it is built. Further frames leave it at
    // 0.9 and not done.
    load->allowSceneActivation = false;
    Engine::RunFrame(0.01f);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(calls.empty()); // built but not created
    EXPECT_FALSE(Object::Find("HubRoot"));
    Engine::RunFrame(0.01f);
    EXPECT_FALSE(load->IsDone());

    std::vector<std::string> loaded;
    // The scene events outlive the test: the listener ends with it.
    Lifetime listening;
    SceneManager::SceneLoaded().Add(listening, [&](Scene s, LoadSceneMode) { loaded.push_back(s.Name()); });
    load->allowSceneActivation = true;
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(load->IsDone());
    // The objects of the replaced scene are destroyed before the new ones wake, parent before
    // child. Start is missing because it waits for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"old.OnDestroy", "hub.Awake", "hubChild.Awake"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Hub"}));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Hub");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    calls.clear();
    Engine::RunFrame(0.01f);
    EXPECT_EQ(calls, (std::vector<std::string>{"hub.Start", "hubChild.Start"}));

    // One frame builds the scene and the next activates it. Additive mode leaves Hub loaded, and
    // it stays the active scene.
    SceneManager::LoadSceneAsync("Kitchen", LoadSceneMode::Additive);
    Engine::RunFrame(0.01f);
    Engine::RunFrame(0.01f);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Hub");
    EXPECT_TRUE(Object::Find("KitchenRoot"));
    EXPECT_EQ(SceneManager::SceneByName("Kitchen").RootObjects().size(), 1u);
}

TEST(Scene, ALoadQueuedBehindBuildsInTheFrameTheOneBeforeIsActivated) {
    calls.clear();
    RegisterScenes();
    auto world = SceneManager::LoadSceneAsync("Hub");
    auto ui = SceneManager::LoadSceneAsync("Kitchen", LoadSceneMode::Additive);
    world->allowSceneActivation = false;
    ui->allowSceneActivation = false;
    Engine::RunFrame(0.01f);
    EXPECT_FLOAT_EQ(world->Progress(), 0.9f);
    EXPECT_TRUE(world->IsBuilt());
    EXPECT_LT(ui->Progress(), 0.9f); // waits behind the held one
    EXPECT_FALSE(ui->IsBuilt());
    world->allowSceneActivation = true;
    // Activating the first load frees the queue within the frame, so the second is built in the
    // same call and then stops at its own hold.
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(world->IsDone());
    EXPECT_FLOAT_EQ(ui->Progress(), 0.9f); // built in the same frame, still held
    EXPECT_TRUE(ui->IsBuilt() && world->IsBuilt());
    EXPECT_FALSE(Object::Find("KitchenRoot"));
    Engine::RunFrame(0.01f);
    EXPECT_FALSE(ui->IsDone());
    ui->allowSceneActivation = true;
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(ui->IsDone());
    // The Start calls of Hub come from the frame after its activation, while Kitchen was still
    // held. Kitchen has no Start yet, as its own next frame has not run.
    EXPECT_EQ(calls, (std::vector<std::string>{"hub.Awake", "hubChild.Awake", "hub.Start", "hubChild.Start",
                                               "kitchen.Awake"}));
}

TEST(Scene, ALoadAskedToComeOnceBuiltComesInThatFrameAndAnUnloadBehindGoesWithIt) {
    calls.clear();
    RegisterScenes();
    auto hub = SceneManager::LoadSceneAsync("Hub");
    // Joins building and activation in one frame, where a load without it takes two.
    hub->activateWhenBuilt = true;
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(hub->IsDone());
    EXPECT_EQ(calls, (std::vector<std::string>{"hub.Awake", "hubChild.Awake"}));

    // A loading scene leaves in the frame the scene it waited for comes, not a frame later.
    auto kitchen = SceneManager::LoadSceneAsync("Kitchen", LoadSceneMode::Additive);
    kitchen->allowSceneActivation = false;
    Engine::RunFrame(0.01f);
    EXPECT_FLOAT_EQ(kitchen->Progress(), 0.9f);
    kitchen->allowSceneActivation = true;
    // Queued behind the Kitchen load, so Kitchen wakes before the objects of Hub are destroyed and
    // there is a loaded scene throughout. Kitchen then takes over as the active scene.
    auto unload = SceneManager::UnloadSceneAsync("Hub");
    calls.clear();
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(kitchen->IsDone());
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(calls, (std::vector<std::string>{"kitchen.Awake", "hub.OnDestroy", "hubChild.OnDestroy"}));
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Kitchen");
}

TEST(Scene, UnloadingTheActiveSceneMakesTheFirstLoadedOneActive) {
    RegisterScenes();
    SceneManager::LoadSceneAsync("Hub");
    SceneManager::LoadSceneAsync("Kitchen", LoadSceneMode::Additive);
    // Frame one builds Hub, frame two activates it and builds Kitchen, and frame three activates
    // Kitchen, so four frames are enough for both.
    for (int i = 0; i < 4; ++i)
        Engine::RunFrame(0.01f);
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::SceneByName("Kitchen")));
    std::vector<std::string> changes;
    Lifetime listening;
    SceneManager::ActiveSceneChanged().Add(
        listening, [&](Scene from, Scene to) { changes.push_back(from.Name() + ">" + to.Name()); });
    SceneManager::UnloadSceneAsync("Kitchen");
    Engine::RunFrame(0.01f);
    // The event passes both scenes, and the name of the one being unloaded can still be read in
    // the listener.
    EXPECT_EQ(changes, (std::vector<std::string>{"Kitchen>Hub"}));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Hub");
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // An object made now lands in the hub, which a later load unloads.
    auto made = Object::Create("Made");
    // The default mode replaces the loaded scenes, so the object made in Hub goes with it after
    // one frame to build and one to activate.
    SceneManager::LoadSceneAsync("Kitchen");
    for (int i = 0; i < 2; ++i)
        Engine::RunFrame(0.01f);
    EXPECT_FALSE(made);
}

TEST(Scene, AnUnknownSceneEndsTheLoadWithoutAScene) {
    std::string logged;
    SetLogHook([&](std::string_view m, std::string_view) { logged = m; });
    auto load = SceneManager::LoadSceneAsync("Nowhere");
    Engine::RunFrame(0.01f);
    SetLogHook({});
    // A failed load still reports that it is done, so code waiting on it does not hang; it has to
    // check the result's validity before using the scene.
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Result().IsValid());
    EXPECT_NE(logged.find("Nowhere"), std::string::npos);
}

TEST(Application, FocusPauseAndQuitReachTheirHandlers) {
    calls.clear();
    AddTracked(Object::Create("A"), "a");
    calls.clear();
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    Engine::SetMinimised(true);
    Engine::SetMinimised(false);
    // Minimising takes the focus away before it pauses, and restoring resumes before it gives the
    // focus back, so the two mirror each other.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Blur", "a.Focus", "a.Blur", "a.Pause", "a.Resume", "a.Focus"}));
    calls.clear();
    // Only asks to quit: the flag turns true and the handlers run during the next frame, where
    // Quit is the last call recorded.
    Engine::Quit();
    EXPECT_FALSE(Engine::QuitRequested());
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(Engine::QuitRequested());
    EXPECT_EQ(calls.back(), "a.Quit");
}

TEST(ComponentType, ScenesCreateComponentsByNameAndReadAuthoredFields) {
    auto target = Object::Create("Target");
    target->SetActive(false);
    auto targetTracked = target->AddComponent<Tracked>();
    auto o = Object::Create("Holder");
    o->SetActive(false);
    auto c = o->AddComponent("Tracked");
    ASSERT_TRUE(c);
    {
        // The resolver turns names in the data into objects and applies only while this scope
        // lives. An unknown name resolves to null.
        RefResolverScope scope([&](const JsonValue& name) { return name.AsString() == "$Target" ? target : nullptr; });
        c->GetComponentType().readFields(*c, ParseJson(R"({"label":"from data"})"));
    }
    EXPECT_EQ(c.As<Tracked>()->label, "from data");
    auto p = o->AddComponent<Pointer>();
    {
        RefResolverScope scope([&](const JsonValue& name) { return name.AsString() == "$Target" ? target : nullptr; });
        // The same name fills both fields: target takes the object itself, tracked the Tracked
        // component found on it.
        p->GetComponentType().readFields(*p, ParseJson(R"({"target":"$Target","tracked":"$Target"})"));
    }
    EXPECT_EQ(p->target, target);
    EXPECT_EQ(p->tracked, targetTracked);
    // No resolver scope is open here, so reading a reference throws instead of leaving the field
    // empty without notice.
    EXPECT_THROW(p->GetComponentType().readFields(*p, ParseJson(R"({"target":"$Target"})")), InvalidOperationError);
    EXPECT_EQ(o->GetComponent("Tracked"), c);
    // Silences the log while the unknown type name is tried, which gives an empty reference rather
    // than an exception.
    SetLogHook([](std::string_view, std::string_view) {});
    EXPECT_FALSE(o->AddComponent("NoSuchType"));
    SetLogHook({});
    // Compares addresses: looking a type up by name gives the very record that its components
    // return.
    EXPECT_EQ(FindComponentType("Tracked"), &c->GetComponentType());
}
} // namespace

TEST(Transform, AWorldPositionUnderACollapsedParentKeepsThePlaceInTheParent) {
    auto parent = Object::Create("Popup");
    auto child = Object::Create("Coin", parent);
    parent->transform().localPosition = {100, 50, 0};
    // With the parent at scale 1 the local point is the plain difference: 130 - 100 = 30 and 70 -
    // 50 = 20, with z kept at 2.
    child->transform().SetPosition({130, 70, 2});
    EXPECT_EQ(child->transform().localPosition, (Vec3{30, 20, 2}));
    // Grown from a zero scale, as a popup's entrance starts: no local point reaches a world point yet.
    parent->transform().localScale = {0, 0, 1};
    // With x and y scaled to zero the request cannot be turned into a local point, so the earlier
    // (30, 20) is kept. The z scale is still 1, so z moves to 3.
    EXPECT_NO_THROW(child->transform().SetPosition({400, 400, 3}));
    EXPECT_EQ(child->transform().localPosition, (Vec3{30, 20, 3}));
    parent->transform().localScale = {2, 2, 1};
    // Once the scale is 2 the conversion works again: (140 - 100) / 2 = 20 and (90 - 50) / 2 = 20.
    child->transform().SetPosition({140, 90, 3});
    EXPECT_EQ(child->transform().localPosition, (Vec3{20, 20, 3}));
    Destroy(parent);
}
