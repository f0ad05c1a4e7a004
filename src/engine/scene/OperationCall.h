#pragma once
#include "base/Handle.h"
#include "base/Json.h"
#include "base/Reflect.h"

#include <string>

class Object;

/// A call of a component operation by name, as content binds controls and animation events.
/// Authored as text: "PopupUI.Cancel" calls Cancel on the first PopupUI of the calling object or,
/// failing that, of its nearest parent that has one; "Shop.Buy(3)" passes an argument; a leading
/// "$Name." aims the call at another object of the same file.
struct OperationCall {
    Ref<Object> target;
    std::string component;
    std::string operation;
    /// Null when the operation takes no argument.
    JsonValue argument;

    /// Calls the operation from `from`. Throws KeyError when no such component or operation is
    /// found, so a broken binding fails loudly at its edge.
    void Invoke(Object& from) const;
    /// "PopupUI.Cancel(3)", for messages.
    std::string Text() const;

    RECORD(OperationCall, target, component, operation, argument)
};

/// Reads "Component.Operation", "Component.Operation(arg)" and "$Name.Component.Operation";
/// the target of the last form is resolved through the current reference resolver.
/// Throws FormatError on anything else.
OperationCall ParseOperationCall(std::string_view text);

template <>
struct JsonMap<OperationCall> {
    static JsonValue Write(const OperationCall& call);
    static void Read(OperationCall& call, const JsonValue& json);
};
