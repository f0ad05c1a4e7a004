/*
 * Turns parsed text into placed glyphs in three stages. Shaper cuts the text at newlines and into
 * runs of one face and style, and HarfBuzz gives each run's glyphs in ems. Placer scales them to a
 * font size, breaks them into lines (Break) and moves the lines into the rectangle (Align). Finish
 * then derives underline and link boxes from the placed lines. Between Break and Align a line's
 * baseline holds its height and the pens count from the line's start, so Align must run exactly
 * once on a broken layout.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/LineBreaks.h"

#include <hb.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace text {

namespace {

/// A glyph as shaping left it: sizes in ems, so that one shaping serves every font size.
struct Shaped {
    int face = 0;
    std::uint32_t glyph = 0;
    // Index into RichText::text, taken from the glyph's cluster: several glyphs may share one, and
    // a ligature leaves some characters without a glyph of their own.
    int character = 0;
    int style = 0;
    float advance = 0, offsetX = 0, offsetY = 0;
    // False for the further glyphs of a cluster, such as a mark on its base letter: no break is
    // taken before them and a monospace cell isn't counted again.
    bool clusterStart = true;
};

// The text between two newlines, as the half-open range [firstGlyph, endGlyph) of the shaped
// glyphs. The newline itself isn't shaped, so a blank line is an empty range.
struct Paragraph {
    std::size_t firstGlyph = 0, endGlyph = 0;
    int firstCharacter = 0;
};

struct BufferDeleter {
    void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

/// Spaces and ASCII punctuation stay in the face of the text around them, so a fallback run isn't broken up.
bool Neutral(char32_t c) {
    // The bound of 0x80 is tested first because std::isalnum is undefined for values beyond
    // unsigned char. So '.' is neutral, while 'a', '7' and 'é' are not.
    return IsSpace(c) || (c < 0x80 && !std::isalnum(static_cast<int>(c)));
}

/// Japanese and Chinese punctuation set in a full-width cell: ideographic marks and brackets, full-width forms.
bool FullWidthPunctuation(char32_t c) {
    // The gaps between the last ranges leave out the full-width digits and letters, U+FF10 to
    // U+FF19 for one.
    return (c >= 0x3001 && c <= 0x3003) || (c >= 0x3008 && c <= 0x3011) || (c >= 0x3014 && c <= 0x301F) ||
           (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
           (c >= 0xFF5B && c <= 0xFF65);
}

class Shaper {
public:
    Shaper(const RichText& text, const FontSet& fonts) : text(text), fonts(fonts), buffer(hb_buffer_create()) {}

    // The loop also runs with start at the text's size, so there is a paragraph after every
    // newline and at least one in all: an empty text gives one empty paragraph, "a\n" gives "a"
    // and an empty one.
    void Run(std::vector<Shaped>& out, std::vector<Paragraph>& paragraphs) {
        const std::u32string& s = text.text;
        std::size_t start = 0;
        while (start <= s.size()) {
            std::size_t end = s.find(U'\n', start);
            if (end == std::u32string::npos) end = s.size();
            Paragraph& p = paragraphs.emplace_back();
            p.firstGlyph = out.size();
            p.firstCharacter = static_cast<int>(start);
            ShapeParagraph(start, end, out);
            p.endGlyph = out.size();
            start = end + 1;
        }
    }

private:
    // `previous` is the face of the character before i in the paragraph, -1 at its start. `end`
    // keeps the look-ahead for brackets within the paragraph.
    int FaceOf(std::size_t i, int previous, std::size_t end) const {
        char32_t c = text.text[i];
        // An opening bracket goes with the text it opens, so that "Русский (ru)" draws its two brackets in one face.
        if (c == U'(' || c == U'[' || c == U'{')
            for (std::size_t j = i + 1; j < end; ++j) {
                if (Neutral(text.text[j])) continue;
                int next = fonts.FaceFor(text.text[j]);
                if (fonts.Face(next).HasCharacter(c)) return next;
                // Only the first character that isn't neutral is asked. If its face lacks the
                // bracket, the bracket is treated like other punctuation below.
                break;
            }
        if (previous >= 0 && Neutral(c) && fonts.Face(previous).HasCharacter(c)) return previous;
        return fonts.FaceFor(c);
    }

    // Extends each run while style and face stay the same. A run holds at least one character, so
    // the loop moves on, and its face is handed to the next run's first character, which may be a
    // space that stays in it.
    void ShapeParagraph(std::size_t start, std::size_t end, std::vector<Shaped>& out) {
        std::size_t i = start;
        int face = -1;
        while (i < end) {
            face = FaceOf(i, face, end);
            int style = text.styleOf[i];
            std::size_t j = i + 1;
            while (j < end && text.styleOf[j] == style && FaceOf(j, face, end) == face)
                ++j;
            ShapeSegment(i, j, face, style, out);
            i = j;
        }
    }

    void ShapeSegment(std::size_t start, std::size_t end, int face, int style, std::vector<Shaped>& out) {
        const FontFace& font = fonts.Face(face);
        hb_buffer_clear_contents(buffer.get());
        // HarfBuzz gets the whole text with the segment marked in it, not a copy of the segment:
        // it sees the neighbouring characters as context, and clusters come back as indices into
        // the whole text.
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.text.data()),
                            static_cast<int>(text.text.size()), static_cast<unsigned>(start),
                            static_cast<int>(end - start));
        // Clearing the buffer dropped its direction and script, which hb_shape needs, so they are
        // guessed anew for each segment.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font.Shaper(), buffer.get(), nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer.get(), &count);
        // A float, so that dividing HarfBuzz's integer positions keeps the fraction: 512 in an em
        // of 1024 becomes 0.5.
        float em = font.UnitsPerEm();
        for (unsigned k = 0; k < count; ++k) {
            Shaped g;
            g.face = face;
            g.glyph = info[k].codepoint;
            g.character = static_cast<int>(info[k].cluster);
            g.style = style;
            g.advance = pos[k].x_advance / em;
            g.offsetX = pos[k].x_offset / em;
            g.offsetY = pos[k].y_offset / em;
            // Segments share no characters, so a segment's first glyph starts a cluster whatever
            // came before it.
            g.clusterStart = k == 0 || info[k - 1].cluster != info[k].cluster;
            out.push_back(g);
        }
    }

    const RichText& text;
    const FontSet& fonts;
    std::unique_ptr<hb_buffer_t, BufferDeleter> buffer;
};

/// Lays shaped text out at one base font size.
class Placer {
public:
    Placer(const RichText& text, const FontSet& fonts, const LayoutOptions& options, const std::vector<Shaped>& shaped,
           const std::vector<Paragraph>& paragraphs, const std::vector<bool>& breaks)
        : text(text), fonts(fonts), options(options), shaped(shaped), paragraphs(paragraphs), breaks(breaks) {}

    TextLayout Place(float size) const {
        TextLayout layout = Break(size);
        Align(layout);
        return layout;
    }

    /// The lines at that size, their glyphs placed from the line's start and its baseline, each line's height in its
    /// baseline: all that the rectangle's width and the wrapping decide.
    TextLayout Break(float size) const {
        TextLayout layout;
        layout.fontSize = size;
        // Every glyph is placed once, on one of the lines: room for all of them at once, not grown line by line.
        layout.glyphs.reserve(shaped.size());
        // One line for each paragraph is the least there can be; wrapping adds more.
        layout.lines.reserve(paragraphs.size());
        widths.resize(shaped.size());
        for (std::size_t i = 0; i < shaped.size(); ++i)
            widths[i] = Advance(shaped[i], size);
        for (const Paragraph& p : paragraphs)
            BreakParagraph(p, size, layout);
        return layout;
    }

    /// Places broken lines in the rectangle by the alignment.
    void Align(TextLayout& layout) const {
        const render::Rect& r = options.rect;
        float height = 0, widest = 0;
        for (const TextLine& line : layout.lines)
            height += line.baseline, widest = std::max(widest, line.width);
        // baseline still holds each line's height here, so the sum is the height of the text.
        layout.extent = {widest, height};
        // The small slack keeps rounding in the sums from failing a text that fills the rectangle
        // exactly.
        layout.fits = height <= r.height + 1e-3f && widest <= r.width + 1e-3f;
        // y grows upward, so lines go down by subtraction. Text 60 high in a rectangle of 100
        // starts 20 below the top for Middle and 40 for Bottom; for taller text the difference is
        // negative and the start lies above the top.
        float top = r.Top();
        if (options.vertical == VerticalAlign::Middle) top -= (r.height - height) / 2;
        if (options.vertical == VerticalAlign::Bottom) top -= r.height - height;
        for (TextLine& line : layout.lines) {
            // Read before baseline is overwritten below, as this is the last use of it as a
            // height.
            float advance = line.baseline;
            // What the height leaves beyond ascent and descent is split evenly above and below:
            // height 30, ascent 20 and descent 5 give 2.5 each, and a baseline 22.5 below the
            // line's top.
            float extra = (advance - line.ascent - line.descent) / 2;
            line.baseline = top - extra - line.ascent;
            top -= advance;
            // The width without the blank ends. Centred in a rectangle 100 wide at x 0, a line of
            // 60 with blankStart 10 has a set width of 50 and starts at 25 - 10 = 15, so its ink
            // runs from 25 to 75.
            float set = line.width - line.blankStart - line.blankEnd;
            line.left = options.horizontal == HorizontalAlign::Left     ? r.x
                        : options.horizontal == HorizontalAlign::Center ? r.x + (r.width - set) / 2 - line.blankStart
                                                                        : r.Right() - line.width + line.blankEnd;
            for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
                PlacedGlyph& g = layout.glyphs[static_cast<std::size_t>(i)];
                g.pen = {g.pen.x + line.left, g.pen.y + line.baseline};
            }
        }
    }

private:
    const TextStyle& Style(const Shaped& g) const { return text.styles[static_cast<std::size_t>(g.style)]; }

    float Advance(const Shaped& g, float base) const {
        const TextStyle& style = Style(g);
        float size = style.SizeFor(base);
        if (style.monospace > 0) {
            // The cluster's first glyph has taken the whole cell, so a letter and its mark fill
            // one cell together.
            if (!g.clusterStart) return 0;
            return style.monospaceInEm ? style.monospace * size : style.monospace;
        }
        // Bold adds a 24th of the size to the advance, 1 unit at size 24.
        return g.advance * size + (style.bold ? size / 24 : 0);
    }

    bool IsSpaceGlyph(std::size_t i) const { return IsSpace(text.text[static_cast<std::size_t>(shaped[i].character)]); }

    void BreakParagraph(const Paragraph& p, float size, TextLayout& layout) const {
        float limit = options.rect.width;
        std::vector<std::size_t> cuts = Cuts(p, limit);
        // Japanese and Chinese may wrap between almost any two characters, so a greedy wrap often leaves a lone
        // syllable on the last line: their lines are evened out to the narrowest width that keeps their number.
        if (options.wrap && !cuts.empty() && WrapsBetweenCharacters(p)) {
            // Bisects between a width taken as too narrow and one known to give this number of
            // lines. Ten characters of width 10 at a limit of 90 wrap greedily as 9 and 1; the
            // search closes in on 50, which gives 5 and 5. Twelve halvings leave a gap of limit /
            // 4096.
            float narrow = 0, wide = limit;
            for (int step = 0; step < 12; ++step) {
                float mid = (narrow + wide) / 2;
                (Cuts(p, mid).size() == cuts.size() ? wide : narrow) = mid;
            }
            // Cut again at `wide`, which still gives the same number of lines; the last `mid`
            // tried may have given more.
            cuts = Cuts(p, wide);
        }
        std::size_t lineStart = p.firstGlyph;
        for (std::size_t cut : cuts) {
            AddLine(lineStart, cut, size, layout);
            lineStart = cut;
        }
        // Runs without cuts too, so an empty paragraph still gets its line.
        AddLine(lineStart, p.endGlyph, size, layout);
    }

    /// Where the paragraph's lines after its first start, wrapped greedily at `limit`.
    std::vector<std::size_t> Cuts(const Paragraph& p, float limit) const {
        std::vector<std::size_t> cuts;
        std::size_t lineStart = p.firstGlyph;
        std::size_t lastBreak = p.firstGlyph;
        float pen = 0;
        for (std::size_t i = p.firstGlyph; i < p.endGlyph; ++i) {
            // A true entry means that a line may start at this character. It is noted before the
            // overflow test, so the glyph that doesn't fit can itself start the next line.
            if (shaped[i].clusterStart && breaks[static_cast<std::size_t>(shaped[i].character)]) lastBreak = i;
            // i > lineStart leaves at least one glyph on a line, so a limit narrower than a glyph
            // still moves forward. Spaces never overflow: they hang past the edge instead of
            // starting a line.
            bool overflow = options.wrap && i > lineStart && !IsSpaceGlyph(i) && pen + widths[i] > limit + 1e-3f;
            if (overflow) {
                // A line without a break, such as one long word, is cut right before the glyph
                // that doesn't fit.
                std::size_t cut = lastBreak > lineStart ? lastBreak : i;
                // A cluster is never split across lines.
                while (cut > lineStart + 1 && !shaped[cut].clusterStart)
                    --cut;
                cuts.push_back(cut);
                lineStart = cut;
                lastBreak = cut;
                // The glyphs between the cut and i move to the new line, so its pen starts with
                // their widths: if "hello world" overflows at the "r" and is cut before "world",
                // the pen restarts at the width of "wo".
                pen = 0;
                for (std::size_t k = cut; k < i; ++k)
                    pen += widths[k];
            }
            pen += widths[i];
        }
        return cuts;
    }

    // One such character is enough to have the whole paragraph evened out. Hangul doesn't count,
    // so purely Korean text keeps the greedy wrap.
    bool WrapsBetweenCharacters(const Paragraph& p) const {
        for (std::size_t i = p.firstGlyph; i < p.endGlyph; ++i) {
            char32_t c = text.text[static_cast<std::size_t>(shaped[i].character)];
            if (IsWideScript(c) && !IsHangul(c)) return true;
        }
        return false;
    }

    void AddLine(std::size_t begin, std::size_t end, float base, TextLayout& layout) const {
        // Face 0 gives the line its metrics even where a fallback face draws it, so lines of one
        // size are equally high in every script.
        const FontFace& primary = fonts.Face(0);
        float size = 0;
        for (std::size_t i = begin; i < end; ++i)
            size = std::max(size, Style(shaped[i]).SizeFor(base));
        // A line without glyphs takes the base size, so that a blank line keeps its height.
        if (size == 0) size = base;
        TextLine& line = layout.lines.emplace_back();
        line.ascent = primary.Ascender() * size;
        // Negated so that descent counts downward from the baseline and ascent + descent is the
        // line's full extent.
        line.descent = -primary.Descender() * size;
        line.firstGlyph = static_cast<int>(layout.glyphs.size());
        float pen = 0, width = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const Shaped& g = shaped[i];
            float glyphSize = Style(g).SizeFor(base);
            PlacedGlyph& placed = layout.glyphs.emplace_back();
            placed.face = g.face;
            placed.glyph = g.glyph;
            placed.size = glyphSize;
            // Centres the glyph in its monospace cell: an advance of 12 in a cell of 20 moves it
            // right by 4, and a glyph wider than the cell moves left.
            float centring = Style(g).monospace > 0 && g.clusterStart ? (widths[i] - g.advance * glyphSize) / 2 : 0;
            placed.pen = {pen + g.offsetX * glyphSize + centring, g.offsetY * glyphSize};
            placed.advance = widths[i];
            placed.character = g.character;
            placed.style = g.style;
            pen += widths[i];
            // Ends the width at the last glyph that isn't a space: spaces at the line's end move
            // the pen but count neither for fitting nor for alignment, while spaces at its start
            // do count.
            if (!IsSpaceGlyph(i)) width = pen;
        }
        line.glyphCount = static_cast<int>(layout.glyphs.size()) - line.firstGlyph;
        line.width = width;
        MeasureBlankEnds(begin, end, base, line);
        // The line's height is carried in baseline until Align turns it into a position.
        line.baseline = primary.LineHeight() * size * options.lineSpacing;
    }

    /// The blank part of a full-width mark's cell at either end of the line, found from the mark's ink.
    void MeasureBlankEnds(std::size_t begin, std::size_t end, float base, TextLine& line) const {
        std::size_t first = begin;
        while (first < end && IsSpaceGlyph(first))
            ++first;
        std::size_t last = end;
        while (last > first && IsSpaceGlyph(last - 1))
            --last;
        // An empty line, or one of spaces alone, keeps both blanks at zero.
        if (first == last) return;
        // Gives the glyph's ink edges measured from the start of its cell. It returns false,
        // leaving that blank at zero, for monospaced glyphs, for other characters and where the
        // font reports no ink.
        auto ink = [&](std::size_t i, float& left, float& right) {
            const Shaped& g = shaped[i];
            if (Style(g).monospace > 0 || !FullWidthPunctuation(text.text[static_cast<std::size_t>(g.character)]))
                return false;
            hb_glyph_extents_t e{};
            if (!hb_font_get_glyph_extents(fonts.Face(g.face).Shaper(), g.glyph, &e) || e.width <= 0) return false;
            // The extents are in font units, unlike offsetX, which is in ems, hence the two
            // factors.
            float size = Style(g).SizeFor(base), scale = size / fonts.Face(g.face).UnitsPerEm();
            left = g.offsetX * size + static_cast<float>(e.x_bearing) * scale;
            right = left + static_cast<float>(e.width) * scale;
            return true;
        };
        float left = 0, right = 0;
        // Clamped to the cell, so ink reaching out of it counts as no blank. With a cell of 20 and
        // ink from 2 to 8, a mark at the line's end leaves blankEnd at 12. A mark alone on its
        // line is both first and last and sets both blanks.
        if (ink(first, left, right)) line.blankStart = std::clamp(left, 0.0f, widths[first]);
        if (ink(last - 1, left, right)) line.blankEnd = std::clamp(widths[last - 1] - right, 0.0f, widths[last - 1]);
    }

    const RichText& text;
    const FontSet& fonts;
    const LayoutOptions& options;
    const std::vector<Shaped>& shaped;
    const std::vector<Paragraph>& paragraphs;
    const std::vector<bool>& breaks;
    // Advances at the size of the last Break, indexed like `shaped`. Break fills them for the
    // whole text before cutting; Cuts, AddLine and MeasureBlankEnds rely on that.
    mutable std::vector<float> widths;
};

/// Joins neighbouring glyphs of a line that share a feature into boxes.
template <class Key>
void CollectSpans(TextLayout& layout, const FontSet& fonts, std::vector<GlyphSpan>& out, Key key, bool underline) {
    // `key` gives a glyph's feature as a number, negative for none. Neighbours with equal keys
    // join even where their styles differ, and the span then takes the style of its first glyph.
    // Spans end with the line, so a wrapped link gets one on each line.
    const FontFace& primary = fonts.Face(0);
    for (const TextLine& line : layout.lines) {
        for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount;) {
            int k = key(layout.glyphs[static_cast<std::size_t>(i)]);
            if (k < 0) {
                ++i;
                continue;
            }
            int j = i + 1;
            while (j < line.firstGlyph + line.glyphCount && key(layout.glyphs[static_cast<std::size_t>(j)]) == k)
                ++j;
            const PlacedGlyph& first = layout.glyphs[static_cast<std::size_t>(i)];
            // Pens hold offsets, so the span runs over the advances counted from the line start.
            float x0 = line.left, pen = line.left;
            for (int g = line.firstGlyph; g < j; ++g) {
                // x0 is caught as the sum reaches the span's first glyph; once the loop is over,
                // the pen stands at the right edge of its last.
                if (g == i) x0 = pen;
                pen += layout.glyphs[static_cast<std::size_t>(g)].advance;
            }
            float x1 = pen;
            GlyphSpan span;
            span.firstGlyph = i;
            span.glyphCount = j - i;
            span.style = first.style;
            if (underline) {
                float size = first.size;
                // At least 4% of the size, 1 unit at size 25, so that a font with a very thin or
                // zero underline still shows one.
                float thickness = std::max(primary.UnderlineThickness() * size, size * 0.04f);
                // The font's position is taken as the middle of the stroke, so half the thickness
                // comes off to get the box's lower edge.
                span.box = {x0, line.baseline + primary.UnderlinePosition() * size - thickness / 2, x1 - x0, thickness};
            } else {
                span.link = k;
                // Covers the line's full ascent and descent rather than the glyphs' ink, so a link
                // of small letters can be hit over the whole height.
                span.box = {x0, line.baseline - line.descent, x1 - x0, line.ascent + line.descent};
            }
            out.push_back(span);
            i = j;
        }
    }
}

} // namespace

namespace {

/// What a placed layout's glyphs make: its underlines and links, and what it keeps of the text.
void Finish(TextLayout& layout, const RichText& text, const FontSet& fonts) {
    // Reads the left edges and baselines that Align sets, so it must come after Align. Underlined
    // glyphs all give 1, so an underline runs on through a change of colour.
    CollectSpans(
        layout, fonts, layout.underlines,
        [&](const PlacedGlyph& g) { return text.styles[static_cast<std::size_t>(g.style)].underline ? 1 : -1; }, true);
    CollectSpans(
        layout, fonts, layout.links,
        [&](const PlacedGlyph& g) { return text.styles[static_cast<std::size_t>(g.style)].link; }, false);
    // Copied, so that the layout's style and link indices can be resolved without the text.
    layout.styles = text.styles;
    layout.linkIds = text.links;
    layout.characterCount = static_cast<int>(text.text.size());
}

TextLayout Lay(const RichText& text, const FontSet& fonts, const LayoutOptions& options,
               const std::vector<Shaped>& shaped, const std::vector<Paragraph>& paragraphs,
               const std::vector<bool>& breaks) {
    Placer placer(text, fonts, options, shaped, paragraphs, breaks);

    TextLayout layout;
    if (!options.autoSize)
        layout = placer.Place(options.fontSize);
    else {
        // Ordered here, so the two limits may be given either way round.
        float low = std::min(options.minSize, options.maxSize), high = std::max(options.minSize, options.maxSize);
        // The largest size is tried first: if it fits, no search is needed.
        layout = placer.Place(high);
        if (!layout.fits) {
            // If even the smallest size overflows, the loop doesn't start and this layout is
            // returned with `fits` false.
            TextLayout best = placer.Place(low);
            // `best` is the layout at `low`, which fits, while `high` does not. From 10 to 72 the
            // first try is 41, and ten halvings leave a gap of about 0.06, so the result may fall
            // that much short of the largest size that fits.
            for (int step = 0; step < 10 && best.fits; ++step) {
                float middle = (low + high) / 2;
                TextLayout attempt = placer.Place(middle);
                if (attempt.fits)
                    low = middle, best = std::move(attempt);
                else
                    high = middle;
            }
            layout = std::move(best);
        }
    }
    Finish(layout, text, fonts);
    return layout;
}

} // namespace

// Defined here because it holds types local to these sources; the header only declares it.
struct ShapedText::Parts {
    RichText text;
    const FontSet* fonts = nullptr;
    std::vector<Shaped> shaped;
    std::vector<Paragraph> paragraphs;
    std::vector<bool> breaks;
};

ShapedText::ShapedText(RichText text, const FontSet& fonts) : parts(std::make_unique<Parts>()) {
    // Every line takes its metrics from face 0, so an empty set of fonts is refused before any
    // shaping.
    if (fonts.Count() == 0) throw std::invalid_argument("Laying out text needs at least one font.");
    parts->text = std::move(text);
    parts->fonts = &fonts;
    // Shapes the text kept in `parts`, as the parameter has been moved from; glyph and break
    // indices refer to that kept text.
    Shaper(parts->text, fonts).Run(parts->shaped, parts->paragraphs);
    parts->breaks = BreakOpportunities(parts->text.text);
}

// Defaulted here, where Parts is complete: the unique_ptr can't destroy it from the header alone.
ShapedText::~ShapedText() = default;
ShapedText::ShapedText(ShapedText&&) noexcept = default;
ShapedText& ShapedText::operator=(ShapedText&&) noexcept = default;

// Not for a ShapedText that has been moved from: its `parts` is null.
const FontSet& ShapedText::Fonts() const {
    return *parts->fonts;
}

TextLayout TextLayout::Build(const RichText& text, const FontSet& fonts, const LayoutOptions& options) {
    if (fonts.Count() == 0) throw std::invalid_argument("Laying out text needs at least one font.");
    std::vector<Shaped> shaped;
    std::vector<Paragraph> paragraphs;
    Shaper(text, fonts).Run(shaped, paragraphs);
    std::vector<bool> breaks = BreakOpportunities(text.text);
    return Lay(text, fonts, options, shaped, paragraphs, breaks);
}

TextLayout TextLayout::Build(const ShapedText& text, const LayoutOptions& options) {
    const ShapedText::Parts& p = *text.parts;
    return Lay(p.text, *p.fonts, options, p.shaped, p.paragraphs, p.breaks);
}

TextLayout TextLayout::Build(const std::shared_ptr<const ShapedText>& text, const LayoutOptions& options,
                             BrokenLines& keep) {
    if (options.autoSize) return Build(*text, options);
    const ShapedText::Parts& p = *text->parts;
    Placer placer(p.text, *p.fonts, options, p.shaped, p.paragraphs, p.breaks);
    TextLayout layout = placer.Break(options.fontSize);
    // The copy is taken between Break and Align, while pens and baselines don't depend on the
    // rectangle's place. Taken after Align, its lines would be moved a second time when used
    // again.
    keep = {text, options.rect.width, options.fontSize, options.lineSpacing, options.wrap, layout};
    placer.Align(layout);
    Finish(layout, p.text, *p.fonts);
    return layout;
}

TextLayout TextLayout::BuildFrom(const std::shared_ptr<const ShapedText>& text, const LayoutOptions& options,
                                 BrokenLines& kept) {
    // The text is compared by pointer, so an equal text shaped separately doesn't match, and the
    // floats must be exactly equal; a mismatch only costs breaking the lines again and leaves
    // `kept` alone. The rectangle's height and place and the alignments aren't compared, as Align
    // reads them afresh.
    bool same = kept.lines && kept.text == text && kept.width == options.rect.width &&
                kept.fontSize == options.fontSize && kept.lineSpacing == options.lineSpacing &&
                kept.wrap == options.wrap && !options.autoSize;
    if (!same) return Build(*text, options);
    TextLayout layout = std::move(*kept.lines);
    // Emptied, so that a later call can't match the layout just moved out.
    kept = {};
    const ShapedText::Parts& p = *text->parts;
    // Break isn't called on this Placer, so its widths stay empty; Align doesn't need them.
    Placer placer(p.text, *p.fonts, options, p.shaped, p.paragraphs, p.breaks);
    placer.Align(layout);
    Finish(layout, p.text, *p.fonts);
    return layout;
}

std::optional<std::string> TextLayout::LinkAt(render::Vec2 point) const {
    // The first box that holds the point wins. Glyphs without a link make no span, so span.link is
    // a valid index here.
    for (const GlyphSpan& span : links)
        if (span.box.Contains(point)) return linkIds.at(static_cast<std::size_t>(span.link));
    return std::nullopt;
}

} // namespace text
