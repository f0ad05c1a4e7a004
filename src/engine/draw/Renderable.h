#pragma once
#include "engine/scene/Object.h"

#include "base/Maths.h"
#include "engine/render/SortKey.h"

#include <functional>
#include <string_view>

namespace render {
class Renderer;
}
class Display;

/// Where and how one drawable is drawn this frame. The view is set on the renderer already.
struct DrawContext {
    render::Renderer& renderer;
    Display& display;
    render::SortKey key;
    /// Multiplies the drawable's own alpha (canvas groups).
    float alpha = 1;
    /// Screen pixels per local unit of the view, for sharp text.
    float pixelsPerUnit = 1;
};

/// Anything the frame draws: sprites, interface graphics, and the parts of other systems (skeletons,
/// particles) that want a place in the one drawing order. Derive, and draw in Draw only.
class Renderable : public Component {
public:
    virtual void Draw(DrawContext& context) = 0;
    /// Whether a point in world space falls on what this draws (its rectangle for most).
    virtual bool Contains(Vec2 worldPoint) const;
    /// Pushes what this draws as a stencil shape, for masks; false when it has nothing to push.
    virtual bool PushAsMask(DrawContext& context, bool inverted);
    /// The place in the drawing order when it stands in the world rather than on a canvas.
    virtual render::SortKey SortingKey() const { return {}; }
    /// The screen rectangle it covers is visible when drawn; false for a fully transparent or empty one.
    virtual bool Visible() const { return true; }
    /// Whether what it draws this frame is opaque at every pixel of the surface, in a view with this map to clip
    /// space and at this canvas alpha: nothing drawn before it shows then. False unless known for certain.
    virtual bool Covers(const Affine2& worldToClip, float alpha) const;
    /// Gives the names of the sprites it drew last that no field of it names (a skeleton's parts): their pages are
    /// in use though nothing names them.
    virtual void SpritesDrawnUnnamed(const std::function<void(std::string_view)>& found) const {}
    /// Whether what it draws this frame lies at least partly on the surface, in a view with this map to clip space.
    /// False unless known.
    virtual bool OnSurface(const Affine2& worldToClip) const;
    /// Whether what it covers shows again once it fades, so that the pages beneath stay while it is up: true for the
    /// interface's covers laid over the scene for a moment, false for a picture of the scene's own that fills the view.
    virtual bool CoverFades() const { return true; }

    AUTHORED(Renderable)
};

/// Whether a rectangle, mapped to clip space by `toClip`, overlaps the surface.
bool RectOnSurface(const Affine2& toClip, Rect r);
