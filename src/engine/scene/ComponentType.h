#pragma once
#include "base/Handle.h"
#include "base/Json.h"
#include "base/Reflect.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

class Component;
class Object;

/// What a field holds beyond its C++ type, for the content check: FIELD_MARKS lists them.
enum class FieldMark { Required, Sprite, Sound, Clip, TextKey };
struct MarkedField {
    std::string_view field;
    FieldMark mark;
};

/// Sees the values of a component's authored fields that the content check looks at.
/// Fields of nested records and elements of lists are reported under the outer field's name.
class FieldInspector {
public:
    virtual ~FieldInspector() = default;
    virtual void Reference(std::string_view field, bool bound) {}
    /// A binding of an operation by name (a record with `component` and `operation` texts).
    virtual void Call(std::string_view field, std::string_view component, std::string_view operation) {}
    virtual void Text(std::string_view field, std::string_view value) {}
};

/// The argument of an operation called by name (a control binding or an animation event).
struct OperationArg {
    enum class Kind { None, Bool, Int, Float, Text } kind = Kind::None;
    bool b = false;
    std::int64_t i = 0;
    double d = 0;
    std::string text;

    OperationArg() = default;
    OperationArg(bool v) : kind(Kind::Bool), b(v) {}
    OperationArg(int v) : kind(Kind::Int), i(v) {}
    OperationArg(std::int64_t v) : kind(Kind::Int), i(v) {}
    OperationArg(float v) : kind(Kind::Float), d(v) {}
    OperationArg(double v) : kind(Kind::Float), d(v) {}
    OperationArg(std::string v) : kind(Kind::Text), text(std::move(v)) {}
    OperationArg(const char* v) : kind(Kind::Text), text(v) {}

    /// Converted to the parameter type of the operation; ArgumentError when it cannot be.
    template <class T>
    T As() const;
};

/// Everything the engine knows of one component type: made once per type by REGISTER.
struct ComponentType {
    using Operation = std::function<void(Component&, const OperationArg&)>;
    enum Hook : unsigned {
        HookUpdate = 1,
        HookFixedUpdate = 2,
        HookLateUpdate = 4,
        HookPause = 8,
        HookFocus = 16,
        HookQuit = 32,
    };

    std::string_view name;
    const ComponentType* parent = nullptr;
    unsigned hooks = 0;
    /// Empty for an abstract type.
    std::shared_ptr<Component> (*create)() = nullptr;
    void (*copyFields)(const Component& from, Component& to) = nullptr;
    /// Points references into `copies` (keyed by the original) at the copy.
    void (*remapRefs)(Component& c,
                      const std::unordered_map<const Lifetime*, std::shared_ptr<Lifetime>>& copies) = nullptr;
    /// Overlays authored fields from JSON; references are resolved through the current RefResolver.
    void (*readFields)(Component& c, const JsonValue& json) = nullptr;
    JsonValue (*writeFields)(const Component& c) = nullptr;
    /// The value writeFields gives the field of this name, or none when the type has no such field: a single field
    /// written without the others.
    std::optional<JsonValue> (*writeField)(const Component& c, std::string_view field) = nullptr;
    void (*inspectFields)(const Component& c, FieldInspector& inspector) = nullptr;
    /// Marks of this type's own fields; FieldMarks() includes those of base types.
    std::span<const MarkedField> marks;
    std::vector<std::pair<std::string_view, Operation>> operations;

    /// The operation of this type or a base type, or nullptr.
    const Operation* FindOperation(std::string_view operation) const;
    /// Whether this type is `other` or derives from it. Inline: every search by type asks it of each component.
    bool Is(const ComponentType& other) const {
        for (const ComponentType* t = this; t; t = t->parent)
            if (t == &other) return true;
        return false;
    }
    /// Whether `field` (of this type or a base type) carries `mark`.
    bool HasMark(std::string_view field, FieldMark mark) const;
};

/// Registers a type for creation by name; done by REGISTER.
bool RegisterComponentType(const ComponentType& type);
/// The registered type of that name, or nullptr.
const ComponentType* FindComponentType(std::string_view name);
std::vector<const ComponentType*> ComponentTypes();

