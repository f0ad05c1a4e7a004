/*
 * Splits markup into plain characters, a style index for each and the distinct styles they point
 * to. Parse scans for tags and hands their contents to a StyleState, which changes its current
 * style and remembers the one before. Text between tags is emitted under the style in force before
 * the next tag takes effect. A tag that Apply refuses, for its name or its value, stays in the
 * text as written. Link targets are gathered beside the styles, which refer to them by index.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

namespace text {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // Two characters at least, so that a lone quote is not taken as its own pair; spaces inside
    // the quotes are kept.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> ParseFloat(std::string_view s) {
    float v = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

/// The open tags, each a stack so that closing restores the value before it.
class StyleState {
public:
    StyleState() : current{} {}

    const TextStyle& Current() const { return current; }

    /// Applies one tag's contents (without brackets); false when it is not a known tag.
    bool Apply(std::string_view tag, std::vector<std::string>& links) {
        std::string_view name = tag, value;
        if (auto eq = tag.find('='); eq != std::string_view::npos) {
            name = Trim(tag.substr(0, eq));
            value = Unquote(tag.substr(eq + 1));
        }
        if (name.starts_with('#') && value.empty())
            return Open(Kind::Color, [&](TextStyle& s) {
                auto c = render::Color::FromHex(name);
                return c && (s.color = c, true);
            });
        if (name.starts_with('/')) return Close(name.substr(1));
        if (name == "color")
            return Open(Kind::Color, [&](TextStyle& s) {
                auto c = value.starts_with('#') ? render::Color::FromHex(value) : render::Color::FromName(value);
                return c && (s.color = c, true);
            });
        if (name == "size") return Open(Kind::Size, [&](TextStyle& s) { return SetSize(s, value); });
        if (name == "mspace") return Open(Kind::Monospace, [&](TextStyle& s) { return SetMonospace(s, value); });
        if (name == "u" && value.empty()) return Open(Kind::Underline, [](TextStyle& s) { return s.underline = true; });
        if (name == "b" && value.empty()) return Open(Kind::Bold, [](TextStyle& s) { return s.bold = true; });
        if (name == "link")
            return Open(Kind::Link, [&](TextStyle& s) {
                auto it = std::find(links.begin(), links.end(), value);
                // Taken before the append: for a new target the index equals the old count, which
                // is where it lands.
                s.link = static_cast<int>(it - links.begin());
                if (it == links.end()) links.emplace_back(value);
                return true;
            });
        return false;
    }

private:
    enum class Kind { Color, Size, Monospace, Underline, Bold, Link };

    template <class Change>
    bool Open(Kind kind, Change change) {
        // The change works on a copy, so a refused value leaves both the current style and the
        // stack as they were.
        TextStyle next = current;
        if (!change(next)) return false;
        saved.push_back({kind, current});
        current = next;
        return true;
    }

    /// Restores the style from before the innermost open tag of that kind; a stray closing tag is dropped.
    bool Close(std::string_view name) {
        static constexpr std::pair<std::string_view, Kind> names[] = {
            {"color", Kind::Color}, {"size", Kind::Size}, {"mspace", Kind::Monospace},
            {"u", Kind::Underline}, {"b", Kind::Bold},    {"link", Kind::Link}};
        auto known = std::find_if(std::begin(names), std::end(names), [&](auto& n) { return n.first == name; });
        if (known == std::end(names)) return false;
        auto open = std::find_if(saved.rbegin(), saved.rend(), [&](auto& s) { return s.kind == known->second; });
        if (open == saved.rend()) return true;
        // Restored before the erase, as the saved style lives in the entry that goes.
        Restore(known->second, open->before);
        // The base of a reverse iterator lies one element further on, so stepping once more hits
        // the found entry itself. Entries opened later stay: with color opened and then b, closing
        // color first leaves the text bold.
        saved.erase(std::next(open).base());
        return true;
    }

    /// Only the closed kind's fields go back, so tags may close out of order.
    void Restore(Kind kind, const TextStyle& before) {
        switch (kind) {
        case Kind::Color: current.color = before.color; break;
        case Kind::Size:
            current.sizeScale = before.sizeScale;
            current.absoluteSize = before.absoluteSize;
            break;
        case Kind::Monospace:
            current.monospace = before.monospace;
            current.monospaceInEm = before.monospaceInEm;
            break;
        case Kind::Underline: current.underline = before.underline; break;
        case Kind::Bold: current.bold = before.bold; break;
        case Kind::Link: current.link = before.link; break;
        }
    }

    static bool SetSize(TextStyle& s, std::string_view value) {
        if (EndsWith(value, "%")) {
            auto percent = ParseFloat(value.substr(0, value.size() - 1));
            if (!percent || *percent <= 0) return false;
            // Percentages multiply when nested: 50% inside 50% gives 0.25. A size of 40 followed
            // by 50% becomes 20, with the scale halved as well.
            s.sizeScale *= *percent / 100;
            if (s.absoluteSize > 0) s.absoluteSize *= *percent / 100;
            return true;
        }
        auto size = ParseFloat(value);
        if (!size || *size <= 0) return false;
        s.absoluteSize = *size;
        return true;
    }

    static bool SetMonospace(TextStyle& s, std::string_view value) {
        // 1.5em is stored as 1.5 with the em flag set, 12 as 12 without it; em alone leaves no
        // number and is refused.
        bool em = EndsWith(value, "em");
        auto advance = ParseFloat(em ? value.substr(0, value.size() - 2) : value);
        if (!advance || *advance <= 0) return false;
        s.monospace = *advance;
        s.monospaceInEm = em;
        return true;
    }

    struct Saved {
        Kind kind;
        TextStyle before;
    };
    TextStyle current;
    std::vector<Saved> saved;
};

int StyleIndex(std::vector<TextStyle>& styles, const TextStyle& style) {
    // Styles are compared by value, so text after a closed tag gets its earlier index back.
    auto it = std::find(styles.begin(), styles.end(), style);
    if (it != styles.end()) return static_cast<int>(it - styles.begin());
    styles.push_back(style);
    return static_cast<int>(styles.size()) - 1;
}

} // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText rich;
    // Index 0 is the default style, equal to the state's starting one, so text before the first
    // tag has a valid index.
    rich.styles.push_back({});
    StyleState state;
    int style = 0;
    std::size_t literalStart = 0;
    auto emit = [&](std::string_view literal) {
        // Styles are recorded per decoded character, not per byte, which keeps text and styleOf
        // the same length.
        for (char32_t c : DecodeUtf8(literal)) {
            rich.text.push_back(c);
            rich.styleOf.push_back(style);
        }
    };
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] != '<') continue;
        std::size_t close = markup.find('>', i + 1);
        // With no closing bracket from here on, no later tag can end either, so the rest is plain
        // text.
        if (close == std::string_view::npos) break;
        std::string_view tag = markup.substr(i + 1, close - i - 1);
        // A bare bracket, as in 1 < 2 ahead of a real tag, would swallow that tag; skipping it
        // lets the scan reach the real one.
        if (tag.find('<') != std::string_view::npos) continue;
        if (!state.Apply(tag, rich.links)) continue;
        // The order matters: style still holds the old index here, although the state has already
        // moved on. With a u tag around the b of abc, the indices come out as 0, 1, 0.
        emit(markup.substr(literalStart, i - literalStart));
        style = StyleIndex(rich.styles, state.Current());
        literalStart = close + 1;
        i = close;
    }
    emit(markup.substr(literalStart));
    return rich;
}

} // namespace text
