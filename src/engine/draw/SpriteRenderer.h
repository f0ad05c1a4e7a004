#pragma once
#include "engine/draw/KeptSprite.h"
#include "engine/draw/Renderable.h"
#include "engine/render/SpriteMesh.h"

#include <string>

enum class SpriteDrawMode { Simple, Sliced, Tiled };
ENUM_NAMES(SpriteDrawMode, Simple, Sliced, Tiled)

/// Draws one sprite of the atlases, by asset name, in the world. One world unit holds
/// `pixelsPerUnit` authored px. Takes taps only through a collider on the same object.
class SpriteRenderer : public Renderable {
public:
    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// The size in world units for sliced and tiled drawing.
    Vec2 size{1, 1};
    float pixelsPerUnit = 100;
    /// Shows the colours as luminance.
    bool grey = false;
    /// Shows only the part left of `wipeProgress` (0..1) of the width, for wipes between two looks.
    bool wiped = false;
    float wipeProgress = 1;

    void Draw(DrawContext& context) override;
    bool Contains(Vec2 worldPoint) const override;
    bool PushAsMask(DrawContext& context, bool inverted) override;
    /// A whole sprite that the content build found opaque, at full alpha, not rotated, over every edge of the view.
    bool Covers(const Affine2& worldToClip, float alpha) const override;
    /// What it hides shows again only as the camera moves off it, and the idle pages beneath go as any idle page.
    bool CoverFades() const override { return false; }
    render::SortKey SortingKey() const override { return render::SortKey::Named(sortingLayerName, sortingOrder); }
    bool Visible() const override { return color.a > 0 && !sprite.empty(); }
    bool OnSurface(const Affine2& worldToClip) const override;
    /// The local rectangle the sprite covers, or an empty one while the sprite is unknown.
    Rect LocalBounds() const;
    /// The sprite found for the name at the last drawing or hit test.
    mutable KeptSprite found;

    AUTHORED(SpriteRenderer, sprite, color, flipX, flipY, sortingLayerName, sortingOrder, drawMode, size, pixelsPerUnit,
             grey, wiped, wipeProgress)
    FIELD_MARKS(SpriteRenderer, Sprite(sprite))

private:
    /// The triangles of the last drawing, built again only when the sprite or its style changes.
    render::KeptSpriteMesh keptMesh;
};

/// Keeps the renderers of its object and children together in the drawing order: the group sorts as
/// one by its own layer and order, and inside it they sort by theirs.
class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    render::SortKey SortingKey() const { return render::SortKey::Named(sortingLayerName, sortingOrder); }

    AUTHORED(SortingGroup, sortingLayerName, sortingOrder)
};
