/*
 * Turns JSON text into a tree of nodes by recursive descent, then gives checked access to that
 * tree. One position moves forward through the text: the value reader looks at the next character,
 * hands over to the reader for that kind of value, and each of those leaves the position just past
 * what it read. Any fault ends the whole parse with an exception, so a caller gets a complete tree
 * or none. The typed accessors throw as well when a node holds another type.
 */
#include "engine/render/TinyJson.h"

#include <charconv>
#include <stdexcept>

namespace render {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    // The first value ends where its own syntax does, so the check for leftovers is what rejects
    // input such as "1 2". Trailing whitespace is fine.
    JsonNode Document() {
        JsonNode node = Value(0);
        SkipSpace();
        if (pos != text.size()) Fail("unexpected text after the value");
        return node;
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        throw std::runtime_error("Bad JSON at offset " + std::to_string(pos) + ": " + what + ".");
    }

    void SkipSpace() {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\r' || text[pos] == '\t'))
            ++pos;
    }

    // Skips whitespace but does not consume the character it returns, so a caller can choose a
    // branch by it and the chosen reader can still Expect it. Running out of text is an error
    // here, which spares the callers their own end checks.
    char Peek() {
        SkipSpace();
        if (pos >= text.size()) Fail("the text ends early");
        return text[pos];
    }

    void Expect(char c) {
        if (Peek() != c) Fail("a different character was expected");
        ++pos;
    }

    // Moves the position only on a full match, so failed tries can follow one another. It skips no
    // whitespace itself; substr cuts short at the end of the text, which then simply doesn't
    // match.
    bool Literal(std::string_view word) {
        if (text.substr(pos, word.size()) != word) return false;
        pos += word.size();
        return true;
    }

    // The limit bounds the recursion, and with it the call stack. The outermost value has depth 0,
    // so values at depth 64 are still read and one at depth 65 fails, be it a container or a plain
    // number.
    JsonNode Value(int depth) {
        if (depth > 64) Fail("nesting is too deep");
        JsonNode node;
        char c = Peek();
        if (c == '{')
            node.value = ObjectValue(depth);
        else if (c == '[')
            node.value = ArrayValue(depth);
        else if (c == '"')
            node.value = StringValue();
        else if (Literal("true"))
            node.value = true;
        else if (Literal("false"))
            node.value = false;
        else if (Literal("null"))
            node.value = std::monostate{};
        else
            node.value = NumberValue();
        return node;
    }

    JsonNode::Object ObjectValue(int depth) {
        JsonNode::Object members;
        Expect('{');
        // The empty object is settled before the loop, because inside it a member name must
        // follow; that also makes a comma before the closing brace an error.
        if (Peek() == '}') return ++pos, members;
        for (;;) {
            if (Peek() != '"') Fail("a member name was expected");
            std::string key = StringValue();
            Expect(':');
            // A repeated member name replaces the earlier value: {"a":1,"a":2} yields 2.
            members.insert_or_assign(std::move(key), Value(depth + 1));
            if (Peek() == '}') return ++pos, members;
            Expect(',');
        }
    }

    JsonNode::Array ArrayValue(int depth) {
        JsonNode::Array items;
        Expect('[');
        if (Peek() == ']') return ++pos, items;
        for (;;) {
            items.push_back(Value(depth + 1));
            if (Peek() == ']') return ++pos, items;
            Expect(',');
        }
    }

    // from_chars ignores the locale, so the decimal sign is a point everywhere. A number outside
    // the range of double, such as 1e999, is an error; the position has not moved by then, so the
    // message names where the value starts.
    double NumberValue() {
        double v = 0;
        auto [end, error] = std::from_chars(text.data() + pos, text.data() + text.size(), v);
        if (error != std::errc() || end == text.data() + pos) Fail("a value was expected");
        pos = static_cast<std::size_t>(end - text.data());
        return v;
    }

    // The lead byte tells the length and each later byte carries six bits. For example 0xE9
    // becomes 0xC3 0xA9, and 0x20AC becomes 0xE2 0x82 0xAC.
    void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80)
            out += static_cast<char>(cp);
        else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    unsigned Hex4() {
        // Checked first, since from_chars is given an end four characters on and must not read
        // beyond the text.
        if (pos + 4 > text.size()) Fail("a short \\u escape");
        unsigned cp = 0;
        auto [end, error] = std::from_chars(text.data() + pos, text.data() + pos + 4, cp, 16);
        // from_chars stops quietly at the first character that is no hex digit, so "12G4" is
        // caught only by comparing the end.
        if (error != std::errc() || end != text.data() + pos + 4) Fail("a bad \\u escape");
        pos += 4;
        return cp;
    }

    std::string StringValue() {
        Expect('"');
        std::string out;
        // Reads the text directly instead of through Peek, which would swallow spaces inside the
        // string.
        while (pos < text.size() && text[pos] != '"') {
            char c = text[pos++];
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and is reported below as an
            // unclosed string.
            if (pos >= text.size()) break;
            char e = text[pos++];
            switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                unsigned cp = Hex4();
                // Characters above 0xFFFF come as two escapes, ten bits in each. D83D followed by
                // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                if (cp >= 0xD800 && cp < 0xDC00 && Literal("\\u"))
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (Hex4() - 0xDC00);
                AppendUtf8(out, cp);
                break;
            }
            // Covers the quote, the backslash and the slash, which stand for themselves.
            default: out += e;
            }
        }
        if (pos >= text.size()) Fail("a string is not closed");
        ++pos;
        return out;
    }

    std::string_view text;
    std::size_t pos = 0;
};

// Returns a reference into the node, so it lasts only as long as the node keeps that value. Types
// are not converted: a string "5" is not a number.
template <class T>
const T& As(const JsonNode& node, const char* type) {
    if (auto* v = std::get_if<T>(&node.value)) return *v;
    throw std::runtime_error(std::string("A JSON value is not ") + type + ".");
}

} // namespace

JsonNode JsonNode::Parse(std::string_view text) {
    return Reader(text).Document();
}

// Answers false for a node that is no object, where the operator below throws.
bool JsonNode::Has(std::string_view key) const {
    auto* members = std::get_if<Object>(&value);
    return members && members->find(key) != members->end();
}

const JsonNode& JsonNode::operator[](std::string_view key) const {
    const Object& members = Members();
    auto it = members.find(key);
    if (it == members.end()) throw std::runtime_error("A JSON object has no member \"" + std::string(key) + "\".");
    return it->second;
}

const JsonNode& JsonNode::operator[](std::size_t index) const {
    const Array& items = Items();
    if (index >= items.size()) throw std::runtime_error("A JSON array is shorter than expected.");
    return items[index];
}

const JsonNode::Object& JsonNode::Members() const {
    return As<Object>(*this, "an object");
}
const JsonNode::Array& JsonNode::Items() const {
    return As<Array>(*this, "an array");
}
double JsonNode::Number() const {
    return As<double>(*this, "a number");
}
const std::string& JsonNode::String() const {
    return As<std::string>(*this, "a string");
}
bool JsonNode::Bool() const {
    return As<bool>(*this, "true or false");
}

} // namespace render
