// Turns a sprite and its draw mode into triangles in local coordinates.
#pragma once
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace render {

enum class SpriteMode { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where a fill starts: Left/Right for horizontal, Bottom/Top for vertical, any of the four for radial.
enum class FillOrigin { Bottom, Right, Top, Left };

struct SpriteStyle {
    SpriteMode mode = SpriteMode::Simple;
    /// The local rectangle to cover; by default the sprite's size times pixelScale, placed by its pivot.
    std::optional<Rect> rect;
    /// Local units per authored px: sets the default size, slice borders and tile size.
    float pixelScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool fillClockwise = true;
    Color color;
    float grey = 0; ///< 0 keeps colours, 1 shows them as luminance.
};

/// Local rectangle a style covers for a sprite.
Rect SpriteRect(const Sprite& sprite, const SpriteStyle& style);

/// Appends the sprite's triangles; the indices refer to positions in `vertices`.
void BuildSpriteMesh(const Sprite& sprite, const SpriteStyle& style, std::vector<Vertex>& vertices,
                     std::vector<std::uint16_t>& indices);

/// A mesh as the renderer last turned it into clip space, kept beside the mesh by whoever draws it frame after frame:
/// while the mesh is the same and its map to clip space is the same to the bit, the renderer copies these vertices
/// instead of placing each again. Whoever changes the mesh calls `Forget`.
class PlacedMesh {
public:
    void Forget() { held = false; }

private:
    friend class Renderer;
    bool held = false;
    bool premultiplied = false;
    bool grey = false;
    std::uint8_t alpha = 0;
    bool boxEmpty = true;
    float box[4] = {};
    float toClip[6] = {};
    std::vector<Vertex> vertices;
};

/// The triangles of one sprite and style, kept by a drawable between its drawings: they are built again only when
/// something the mesh is built from differs from the last build (the sprite's texture coordinates, size, pivot and
/// borders, and every field of the style). The texture itself and the placement in the world are not part of it.
class KeptSpriteMesh {
public:
    /// Builds the mesh for the sprite and style unless the one kept was built from the same; answers whether it built.
    /// Inline: asked for every kept drawing each frame, and nearly always answered by the comparison.
    bool Update(const Sprite& sprite, const SpriteStyle& style) { return !Same(sprite, style) && Build(sprite, style); }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint16_t>& Indices() const { return indices; }
    /// The triangles as last drawn, forgotten whenever they are built again.
    PlacedMesh& Placed() { return placed; }

private:
    bool Same(const Sprite& sprite, const SpriteStyle& style) const;
    bool Build(const Sprite& sprite, const SpriteStyle& style);

    bool built = false;
    Vec2 uvMin, uvMax, size, pivot;
    Border border;
    SpriteStyle style;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    PlacedMesh placed;
};

} // namespace render
