/*
 * Turns an image's authored settings into a render style and draws with it. Drawing, masking and
 * the two surface tests all get their style from the same Style function, so they agree on mode
 * and rectangle. The sprite is looked up by name for each of these and for the layout sizes, and
 * each copes with finding none. RawImage skips the lookup and draws the texture it holds.
 */
#include "engine/ui/Image.h"

#include "engine/draw/Convert.h"
#include "engine/draw/Display.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

REGISTER(Image)
REGISTER(RawImage)
REGISTER(Mask)

namespace {

// For horizontal and vertical fills every origin but 1 means left or bottom. Radial origins are
// clamped into the table, so 7 gives Left and -1 gives Bottom.
render::FillOrigin OriginFor(FillMethod method, int origin) {
    using O = render::FillOrigin;
    switch (method) {
    case FillMethod::Horizontal: return origin == 1 ? O::Right : O::Left;
    case FillMethod::Vertical: return origin == 1 ? O::Top : O::Bottom;
    case FillMethod::Radial360: break;
    }
    static constexpr O radial[] = {O::Bottom, O::Right, O::Top, O::Left};
    return radial[std::clamp(origin, 0, 3)];
}

render::FillMethod MethodFor(FillMethod method) {
    switch (method) {
    case FillMethod::Horizontal: return render::FillMethod::Horizontal;
    case FillMethod::Vertical: return render::FillMethod::Vertical;
    case FillMethod::Radial360: break;
    }
    return render::FillMethod::Radial360;
}

/// The largest rectangle of the sprite's aspect inside `area`, placed by the pivot.
Rect FitAspect(Rect area, Vec2 spriteSize, Vec2 pivot) {
    // Written as negated comparisons so that NaN sizes are turned away too, along with zero ones
    // that would break the divisions below.
    if (!(spriteSize.x > 0) || !(spriteSize.y > 0) || !(area.width > 0) || !(area.height > 0)) return area;
    float aspect = spriteSize.x / spriteSize.y;
    Rect r = area;
    // A square sprite in an area of 200 by 100 becomes 100 wide; the spare 100 is shared out by
    // the pivot, so 0.5 moves it 50 to the right and 0 leaves it at the left edge.
    if (area.width / area.height > aspect) {
        r.width = area.height * aspect;
        r.x += (area.width - r.width) * pivot.x;
    } else {
        r.height = area.width / aspect;
        r.y += (area.height - r.height) * pivot.y;
    }
    return r;
}

} // namespace

const render::Sprite* Image::FindSprite() const {
    Display* display = Display::Current();
    return display ? display->FindSprite(sprite, found) : nullptr;
}

void Image::SetSprite(std::string name) {
    if (sprite == name) return;
    sprite = std::move(name);
    // The sprite's size and borders feed PreferredSize and MinSize, so a new name may change the
    // layout.
    MarkLayoutDirty();
}

void Image::SetNativeSize() {
    if (auto s = FindSprite()) {
        auto& rt = rectTransform();
        rt.SetSizeWithCurrentAnchors(0, s->size.x);
        rt.SetSizeWithCurrentAnchors(1, s->size.y);
    }
}

render::SpriteStyle Image::Style(const render::Sprite* found) const {
    return Style(found, rectTransform());
}

render::SpriteStyle Image::Style(const render::Sprite* found, const RectTransform& rect) const {
    return Style(found, rect, rect.GetRect());
}

// The parameter hides the member of the same name: here `found` is the sprite itself, not the kept
// lookup.
render::SpriteStyle Image::Style(const render::Sprite* found, const RectTransform& rect, Rect area) const {
    render::SpriteStyle style;
    // A sliced image without borders is drawn as simple, which also lets Covers accept it.
    bool bordered = found && !found->border.Empty();
    switch (type) {
    case ImageType::Simple: style.mode = render::SpriteMode::Simple; break;
    case ImageType::Sliced: style.mode = bordered ? render::SpriteMode::Sliced : render::SpriteMode::Simple; break;
    case ImageType::Tiled: style.mode = render::SpriteMode::Tiled; break;
    case ImageType::Filled:
        style.mode = render::SpriteMode::Filled;
        style.fillMethod = MethodFor(fillMethod);
        style.fillOrigin = OriginFor(fillMethod, fillOrigin);
        style.fillAmount = Clamp01(fillAmount);
        style.fillClockwise = fillClockwise;
        break;
    }
    // Tests the authored type, not the mode chosen above, so a sliced image that fell back to
    // simple still stretches over the whole area.
    if (preserveAspect && found && (type == ImageType::Simple || type == ImageType::Filled))
        area = FitAspect(area, FromRender(found->size), rect.pivot);
    style.rect = ToRender(area);
    // A multiplier of 2 halves the scale to 0.5; zero or a negative one counts as 1.
    style.pixelScale = pixelsPerUnitMultiplier > 0 ? 1 / pixelsPerUnitMultiplier : 1;
    return style;
}

