#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"
#include "base/Reflect.h"
#include "engine/scene/ComponentType.h"

#include <string>
#include <string_view>
#include <type_traits>

class Component;
class Object;

/// One authored binding of a control: an operation of a component, by names. Without a target it
/// looks on the control's own object, then up its parents. An empty argument passes the control's
/// value (a toggle's state, a slider's value), if it has one.
struct PersistentCall {
    Ref<Object> target;
    std::string component;
    std::string operation;
    std::string argument;

    /// From "Component.Operation" or "Component.Operation(argument)"; while content is read, a
    /// reference in front ("$Name.Component.Operation") sets the target.
    static PersistentCall Parse(std::string_view binding, Ref<Object> target = {});

    RECORD(PersistentCall, target, component, operation, argument)
};

namespace control_detail {
/// Runs one binding; a missing component or operation is logged, a failing one too.
void Call(const Component& owner, const PersistentCall& call, const OperationArg& value);
} // namespace control_detail

/// What a control raises: its authored bindings (called first, in order), then listeners added by code.
template <class... Args>
class ControlEvent {
public:
    List<PersistentCall> calls;
    Event<Args...> listeners;

    void AddPersistent(std::string_view binding, Ref<Object> target = {}) {
        calls.Add(PersistentCall::Parse(binding, std::move(target)));
    }
    template <class... F>
    ListenerId Add(F&&... f) {
        return listeners.Add(std::forward<F>(f)...);
    }
    bool Remove(ListenerId id) { return listeners.Remove(id); }
    void RemoveAllListeners() { listeners.Clear(); }

    void Invoke(const Component& owner, Args... args) const {
        OperationArg value;
        if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<OperationArg, Args> && ...))
            value = OperationArg(args...);
        for (const auto& call : List<PersistentCall>(calls))
            control_detail::Call(owner, call, value);
        listeners(args...);
    }

    RECORD(ControlEvent, calls)
};

/// Stores a control's new value; whether it changed, which is when the control tells its listeners.
inline bool ChangeControlValue(float& value, float wanted) {
    if (value == wanted) return false;
    value = wanted;
    return true;
}

/// Content may write a binding as "Component.Operation" or as a full record.
template <>
struct JsonMap<PersistentCall> {
    static JsonValue Write(const PersistentCall& call);
    static void Read(PersistentCall& call, const JsonValue& json);
};

/// Content may write a control's event as one binding, a list of bindings, or `{calls: [...]}`.
template <class... Args>
struct JsonMap<ControlEvent<Args...>> {
    static JsonValue Write(const ControlEvent<Args...>& event) {
        auto o = JsonValue::Object();
        o.Set("calls", JsonMap<List<PersistentCall>>::Write(event.calls));
        return o;
    }
    static void Read(ControlEvent<Args...>& event, const JsonValue& json) {
        if (json.IsString() || json.IsArray()) {
            List<PersistentCall> calls;
            if (json.IsString())
                JsonMap<PersistentCall>::Read(calls.emplace_back(), json);
            else
                JsonMap<List<PersistentCall>>::Read(calls, json);
            event.calls = std::move(calls);
            return;
        }
        if (const JsonValue* calls = json.Find("calls")) JsonMap<List<PersistentCall>>::Read(event.calls, *calls);
    }
};
