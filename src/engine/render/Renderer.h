// Draws the frame: everything submitted between BeginFrame and EndFrame is sorted into one sequence
// (sorting layer, order, then submission) and drawn in as few batches as texture, blend and mask
// changes allow. Masks clip with the stencil buffer and nest.
#pragma once
#include "engine/render/Camera.h"
#include "engine/render/SortKey.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace render {

struct ClipBox;

struct FrameStats {
    int drawCalls = 0; ///< Draw calls of the last finished frame, stencil steps included.
    int items = 0;     ///< Sprites and meshes submitted.
    int masks = 0;
    int vertices = 0;
};

class Renderer {
public:
    /// Needs the window's GL context to be current; must not outlive the window.
    explicit Renderer(Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Starts a frame on the window (sized to its drawable) or on a render texture.
    /// Throws when a frame is already open.
    void BeginFrame(Color clear = {0, 0, 0, 1});
    void BeginFrame(RenderTexture& target, Color clear = {0, 0, 0, 0});
    /// Sorts and draws what was submitted. Throws when a mask is still pushed.
    void EndFrame();

    /// The view applies to what is submitted after it. Cameras take the frame's aspect ratio.
    void SetView(const Affine& worldToClip) { view = worldToClip; }
    void SetCamera(const OrthoCamera& camera);
    /// A view in surface pixels, origin lower left.
    void SetPixelView();
    float SurfaceWidth() const { return static_cast<float>(surface.width); }
    float SurfaceHeight() const { return static_cast<float>(surface.height); }

    void DrawSprite(const Sprite& sprite, const SpriteStyle& style, const Affine& world, SortKey key);
    /// As DrawSprite, with the local triangles taken from `kept`, which builds them only when sprite or style changed.
    void DrawSprite(const Sprite& sprite, const SpriteStyle& style, const Affine& world, SortKey key,
                    KeptSpriteMesh& kept);
    /// Local vertices, transformed by `world`; indices refer to `vertices`. The texture must stay alive until
    /// EndFrame, which the shared handle ensures.
    void DrawMesh(std::shared_ptr<const Texture> texture, std::span<const Vertex> vertices,
                  std::span<const std::uint16_t> indices, const Affine& world, SortKey key);
    /// The same for a mesh drawn frame after frame, whose vertices in clip space are kept in `placed`: copied from
    /// there while the mesh (its holder forgets them when it changes) and its map to clip space are the same.
    void DrawMesh(std::shared_ptr<const Texture> texture, std::span<const Vertex> vertices,
                  std::span<const std::uint16_t> indices, const Affine& world, SortKey key, PlacedMesh& placed);

    /// What is submitted until the matching PopMask shows only inside (or, inverted, outside) the shape.
    /// Texels of the shape below `alphaCutoff` don't count as inside.
    void PushMask(const Sprite& shape, const SpriteStyle& style, const Affine& world, bool inverted = false,
                  float alphaCutoff = 0.1f);
    /// The same for a mask pushed frame after frame, whose shape's triangles are kept in `kept`: built again only
    /// when the sprite or style differs from the last build.
    void PushMask(const Sprite& shape, const SpriteStyle& style, const Affine& world, KeptSpriteMesh& kept,
                  bool inverted = false, float alphaCutoff = 0.1f);
    void PushMaskMesh(std::shared_ptr<const Texture> texture, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices, const Affine& world, bool inverted = false,
                      float alphaCutoff = 0.1f);
    void PopMask();
    int MaskDepth() const;

    /// The finished frame's pixels (call after EndFrame, before presenting), rows from the top.
    Image ReadPixels();
    Image ReadPixels(const RenderTexture& target) const;

    const FrameStats& Stats() const { return stats; }
    /// Off, a frame is sorted and its draw calls are built as usual, but nothing reaches OpenGL: what a frame costs
    /// before the rasteriser. On at first.
    void SetSubmitting(bool on) { submitting = on; }
    bool Submitting() const { return submitting; }
    /// Called in each frame that reaches OpenGL once every texture it draws counts as used in it (see
    /// Texture::LastUse), before any of them is uploaded: what the frame does not draw may be let go before its
    /// pages go up. The hook answers whether it let any texture go: the frame's picture then begins (its clear)
    /// before the uploads, since a driver may hold the textures the frame before drew until a picture begins.
    void SetBeforeUploads(std::function<bool()> hook) { beforeUploads = std::move(hook); }
    /// Between frames: has the driver let go of the textures the last picture drew and that have been deleted since,
    /// which it may otherwise hold until the next picture begins. It clears a target of its own, a texel wide, that
    /// no texture backs; the window's picture stays as it is.
    void LetGoOfDeletedTextures();
    /// One white texel, for solid shapes.
    const std::shared_ptr<const Texture>& White() const { return white; }

private:
    struct Item;
    struct Mask;
    struct Call;
    struct Batch;
    static constexpr std::uint32_t noItem = 0xFFFFFFFF;

    /// Frame storage whose slots are written before they are read: it grows without setting what it adds, and
    /// keeps its room from frame to frame.
    template <class T>
    class FrameBuffer {
    public:
        void clear() { count = 0; }
        std::size_t size() const { return count; }
        T* data() { return store.data(); }
        const T* data() const { return store.data(); }
        T& operator[](std::size_t i) { return store[i]; }
        const T& operator[](std::size_t i) const { return store[i]; }
        /// Room for `n` more at the end, to be written through the pointer.
        [[gnu::always_inline]] T* Grow(std::size_t n) {
            // Asked for every drawing placed and every one batched: the room is nearly always there, and the rare
            // growth stays out of line.
            if (count + n > store.size()) [[unlikely]]
                Widen(count + n);
            T* at = store.data() + count;
            count += n;
            return at;
        }

    private:
        [[gnu::noinline]] void Widen(std::size_t needed) { store.resize(std::max(needed, 2 * store.size())); }

        std::vector<T> store;
        std::size_t count = 0;
    };

    void Begin(unsigned framebuffer, PixelSize size, Color clear);
    /// Appends the mesh in clip space; `box` and `alpha` (when given) take the box round its vertices and the alpha
    /// of the most opaque.
    std::uint32_t AppendGeometry(const Texture& texture, std::span<const Vertex> vertices,
                                 std::span<const std::uint16_t> indices, const Affine& toClip, ClipBox* box = nullptr,
                                 std::uint8_t* alpha = nullptr);
    /// Checks a mesh's sizes and indices and appends its indices to the frame's, as CopyIndices does.
    void AppendIndices(std::size_t vertexCount, std::span<const std::uint16_t> indices);
    /// Appends indices checked already, with the vertices they were checked against, which go next: counting from the
    /// frame's first vertex, to 16 bits.
    void CopyIndices(std::span<const std::uint16_t> indices);
    /// The handle is copied or moved into the drawing's record, as the caller passes it.
    template <class TextureHandle>
    void AddItem(TextureHandle&& texture, std::uint32_t vertexStart, std::uint32_t vertexCount,
                 std::uint32_t indexStart, std::uint32_t indexCount, const ClipBox& box, std::uint8_t alpha, bool grey,
                 SortKey key);
    /// DrawMesh with the mesh's placing kept, the texture's handle copied into the drawing's record only.
    void SubmitPlaced(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices, const Affine& world, SortKey key, PlacedMesh& placed);
    void SortItems();
    void BuildCalls();
    void TransitionClip(int from, int to);
    void ShareMaskScopes();
    void EmitStencilStep(int mask, bool fullscreen, int ref, unsigned op);
    void EmitGeometry(std::uint32_t vertexStart, std::uint32_t vertexCount, std::uint32_t indexStart,
                      std::uint32_t indexCount);
    /// Appends the geometry of the batch's drawings, from `first` on through `nextInBatch`, to the last call.
    void EmitBatch(std::uint32_t first);
    /// Binds the target, covers the whole of it and clears it: the start of a picture.
    void StartPicture(unsigned target, PixelSize size, Color clear);
    /// Clears the target (unless `started`: StartPicture has, and nothing has been drawn since) and draws the
    /// calls, from these vertices and indices.
    void ExecuteCalls(unsigned target, PixelSize size, Color clear, const std::vector<Call>& drawn,
                      const FrameBuffer<Vertex>& fromVertices, const FrameBuffer<std::uint16_t>& fromIndices,
                      bool started = false);
    /// Whether the frame built hands OpenGL the same as the last one drawn on the window: the same calls, from the
    /// same vertices, indices and texels, on a surface of the same size cleared to the same colour.
    bool SameAsShown() const;

    Window& window;
    std::shared_ptr<const Texture> white;
    unsigned mainProgram = 0;
    unsigned greyProgram = 0;
    unsigned maskProgram = 0;
    int maskCutoffUniform = -1;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;

    bool open = false;
    unsigned framebuffer = 0;
    PixelSize surface;
    Color clearColour;
    Affine view;
    int currentClip = -1;
    bool lastGeometryGrey = false;

    // Frame storage, cleared but kept between frames so a steady frame allocates nothing.
    FrameBuffer<Vertex> vertices;
    FrameBuffer<std::uint16_t> indices;
    std::vector<Item> items;
    std::vector<std::uint32_t> sorted;
    std::vector<Mask> masks;
    FrameBuffer<Vertex> drawVertices;
    FrameBuffer<std::uint16_t> drawIndices;
    std::vector<Call> calls;
    /// The last frame drawn on the window, as OpenGL had it, with the contents of the textures of its calls: a frame
    /// that would hand over the same again presents that picture again instead of rasterising it anew.
    struct Shown {
        bool valid = false;
        PixelSize surface;
        Color clear;
        std::vector<Call> calls;
        std::vector<std::uint64_t> contents;
        FrameBuffer<Vertex> vertices;
        FrameBuffer<std::uint16_t> indices;
        /// The window's back buffer does not hold it: drawn again before it is read back.
        bool onlyOnScreen = false;
    };
    Shown shown;
    std::vector<Batch> batches;
    std::vector<std::uint32_t> nextInBatch;
    std::vector<Vertex> meshScratch;
    std::vector<std::uint16_t> indexScratch;

    FrameStats stats;
    bool submitting = true;
    std::function<bool()> beforeUploads;
    /// The target LetGoOfDeletedTextures clears, a renderbuffer a texel wide (no texture), made at its first call.
    unsigned scratchFramebuffer = 0;
    unsigned scratchColour = 0;
    /// This frame's picture has begun already: its target is bound and cleared (see SetBeforeUploads).
    bool pictureStarted = false;
};

} // namespace render
