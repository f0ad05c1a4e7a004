/*
 * Keeps the one World and carries out changes to its objects and components. Refresh works out
 * whether an object is active and RefreshBelow passes a change down the tree, where
 * ComponentAccess switches components on or off, runs their hooks and fills the per-frame lists.
 * Hooks may change what is being walked, so the code walks copies and holds shared pointers.
 * Destroyed things are parked in the graveyard, which keeps their memory valid past the call.
 */
#include "engine/scene/World.h"

#include "base/Errors.h"

World& TheWorld() {
    static World world;
    return world;
}

std::shared_ptr<SceneData> World::ActiveSceneData() {
    if (auto s = activeScene.lock()) return s;
    // There is always a scene to put objects in.
    auto s = std::make_shared<SceneData>();
    s->name = "Untitled";
    s->activated = true;
    scenes.push_back(s);
    object_detail::StructureChanged();
    activeScene = s;
    return s;
}

std::shared_ptr<SceneData> World::TargetScene() {
    if (auto s = buildingScene.lock()) return s;
    return ActiveSceneData();
}

// ---- components ----

void ComponentAccess::Call(Component& c, std::string_view hook, void (Component::*method)()) {
    // A throwing hook is logged under its type and hook name and goes no further, so the walk that
    // called it carries on with the rest.
    try {
        (c.*method)();
    } catch (...) {
        LogCurrentException(std::string(c.GetComponentType().name) + "." + std::string(hook));
    }
}

void ComponentAccess::CallBool(Component& c, std::string_view hook, void (Component::*method)(bool), bool value) {
    try {
        (c.*method)(value);
    } catch (...) {
        LogCurrentException(std::string(c.GetComponentType().name) + "." + std::string(hook));
    }
}

void ComponentAccess::Activate(Component& c) {
    auto keep = c.shared_from_this();
    if (c.Ended()) return;
    if (!c.awoken) {
        // Set before the call, so an Awake that leads back here isn't run twice. A disabled
        // component gets its Awake too, since `enabled` is checked only afterwards.
        c.awoken = true;
        Call(c, "Awake", &Component::Awake);
    }
    auto o = c.owner.lock();
    // Checked after Awake, which may have ended, disabled or already enabled the component, or
    // hidden its object.
    if (c.Ended() || !o || !o->ActiveInHierarchy() || !c.enabled || c.enabledNow) return;
    c.enabledNow = true;
    // Counted at enabling and at disabling, so old list entries go stale without being removed:
    // enabled at serial 5, disabled at 6 and enabled again at 7, the component gets an entry with
    // 7, and the one with 5 no longer matches.
    ++c.enableSerial;
    auto& w = TheWorld();
    object_detail::StructureChanged(o.get());
    unsigned hooks = c.GetComponentType().hooks;
    if (hooks & ComponentType::HookUpdate) w.updates.push_back({keep, c.enableSerial});
    if (hooks & ComponentType::HookFixedUpdate) w.fixedUpdates.push_back({keep, c.enableSerial});
    if (hooks & ComponentType::HookLateUpdate) w.lateUpdates.push_back({keep, c.enableSerial});
    if (!c.started && !c.startQueued) {
        c.startQueued = true;
        w.pendingStarts.push_back(keep);
    }
    Call(c, "OnEnable", &Component::OnEnable);
}

void ComponentAccess::Deactivate(Component& c) {
    if (!c.enabledNow) return;
    auto keep = c.shared_from_this();
    c.enabledNow = false;
    ++c.enableSerial;
    object_detail::StructureChanged(c.owner.expired() ? nullptr : c.ownerObject);
    Call(c, "OnDisable", &Component::OnDisable);
}

void ComponentAccess::Start(Component& c) {
    // Cleared even when Start can't run now: a component disabled before its turn is queued again
    // when it is next enabled.
    c.startQueued = false;
    if (c.started || !c.enabledNow || c.Ended()) return;
    c.started = true;
    Call(c, "Start", &Component::Start);
}

