// Submits laid-out text to the renderer as glyph quads, outline first, then fill, then underlines.
#pragma once
#include "engine/render/Renderer.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

#include <vector>

namespace text {

struct TextLook {
    render::Color color = render::Color::Rgb(0x4A2638); ///< For characters without a colour tag.
    /// Pixels per local unit on the surface, so that glyphs are rasterised sharp.
    float rasterScale = 1;
    /// Characters shown, for typed reveal; negative shows all.
    int visibleCharacters = -1;
    /// Stroke width as a fraction of the font size, half of it outside the glyph (0: none).
    float outlineWidth = 0;
    render::Color outlineColor = render::Color::Rgb(0x4A2638);
    float grey = 0;
    friend bool operator==(const TextLook&, const TextLook&) = default;
};

/// The white-on-art look: white text with an ink stroke of 22% of the size.
TextLook OutlinedLook();

/// Glyph quads per page of one pass (outline or fill).
struct TextPageMesh {
    std::vector<render::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    /// The quads as last drawn, for a text kept between drawings; forgotten whenever quads are cleared or added.
    render::PlacedMesh placed;
};

/// The quads of one text, kept by whoever draws that text from frame to frame: they are built again only when
/// the layout, the look, the fonts or the glyph pages they point into change.
struct TextMesh {
    std::vector<TextPageMesh> outline, fill;
    const void* painter = nullptr;
    const FontSet* fonts = nullptr;
    std::uint64_t layoutVersion = 0;
    int generation = -1;
    bool pagesExisted = false;
    TextLook look;
};

/// Keeps its vertex buffers between labels; one per renderer is enough.
class TextPainter {
public:
    explicit TextPainter(GlyphCache& cache) : cache(cache) {}

    void Draw(render::Renderer& renderer, const FontSet& fonts, const TextLayout& layout, const TextLook& look,
              const render::Affine& world, render::SortKey key);
    /// The same, reusing the quads kept in `kept` while `layoutVersion` (which the caller changes whenever the
    /// layout does) and the look are those they were built for.
    void Draw(render::Renderer& renderer, const FontSet& fonts, const TextLayout& layout, std::uint64_t layoutVersion,
              const TextLook& look, const render::Affine& world, render::SortKey key, TextMesh& kept);

    /// Queues the glyphs this layout draws with this look for rasterising ahead (`GlyphCache::Prime`).
    void Prime(const FontSet& fonts, const TextLayout& layout, const TextLook& look);
    /// The same at every whole pixel size the glyphs take while the raster scale passes from `from` to `to` times the
    /// look's: the sizes a label that grows, shrinks or bounces draws at before its scale holds.
    void Prime(const FontSet& fonts, const TextLayout& layout, const TextLook& look, float from, float to);

private:
    using PageMesh = TextPageMesh;

    /// The glyph a placed glyph is drawn with in this look, its fill or its outline.
    static GlyphKey KeyFor(const TextLayout& layout, const PlacedGlyph& g, const TextLook& look, bool outline,
                           int& pixelSize);
    /// The same at a given pixel size.
    static GlyphKey KeyAt(const TextLayout& layout, const PlacedGlyph& g, const TextLook& look, bool outline,
                          int pixelSize);

    void BuildPass(std::vector<PageMesh>& into, const FontSet& fonts, const TextLayout& layout, const TextLook& look,
                   bool outline);
    void AddGlyphs(std::vector<PageMesh>& into, const FontSet& fonts, const TextLayout& layout, const TextLook& look,
                   bool outline);
    void AddUnderlines(std::vector<PageMesh>& into, const TextLayout& layout, const TextLook& look);
    static void Quad(std::vector<PageMesh>& into, int page, const render::Rect& box, render::Vec2 uvMin,
                     render::Vec2 uvMax, render::Rgba8 colour, std::uint8_t grey);
    /// Draws each page's quads; `kept` ones copy their placed vertices while they and the placement stay the same.
    void Submit(std::vector<PageMesh>& from, render::Renderer& renderer, const render::Affine& world,
                render::SortKey key, bool kept) const;
    static void Clear(std::vector<PageMesh>& meshes);
    bool Visible(const TextLook& look, int character) const {
        return look.visibleCharacters < 0 || character < look.visibleCharacters;
    }

    GlyphCache& cache;
    std::vector<PageMesh> meshes;
};

} // namespace text
