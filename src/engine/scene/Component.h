#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Lifetime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/ComponentType.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Object;
class Transform;

/// The base of every behaviour attached to an Object. Derive, list the authored fields with
/// AUTHORED(Type, ...) as the last thing in the class, and put REGISTER(Type) in the .cpp.
/// Override only the hooks you need: a component without Update costs nothing per frame.
/// Never keep a raw pointer or reference to a component; keep a Ref. Its searches (GetComponent and the rest) are
/// defined in engine/scene/Object.h, which is the header a component includes.
class Component : public Lifetime, public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    virtual const ComponentType& GetComponentType() const = 0;

    /// The object this component is on; NullReferenceError once it is gone.
    Object& object() const;
    Transform& transform() const;
    Ref<Object> ObjectRef() const;
    const std::string& Name() const;
    /// Whether the object is destroyed or this component was removed.
    bool IsDestroyed() const { return Ended(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    List<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    /// Runs the routine to its first wait now, then each frame while the object stays active.
    /// On an inactive object it logs an error and does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    /// Runs `work` at the start of a later frame, while this component lives: work that no picture of this frame
    /// needs. The frames take one piece each, in the order given; whatever waits runs at once before the quit
    /// handlers and before the handlers of losing focus or going to the background.
    void RunLater(std::function<void()> work);

    /// Calls the operation `name` after `delay` seconds of game time; calls stack.
    void Invoke(std::string_view name, float delay);
    /// Calls it after `delay`, then every `rate` seconds (rate must be positive).
    void InvokeRepeating(std::string_view name, float delay, float rate);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;
    /// Calls an operation listed with OPERATIONS; false (and a logged error) when there is none.
    bool CallOperation(std::string_view name, const OperationArg& arg = {});

protected:
    /// When the object first becomes active (or at once, when added to an active object).
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update, after all creations of the frame or scene.
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    /// Also runs on destruction, before OnDestroy.
    virtual void OnDisable() {}
    /// Only for a component that was created (awoken).
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class ComponentAccess;
    std::weak_ptr<Object> owner;
    Object* ownerObject = nullptr; ///< The owner, to be read only while owner has not expired.
    bool enabled = true;
    bool awoken = false;
    bool enabledNow = false;
    bool startQueued = false;
    bool started = false;
    std::uint64_t enableSerial = 0;
    std::vector<std::weak_ptr<RoutineTask>> routines;
};

/// The component as T when its type is T or derives from it, else nullptr (also once it is
/// destroyed). Cheaper than dynamic_cast, for the searches that run every frame.
template <class T>
T* ComponentCast(Component* c) {
    if (!c || c->IsDestroyed()) return nullptr;
    // By the registry, so that only the caller's use of T needs T complete, not T's fields.
    static const ComponentType* type = FindComponentType(T::ReflectName());
    if (!type) return dynamic_cast<T*>(c);
    return c->GetComponentType().Is(*type) ? static_cast<T*>(c) : nullptr;
}

template <class T>
std::shared_ptr<Component> CreateComponentOf() {
    return std::make_shared<T>();
}

template <class T>
ComponentType component_detail::MakeComponentType() {
    ComponentType t;
    t.name = T::ReflectName();
    using P = typename T::ReflectParent;
    if constexpr (!std::is_void_v<P>) t.parent = &ComponentTypeOf<P>();
    t.hooks = T::ReflectHooks();
    if constexpr (!std::is_abstract_v<T>) t.create = &CreateComponentOf<T>;
    t.copyFields = &CopyFields<T>;
    t.remapRefs = [](Component& c, const CopyMap& copies) {
        ForEachField(static_cast<T&>(c), [&copies](std::string_view, auto& f) { Remap(f, copies); });
    };
    t.readFields = [](Component& c, const JsonValue& json) { FromJsonValue(static_cast<T&>(c), json); };
    t.writeFields = [](const Component& c) { return ToJsonValue(static_cast<const T&>(c)); };
    t.writeField = [](const Component& c, std::string_view field) {
        // As the whole write: of fields that repeat a name (one of a reflected base), the last one's value stands.
        std::optional<JsonValue> written;
        ForEachField(static_cast<const T&>(c), [&](std::string_view name, const auto& f) {
            using F = std::remove_cvref_t<decltype(f)>;
            if (name == field) written = JsonMap<F>::Write(f);
        });
        return written;
    };
    t.inspectFields = [](const Component& c, FieldInspector& inspector) {
        ForEachField(static_cast<const T&>(c),
                     [&](std::string_view name, const auto& f) { Inspect(name, f, inspector); });
    };
    // A type without marks of its own repeats its base's, which does no harm.
    if constexpr (requires { T::ReflectMarks(); }) t.marks = T::ReflectMarks();
    auto collect = [&t](std::string_view name, auto method) { t.operations.emplace_back(name, MakeOperation(method)); };
    if constexpr (requires { T::ReflectOperations(collect); }) T::ReflectOperations(collect);
    return t;
}
