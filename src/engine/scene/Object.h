#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Scene;
struct SceneData;

/// A scene object: a named node in a hierarchy, with a transform and components. Objects are
/// owned by the engine; hold them through Ref<Object>. An inactive object and its children run
/// no hooks, but stay callable.
class Object final : public Lifetime, public std::enable_shared_from_this<Object> {
public:
    /// A new active object, a root of the active scene or a child of `parent`.
    static Ref<Object> Create(std::string name = "Object", const Ref<Object>& parent = {});
    /// A template root: it belongs to no scene, is never active, created or found by searches, and
    /// outlives scene loads. Build it with children and components, then Instantiate copies of it.
    static Ref<Object> CreateTemplate(std::string name);
    /// The first active object with this name, or with this path ("Root/Child/Leaf").
    static Ref<Object> Find(std::string_view nameOrPath);

    Object(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    bool IsDestroyed() const { return Ended(); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Activation creates (Awake) and enables the components inside this call; deactivation
    /// disables them and ends their routines.
    void SetActive(bool active);

    int Layer() const { return layer; }
    void SetLayer(int value, bool includeChildren = false);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }

    Transform& transform() { return transformData; }
    const Transform& transform() const { return transformData; }
    Ref<Object> Self() { return Ref<Object>(this); }

    // Hierarchy; sibling order is the order of search and drawing.
    Ref<Object> Parent() const { return Ref<Object>(parent.lock()); }
    /// With `worldPositionStays`, local values change so that the world placement stays.
    void SetParent(const Ref<Object>& newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// IndexError outside 0..ChildCount()-1.
    Ref<Object> Child(int index) const;
    List<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by name or relative path ("A/B"), inactive ones included.
    Ref<Object> FindChild(std::string_view path) const;
    Ref<Object> Root();
    bool IsChildOf(const Ref<Object>& ancestor) const;
    ::Scene GetScene() const;

    // Components, in the order they were added.
    template <class T>
    Ref<T> AddComponent();
    /// By registered type name; NullReferenceError-free: empty when the name is unknown.
    Ref<Component> AddComponent(std::string_view typeName);
    Ref<Component> AddComponent(const ComponentType& type);
    template <class T>
    Ref<T> GetComponent() const;
    Ref<Component> GetComponent(std::string_view typeName) const;
    template <class T>
    List<Ref<T>> GetComponents() const;
    List<Ref<Component>> Components() const;
    /// This object first, then descendants depth-first in sibling order.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    List<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

private:
    friend class ObjectAccess;
    template <class F>
    void ForSelfAndDescendants(bool includeInactive, F&& f) const;

    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    int layer = 0;
    std::string tag = "Untagged";
    Transform transformData{*this};
    std::weak_ptr<Object> parent;
    // The same parent as a plain pointer, for the walks up the hierarchy that every placement makes: set and
    // cleared with `parent`, and cleared by the parent as it is freed, so it never outlives the parent's memory.
    Object* parentObject = nullptr;
    std::vector<std::shared_ptr<Object>> children;
    std::vector<std::shared_ptr<Component>> components;
    std::weak_ptr<SceneData> scene;
    bool destroyQueued = false;
    /// The structure count when something in this object's subtree last changed (see object_detail::Subtree).
    std::uint64_t subtreeStructure = 0;
    /// The same for the object alone: its components, their being enabled, its activity or its place.
    std::uint64_t ownStructure = 0;
};

/// A deep copy of `original` and its subtree: authored fields are copied, and references into
/// the copied subtree point at the copy. The root is named "<name>(Clone)". The copy is placed
/// under `parent` with its local placement, or at the root of the active scene. It is created
/// and enabled inside this call when it is active in the hierarchy.
Ref<Object> Instantiate(const Ref<Object>& original, const Ref<Object>& parent = {});
Ref<Object> Instantiate(const Ref<Object>& original, Vec3 position, float rotation, const Ref<Object>& parent = {});
/// Copies the component's object and answers the matching component of the copy.
template <class T>
    requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Object>& parent = {});

/// Destroys at the end of this frame (or after `delaySeconds` of game time).
void Destroy(const Ref<Object>& object, float delaySeconds = 0);
/// Removes one component at the end of this frame.
void Destroy(const Ref<Component>& component, float delaySeconds = 0);
/// Destroys now: disables, runs OnDestroy, detaches. Memory stays until the end of the frame.
void DestroyImmediate(const Ref<Object>& object);
void DestroyImmediate(const Ref<Component>& component);
/// Keeps a root object (or the root above it) alive across single scene loads.
void DontDestroyOnLoad(const Ref<Object>& object);

namespace object_detail {
/// Every loaded object in order: scenes in load order, roots in order, depth-first.
void ForEachObject(bool includeInactive, const std::function<bool(Object&)>& f);
/// Every root object of the loaded scenes, in order, including inactive ones.
void ForEachRoot(const std::function<void(Object&)>& f);
std::shared_ptr<Component> Attach(Object& object, std::shared_ptr<Component> component);
const std::vector<std::shared_ptr<Component>>& ComponentsOf(const Object& object);
const std::vector<std::shared_ptr<Object>>& ChildrenOf(const Object& object);
} // namespace object_detail

/// The first loaded component of type T in the stable search order.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    Ref<T> found;
    object_detail::ForEachObject(includeInactive, [&](Object& o) {
        found = o.GetComponent<T>();
        return !found;
    });
    return found;
}
template <class T>
List<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    List<Ref<T>> found;
    object_detail::ForEachObject(includeInactive, [&](Object& o) {
        for (auto& c : object_detail::ComponentsOf(o))
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !t->Ended()) found.Add(Ref<T>(t));
        return true;
    });
    return found;
}

