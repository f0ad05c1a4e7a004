#pragma once
#include "base/Containers.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "engine/draw/KeptSprite.h"
#include "engine/draw/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMesh.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

/// Triangles of one texture, in the skeleton's space (authored px), in draw order.
struct SkeletonMeshPart {
    std::shared_ptr<const render::Texture> texture;
    std::vector<render::Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

/// What the world and canvas skeletons share: the rig, its pose and tracks, the frame step and
/// the drawing. The rig is read when the component first wakes (or by Initialize); the named
/// animation, if any, then starts looping or once on track 0.
class SkeletonRenderer : public Renderable {
public:
    void SpritesDrawnUnnamed(const std::function<void(std::string_view)>& found) const override {
        for (const auto& kept : keptSprites)
            if (!kept.name.empty()) found(kept.name);
        for (const auto& slot : keptSlots)
            if (!slot.sprite.name.empty()) found(slot.sprite.name);
    }
    /// Reads the rig again when `overwrite` or when none is loaded. A new rig state drops every
    /// listener of the old one, and tracks start empty.
    void Initialize(bool overwrite);
    /// The rig with the clips of `clipFiles` added, made once and shared by every skeleton that names the same, and
    /// kept as long as the animation assets it is made of. An edit of its skins shows on every pose of it, as an edit
    /// of a rig read alone does; the rig's own edits are those it had when this was made, and one is made anew for a
    /// rig edited since. Throws as reading the files does.
    static Shared<const SkeletonData> RigWithClips(std::string_view rig, const List<std::string>& clipFiles);
    /// Uses this rig in place of the named one, as Initialize(true) does.
    void SetData(Shared<const SkeletonData> data);
    bool Valid() const { return skeletonState != nullptr; }

    /// KeyError for an unknown animation; InvalidOperationError before a rig is loaded.
    Shared<SkeletonTrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    Shared<SkeletonTrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    bool HasAnimation(std::string_view name) const;
    /// The animation playing on the track, or "".
    std::string CurrentAnimation(int track = 0) const;

    SkeletonState& State() const;
    Skeleton& Pose() const;

    /// Moves the tracks on by `seconds` of game time (times timeScale) and poses the rig.
    void Advance(float seconds);
    using SpriteLookup = std::function<const render::Sprite*(std::string_view)>;
    /// The triangles to draw now, with the colour of the component and of each slot; all of one texture when an
    /// override texture is set.
    std::vector<SkeletonMeshPart> BuildMesh(const SpriteLookup& sprites) const;
    /// What the rest pose covers, in the skeleton's space (authored px, y up), with the skin and re-mapped
    /// sprites of now; slots that are transparent at rest count for nothing. Empty when nothing would be drawn.
    Rect RestBounds(const SpriteLookup& sprites) const;
    /// The box round every vertex of a mesh; empty when it has none.
    static Rect MeshBounds(const std::vector<SkeletonMeshPart>& mesh);
    /// The placement of the skeleton's space in the object's local space when it is drawn.
    virtual Affine2 SkeletonToLocal(const SpriteLookup& sprites) const;
    /// Submits the skeleton in the place the frame's drawing order gives it.
    void Draw(DrawContext& context) override;
    render::SortKey SortingKey() const override { return render::SortKey::Named(sortingLayerName, sortingOrder); }
    bool Visible() const override { return color.a > 0 && pose != nullptr; }
    /// Local units of the object per authored px.
    virtual float UnitsPerPixel() const = 0;

