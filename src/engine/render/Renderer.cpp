#include "engine/render/Renderer.h"

#include "engine/render/Gl.h"
#include "engine/render/RendererParts.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace render {

namespace {

// GLSL ES 1.00, which ES 2 and ES 3 contexts both take.
const char* VertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute float a_grey;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_grey;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_grey = a_grey;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

const char* FragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// Greying costs a software rasteriser a third more per pixel, so only greyed drawings pay for it.
const char* GreyFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_grey;
void main() {
    vec4 c = texture2D(u_texture, v_uv) * v_color;
    float luminance = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(c.rgb, vec3(luminance), v_grey), c.a);
}
)";

const char* MaskFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_cutoff;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    float a = texture2D(u_texture, v_uv).a * v_color.a;
    if (a < u_cutoff) discard;
    gl_FragColor = vec4(1.0);
}
)";

unsigned CompileShader(GLenum type, const char* source) {
    unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("A shader does not compile: ") + log);
    }
    return shader;
}

unsigned LinkProgram(const char* fragmentSource) {
    unsigned vs = CompileShader(GL_VERTEX_SHADER, VertexSource);
    unsigned fs = CompileShader(GL_FRAGMENT_SHADER, fragmentSource);
    unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Fixed locations let both programs share one vertex layout.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_uv");
    glBindAttribLocation(program, 2, "a_color");
    glBindAttribLocation(program, 3, "a_grey");
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(program);
        throw std::runtime_error("The sprite shaders do not link.");
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    return program;
}

} // namespace

Renderer::Renderer(Window& window) : window(window) {
    auto texel = std::make_shared<Texture>(1, 1, false);
    const std::uint8_t whiteTexel[4] = {255, 255, 255, 255};
    texel->Update(0, 0, 1, 1, whiteTexel);
    white = std::move(texel);
    mainProgram = LinkProgram(FragmentSource);
    greyProgram = LinkProgram(GreyFragmentSource);
    maskProgram = LinkProgram(MaskFragmentSource);
    maskCutoffUniform = glGetUniformLocation(maskProgram, "u_cutoff");
    // No shader is compiled after these: the compiler's own tables (some 6 MB of heap in a software driver) go, and
    // the memory they held goes back to the system rather than wait in the heap. A later compile would bring them
    // back.
    glReleaseShaderCompiler();
    GiveBackMemory();
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    CheckGl("Setting up the renderer");
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteProgram(mainProgram);
    glDeleteProgram(greyProgram);
    glDeleteProgram(maskProgram);
    glDeleteFramebuffers(1, &scratchFramebuffer);
    glDeleteRenderbuffers(1, &scratchColour);
}

void Renderer::BeginFrame(Color clear) {
    Begin(0, window.DrawableSize(), clear);
}

void Renderer::BeginFrame(RenderTexture& target, Color clear) {
    Begin(target.Framebuffer(), {target.Width(), target.Height()}, clear);
    target.ContentsChanged();
}

void Renderer::Begin(unsigned target, PixelSize size, Color clear) {
    if (open) throw std::logic_error("A frame is already open; end it before beginning another.");
    open = true;
    framebuffer = target;
    surface = size;
    view = PixelView(static_cast<float>(size.width), static_cast<float>(size.height));
    currentClip = -1;
    clearColour = clear;
    vertices.clear();
    indices.clear();
    items.clear();
    masks.clear();
    // The target is cleared as the frame is drawn, in EndFrame: a frame the same as the picture shown is not.
}

void Renderer::SetCamera(const OrthoCamera& camera) {
    view = camera.View(SurfaceWidth() / SurfaceHeight());
}

void Renderer::SetPixelView() {
    view = PixelView(SurfaceWidth(), SurfaceHeight());
}

