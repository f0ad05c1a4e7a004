#include "engine/ui/ControlEvent.h"

#include "base/Errors.h"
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
