#include "engine/ui/ControlEvent.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/scene/Object.h"

PersistentCall PersistentCall::Parse(std::string_view binding, Ref<Object> target) {
    auto dot = binding.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == binding.size())
        throw FormatError("A control binding reads Component.Operation, not '" + std::string(binding) + "'");
    PersistentCall call;
    call.target = std::move(target);
    call.component = std::string(binding.substr(0, dot));
    call.operation = std::string(binding.substr(dot + 1));
    return call;
}

namespace {

Ref<Component> FindOn(const Object& o, std::string_view typeName) {
    const ComponentType* type = FindComponentType(typeName);
    if (!type) return {};
    for (auto& c : o.Components())
        if (c->GetComponentType().Is(*type)) return c;
    return {};
}

} // namespace

void control_detail::Call(const Component& owner, const PersistentCall& call, const OperationArg& value) {
    Ref<Component> component;
    if (call.target) {
        component = FindOn(*call.target, call.component);
    } else {
        for (auto o = owner.ObjectRef(); o && !component; o = o->Parent())
            component = FindOn(*o, call.component);
    }
    if (!component) {
        LogError("Control binding " + call.component + "." + call.operation + ": no such component");
        return;
    }
    OperationArg arg = call.argument.empty() ? value : OperationArg(call.argument);
    Try(call.component + "." + call.operation, [&] { component->CallOperation(call.operation, arg); });
}

JsonValue JsonMap<PersistentCall>::Write(const PersistentCall& call) {
    auto o = JsonValue::Object();
    o.Set("target", JsonValue());
    o.Set("component", JsonValue(call.component));
    o.Set("operation", JsonValue(call.operation));
    o.Set("argument", JsonValue(call.argument));
    return o;
}

void JsonMap<PersistentCall>::Read(PersistentCall& call, const JsonValue& json) {
    if (json.IsString()) {
        call = PersistentCall::Parse(json.AsString());
        return;
    }
    if (!json.IsObject()) json_detail::Mismatch(json, "a binding");
    if (const JsonValue* v = json.Find("target")) JsonMap<Ref<Object>>::Read(call.target, *v);
    if (const JsonValue* v = json.Find("component")) call.component = v->AsString();
    if (const JsonValue* v = json.Find("operation")) call.operation = v->AsString();
    if (const JsonValue* v = json.Find("argument"))
        call.argument = v->IsString() ? v->AsString() : ToText(v->AsDouble());
}
