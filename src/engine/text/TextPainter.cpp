/*
 * Turns laid-out text into textured quads, one mesh per glyph page, and submits them pass by pass.
 * Each pass asks the glyph cache for images, which can make the cache start again and so outdate
 * quads already gathered; the cache's generation is compared before and after to notice this. One
 * way of drawing reuses the painter's own buffers and empties them after each pass, the other
 * leaves the quads with the caller and rebuilds them only when their sources change. Priming goes
 * through the same key building as drawing, so that both name the same glyph images.
 */
#include "engine/text/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace text {

namespace {

// Out-of-range values are clamped before scaling, so the result fits a byte: 0.5 gives 127.5,
// rounded to 128.
std::uint8_t GreyByte(float grey) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(grey, 0.0f, 1.0f) * 255));
}

} // namespace

// Fields not set here keep their defaults, so a caller drawing at another scale still has to set
// rasterScale.
TextLook OutlinedLook() {
    TextLook look;
    look.color = {1, 1, 1, 1};
    look.outlineWidth = 0.22f;
    return look;
}

void TextPainter::Draw(render::Renderer& renderer, const FontSet& fonts, const TextLayout& layout, const TextLook& look,
                       const render::Affine& world, render::SortKey key) {
    // Written as a negated comparison so that a NaN scale is refused along with zero and negative
    // ones.
    if (!(look.rasterScale > 0)) throw std::invalid_argument("Text needs a positive raster scale.");
    // Each pass is its own submission, so outlines of every page lie under the fill of every page.
    if (look.outlineWidth > 0) {
        BuildPass(meshes, fonts, layout, look, true);
        Submit(meshes, renderer, world, key, false);
        // Both passes gather into the same buffers: outline quads left here would be submitted
        // again with the fill.
        Clear(meshes);
    }
    BuildPass(meshes, fonts, layout, look, false);
    Submit(meshes, renderer, world, key, false);
    Clear(meshes);
}

void TextPainter::Draw(render::Renderer& renderer, const FontSet& fonts, const TextLayout& layout,
                       std::uint64_t layoutVersion, const TextLook& look, const render::Affine& world,
                       render::SortKey key, TextMesh& kept) {
    if (!(look.rasterScale > 0)) throw std::invalid_argument("Text needs a positive raster scale.");
    // Underlines need a page to take their white from: quads built before the first page came lack them.
    bool same = kept.painter == this && kept.fonts == &fonts && kept.layoutVersion == layoutVersion &&
                kept.generation == cache.Generation() && kept.pagesExisted == (cache.PageCount() > 0) &&
                kept.look == look;
    if (!same) {
        // Both passes point into the same generation of pages: when the cache starts again while the fill is
        // gathered, the outline is gathered anew too.
        for (int attempt = 0; attempt < 2; ++attempt) {
            int generation = cache.Generation();
            Clear(kept.outline);
            Clear(kept.fill);
            if (look.outlineWidth > 0) BuildPass(kept.outline, fonts, layout, look, true);
            BuildPass(kept.fill, fonts, layout, look, false);
            // The generation read before gathering is stored, not the current one. If the cache
            // started again during the second attempt too, the two differ and the next Draw builds
            // the quads anew.
            kept.generation = generation;
            if (cache.Generation() == generation) break;
        }
        kept.painter = this;
        kept.fonts = &fonts;
        kept.layoutVersion = layoutVersion;
        kept.pagesExisted = cache.PageCount() > 0;
        kept.look = look;
    }
    // Placement and sort key are not part of the comparison above, so a text that only moves keeps
    // its quads. Without an outline the first list holds no quads and submits nothing.
    Submit(kept.outline, renderer, world, key, true);
    Submit(kept.fill, renderer, world, key, true);
}

// The page slots and their capacity stay, so later passes can refill them without allocating;
// Submit therefore has to skip empty slots.
void TextPainter::Clear(std::vector<PageMesh>& from) {
    for (PageMesh& mesh : from) {
        mesh.placed.Forget();
        mesh.vertices.clear();
        mesh.indices.clear();
    }
}

