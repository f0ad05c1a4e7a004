/*
 * Holds a JSON tree in memory, fills it from text and writes it back out. Parsing runs the
 * nlohmann event parser into a builder that places each value under the innermost open container.
 * Writing walks the tree recursively and appends to one string. The typed record mappings of the
 * header call the helpers at the end, which share the same writers, so text appended directly
 * matches text written from a built tree. An object keeps its member names and values in two
 * parallel lists, which must change together.
 */
#include "base/Json.h"

#include "base/Text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

// Going through the text gives the double nearest to the short decimal: 0.1f is held as 0.1 and
// not as 0.10000000149. Infinities and NaN skip the text and are widened directly.
JsonValue::JsonValue(float f) : kind(Kind::Real), real(std::isfinite(f) ? ParseDouble(ToText(f)) : f) {}

void JsonValue::Expect(Kind k, const char* what) const {
    if (kind != k) throw FormatError(std::string("JSON value is not ") + what);
}

bool JsonValue::AsBool() const {
    Expect(Kind::Bool, "a boolean");
    // A boolean has no field of its own; it is held as 0 or 1 in the integer field.
    return integer != 0;
}

std::int64_t JsonValue::AsInt() const {
    if (kind == Kind::Int) return integer;
    // The bound lies just under 2^63, about 9.223e18, so the cast cannot overflow. 3.0 gives 3,
    // while 3.5, NaN and 1e19 fall through to the error.
    if (kind == Kind::Real && std::isfinite(real) && real == std::floor(real) && std::fabs(real) < 9.2e18)
        return static_cast<std::int64_t>(real);
    throw FormatError("JSON value is not an integer");
}

double JsonValue::AsDouble() const {
    // Integers beyond 2^53 may be rounded here, since a double cannot hold them all.
    if (kind == Kind::Int) return static_cast<double>(integer);
    Expect(Kind::Real, "a number");
    return real;
}

const std::string& JsonValue::AsString() const {
    Expect(Kind::String, "a string");
    return text;
}

int JsonValue::Size() const {
    return static_cast<int>(items.size());
}

const JsonValue& JsonValue::At(int index) const {
    // A value that is neither array nor object has no items, so its size is 0 and no index passes.
    // For an object this reaches the member's value by position.
    if (index < 0 || index >= Size()) ThrowIndexError(index, items.size());
    return items[index];
}
JsonValue& JsonValue::At(int index) {
    if (index < 0 || index >= Size()) ThrowIndexError(index, items.size());
    return items[index];
}

void JsonValue::Add(JsonValue value) {
    // A null value turns into an array on its first Add, so a default-made value can be filled at
    // once; other kinds are refused.
    if (kind == Kind::Null) kind = Kind::Array;
    Expect(Kind::Array, "an array");
    items.push_back(std::move(value));
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind != Kind::Object) return nullptr;
    // A linear search, as members are kept in order without an index: position i in `keys` belongs
    // to position i in `items`.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &items[i];
    return nullptr;
}
JsonValue* JsonValue::Find(std::string_view key) {
    return const_cast<JsonValue*>(static_cast<const JsonValue*>(this)->Find(key));
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    if (auto* v = Find(key)) return *v;
    throw KeyError("JSON member \"" + std::string(key) + "\" is missing");
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
    if (kind == Kind::Null) kind = Kind::Object;
    Expect(Kind::Object, "an object");
    // Replacing assigns into the existing slot, so the order of members stays. The returned
    // reference points into `items`, and adding or removing members later may invalidate it.
    if (auto* v = Find(key)) return *v = std::move(value);
    keys.emplace_back(key);
    items.push_back(std::move(value));
    return items.back();
}

bool JsonValue::Remove(std::string_view key) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) {
            // Both lists lose the same position, or every later key would name the wrong value.
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    return false;
}

const std::string& JsonValue::KeyAt(int index) const {
    if (index < 0 || index >= static_cast<int>(keys.size())) ThrowIndexError(index, keys.size());
    return keys[index];
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    if (a.IsNumber() && b.IsNumber()) {
        if (a.kind == JsonValue::Kind::Int && b.kind == JsonValue::Kind::Int) return a.integer == b.integer;
        // With at least one real, both sides are compared as doubles, so 1 equals 1.0. Two
        // integers are compared exactly above.
        return a.AsDouble() == b.AsDouble();
    }
    // Two reals never get here, so `real` needs no comparison. Keys are compared by position:
    // objects with the same members in another order are unequal.
    return a.kind == b.kind && a.integer == b.integer && a.text == b.text && a.items == b.items && a.keys == b.keys;
}

namespace {
/// Builds our DOM straight from the parser's events, keeping member order and exact integers. Nesting is refused
/// past JsonMaxDepth, so that nothing that walks a parsed value (its destruction, copy, comparison or writing)
/// recurses deeper than that.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    JsonValue root;
    // The containers still open, outermost first. The pointers reach into `root` and its item
    // lists; they stay valid because only the innermost container grows, and by then its earlier
    // children have been popped.
    std::vector<JsonValue*> stack;
    std::string pendingKey;
    std::string error;

