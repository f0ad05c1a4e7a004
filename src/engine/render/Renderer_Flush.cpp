// Turning the frame's submissions into draw calls: sort, merge into batches, step the stencil
// between mask scopes, upload once and draw.
#include "engine/render/Gl.h"
#include "engine/render/RendererParts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace render {

void Renderer::SortItems() {
    sorted.resize(items.size());
    std::iota(sorted.begin(), sorted.end(), 0u);
    // Keys hold the submission number, so they are unique and the order is total: a frame submitted in its drawing
    // order, as a scene's draw loop submits it, is in order already and needs no sort.
    auto before = [this](std::uint32_t a, std::uint32_t b) { return items[a].key < items[b].key; };
    bool inOrder = true;
    for (std::size_t i = 1; i < items.size() && inOrder; ++i)
        inOrder = items[i - 1].key < items[i].key;
    if (!inOrder) std::sort(sorted.begin(), sorted.end(), before);
}

// Asked for every run drawn: made part of each caller.
[[gnu::always_inline]] inline void Renderer::EmitGeometry(std::uint32_t vertexStart, std::uint32_t vertexCount,
                                                          std::uint32_t indexStart, std::uint32_t indexCount) {
    Call& call = calls.back();
    // Submitted indices count from the frame's first vertex; drawn ones from the call's, so 16 bits do. The sums
    // wrap alike, and each index lands within the call's vertices.
    const auto move = static_cast<std::uint16_t>(drawVertices.size() - call.vertexStart - vertexStart);
    CopyVertices(vertices.data() + vertexStart, vertexCount, drawVertices.Grow(vertexCount));
    MoveIndices(indices.data() + indexStart, indexCount, move, drawIndices.Grow(indexCount));
    call.indexCount += indexCount;
}