/// Resolves what an authored reference names in the data being read (a scene loader sets it
/// for the duration of a read). It answers the object meant, or an empty Ref.
using RefResolver = std::function<Ref<Object>(const JsonValue& reference)>;
/// Sets the resolver until the returned guard ends.
class RefResolverScope {
public:
    explicit RefResolverScope(RefResolver resolver);
    ~RefResolverScope();
    RefResolverScope(const RefResolverScope&) = delete;
    RefResolverScope& operator=(const RefResolverScope&) = delete;

private:
    RefResolver previous;
};
Ref<Object> ResolveRef(const JsonValue& reference);

template <>
bool OperationArg::As<bool>() const;
template <>
int OperationArg::As<int>() const;
template <>
float OperationArg::As<float>() const;
template <>
double OperationArg::As<double>() const;
template <>
std::string OperationArg::As<std::string>() const;

namespace component_detail {
using CopyMap = std::unordered_map<const Lifetime*, std::shared_ptr<Lifetime>>;
Ref<Component> FirstComponent(const Ref<Object>& object, bool (*matches)(const Component&));

template <class F>
void Remap(F& field, const CopyMap& copies);
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
void RemapOne(Ref<T>& ref, const CopyMap& copies) {
    if (T* target = ref.TryGet()) {
        auto it = copies.find(static_cast<const Lifetime*>(target));
        if (it != copies.end()) ref = Ref<T>(std::dynamic_pointer_cast<T>(it->second));
    }
}

template <class F>
void Remap(F& field, const CopyMap& copies) {
    if constexpr (IsRef<F>::value) {
        RemapOne(field, copies);
    } else if constexpr (Reflected<F>) {
        ForEachField(field, [&copies](std::string_view, auto& f) { Remap(f, copies); });
    } else if constexpr (requires { field.begin()->second; }) {
        for (auto& e : field)
            Remap(e.second, copies);
    } else if constexpr (requires { field.begin(); } && !std::is_same_v<F, std::string>) {
        for (auto& e : field)
            Remap(e, copies);
    } else if constexpr (requires {
                             field.has_value();
                             *field;
                         }) {
        if (field) Remap(*field, copies);
    }
}

template <class T>
void CopyFields(const Component& from, Component& to) {
    std::vector<void*> targets;
    ForEachField(static_cast<T&>(to), [&](std::string_view, auto& f) { targets.push_back(&f); });
    std::size_t i = 0;
    ForEachField(static_cast<const T&>(from), [&](std::string_view, const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        *static_cast<F*>(targets[i++]) = f;
    });
}

/// A record that binds an operation by name, as controls and animation events do.
template <class F>
concept OperationBinding = requires(const F& f) {
    { f.component } -> std::convertible_to<std::string_view>;
    { f.operation } -> std::convertible_to<std::string_view>;
};

template <class F>
void Inspect(std::string_view name, const F& field, FieldInspector& inspector) {
    if constexpr (IsRef<F>::value) {
        inspector.Reference(name, static_cast<bool>(field));
    } else if constexpr (std::is_same_v<F, std::string>) {
        inspector.Text(name, field);
    } else if constexpr (OperationBinding<F>) {
        inspector.Call(name, field.component, field.operation);
    } else if constexpr (Reflected<F>) {
        ForEachField(field, [&](std::string_view, const auto& f) { Inspect(name, f, inspector); });
    } else if constexpr (requires { field.begin()->second; }) {
        for (const auto& e : field)
            Inspect(name, e.second, inspector);
    } else if constexpr (requires { field.begin(); }) {
        for (const auto& e : field)
            Inspect(name, e, inspector);
    } else if constexpr (requires {
                             field.has_value();
                             *field;
                         }) {
        if (field) Inspect(name, *field, inspector);
    }
}

template <class T, class R, class... P>
ComponentType::Operation MakeOperation(R (T::*method)(P...)) {
    static_assert(sizeof...(P) <= 1, "an operation takes at most one argument");
    return [method](Component& c, const OperationArg& arg) {
        auto& self = dynamic_cast<T&>(c);
        if constexpr (sizeof...(P) == 0)
            (self.*method)();
        else
            (self.*method)(arg.As<std::remove_cvref_t<P>>()...);
    };
}
template <class T, class R, class... P>
ComponentType::Operation MakeOperation(R (T::*method)(P...) const) {
    static_assert(sizeof...(P) <= 1, "an operation takes at most one argument");
    return [method](Component& c, const OperationArg& arg) {
        auto& self = dynamic_cast<const T&>(c);
        if constexpr (sizeof...(P) == 0)
            (self.*method)();
        else
            (self.*method)(arg.As<std::remove_cvref_t<P>>()...);
    };
}

template <class T>
ComponentType MakeComponentType();
} // namespace component_detail