namespace {

/// Whether two placing maps are the same to the bit (a zero's sign and a NaN's payload included), as a mesh placed
/// under one is placed to the same vertices under the other.
bool SameBits(const float (&a)[6], const float (&b)[6]) {
    bool same = true;
    for (int i = 0; i < 6; ++i)
        same &= std::bit_cast<std::uint32_t>(a[i]) == std::bit_cast<std::uint32_t>(b[i]);
    return same;
}

/// Turns `count` vertices into clip space at `out`, premultiplied for a texture that holds premultiplied colour,
/// taking the box round them and their most opaque alpha on the way. Answers whether any is greyed.
template <bool Premultiply>
bool PlaceVertices(const Vertex* in, std::size_t count, const Affine& map, Vertex* out, ClipBox& bounds,
                   std::uint8_t& opaque) {
    // A copy of its own, which the vertices written cannot be taken to change: read once, not at every vertex.
    const Affine toClip = map;
    std::uint8_t grey = 0, alpha = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& v = in[i];
        Vertex& o = out[i];
        o = v;
        o.position = toClip.Apply(v.position);
        if constexpr (Premultiply) {
            o.color.r = static_cast<std::uint8_t>(v.color.r * v.color.a / 255);
            o.color.g = static_cast<std::uint8_t>(v.color.g * v.color.a / 255);
            o.color.b = static_cast<std::uint8_t>(v.color.b * v.color.a / 255);
        }
        grey |= v.grey;
        alpha = std::max(alpha, v.color.a);
        const Vec2 p = o.position;
        if (i == 0) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            continue;
        }
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    if (count > 0) bounds = {minX, minY, maxX, maxY, false};
    opaque = alpha;
    return grey != 0;
}

} // namespace

void Renderer::AppendIndices(std::size_t vertexCount, std::span<const std::uint16_t> localIndices) {
    if (!open) throw std::logic_error("Drawing needs an open frame.");
    if (vertexCount > 0xFFFF) throw std::length_error("A mesh has more vertices than one draw can take.");
    std::uint16_t highest = 0;
    for (std::uint16_t i : localIndices)
        highest = std::max(highest, i);
    if (!localIndices.empty() && highest >= vertexCount)
        throw std::out_of_range("A mesh index points past its vertices.");
    CopyIndices(localIndices);
}

void Renderer::CopyIndices(std::span<const std::uint16_t> localIndices) {
    // Kept counting from the frame's first vertex, as the mesh's vertices go next (to 16 bits: the sums wrap), so
    // that drawings placed one after another move to their call by one amount.
    const auto offset = static_cast<std::uint16_t>(vertices.size());
    MoveIndices(localIndices.data(), localIndices.size(), offset, indices.Grow(localIndices.size()));
}

std::uint32_t Renderer::AppendGeometry(const Texture& texture, std::span<const Vertex> local,
                                       std::span<const std::uint16_t> localIndices, const Affine& toClip, ClipBox* box,
                                       std::uint8_t* alpha) {
    AppendIndices(local.size(), localIndices);
    auto start = static_cast<std::uint32_t>(vertices.size());
    ClipBox bounds;
    std::uint8_t opaque = 0;
    // Written in place, with what the batching asks of each drawing (its box and its most opaque vertex) taken on
    // the way: every vertex placed passes here once.
    Vertex* out = vertices.Grow(local.size());
    lastGeometryGrey = texture.Premultiplied()
                           ? PlaceVertices<true>(local.data(), local.size(), toClip, out, bounds, opaque)
                           : PlaceVertices<false>(local.data(), local.size(), toClip, out, bounds, opaque);
    if (box) *box = bounds;
    if (alpha) *alpha = opaque;
    return start;
}

// Asked for every drawing: made part of each caller.
template <class TextureHandle>
[[gnu::always_inline]] void Renderer::AddItem(TextureHandle&& texture, std::uint32_t vertexStart,
                                              std::uint32_t vertexCount, std::uint32_t indexStart,
                                              std::uint32_t indexCount, const ClipBox& box, std::uint8_t alpha,
                                              bool grey, SortKey key) {
    constexpr std::uint32_t SequenceBits = 24;
    const std::size_t sequence = items.size() + 1;
    if (sequence > (1u << SequenceBits)) throw std::length_error("Too many drawings in one frame.");
    auto layer = static_cast<std::uint64_t>(static_cast<int>(key.layer) & 0xFF);
    auto order = static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.order) ^ 0x80000000u);
    Item& item = items.emplace_back();
    item.key = (layer << 56) | (order << SequenceBits) | sequence;
    item.texture = std::forward<TextureHandle>(texture);
    item.vertexStart = vertexStart;
    item.vertexCount = vertexCount;
    item.indexStart = indexStart;
    item.indexCount = indexCount;
    item.clip = currentClip;
    item.grey = grey;
    item.box = box;
    item.alpha = alpha;
    // Each test taken, with no branch for each: nearly every drawing passes them all.
    item.unseen = (alpha == 0) | box.empty | (box.minX > 1) | (box.maxX < -1) | (box.minY > 1) | (box.maxY < -1);
}

