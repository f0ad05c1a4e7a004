/*
 * Draws an SVG file into a straight-alpha sprite and reads the slice and pivot data stored on its
 * root element. RasteriseSvg leads: librsvg parses the file and gives the authored size, a small
 * scanner here reads the root attributes from the same text, and Cairo's pixels are converted into
 * an Image. The size must be known before the attributes are checked, because slice borders may
 * not exceed it. Helpers report faults without the file name, which RasteriseSvg adds.
 */
#include "content/SvgSprite.h"

#include "content/Files.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace content {

namespace {

[[noreturn]] void Fail(std::string message) {
    throw std::runtime_error(std::move(message));
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Skips what may precede the root element: a byte order mark, the XML declaration, processing
/// instructions, comments, a doctype with its internal subset, and white space.
size_t SkipProlog(std::string_view text) {
    // A byte order mark counts only at the very start, so it is tested once, before the loop.
    size_t at = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    auto skipPast = [&](std::string_view end) {
        size_t found = text.find(end, at);
        if (found == std::string_view::npos) Fail("the SVG ends inside its prolog");
        at = found + end.size();
    };
    while (at < text.size()) {
        if (IsSpace(text[at])) {
            ++at;
        } else if (text.substr(at, 2) == "<?") {
            skipPast("?>");
        } else if (text.substr(at, 4) == "<!--") {
            skipPast("-->");
        } else if (text.substr(at, 9) == "<!DOCTYPE") {
            // An internal subset in square brackets may hold declarations with their own '>', as
            // in <!DOCTYPE svg [<!ENTITY a "b">]>. The depth count makes the scan stop at the last
            // one, outside the brackets.
            int depth = 0;
            for (; at < text.size(); ++at) {
                if (text[at] == '[') ++depth;
                if (text[at] == ']') --depth;
                if (text[at] == '>' && depth <= 0) break;
            }
            if (at == text.size()) Fail("the SVG ends inside its doctype");
            ++at;
        } else {
            break;
        }
    }
    return at;
}

// Decodes in a single pass and does not read its own output again, so "&amp;lt;" becomes the text
// "&lt;" and not "<". An ampersand that starts nothing known is copied as it stands.
std::string DecodeEntities(std::string_view raw) {
    static const std::pair<std::string_view, char> named[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (size_t i = 0; i < raw.size();) {
        if (raw[i] != '&') {
            out += raw[i++];
            continue;
        }
        bool matched = false;
        for (auto [entity, c] : named)
            if (raw.substr(i, entity.size()) == entity) {
                out += c;
                i += entity.size();
                matched = true;
                break;
            }
        if (matched) continue;
        size_t end = raw.find(';', i);
        // Numeric references in attributes that matter here are plain ASCII.
        if (raw.substr(i, 2) == "&#" && end != std::string_view::npos) {
            std::string_view digits = raw.substr(i + 2, end - i - 2);
            bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
            // Starts outside the ASCII range, so a reference that cannot be read fails the test
            // below and is kept as text. "&#x2D;" gives 45, a minus sign, while "&#233;" stays as
            // written.
            unsigned long code = 128;
            try {
                code = std::stoul(std::string(hex ? digits.substr(1) : digits), nullptr, hex ? 16 : 10);
            } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a reference that does not read stays
            }
            if (code < 128) {
                out += char(code);
                i = end + 1;
                continue;
            }
        }
        out += raw[i++];
    }
    return out;
}

// Commas count as white space, so "4,4 8 8" gives four numbers. Empty text gives an empty list;
// callers check the count.
std::vector<double> ParseNumbers(const std::string& text, const char* attribute) {
    std::vector<double> numbers;
    std::string spaced = text;
    for (char& c : spaced)
        if (c == ',') c = ' ';
    std::istringstream in(spaced);
    in.imbue(std::locale::classic());
    std::string word;
    while (in >> word) {
        size_t used = 0;
        double value = 0;
        try {
            value = std::stod(word, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // A word must be used up completely, which refuses "4px". std::stod also accepts "inf" and
        // "nan", so the value itself is tested as well.
        if (used != word.size() || !std::isfinite(value))
            Fail(fmt::format("{}=\"{}\" holds \"{}\", which is not a number", attribute, text, word));
        numbers.push_back(value);
    }
    return numbers;
}

} // namespace

// Reads just the root's start tag, not the whole document. Values run from quote to matching
// quote, so they may contain '>' or the other kind of quote. If a name occurs twice, the later
// value wins.
std::map<std::string, std::string> ReadRootAttributes(std::string_view text) {
    size_t at = SkipProlog(text);
    if (text.substr(at, 1) != "<") Fail("the file has no root element");
    size_t nameEnd = at + 1;
    while (nameEnd < text.size() && !IsSpace(text[nameEnd]) && text[nameEnd] != '>' && text[nameEnd] != '/')
        ++nameEnd;
    std::string_view name = text.substr(at + 1, nameEnd - at - 1);
    // Accepts a namespace prefix, as in <svg:svg>, but the prefix may not be empty.
    if (name != "svg" && !(name.size() > 4 && name.substr(name.size() - 4) == ":svg"))
        Fail(fmt::format("the root element is <{}>, not <svg>", name));

    std::map<std::string, std::string> attributes;
    at = nameEnd;
    while (true) {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        if (at >= text.size()) Fail("the SVG ends inside its <svg> tag");
        // Either the end of the tag or the slash of a self-closing element finishes the list.
        if (text[at] == '>' || text[at] == '/') break;
        size_t eq = text.find('=', at);
        if (eq == std::string_view::npos) Fail("an attribute of <svg> has no value");
        std::string_view key = text.substr(at, eq - at);
        // XML allows white space before the equals sign; it must not become part of the key.
        while (!key.empty() && IsSpace(key.back()))
            key.remove_suffix(1);
        at = eq + 1;
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            Fail(fmt::format("the <svg> attribute {} is not quoted", key));
        size_t close = text.find(text[at], at + 1);
        if (close == std::string_view::npos) Fail(fmt::format("the <svg> attribute {} is not closed", key));
        attributes[std::string(key)] = DecodeEntities(text.substr(at + 1, close - at - 1));
        at = close + 1;
    }
    return attributes;
}

// Missing attributes leave the defaults: no border and a pivot in the middle. The width and height
// are the authored size, not texels, so the same art passes or fails alike at any build scale.
SpriteInfo ReadSpriteInfo(const std::map<std::string, std::string>& attributes, double width, double height) {
    SpriteInfo info;
    if (auto slice = attributes.find("data-slice"); slice != attributes.end()) {
        std::vector<double> v = ParseNumbers(slice->second, "data-slice");
        if (v.size() != 4)
            Fail(fmt::format("data-slice=\"{}\" needs four numbers: left top right bottom", slice->second));
        double left = v[0], top = v[1], right = v[2], bottom = v[3];
        if (left < 0 || top < 0 || right < 0 || bottom < 0)
            Fail(fmt::format("data-slice=\"{}\" has a negative border", slice->second));
        // Borders that exactly meet are allowed; only an overlap is refused.
        if (left + right > width || top + bottom > height)
            Fail(
                fmt::format("data-slice=\"{}\" borders are wider than the {}x{} sprite", slice->second, width, height));
        // The attribute's order differs from the order stored: "4 6 5 2" is left 4, top 6, right
        // 5, bottom 2 and becomes {4, 2, 5, 6}.
        info.border = {left, bottom, right, top};
    }
    if (auto pivot = attributes.find("data-pivot"); pivot != attributes.end()) {
        std::vector<double> v = ParseNumbers(pivot->second, "data-pivot");
        if (v.size() != 2) Fail(fmt::format("data-pivot=\"{}\" needs two numbers: x y", pivot->second));
        if (v[0] < 0 || v[0] > 1 || v[1] < 0 || v[1] > 1)
            Fail(fmt::format("data-pivot=\"{}\" lies outside 0..1", pivot->second));
        info.pivot = {v[0], v[1]};
    }
    return info;
}

namespace {

// These deleters let unique_ptr release the C objects on each way out, including when Fail throws.
struct GObjectUnref {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Prefers the size in pixels. When librsvg cannot work that out, as when the root has no fixed
// width and height, the viewBox size stands in: "0 0 32 16" gives 32 by 16.
std::array<double, 2> AuthoredSize(RsvgHandle* handle) {
    double w = 0, h = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0) return {w, h};
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) return {viewBox.width, viewBox.height};
    Fail("the SVG has neither a size in px nor a viewBox");
}

} // namespace

RasterSprite RasteriseSvg(const std::filesystem::path& path, double scale) {
    try {
        const std::string text = ReadFile(path);
        RasterSprite sprite;
        sprite.name = path.stem().string();

        GError* error = nullptr;
        std::unique_ptr<RsvgHandle, GObjectUnref> handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        if (!handle) {
            // The message is copied before the GError that owns it is freed.
            std::string message = error ? error->message : "unreadable SVG";
            if (error) g_error_free(error);
            Fail(message);
        }
        // CSS px: physical units such as mm convert the way a browser converts them.
        rsvg_handle_set_dpi(handle.get(), 96.0);
        sprite.size = AuthoredSize(handle.get());
        sprite.info = ReadSpriteInfo(ReadRootAttributes(text), sprite.size[0], sprite.size[1]);

        // Rounds up so that a partly covered last column or row is kept: 12.25 px at scale 2 is
        // 24.5 and takes 25 texels. The small subtraction absorbs floating-point noise: 100 * 1.1
        // comes out slightly above 110 and would otherwise take 111.
        int w = int(std::ceil(sprite.size[0] * scale - 1e-6));
        int h = int(std::ceil(sprite.size[1] * scale - 1e-6));
        if (w > 16384 || h > 16384) Fail(fmt::format("the sprite is too large ({}x{} texels)", w, h));
        std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(surface.get()));
        // Uses the unrounded size, so the drawing keeps its exact scale and is not stretched to
        // fill the last texel.
        RsvgRectangle viewport{0, 0, sprite.size[0] * scale, sprite.size[1] * scale};
        if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
            std::string message = error ? error->message : "cannot draw the SVG";
            if (error) g_error_free(error);
            Fail(message);
        }
        // Cairo requires a flush before its pixel memory is read directly.
        cairo_surface_flush(surface.get());

        // Cairo keeps premultiplied native-endian ARGB; the atlas holds straight RGBA.
        sprite.pixels = Image(w, h);
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        int stride = cairo_image_surface_get_stride(surface.get());
        for (int y = 0; y < h; ++y) {
            // Rows are found by the stride, which Cairo chooses and which may be more than four
            // bytes times the width.
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
            for (int x = 0; x < w; ++x) {
                uint32_t argb = row[x];
                uint32_t a = argb >> 24;
                // Divides the alpha back out, rounding to nearest: c = 64 with a = 128 gives
                // (16320 + 64) / 128 = 128. A fully transparent texel has no colour to recover and
                // becomes 0, which also avoids dividing by zero.
                auto straight = [a](uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
                sprite.pixels.SetTexel(x, y,
                                       Rgba(uint8_t(straight((argb >> 16) & 0xFF)),
                                            uint8_t(straight((argb >> 8) & 0xFF)), uint8_t(straight(argb & 0xFF)),
                                            uint8_t(a)));
            }
        }
        return sprite;
    } catch (const std::exception& e) {
        // Puts the path in front of whatever went wrong, so callers can show the message as it is.
        Fail(fmt::format("{}: {}", path.string(), e.what()));
    }
}

} // namespace content