void Renderer::EmitStencilStep(int index, bool fullscreen, int ref, unsigned op) {
    const Mask& mask = masks[static_cast<std::size_t>(index)];
    Call& call = calls.emplace_back();
    call.stencilStep = true;
    call.stencilRef = ref;
    call.stencilOp = op;
    call.alphaCutoff = fullscreen ? 0 : mask.alphaCutoff;
    call.texture = fullscreen ? white.get() : mask.texture.get();
    call.vertexStart = static_cast<std::uint32_t>(drawVertices.size());
    call.indexStart = static_cast<std::uint32_t>(drawIndices.size());
    if (!fullscreen) {
        // The masks sharing this scope have the same texture and cutoff: their shapes go in one call.
        for (int k = index; k < mask.scopeEnd; ++k) {
            const Mask& member = masks[static_cast<std::size_t>(k)];
            EmitGeometry(member.vertexStart, member.vertexCount, member.indexStart, member.indexCount);
        }
        return;
    }
    Vertex* corner = drawVertices.Grow(4);
    for (Vec2 at : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
        *corner++ = {at, {0.5f, 0.5f}, {}, 0};
    std::uint16_t* quad = drawIndices.Grow(6);
    for (std::uint16_t i : {0, 1, 2, 0, 2, 3})
        *quad++ = i;
    call.indexCount = 6;
}

// Normal mask at depth d: inside = d. Inverted mask at depth d: the parent's area rises to d, then the shape
// drops back to d - 1. Each step tests for exact values, so overlapping triangles count once.
void Renderer::TransitionClip(int from, int to) {
    auto depth = [this](int clip) { return clip < 0 ? 0 : masks[static_cast<std::size_t>(clip)].depth; };
    auto popOne = [&](int clip) {
        const Mask& m = masks[static_cast<std::size_t>(clip)];
        EmitStencilStep(clip, m.inverted, m.depth, GL_DECR);
    };
    auto pushOne = [&](int clip) {
        const Mask& m = masks[static_cast<std::size_t>(clip)];
        if (m.inverted) {
            EmitStencilStep(clip, true, m.depth - 1, GL_INCR);
            EmitStencilStep(clip, false, m.depth, GL_DECR);
        } else {
            EmitStencilStep(clip, false, m.depth - 1, GL_INCR);
        }
    };
    int a = from, b = to;
    thread_local std::vector<int> pushes;
    pushes.clear();
    while (depth(a) > depth(b))
        popOne(a), a = masks[static_cast<std::size_t>(a)].parent;
    while (depth(b) > depth(a))
        pushes.push_back(b), b = masks[static_cast<std::size_t>(b)].parent;
    while (a != b) {
        popOne(a);
        a = masks[static_cast<std::size_t>(a)].parent;
        pushes.push_back(b);
        b = masks[static_cast<std::size_t>(b)].parent;
    }
    for (auto it = pushes.rbegin(); it != pushes.rend(); ++it)
        pushOne(*it);
}

namespace {

/// How many batches back a drawing may move to join one of its texture.
constexpr std::size_t batchLookBack = 24;

} // namespace

// A mask pushed right after a sibling, both plain (not inverted, nothing masked inside them) and drawing their shapes
// from the same texture, joins the sibling's scope when no drawing of either reaches the other's shape: one stencil
// step then raises all their shapes and one lowers them, and their drawings batch together. Inside the shared scope
// a drawing shows where any of the shapes is, which changes nothing as it covers no pixel of the others. Drawings
// wholly outside their own mask's shape are left out first, as they draw nothing (they count as unseen).
void Renderer::ShareMaskScopes() {
    const float halfWidth = 0.5f * static_cast<float>(surface.width);
    const float halfHeight = 0.5f * static_cast<float>(surface.height);
    auto pixels = [&](const ClipBox& box) {
        PixelBox p;
        if (box.empty) return p;
        // Pixel centres sit at half pixels; a margin keeps rounding from hiding a shared pixel.
        constexpr float margin = 1.0f / 64;
        p.minX = static_cast<int>(std::ceil((box.minX + 1) * halfWidth - 0.5f - margin));
        p.maxX = static_cast<int>(std::floor((box.maxX + 1) * halfWidth - 0.5f + margin));
        p.minY = static_cast<int>(std::ceil((box.minY + 1) * halfHeight - 0.5f - margin));
        p.maxY = static_cast<int>(std::floor((box.maxY + 1) * halfHeight - 0.5f + margin));
        return p;
    };
    for (Mask& mask : masks) {
        ClipBox box;
        for (std::uint32_t v = mask.vertexStart; v < mask.vertexStart + mask.vertexCount; ++v)
            box.Add(vertices[v].position);
        mask.shape = pixels(box);
        mask.content = {};
        mask.hasInner = false;
    }
    for (const Mask& mask : masks)
        if (mask.parent >= 0) masks[static_cast<std::size_t>(mask.parent)].hasInner = true;
    if (!masks.empty())
        for (Item& item : items) {
            if (item.clip < 0) continue;
            Mask& mask = masks[static_cast<std::size_t>(item.clip)];
            PixelBox covered = pixels(item.box);
            if (!mask.inverted && !covered.Overlaps(mask.shape))
                item.unseen = true;
            else
                mask.content.Add(covered);
        }
    for (std::size_t m = 0; m < masks.size(); ++m) {
        Mask& mask = masks[m];
        mask.scope = static_cast<int>(m);
        mask.scopeEnd = static_cast<int>(m) + 1;
        if (m == 0 || mask.inverted || mask.hasInner) continue;
        const Mask& before = masks[m - 1];
        if (before.parent != mask.parent || before.inverted || before.hasInner || before.texture != mask.texture ||
            before.alphaCutoff != mask.alphaCutoff)
            continue;
        Mask& first = masks[static_cast<std::size_t>(before.scope)];
        std::uint32_t shapeVertices = mask.vertexCount;
        bool apart = true;
        for (int k = before.scope; k < first.scopeEnd && apart; ++k) {
            const Mask& member = masks[static_cast<std::size_t>(k)];
            shapeVertices += member.vertexCount;
            apart = !member.shape.Overlaps(mask.shape) && !member.shape.Overlaps(mask.content) &&
                    !member.content.Overlaps(mask.shape);
        }
        if (!apart || shapeVertices > 0xFFFF) continue;
        mask.scope = before.scope;
        first.scopeEnd = static_cast<int>(m) + 1;
    }
}

void Renderer::BuildCalls() {
    drawVertices.clear();
    drawIndices.clear();
    calls.clear();
    // Group the sorted drawings into batches. A drawing joins the newest batch of its texture, shader and mask
    // scope within reach when no batch after that one overlaps it: only overlapping drawings must keep their
    // order for the picture to stay the same. Batches of other scopes are passed like any other, since the
    // stencil steps between them change no colour and the batch joined draws under the drawing's own scope.
    batches.clear();
    nextInBatch.assign(items.size(), noItem);
    // A drawing whose every vertex is transparent blends to what is there already, one wholly off the surface
    // covers no pixel and one wholly outside its mask's shape shows nothing: none takes a call nor keeps its
    // neighbours from sharing one, and none counts as a use of its texture, so that a page drawn only so (the
    // kitchen beside the hub's front, a panel faded out or waiting to slide in) is neither uploaded nor kept. The
    // first frame that shows it reads the page, or takes the read a scene started for it, before it draws.
    ShareMaskScopes();
    if (submitting && beforeUploads) {
        for (const Item& item : items)
            if (!item.unseen) item.texture->UseUnseen();
        // A driver may keep the textures that the frame before drew, let go since, until the next picture
        // begins: begun now, their memory goes before the pages that this frame uploads take theirs.
        if (beforeUploads()) {
            StartPicture(framebuffer, surface, clearColour);
            pictureStarted = true;
        }
    }
    // Every page the frame uploads does so here, before the first call: a page's pixels are held twice while they
    // are uploaded, and that is better done before the driver's memory for the frame's drawing (the shaders it
    // builds on first use) is taken than after. The pages a drawing shows and those of the masks it is drawn in go
    // up, those whose pixels are at hand first, while the reads still under way go on; then the frame waits for one
    // of those reads, puts up whatever has been read meanwhile, and so on until none is left.
    if (submitting) {
        // Each texture the frame shows, until `f` answers true.
        auto anyTexture = [&](auto&& f) {
            for (const Item& item : items) {
                if (item.unseen) continue;
                if (f(*item.texture)) return true;
                for (int m = item.clip; m >= 0; m = masks[static_cast<std::size_t>(m)].parent)
                    if (f(*masks[static_cast<std::size_t>(m)].texture)) return true;
            }
            return false;
        };
        auto stillRead = [](const Texture& texture) {
            if (texture.WaitsForRead()) return true;
            (void)texture.Name();
            return false;
        };
        auto waitForOne = [](const Texture& texture) {
            if (!texture.WaitsForRead()) return false;
            (void)texture.Name();
            return true;
        };
        // A pass puts up every page at hand and notes whether any is still being read.
        auto putUp = [&] {
            bool left = false;
            anyTexture([&](const Texture& texture) {
                left = stillRead(texture) || left;
                return false;
            });
            return left;
        };
        while (putUp())
            anyTexture(waitForOne);
    }
    for (std::uint32_t index : sorted) {
        const Item& item = items[index];
        if (item.unseen) continue;
        const ClipBox& box = item.box;
        int clip = item.clip < 0 ? -1 : masks[static_cast<std::size_t>(item.clip)].scope;
        Batch* target = nullptr;
        for (std::size_t k = batches.size(), scanned = 0; k > 0 && scanned < batchLookBack; --k, ++scanned) {
            Batch& batch = batches[k - 1];
            if (batch.clip == clip && batch.texture == item.texture.get() && batch.grey == item.grey &&
                batch.vertexCount + item.vertexCount <= 0xFFFF) {
                target = &batch;
                break;
            }
            if (batch.box.Meets(box)) break;
        }
        // What is drawn has vertices: the boxes here are never empty.
        if (!target) {
            target = &batches.emplace_back();
            target->texture = item.texture.get();
            target->grey = item.grey;
            target->clip = clip;
            target->first = index;
            target->box = box;
        } else {
            nextInBatch[target->last] = index;
            target->box.Widen(box);
        }
        target->last = index;
        target->vertexCount += item.vertexCount;
    }

    // Lowering the stencil after the last masked batch changes nothing that is drawn: what follows is unmasked and
    // draws without the stencil test, and the next picture clears it. Those steps are left out.
    std::size_t masked = 0;
    for (std::size_t k = 0; k < batches.size(); ++k)
        if (batches[k].clip >= 0) masked = k + 1;
    int clip = -1;
    for (std::size_t k = 0; k < batches.size(); ++k) {
        const Batch& batch = batches[k];
        if (batch.clip != clip) {
            if (k < masked) TransitionClip(clip, batch.clip);
            clip = batch.clip;
        }
        Call& call = calls.emplace_back();
        call.texture = batch.texture;
        call.grey = batch.grey;
        call.stencilRef = clip < 0 ? 0 : masks[static_cast<std::size_t>(clip)].depth;
        call.vertexStart = static_cast<std::uint32_t>(drawVertices.size());
        call.indexStart = static_cast<std::uint32_t>(drawIndices.size());
        EmitBatch(batch.first);
    }
}

void Renderer::EmitBatch(std::uint32_t first) {
    for (std::uint32_t index = first; index != noItem;) {
        // Drawings of a batch mostly come one after another in the frame's vertices and indices, as they were
        // submitted: each such run is moved into the call at once.
        const Item& head = items[index];
        std::uint32_t vertexEnd = head.vertexStart, indexEnd = head.indexStart;
        do {
            const Item& item = items[index];
            if (item.vertexStart != vertexEnd || item.indexStart != indexEnd) break;
            vertexEnd += item.vertexCount;
            indexEnd += item.indexCount;
            index = nextInBatch[index];
        } while (index != noItem);
        EmitGeometry(head.vertexStart, vertexEnd - head.vertexStart, head.indexStart, indexEnd - head.indexStart);
    }
}

bool Renderer::SameAsShown() const {
    if (!shown.valid || shown.surface != surface || shown.clear.r != clearColour.r || shown.clear.g != clearColour.g ||
        shown.clear.b != clearColour.b || shown.clear.a != clearColour.a || shown.calls.size() != calls.size() ||
        shown.vertices.size() != drawVertices.size() || shown.indices.size() != drawIndices.size())
        return false;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Call& a = calls[i];
        const Call& b = shown.calls[i];
        // A texture is named by its address and the stamp of its texels, which no other texture ever has.
        if (a.texture != b.texture || (a.texture ? a.texture->Contents() : 0) != shown.contents[i] ||
            a.stencilStep != b.stencilStep || a.grey != b.grey || a.stencilRef != b.stencilRef ||
            a.stencilOp != b.stencilOp || a.alphaCutoff != b.alphaCutoff || a.vertexStart != b.vertexStart ||
            a.indexStart != b.indexStart || a.indexCount != b.indexCount)
            return false;
    }
    // An empty frame's storage may have no address at all, which the comparison must not be given.
    return (drawVertices.size() == 0 ||
            std::memcmp(shown.vertices.data(), drawVertices.data(), drawVertices.size() * sizeof(Vertex)) == 0) &&
           (drawIndices.size() == 0 ||
            std::memcmp(shown.indices.data(), drawIndices.data(), drawIndices.size() * sizeof(std::uint16_t)) == 0);
}

