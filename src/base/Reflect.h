#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Applies macro(context, x) to each further argument; handles well over 128 arguments.
#define PV_PARENS ()
#define PV_EXPAND(...) PV_EXPAND4(PV_EXPAND4(PV_EXPAND4(PV_EXPAND4(__VA_ARGS__))))
#define PV_EXPAND4(...) PV_EXPAND3(PV_EXPAND3(PV_EXPAND3(PV_EXPAND3(__VA_ARGS__))))
#define PV_EXPAND3(...) PV_EXPAND2(PV_EXPAND2(PV_EXPAND2(PV_EXPAND2(__VA_ARGS__))))
#define PV_EXPAND2(...) PV_EXPAND1(PV_EXPAND1(PV_EXPAND1(PV_EXPAND1(__VA_ARGS__))))
#define PV_EXPAND1(...) __VA_ARGS__
#define PV_FOR_EACH(macro, context, ...) __VA_OPT__(PV_EXPAND(PV_FOR_EACH_STEP(macro, context, __VA_ARGS__)))
#define PV_FOR_EACH_STEP(macro, context, first, ...)                                                                   \
    macro(context, first) __VA_OPT__(PV_FOR_EACH_AGAIN PV_PARENS(macro, context, __VA_ARGS__))
#define PV_FOR_EACH_AGAIN() PV_FOR_EACH_STEP

/// The root of the reflected chain: a class whose bases carry no field list has no parent list.
using ReflectSelf = void;

template <class From, class To>
using ReflectLike = std::conditional_t<std::is_const_v<From>, const To, To>;

#define PV_REFLECT_FIELD(context, field) visit(std::string_view(#field), self.field);

template <class Parent, class S, class V>
void ReflectParentFields(S& self, V& visit) {
    if constexpr (!std::is_void_v<Parent>) Parent::ReflectFields(static_cast<ReflectLike<S, Parent>&>(self), visit);
}

// The field list shared by records and components. Fields of a reflected base class come first.
#define PV_REFLECT_BODY(Type, ...)                                                                                     \
public:                                                                                                                \
    using ReflectParent = ReflectSelf;                                                                                 \
    using ReflectSelf = Type;                                                                                          \
    static constexpr std::string_view ReflectName() {                                                                  \
        return #Type;                                                                                                  \
    }                                                                                                                  \
    template <class ReflectS, class ReflectV>                                                                          \
    static void ReflectFields(ReflectS& self, ReflectV& visit) {                                                       \
        ReflectParentFields<ReflectParent>(self, visit);                                                               \
        PV_FOR_EACH(PV_REFLECT_FIELD, _, __VA_ARGS__)                                                                  \
    }

/// The field list of a plain record, inside the class, last: drives JSON, copying and checks.
/// Leaves the class in public access.
#define RECORD(Type, ...) PV_REFLECT_BODY(Type __VA_OPT__(, ) __VA_ARGS__)

template <class T>
concept Reflected = requires { std::remove_cvref_t<T>::ReflectName(); };

/// Calls visitor(name, field) for each listed field in declaration order.
template <class T, class V>
    requires Reflected<T>
void ForEachField(T& record, V&& visitor) {
    std::remove_cvref_t<T>::ReflectFields(record, visitor);
}

template <class T>
    requires Reflected<T>
constexpr std::string_view TypeName() {
    return T::ReflectName();
}

// ---- Enumerations ----

#define PV_ENUM_VALUE(Enum, name) Enum::name,
#define PV_ENUM_NAME(Enum, name) std::string_view(#name),

/// The names of an enumeration, at namespace scope after it (in its namespace):
/// ENUM_NAMES(Color, Red, Green). Gives EnumName, ParseEnum, FlagsText and ToText.
#define ENUM_NAMES(Enum, ...)                                                                                          \
    [[maybe_unused]] constexpr auto ReflectEnumValues(Enum*) {                                                         \
        return std::array{PV_FOR_EACH(PV_ENUM_VALUE, Enum, __VA_ARGS__)};                                              \
    }                                                                                                                  \
    [[maybe_unused]] constexpr auto ReflectEnumNames(Enum*) {                                                          \
        return std::array{PV_FOR_EACH(PV_ENUM_NAME, Enum, __VA_ARGS__)};                                               \
    }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { ReflectEnumNames(static_cast<E*>(nullptr)); };

template <class E>
struct EnumTable {
    static constexpr auto values = ReflectEnumValues(static_cast<E*>(nullptr));
    static constexpr auto names = ReflectEnumNames(static_cast<E*>(nullptr));
    static constexpr auto numbers = [] {
        std::array<std::int64_t, values.size()> r{};
        for (std::size_t i = 0; i < values.size(); ++i)
            r[i] = static_cast<std::int64_t>(values[i]);
        return r;
    }();
};

namespace reflect_detail {
std::string EnumName(std::int64_t value, std::span<const std::int64_t> numbers,
                     std::span<const std::string_view> names);
std::string FlagsText(std::int64_t value, std::span<const std::int64_t> numbers,
                      std::span<const std::string_view> names);
std::int64_t ParseEnum(std::string_view text, std::span<const std::int64_t> numbers,
                       std::span<const std::string_view> names, std::string_view enumName);
bool TryParseEnum(std::string_view text, std::span<const std::int64_t> numbers, std::span<const std::string_view> names,
                  std::int64_t& out);
} // namespace reflect_detail

/// The member's name, or its number when no member has that value.
template <NamedEnum E>
std::string EnumName(E value) {
    return reflect_detail::EnumName(static_cast<std::int64_t>(value), EnumTable<E>::numbers, EnumTable<E>::names);
}
/// A flag set: the member with exactly that value, else the members it contains joined by ", ";
/// the number when bits are left over.
template <NamedEnum E>
std::string FlagsText(E value) {
    return reflect_detail::FlagsText(static_cast<std::int64_t>(value), EnumTable<E>::numbers, EnumTable<E>::names);
}
/// A member name, a number, or names joined by commas (a flag set). Throws FormatError.
template <NamedEnum E>
E ParseEnum(std::string_view text) {
    return static_cast<E>(reflect_detail::ParseEnum(text, EnumTable<E>::numbers, EnumTable<E>::names, "enumeration"));
}
template <NamedEnum E>
bool TryParseEnum(std::string_view text, E& out) {
    std::int64_t v = 0;
    if (!reflect_detail::TryParseEnum(text, EnumTable<E>::numbers, EnumTable<E>::names, v)) return false;
    out = static_cast<E>(v);
    return true;
}
template <NamedEnum E>
constexpr std::span<const E> EnumValues() {
    return EnumTable<E>::values;
}
template <NamedEnum E>
constexpr bool IsDefined(E value) {
    for (auto v : EnumTable<E>::values)
        if (v == value) return true;
    return false;
}
