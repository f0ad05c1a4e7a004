/*
 * Queues scene loads and unloads in World::loads and works them off from the front as
 * scene_steps::Advance is called. A load is first built, when the registered sources fill a scene
 * that isn't activated yet, then activated, which puts it in World::scenes and wakes its objects.
 * The SceneLoad given to the caller is shared with the job and reports how far it has come. Jobs
 * keep their order, so a load held at the front holds back those behind it.
 */
#include "engine/scene/Scene.h"

#include "base/Errors.h"
#include "engine/scene/SceneSteps.h"
#include "engine/scene/World.h"

/// Reaches the private parts of scene handles and loads.
class SceneAccess {
public:
    static Scene Make(const std::shared_ptr<SceneData>& d) {
        Scene s;
        s.data = d;
        return s;
    }
    static std::shared_ptr<SceneData> Data(const Scene& s) { return s.data.lock(); }
    static void Progress(SceneLoad& l, float p) { l.progress = p; }
    // Also ends unloads and failed loads: they pass an empty scene, so whoever waits for the load
    // goes on and finds Result() invalid.
    static void Finish(SceneLoad& l, Scene result) {
        l.progress = 1;
        l.done = true;
        l.result = result;
    }
    static void Target(SceneBuilder& b, Scene s) { b.target = s; }
};

namespace {
struct Sources {
    std::vector<SceneSource> list;
};
// Made on the first call, so a source may be registered from another file's static initialiser,
// whatever order those run in.
Sources& TheSources() {
    static Sources s;
    return s;
}
Event<Scene, LoadSceneMode>& LoadedEvent() {
    static Event<Scene, LoadSceneMode> e;
    return e;
}
Event<Scene>& UnloadedEvent() {
    static Event<Scene> e;
    return e;
}
Event<Scene, Scene>& ActiveChangedEvent() {
    static Event<Scene, Scene> e;
    return e;
}

// The caller must hold its own pointer, not one inside w.scenes, as the erase would change `s`
// itself. That pointer also lets listeners of the unloaded event still read the scene's name. The
// roots are copied because DestroyNow detaches each from s->roots.
void DestroyScene(const std::shared_ptr<SceneData>& s) {
    for (auto& root : std::vector(s->roots))
        ObjectAccess::DestroyNow(*root);
    auto& w = TheWorld();
    std::erase(w.scenes, s);
    object_detail::StructureChanged();
    if (w.activeScene.lock() == s) w.activeScene.reset();
    UnloadedEvent()(SceneAccess::Make(s));
}

bool Build(SceneLoadJob& job) {
    auto& w = TheWorld();
    job.scene = std::make_shared<SceneData>();
    job.scene->name = job.name;
    SceneBuilder builder;
    SceneAccess::Target(builder, SceneAccess::Make(job.scene));
    auto previous = w.buildingScene;
    // Makes World::TargetScene answer this scene while the sources run, so new roots made without
    // the builder land in it too. The former value is put back on both ways out.
    w.buildingScene = job.scene;
    bool known = false;
    try {
        for (auto& source : std::vector(TheSources().list)) {
            known = source(job.name, builder);
            if (known) break;
        }
    } catch (...) {
        w.buildingScene = previous;
        LogCurrentException("Loading scene " + job.name);
        return false;
    }
    w.buildingScene = previous;
    if (!known) LogError("Scene '" + job.name + "' couldn't be loaded: no source knows it");
    return known;
}

void Activate(SceneLoadJob& job) {
    auto& w = TheWorld();
    if (job.mode == LoadSceneMode::Single)
        for (auto& s : std::vector(w.scenes))
            if (s != job.scene) DestroyScene(s);
    w.scenes.push_back(job.scene);
    // Must come before SetActiveScene, which refuses a scene that isn't activated, and before
    // Refresh, which keeps roots inactive until this is set.
    job.scene->activated = true;
    object_detail::StructureChanged();
    Scene scene = SceneAccess::Make(job.scene);
    if (job.mode == LoadSceneMode::Single || !w.activeScene.lock()) SceneManager::SetActiveScene(scene);
    for (auto& root : std::vector(job.scene->roots))
        ObjectAccess::Refresh(*root);
    // Finished after the roots have been refreshed and before the event, so listeners already find
    // the load done.
    SceneAccess::Finish(*job.load, scene);
    LoadedEvent()(scene, job.mode);
}
} // namespace

bool Scene::IsLoaded() const {
    auto d = data.lock();
    return d && d->activated;
}

std::string Scene::Name() const {
    auto d = data.lock();
    return d ? d->name : std::string();
}

List<Ref<Object>> Scene::RootObjects() const {
    List<Ref<Object>> r;
    if (auto d = data.lock())
        for (auto& o : d->roots)
            r.Add(Ref<Object>(o));
    return r;
}

Ref<Object> SceneBuilder::CreateRoot(std::string name) {
    auto o = ObjectAccess::Make(std::move(name));
    auto d = SceneAccess::Data(target);
    if (!d) throw InvalidOperationError("The scene being built is gone");
    ObjectAccess::Place(o, nullptr, d);
    // During a build the scene isn't activated, so this leaves the root inactive and runs no
    // hooks; Activate refreshes it again later.
    ObjectAccess::Refresh(*o);
    return Ref<Object>(o);
}

void SceneManager::RegisterSceneSource(SceneSource source) {
    TheSources().list.push_back(std::move(source));
}

