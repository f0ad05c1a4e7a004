#include "base/Text.h"

#include "base/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {
/// Shortest digits and decimal exponent: value = 0.d1d2d3... * 10^point.
struct Digits {
    std::string digits;
    int point = 0;
    bool negative = false;
};

template <class F>
Digits Shortest(F value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string s(buf, res.ptr);
    Digits d;
    std::size_t i = 0;
    if (s[i] == '-') {
        d.negative = true;
        ++i;
    }
    auto e = s.find('e');
    for (; i < e; ++i)
        if (s[i] != '.') d.digits += s[i];
    d.point = std::stoi(s.substr(e + 1)) + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

std::string Exponent(int e, int minDigits) {
    std::string digits = std::to_string(e < 0 ? -e : e);
    while (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, "0");
    return std::string(e < 0 ? "-" : "+") + digits;
}

/// Lays out shortest digits the way the general format does: fixed while the exponent is
/// within range, else d.dddE+xx.
std::string General(const Digits& d, int maxPoint) {
    std::string out = d.negative ? "-" : "";
    if (d.digits == "0") return "0";
    if (d.point > maxPoint || d.point < -3) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        return out + "E" + Exponent(d.point - 1, 2);
    }
    if (d.point <= 0) return out + "0." + std::string(-d.point, '0') + d.digits;
    if (static_cast<int>(d.digits.size()) <= d.point)
        return out + d.digits + std::string(d.point - d.digits.size(), '0');
    return out + d.digits.substr(0, d.point) + "." + d.digits.substr(d.point);
}

template <class F>
std::string FloatText(F v, int maxPoint) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return General(Shortest(v), maxPoint);
}

/// The exact decimal expansion rounded half away from zero to `decimals` places.
std::string Fixed(double v, int decimals, bool& negative) {
    negative = std::signbit(v) && v != 0;
    double a = std::fabs(v);
    std::vector<char> buf(400 + decimals);
    std::snprintf(buf.data(), buf.size(), "%.*f", decimals + 25, a);
    std::string s = buf.data();
    auto dot = s.find('.');
    std::string intPart = s.substr(0, dot);
    std::string frac = s.substr(dot + 1);
    bool up = frac[decimals] >= '5';
    std::string keep = intPart + frac.substr(0, decimals);
    if (up) {
        int i = static_cast<int>(keep.size()) - 1;
        for (; i >= 0; --i) {
            if (keep[i] == '9') {
                keep[i] = '0';
            } else {
                ++keep[i];
                break;
            }
        }
        if (i < 0) keep.insert(0, "1");
    }
    std::size_t intLen = keep.size() - decimals;
    std::string out = keep.substr(0, intLen);
    if (decimals > 0) out += "." + keep.substr(intLen);
    if (std::all_of(keep.begin(), keep.end(), [](char c) { return c == '0'; })) negative = false;
    return out;
}

std::string Group(const std::string& intDigits) {
    std::string out;
    int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
        out += intDigits[i];
        if ((n - i - 1) % 3 == 0 && i != n - 1) out += ',';
    }
    return out;
}

bool IsInteger(const FormatArg& a) {
    return a.kind == FormatArg::Kind::Int || a.kind == FormatArg::Kind::UInt;
}
double AsDouble(const FormatArg& a) {
    switch (a.kind) {
    case FormatArg::Kind::Int: return static_cast<double>(a.i);
    case FormatArg::Kind::UInt: return static_cast<double>(a.u);
    default: return a.d;
    }
}
std::string IntText(const FormatArg& a) {
    return a.kind == FormatArg::Kind::Int ? ToText(a.i) : ToText(a.u);
}

std::string PlainText(const FormatArg& a) {
    switch (a.kind) {
    case FormatArg::Kind::Int:
    case FormatArg::Kind::UInt: return IntText(a);
    case FormatArg::Kind::Float: return ToText(static_cast<float>(a.d));
    case FormatArg::Kind::Double: return ToText(a.d);
    case FormatArg::Kind::Text: return a.text;
    }
    return {};
}

std::string NumberWith(double v, int decimals, bool grouped) {
    bool negative = false;
    std::string s = Fixed(v, decimals, negative);
    if (grouped) {
        auto dot = s.find('.');
        s = Group(s.substr(0, dot)) + (dot == std::string::npos ? "" : s.substr(dot));
    }
    return negative ? "-" + s : s;
}

