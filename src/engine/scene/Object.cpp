/*
 * Builds, moves, searches, copies and queues for destruction the objects of the scene tree.
 * Placement has a fixed order: the object is made or cloned, Place links it under a parent or into
 * a scene, and Refresh comes last, once links and transform are final. Searches start at the
 * scenes' roots in WalkRoots and descend depth-first through Visit until a visitor answers false.
 * Alongside, one growing counter stamps changes on objects, their ancestors and the roots, so a
 * caller can compare a stamp it kept with the current one instead of searching again.
 */
#include "engine/scene/Object.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <limits>

namespace {
// Never reset, also not with the world, so that an answer kept from before can never look current.
std::uint64_t structure = 0;
/// The count when a subtree's stamp was last read. An object stamped after it has every object above it stamped after
/// it too (each change stamps its way up from where it happened, and an object placed under a parent stamps from the
/// parent up), so a stamping that meets one may stop there: whoever read a stamp before sees the change either way.
std::uint64_t subtreeRead = 0;
/// The count at the last change of the roots.
std::uint64_t rootsStructure = 0;
} // namespace

// A new object counts as a change of its own. ownStructure can copy subtreeStructure because the
// header declares that member first, and members are initialised in declaration order.
Object::Object(std::string name)
    : name(std::move(name)), subtreeStructure(++structure), ownStructure(subtreeStructure) {}
Object::~Object() {
    // A child kept alive elsewhere outlives this object: its plain pointer to it must not.
    for (auto& k : children)
        if (k->parentObject == this) k->parentObject = nullptr;
}

Ref<Object> Object::Create(std::string name, const Ref<Object>& parent) {
    auto o = ObjectAccess::Make(std::move(name));
    auto p = parent ? parent->shared_from_this() : nullptr;
    // A new object gets either a parent or a scene, not both: the target scene is passed only when
    // there is no parent.
    ObjectAccess::Place(o, p, p ? nullptr : TheWorld().TargetScene());
    ObjectAccess::Refresh(*o);
    return Ref<Object>(o);
}

// Without a Refresh, activeInHierarchy keeps its initial false. WalkRoots visits only the loaded
// scenes and the kept one, so even searches that include inactive objects do not start from the
// templates.
Ref<Object> Object::CreateTemplate(std::string name) {
    auto o = ObjectAccess::Make(std::move(name));
    ObjectAccess::Place(o, nullptr, TheWorld().templates);
    return Ref<Object>(o);
}

namespace {
// Matches parts[at] against the direct children and recurses with the next part; once the parts
// are used up, `from` is itself the answer. It backtracks: for "A/B/C", when the first B under A
// has no C, a later sibling B is tried too.
Ref<Object> FindPath(const Object& from, const std::vector<std::string>& parts, std::size_t at, bool activeOnly) {
    if (at == parts.size()) return Ref<Object>(std::const_pointer_cast<Object>(from.shared_from_this()));
    for (auto& k : object_detail::ChildrenOf(from)) {
        if (k->Ended() || k->Name() != parts[at] || (activeOnly && !k->ActiveInHierarchy())) continue;
        if (auto r = FindPath(*k, parts, at + 1, activeOnly)) return r;
    }
    return {};
}
} // namespace

Ref<Object> Object::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) {
        Ref<Object> found;
        object_detail::ForEachObject(false, [&](Object& o) {
            if (o.Name() == nameOrPath) found = o.Self();
            return !found;
        });
        return found;
    }
    // A leading slash ties the path to a root: "/A/B" accepts only an A without a parent, while
    // "A/B" accepts an active A at any depth. The walk has already matched parts[0], so FindPath
    // goes on from part 1.
    bool rooted = nameOrPath.starts_with('/');
    auto parts = Split(rooted ? nameOrPath.substr(1) : nameOrPath, '/');
    Ref<Object> found;
    object_detail::ForEachObject(false, [&](Object& o) {
        if (o.Name() == parts[0] && (!rooted || !o.Parent())) found = FindPath(o, parts, 1, true);
        return !found;
    });
    return found;
}

void Object::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    // Stamped before Refresh, so hooks that run during the activation already read the new count.
    object_detail::StructureChanged(this);
    if (!Ended()) ObjectAccess::Refresh(*this);
}

// Layers are not part of the structure counts, so this stamps nothing.
void Object::SetLayer(int value, bool includeChildren) {
    layer = value;
    if (includeChildren)
        for (auto& k : children)
            k->SetLayer(value, true);
}