// ---- templates ----

template <class T>
Ref<T> Object::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return Ref<T>(std::static_pointer_cast<T>(object_detail::Attach(*this, std::make_shared<T>())));
}

namespace object_detail {
/// A registered component type is found by its descriptor, which is cheaper than dynamic_cast;
/// interfaces that are no component type fall back to it.
template <class T>
T* FindAs(Component* c) {
    if constexpr (std::is_base_of_v<Component, T> && requires { T::ReflectName(); }) {
        return ComponentCast<T>(c);
    } else {
        auto* t = dynamic_cast<T*>(c);
        return t && !c->IsDestroyed() ? t : nullptr;
    }
}
} // namespace object_detail

template <class T>
Ref<T> Object::GetComponent() const {
    for (auto& c : components)
        if (T* t = object_detail::FindAs<T>(c.get())) return Ref<T>(std::shared_ptr<T>(c, t));
    return {};
}

template <class T>
List<Ref<T>> Object::GetComponents() const {
    List<Ref<T>> r;
    for (auto& c : components)
        if (T* t = object_detail::FindAs<T>(c.get())) r.Add(Ref<T>(std::shared_ptr<T>(c, t)));
    return r;
}

template <class F>
void Object::ForSelfAndDescendants(bool includeInactive, F&& f) const {
    // Depth first in sibling order, over a stack of shared handles so a handler may change the hierarchy.
    std::vector<std::shared_ptr<const Object>> stack{shared_from_this()};
    while (!stack.empty()) {
        auto o = std::move(stack.back());
        stack.pop_back();
        if (o->Ended() || (!includeInactive && !o->activeInHierarchy)) continue;
        if (!f(*o)) return;
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it)
            stack.push_back(*it);
    }
}

template <class T>
Ref<T> Object::GetComponentInChildren(bool includeInactive) const {
    Ref<T> found;
    ForSelfAndDescendants(includeInactive, [&](const Object& o) {
        found = o.GetComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
List<Ref<T>> Object::GetComponentsInChildren(bool includeInactive) const {
    List<Ref<T>> found;
    ForSelfAndDescendants(includeInactive, [&](const Object& o) {
        for (auto& t : o.GetComponents<T>())
            found.Add(t);
        return true;
    });
    return found;
}

template <class T>
Ref<T> Object::GetComponentInParent(bool includeInactive) const {
    for (auto o = std::const_pointer_cast<Object>(shared_from_this()); o; o = o->parent.lock())
        if (includeInactive || o->activeInHierarchy)
            if (auto t = o->GetComponent<T>()) return t;
    return {};
}

template <class T>
List<Ref<T>> Object::GetComponentsInParent(bool includeInactive) const {
    List<Ref<T>> found;
    for (auto o = std::const_pointer_cast<Object>(shared_from_this()); o; o = o->parent.lock())
        if (includeInactive || o->activeInHierarchy)
            for (auto& t : o->GetComponents<T>())
                found.Add(t);
    return found;
}

template <class T>
    requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Object>& parent) {
    auto& source = original->object();
    Ref<Object> copy = Instantiate(source.Self(), parent);
    // The copy has the same components in the same order.
    auto& from = object_detail::ComponentsOf(source);
    auto& to = object_detail::ComponentsOf(*copy);
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i].get() == original.TryGet()) return Ref<T>(std::static_pointer_cast<T>(to[i]));
    return {};
}

template <class T>
Ref<T> Component::GetComponent() const {
    return object().GetComponent<T>();
}
template <class T>
List<Ref<T>> Component::GetComponents() const {
    return object().GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return object().GetComponentInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return object().GetComponentInParent<T>(includeInactive);
}