    std::string rig;
    /// Files of further clips for rigs with the same bone names.
    List<std::string> clipFiles;
    std::string initialSkin;
    std::string animationName;
    bool loop = true;
    float timeScale = 1;
    bool unscaledTime = false;
    /// Keeps the pose: the tracks do not move on.
    bool freeze = false;
    Color color;
    /// Draws the pose as luminance, as a greyed image does.
    bool grey = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The texture drawn in the place of every sprite's own, or none.
    virtual std::shared_ptr<const render::Texture> TextureOverride() const { return nullptr; }

private:
    /// Parts whose storage is kept between drawings: the first `used` are this drawing's.
    struct MeshParts {
        std::vector<SkeletonMeshPart> parts;
        /// How many vertices and indices this drawing has written into each part: a part is written over in place
        /// and cut to that length at the end, so a drawing like the one before neither grows nor clears storage.
        std::vector<std::pair<std::size_t, std::size_t>> written;
        std::size_t used = 0;
        SkeletonMeshPart& Add(const std::shared_ptr<const render::Texture>& texture);
    };
    /// What one slot showed at the last drawing: its attachment, found again only when the slot's attachment name
    /// or the pose's setup (skins, re-maps, the rig's edits) changed; its sprite, found again only when the
    /// attachment or the display's sprites changed; and its sprite triangles in the attachment's space, built again
    /// only when the sprite or the colour changed. Each drawing still places them by the bone's pose.
    struct KeptSlot {
        bool known = false;
        std::string attachmentName;
        std::uint64_t setupChanges = 0;
        const SkeletonAttachment* attachment = nullptr;
        /// The attachment's placement on its bone.
        Affine2 place;
        KeptSprite sprite;
        /// The attachment `sprite` was found for.
        const SkeletonAttachment* spriteOf = nullptr;
        /// The sprite and colour `mesh` was last brought up to date with.
        const render::Sprite* meshSprite = nullptr;
        Color meshColor;
        render::KeptSpriteMesh mesh;
    };
    /// The triangles of each shown slot of `pose`, into `out`, with each slot's attachment and sprite asked for
    /// afresh.
    static std::vector<SkeletonMeshPart> MeshOf(const Skeleton& pose, Color tint, const SpriteLookup& sprites);
    /// The drawing's triangles into the kept parts, with what `keptSlots` holds: the pose's, joined into one part
    /// under an override texture.
    std::span<SkeletonMeshPart> KeptMesh(Display& display);
    Shared<const SkeletonData> LoadData() const;
    void Build(Shared<const SkeletonData> data);

    std::shared_ptr<SkeletonState> skeletonState;
    std::shared_ptr<Skeleton> pose;
    /// The sprites the rest bounds found at the last drawing, in the order they asked for them.
    std::vector<KeptSprite> keptSprites;
    /// One for each slot of the pose, forgotten with the pose; and the parts of the last drawing.
    std::vector<KeptSlot> keptSlots;
    MeshParts keptParts;
    SkeletonMeshPart keptJoined;
    /// What RestBounds measured, kept since a fitted graphic asks every frame: the slots shown at rest with their
    /// sprite, colour and placement, made again when the pose or its setup changes; each slot's sprite triangles,
    /// built again when its sprite changes; and the box round them.
    struct RestSlot {
        int slot = 0;
        std::string sprite;
        Color color;
        Affine2 place;
        const render::Sprite* found = nullptr;
    };
    struct RestMeasure {
        const Skeleton* pose = nullptr;
        std::uint64_t setupChanges = 0;
        std::vector<RestSlot> slots;
        bool measured = false;
        Rect bounds;
    };
    mutable RestMeasure rest;
    mutable std::vector<render::KeptSpriteMesh> restSlots;
    std::uint64_t clockId = 0;

    AUTHORED(SkeletonRenderer, rig, clipFiles, initialSkin, animationName, loop, timeScale, unscaledTime, freeze, color,
             grey, sortingLayerName, sortingOrder)
};

/// A skeleton in the world: 100 authored px to a world unit.
class SkeletonAnimation : public SkeletonRenderer {
public:
    float UnitsPerPixel() const override { return unitsPerPixel; }
    float unitsPerPixel = 0.01f;
    AUTHORED(SkeletonAnimation, unitsPerPixel)
};

/// A skeleton on a canvas, where a local unit is an authored px; it draws in the UI layer.
class SkeletonGraphic : public SkeletonRenderer {
public:
    SkeletonGraphic() { sortingLayerName = "UI"; }
    float UnitsPerPixel() const override { return 1; }
    /// With `fitToRect`, the rest pose's bounds are scaled into the object's rectangle, keeping their aspect, and
    /// centred in it; the clips then move the rig from there. Otherwise a skeleton px is a local unit and the
    /// skeleton's origin sits on the rectangle's pivot.
    Affine2 SkeletonToLocal(const SpriteLookup& sprites) const override;
    /// Scales `bounds` by one factor into `into` as far as it fits, and centres it there.
    static Affine2 Fit(const Rect& bounds, const Rect& into);

    /// Draws every attachment from this texture, at its sprite's texture coordinates, in the place of the sprite's
    /// own texture (a skin whose sprites were packed into one texture at run time); none draws the sprites' own.
    void SetOverrideTexture(std::shared_ptr<const render::Texture> texture) { overrideTexture = std::move(texture); }
    const std::shared_ptr<const render::Texture>& OverrideTexture() const { return overrideTexture; }

    /// Draws a rig authored at art size at the size the layout gives the object.
    bool fitToRect = false;

protected:
    std::shared_ptr<const render::Texture> TextureOverride() const override { return overrideTexture; }

private:
    std::shared_ptr<const render::Texture> overrideTexture;
    AUTHORED(SkeletonGraphic, fitToRect)
};