void Object::SetParent(const Ref<Object>& newParent, bool worldPositionStays) {
    auto self = shared_from_this();
    std::shared_ptr<Object> target = newParent ? newParent->shared_from_this() : nullptr;
    // A null target equal to a null parent is a no-op only while the object still has a scene; one
    // with neither goes on and is placed as a root.
    if (target == parent.lock() && (target || !scene.expired())) return;
    // Climbs from the target to its root, and throws before anything has been changed.
    for (auto at = target; at; at = at->parent.lock())
        if (at == self) throw ArgumentError("An object cannot be parented under itself or its children", "parent");
    // World values and the home scene are read before Detach and Place change the links they come
    // from. An object that loses its parent thereby becomes a root of the scene it was in.
    Vec3 position = transformData.Position();
    float rotation = transformData.Rotation();
    Vec3 scale = transformData.LossyScale();
    auto oldParent = parent.lock();
    auto home = ObjectAccess::SceneOf(*this);
    ObjectAccess::Detach(*this);
    ObjectAccess::Place(self, target, target ? nullptr : (home ? home : TheWorld().TargetScene()));
    if (worldPositionStays) {
        transformData.SetRotation(rotation);
        Vec3 parentScale = target ? target->transformData.LossyScale() : Vec3::One();
        // Turns world scale into local scale per axis: world 6 under a parent scale of 2 gives
        // local 3. A parent scale of 0 cannot be divided out, so the world value is taken as it
        // is.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        transformData.localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                    divide(scale.z, parentScale.z)};
        transformData.SetPosition(position);
    }
    ObjectAccess::Refresh(*this);
    // Collected in full before the first call, since a handler may change the hierarchy or the
    // component lists; the shared pointers keep the components alive meanwhile.
    std::vector<std::shared_ptr<Component>> notify;
    ForSelfAndDescendants(true, [&](const Object& o) {
        for (auto& c : o.components)
            notify.push_back(c);
        return true;
    });
    for (auto& c : notify)
        ComponentAccess::ParentChanged(*c);
    // The two parents cannot be the same object here, because an unchanged parent returned early,
    // so neither is told twice. Each component list is copied, as a handler may add to it.
    for (auto& p : {oldParent, target})
        if (p && !p->Ended())
            for (auto& c : std::vector(p->components))
                ComponentAccess::ChildrenChanged(*c);
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) ThrowIndexError(index, children.size());
    return Ref<Object>(children[index]);
}

List<Ref<Object>> Object::Children() const {
    List<Ref<Object>> r;
    for (auto& k : children)
        r.Add(Ref<Object>(k));
    return r;
}

namespace {
// The list that holds the object's place among its siblings: the parent's children, or the scene's
// roots for an object without a parent. Null when it has neither.
std::vector<std::shared_ptr<Object>>* Siblings(Object& o, const std::weak_ptr<Object>& parent,
                                               const std::weak_ptr<SceneData>& scene) {
    if (auto p = parent.lock()) return &ObjectAccess::Children(*p);
    if (auto s = scene.lock()) return &s->roots;
    return nullptr;
}
} // namespace

