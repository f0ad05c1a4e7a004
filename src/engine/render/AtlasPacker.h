// Atlases made while the game runs: a set of pictures packed into one texture, each keeping its own rectangle.
#pragma once
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace render {

/// A rectangle of texels in an image, x and y from its upper left.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Overlaps(const TexelRect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

struct PackedImages {
    Image atlas;                  ///< RGBA, transparent wherever no picture lies; its sides are powers of two.
    std::vector<TexelRect> rects; ///< Where each picture went, in the order given.
};

/// Packs pictures into one image no larger than `maxSide` on either side, with `padding` transparent texels
/// around each one, so that smooth sampling never bleeds one into the next. Rows of pictures, the tallest first;
/// the atlas starts as small as their area allows and doubles a side until they fit. Throws std::length_error when
/// they do not fit at `maxSide`, std::invalid_argument for a picture without pixels.
PackedImages PackImages(const std::vector<const Image*>& images, int maxSide = 2048, int padding = 2);

/// The texels a sprite shows, cut from the pixels of its atlas page (read again from the page's file). Throws
/// std::invalid_argument for a sprite whose texture keeps no file (a render target, uploaded pixels).
Image SpritePixels(const Sprite& sprite);

struct RepackedSprites {
    std::shared_ptr<const Texture> texture; ///< The new atlas, 32-bit RGBA without mipmaps.
    std::vector<Sprite> sprites;            ///< The sprites given, in order, now showing the new atlas.
};

/// Packs the pictures of these sprites into one texture made now (which needs the window's GL context) and gives
/// each sprite anew on it, named `names[i]`, keeping its size, pivot and border. Pages are read once each.
/// Throws as PackImages and SpritePixels do, and std::invalid_argument when the counts differ.
RepackedSprites RepackSprites(const std::vector<const Sprite*>& sprites, const std::vector<std::string>& names,
                              int maxSide = 2048, int padding = 2);

} // namespace render