void Image::Draw(DrawContext& context) {
    const render::Sprite* found = FindSprite();
    // Found once for the style and the drawing: each finding looks through the object's components, and the
    // rectangle and its placement are read back together.
    const RectTransform& rect = rectTransform();
    Affine2 world;
    Rect area;
    rect.Placement(world, area);
    render::SpriteStyle style = Style(found, rect, area);
    DrawSprite(context, found, style, area, world);
}

bool Image::Covers(const Affine2& worldToClip, float alpha) const {
    // Every doubtful case answers false: a wipe, or a combined alpha below 1, such as 1 * 1 * 0.5,
    // lets what lies behind show through.
    if (wiped || !(color.a * tint.a * alpha >= 1)) return false;
    const render::Sprite* found = FindSprite();
    // Without a sprite it is a plain rectangle.
    if (found && !found->opaque) return false;
    // Borders, tiles and fills may leave gaps: only the whole sprite counts.
    render::SpriteStyle style = Style(found);
    if (style.mode != render::SpriteMode::Simple || !style.rect) return false;
    Affine2 toClip = worldToClip * rectTransform().LocalToWorld();
    // Two opposite corners describe the drawn shape only while its sides stay parallel to the
    // surface's, so other placements are turned down.
    if (toClip.b != 0 || toClip.c != 0) return false;
    const render::Rect& r = *style.rect;
    // A mirrored placement can swap the corners, hence the min and max below. A far edge at
    // 0.99995 still counts as reaching 1, one at 0.99 does not.
    Vec2 lo = toClip.Apply({r.x, r.y}), hi = toClip.Apply({r.x + r.width, r.y + r.height});
    // A rectangle laid out to the surface's edges lands on them within rounding, far less than the half pixel
    // between an edge and the centre of the pixels beside it.
    constexpr float slack = 1e-4f;
    return std::min(lo.x, hi.x) <= -1 + slack && std::min(lo.y, hi.y) <= -1 + slack &&
           std::max(lo.x, hi.x) >= 1 - slack && std::max(lo.y, hi.y) >= 1 - slack;
}

bool Image::OnSurface(const Affine2& worldToClip) const {
    if (wiped) return false;
    const render::Sprite* found = FindSprite();
    render::SpriteStyle style = Style(found);
    // The style's rectangle is tested rather than the object's own, as preserveAspect can make it
    // smaller.
    if (!style.rect) return false;
    const render::Rect& r = *style.rect;
    return RectOnSurface(worldToClip * rectTransform().LocalToWorld(), {r.x, r.y, r.width, r.height});
}

bool Image::PushAsMask(DrawContext& context, bool inverted) {
    const render::Sprite* found = FindSprite();
    render::SpriteStyle style = Style(found);
    PushSpriteMask(context, found, style, inverted);
    // True without a sprite as well, since PushSpriteMask then uses a plain rectangle.
    return true;
}

float Image::MinSize(int axis) const {
    const render::Sprite* s = FindSprite();
    // Only a sliced image has a minimum, the room for its two borders on that axis: 12 left and 12
    // right give 24.
    if (!s || type != ImageType::Sliced) return 0;
    return axis == 0 ? s->border.left + s->border.right : s->border.bottom + s->border.top;
}

float Image::PreferredSize(int axis) const {
    const render::Sprite* s = FindSprite();
    if (!s) return 0;
    return axis == 0 ? s->size.x : s->size.y;
}

void RawImage::Draw(DrawContext& context) {
    if (!texture) return;
    render::Sprite sprite = render::Sprite::WholeTexture(texture);
    render::Vec2 lo = sprite.uvMin, hi = sprite.uvMax;
    // uvRect is a fraction of the texture's own range: over 0 to 1, x 0.5 with width 0.5 gives 0.5
    // to 1. Interpolating from lo to hi also holds if the range runs backwards.
    sprite.uvMin = {lo.x + (hi.x - lo.x) * uvRect.x, lo.y + (hi.y - lo.y) * uvRect.y};
    sprite.uvMax = {lo.x + (hi.x - lo.x) * (uvRect.x + uvRect.width),
                    lo.y + (hi.y - lo.y) * (uvRect.y + uvRect.height)};
    // The rectangle is left unset, so DrawSprite stretches the texture over the whole area.
    render::SpriteStyle style;
    DrawSprite(context, &sprite, style);
}

float RawImage::PreferredSize(int axis) const {
    if (!texture) return 0;
    // The size of the part shown: a texture 512 wide with a uvRect width of 0.5 asks for 256.
    return static_cast<float>(axis == 0 ? texture->Width() : texture->Height()) *
           (axis == 0 ? uvRect.width : uvRect.height);
}
