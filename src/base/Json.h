#pragma once
#include "base/Containers.h"
#include "base/Errors.h"
#include "base/Handle.h"
#include "base/Reflect.h"

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// A JSON value of our own: null, boolean, integer (exact 64-bit), real, text, array, or an
/// object whose members keep their order.
class JsonValue {
public:
    enum class Kind { Null, Bool, Int, Real, String, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : kind(Kind::Bool), integer(b) {}
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
    JsonValue(I i) : kind(Kind::Int), integer(static_cast<std::int64_t>(i)) {}
    JsonValue(double d) : kind(Kind::Real), real(d) {}
    /// A float keeps its shortest text: 0.1f is written 0.1.
    JsonValue(float f);
    JsonValue(std::string s) : kind(Kind::String), text(std::move(s)) {}
    JsonValue(std::string_view s) : kind(Kind::String), text(s) {}
    JsonValue(const char* s) : kind(Kind::String), text(s) {}
    static JsonValue Array() { return JsonValue(Kind::Array); }
    static JsonValue Object() { return JsonValue(Kind::Object); }

    Kind Type() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Int || kind == Kind::Real; }
    bool IsInt() const { return kind == Kind::Int; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    /// Each throws FormatError on another kind. AsInt accepts a real with an integral value.
    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsDouble() const;
    const std::string& AsString() const;

    /// Elements of an array or members of an object.
    int Size() const;
    const JsonValue& At(int index) const;
    JsonValue& At(int index);
    void Add(JsonValue value);
    const std::vector<JsonValue>& Items() const { return items; }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The member, or nullptr; for use in place.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    /// The member; KeyError when absent.
    const JsonValue& operator[](std::string_view key) const;
    /// Adds or replaces a member; a replaced member keeps its place.
    JsonValue& Set(std::string_view key, JsonValue value);
    bool Remove(std::string_view key);
    const std::vector<std::string>& Keys() const { return keys; }
    /// Member i of an object: its key and value.
    const std::string& KeyAt(int index) const;

    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    explicit JsonValue(Kind k) : kind(k) {}
    void Expect(Kind k, const char* what) const;

    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::string> keys;
};

/// How deep arrays and objects may nest in parsed text: far more than any record of ours, little enough that a
/// value's destruction and writing, which recurse, stay within a thread's stack.
inline constexpr int JsonMaxDepth = 512;

/// Parses JSON text. Throws FormatError giving the line and column, or naming nesting past JsonMaxDepth.
JsonValue ParseJson(std::string_view text);
/// Compact JSON text; with indent >= 0, one member a line.
std::string WriteJson(const JsonValue& value, int indent = -1);

// ---- Records: every type with a field list maps to JSON through it ----

template <class T>
struct JsonMap;

template <class T>
JsonValue ToJsonValue(const T& value) {
    return JsonMap<T>::Write(value);
}
/// Overlays `json` onto `value` in place: absent members stay, nested records merge,
/// lists and maps are replaced, unknown members are ignored.
template <class T>
void FromJsonValue(T& value, const JsonValue& json) {
    JsonMap<T>::Read(value, json);
}

namespace json_detail {
/// The pieces of compact JSON text, as WriteJson writes them.
void AppendValue(std::string& out, const JsonValue& value);
void AppendString(std::string& out, std::string_view text);
void AppendInt(std::string& out, std::int64_t value);
void AppendReal(std::string& out, double value);
/// A float as a JsonValue made from it holds and writes it: its shortest text.
void AppendFloat(std::string& out, float value);
/// No two names alike, and none that is written with an escape.
bool PlainDistinctNames(const std::vector<std::string_view>& names);
} // namespace json_detail

/// Appends the compact JSON of `value` to `out`: the text of WriteJson(ToJsonValue(value)), written straight from
/// the value by the mappings below that can (an `Append` of theirs); a mapping without one builds the value.
template <class T>
void AppendJson(std::string& out, const T& value) {
    if constexpr (requires { JsonMap<T>::Append(out, value); })
        JsonMap<T>::Append(out, value);
    else
        json_detail::AppendValue(out, JsonMap<T>::Write(value));
}

/// Compact JSON of a record in declaration order, enumerations as numbers.
template <class T>
std::string ToJson(const T& value) {
    std::string out;
    AppendJson(out, value);
    return out;
}
template <class T>
void FromJsonOverlay(T& value, std::string_view text) {
    FromJsonValue(value, ParseJson(text));
}
template <class T>
T FromJson(std::string_view text) {
    T value{};
    FromJsonOverlay(value, text);
    return value;
}

namespace json_detail {
[[noreturn]] void Mismatch(const JsonValue& json, std::string_view expected);
std::string KeyText(std::int64_t key);
std::int64_t ParseKey(const std::string& key);
std::int64_t CheckRange(std::int64_t v, std::int64_t lo, std::int64_t hi);
/// A number read into a float must fit one: a larger one would become infinity, which writes as text that does
/// not read back.
float CheckFloat(double v);
} // namespace json_detail

template <class T>
    requires std::is_arithmetic_v<T>
struct JsonMap<T> {
    static JsonValue Write(T v) { return JsonValue(v); }
    static void Append(std::string& out, T v) {
        if constexpr (std::is_same_v<T, bool>)
            out += v ? "true" : "false";
        else if constexpr (std::is_same_v<T, float>)
            json_detail::AppendFloat(out, v);
        else if constexpr (std::is_floating_point_v<T>)
            json_detail::AppendReal(out, static_cast<double>(v));
        else
            json_detail::AppendInt(out, static_cast<std::int64_t>(v));
    }
    static void Read(T& v, const JsonValue& j) {
        if constexpr (std::is_same_v<T, bool>) {
            v = j.AsBool();
        } else if constexpr (std::is_same_v<T, float>) {
            v = json_detail::CheckFloat(j.AsDouble());
        } else if constexpr (std::is_floating_point_v<T>) {
            v = static_cast<T>(j.AsDouble());
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            v = static_cast<T>(j.AsInt());
        } else {
            v = static_cast<T>(json_detail::CheckRange(j.AsInt(), std::numeric_limits<T>::min(),
                                                       static_cast<std::int64_t>(std::numeric_limits<T>::max())));
        }
    }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonMap<T> {
    static JsonValue Write(T v) { return JsonValue(static_cast<std::int64_t>(v)); }
    static void Append(std::string& out, T v) { json_detail::AppendInt(out, static_cast<std::int64_t>(v)); }
    static void Read(T& v, const JsonValue& j) {
        if constexpr (NamedEnum<T>) {
            if (j.IsString()) {
                v = ParseEnum<T>(j.AsString());
                return;
            }
        }
        v = static_cast<T>(j.AsInt());
    }
};

template <>
struct JsonMap<std::string> {
    static JsonValue Write(const std::string& v) { return JsonValue(v); }
    static void Append(std::string& out, const std::string& v) { json_detail::AppendString(out, v); }
    static void Read(std::string& v, const JsonValue& j) { v = j.IsNull() ? std::string() : j.AsString(); }
};

template <>
struct JsonMap<JsonValue> {
    static JsonValue Write(const JsonValue& v) { return v; }
    static void Append(std::string& out, const JsonValue& v) { json_detail::AppendValue(out, v); }
    static void Read(JsonValue& v, const JsonValue& j) { v = j; }
};

/// The elements of an array, each through its own mapping.
template <class Seq>
void AppendItems(std::string& out, const Seq& items) {
    out += '[';
    bool first = true;
    for (const auto& e : items) {
        if (!first) out += ',';
        first = false;
        AppendJson(out, e);
    }
    out += ']';
}

template <class Seq, class T>
struct JsonSequence {
    static JsonValue Write(const Seq& v) {
        auto a = JsonValue::Array();
        for (const auto& e : v)
            a.Add(JsonMap<T>::Write(e));
        return a;
    }
    static void Append(std::string& out, const Seq& v) { AppendItems(out, v); }
    static void Read(Seq& v, const JsonValue& j) {
        v.clear();
        if (j.IsNull()) return;
        if (!j.IsArray()) json_detail::Mismatch(j, "an array");
        for (const auto& e : j.Items()) {
            T item{};
            JsonMap<T>::Read(item, e);
            v.push_back(std::move(item));
        }
    }
};
template <class T>
struct JsonMap<std::vector<T>> : JsonSequence<std::vector<T>, T> {};
template <class T>
struct JsonMap<List<T>> : JsonSequence<List<T>, T> {};

template <class T, std::size_t N>
struct JsonMap<std::array<T, N>> {
    static JsonValue Write(const std::array<T, N>& v) {
        auto a = JsonValue::Array();
        for (const auto& e : v)
            a.Add(JsonMap<T>::Write(e));
        return a;
    }
    static void Append(std::string& out, const std::array<T, N>& v) { AppendItems(out, v); }
    static void Read(std::array<T, N>& v, const JsonValue& j) {
        if (!j.IsArray()) json_detail::Mismatch(j, "an array");
        for (std::size_t i = 0; i < N && i < j.Items().size(); ++i)
            JsonMap<T>::Read(v[i], j.Items()[i]);
    }
};

template <class K>
struct JsonKey {
    static std::string Write(const K& k) {
        if constexpr (std::is_same_v<K, std::string>)
            return k;
        else if constexpr (NamedEnum<K>)
            return EnumName(k);
        else
            return json_detail::KeyText(static_cast<std::int64_t>(k));
    }
    static K Read(const std::string& s) {
        if constexpr (std::is_same_v<K, std::string>)
            return s;
        else if constexpr (NamedEnum<K>)
            return ParseEnum<K>(s);
        else
            return static_cast<K>(json_detail::ParseKey(s));
    }
};

template <class Map, class K, class V>
struct JsonMapping {
    static JsonValue Write(const Map& m) {
        auto o = JsonValue::Object();
        for (const auto& [k, v] : m)
            o.Set(JsonKey<K>::Write(k), JsonMap<V>::Write(v));
        return o;
    }
    /// Only for keys whose texts differ as they do: two keys with one text make one member of the built value.
    static void Append(std::string& out, const Map& m)
        requires(std::is_same_v<K, std::string> || std::is_integral_v<K> || std::is_enum_v<K>)
    {
        out += '{';
        bool first = true;
        for (const auto& [k, v] : m) {
            if (!first) out += ',';
            first = false;
            if constexpr (std::is_same_v<K, std::string>)
                json_detail::AppendString(out, k);
            else
                json_detail::AppendString(out, JsonKey<K>::Write(k));
            out += ':';
            AppendJson(out, v);
        }
        out += '}';
    }
    static void Read(Map& m, const JsonValue& j) {
        m = Map{};
        if (j.IsNull()) return;
        if (!j.IsObject()) json_detail::Mismatch(j, "an object");
        for (int i = 0; i < j.Size(); ++i) {
            V value{};
            JsonMap<V>::Read(value, j.At(i));
            Put(m, JsonKey<K>::Read(j.KeyAt(i)), std::move(value));
        }
    }
    static void Put(std::map<K, V>& m, K k, V v) { m[std::move(k)] = std::move(v); }
    static void Put(Dict<K, V>& m, K k, V v) { m.Set(std::move(k), std::move(v)); }
};
template <class K, class V>
struct JsonMap<std::map<K, V>> : JsonMapping<std::map<K, V>, K, V> {};
template <class K, class V>
struct JsonMap<Dict<K, V>> : JsonMapping<Dict<K, V>, K, V> {};

template <class T>
struct JsonMap<std::optional<T>> {
    static JsonValue Write(const std::optional<T>& v) { return v ? JsonMap<T>::Write(*v) : JsonValue(); }
    static void Append(std::string& out, const std::optional<T>& v) {
        if (v)
            AppendJson(out, *v);
        else
            out += "null";
    }
    static void Read(std::optional<T>& v, const JsonValue& j) {
        if (j.IsNull()) {
            v.reset();
            return;
        }
        if (!v) v.emplace();
        JsonMap<T>::Read(*v, j);
    }
};

template <class T>
struct JsonMap<Shared<T>> {
    static JsonValue Write(const Shared<T>& v) { return v ? JsonMap<T>::Write(*v) : JsonValue(); }
    static void Append(std::string& out, const Shared<T>& v) {
        if (v)
            AppendJson(out, *v);
        else
            out += "null";
    }
    static void Read(Shared<T>& v, const JsonValue& j) {
        if (j.IsNull()) {
            v.Reset();
            return;
        }
        if (!v) v = MakeShared<T>();
        JsonMap<T>::Read(*v, j);
    }
};

template <class T>
    requires Reflected<T>
struct JsonMap<T> {
    static JsonValue Write(const T& record) {
        auto o = JsonValue::Object();
        ForEachField(record, [&o](std::string_view name, const auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            o.Set(name, JsonMap<F>::Write(field));
        });
        return o;
    }
    static void Append(std::string& out, const T& record) {
        // A field that repeats a name (one of a reflected base) makes one member of the built value, where the
        // first stands with the last one's value; such a record is built. Names are the fields' own, which need no
        // escapes; that is checked once as well.
        static const bool plain = [&record] {
            std::vector<std::string_view> names;
            ForEachField(record, [&names](std::string_view name, const auto&) { names.push_back(name); });
            return json_detail::PlainDistinctNames(names);
        }();
        if (!plain) {
            json_detail::AppendValue(out, Write(record));
            return;
        }
        out += '{';
        bool first = true;
        ForEachField(record, [&out, &first](std::string_view name, const auto& field) {
            out += first ? "\"" : ",\"";
            first = false;
            out += name;
            out += "\":";
            AppendJson(out, field);
        });
        out += '}';
    }
    /// Also reads an array as the leading fields in order, as content writes small records: [x, y],
    /// and text for a record that parses it (a colour's "#rrggbb").
    static void Read(T& record, const JsonValue& j) {
        if constexpr (requires { T::FromHex(std::string_view()); }) {
            if (j.IsString()) {
                record = T::FromHex(j.AsString());
                return;
            }
        }
        if (j.IsArray()) {
            int i = 0;
            ForEachField(record, [&](std::string_view, auto& field) {
                using F = std::remove_cvref_t<decltype(field)>;
                if (i < j.Size()) JsonMap<F>::Read(field, j.At(i));
                ++i;
            });
            if (j.Size() > i) json_detail::Mismatch(j, "an array of at most " + std::to_string(i) + " values");
            return;
        }
        if (!j.IsObject()) json_detail::Mismatch(j, "an object");
        ForEachField(record, [&j](std::string_view name, auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            if (const JsonValue* member = j.Find(name)) JsonMap<F>::Read(field, *member);
        });
    }
};