void Renderer::DrawSprite(const Sprite& sprite, const SpriteStyle& style, const Affine& world, SortKey key) {
    if (!sprite.texture) throw std::invalid_argument("The sprite " + sprite.name + " has no texture.");
    meshScratch.clear();
    indexScratch.clear();
    BuildSpriteMesh(sprite, style, meshScratch, indexScratch);
    DrawMesh(sprite.texture, meshScratch, indexScratch, world, key);
}

void Renderer::DrawSprite(const Sprite& sprite, const SpriteStyle& style, const Affine& world, SortKey key,
                          KeptSpriteMesh& kept) {
    if (!sprite.texture) throw std::invalid_argument("The sprite " + sprite.name + " has no texture.");
    kept.Update(sprite, style);
    SubmitPlaced(sprite.texture, kept.Vertices(), kept.Indices(), world, key, kept.Placed());
}

void Renderer::DrawMesh(std::shared_ptr<const Texture> texture, std::span<const Vertex> local,
                        std::span<const std::uint16_t> localIndices, const Affine& world, SortKey key) {
    if (!texture) throw std::invalid_argument("A mesh needs a texture.");
    if (localIndices.empty()) return;
    auto indexStart = static_cast<std::uint32_t>(indices.size());
    ClipBox box;
    std::uint8_t alpha = 0;
    std::uint32_t vertexStart = AppendGeometry(*texture, local, localIndices, view * world, &box, &alpha);
    AddItem(std::move(texture), vertexStart, static_cast<std::uint32_t>(local.size()), indexStart,
            static_cast<std::uint32_t>(localIndices.size()), box, alpha, lastGeometryGrey, key);
}

void Renderer::DrawMesh(std::shared_ptr<const Texture> texture, std::span<const Vertex> local,
                        std::span<const std::uint16_t> localIndices, const Affine& world, SortKey key,
                        PlacedMesh& placed) {
    SubmitPlaced(texture, local, localIndices, world, key, placed);
}

// Every kept sprite, image and text page drawn passes here: made part of each caller.
[[gnu::always_inline]] inline void Renderer::SubmitPlaced(const std::shared_ptr<const Texture>& texture,
                                                          std::span<const Vertex> local,
                                                          std::span<const std::uint16_t> localIndices,
                                                          const Affine& world, SortKey key, PlacedMesh& placed) {
    if (!texture) throw std::invalid_argument("A mesh needs a texture.");
    if (localIndices.empty()) return;
    const Affine toClip = view * world;
    const float map[6] = {toClip.a, toClip.b, toClip.c, toClip.d, toClip.tx, toClip.ty};
    const bool premultiplied = texture->Premultiplied();
    auto indexStart = static_cast<std::uint32_t>(indices.size());
    auto vertexStart = static_cast<std::uint32_t>(vertices.size());
    auto vertexCount = static_cast<std::uint32_t>(local.size());
    ClipBox box;
    std::uint8_t alpha = 0;
    bool grey = false;
    // The same mesh under the same map, to the bit, places to the same vertices; its indices were checked against
    // as many vertices as they were placed, and stay as they were while the mesh does.
    if (placed.held && placed.premultiplied == premultiplied && placed.vertices.size() == local.size() &&
        SameBits(placed.toClip, map)) {
        if (!open) throw std::logic_error("Drawing needs an open frame.");
        CopyIndices(localIndices);
        if (vertexCount > 0) CopyVertices(placed.vertices.data(), vertexCount, vertices.Grow(vertexCount));
        box = {placed.box[0], placed.box[1], placed.box[2], placed.box[3], placed.boxEmpty};
        alpha = placed.alpha;
        grey = placed.grey;
    } else {
        placed.held = false;
        AppendGeometry(*texture, local, localIndices, toClip, &box, &alpha);
        grey = lastGeometryGrey;
        placed.vertices.assign(vertices.data() + vertexStart, vertices.data() + vertexStart + vertexCount);
        std::memcpy(placed.toClip, map, sizeof map);
        placed.premultiplied = premultiplied;
        placed.grey = grey;
        placed.alpha = alpha;
        placed.boxEmpty = box.empty;
        placed.box[0] = box.minX, placed.box[1] = box.minY, placed.box[2] = box.maxX, placed.box[3] = box.maxY;
        placed.held = true;
    }
    AddItem(texture, vertexStart, vertexCount, indexStart, static_cast<std::uint32_t>(localIndices.size()), box, alpha,
            grey, key);
}

