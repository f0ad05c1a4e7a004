/*
 * Turns glyph keys into rectangles on texture pages. Get answers from the map, or has Rasterise
 * load the outline, stroke it if asked, render it to a bitmap and pass it to Place, which packs it
 * in rows (shelves) on the last page. Prime queues keys, and RasteriseAhead feeds them through the
 * same Get. When the pages are full, AddPage drops the pages and the map together and raises the
 * generation, so image references and page indices taken earlier no longer hold.
 */
#include "engine/text/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <stdexcept>

namespace text {

namespace {

constexpr int Padding = 1;
constexpr int WhiteBlock = 4;

struct GlyphDeleter {
    void operator()(FT_Glyph g) const { FT_Done_Glyph(g); }
};
using GlyphPtr = std::unique_ptr<FT_GlyphRec_, GlyphDeleter>;

} // namespace

void GlyphCache::GlyphDone::operator()(FT_GlyphRec_* glyph) const {
    FT_Done_Glyph(glyph);
}

namespace {

struct StrokerDeleter {
    void operator()(FT_Stroker s) const { FT_Stroker_Done(s); }
};

/// White texels (grey and alpha) whose alpha is the coverage, so the vertex colour tints them.
std::vector<std::uint8_t> ToWhiteAlpha(const FT_Bitmap& bitmap) {
    const std::size_t width = bitmap.width;
    std::vector<std::uint8_t> texels(width * bitmap.rows * 2, 255);
    const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        // Pitch is the byte step between rows, which can exceed the width and can be negative; the
        // cast keeps the product signed.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::uint8_t* alpha = texels.data() + static_cast<std::size_t>(y) * width * 2 + 1;
        // One-bit rows hold the leftmost pixel in the highest bit: x = 10 reads bit 5 of byte 1.
        if (mono)
            for (std::size_t x = 0; x < width; ++x)
                alpha[x * 2] = static_cast<std::uint8_t>(((row[x / 8] >> (7 - x % 8)) & 1) * 255);
        else
            for (std::size_t x = 0; x < width; ++x)
                alpha[x * 2] = row[x];
    }
    return texels;
}

} // namespace

GlyphCache::GlyphCache(int pageSize, int maxPages) : pageSize(pageSize), maxPages(maxPages) {
    if (pageSize < 64) throw std::invalid_argument("A glyph page must be at least 64 texels wide.");
    if (maxPages < 1) throw std::invalid_argument("A glyph cache needs at least one page.");
}

render::Vec2 GlyphCache::WhiteUv() const {
    float centre = WhiteBlock / 2.0f / static_cast<float>(pageSize);
    return {centre, centre};
}

GlyphCache::~GlyphCache() = default;

void GlyphCache::Clear() {
    pages.clear();
    glyphs.clear();
    loaded.clear();
    // The faces' indices may name other faces now.
    ahead.clear();
    ++generation;
}

void GlyphCache::AddPage() {
    if (static_cast<int>(pages.size()) >= maxPages) {
        // The kept loads and the queue stay, as neither refers to a page.
        pages.clear();
        glyphs.clear();
        ++generation;
    }
    // Glyphs are white coverage: grey and alpha texels hold them in half the memory of RGBA, sampled the same.
    auto page = std::make_shared<render::Texture>(pageSize, pageSize, true, render::Texture::Texels::WhiteAlpha);
    std::vector<std::uint8_t> white(WhiteBlock * WhiteBlock * 2, 255);
    page->Update(0, 0, WhiteBlock, WhiteBlock, white);
    pages.push_back(std::move(page));
    // The first shelf starts beside the white block and is at least as tall, so the next shelf
    // clears it.
    shelfX = WhiteBlock + Padding;
    shelfY = 0;
    shelfHeight = WhiteBlock;
}

const GlyphImage& GlyphCache::Get(const FontSet& fonts, const GlyphKey& key) {
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return it->second;
    ++rasterised;
    // Rasterise may empty the map through AddPage, so the insertion comes after it and the earlier
    // iterator is not used again. Empty images are stored too, so a space is not loaded again at
    // the next call.
    return glyphs.emplace(key, Rasterise(fonts, key)).first->second;
}

void GlyphCache::Prime(const FontSet& fonts, const GlyphKey& key) {
    if (glyphs.contains(key)) return;
    if (std::any_of(ahead.begin(), ahead.end(), [&](const auto& queued) { return queued.second == key; })) return;
    ahead.emplace_back(&fonts, key);
}

