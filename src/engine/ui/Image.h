#pragma once
#include "engine/draw/KeptSprite.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace render {
class Texture;
}

enum class ImageType { Simple, Sliced, Tiled, Filled };
ENUM_NAMES(ImageType, Simple, Sliced, Tiled, Filled)
enum class FillMethod { Horizontal, Vertical, Radial360 };
ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial360)

/// A sprite of the atlases (by asset name) in the object's rectangle; a plain coloured rectangle
/// without one. `fillOrigin` counts as for the method: horizontal 0 left, 1 right; vertical 0 bottom,
/// 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    /// Sliced and tiled: authored px per local unit of the borders and tiles.
    float pixelsPerUnitMultiplier = 1;

    void SetSprite(std::string name);
    /// Sizes the rectangle to the sprite's authored size.
    void SetNativeSize();
    /// The sprite, or nullptr when unset or unknown (or no display is open).
    const render::Sprite* FindSprite() const;

    void Draw(DrawContext& context) override;
    bool PushAsMask(DrawContext& context, bool inverted) override;
    bool Visible() const override { return color.a > 0 && (type != ImageType::Filled || fillAmount > 0); }
    /// A plain rectangle, or a whole sprite opaque at every texel, drawn at full alpha over the whole surface.
    bool Covers(const Affine2& worldToClip, float alpha) const override;
    bool OnSurface(const Affine2& worldToClip) const override;
    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;

    AUTHORED(Image, sprite, type, fillMethod, fillOrigin, fillAmount, fillClockwise, preserveAspect,
             pixelsPerUnitMultiplier)
    FIELD_MARKS(Image, Sprite(sprite))

private:
    render::SpriteStyle Style(const render::Sprite* found) const;
    render::SpriteStyle Style(const render::Sprite* found, const RectTransform& rect) const;
    /// The same in the rectangle's area, read already.
    render::SpriteStyle Style(const render::Sprite* found, const RectTransform& rect, Rect area) const;
    /// The sprite found for the name at the last drawing, hit test or layout.
    mutable KeptSprite found;
};

/// A texture drawn whole (or the `uvRect` part of it) in the rectangle: render targets, pictures loaded
/// at run time. The texture is shared with whoever made it.
class RawImage : public Graphic {
public:
    std::shared_ptr<render::Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Draw(DrawContext& context) override;
    float PreferredSize(int axis) const override;

    AUTHORED(RawImage, uvRect)
};

/// Clips the children of its object to the shape of the graphic on the same object (stencil, so
/// rotated and nested masks work); `inverted` shows them outside it instead. Taps outside the shape
/// don't reach the children either.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
    bool inverted = false;

    AUTHORED(Mask, showMaskGraphic, inverted)
};