void Renderer::PushMask(const Sprite& shape, const SpriteStyle& style, const Affine& world, bool inverted,
                        float alphaCutoff) {
    if (!shape.texture) throw std::invalid_argument("The mask sprite " + shape.name + " has no texture.");
    meshScratch.clear();
    indexScratch.clear();
    BuildSpriteMesh(shape, style, meshScratch, indexScratch);
    PushMaskMesh(shape.texture, meshScratch, indexScratch, world, inverted, alphaCutoff);
}

void Renderer::PushMask(const Sprite& shape, const SpriteStyle& style, const Affine& world, KeptSpriteMesh& kept,
                        bool inverted, float alphaCutoff) {
    if (!shape.texture) throw std::invalid_argument("The mask sprite " + shape.name + " has no texture.");
    kept.Update(shape, style);
    PushMaskMesh(shape.texture, kept.Vertices(), kept.Indices(), world, inverted, alphaCutoff);
}

void Renderer::PushMaskMesh(std::shared_ptr<const Texture> texture, std::span<const Vertex> local,
                            std::span<const std::uint16_t> localIndices, const Affine& world, bool inverted,
                            float alphaCutoff) {
    if (!texture) throw std::invalid_argument("A mask needs a texture.");
    int depth = MaskDepth() + 1;
    if (depth > 255) throw std::length_error("Masks are nested deeper than the stencil can count.");
    auto indexStart = static_cast<std::uint32_t>(indices.size());
    std::uint32_t vertexStart = AppendGeometry(*texture, local, localIndices, view * world);
    Mask& mask = masks.emplace_back();
    mask.parent = currentClip;
    mask.depth = depth;
    mask.inverted = inverted;
    mask.alphaCutoff = alphaCutoff;
    mask.texture = std::move(texture);
    mask.vertexStart = vertexStart;
    mask.vertexCount = static_cast<std::uint32_t>(local.size());
    mask.indexStart = indexStart;
    mask.indexCount = static_cast<std::uint32_t>(localIndices.size());
    currentClip = static_cast<int>(masks.size()) - 1;
}

void Renderer::PopMask() {
    if (currentClip < 0) throw std::logic_error("PopMask without a pushed mask.");
    currentClip = masks[static_cast<std::size_t>(currentClip)].parent;
}

int Renderer::MaskDepth() const {
    return currentClip < 0 ? 0 : masks[static_cast<std::size_t>(currentClip)].depth;
}

void Renderer::EndFrame() {
    if (!open) throw std::logic_error("EndFrame without BeginFrame.");
    open = false;
    if (currentClip >= 0) throw std::logic_error("A mask is still pushed at the end of the frame.");
    SortItems();
    pictureStarted = false;
    BuildCalls();
    const auto builtVertices = static_cast<int>(drawVertices.size());
    // A picture begun already is drawn to its end, the same as the one shown or not.
    if (submitting && framebuffer == 0 && !window.TakeExposed() && !pictureStarted && SameAsShown()) {
        // The picture on the window is this frame's already: it is presented again, not rasterised anew.
        stats.drawCalls = static_cast<int>(calls.size());
        window.HoldPicture();
        if (!window.KeepsPicture()) shown.onlyOnScreen = true;
    } else if (submitting) {
        ExecuteCalls(framebuffer, surface, clearColour, calls, drawVertices, drawIndices, pictureStarted);
        if (framebuffer == 0) {
            // The rasteriser starts on the picture now, while the frame's thread goes on with what follows the
            // drawing (pages and glyphs made ahead, the rest of the frame) until it is presented.
            glFlush();
            // Kept by swapping storage with the frame's, which the next frame fills anew.
            shown.valid = true;
            shown.surface = surface;
            shown.clear = clearColour;
            shown.onlyOnScreen = false;
            std::swap(shown.calls, calls);
            std::swap(shown.vertices, drawVertices);
            std::swap(shown.indices, drawIndices);
            shown.contents.clear();
            for (const Call& call : shown.calls)
                shown.contents.push_back(call.texture ? call.texture->Contents() : 0);
        }
    } else {
        stats.drawCalls = static_cast<int>(calls.size());
    }
    stats.items = static_cast<int>(items.size());
    stats.masks = static_cast<int>(masks.size());
    stats.vertices = builtVertices;
    // Textures may be released by their owners once the frame is drawn.
    items.clear();
    masks.clear();
    Texture::NextFrame();
}

} // namespace render