void ComponentAccess::Destroy(Component& c) {
    if (c.Ended()) return;
    auto keep = c.shared_from_this();
    // A disabled component going changes what a search for the first of its type finds, too.
    object_detail::StructureChanged(c.owner.expired() ? nullptr : c.ownerObject);
    Deactivate(c);
    c.StopAllRoutines();
    if (c.awoken) Call(c, "OnDestroy", &Component::OnDestroy);
    c.EndLifetime();
    if (auto o = c.owner.lock()) std::erase(ObjectAccess::Components(*o), keep);
    TheWorld().graveyard.push_back(keep);
}

// ---- objects ----

std::shared_ptr<Object> ObjectAccess::Make(std::string name) {
    return std::make_shared<Object>(std::move(name));
}

// `scene` is used only without a parent and must not be null then; a child stores no scene, as
// SceneOf finds it at the root. Activity isn't touched here, so a Refresh has to follow.
void ObjectAccess::Place(const std::shared_ptr<Object>& o, const std::shared_ptr<Object>& parent,
                         const std::shared_ptr<SceneData>& scene) {
    if (parent) {
        o->parent = parent;
        o->parentObject = parent.get();
        o->scene.reset();
        parent->children.push_back(o);
    } else {
        o->parent.reset();
        o->parentObject = nullptr;
        o->scene = scene;
        scene->roots.push_back(o);
        object_detail::RootsChanged();
    }
    // Stamped from the object up through its new parents.
    object_detail::StructureChanged(o.get());
}

void ObjectAccess::Detach(Object& o) {
    // Stamped while the parent link still stands, so that the parents losing the object are
    // marked.
    object_detail::StructureChanged(o.parent.expired() ? nullptr : o.parentObject);
    auto self = o.shared_from_this();
    if (auto p = o.parent.lock()) {
        std::erase(p->children, self);
    } else if (auto s = o.scene.lock()) {
        std::erase(s->roots, self);
        object_detail::RootsChanged();
    }
    o.parent.reset();
    o.parentObject = nullptr;
    o.scene.reset();
}

std::shared_ptr<SceneData> ObjectAccess::SceneOf(const Object& o) {
    const Object* at = &o;
    while (auto p = at->parent.lock())
        at = p.get();
    return at->scene.lock();
}

void ObjectAccess::Refresh(Object& o) {
    bool parentActive;
    if (auto p = o.parent.lock()) {
        parentActive = p->activeInHierarchy;
    } else {
        auto s = o.scene.lock();
        parentActive = s && s->activated;
    }
    RefreshBelow(o, parentActive);
}

namespace {
/// The copies of an object's components and children that a refresh walks (its hooks may add or remove either), in
/// storage kept from call to call: one pair for each depth of refreshes running inside one another.
struct RefreshCopies {
    std::vector<std::shared_ptr<Component>> components;
    std::vector<std::shared_ptr<Object>> children;
};

class HeldCopies {
public:
    explicit HeldCopies(Object& o) {
        thread_local std::vector<std::unique_ptr<RefreshCopies>> kept;
        // The outermost refresh uses pair 0; one started by its hooks finds depth 1 and makes or
        // reuses pair 1. Pairs are held by pointer, so growing the list doesn't move the one an
        // outer refresh is walking.
        if (depth == kept.size()) kept.push_back(std::make_unique<RefreshCopies>());
        copies = kept[depth++].get();
        copies->components = ObjectAccess::Components(o);
        copies->children = ObjectAccess::Children(o);
    }
    // Let go as the copies of a call's own would go: the children first.
    ~HeldCopies() {
        copies->children.clear();
        copies->components.clear();
        // Lowered last: if letting the copies go starts another refresh, that one takes the next
        // pair and not this one.
        --depth;
    }
    HeldCopies(const HeldCopies&) = delete;
    HeldCopies& operator=(const HeldCopies&) = delete;
    const std::vector<std::shared_ptr<Component>>& Components() const { return copies->components; }
    const std::vector<std::shared_ptr<Object>>& Children() const { return copies->children; }

private:
    static thread_local inline std::size_t depth = 0;
    RefreshCopies* copies = nullptr;
};
} // namespace

