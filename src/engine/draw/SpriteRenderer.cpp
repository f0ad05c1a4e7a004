/*
 * Turns a renderer's settings into a sprite, a style and a map to the world, then draws, masks or
 * tests with them. Drawing, hits and bounds all go through the same preparation, so they agree on
 * one rectangle. Without a current display or a found sprite, nothing is drawn and the tests
 * answer no.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Display.h"
#include "engine/draw/SpriteStyleOf.h"
#include "engine/scene/Object.h"

#include <algorithm>

REGISTER(SpriteRenderer)
REGISTER(SortingGroup)

namespace {

struct Prepared {
    const render::Sprite* sprite = nullptr;
    render::SpriteStyle style;
    Affine2 world;
};

// A null sprite in the result means the rest was not filled in, so callers test it first. The
// lookup passes the renderer's mutable `found`, which lets const tests share it with drawing.
Prepared Prepare(const SpriteRenderer& r) {
    Prepared p;
    Display* display = Display::Current();
    if (!display) return p;
    p.sprite = display->FindSprite(r.sprite, r.found);
    if (!p.sprite) return p;
    // 100 pixels per unit gives 0.01, which is also the fallback for a zero or negative setting.
    p.style.pixelScale = r.pixelsPerUnit > 0 ? 1 / r.pixelsPerUnit : 0.01f;
    p.style.color = ToRender(r.color);
    p.style.grey = r.grey ? 1.0f : 0.0f;
    if (r.drawMode != SpriteDrawMode::Simple) {
        p.style.mode = r.drawMode == SpriteDrawMode::Sliced ? render::SpriteMode::Sliced : render::SpriteMode::Tiled;
        // The pivot is a fraction of the size: 0.5 with a width of 4 puts the left edge at -2.
        p.style.rect = render::Rect{-p.sprite->pivot.x * r.size.x, -p.sprite->pivot.y * r.size.y, r.size.x, r.size.y};
    }
    // Comes after the mode and rectangle, because a wipe of a tiled sprite narrows that rectangle.
    ApplyWipe(p.style, r.wiped, r.wipeProgress);
    Affine2 flip = Affine2::Compose({}, 0, {r.flipX ? -1.0f : 1.0f, r.flipY ? -1.0f : 1.0f});
    // The flip applies first, in local space, so it mirrors the sprite about its own origin.
    p.world = r.transform().LocalToWorld() * flip;
    return p;
}

} // namespace

Rect SpriteRenderer::LocalBounds() const {
    Prepared p = Prepare(*this);
    if (!p.sprite) return {};
    render::Rect r = render::SpriteRect(*p.sprite, p.style);
    return {r.x, r.y, r.width, r.height};
}

void SpriteRenderer::Draw(DrawContext& context) {
    Prepared p = Prepare(*this);
    if (!p.sprite) return;
    p.style.color.a *= context.alpha;
    context.renderer.DrawSprite(*p.sprite, p.style, ToRender(p.world), context.key, keptMesh);
}

bool SpriteRenderer::PushAsMask(DrawContext& context, bool inverted) {
    Prepared p = Prepare(*this);
    // False keeps DrawOrder::Draw from popping a mask that was never pushed.
    if (!p.sprite) return false;
    context.renderer.PushMask(*p.sprite, p.style, ToRender(p.world), inverted);
    return true;
}

bool SpriteRenderer::OnSurface(const Affine2& worldToClip) const {
    Prepared p = Prepare(*this);
    if (!p.sprite) return false;
    render::Rect r = render::SpriteRect(*p.sprite, p.style);
    return RectOnSurface(worldToClip * p.world, {r.x, r.y, r.width, r.height});
}

bool SpriteRenderer::Covers(const Affine2& worldToClip, float alpha) const {
    // The cheap settings first: most renderers are sliced, tiled, faded or of a sprite with clear texels.
    if (drawMode != SpriteDrawMode::Simple || wiped || !(color.a * alpha >= 1) || sprite.empty()) return false;
    Display* display = Display::Current();
    const render::Sprite* shown = display ? display->FindSprite(sprite, found) : nullptr;
    if (!shown || !shown->opaque) return false;
    Prepared p = Prepare(*this);
    if (!p.sprite) return false;
    Affine2 toClip = worldToClip * p.world;
    // Two opposite corners bound the sprite only while it is neither turned nor skewed.
    if (toClip.b != 0 || toClip.c != 0) return false;
    render::Rect r = render::SpriteRect(*p.sprite, p.style);
    Vec2 lo = toClip.Apply({r.x, r.y}), hi = toClip.Apply({r.x + r.width, r.y + r.height});
    // An edge laid on the view's edge lands on it within rounding, far less than half a pixel.
    constexpr float slack = 1e-4f;
    // A flip can swap the corners, hence min and max.
    return std::min(lo.x, hi.x) <= -1 + slack && std::min(lo.y, hi.y) <= -1 + slack &&
           std::max(lo.x, hi.x) >= 1 - slack && std::max(lo.y, hi.y) >= 1 - slack;
}

bool SpriteRenderer::Contains(Vec2 worldPoint) const {
    Prepared p = Prepare(*this);
    if (!p.sprite) return false;
    // A scale of zero on an axis leaves no inverse to take.
    if (p.world.Determinant() == 0) return false;
    render::Rect r = render::SpriteRect(*p.sprite, p.style);
    Vec2 local = p.world.Inverse().Apply(worldPoint);
    return r.Contains({local.x, local.y});
}
