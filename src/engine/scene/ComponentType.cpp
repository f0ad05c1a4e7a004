/*
 * Keeps the process-wide table of component types and answers lookups by name, operation and field
 * mark. Registration stores pointers to descriptors in a map and, for listing, in a second list
 * that keeps the order of registration. The file also holds the resolver that turns authored
 * references into objects while a scope is open, and the conversions that fit an operation's
 * argument to its parameter.
 */
#include "engine/scene/ComponentType.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/scene/Object.h"

#include <map>

namespace {
// Built on first use, because REGISTER fills it during static initialization, whose order across
// source files is not fixed.
std::map<std::string, const ComponentType*, std::less<>>& Registry() {
    static std::map<std::string, const ComponentType*, std::less<>> registry;
    return registry;
}
std::vector<const ComponentType*>& RegistryOrder() {
    static std::vector<const ComponentType*> order;
    return order;
}
RefResolver& CurrentResolver() {
    static RefResolver resolver;
    return resolver;
}
} // namespace

// The search goes from the type itself up to its bases, so an operation of a derived type hides
// one of the same name in a base.
const ComponentType::Operation* ComponentType::FindOperation(std::string_view operation) const {
    for (const ComponentType* t = this; t; t = t->parent)
        for (auto& [name, op] : t->operations)
            if (name == operation) return &op;
    return nullptr;
}

bool ComponentType::HasMark(std::string_view field, FieldMark mark) const {
    for (const ComponentType* t = this; t; t = t->parent)
        for (const auto& m : t->marks)
            if (m.field == field && m.mark == mark) return true;
    return false;
}

// Keeps the address of `type`, which must stay alive as long as the table is used. Registering the
// same descriptor again returns false without an error.
bool RegisterComponentType(const ComponentType& type) {
    auto [it, added] = Registry().emplace(std::string(type.name), &type);
    if (!added && it->second != &type)
        LogError("Component type \"" + std::string(type.name) + "\" is registered twice; the first one stays");
    if (added) RegistryOrder().push_back(&type);
    return added;
}

const ComponentType* FindComponentType(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentTypes() {
    return RegistryOrder();
}

// The old resolver is saved before the new one replaces it, so nested scopes must end in reverse
// order to restore the right one.
RefResolverScope::RefResolverScope(RefResolver resolver) : previous(std::move(CurrentResolver())) {
    CurrentResolver() = std::move(resolver);
}
RefResolverScope::~RefResolverScope() {
    CurrentResolver() = std::move(previous);
}

Ref<Object> ResolveRef(const JsonValue& reference) {
    if (!CurrentResolver()) throw InvalidOperationError("An object reference can only be read while a scene is read");
    return CurrentResolver()(reference);
}

// Takes the first match in the object's component order; an empty object and no match both give an
// empty Ref.
Ref<Component> component_detail::FirstComponent(const Ref<Object>& object, bool (*matches)(const Component&)) {
    if (!object) return {};
    for (auto& c : object->Components())
        if (matches(*c)) return c;
    return {};
}

template <>
bool OperationArg::As<bool>() const {
    switch (kind) {
    case Kind::Bool: return b;
    case Kind::Int: return i != 0;
    case Kind::Text: return ParseBool(text);
    // A Float or an absent argument ends here: 1.0 is refused, while the integer 5 gives true.
    default: throw ArgumentError("The operation needs a boolean argument");
    }
}
template <>
int OperationArg::As<int>() const {
    switch (kind) {
    case Kind::Int: return static_cast<int>(i);
    case Kind::Bool: return b ? 1 : 0;
    case Kind::Text: return ParseInt(text);
    // A Float is refused rather than cut to a whole number, so 2.5 throws.
    default: throw ArgumentError("The operation needs an integer argument");
    }
}
template <>
float OperationArg::As<float>() const {
    switch (kind) {
    case Kind::Float: return static_cast<float>(d);
    case Kind::Int: return static_cast<float>(i);
    case Kind::Text: return ParseFloat(text);
    default: throw ArgumentError("The operation needs a number argument");
    }
}
template <>
double OperationArg::As<double>() const {
    // Goes through float and shares its rules and precision: the integer 16777217 arrives as
    // 16777216.
    return As<float>();
}
template <>
std::string OperationArg::As<std::string>() const {
    switch (kind) {
    case Kind::Text: return text;
    case Kind::Int: return ToText(i);
    case Kind::Float: return ToText(static_cast<float>(d));
    case Kind::Bool: return ToText(b);
    // No argument becomes empty text, so this conversion does not throw for a missing one.
    default: return {};
    }
}
