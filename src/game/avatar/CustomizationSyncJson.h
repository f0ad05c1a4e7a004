// What the catalogue's files share: lenient reads of the service's JSON answers, where a missing or mistyped
// member reads as empty.
#pragma once
#include "base/Json.h"

#include <string>
#include <string_view>

namespace Customization::CatalogueJson {

/// The tab of the catalogue's store, as the service names it.
inline const std::string STORE_NAME = "Store";

inline const JsonValue* Member(const JsonValue& json, std::string_view key) {
    return json.IsObject() ? json.Find(key) : nullptr;
}

inline std::string Text(const JsonValue& json, std::string_view key) {
    const JsonValue* v = Member(json, key);
    if (!v) return {};
    if (v->IsString()) return v->AsString();
    if (v->IsInt()) return std::to_string(v->AsInt());
    return {};
}

inline int Number(const JsonValue& json, std::string_view key) {
    const JsonValue* v = Member(json, key);
    return v && v->IsInt() ? static_cast<int>(v->AsInt()) : 0;
}

inline const JsonValue& List(const JsonValue& json, std::string_view key) {
    static const JsonValue empty = JsonValue::Array();
    const JsonValue* v = Member(json, key);
    return v && v->IsArray() ? *v : empty;
}

} // namespace Customization::CatalogueJson
