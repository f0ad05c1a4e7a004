#pragma once
#include "base/Errors.h"
#include "base/Reflect.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Text forms that never depend on the system's locale.

inline std::string ToText(bool b) {
    return b ? "True" : "False";
}
/// The shortest text that reads back as the same float; exponent form outside 1e-5..1e15
/// ("1E-06"), "NaN", "Infinity", "-Infinity".
std::string ToText(float f);
std::string ToText(double d);
std::string ToText(std::int64_t i);
inline std::string ToText(int i) {
    return ToText(static_cast<std::int64_t>(i));
}
inline std::string ToText(long long i) {
    return ToText(static_cast<std::int64_t>(i));
}
inline std::string ToText(unsigned i) {
    return ToText(static_cast<std::int64_t>(i));
}
std::string ToText(std::uint64_t i);
inline std::string ToText(std::string s) {
    return s;
}
inline std::string ToText(std::string_view s) {
    return std::string(s);
}
inline std::string ToText(const char* s) {
    return s;
}
template <NamedEnum E>
std::string ToText(E e) {
    return EnumName(e);
}

/// One argument of Format, converted from what the caller passed.
struct FormatArg {
    enum class Kind { Int, UInt, Float, Double, Text } kind;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
    std::string text;

    FormatArg(bool b) : kind(Kind::Text), text(ToText(b)) {}
    template <class I>
        requires(std::is_integral_v<I> && std::is_signed_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
    FormatArg(I v) : kind(Kind::Int), i(v) {}
    template <class I>
        requires(std::is_integral_v<I> && std::is_unsigned_v<I> && !std::is_same_v<I, bool>)
    FormatArg(I v) : kind(Kind::UInt), u(v) {}
    FormatArg(char c) : kind(Kind::Text), text(1, c) {}
    FormatArg(float f) : kind(Kind::Float), d(f) {}
    FormatArg(double v) : kind(Kind::Double), d(v) {}
    FormatArg(std::string s) : kind(Kind::Text), text(std::move(s)) {}
    FormatArg(std::string_view s) : kind(Kind::Text), text(s) {}
    FormatArg(const char* s) : kind(Kind::Text), text(s) {}
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E e) : kind(Kind::Text) {
        if constexpr (NamedEnum<E>)
            text = EnumName(e);
        else
            text = ToText(static_cast<std::int64_t>(e));
    }
};

/// Composite formatting: "{0}", "{1:D2}" (-5 gives "-05"), "{0:N0}" (1,234), "{0:F1}", "{0:X4}",
/// "{0:P1}", "{0,-8}" for alignment, custom patterns such as "{0:0.00}" or "{0:#,##0}",
/// and "{{" / "}}" for braces. A bad pattern or a missing argument throws FormatError.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);
template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}
/// One value with a number format such as "D2", "N0", "F1" or "0.00".
std::string FormatNumber(const FormatArg& value, std::string_view format);

// Parsing, locale-independent. Parse* throws FormatError; TryParse* answers false.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);
bool TryParseInt(std::string_view text, int& out);
bool TryParseInt64(std::string_view text, std::int64_t& out);
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);

std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);
std::string Trim(std::string_view s);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
std::vector<std::string> Split(std::string_view s, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string Replace(std::string_view s, std::string_view from, std::string_view to);