void TextPainter::BuildPass(std::vector<PageMesh>& into, const FontSet& fonts, const TextLayout& layout,
                            const TextLook& look, bool outline) {
    // When the cache starts again halfway, the quads gathered so far name pages that are gone: gather anew.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int generation = cache.Generation();
        AddGlyphs(into, fonts, layout, look, outline);
        // Glyphs go first: they may bring the cache's first page into being, which the underlines
        // need for their white.
        if (!outline) AddUnderlines(into, layout, look);
        if (cache.Generation() == generation) return;
        Clear(into);
    }
}

void TextPainter::Quad(std::vector<PageMesh>& into, int page, const render::Rect& box, render::Vec2 uvMin,
                       render::Vec2 uvMax, render::Rgba8 colour, std::uint8_t grey) {
    // The page number is the index into the list, and Submit uses it to fetch the page again. It
    // must not be negative.
    if (into.size() <= static_cast<std::size_t>(page)) into.resize(static_cast<std::size_t>(page) + 1);
    PageMesh& mesh = into[static_cast<std::size_t>(page)];
    // Indices are 16 bits wide, so one page's mesh takes at most 16383 quads (65532 vertices);
    // further ones are left out.
    if (mesh.vertices.size() + 4 > 0xFFFF) return;
    mesh.placed.Forget();
    auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    mesh.vertices.push_back({{box.x, box.y}, uvMin, colour, grey});
    mesh.vertices.push_back({{box.Right(), box.y}, {uvMax.x, uvMin.y}, colour, grey});
    mesh.vertices.push_back({{box.Right(), box.Top()}, uvMax, colour, grey});
    mesh.vertices.push_back({{box.x, box.Top()}, {uvMin.x, uvMax.y}, colour, grey});
    // Two triangles share the diagonal from the first corner to the third. The second quad of a
    // mesh has base 4 and adds 4, 5, 6 and 4, 6, 7.
    mesh.indices.insert(mesh.indices.end(),
                        {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2), base,
                         static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
}

// Also hands back the pixel size chosen, which AddGlyphs needs to scale the image back. A size of
// 24 at raster scale 1.5 gives 36.
GlyphKey TextPainter::KeyFor(const TextLayout& layout, const PlacedGlyph& g, const TextLook& look, bool outline,
                             int& pixelSize) {
    // A label blown up for a moment (a popping bubble) rasterises at the largest size and scales from there.
    pixelSize = std::clamp(static_cast<int>(std::lround(g.size * look.rasterScale)), 1, GlyphCache::MaxPixelSize);
    return KeyAt(layout, g, look, outline, pixelSize);
}

GlyphKey TextPainter::KeyAt(const TextLayout& layout, const PlacedGlyph& g, const TextLook& look, bool outline,
                            int pixelSize) {
    // A style index outside the layout's styles throws here, a negative one included, as the cast
    // makes it huge.
    const TextStyle& style = layout.styles.at(static_cast<std::size_t>(g.style));
    GlyphKey key{g.face, g.glyph, pixelSize, 0, style.bold};
    // Half the stroke width in pixels, times 64: a width of 0.22 at 36 pixels gives 253. The lower
    // bound keeps a very thin stroke from rounding to 0.
    if (outline) key.outline = std::max(1, static_cast<int>(std::lround(look.outlineWidth / 2 * pixelSize * 64)));
    return key;
}

void TextPainter::Prime(const FontSet& fonts, const TextLayout& layout, const TextLook& look) {
    // Unlike Draw, an unusable scale is passed over quietly, since nothing is drawn here.
    if (!(look.rasterScale > 0)) return;
    int pixelSize = 0;
    for (const PlacedGlyph& g : layout.glyphs) {
        if (!Visible(look, g.character)) continue;
        if (look.outlineWidth > 0) cache.Prime(fonts, KeyFor(layout, g, look, true, pixelSize));
        cache.Prime(fonts, KeyFor(layout, g, look, false, pixelSize));
    }
}

void TextPainter::Prime(const FontSet& fonts, const TextLayout& layout, const TextLook& look, float from, float to) {
    if (!(look.rasterScale > 0) || !(from > 0) || !(to >= from)) return;
    // The size drawn is the rounded product, which rises with the scale: every size from the least to the most.
    auto size = [](float s) { return std::clamp(static_cast<int>(std::lround(s)), 1, GlyphCache::MaxPixelSize); };
    for (const PlacedGlyph& g : layout.glyphs) {
        if (!Visible(look, g.character)) continue;
        int last = size(g.size * look.rasterScale * to);
        // A glyph of size 20 at raster scale 1, going from 0.9 to 1.1, is queued at 18, 19, 20, 21
        // and 22, each with its outline if there is one. The clamp in `size` bounds the loop.
        for (int pixelSize = size(g.size * look.rasterScale * from); pixelSize <= last; ++pixelSize) {
            if (look.outlineWidth > 0) cache.Prime(fonts, KeyAt(layout, g, look, true, pixelSize));
            cache.Prime(fonts, KeyAt(layout, g, look, false, pixelSize));
        }
    }
}

void TextPainter::AddGlyphs(std::vector<PageMesh>& into, const FontSet& fonts, const TextLayout& layout,
                            const TextLook& look, bool outline) {
    std::uint8_t grey = GreyByte(look.grey);
    for (const PlacedGlyph& g : layout.glyphs) {
        if (!Visible(look, g.character)) continue;
        const TextStyle& style = layout.styles.at(static_cast<std::size_t>(g.style));
        int pixelSize = 0;
        const GlyphImage& image = cache.Get(fonts, KeyFor(layout, g, look, outline, pixelSize));
        // An image without a page gets no quad. Every glyph has its own pen position, so the ones
        // after it don't shift.
        if (image.page < 0) continue;
        // Glyphs are rasterised at a whole pixel size; this maps their pixels back to the asked size.
        float unit = g.size / static_cast<float>(pixelSize);
        // The box starts at its lower edge: with top 20, height 26 and a unit of 2/3, it begins 4
        // local units below the pen.
        render::Rect box{g.pen.x + image.left * unit, g.pen.y + (image.top - image.height) * unit, image.width * unit,
                         image.height * unit};
        // A style's own colour applies to the fill alone; the outline has one colour for the whole
        // text.
        render::Color colour = outline ? look.outlineColor : style.color.value_or(look.color);
        colour.a *= look.color.a;
        Quad(into, image.page, box, image.uvMin, image.uvMax, render::ToRgba8(colour), grey);
    }
}

void TextPainter::AddUnderlines(std::vector<PageMesh>& into, const TextLayout& layout, const TextLook& look) {
    if (layout.underlines.empty()) return;
    if (cache.PageCount() == 0) return;
    render::Vec2 white = cache.WhiteUv();
    for (const GlyphSpan& span : layout.underlines) {
        // Under typed reveal the line ends with the last shown glyph.
        float right = span.box.x, pen = span.box.x;
        // Hidden glyphs still advance the pen but don't move the end: of three glyphs 10 wide with
        // two shown, the line is 20 long. The span must lie within the layout's glyphs, as the
        // index is unchecked.
        for (int i = span.firstGlyph; i < span.firstGlyph + span.glyphCount; ++i) {
            const PlacedGlyph& g = layout.glyphs[static_cast<std::size_t>(i)];
            pen += g.advance;
            if (Visible(look, g.character)) right = pen;
        }
        right = std::min(right, span.box.Right());
        // No glyph of the span is shown yet, so there is no line to draw.
        if (right <= span.box.x) continue;
        const TextStyle& style = layout.styles.at(static_cast<std::size_t>(span.style));
        render::Color colour = style.color.value_or(look.color);
        colour.a *= look.color.a;
        render::Rect box = span.box;
        box.width = right - box.x;
        // Both corners take the same texture point, so the bar is evenly coloured. It goes to page
        // 0, where the white point is taken to be.
        Quad(into, 0, box, white, white, render::ToRgba8(colour), GreyByte(look.grey));
    }
}

void TextPainter::Submit(std::vector<PageMesh>& from, render::Renderer& renderer, const render::Affine& world,
                         render::SortKey key, bool kept) const {
    for (std::size_t page = 0; page < from.size(); ++page) {
        PageMesh& mesh = from[page];
        // Skipping these also avoids asking the cache for a page that a slot outlived when the
        // cache started again.
        if (mesh.indices.empty()) continue;
        if (kept)
            renderer.DrawMesh(cache.Page(static_cast<int>(page)), mesh.vertices, mesh.indices, world, key, mesh.placed);
        else
            renderer.DrawMesh(cache.Page(static_cast<int>(page)), mesh.vertices, mesh.indices, world, key);
    }
}

} // namespace text
