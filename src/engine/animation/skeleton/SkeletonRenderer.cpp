/*
 * Turns a rig into a pose, moves that pose along its animation tracks and submits it as textured
 * triangles. Build makes the pose and the track state as a pair from one rig; the animation clock
 * then calls Advance, which updates the tracks and applies them to the pose. Draw works out the
 * placement, takes the triangles from KeptMesh and hands them to the renderer, while BuildMesh
 * gives callers the same triangles worked out afresh. The slot cache and the rest measure belong
 * to one pose and are invalidated when Build replaces it. Slots are walked back to front
 * throughout, since the order of the triangles is the order of drawing.
 */
#include "engine/animation/skeleton/SkeletonRenderer.h"

#include "base/Errors.h"
#include "engine/animation/AnimationClock.h"
#include "engine/animation/animator/AnimatedProperties.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/core/Time.h"
#include "engine/draw/Convert.h"
#include "engine/draw/Display.h"
#include "engine/render/RendererParts.h"
#include "engine/render/SpriteMesh.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

REGISTER(SkeletonRenderer)
REGISTER(SkeletonAnimation)
REGISTER(SkeletonGraphic)

namespace {
// The constant exists for its initialiser, which registers the property with its getter and setter
// during static initialisation.
const bool colorProperty = AnimatedProperties::AddColor<SkeletonRenderer>(
    "color", [](SkeletonRenderer& s) { return s.color; }, [](SkeletonRenderer& s, Color c) { s.color = c; });
} // namespace

// Initialize(false) keeps a rig that SetData put in before the component woke. With no rig named,
// the component stays without pose and state until SetData or Initialize gives it one.
void SkeletonRenderer::Awake() {
    if (!rig.empty()) Try("Skeleton " + object().Name(), [this] { Initialize(false); });
}