int GlyphCache::RasteriseAhead(int count, std::chrono::microseconds budget) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    int done = 0;
    while (!ahead.empty() && done < count) {
        auto [fonts, key] = ahead.front();
        ahead.pop_front();
        if (glyphs.contains(key)) continue;
        // A size out of range would throw at drawing too; ahead of it, it is only dropped.
        if (key.pixelSize <= 0 || key.pixelSize > MaxPixelSize) continue;
        Get(*fonts, key);
        ++done;
        // Checked after the work, so a spent budget still lets one glyph through and the queue
        // keeps moving.
        if (Clock::now() - start >= budget) break;
    }
    return done;
}

GlyphImage GlyphCache::Rasterise(const FontSet& fonts, const GlyphKey& key) {
    if (key.pixelSize <= 0 || key.pixelSize > MaxPixelSize) throw std::out_of_range("A glyph size is out of range.");
    GlyphKey shape = key;
    shape.outline = 0;
    GlyphPtr glyph;
    // Outlined text asks for each glyph's outline and then for its fill: the outline's load is kept for the fill.
    auto kept = std::find_if(loaded.begin(), loaded.end(), [&](const auto& entry) { return entry.first == shape; });
    if (kept != loaded.end() && key.outline == 0) {
        // The fill takes the kept load over, so the entry goes; a later miss on the same key loads
        // from the font again.
        glyph.reset(kept->second.release());
        loaded.erase(kept);
    } else {
        FT_Face face = fonts.Face(key.face).Face();
        // The pixel size is state of the shared face, so it is set before each load; a width of 0
        // means the same as the height.
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(key.pixelSize)) != 0 ||
            FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
            return {};
        if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};
        // Strength is in 1/64 px: size 48 gives 128, or 2 px. It comes before the copy so that the
        // kept load is bold as well.
        if (key.bold) FT_Outline_Embolden(&face->glyph->outline, key.pixelSize * 64 / 24);
        FT_Glyph raw = nullptr;
        if (FT_Get_Glyph(face->glyph, &raw) != 0) return {};
        glyph.reset(raw);
        FT_Glyph copy = nullptr;
        if (key.outline > 0 && kept == loaded.end() && FT_Glyph_Copy(glyph.get(), &copy) == 0) {
            if (loaded.size() >= KeptLoads) loaded.pop_front();
            loaded.emplace_back(shape, LoadedGlyph(copy));
        }
    }
    FT_Glyph raw = nullptr;
    if (key.outline > 0) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(glyph->library, &stroker);
        std::unique_ptr<FT_StrokerRec_, StrokerDeleter> owner(stroker);
        FT_Stroker_Set(stroker, key.outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // FreeType frees the old glyph and puts the new one in raw, so the smart pointer lets go
        // first and takes the result back after.
        raw = glyph.release();
        FT_Glyph_StrokeBorder(&raw, stroker, false, true);
        glyph.reset(raw);
    }
    raw = glyph.release();
    if (FT_Glyph_To_Bitmap(&raw, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        // After a failure raw still holds the unrendered glyph, which nothing else owns now.
        FT_Done_Glyph(raw);
        return {};
    }
    glyph.reset(raw);
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return {};
    std::vector<std::uint8_t> texels = ToWhiteAlpha(bitmap);
    GlyphImage image = Place(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), texels);
    image.left = bitmapGlyph->left;
    image.top = bitmapGlyph->top;
    return image;
}

GlyphImage GlyphCache::Place(int width, int height, std::vector<std::uint8_t>& texels) {
    if (width + 2 * Padding > pageSize || height + 2 * Padding > pageSize)
        throw std::length_error("A glyph is larger than a glyph page.");
    if (pages.empty()) AddPage();
    for (int attempt = 0;; ++attempt) {
        // A new shelf starts below the tallest glyph of the last one; the width left over there is
        // not used again.
        if (shelfX + width + Padding > pageSize) {
            shelfX = 0;
            shelfY += shelfHeight + Padding;
            shelfHeight = 0;
        }
        if (shelfY + height + Padding <= pageSize) break;
        // The white block takes the corner of a fresh page, so a glyph can pass the first check
        // and still fail here: 1022 by 1022 on a page of 1024 moves to a shelf at y = 5 and would
        // need 1028 rows with its padding.
        if (attempt > 0) throw std::length_error("A glyph does not fit on a fresh glyph page.");
        AddPage();
    }
    int x = shelfX, y = shelfY;
    pages.back()->Update(x, y, width, height, texels);
    shelfX += width + Padding;
    shelfHeight = std::max(shelfHeight, height);

    GlyphImage image;
    image.page = static_cast<int>(pages.size()) - 1;
    image.width = width;
    image.height = height;
    auto size = static_cast<float>(pageSize);
    // Texture rows run from the top, so the glyph's lower edge has the larger v.
    image.uvMin = {x / size, (y + height) / size};
    image.uvMax = {(x + width) / size, y / size};
    return image;
}

} // namespace text