// Answers 0 also for an object that is in no list, so 0 alone does not prove that it has siblings
// after it.
int Object::SiblingIndex() const {
    auto* list = Siblings(const_cast<Object&>(*this), parent, scene);
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    auto* list = Siblings(*this, parent, scene);
    if (!list) return;
    // For a root parentObject is null, which records the change as one of the roots.
    object_detail::StructureChanged(parentObject);
    // The list may hold the last owning pointer, so this one keeps the object alive between erase
    // and insert.
    auto self = shared_from_this();
    std::erase(*list, self);
    // Clamped after the erase, so the index is the final position: moving A to 2 in A, B, C, D
    // leaves B, C, D and gives B, C, A, D. Any index past the end appends.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, self);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// The first part must name a direct child: "B" does not find a B two levels down, "A/B" does.
Ref<Object> Object::FindChild(std::string_view path) const {
    if (path.empty()) return {};
    return FindPath(*this, Split(path, '/'), 0, false);
}

Ref<Object> Object::Root() {
    auto at = shared_from_this();
    while (auto p = at->parent.lock())
        at = p;
    return Ref<Object>(at);
}

// The climb starts at the object itself, so an object counts as a child of itself.
bool Object::IsChildOf(const Ref<Object>& ancestor) const {
    const Object* target = ancestor.TryGet();
    if (!target) return false;
    for (auto at = std::const_pointer_cast<Object>(shared_from_this()); at; at = at->parent.lock())
        if (at.get() == target) return true;
    return false;
}

Ref<Component> Object::AddComponent(const ComponentType& type) {
    if (!type.create) throw ArgumentError("Component type " + std::string(type.name) + " is abstract", "type");
    return Ref<Component>(object_detail::Attach(*this, type.create()));
}

// An unknown name is logged and answered with an empty reference, whereas an abstract type throws
// in the overload called below.
Ref<Component> Object::AddComponent(std::string_view typeName) {
    const auto* type = FindComponentType(typeName);
    if (!type) {
        LogError("Can't add component: no component type is named \"" + std::string(typeName) + "\"");
        return {};
    }
    return AddComponent(*type);
}

Ref<Component> Object::GetComponent(std::string_view typeName) const {
    const auto* type = FindComponentType(typeName);
    if (!type) return {};
    for (auto& c : components)
        if (!c->Ended() && c->GetComponentType().Is(*type)) return Ref<Component>(c);
    return {};
}

List<Ref<Component>> Object::Components() const {
    List<Ref<Component>> r;
    for (auto& c : components)
        if (!c->Ended()) r.Add(Ref<Component>(c));
    return r;
}

// ---- free functions ----

std::shared_ptr<Component> object_detail::Attach(Object& object, std::shared_ptr<Component> component) {
    if (object.Ended()) ThrowNullReference("destroyed object");
    // Owner and list entry are set before Activate, so hooks run by it can reach the object and
    // find the component on it. On an inactive object the activation is left for later.
    ComponentAccess::SetOwner(*component, object.shared_from_this());
    ObjectAccess::Components(object).push_back(component);
    // What a search for the first of a type finds changes also on an inactive object.
    object_detail::StructureChanged(&object);
    if (object.ActiveInHierarchy()) ComponentAccess::Activate(*component);
    return component;
}

// This is the live list, not a copy, and it may contain ended components. Adding a component while
// iterating over it can invalidate the iterators.
const std::vector<std::shared_ptr<Component>>& object_detail::ComponentsOf(const Object& object) {
    return ObjectAccess::Components(const_cast<Object&>(object));
}

const std::vector<std::shared_ptr<Object>>& object_detail::ChildrenOf(const Object& object) {
    return ObjectAccess::Children(const_cast<Object&>(object));
}

namespace {
// True means carry on, also for an object that was passed over; false ends the whole walk. Passing
// over an ended or inactive object leaves out everything below it.
bool Visit(Object& o, bool includeInactive, const std::function<bool(Object&)>& f) {
    if (o.Ended() || (!includeInactive && !o.ActiveInHierarchy())) return true;
    if (!f(o)) return false;
    // By index: a visitor may change the hierarchy, and a search must neither allocate nor pay
    // for counting references. Destroyed objects stay in memory until the end of the frame.
    auto& children = ObjectAccess::Children(o);
    for (std::size_t i = 0; i < children.size(); ++i)
        if (!Visit(*children[i], includeInactive, f)) return false;
    return true;
}
} // namespace

namespace {
/// Every root of the loaded scenes in order, by index and without copies: searches run every
/// frame and must not allocate. Answers false when `f` stopped the walk.
template <class F>
bool WalkRoots(F&& f) {
    auto& w = TheWorld();
    auto scene = [&](const std::shared_ptr<SceneData>& s) {
        if (!s->activated) return true;
        for (std::size_t i = 0; i < s->roots.size(); ++i)
            if (!f(*s->roots[i])) return false;
        return true;
    };
    for (std::size_t i = 0; i < w.scenes.size(); ++i) {
        // The copied pointer keeps the scene's data alive if a callback removes the scene from the
        // list. The kept scene is walked after all others.
        std::shared_ptr<SceneData> held = w.scenes[i];
        if (!scene(held)) return false;
    }
    if (auto kept = w.keptScene) return scene(kept);
    return true;
}
} // namespace

void object_detail::ForEachRoot(const std::function<void(Object&)>& f) {
    WalkRoots([&](Object& root) {
        f(root);
        return true;
    });
}

std::uint64_t object_detail::Structure() {
    return structure;
}

void object_detail::StructureChanged(const Object* at) {
    ++structure;
    // A change at no object may be a scene's or its roots'.
    if (!at) {
        rootsStructure = structure;
        return;
    }
    ObjectAccess::SubtreeStamp(*at) = structure;
    ObjectAccess::OwnStamp(*at) = structure;
    // Suppose subtreeRead is 10 and a leaf changes at count 11: its parent and root, stamped 7,
    // both become 11. A second change at 12 finds the parent at 11, above 10, and stops there;
    // whoever kept 7 still sees a difference.
    for (const Object* p = ObjectAccess::ParentObject(*at); p && ObjectAccess::SubtreeStamp(*p) <= subtreeRead;
         p = ObjectAccess::ParentObject(*p))
        ObjectAccess::SubtreeStamp(*p) = structure;
}

std::uint64_t object_detail::Own(const Object& o) {
    return ObjectAccess::OwnStamp(o);
}

std::uint64_t object_detail::Roots() {
    return rootsStructure;
}

void object_detail::RootsChanged() {
    rootsStructure = ++structure;
}

// Reading has a side effect: raising subtreeRead makes the next change stamp all the way up again.
// Without it, that change could stop at an ancestor stamped earlier, and this reader would miss
// it.
std::uint64_t object_detail::Subtree(const Object& o) {
    subtreeRead = structure;
    return ObjectAccess::SubtreeStamp(o);
}

void object_detail::ForEachObject(bool includeInactive, const std::function<bool(Object&)>& f) {
    WalkRoots([&](Object& root) { return Visit(root, includeInactive, f); });
}

namespace {
/// Copies, places, lets `place` set the placement, and only then creates the copy.
Ref<Object> Copy(const Ref<Object>& original, const Ref<Object>& parent, const std::function<void(Object&)>& place) {
    Object& source = original.Get();
    component_detail::CopyMap copies;
    std::vector<std::shared_ptr<Component>> made;
    auto copy = ObjectAccess::CloneTree(source, copies, made);
    copy->SetName(source.Name() + "(Clone)");
    // Runs only after the whole tree is cloned, because a reference may point at any object or
    // component in it and the map is complete only now.
    for (auto& c : made)
        c->GetComponentType().remapRefs(*c, copies);
    auto p = parent ? parent->shared_from_this() : nullptr;
    if (!p) {
        // Without a parent the copy keeps the world placement of the original.
        copy->transform().localPosition = source.transform().Position();
        copy->transform().localRotation = source.transform().Rotation();
        copy->transform().localScale = source.transform().LossyScale();
    }
    ObjectAccess::Place(copy, p, p ? nullptr : TheWorld().TargetScene());
    // Must follow Place, since world values are turned into local ones against the new parent, and
    // precede Refresh, so that the components are created at their final placement.
    if (place) place(*copy);
    ObjectAccess::Refresh(*copy);
    return Ref<Object>(copy);
}
} // namespace

Ref<Object> Instantiate(const Ref<Object>& original, const Ref<Object>& parent) {
    return Copy(original, parent, {});
}

Ref<Object> Instantiate(const Ref<Object>& original, Vec3 position, float rotation, const Ref<Object>& parent) {
    return Copy(original, parent, [&](Object& copy) {
        copy.transform().SetPosition(position);
        copy.transform().SetRotation(rotation);
    });
}

void Destroy(const Ref<Object>& object, float delaySeconds) {
    Object* o = object.TryGet();
    if (!o) return;
    auto& w = TheWorld();
    // -1 marks an entry without a delay. With a delay of 2 at game time 12.5 the entry is due at
    // 14.5.
    double due = delaySeconds > 0 ? Time::GameTimeExact() + delaySeconds : -1;
    w.destroys.push_back(PendingDestroy{o->shared_from_this(), {}, due});
}

void Destroy(const Ref<Component>& component, float delaySeconds) {
    Component* c = component.TryGet();
    if (!c) return;
    double due = delaySeconds > 0 ? Time::GameTimeExact() + delaySeconds : -1;
    TheWorld().destroys.push_back(PendingDestroy{{}, c->shared_from_this(), due});
}

void DestroyImmediate(const Ref<Object>& object) {
    if (Object* o = object.TryGet()) ObjectAccess::DestroyNow(*o);
}

void DestroyImmediate(const Ref<Component>& component) {
    if (Component* c = component.TryGet()) ComponentAccess::Destroy(*c);
}

void DontDestroyOnLoad(const Ref<Object>& object) {
    auto root = object->Root();
    auto& w = TheWorld();
    if (!w.keptScene) {
        w.keptScene = std::make_shared<SceneData>();
        w.keptScene->name = "DontDestroyOnLoad";
        // Set by hand because WalkRoots passes over scenes that are not activated.
        w.keptScene->activated = true;
        object_detail::StructureChanged();
    }
    auto self = root->shared_from_this();
    if (ObjectAccess::SceneOf(*self) == w.keptScene) return;
    // The root leaves its old scene's list before it enters the kept one; its children stay linked
    // to it and move along.
    ObjectAccess::Detach(*self);
    ObjectAccess::Place(self, nullptr, w.keptScene);
    ObjectAccess::Refresh(*self);
}
