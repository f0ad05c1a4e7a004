/*
 * Turns text such as Door.Open(5) into a call that names a component type, an operation and an
 * optional argument, and runs it on a live object. Parsing checks only the form and resolves a
 * leading $ target; whether the component and operation exist is found out in Invoke.
 */
#include "engine/scene/OperationCall.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/scene/Object.h"

namespace {
bool IsIdentifier(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// The first reading that fits wins: 5 becomes an integer, 2.5 a real, '5' the string 5, and other
// text a string as it stands.
JsonValue ParseArgument(std::string_view text) {
    std::string t = Trim(text);
    if (t == "true" || t == "True") return JsonValue(true);
    if (t == "false" || t == "False") return JsonValue(false);
    std::int64_t i = 0;
    if (TryParseInt64(t, i)) return JsonValue(i);
    double d = 0;
    if (TryParseDouble(t, d)) return JsonValue(d);
    if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front())
        return JsonValue(t.substr(1, t.size() - 2));
    return JsonValue(t);
}

// Null, arrays and objects become an empty argument.
OperationArg ToArg(const JsonValue& v) {
    switch (v.Type()) {
    case JsonValue::Kind::Bool: return OperationArg(v.AsBool());
    case JsonValue::Kind::Int: return OperationArg(v.AsInt());
    case JsonValue::Kind::Real: return OperationArg(v.AsDouble());
    case JsonValue::Kind::String: return OperationArg(v.AsString());
    default: return {};
    }
}
} // namespace

OperationCall ParseOperationCall(std::string_view text) {
    auto fail = [&](const char* why) -> OperationCall {
        throw FormatError("\"" + std::string(text) + "\" is not an operation call (" + why +
                          "); write Component.Operation or Component.Operation(argument)");
    };
    OperationCall call;
    std::string_view rest = text;
    std::string argument;
    if (auto open = rest.find('('); open != std::string_view::npos) {
        if (!rest.ends_with(')')) return fail("the argument has no closing parenthesis");
        // Runs from the first opening parenthesis to the final closing one, so the argument may
        // contain parentheses. In "A.B(5)" the opening one is at 3 and the size is 6, which leaves
        // 6 - 3 - 2 = 1 character.
        argument = std::string(rest.substr(open + 1, rest.size() - open - 2));
        call.argument = ParseArgument(argument);
        rest = rest.substr(0, open);
    }
    auto parts = Split(rest, '.');
    if (!parts.empty() && parts[0].starts_with('$')) {
        call.target = ResolveRef(JsonValue(parts[0]));
        if (!call.target) return fail("its target names no object of this file");
        // With the target removed, "$x.Door.Open" is down to the two parts required below.
        parts.erase(parts.begin());
    }
    if (parts.size() != 2) return fail("it needs one component and one operation");
    if (!IsIdentifier(parts[0]) || !IsIdentifier(parts[1])) return fail("names are letters, digits and _");
    call.component = parts[0];
    call.operation = parts[1];
    return call;
}

void OperationCall::Invoke(Object& from) const {
    Ref<Component> found;
    // A set target is the only object asked; otherwise the search climbs from `from` to the
    // nearest object with the component.
    for (Ref<Object> at = target ? target : from.Self(); at && !found; at = target ? Ref<Object>() : at->Parent())
        found = at->GetComponent(component);
    if (!found) throw KeyError("No " + component + " found for the call " + Text());
    const auto* op = found->GetComponentType().FindOperation(operation);
    if (!op) throw KeyError(component + " has no operation " + operation);
    (*op)(*found, ToArg(argument));
}

std::string OperationCall::Text() const {
    std::string s = component + "." + operation;
    if (!argument.IsNull()) s += "(" + (argument.IsString() ? argument.AsString() : WriteJson(argument)) + ")";
    return s;
}

JsonValue JsonMap<OperationCall>::Write(const OperationCall& call) {
    return JsonValue(call.Text());
}

void JsonMap<OperationCall>::Read(OperationCall& call, const JsonValue& json) {
    if (json.IsString()) {
        call = ParseOperationCall(json.AsString());
        return;
    }
    if (!json.IsObject()) json_detail::Mismatch(json, "an operation call");
    // Read before "argument", because parsing replaces the whole call; the separate argument then
    // overrides one in the text and keeps its JSON type.
    if (const auto* c = json.Find("call")) call = ParseOperationCall(c->AsString());
    if (const auto* a = json.Find("argument")) call.argument = *a;
}
