// Places rich text in a rectangle: font fallback, shaping, wrapping, alignment and auto-size.
#pragma once
#include "engine/render/Geometry.h"
#include "engine/text/FontSet.h"
#include "engine/text/RichText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace text {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct LayoutOptions {
    render::Rect rect; ///< Local units, y up.
    float fontSize = 26;
    bool wrap = true;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    /// Picks the largest font size in [minSize, maxSize] at which the text fits the rect.
    bool autoSize = false;
    float minSize = 10;
    float maxSize = 72;
    float lineSpacing = 1; ///< Times the font's own line height.
};

struct PlacedGlyph {
    int face = 0;
    std::uint32_t glyph = 0;
    float size = 0;   ///< Font size in local units.
    render::Vec2 pen; ///< Baseline origin, local units.
    float advance = 0;
    int character = 0; ///< Index into RichText::text: typed reveal shows glyphs below the visible count.
    int style = 0;
};

struct TextLine {
    float baseline = 0, ascent = 0, descent = 0;
    float left = 0, width = 0;
    /// The empty part of a full-width punctuation mark's cell at either end of the line, such as the right half of
    /// "！" or "。": centred and right-aligned lines set the marks' ink, not their cells, where the text says.
    float blankStart = 0, blankEnd = 0;
    int firstGlyph = 0, glyphCount = 0;
};

/// A run of glyphs on one line sharing an underline or a link.
struct GlyphSpan {
    render::Rect box;
    int firstGlyph = 0, glyphCount = 0;
    int style = 0;
    int link = -1;
};

/// A text as shaping leaves it in a set of fonts, with where its lines may break: what every layout of it takes from
/// the text and the fonts alone, whatever the size and rectangle. Made once, it serves the several layouts a label
/// makes of one text (its preferred width and height, its rectangle). The fonts must outlive it.
class ShapedText {
public:
    ShapedText(RichText text, const FontSet& fonts);
    ~ShapedText();
    ShapedText(ShapedText&&) noexcept;
    ShapedText& operator=(ShapedText&&) noexcept;

    const FontSet& Fonts() const;

private:
    friend class TextLayout;
    struct Parts;
    std::unique_ptr<Parts> parts;
};

struct BrokenLines;

class TextLayout {
public:
    /// The fonts must outlive the layout.
    static TextLayout Build(const RichText& text, const FontSet& fonts, const LayoutOptions& options);
    /// The same for a text shaped already: the same layout as from the text itself.
    static TextLayout Build(const ShapedText& text, const LayoutOptions& options);
    /// The same, its lines as broken before they are placed kept in `keep` too (without auto-size, which tries
    /// several sizes, `keep` is left as it is).
    static TextLayout Build(const std::shared_ptr<const ShapedText>& text, const LayoutOptions& options,
                            BrokenLines& keep);
    /// The same layout as `Build` makes, with the lines taken out of `kept` where they were broken for this text at
    /// the same width, font size, line spacing and wrapping (`kept` is then empty): only their placing is left.
    static TextLayout BuildFrom(const std::shared_ptr<const ShapedText>& text, const LayoutOptions& options,
                                BrokenLines& kept);

    /// The id of the link under a point in local units, if any.
    std::optional<std::string> LinkAt(render::Vec2 point) const;

    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    std::vector<GlyphSpan> underlines;
    std::vector<GlyphSpan> links;
    std::vector<TextStyle> styles;
    std::vector<std::string> linkIds;
    float fontSize = 0;     ///< The size used, after auto-size.
    render::Vec2 extent;    ///< Width of the widest line and the height of all lines.
    bool fits = true;       ///< False when the text overflows the rect.
    int characterCount = 0; ///< For typed reveal.
};

/// A text's lines as broken at one width and font size, before they are placed in a rectangle: what a layout's
/// height and alignment leave alone. A text laid out for its height at a width and then in a rectangle of that width
/// is broken into lines once for both.
struct BrokenLines {
    std::shared_ptr<const ShapedText> text;
    float width = 0, fontSize = 0, lineSpacing = 0;
    bool wrap = false;
    std::optional<TextLayout> lines;
};

} // namespace text