void ObjectAccess::RefreshBelow(Object& o, bool parentActive) {
    bool now = parentActive && o.activeSelf && !o.Ended();
    // Children take their activity from this object, so when it doesn't change nothing below needs
    // a visit.
    if (now == o.activeInHierarchy) return;
    auto keep = o.shared_from_this();
    o.activeInHierarchy = now;
    HeldCopies held(o);
    const auto& comps = held.Components();
    const auto& kids = held.Children();
    if (now) {
        for (auto& c : comps) {
            // A hook may have hidden the object again. The nested refresh has then switched its
            // parts off, and going on would still run Awake on the remaining components.
            if (!o.activeInHierarchy) return;
            ComponentAccess::Activate(*c);
        }
        for (auto& k : kids) {
            if (!o.activeInHierarchy) return;
            // A hook may have moved the child elsewhere, where its activity no longer depends on
            // this object.
            if (k->parent.lock() == keep) RefreshBelow(*k, true);
        }
    } else {
        for (auto& c : comps) {
            ComponentAccess::Deactivate(*c);
            c->StopAllRoutines();
        }
        for (auto& k : kids)
            if (k->parent.lock() == keep) RefreshBelow(*k, false);
    }
}

namespace {
// Ends the components first, then the children, then the object itself. Children stay linked to
// their parents, so the graveyard entry DestroyNow makes for the top object keeps the tree below
// it.
void CallOnDestroy(Object& o) {
    for (auto& c : std::vector(ObjectAccess::Components(o)))
        ComponentAccess::Destroy(*c);
    for (auto& k : std::vector(ObjectAccess::Children(o)))
        if (!k->Ended()) CallOnDestroy(*k);
    ObjectAccess::End(o);
}
} // namespace

void ObjectAccess::DestroyNow(Object& o) {
    if (o.Ended()) return;
    auto keep = o.shared_from_this();
    // Switches the tree off first, so OnDisable has run throughout it before the first OnDestroy.
    RefreshBelow(o, false);
    CallOnDestroy(o);
    auto parent = o.parent.lock();
    Detach(o);
    TheWorld().graveyard.push_back(keep);
    if (parent && !parent->Ended())
        for (auto& c : std::vector(parent->components))
            ComponentAccess::ChildrenChanged(*c);
}

// Builds a copy of the tree that has no place yet and runs no hooks; the caller still has to place
// and refresh it. `copies` pairs each source with its copy, and `made` lists an object's own
// components before its children's. Ended components and children are left out, as are component
// types without `create`.
std::shared_ptr<Object> ObjectAccess::CloneTree(const Object& source, component_detail::CopyMap& copies,
                                                std::vector<std::shared_ptr<Component>>& made) {
    auto o = Make(source.name);
    o->activeSelf = source.activeSelf;
    o->layer = source.layer;
    o->tag = source.tag;
    o->transformData.localPosition = source.transformData.localPosition;
    o->transformData.localRotation = source.transformData.localRotation;
    o->transformData.localScale = source.transformData.localScale;
    copies[&source] = o;
    for (auto& c : source.components) {
        if (c->Ended()) continue;
        const auto& type = c->GetComponentType();
        if (!type.create) continue;
        auto copy = type.create();
        type.copyFields(*c, *copy);
        ComponentAccess::CopyState(*c, *copy);
        ComponentAccess::SetOwner(*copy, o);
        o->components.push_back(copy);
        copies[c.get()] = copy;
        made.push_back(copy);
    }
    for (auto& k : source.children) {
        if (k->Ended()) continue;
        auto child = CloneTree(*k, copies, made);
        child->parent = o;
        child->parentObject = o.get();
        o->children.push_back(child);
    }
    return o;
}
