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

    /// From "Component.Operation".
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
