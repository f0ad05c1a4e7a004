// Rasterised glyphs, packed on demand into textures that grow page by page.
#pragma once
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/text/FontSet.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

struct FT_GlyphRec_;

namespace text {

struct GlyphImage {
    int page = -1; ///< -1: nothing to draw (a space).
    render::Vec2 uvMin, uvMax;
    int left = 0, top = 0; ///< Bitmap offset from the pen position in px, y up.
    int width = 0, height = 0;
};

struct GlyphKey {
    int face = 0;
    std::uint32_t glyph = 0;
    int pixelSize = 0;
    int outline = 0; ///< Stroke radius in 1/64 px; 0 for the fill.
    bool bold = false;
    auto operator<=>(const GlyphKey&) const = default;
};

/// Needs the GL context; must not outlive the window. Uses the FontSet given with each key's face.
/// When `maxPages` are full it starts again from empty, so memory stays bounded however many sizes are
/// used; drawings already submitted keep their pages alive until their frame is drawn.
class GlyphCache {
public:
    /// The largest pixel size a glyph is rasterised at; larger text scales its glyphs up from this size.
    static constexpr int MaxPixelSize = 512;

    explicit GlyphCache(int pageSize = 1024, int maxPages = 8);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    const GlyphImage& Get(const FontSet& fonts, const GlyphKey& key);
    const std::shared_ptr<render::Texture>& Page(int index) const { return pages.at(static_cast<std::size_t>(index)); }
    int PageCount() const { return static_cast<int>(pages.size()); }
    /// Changes each time the cache starts again; page indices from before then are stale.
    int Generation() const { return generation; }
    /// Starts again from empty, as when the pages are full: for a font chain whose faces changed.
    void Clear();
    /// A texel of solid white on a page, for underlines drawn in the same batch as glyphs.
    render::Vec2 WhiteUv() const;
    /// The glyphs rasterised so far (each the first time its key was asked for, or ahead), for measuring frames.
    long Rasterised() const { return rasterised; }

    /// Queues a glyph that a screen about to open will draw, so that it is rasterised ahead, a few a frame
    /// (`RasteriseAhead`), rather than all in that screen's first frame. Nothing when it is held or queued already.
    /// The font set must live as long as the cache, as the one drawn with does.
    void Prime(const FontSet& fonts, const GlyphKey& key);
    /// Rasterises queued glyphs, at most `count`, and stops early once `budget` has passed; returns how many it
    /// rasterised. A glyph drawn before its turn is rasterised then and leaves the queue at its turn.
    int RasteriseAhead(int count, std::chrono::microseconds budget);
    std::size_t QueuedAhead() const { return ahead.size(); }

private:
    GlyphImage Rasterise(const FontSet& fonts, const GlyphKey& key);
    GlyphImage Place(int width, int height, std::vector<std::uint8_t>& texels);
    void AddPage();

    int pageSize;
    int maxPages;
    int generation = 0;
    long rasterised = 0;
    std::vector<std::shared_ptr<render::Texture>> pages;
    std::map<GlyphKey, GlyphImage> glyphs;
    std::deque<std::pair<const FontSet*, GlyphKey>> ahead;
    struct GlyphDone {
        void operator()(FT_GlyphRec_* glyph) const;
    };
    using LoadedGlyph = std::unique_ptr<FT_GlyphRec_, GlyphDone>;
    /// Loaded outlines of glyphs whose outline was rasterised and whose fill has not been yet, by their fill's key:
    /// at most a label's worth, the oldest let go first.
    static constexpr std::size_t KeptLoads = 64;
    std::deque<std::pair<GlyphKey, LoadedGlyph>> loaded;
    // The shelf being filled on the last page.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

} // namespace text