/// The descriptor of a component type T (defined where REGISTER(T) stands).
template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type = component_detail::MakeComponentType<T>();
    return type;
}

#define PV_HOOK_BIT(Type, fn, signature, bit)                                                                          \
    (std::is_same_v<decltype(&Type::fn), signature> ? 0u : unsigned(ComponentType::bit))

/// The authored field list of a component, inside the class, last; the .cpp holds REGISTER(Type).
/// Leaves the class in public access.
#define AUTHORED(Type, ...)                                                                                            \
    PV_REFLECT_BODY(Type __VA_OPT__(, ) __VA_ARGS__)                                                                   \
    const ComponentType& GetComponentType() const override;                                                            \
    static unsigned ReflectHooks() {                                                                                   \
        return PV_HOOK_BIT(Type, Update, void(Component::*)(), HookUpdate) |                                           \
               PV_HOOK_BIT(Type, FixedUpdate, void(Component::*)(), HookFixedUpdate) |                                 \
               PV_HOOK_BIT(Type, LateUpdate, void(Component::*)(), HookLateUpdate) |                                   \
               PV_HOOK_BIT(Type, OnApplicationPause, void(Component::*)(bool), HookPause) |                            \
               PV_HOOK_BIT(Type, OnApplicationFocus, void(Component::*)(bool), HookFocus) |                            \
               PV_HOOK_BIT(Type, OnApplicationQuit, void(Component::*)(), HookQuit);                                   \
    }

#define PV_MARK_Required(field) Required, field
#define PV_MARK_Sprite(field) Sprite, field
#define PV_MARK_Sound(field) Sound, field
#define PV_MARK_Clip(field) Clip, field
#define PV_MARK_TextKey(field) TextKey, field
#define PV_FIELD_MARK(Type, entry) PV_FIELD_MARK2(Type, PV_MARK_##entry)
#define PV_FIELD_MARK2(Type, ...) PV_FIELD_MARK3(Type, __VA_ARGS__)
#define PV_FIELD_MARK3(Type, kind, field) MarkedField{sizeof(&Type::field) ? #field : "", FieldMark::kind},

/// Marks authored fields for the content check, after AUTHORED:
/// FIELD_MARKS(TipJar, Required(amountText), Sprite(icon), Sound(clickSound), TextKey(title)).
/// A required reference must be bound in content; a named asset must exist.
#define FIELD_MARKS(Type, ...)                                                                                         \
public:                                                                                                                \
    static std::span<const MarkedField> ReflectMarks() {                                                               \
        static const MarkedField marks[] = {PV_FOR_EACH(PV_FIELD_MARK, Type, __VA_ARGS__)};                            \
        return marks;                                                                                                  \
    }

#define PV_REFLECT_OPERATION(Type, name) visit(std::string_view(#name), &Type::name);

/// The operations content may call by name on a component: OPERATIONS(PopupUI, Cancel, Show).
/// Each is a member function with no parameter or one (bool, number or text).
#define OPERATIONS(Type, ...)                                                                                          \
public:                                                                                                                \
    template <class ReflectV>                                                                                          \
    static void ReflectOperations(ReflectV& visit) {                                                                   \
        PV_FOR_EACH(PV_REFLECT_OPERATION, Type, __VA_ARGS__)                                                           \
    }

#define PV_CONCAT2(a, b) a##b
#define PV_CONCAT(a, b) PV_CONCAT2(a, b)

/// In the component's .cpp, at namespace scope: makes the type known by name.
#define REGISTER(Type)                                                                                                 \
    const ComponentType& Type::GetComponentType() const {                                                              \
        return ComponentTypeOf<Type>();                                                                                \
    }                                                                                                                  \
    [[maybe_unused]] static const bool PV_CONCAT(pvRegistered, __LINE__) =                                             \
        RegisterComponentType(ComponentTypeOf<Type>());

/// Authored references read from JSON through the current RefResolver; written as null.
template <class T>
struct JsonMap<Ref<T>> {
    static JsonValue Write(const Ref<T>&) { return JsonValue(); }
    static void Read(Ref<T>& ref, const JsonValue& json) {
        if (json.IsNull()) {
            ref.Reset();
            return;
        }
        Ref<Object> object = ResolveRef(json);
        if constexpr (std::is_same_v<T, Object>) {
            ref = object;
        } else {
            auto found = component_detail::FirstComponent(
                object, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
            ref = found.template As<T>();
        }
    }
};