void Renderer::LetGoOfDeletedTextures() {
    if (open) return;
    if (!scratchFramebuffer) {
        glGenRenderbuffers(1, &scratchColour);
        glBindRenderbuffer(GL_RENDERBUFFER, scratchColour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA4, 1, 1);
        glGenFramebuffers(1, &scratchFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, scratchFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scratchColour);
    }
    StartPicture(scratchFramebuffer, {1, 1}, {0, 0, 0, 0});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::StartPicture(unsigned target, PixelSize size, Color clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.width, size.height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClearStencil(0);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::ExecuteCalls(unsigned target, PixelSize size, Color clear, const std::vector<Call>& drawn,
                            const FrameBuffer<Vertex>& fromVertices, const FrameBuffer<std::uint16_t>& fromIndices,
                            bool started) {
    if (!started) StartPicture(target, size, clear);
    stats.drawCalls = 0;
    if (drawn.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(fromVertices.size() * sizeof(Vertex)), fromVertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(fromIndices.size() * sizeof(std::uint16_t)),
                 fromIndices.data(), GL_STREAM_DRAW);
    for (GLuint a = 0; a < 4; ++a)
        glEnableVertexAttribArray(a);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);

    // The last state set, so that only changes reach the driver.
    unsigned program = 0;
    const Texture* texture = nullptr;
    int blend = -1, colourWrites = -1, stencilRef = -1;
    unsigned stencilOp = 0;
    for (const Call& call : drawn) {
        unsigned wantProgram = call.stencilStep ? maskProgram : call.grey ? greyProgram : mainProgram;
        if (wantProgram != program) glUseProgram(program = wantProgram);
        if (call.stencilStep) glUniform1f(maskCutoffUniform, call.alphaCutoff);
        if (int writes = call.stencilStep ? 0 : 1; writes != colourWrites) {
            GLboolean on = writes ? GL_TRUE : GL_FALSE;
            glColorMask(on, on, on, on);
            colourWrites = writes;
        }
        unsigned wantOp = call.stencilStep ? call.stencilOp : GL_KEEP;
        if (call.stencilRef != stencilRef || wantOp != stencilOp) {
            if (call.stencilRef == 0 && !call.stencilStep)
                glDisable(GL_STENCIL_TEST);
            else {
                glEnable(GL_STENCIL_TEST);
                glStencilFunc(GL_EQUAL, call.stencilRef, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, wantOp);
            }
            // A disabled test with ref 0 must not match a later step that also tests for 0.
            stencilRef = call.stencilStep ? -2 : call.stencilRef;
            stencilOp = wantOp;
        }
        if (call.texture != texture) {
            texture = call.texture;
            glBindTexture(GL_TEXTURE_2D, texture->Name());
            int premultiplied = texture->Premultiplied() ? 1 : 0;
            if (premultiplied != blend) {
                if (premultiplied)
                    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                else
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                blend = premultiplied;
            }
        }
        // Buffer offsets travel as pointers; build them from integers, never by arithmetic on null.
        const std::uintptr_t offset = static_cast<std::uintptr_t>(call.vertexStart) * sizeof(Vertex);
        auto at = [offset](std::size_t member) { return reinterpret_cast<const void*>(offset + member); };
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
        glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, grey)));
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_SHORT,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(call.indexStart) * sizeof(std::uint16_t)));
        ++stats.drawCalls;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    CheckGl("Drawing the frame");
}

} // namespace render
