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
};

/// The white-on-art look: white text with an ink stroke of 22% of the size.
TextLook OutlinedLook();

/// Keeps its vertex buffers between labels; one per renderer is enough.
class TextPainter {
public:
    explicit TextPainter(GlyphCache& cache) : cache(cache) {}

    void Draw(render::Renderer& renderer, const FontSet& fonts, const TextLayout& layout, const TextLook& look,
              const render::Affine& world, render::SortKey key);

private:
    struct PageMesh {
        std::vector<render::Vertex> vertices;
        std::vector<std::uint16_t> indices;
    };

    void BuildPass(const FontSet& fonts, const TextLayout& layout, const TextLook& look, bool outline);
    void AddGlyphs(const FontSet& fonts, const TextLayout& layout, const TextLook& look, bool outline);
    void AddUnderlines(const TextLayout& layout, const TextLook& look);
    void Quad(int page, const render::Rect& box, render::Vec2 uvMin, render::Vec2 uvMax, render::Rgba8 colour,
              std::uint8_t grey);
    void Submit(render::Renderer& renderer, const render::Affine& world, render::SortKey key);
    bool Visible(const TextLook& look, int character) const {
        return look.visibleCharacters < 0 || character < look.visibleCharacters;
    }

    GlyphCache& cache;
    std::vector<PageMesh> meshes;
};

} // namespace text