/// Patterns such as "0.00", "#,##0", "00", "0.#", with literal text around them.
std::string Custom(double v, std::string_view pattern) {
    auto first = pattern.find_first_of("0#");
    if (first == std::string_view::npos) return std::string(pattern);
    auto last = pattern.find_last_of("0#");
    std::string_view prefix = pattern.substr(0, first);
    std::string_view body = pattern.substr(first, last - first + 1);
    std::string_view suffix = pattern.substr(last + 1);
    bool percent = prefix.find('%') != std::string_view::npos || suffix.find('%') != std::string_view::npos;
    if (percent) v *= 100;
    auto dot = body.find('.');
    std::string_view intPart = body.substr(0, dot);
    std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
    int minInt = static_cast<int>(std::count(intPart.begin(), intPart.end(), '0'));
    bool grouped = intPart.find(',') != std::string_view::npos;
    int minFrac = static_cast<int>(std::count(fracPart.begin(), fracPart.end(), '0'));
    int maxFrac = minFrac + static_cast<int>(std::count(fracPart.begin(), fracPart.end(), '#'));
    bool negative = false;
    std::string s = Fixed(v, maxFrac, negative);
    auto sdot = s.find('.');
    std::string ip = s.substr(0, sdot);
    std::string fp = sdot == std::string::npos ? "" : s.substr(sdot + 1);
    while (static_cast<int>(fp.size()) > minFrac && fp.back() == '0')
        fp.pop_back();
    ip.erase(0, std::min(ip.find_first_not_of('0'), ip.size()));
    while (static_cast<int>(ip.size()) < minInt)
        ip.insert(0, "0");
    if (grouped && !ip.empty()) ip = Group(ip);
    std::string out = ip;
    if (!fp.empty()) out += "." + fp;
    if (out.empty()) out = "0";
    if (negative && (ip.find_first_not_of("0,") != std::string::npos || fp.find_first_not_of('0') != std::string::npos))
        out = "-" + out;
    return std::string(prefix) + out + std::string(suffix);
}
} // namespace

std::string ToText(float f) {
    return FloatText(f, 7);
}
std::string ToText(double d) {
    return FloatText(d, 15);
}
std::string ToText(std::int64_t i) {
    return std::to_string(i);
}
std::string ToText(std::uint64_t i) {
    return std::to_string(i);
}

std::string FormatNumber(const FormatArg& value, std::string_view format) {
    if (format.empty() || value.kind == FormatArg::Kind::Text) return PlainText(value);
    char kind = format[0];
    std::string_view rest = format.substr(1);
    int precision = -1;
    bool standard = std::isalpha(static_cast<unsigned char>(kind)) &&
                    (rest.empty() || std::all_of(rest.begin(), rest.end(), [](char c) { return std::isdigit(c); }));
    if (!standard) return Custom(AsDouble(value), format);
    if (!rest.empty()) {
        if (rest.size() > 2) throw FormatError("Precision of a number format is at most 99: " + std::string(format));
        precision = std::stoi(std::string(rest));
    }
    switch (kind) {
    case 'D':
    case 'd': {
        if (!IsInteger(value)) throw FormatError("Format specifier was invalid: D needs an integer");
        bool negative = value.kind == FormatArg::Kind::Int && value.i < 0;
        std::string digits = negative ? std::to_string(static_cast<std::uint64_t>(-(value.i + 1)) + 1) : IntText(value);
        while (static_cast<int>(digits.size()) < precision)
            digits.insert(0, "0");
        return (negative ? "-" : "") + digits;
    }
    case 'X':
    case 'x': {
        if (!IsInteger(value)) throw FormatError("Format specifier was invalid: X needs an integer");
        std::uint64_t u = value.kind == FormatArg::Kind::Int ? static_cast<std::uint64_t>(value.i) : value.u;
        if (value.kind == FormatArg::Kind::Int && value.i >= INT32_MIN && value.i <= INT32_MAX)
            u = static_cast<std::uint32_t>(value.i);
        char buf[32];
        std::snprintf(buf, sizeof buf, kind == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(u));
        std::string s = buf;
        while (static_cast<int>(s.size()) < precision)
            s.insert(0, "0");
        return s;
    }
    case 'N':
    case 'n': return NumberWith(AsDouble(value), precision < 0 ? 2 : precision, true);
    case 'F':
    case 'f': return NumberWith(AsDouble(value), precision < 0 ? 2 : precision, false);
    case 'P':
    case 'p': return NumberWith(AsDouble(value) * 100, precision < 0 ? 2 : precision, true) + " %";
    case 'G':
    case 'g':
        if (precision <= 0) return PlainText(value);
        {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*g", precision, AsDouble(value));
            std::string s = buf;
            auto e = s.find('e');
            if (e != std::string::npos) s = s.substr(0, e) + "E" + Exponent(std::stoi(s.substr(e + 1)), 2);
            return s;
        }
    case 'E':
    case 'e': {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", precision < 0 ? 6 : precision, AsDouble(value));
        std::string s = buf;
        auto e = s.find('e');
        return s.substr(0, e) + (kind == 'E' ? "E" : "e") + Exponent(std::stoi(s.substr(e + 1)), 3);
    }
    default: throw FormatError("Format specifier was invalid: " + std::string(format));
    }
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    auto bad = [&] {
        return FormatError("Input string was not in a correct format: \"" + std::string(pattern) + "\"");
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw bad();
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        auto close = pattern.find('}', i);
        if (close == std::string_view::npos) throw bad();
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        i = close;
        std::string_view format;
        if (auto colon = item.find(':'); colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        if (auto comma = item.find(','); comma != std::string_view::npos) {
            if (!TryParseInt(item.substr(comma + 1), width)) throw bad();
            item = item.substr(0, comma);
        }
        int index = 0;
        if (!TryParseInt(item, index) || index < 0) throw bad();
        if (index >= static_cast<int>(args.size()))
            throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of "
                              "the argument list.");
        std::string text = FormatNumber(*(args.begin() + index), format);
        int pad = std::abs(width) - static_cast<int>(text.size());
        if (pad > 0) text = width > 0 ? std::string(pad, ' ') + text : text + std::string(pad, ' ');
        out += text;
    }
    return out;
}

