#pragma once
// Engine-internal state of the running world: scenes, per-frame lists, routines, delayed
// calls and the objects waiting to be freed. Game code never includes this header.
#include "engine/routines/RoutineTask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SceneData {
    std::string name;
    std::vector<std::shared_ptr<Object>> roots;
    bool activated = false;
};

struct SceneLoadJob {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    Shared<SceneLoad> load;
    std::shared_ptr<SceneData> scene;
};

struct HookEntry {
    std::weak_ptr<Component> component;
    std::uint64_t serial = 0;
};

struct InvokeEntry {
    std::weak_ptr<Component> component;
    std::string name;
    double due = 0;
    float rate = 0;
    bool repeating = false;
    bool cancelled = false;
    std::int64_t frame = 0;
};

struct PendingDestroy {
    std::weak_ptr<Object> object;
    std::weak_ptr<Component> component;
    double due = 0;
};

struct LaterEntry {
    std::weak_ptr<Component> component;
    std::function<void()> work;
};

struct World {
    std::vector<std::shared_ptr<SceneData>> scenes;
    std::shared_ptr<SceneData> keptScene;
    /// Holds template roots; never activated and never searched.
    std::shared_ptr<SceneData> templates = std::make_shared<SceneData>();
    std::weak_ptr<SceneData> activeScene;
    std::weak_ptr<SceneData> buildingScene;
    std::vector<SceneLoadJob> loads;

    std::vector<HookEntry> updates, fixedUpdates, lateUpdates;
    std::vector<std::weak_ptr<Component>> pendingStarts;
    std::vector<InvokeEntry> invokes;
    std::vector<PendingDestroy> destroys;
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    /// Work put off to the frames after it (Component::RunLater), oldest first.
    std::deque<LaterEntry> later;
    std::vector<std::shared_ptr<const void>> graveyard;

    /// Game time not yet spent on fixed steps.
    double fixedStepTime = 0;

    bool quitRequested = false;
    bool quitHandled = false;
    bool minimised = false;

    std::shared_ptr<SceneData> ActiveSceneData();
    /// Where a new root object goes: the scene being built, else the active scene.
    std::shared_ptr<SceneData> TargetScene();
};

World& TheWorld();

namespace object_detail {
/// Changes whenever a component is enabled or disabled, an object is shown, hidden or moves in the hierarchy, or a
/// scene comes or goes: a search of the loaded objects for enabled components answers the same while it stays. (Tags
/// are set as objects load, before they are shown.)
std::uint64_t Structure();
/// A change of the structure at `at` (its components, children, activity or place): the count moves, and `at` and
/// every object above it are stamped with it. Without an object (a scene or a scene's roots changed), the count alone.
void StructureChanged(const Object* at = nullptr);
/// The count when something in the object's subtree (itself included) last changed structure, or later: while it
/// stays, a walk of that subtree finds the same objects, components and activity. A fresh object never answers what
/// another did before it, so a subtree kept by its object's address is told apart from one made later there.
std::uint64_t Subtree(const Object& o);
/// The count when the object itself last changed structure (its components, their being enabled, its activity or its
/// parent), or later; a fresh object answers a count no other did before it.
std::uint64_t Own(const Object& o);
/// The count when the roots of the loaded scenes last changed (a root came, went or moved, or a scene came or went),
/// or later: while it stays, a walk of the roots meets the same objects in the same order.
std::uint64_t Roots();
/// A change of the roots: the structure count moves too.
void RootsChanged();
} // namespace object_detail

/// Calls the protected hooks of components and keeps their engine state.
class ComponentAccess {
public:
    static void Activate(Component& c);
    static void Deactivate(Component& c);
    static void Start(Component& c);
    static void Call(Component& c, std::string_view hook, void (Component::*method)());
    static void CallBool(Component& c, std::string_view hook, void (Component::*method)(bool), bool value);
    static void Destroy(Component& c);
    static void End(Component& c) { c.EndLifetime(); }
    static void SetOwner(Component& c, const std::shared_ptr<Object>& owner) {
        c.owner = owner;
        c.ownerObject = owner.get();
    }
    static void CopyState(const Component& from, Component& to) { to.enabled = from.enabled; }
    static bool Started(const Component& c) { return c.started; }
    static bool EnabledNow(const Component& c) { return c.enabledNow; }
    static std::uint64_t Serial(const Component& c) { return c.enableSerial; }
    static std::vector<std::weak_ptr<RoutineTask>>& Routines(Component& c) { return c.routines; }
    static void ParentChanged(Component& c) {
        Call(c, "OnTransformParentChanged", &Component::OnTransformParentChanged);
    }
    static void ChildrenChanged(Component& c) {
        Call(c, "OnTransformChildrenChanged", &Component::OnTransformChildrenChanged);
    }
    static void Update(Component& c) { Call(c, "Update", &Component::Update); }
    static void FixedUpdate(Component& c) { Call(c, "FixedUpdate", &Component::FixedUpdate); }
    static void LateUpdate(Component& c) { Call(c, "LateUpdate", &Component::LateUpdate); }
    static void Pause(Component& c, bool v) { CallBool(c, "OnApplicationPause", &Component::OnApplicationPause, v); }
    static void Focus(Component& c, bool v) { CallBool(c, "OnApplicationFocus", &Component::OnApplicationFocus, v); }
    static void QuitHook(Component& c) { Call(c, "OnApplicationQuit", &Component::OnApplicationQuit); }
};

/// Changes the hierarchy and activity of objects.
class ObjectAccess {
public:
    static std::shared_ptr<Object> Make(std::string name);
    /// Puts a detached object under `parent`, or at the end of `scene`'s roots.
    static void Place(const std::shared_ptr<Object>& o, const std::shared_ptr<Object>& parent,
                      const std::shared_ptr<SceneData>& scene);
    static void Detach(Object& o);
    /// Recomputes activity below `o` and runs the hooks that a change calls for.
    static void Refresh(Object& o);
    static void RefreshBelow(Object& o, bool parentActive);
    static void DestroyNow(Object& o);
    static std::shared_ptr<Object> CloneTree(const Object& source, component_detail::CopyMap& copies,
                                             std::vector<std::shared_ptr<Component>>& made);
    static std::shared_ptr<SceneData> SceneOf(const Object& o);
    static std::vector<std::shared_ptr<Component>>& Components(Object& o) { return o.components; }
    static std::vector<std::shared_ptr<Object>>& Children(Object& o) { return o.children; }
    /// The live parent, or nullptr for a root or under a destroyed parent; it makes no reference, for the walks
    /// up the hierarchy that every placement asks for.
    static const Object* ParentObject(const Object& o) { return o.parentObject; }
    static const Object* LiveParent(const Object& o) {
        const Object* p = o.parentObject;
        return p && !p->Ended() ? p : nullptr;
    }
    static bool ActiveSelf(const Object& o) { return o.activeSelf; }
    static std::uint64_t& SubtreeStamp(const Object& o) { return const_cast<Object&>(o).subtreeStructure; }
    static std::uint64_t& OwnStamp(const Object& o) { return const_cast<Object&>(o).ownStructure; }
    static void SetQueued(Object& o, bool v) { o.destroyQueued = v; }
    static bool Queued(const Object& o) { return o.destroyQueued; }
    static void End(Object& o) { o.EndLifetime(); }
};
