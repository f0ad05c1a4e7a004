/*
 * Gives a drawable element its rectangle, its final colour and its sprite drawing. The DrawSprite
 * overloads look up whatever the caller hasn't found yet and end in the last one, which completes
 * the caller's style and passes it to the renderer. PushSpriteMask does the same for a mask shape,
 * with a kept mesh of its own.
 */
#include "engine/ui/Graphic.h"

#include "engine/draw/Convert.h"
#include "engine/draw/Display.h"
#include "engine/draw/SpriteStyleOf.h"
#include "engine/scene/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

REGISTER(Graphic)

RectTransform& Graphic::rectTransform() const {
    // Asked for each drawing and hit test: found without making a reference, as GetComponent finds it.
    Object& o = object();
    for (auto& c : object_detail::ComponentsOf(o))
        if (auto* rt = object_detail::FindAs<RectTransform>(c.get())) return *rt;
    // A missing RectTransform is added here, so callers can use the reference unchecked, but even
    // this const call may change the object.
    return *o.AddComponent<RectTransform>();
}

bool Graphic::Contains(Vec2 worldPoint) const {
    return rectTransform().ContainsWorldPoint(worldPoint);
}

void Graphic::OnEnable() {
    MarkLayoutDirty();
}
void Graphic::OnDisable() {
    MarkLayoutDirty();
}

void Graphic::MarkLayoutDirty() {
    // Unlike rectTransform(), this adds nothing: an object without a RectTransform marks no
    // layout.
    if (auto rt = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

Color Graphic::DrawColor(const DrawContext& context) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * context.alpha};
}

float Graphic::PixelsPerUnit(const DrawContext& context) const {
    return PixelsPerUnit(context, rectTransform().LocalToWorld());
}

float Graphic::PixelsPerUnit(const DrawContext& context, const Affine2& toWorld) {
    // The determinant is the factor by which areas grow, so its root is the mean scale of a side:
    // scales of 2 and 8 give 4. A mirrored placement has a negative determinant, whose root would
    // be NaN without fabs.
    float scale = std::sqrt(std::fabs(toWorld.Determinant()));
    return context.pixelsPerUnit * scale;
}

namespace {
render::Sprite WhiteSprite(Display& display) {
    return render::Sprite::WholeTexture(display.Renderer().White(), "white");
}
} // namespace

void Graphic::DrawSprite(DrawContext& context, const render::Sprite* sprite, render::SpriteStyle& style) const {
    DrawSprite(context, sprite, style, rectTransform());
}

void Graphic::DrawSprite(DrawContext& context, const render::Sprite* sprite, render::SpriteStyle& style,
                         const RectTransform& rect) const {
    Affine2 world;
    Rect area;
    rect.Placement(world, area);
    DrawSprite(context, sprite, style, area, world);
}

void Graphic::DrawSprite(DrawContext& context, const render::Sprite* sprite, render::SpriteStyle& style,
                         const Rect& area, const Affine2& world) const {
    style.color = ToRender(DrawColor(context));
    style.grey = grey ? 1.0f : 0.0f;
    // A rectangle the caller has set stays, such as one already fitted to a sprite's aspect.
    if (!style.rect) style.rect = ToRender(area);
    ApplyWipe(style, wiped, wipeProgress);
    if (sprite) {
        context.renderer.DrawSprite(*sprite, style, ToRender(world), context.key, keptMesh);
    } else {
        // Without a sprite a fill still applies to the plain rectangle, while sliced and tiled
        // fall back to simple.
        style.mode = style.mode == render::SpriteMode::Filled ? style.mode : render::SpriteMode::Simple;
        context.renderer.DrawSprite(WhiteSprite(context.display), style, ToRender(world), context.key, keptMesh);
    }
}

void Graphic::PushSpriteMask(DrawContext& context, const render::Sprite* sprite, render::SpriteStyle& style,
                             bool inverted) const {
    // Plain white, so the graphic's colour, tint and alpha play no part in the mask.
    style.color = {1, 1, 1, 1};
    Affine2 world;
    Rect area;
    rectTransform().Placement(world, area);
    if (!style.rect) style.rect = ToRender(area);
    // Made on first use and kept apart from keptMesh, so drawing and masking with the same graphic
    // don't replace each other's triangles.
    if (!keptMask) keptMask = std::make_unique<render::KeptSpriteMesh>();
    if (sprite)
        context.renderer.PushMask(*sprite, style, ToRender(world), *keptMask, inverted);
    else
        context.renderer.PushMask(WhiteSprite(context.display), style, ToRender(world), *keptMask, inverted);
}
