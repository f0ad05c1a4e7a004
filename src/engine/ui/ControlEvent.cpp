/*
 * Turns written control bindings into calls on components, and carries them to and from JSON.
 * Parsing splits a binding into target, component, operation and argument, all kept as text but
 * the target. The component is looked up by type name at each call, so a wrong name passes parsing
 * and shows up only as a logged error when the control fires.
 */
#include "engine/ui/ControlEvent.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/scene/Object.h"

PersistentCall PersistentCall::Parse(std::string_view binding, Ref<Object> target) {
    auto fail = [&]() -> PersistentCall {
        throw FormatError("A control binding reads Component.Operation or Component.Operation(argument), not '" +
                          std::string(binding) + "'");
    };
    PersistentCall call;
    std::string_view rest = binding;
    if (auto open = rest.find('('); open != std::string_view::npos) {
        if (!rest.ends_with(')')) return fail();
        // The argument is cut off before dots are examined, so it may hold some itself: in
        // "Slider.SetValue(0.5)" the bracket is at 15 of 20 characters, leaving 3 for "0.5".
        call.argument = Trim(rest.substr(open + 1, rest.size() - open - 2));
        rest = rest.substr(0, open);
    }
    // Content aims a binding at another object of its file with a reference in front: "$Dialog.Popup.Close".
    if (rest.starts_with('$')) {
        auto first = rest.find('.');
        if (first == std::string_view::npos) return fail();
        // A reference in the text replaces the target passed in; the name keeps its "$" for the
        // lookup.
        target = ResolveRef(JsonValue(rest.substr(0, first)));
        if (!target) throw FormatError("The binding '" + std::string(binding) + "' names no object");
        rest = rest.substr(first + 1);
    }
    // Exactly one dot must remain, with text on both sides: "Popup.Close" splits at 5, while
    // "A.B.C" is refused.
    auto dot = rest.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size() || rest.find('.') != dot) return fail();
    call.target = std::move(target);
    call.component = std::string(rest.substr(0, dot));
    call.operation = std::string(rest.substr(dot + 1));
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
        // Without a target, the nearest object going up from the control's own that has the
        // component wins.
        for (auto o = owner.ObjectRef(); o && !component; o = o->Parent())
            component = FindOn(*o, call.component);
    }
    if (!component) {
        LogError("Control binding " + call.component + "." + call.operation + ": no such component");
        return;
    }
    // A written argument takes precedence over the control's value; empty brackets count as none.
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
    // Keys absent from the object form leave their fields as they were, whereas the string form
    // replaces the whole call.
    if (const JsonValue* v = json.Find("target")) JsonMap<Ref<Object>>::Read(call.target, *v);
    if (const JsonValue* v = json.Find("component")) call.component = v->AsString();
    if (const JsonValue* v = json.Find("operation")) call.operation = v->AsString();
    if (const JsonValue* v = json.Find("argument"))
        call.argument = v->IsString() ? v->AsString() : ToText(v->AsDouble());
}