    bool Put(JsonValue v) {
        // With 512 containers open, one more is refused, but a plain value inside the innermost is
        // still accepted.
        if ((v.IsArray() || v.IsObject()) && stack.size() >= static_cast<std::size_t>(JsonMaxDepth)) {
            error = "arrays and objects are nested deeper than " + std::to_string(JsonMaxDepth);
            return false;
        }
        if (stack.empty()) {
            root = std::move(v);
            if (root.IsArray() || root.IsObject()) stack.push_back(&root);
            return true;
        }
        JsonValue* top = stack.back();
        JsonValue* placed;
        if (top->IsArray()) {
            top->Add(std::move(v));
            placed = &top->At(top->Size() - 1);
        } else {
            // A repeated key overwrites the earlier value in its place: {"a":1,"b":2,"a":3} ends
            // as a = 3, b = 2.
            placed = &top->Set(pendingKey, std::move(v));
        }
        if (placed->IsArray() || placed->IsObject()) stack.push_back(placed);
        return true;
    }
    bool null() override { return Put(JsonValue()); }
    bool boolean(bool v) override { return Put(JsonValue(v)); }
    bool number_integer(number_integer_t v) override { return Put(JsonValue(static_cast<std::int64_t>(v))); }
    bool number_unsigned(number_unsigned_t v) override {
        // Above the signed 64-bit maximum there is no exact form, so the number becomes a real and
        // may lose its last digits.
        if (v > static_cast<std::uint64_t>(INT64_MAX)) return Put(JsonValue(static_cast<double>(v)));
        return Put(JsonValue(static_cast<std::int64_t>(v)));
    }
    bool number_float(number_float_t v, const string_t&) override { return Put(JsonValue(static_cast<double>(v))); }
    bool string(string_t& v) override { return Put(JsonValue(std::move(v))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Put(JsonValue::Object()); }
    bool key(string_t& k) override {
        // One pending key is enough: the member's value is the next event, and Put uses the key
        // before a nested object can replace it.
        pendingKey = k;
        return true;
    }
    bool end_object() override {
        stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return Put(JsonValue::Array()); }
    bool end_array() override {
        stack.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override {
        error = e.what();
        return false;
    }
};

/// The length of the well-formed UTF-8 sequence at s[at] (RFC 3629: no overlong forms, no surrogates, nothing past
/// U+10FFFF), or 0 when the bytes there are not one.
std::size_t Utf8SequenceAt(std::string_view s, std::size_t at) {
    // Past the end this reads 0, which is no trailing byte, so a sequence cut short counts as
    // malformed.
    auto byte = [&](std::size_t i) { return at + i < s.size() ? static_cast<unsigned char>(s[at + i]) : 0u; };
    unsigned c = byte(0);
    auto trailing = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return byte(i) >= lo && byte(i) <= hi;
    };
    if (c >= 0xC2 && c <= 0xDF) return trailing(1) ? 2 : 0;
    if (c == 0xE0) return trailing(1, 0xA0) && trailing(2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return trailing(1) && trailing(2) ? 3 : 0;
    // The lower limit on the second byte keeps out surrogates: ED A0 80 would be U+D800.
    if (c == 0xED) return trailing(1, 0x80, 0x9F) && trailing(2) ? 3 : 0;
    if (c == 0xF0) return trailing(1, 0x90) && trailing(2) && trailing(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return trailing(1) && trailing(2) && trailing(3) ? 4 : 0;
    if (c == 0xF4) return trailing(1, 0x80, 0x8F) && trailing(2) && trailing(3) ? 4 : 0;
    return 0;
}

bool IsPlain(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

/// The end of the run of bytes from `at` on that a JSON string holds as they are (printable ASCII but the quote and
/// the backslash), looked at eight bytes at a time.
std::size_t PlainRun(std::string_view s, std::size_t at) {
    constexpr std::uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
    // Nonzero when some byte of `w` is zero. A borrow can also mark a neighbouring byte, so the
    // result tells whether there is one, not where.
    auto anyZero = [](std::uint64_t w) { return (w - ones) & ~w & highs; };
    while (at + 8 <= s.size()) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + at, 8);
        // A byte of 0x80 or more, one below 0x20 (a high bit after taking 0x20 from a byte that had none), the quote
        // or the backslash.
        if ((w & highs) | ((w - 0x20 * ones) & ~w & highs) | anyZero(w ^ ('"' * ones)) | anyZero(w ^ ('\\' * ones)))
            break;
        at += 8;
    }
    // Finishes the last few bytes, and finds the exact stop inside a word that the loop above gave
    // up on.
    while (at < s.size() && IsPlain(static_cast<unsigned char>(s[at])))
        ++at;
    return at;
}

// A byte that does not start well-formed UTF-8 is written as U+FFFD, so that what is written always reads back
// the same.
void WriteString(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Printable ASCII other than the quote and the backslash stands as it is: such a run goes in at once.
        std::size_t plain = PlainRun(s, i);
        if (plain > i) {
            out.append(s, i, plain - i);
            // One short of the end of the run, because the loop's own step adds one.
            i = plain - 1;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            std::size_t length = Utf8SequenceAt(s, i);
            if (length == 0) {
                // Just this one byte is replaced and the scan goes on with the next: a lone E2 82
                // gives two replacement characters.
                out += "\xEF\xBF\xBD";
            } else {
                out.append(s, i, length);
                i += length - 1;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void WriteReal(std::string& out, double d) {
    if (!std::isfinite(d)) {
        // JSON has no such numbers, so they are written as strings and parse back as strings,
        // which AsDouble refuses.
        out += std::isnan(d) ? "\"NaN\"" : (d > 0 ? "\"Infinity\"" : "\"-Infinity\"");
        return;
    }
    std::string t = ToText(d);
    // A real keeps a decimal point, so that it reads back as a real.
    if (t.find_first_of(".E") == std::string::npos) t += ".0";
    out += t;
}

void Write(std::string& out, const JsonValue& v, int indent, int depth) {
    auto newline = [&](int d) {
        // A negative indent writes no line breaks; 0 breaks lines without leading spaces.
        if (indent < 0) return;
        out += '\n';
        out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(d), ' ');
    };
    switch (v.Type()) {
    case JsonValue::Kind::Null: out += "null"; break;
    case JsonValue::Kind::Bool: out += v.AsBool() ? "true" : "false"; break;
    case JsonValue::Kind::Int: json_detail::AppendInt(out, v.AsInt()); break;
    case JsonValue::Kind::Real: WriteReal(out, v.AsDouble()); break;
    case JsonValue::Kind::String: WriteString(out, v.AsString()); break;
    case JsonValue::Kind::Array:
        out += '[';
        for (int i = 0; i < v.Size(); ++i) {
            if (i) out += ',';
            newline(depth + 1);
            Write(out, v.At(i), indent, depth + 1);
        }
        // An empty array gets no break and stays "[]"; objects do likewise.
        if (v.Size()) newline(depth);
        out += ']';
        break;
    case JsonValue::Kind::Object:
        out += '{';
        for (int i = 0; i < v.Size(); ++i) {
            if (i) out += ',';
            newline(depth + 1);
            WriteString(out, v.KeyAt(i));
            out += indent < 0 ? ":" : ": ";
            Write(out, v.At(i), indent, depth + 1);
        }
        if (v.Size()) newline(depth);
        out += '}';
        break;
    }
}
} // namespace

JsonValue ParseJson(std::string_view text) {
    Builder builder;
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) {
        // The parser reports a byte position; the message names the line and column.
        throw FormatError("Bad JSON: " + (builder.error.empty() ? std::string("unexpected content") : builder.error));
    }
    // The move is explicit because a member of a local is not moved by itself on return; without
    // it the whole tree would be copied.
    return std::move(builder.root);
}

std::string WriteJson(const JsonValue& value, int indent) {
    std::string out;
    Write(out, value, indent, 0);
    return out;
}

namespace json_detail {
void AppendValue(std::string& out, const JsonValue& value) {
    Write(out, value, -1, 0);
}
void AppendString(std::string& out, std::string_view text) {
    WriteString(out, text);
}
void AppendInt(std::string& out, std::int64_t value) {
    // The longest value, the 64-bit minimum, takes 20 characters, so the conversion always fits.
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}
void AppendReal(std::string& out, double value) {
    WriteReal(out, value);
}
void AppendFloat(std::string& out, float value) {
    // Uses the float constructor, so the digits equal those of a built value.
    WriteReal(out, JsonValue(value).AsDouble());
}
bool PlainDistinctNames(const std::vector<std::string_view>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A plain run that reaches the end of the name means nothing in it needs an escape.
        if (PlainRun(names[i], 0) != names[i].size()) return false;
        for (std::size_t j = i + 1; j < names.size(); ++j)
            if (names[i] == names[j]) return false;
    }
    return true;
}

[[noreturn]] void Mismatch(const JsonValue& json, std::string_view expected) {
    throw FormatError("JSON value " + WriteJson(json).substr(0, 60) + " is not " + std::string(expected));
}
std::string KeyText(std::int64_t key) {
    return std::to_string(key);
}
std::int64_t ParseKey(const std::string& key) {
    return ParseInt64(key);
}
std::int64_t CheckRange(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    // Both bounds are allowed: with 0 to 255, 255 passes and 256 throws.
    if (v < lo || v > hi) throw FormatError("JSON integer " + std::to_string(v) + " is out of range");
    return v;
}

float CheckFloat(double v) {
    // Infinities and NaN pass, as a float can hold them; a finite 1e39 is refused before the cast.
    if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        throw FormatError("JSON number " + std::to_string(v) + " is too large for a float");
    return static_cast<float>(v);
}
} // namespace json_detail
