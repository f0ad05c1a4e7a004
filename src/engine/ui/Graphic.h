#pragma once
#include "engine/draw/Renderable.h"
#include "engine/render/SpriteMesh.h"
#include "engine/ui/LayoutSource.h"

#include <memory>

class RectTransform;

/// Something drawn on a canvas inside its object's rectangle: colour, whether it takes taps (an
/// invisible one still does), and the grey and wiped looks.
class Graphic : public Renderable, public LayoutSource {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    bool grey = false;
    bool wiped = false;
    float wipeProgress = 1;

    RectTransform& rectTransform() const;
    bool Contains(Vec2 worldPoint) const override;
    bool Visible() const override { return color.a > 0; }
    void SetColor(Color value) { color = value; }
    /// Colour blended in by a control's transition (colour tint), times `color`.
    Color tint = Color::White();

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The colour to draw with: colour, tint and the canvas groups' alpha.
    Color DrawColor(const DrawContext& context) const;
    /// Screen pixels per local unit, for text.
    float PixelsPerUnit(const DrawContext& context) const;
    /// The same for the graphic's placement in the world, found already.
    static float PixelsPerUnit(const DrawContext& context, const Affine2& toWorld);
    /// Draws a sprite (or a plain rectangle for none) into a local rectangle.
    void DrawSprite(DrawContext& context, const render::Sprite* sprite, render::SpriteStyle& style) const;
    /// The same with the graphic's rectangle found already.
    void DrawSprite(DrawContext& context, const render::Sprite* sprite, render::SpriteStyle& style,
                    const RectTransform& rect) const;
    /// The same with the rectangle's area and its placement in the world read already.
    void DrawSprite(DrawContext& context, const render::Sprite* sprite, render::SpriteStyle& style, const Rect& area,
                    const Affine2& world) const;
    void PushSpriteMask(DrawContext& context, const render::Sprite* sprite, render::SpriteStyle& style,
                        bool inverted) const;
    /// Tells the layout above that this graphic's size wishes changed.
    void MarkLayoutDirty();

public:
    AUTHORED(Graphic, color, raycastTarget, grey, wiped, wipeProgress)

private:
    /// The triangles of the last sprite drawn, built again only when it or its style changes.
    mutable render::KeptSpriteMesh keptMesh;
    /// The same for the shape it pushes as a mask, made for the graphics that mask something.
    mutable std::unique_ptr<render::KeptSpriteMesh> keptMask;
};
