/*
 * Calls a component operation by its name, as clip events do, turning the JSON argument into an
 * operation argument.
 */
#include "engine/animation/data/NamedCall.h"

#include "base/Errors.h"
#include "engine/scene/Object.h"

namespace {
OperationArg ArgOf(const JsonValue& v) {
    switch (v.Type()) {
    case JsonValue::Kind::Bool: return OperationArg(v.AsBool());
    case JsonValue::Kind::Int: return OperationArg(v.AsInt());
    case JsonValue::Kind::Real: return OperationArg(v.AsDouble());
    case JsonValue::Kind::String: return OperationArg(v.AsString());
    // Null, arrays and maps all become the empty argument.
    default: return {};
    }
}
} // namespace

// The search ends at the first component with the operation; if that call fails, no later
// component is tried.
bool CallNamed(Object& object, const std::string& function, const JsonValue& arg) {
    for (auto& c : object.Components())
        if (c->GetComponentType().FindOperation(function))
            return Try(std::string(c->GetComponentType().name) + "." + function,
                       [&] { c->CallOperation(function, ArgOf(arg)); });
    LogError("No component of " + object.Name() + " has the operation " + function);
    return false;
}