namespace {
/// The text without the blanks Trim takes off, in place.
std::string_view Trimmed(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    std::string_view s = Trimmed(text);
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
template <class T>
bool ParseReal(std::string_view text, T& out) {
    std::string_view s = Trimmed(text);
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s == "NaN") return out = std::numeric_limits<T>::quiet_NaN(), true;
    if (s == "Infinity") return out = std::numeric_limits<T>::infinity(), true;
    if (s == "-Infinity") return out = -std::numeric_limits<T>::infinity(), true;
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
[[noreturn]] void NotA(std::string_view what, std::string_view text) {
    throw FormatError("\"" + std::string(text) + "\" is not " + std::string(what));
}
} // namespace

bool TryParseInt(std::string_view text, int& out) {
    return ParseWhole(text, out);
}
bool TryParseInt64(std::string_view text, std::int64_t& out) {
    return ParseWhole(text, out);
}
bool TryParseFloat(std::string_view text, float& out) {
    return ParseReal(text, out);
}
bool TryParseDouble(std::string_view text, double& out) {
    return ParseReal(text, out);
}
int ParseInt(std::string_view text) {
    int v = 0;
    if (!TryParseInt(text, v)) NotA("an integer", text);
    return v;
}
std::int64_t ParseInt64(std::string_view text) {
    std::int64_t v = 0;
    if (!TryParseInt64(text, v)) NotA("an integer", text);
    return v;
}
float ParseFloat(std::string_view text) {
    float v = 0;
    if (!TryParseFloat(text, v)) NotA("a number", text);
    return v;
}
double ParseDouble(std::string_view text) {
    double v = 0;
    if (!TryParseDouble(text, v)) NotA("a number", text);
    return v;
}
bool ParseBool(std::string_view text) {
    std::string t = ToLower(Trim(text));
    if (t == "true") return true;
    if (t == "false") return false;
    NotA("a boolean", text);
}

std::string ToLower(std::string_view s) {
    std::string r(s);
    for (auto& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}
std::string ToUpper(std::string_view s) {
    std::string r(s);
    for (auto& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}
std::string Trim(std::string_view s) {
    return std::string(Trimmed(s));
}
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.starts_with(prefix);
}
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.ends_with(suffix);
}
std::vector<std::string> Split(std::string_view s, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == separator) {
            parts.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}
std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string r;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) r += separator;
        r += parts[i];
    }
    return r;
}
std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string r;
    std::size_t start = 0;
    for (auto at = s.find(from); at != std::string_view::npos; at = s.find(from, start)) {
        r += s.substr(start, at - start);
        r += to;
        start = at + from.size();
    }
    r += s.substr(start);
    return r;
}