void SkeletonRenderer::OnEnable() {
    // The callback tests the active state and `freeze` at each tick, so both take effect without
    // registering again. `freeze` stops only this path: a direct call of Advance still moves the
    // tracks.
    clockId = AnimationClock::Add(*this, [this] {
        if (IsActiveAndEnabled() && !freeze) Advance(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
}

void SkeletonRenderer::OnDisable() {
    AnimationClock::Remove(clockId);
}

namespace {
/// A rig with the clips of further files, and what it was made of: made again when the rig or a file was put anew
/// since, or the rig's skins edited.
struct RigWithClipsMade {
    Shared<const SkeletonData> rig;
    std::uint64_t rigEdits = 0;
    std::vector<Shared<const SkeletonClipFile>> files;
    Shared<const SkeletonData> data;
};
} // namespace

// The merged rig is kept under a key of the rig's name and the file names in order, so the same
// files in another order make another entry. A kept entry is used only if it was made from the
// very objects loaded now and from the rig's present edit count; otherwise it is made again and
// replaces the old one. Without clip files the rig itself is returned, not a copy.
Shared<const SkeletonData> SkeletonRenderer::RigWithClips(std::string_view rig, const List<std::string>& clipFiles) {
    auto base = AnimationAssets::Load<SkeletonData>(rig);
    if (clipFiles.empty()) return base;
    std::vector<Shared<const SkeletonClipFile>> files;
    files.reserve(clipFiles.size());
    // Names are paths below the content folder, which hold no line breaks.
    std::string key(rig);
    // For rig "hero" with files "walk" and "run" the key is "hero\nwalk\nrun". The line break
    // keeps the names apart, so "ab" with "c" cannot give the same key as "a" with "bc".
    for (const auto& file : clipFiles) {
        files.push_back(AnimationAssets::Load<SkeletonClipFile>(file));
        key += '\n';
        key += file;
    }
    auto kept = AnimationAssets::Kept<RigWithClipsMade>(key);
    if (kept && kept->rig == base && kept->rigEdits == base->EditCount() && kept->files == files) return kept->data;
    // The clips are read into a copy because the base is shared with skeletons that name it
    // without these files. The copy also takes over the base's run-time skin edits and their
    // count.
    auto merged = MakeShared<SkeletonData>(*base);
    for (const auto& file : files)
        merged->ReadClips(file->animations, file->source);
    // Read before `base` is moved into the record below, after which it could no longer be asked.
    std::uint64_t edits = base->EditCount();
    AnimationAssets::Put(key, MakeShared<const RigWithClipsMade>(RigWithClipsMade{
                                  std::move(base), edits, std::move(files), Shared<const SkeletonData>(merged)}));
    return merged;
}

Shared<const SkeletonData> SkeletonRenderer::LoadData() const {
    return RigWithClips(rig, clipFiles);
}

// The rig is loaded before Build touches anything, so if loading throws, the former pose and
// tracks stay in use.
void SkeletonRenderer::Initialize(bool overwrite) {
    if (skeletonState && !overwrite) return;
    Build(LoadData());
}

void SkeletonRenderer::SetData(Shared<const SkeletonData> data) {
    Build(std::move(data));
}

// Replaces pose and state together, so that the tracks always drive a pose of their own rig. The
// skin is set before the first Apply, which leaves the pose ready to draw without waiting for a
// clock tick.
void SkeletonRenderer::Build(Shared<const SkeletonData> data) {
    pose = std::make_shared<Skeleton>(data);
    // RestBounds recognises its pose by address, and a new pose may be given the address of a
    // freed one. Clearing the pointer keeps an old measure from being taken for the new pose's.
    rest.pose = nullptr;
    // The kept slots point at attachments of the former rig, and a new pose's setup count could
    // happen to equal the one they recorded.
    keptSlots.clear();
    skeletonState = std::make_shared<SkeletonState>(data);
    if (!initialSkin.empty()) pose->SetSkin(initialSkin);
    if (!animationName.empty()) skeletonState->SetAnimation(0, animationName, loop);
    skeletonState->Apply(*pose);
}

SkeletonState& SkeletonRenderer::State() const {
    if (!skeletonState) throw InvalidOperationError("The skeleton of " + object().Name() + " has no rig loaded");
    return *skeletonState;
}

// State() is called for its check alone: it throws when no rig is loaded, before the pose is
// dereferenced.
Skeleton& SkeletonRenderer::Pose() const {
    State();
    return *pose;
}

// Applies the state at once, so the pose shows the new animation even if it is drawn before the
// next clock tick, or while the component is frozen.
Shared<SkeletonTrackEntry> SkeletonRenderer::SetAnimation(int track, std::string_view name, bool loopIt) {
    auto e = State().SetAnimation(track, name, loopIt);
    skeletonState->Apply(*pose);
    return e;
}

// Only queues the entry; unlike SetAnimation it leaves the pose as it is until the state is next
// applied.
Shared<SkeletonTrackEntry> SkeletonRenderer::AddAnimation(int track, std::string_view name, bool loopIt, float delay) {
    return State().AddAnimation(track, name, loopIt, delay);
}

bool SkeletonRenderer::HasAnimation(std::string_view name) const {
    return pose && pose->Data().Clip(name);
}

std::string SkeletonRenderer::CurrentAnimation(int track) const {
    auto e = skeletonState ? skeletonState->Current(track) : Shared<SkeletonTrackEntry>();
    return e ? e->animation : std::string();
}

void SkeletonRenderer::Advance(float seconds) {
    if (!skeletonState) return;
    // A listener may re-initialise; the state being updated lives until the pass ends.
    auto state = skeletonState;
    // Held for the same reason as the state: Build may replace the member during the update.
    auto keepPose = pose;
    state->Update(seconds * timeScale);
    // If a listener put in a new rig, Build has already applied the new state to the new pose, and
    // the old pair is simply let go.
    if (state == skeletonState) state->Apply(*keepPose);
}

namespace {
/// Gives every part the override texture: they join into `joined`, in draw order, unless one part could not hold
/// them all. Answers whether they joined.
bool UnderOverride(std::span<SkeletonMeshPart> parts, const std::shared_ptr<const render::Texture>& texture,
                   SkeletonMeshPart& joined) {
    std::size_t count = 0;
    for (const auto& part : parts)
        count += part.vertices.size();
    // Indices are 16 bits wide, so one part can address no more than 65535 vertices here. Beyond
    // that the parts stay separate and only their textures are replaced, which draws the same
    // picture in more calls.
    if (count > 0xFFFF) {
        for (auto& part : parts)
            part.texture = texture;
        return false;
    }
    joined.texture = texture;
    joined.vertices.clear();
    joined.indices.clear();
    for (const auto& part : parts) {
        // Each part's indices count from its own first vertex, so they are moved on by the
        // vertices already joined: after a part of 4 vertices, index 0 of the next becomes 4.
        auto base = static_cast<std::uint16_t>(joined.vertices.size());
        joined.vertices.insert(joined.vertices.end(), part.vertices.begin(), part.vertices.end());
        for (auto index : part.indices)
            joined.indices.push_back(static_cast<std::uint16_t>(base + index));
    }
    return true;
}
} // namespace

std::vector<SkeletonMeshPart> SkeletonRenderer::BuildMesh(const SpriteLookup& sprites) const {
    if (!pose) return {};
    auto parts = MeshOf(*pose, color, sprites);
    auto texture = TextureOverride();
    if (!texture || parts.empty()) return parts;
    SkeletonMeshPart joined;
    if (!UnderOverride(parts, texture, joined)) return parts;
    return {std::move(joined)};
}

// Opens the next part, reusing one from an earlier drawing if there is one. Its old vertices and
// indices stay in place; setting the written counts to zero makes Place start over at the front.
// The reference returned holds only until another Add grows the list.
SkeletonMeshPart& SkeletonRenderer::MeshParts::Add(const std::shared_ptr<const render::Texture>& texture) {
    if (used == parts.size()) parts.emplace_back();
    if (used == written.size()) written.emplace_back();
    written[used] = {0, 0};
    SkeletonMeshPart& part = parts[used++];
    part.texture = texture;
    return part;
}

namespace {
/// Places a slot's sprite triangles, in the attachment's space, by `m` at the end of the last part.
void Place(SkeletonMeshPart& part, std::pair<std::size_t, std::size_t>& written, const render::KeptSpriteMesh& mesh,
           const Affine2& m) {
    auto& [vertexCount, indexCount] = written;
    const std::size_t first = vertexCount;
    // Checked before anything is written, as the indices could not reach further: a part holding
    // 65530 vertices cannot take 8 more, since 65538 is above 65535.
    if (first + mesh.Vertices().size() > 0xFFFF) throw std::length_error("A sprite mesh has too many vertices.");
    vertexCount += mesh.Vertices().size();
    // Grows only. A part still long from an earlier drawing keeps its surplus until CutToWritten,
    // which avoids clearing and refilling storage. The write pointer is taken after this, because
    // resizing may move the vertices.
    if (part.vertices.size() < vertexCount) part.vertices.resize(vertexCount);
    render::Vertex* placed = part.vertices.data() + first;
    // A copy of its own, which the vertices written cannot be taken to change: read once, not at every vertex.
    const Affine2 map = m;
    for (const render::Vertex& v : mesh.Vertices()) {
        *placed = v;
        Vec2 q = map.Apply({v.position.x, v.position.y});
        placed->position = {q.x, q.y};
        ++placed;
    }
    // The indices go after those already written, not at the vector's end, which may still hold an
    // earlier drawing's.
    const std::size_t at = indexCount;
    indexCount += mesh.Indices().size();
    if (part.indices.size() < indexCount) part.indices.resize(indexCount);
    // Counted from the part's first vertex, to 16 bits.
    render::MoveIndices(mesh.Indices().data(), mesh.Indices().size(), static_cast<std::uint16_t>(first),
                        part.indices.data() + at);
}

/// What the drawing before wrote past this one's end goes.
void CutToWritten(std::span<SkeletonMeshPart> parts, const std::vector<std::pair<std::size_t, std::size_t>>& written) {
    for (std::size_t k = 0; k < parts.size(); ++k) {
        parts[k].vertices.resize(written[k].first);
        parts[k].indices.resize(written[k].second);
    }
}

Affine2 OnBone(const SkeletonAttachment& a) {
    return Affine2::Compose(a.position, a.rotation, a.scale);
}

// Compares representations, not values, so a colour with a NaN equals itself and does not force a
// rebuild at each drawing. Zero and minus zero count as different, which costs no more than one
// needless rebuild.
bool SameBits(const Color& a, const Color& b) {
    return std::bit_cast<std::array<std::uint32_t, 4>>(a) == std::bit_cast<std::array<std::uint32_t, 4>>(b);
}
} // namespace

// Works without any cache, so it suits a pose and lookup of any origin. Slots with no attachment,
// no sprite or an alpha of zero or less add nothing.
std::vector<SkeletonMeshPart> SkeletonRenderer::MeshOf(const Skeleton& pose, Color tint, const SpriteLookup& sprites) {
    MeshParts out;
    const SkeletonData& d = pose.Data();
    render::KeptSpriteMesh mesh;
    for (int i = 0; i < d.slots.Count(); ++i) {
        const SkeletonAttachment* a = pose.ShownAttachment(i);
        if (!a) continue;
        const auto& slot = pose.Slots()[i];
        // Component and slot colour multiply channel by channel: alpha 0.5 on a slot of alpha 0.5
        // gives 0.25.
        Color c{tint.r * slot.color.r, tint.g * slot.color.g, tint.b * slot.color.b, tint.a * slot.color.a};
        if (c.a <= 0) continue;
        const render::Sprite* sprite = sprites(a->sprite);
        if (!sprite) continue;
        // A part is continued only while the texture stays the same from one shown slot to the
        // next. Textures A, A, B, A give three parts, A, B and A; joining the last A to the first
        // would draw it behind B.
        if (out.used == 0 || out.parts[out.used - 1].texture != sprite->texture) out.Add(sprite->texture);
        render::SpriteStyle style;
        style.color = {c.r, c.g, c.b, c.a};
        mesh.Update(*sprite, style);
        // The attachment's placement acts first and the bone's world transform second, taking the
        // sprite from the attachment's space through the bone's to the skeleton's.
        Place(out.parts[out.used - 1], out.written[out.used - 1], mesh,
              pose.Bones()[d.slots[i].bone].world * OnBone(*a));
    }
    out.parts.resize(out.used);
    CutToWritten(out.parts, out.written);
    // A member is not moved out by a plain return, so the explicit move saves copying the whole
    // mesh.
    return std::move(out.parts);
}

// Gives the triangles MeshOf would, but repeats for each slot only the steps whose inputs changed:
// attachment, then sprite, then sprite mesh. Renewing one step clears the mark of the next, so a
// change carries through the chain. The span returned points into this component's own storage and
// holds until the next call.
std::span<SkeletonMeshPart> SkeletonRenderer::KeptMesh(Display& display) {
    keptParts.used = 0;
    if (!pose) return {};
    const Skeleton& shown = *pose;
    const SkeletonData& d = shown.Data();
    if (keptSlots.size() < static_cast<std::size_t>(d.slots.Count()))
        keptSlots.resize(static_cast<std::size_t>(d.slots.Count()));
    const std::uint64_t setup = shown.SetupChanges();
    const std::uint64_t version = display.Sprites().Version();
    // Every slot of every skeleton each frame: walked without a bounds check per slot (the pose has one slot for
    // each of the rig's).
    const int count = std::min(d.slots.Count(), shown.Slots().Count());
    const SlotData* rig = d.slots.data();
    const Skeleton::Slot* slots = shown.Slots().data();
    for (int i = 0; i < count; ++i) {
        const Skeleton::Slot& slot = slots[i];
        KeptSlot& kept = keptSlots[static_cast<std::size_t>(i)];
        // What the slot shows follows from its attachment name and the pose's setup alone, as ShownAttachment has it.
        if (!kept.known || kept.setupChanges != setup || !SameName(kept.attachmentName, slot.attachment)) {
            kept.attachment = shown.ShownAttachment(i);
            kept.attachmentName = slot.attachment;
            kept.setupChanges = setup;
            kept.known = true;
            // Forces a new sprite lookup even if the attachment has the same address as before,
            // since its contents may have changed.
            kept.spriteOf = nullptr;
            if (kept.attachment) kept.place = OnBone(*kept.attachment);
        }
        const SkeletonAttachment* a = kept.attachment;
        if (!a) continue;
        Color tint = color;
        Color c{tint.r * slot.color.r, tint.g * slot.color.g, tint.b * slot.color.b, tint.a * slot.color.a};
        if (c.a <= 0) continue;
        const render::Sprite* sprite = kept.sprite.sprite;
        if (kept.spriteOf != a || kept.sprite.display != &display || kept.sprite.version != version) {
            sprite = display.FindSprite(a->sprite, kept.sprite);
            kept.spriteOf = a;
            // Forces the mesh to be brought up to date, since a fresh lookup may give the same
            // address for a sprite that has changed.
            kept.meshSprite = nullptr;
        }
        if (!sprite) continue;
        if (keptParts.used == 0 || keptParts.parts[keptParts.used - 1].texture != sprite->texture)
            keptParts.Add(sprite->texture);
        // A slot whose colour is being animated comes through here at each drawing; one that
        // merely moves does not, because the bone's transform is applied afterwards by Place.
        if (sprite != kept.meshSprite || !SameBits(c, kept.meshColor)) {
            render::SpriteStyle style;
            style.color = {c.r, c.g, c.b, c.a};
            kept.mesh.Update(*sprite, style);
            kept.meshSprite = sprite;
            kept.meshColor = c;
        }
        Place(keptParts.parts[keptParts.used - 1], keptParts.written[keptParts.used - 1], kept.mesh,
              shown.Bones()[rig[i].bone].world * kept.place);
    }
    // Parts beyond `used` are left from a drawing that needed more; they keep their storage but
    // are not handed out.
    std::span<SkeletonMeshPart> parts(keptParts.parts.data(), keptParts.used);
    CutToWritten(parts, keptParts.written);
    auto texture = TextureOverride();
    if (!texture || parts.empty()) return parts;
    if (!UnderOverride(parts, texture, keptJoined)) return parts;
    return {&keptJoined, 1};
}

// Measures in two stages: the list of slots shown at rest depends on the pose's setup, the box on
// that list and the sprites found. The current animation has no influence, so a fitted skeleton
// does not change size as it plays.
Rect SkeletonRenderer::RestBounds(const SpriteLookup& sprites) const {
    if (!pose) return {};
    // The box round what MeshOf would build of the rest pose in white, without building it. Which slots show what
    // at rest, and where, follows from the rig and the pose's setup alone: worked out on a copy set to the setup
    // pose only when either changed.
    if (rest.pose != pose.get() || rest.setupChanges != pose->SetupChanges()) {
        // A copy, so that returning to the setup pose does not disturb the pose being shown. The
        // world transforms must be updated after the reset, as the placements below are read from
        // them.
        Skeleton setup = *pose;
        setup.SetToSetupPose();
        setup.UpdateWorld();
        const SkeletonData& d = setup.Data();
        rest.slots.clear();
        for (int i = 0; i < d.slots.Count(); ++i) {
            const SkeletonAttachment* a = setup.ShownAttachment(i);
            if (!a) continue;
            const Color& c = setup.Slots()[i].color;
            if (c.a <= 0) continue;
            rest.slots.push_back(
                {i, a->sprite, c,
                 setup.Bones()[d.slots[i].bone].world * Affine2::Compose(a->position, a->rotation, a->scale), nullptr});
        }
        // Meshes are indexed by slot number and not by position in `rest.slots`, so a slot keeps
        // its mesh when others appear in or drop out of the list.
        if (restSlots.size() < static_cast<std::size_t>(d.slots.Count()))
            restSlots.resize(static_cast<std::size_t>(d.slots.Count()));
        rest.pose = pose.get();
        rest.setupChanges = pose->SetupChanges();
        rest.measured = false;
    }
    // The sprites are asked for each time, as the drawing asks: the box is measured again when one differs, or its
    // triangles do (each slot's are kept from the call before, made again only when its sprite changed).
    bool changed = !rest.measured;
    // Runs to the end even once a change is found: the meshes must all be current before
    // measuring, and Draw's lookup pairs results with requests by their order.
    for (RestSlot& s : rest.slots) {
        const render::Sprite* sprite = sprites(s.sprite);
        if (sprite != s.found) changed = true;
        s.found = sprite;
        if (!sprite) continue;
        render::SpriteStyle style;
        style.color = {s.color.r, s.color.g, s.color.b, s.color.a};
        if (restSlots[static_cast<std::size_t>(s.slot)].Update(*sprite, style)) changed = true;
    }
    if (!changed) return rest.bounds;
    bool any = false;
    Vec2 lo, hi;
    for (const RestSlot& s : rest.slots) {
        if (!s.found) continue;
        for (const render::Vertex& v : restSlots[static_cast<std::size_t>(s.slot)].Vertices()) {
            Vec2 p = s.place.Apply({v.position.x, v.position.y});
            // The first vertex seeds both corners; starting from zero would wrongly draw the
            // origin into the box.
            if (!any) lo = hi = p;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            any = true;
        }
    }
    // Corners (-10, 0) and (30, 50) give a box at (-10, 0), 40 wide and 50 high. With no vertices
    // the box is empty, which Fit handles without dividing by its size.
    rest.bounds = any ? Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y} : Rect{};
    rest.measured = true;
    return rest.bounds;
}

Rect SkeletonRenderer::MeshBounds(const std::vector<SkeletonMeshPart>& mesh) {
    bool any = false;
    Vec2 lo, hi;
    for (const auto& part : mesh)
        for (const auto& v : part.vertices) {
            Vec2 p{v.position.x, v.position.y};
            if (!any) lo = hi = p;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            any = true;
        }
    return any ? Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y} : Rect{};
}

// A uniform scale about the origin: at 0.01 units per pixel, a point 100 px out lands 1 unit out.
// The lookup is needed only by the fitting override.
Affine2 SkeletonRenderer::SkeletonToLocal(const SpriteLookup&) const {
    float unit = UnitsPerPixel();
    return Affine2::Compose({0, 0}, 0, {unit, unit});
}

// Falls back to the plain scale when fitting is off or the object has no RectTransform to fit
// into.
Affine2 SkeletonGraphic::SkeletonToLocal(const SpriteLookup& sprites) const {
    if (!fitToRect) return SkeletonRenderer::SkeletonToLocal(sprites);
    auto rect = GetComponent<RectTransform>();
    if (!rect) return SkeletonRenderer::SkeletonToLocal(sprites);
    return Fit(RestBounds(sprites), rect->GetRect());
}

// Takes the smaller of the two ratios, so the box fits both ways and keeps its aspect. Bounds of
// 200 by 100 centred on (0, 50), fitted into 100 by 100 round the origin, give min(0.5, 1) = 0.5;
// the centre scales to (0, 25), so the offset is (0, -25).
Affine2 SkeletonGraphic::Fit(const Rect& bounds, const Rect& into) {
    // A rig with nothing to measure, or a rectangle of no size, keeps the skeleton's own scale.
    if (bounds.width <= 0 || bounds.height <= 0 || into.width <= 0 || into.height <= 0)
        return Affine2::Compose(into.Center() - bounds.Center(), 0, {1, 1});
    float s = std::min(into.width / bounds.width, into.height / bounds.height);
    Vec2 c = bounds.Center();
    return Affine2::Compose(into.Center() - Vec2{c.x * s, c.y * s}, 0, {s, s});
}

void SkeletonRenderer::Draw(DrawContext& context) {
    Display& display = context.display;
    // The fitting asks for its sprites in the order of the drawing before, so the n-th lookup keeps the n-th sprite
    // found; the slots keep their own.
    std::size_t next = 0;
    // The counter starts again at each drawing, and the list grows when a drawing asks for more
    // sprites than any before. Lookups must therefore come in a steady order for the kept results
    // to be of use.
    auto sprites = [this, &display, &next](std::string_view name) {
        if (next == keptSprites.size()) keptSprites.emplace_back();
        return display.FindSprite(name, keptSprites[next++]);
    };
    Affine2 world = transform().LocalToWorld() * SkeletonToLocal(SpriteLookup(std::ref(sprites)));
    for (auto& part : KeptMesh(display)) {
        if (!part.texture) continue;
        // Grey and alpha are written straight into the kept vertices. They do not build up from
        // frame to frame, because KeptMesh copies the vertices from the slot meshes again at each
        // drawing.
        if (grey)
            for (auto& v : part.vertices)
                v.grey = 255;
        // Fades by the context's alpha with rounding: a vertex alpha of 200 at 0.5 becomes 100. At
        // full alpha the pass over the vertices is skipped.
        if (context.alpha < 1)
            for (auto& v : part.vertices)
                v.color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(v.color.a) * context.alpha));
        context.renderer.DrawMesh(part.texture, part.vertices, part.indices, ToRender(world), context.key);
    }
}
