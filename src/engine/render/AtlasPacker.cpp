/*
 * Packs pictures into one RGBA image and can move sprites onto such an atlas. PackImages checks
 * and orders the pictures, tries PlaceInRows at growing sizes, then copies the pixels.
 * RepackSprites cuts each sprite's texels from its page, hands the cuts to PackImages and shifts
 * the texture coordinates to match. Cuts, page sizes, rectangles and resulting sprites share the
 * index of the sprite given, so these lists must stay in step.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <stdexcept>

namespace render {

namespace {

int NextPowerOfTwo(int n) {
    int p = 1;
    while (p < n)
        p *= 2;
    return p;
}

/// Rows left to right, top to bottom, in the order given; false when a picture does not fit the side.
bool PlaceInRows(const std::vector<const Image*>& images, const std::vector<std::size_t>& order, int width, int height,
                 int padding, std::vector<TexelRect>& rects) {
    // With width 64 and padding 2, three pictures of 20 x 10 start at x = 2, 24 and 46. The third
    // would need 46 + 20 + 2 = 68, so it opens a new row at y = 2 + 10 + 2 = 14.
    int x = padding, y = padding, rowHeight = 0;
    for (std::size_t i : order) {
        int w = images[i]->width, h = images[i]->height;
        if (x + w + padding > width) {
            x = padding;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        // The width is tested again because a picture may be too wide even for an empty row.
        // Rectangles written before a failure are stale, and the next successful try overwrites
        // them all.
        if (x + w + padding > width || y + h + padding > height) return false;
        // Stored under the picture's own index, not its place in `order`, so the caller finds the
        // rectangles in the order given.
        rects[i] = {x, y, w, h};
        x += w + padding;
        rowHeight = std::max(rowHeight, h);
    }
    return true;
}

} // namespace

PackedImages PackImages(const std::vector<const Image*>& images, int maxSide, int padding) {
    if (maxSide <= 0 || padding < 0)
        throw std::invalid_argument("An atlas needs a positive side and no negative padding.");
    long long area = 0;
    int widest = 1, tallest = 1;
    for (const Image* image : images) {
        // The size must match four bytes per texel exactly, since the row copies below rely on it.
        if (!image || image->width <= 0 || image->height <= 0 ||
            image->pixels.size() != static_cast<std::size_t>(image->width) * image->height * 4)
            throw std::invalid_argument("A picture to pack has no pixels.");
        // Summed in 64 bits, as many large pictures could overflow an int. Each picture counts its
        // padding once here because neighbours share it, but the widest and tallest need it on
        // both sides.
        area += static_cast<long long>(image->width + padding) * (image->height + padding);
        widest = std::max(widest, image->width + 2 * padding);
        tallest = std::max(tallest, image->height + 2 * padding);
    }
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Tallest first; pictures of one height keep their order.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (images[a]->height != images[b]->height) return images[a]->height > images[b]->height;
        // std::sort isn't stable, so the index settles ties and equal input gives an equal layout.
        return a < b;
    });

    // An area of 5000 has a root of about 70.7, which rounds up to 128, so the first try is 128 x
    // 64 unless a picture needs more. With no pictures the result is one transparent texel.
    int side = NextPowerOfTwo(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(area, 1LL))))));
    int width = std::max(side, NextPowerOfTwo(widest)), height = std::max(side / 2, NextPowerOfTwo(tallest));
    PackedImages packed;
    packed.rects.resize(images.size());
    while (true) {
        if (width <= maxSide && height <= maxSide && PlaceInRows(images, order, width, height, padding, packed.rects))
            break;
        // Past this check at least one side is below `maxSide` and gets larger, so the loop must
        // end.
        if (width > maxSide || height > maxSide || (width == maxSide && height == maxSide))
            throw std::length_error("The pictures do not fit one atlas of " + std::to_string(maxSide) + " texels.");
        // Grow the shorter side first, so that the atlas stays close to square.
        if (height < width)
            height = std::min(height * 2, maxSide);
        else
            width = std::min(width * 2, maxSide);
    }

    packed.atlas.width = width;
    packed.atlas.height = height;
    packed.atlas.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Image& image = *images[i];
        const TexelRect& r = packed.rects[i];
        // Copied row by row, since a row of the atlas is generally longer than one of the picture.
        for (int row = 0; row < image.height; ++row)
            std::memcpy(packed.atlas.At(r.x, r.y + row), image.At(0, row), static_cast<std::size_t>(image.width) * 4);
    }
    return packed;
}

namespace {

/// The texels of `sprite` in `page` (the pixels of its texture as they are kept), from the whole texels that its
/// rectangle touches; `left` and `top` say where the cut lies in the page.
struct Cutting {
    Image image;
    int left = 0, top = 0;
};

Cutting Cut(const Sprite& sprite, const Image& page) {
    // A mirrored sprite has its minimum above its maximum, so the ends are sorted for the cut. On
    // a page 256 texels wide, u from 0.25 to 0.5 gives columns 64 up to 128, which makes the cut
    // 64 wide.
    float x0 = std::min(sprite.uvMin.x, sprite.uvMax.x) * page.width;
    float x1 = std::max(sprite.uvMin.x, sprite.uvMax.x) * page.width;
    float y0 = std::min(sprite.uvMin.y, sprite.uvMax.y) * page.height;
    float y1 = std::max(sprite.uvMin.y, sprite.uvMax.y) * page.height;
    // A hair of slack, so that a rectangle on whole texels takes no extra row from float noise.
    int left = std::clamp(static_cast<int>(std::floor(x0 + 1e-3f)), 0, page.width);
    int right = std::clamp(static_cast<int>(std::ceil(x1 - 1e-3f)), 0, page.width);
    int top = std::clamp(static_cast<int>(std::floor(y0 + 1e-3f)), 0, page.height);
    int bottom = std::clamp(static_cast<int>(std::ceil(y1 - 1e-3f)), 0, page.height);
    // A rectangle wholly outside the page is clamped to nothing and stops here, before an empty
    // image could be made.
    if (right <= left || bottom <= top)
        throw std::invalid_argument("The sprite " + sprite.name + " covers no texel of its page.");
    Cutting cut;
    cut.left = left;
    cut.top = top;
    cut.image.width = right - left;
    cut.image.height = bottom - top;
    cut.image.pixels.resize(static_cast<std::size_t>(cut.image.width) * cut.image.height * 4);
    for (int row = 0; row < cut.image.height; ++row)
        std::memcpy(cut.image.At(0, row), page.At(left, top + row), static_cast<std::size_t>(cut.image.width) * 4);
    return cut;
}

const FileTexture& PageOf(const Sprite& sprite) {
    // The cast gives null for a missing texture as well as for one of another kind, so both end in
    // the same exception.
    const auto* file = dynamic_cast<const FileTexture*>(sprite.texture.get());
    if (!file) throw std::invalid_argument("The sprite " + sprite.name + " lies on no atlas page.");
    return *file;
}

} // namespace

// Reads the page anew on each call; for many sprites of one page, RepackSprites shares a single
// read.
Image SpritePixels(const Sprite& sprite) {
    const FileTexture& page = PageOf(sprite);
    return Cut(sprite, FileTexture::ReadKept(page.Path(), page.Region())).image;
}

RepackedSprites RepackSprites(const std::vector<const Sprite*>& sprites, const std::vector<std::string>& names,
                              int maxSide, int padding) {
    if (sprites.size() != names.size()) throw std::invalid_argument("Every repacked sprite needs a name.");
    // Keyed by texture object, so sprites sharing a page share its pixels, which stay in memory
    // until the function returns.
    std::map<const FileTexture*, Image> pages;
    std::vector<Cutting> cuts;
    std::vector<std::pair<int, int>> pageSizes;
    cuts.reserve(sprites.size());
    for (const Sprite* sprite : sprites) {
        if (!sprite) throw std::invalid_argument("A sprite to repack is missing.");
        const FileTexture& page = PageOf(*sprite);
        auto it = pages.find(&page);
        if (it == pages.end()) it = pages.emplace(&page, FileTexture::ReadKept(page.Path(), page.Region())).first;
        cuts.push_back(Cut(*sprite, it->second));
        pageSizes.emplace_back(it->second.width, it->second.height);
    }
    // Pointers are taken only once `cuts` is complete, and it must not grow while they are in use:
    // a reallocation would leave them dangling.
    std::vector<const Image*> images;
    for (const Cutting& cut : cuts)
        images.push_back(&cut.image);
    PackedImages packed = PackImages(images, maxSide, padding);

    RepackedSprites result;
    auto texture = std::make_shared<const Texture>(packed.atlas);
    result.texture = texture;
    float tw = static_cast<float>(packed.atlas.width), th = static_cast<float>(packed.atlas.height);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Starting from a copy carries over whatever isn't replaced below, and leaves the caller's
        // sprite unchanged.
        Sprite sprite = *sprites[i];
        const TexelRect& r = packed.rects[i];
        sprite.name = names[i];
        sprite.texture = texture;
        // The same texel coordinates as on the page, moved to where the cut lies now: sampling is unchanged.
        const float pw = static_cast<float>(pageSizes[i].first), ph = static_cast<float>(pageSizes[i].second);
        const float left = static_cast<float>(cuts[i].left), top = static_cast<float>(cuts[i].top);
        const float x = static_cast<float>(r.x), y = static_cast<float>(r.y);
        // Page fraction to page texel, to texel within the cut, to atlas texel, to atlas fraction.
        // For a page 256 wide, a cut from 64, placed at 2 in an atlas 128 wide, u = 0.25 becomes
        // (64 - 64 + 2) / 128 = 0.015625. Each corner moves by itself, so a mirrored sprite stays
        // mirrored.
        auto move = [&](Vec2 uv) { return Vec2{(uv.x * pw - left + x) / tw, (uv.y * ph - top + y) / th}; };
        sprite.uvMin = move(sprite.uvMin);
        sprite.uvMax = move(sprite.uvMax);
        result.sprites.push_back(std::move(sprite));
    }
    return result;
}

} // namespace render