void SceneManager::RegisterScene(std::string name, std::function<void(SceneBuilder&)> build) {
    // When two scenes are registered under one name the earlier one wins, since Build stops at the
    // first source that answers true.
    RegisterSceneSource([name = std::move(name), build = std::move(build)](std::string_view wanted, SceneBuilder& b) {
        if (wanted != name) return false;
        build(b);
        return true;
    });
}

Shared<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto load = MakeShared<SceneLoad>();
    TheWorld().loads.push_back(SceneLoadJob{std::string(name), mode, false, load, nullptr});
    return load;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    LoadSceneAsync(name, mode);
}

Shared<SceneLoad> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto load = MakeShared<SceneLoad>();
    // The name is looked up only when the job reaches the front, so an unload queued behind a load
    // of the same scene finds it. An unknown name just ends the job.
    TheWorld().loads.push_back(SceneLoadJob{std::string(name), LoadSceneMode::Additive, true, load, nullptr});
    return load;
}

Scene SceneManager::CreateScene(std::string_view name) {
    auto d = std::make_shared<SceneData>();
    d->name = std::string(name);
    d->activated = true;
    auto& w = TheWorld();
    w.scenes.push_back(d);
    object_detail::StructureChanged();
    if (!w.activeScene.lock()) w.activeScene = d;
    return SceneAccess::Make(d);
}

Scene SceneManager::ActiveScene() {
    return SceneAccess::Make(TheWorld().ActiveSceneData());
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    auto d = SceneAccess::Data(scene);
    if (!d || !d->activated) return false;
    auto& w = TheWorld();
    auto old = w.activeScene.lock();
    if (old == d) return true;
    // Set before the event, so listeners asking for the active scene get the new one. If none was
    // active, the old scene they are given is invalid.
    w.activeScene = d;
    ActiveChangedEvent()(SceneAccess::Make(old), scene);
    return true;
}

int SceneManager::SceneCount() {
    return static_cast<int>(TheWorld().scenes.size());
}

Scene SceneManager::SceneAt(int index) {
    auto& scenes = TheWorld().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) ThrowIndexError(index, scenes.size());
    return SceneAccess::Make(scenes[index]);
}

Scene SceneManager::SceneByName(std::string_view name) {
    for (auto& s : TheWorld().scenes)
        if (s->name == name) return SceneAccess::Make(s);
    return {};
}

bool SceneManager::IsLoading(std::string_view name) {
    for (const auto& job : TheWorld().loads)
        if (!job.unload && job.name == name) return true;
    return false;
}

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() {
    return LoadedEvent();
}
Event<Scene>& SceneManager::SceneUnloaded() {
    return UnloadedEvent();
}
Event<Scene, Scene>& SceneManager::ActiveSceneChanged() {
    return ActiveChangedEvent();
}

namespace {
/// Builds the load at the front of the queue, or ends it without a scene when no source builds it.
void BuildFront(World& w) {
    auto& job = w.loads.front();
    if (!Build(job)) {
        auto load = job.load;
        w.loads.erase(w.loads.begin());
        SceneAccess::Finish(*load, {});
        return;
    }
    SceneAccess::Progress(*job.load, SceneLoad::builtProgress);
}

/// Unloads the scene the job at the front of the queue names, and ends that job.
void UnloadFront(World& w) {
    auto target = SceneAccess::Data(SceneManager::SceneByName(w.loads.front().name));
    auto load = w.loads.front().load;
    w.loads.erase(w.loads.begin());
    if (target) {
        // Asked before DestroyScene clears it. A listener of the unloaded event may have made
        // another scene active by the check below, and that one is kept.
        bool wasActive = w.activeScene.lock() == target;
        DestroyScene(target);
        // The first scene still loaded takes the active one's place, so that objects made next land in a scene
        // that someone unloads.
        if (wasActive && !w.activeScene.lock()) {
            for (auto& s : w.scenes)
                if (s->activated) {
                    w.activeScene = s;
                    ActiveChangedEvent()(SceneAccess::Make(target), SceneAccess::Make(s));
                    break;
                }
        }
    }
    SceneAccess::Finish(*load, {});
}

/// Activates the built load at the front of the queue. What waits right behind goes on in the same frame: an unload
/// is done, so that a loading scene leaves in the frame the scene it waited for comes; a load is built (and waits
/// for the next frame to be activated), so that scenes loaded together (a world and its interface) are ready a frame
/// each sooner.
void ActivateFront(World& w) {
    // Moved out before anything runs: hooks and listeners may queue more loads, which can move the
    // vector's elements.
    SceneLoadJob taken = std::move(w.loads.front());
    w.loads.erase(w.loads.begin());
    Activate(taken);
    if (w.loads.empty()) return;
    if (w.loads.front().unload)
        UnloadFront(w);
    else if (!w.loads.front().scene)
        BuildFront(w);
}
} // namespace

// With the default settings a load at the front takes two calls: the first builds it and sets
// progress to 0.9, the second activates it and sets 1. With activateWhenBuilt one call does both.
void scene_steps::Advance() {
    auto& w = TheWorld();
    if (w.loads.empty()) return;
    auto& job = w.loads.front();
    if (job.unload) {
        UnloadFront(w);
        return;
    }
    if (!job.scene) {
        BuildFront(w);
        // Read anew from the queue, as a failed build has removed its job and left `job` dangling.
        // The front may now be a different job, which then waits for the next call.
        if (w.loads.empty() || w.loads.front().unload || !w.loads.front().scene ||
            !w.loads.front().load->activateWhenBuilt || !w.loads.front().load->allowSceneActivation)
            return;
    } else if (!job.load->allowSceneActivation) {
        return;
    }
    ActivateFront(w);
}
