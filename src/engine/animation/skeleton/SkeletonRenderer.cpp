#include "engine/animation/skeleton/SkeletonRenderer.h"

#include "base/Errors.h"
#include "engine/animation/AnimationClock.h"
#include "engine/animation/animator/AnimatedProperties.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/core/Time.h"
#include "engine/draw/Convert.h"
#include "engine/draw/Display.h"
#include "engine/render/SpriteMesh.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

REGISTER(SkeletonRenderer)
REGISTER(SkeletonAnimation)
REGISTER(SkeletonGraphic)

namespace {
const bool colorProperty = AnimatedProperties::AddColor<SkeletonRenderer>(
    "color", [](SkeletonRenderer& s) { return s.color; }, [](SkeletonRenderer& s, Color c) { s.color = c; });
} // namespace

void SkeletonRenderer::Awake() {
    if (!rig.empty()) Try("Skeleton " + object().Name(), [this] { Initialize(false); });
}

void SkeletonRenderer::OnEnable() {
    clockId = AnimationClock::Add(*this, [this] {
        if (IsActiveAndEnabled() && !freeze) Advance(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
}

void SkeletonRenderer::OnDisable() {
    AnimationClock::Remove(clockId);
}

Shared<const SkeletonData> SkeletonRenderer::LoadData() const {
    auto base = AnimationAssets::Load<SkeletonData>(rig);
    if (clipFiles.empty()) return base;
    auto merged = MakeShared<SkeletonData>(*base);
    for (const auto& file : clipFiles) {
        auto clips = AnimationAssets::Load<SkeletonClipFile>(file);
        merged->ReadClips(clips->animations, clips->source);
    }
    return merged;
}

void SkeletonRenderer::Initialize(bool overwrite) {
    if (skeletonState && !overwrite) return;
    Build(LoadData());
}

void SkeletonRenderer::SetData(Shared<const SkeletonData> data) {
    Build(std::move(data));
}

void SkeletonRenderer::Build(Shared<const SkeletonData> data) {
    pose = std::make_shared<Skeleton>(data);
    skeletonState = std::make_shared<SkeletonState>(data);
    if (!initialSkin.empty()) pose->SetSkin(initialSkin);
    if (!animationName.empty()) skeletonState->SetAnimation(0, animationName, loop);
    skeletonState->Apply(*pose);
}

SkeletonState& SkeletonRenderer::State() const {
    if (!skeletonState) throw InvalidOperationError("The skeleton of " + object().Name() + " has no rig loaded");
    return *skeletonState;
}

Skeleton& SkeletonRenderer::Pose() const {
    State();
    return *pose;
}

Shared<SkeletonTrackEntry> SkeletonRenderer::SetAnimation(int track, std::string_view name, bool loopIt) {
    auto e = State().SetAnimation(track, name, loopIt);
    skeletonState->Apply(*pose);
    return e;
}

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
    auto keepPose = pose;
    state->Update(seconds * timeScale);
    if (state == skeletonState) state->Apply(*keepPose);
}

std::vector<SkeletonMeshPart> SkeletonRenderer::BuildMesh(const SpriteLookup& sprites) const {
    if (!pose) return {};
    auto parts = MeshOf(*pose, color, sprites);
    auto texture = TextureOverride();
    if (!texture || parts.empty()) return parts;
    std::size_t count = 0;
    for (const auto& part : parts)
        count += part.vertices.size();
    if (count > 0xFFFF) {
        for (auto& part : parts)
            part.texture = texture;
        return parts;
    }
    // One texture for all: the parts join into one, in draw order.
    SkeletonMeshPart joined{texture, {}, {}};
    for (const auto& part : parts) {
        auto base = static_cast<std::uint16_t>(joined.vertices.size());
        joined.vertices.insert(joined.vertices.end(), part.vertices.begin(), part.vertices.end());
        for (auto index : part.indices)
            joined.indices.push_back(static_cast<std::uint16_t>(base + index));
    }
    return {std::move(joined)};
}

std::vector<SkeletonMeshPart> SkeletonRenderer::MeshOf(const Skeleton& pose, Color tint, const SpriteLookup& sprites) {
    std::vector<SkeletonMeshPart> parts;
    const SkeletonData& d = pose.Data();
    SkeletonAttachment scratch;
    // One attachment's triangles at a time, in storage kept from slot to slot.
    std::vector<std::uint16_t> indices;
    for (int i = 0; i < d.slots.Count(); ++i) {
        const SkeletonAttachment* a = pose.ShownAttachment(i, scratch);
        if (!a) continue;
        const auto& slot = pose.Slots()[i];
        Color c{tint.r * slot.color.r, tint.g * slot.color.g, tint.b * slot.color.b, tint.a * slot.color.a};
        if (c.a <= 0) continue;
        const render::Sprite* sprite = sprites(a->sprite);
        if (!sprite) continue;
        if (parts.empty() || parts.back().texture != sprite->texture) parts.push_back({sprite->texture, {}, {}});
        SkeletonMeshPart& part = parts.back();
        render::SpriteStyle style;
        style.color = {c.r, c.g, c.b, c.a};
        std::size_t first = part.vertices.size();
        indices.clear();
        render::BuildSpriteMesh(*sprite, style, part.vertices, indices);
        Affine2 m = pose.Bones()[d.slots[i].bone].world * Affine2::Compose(a->position, a->rotation, a->scale);
        for (std::size_t v = first; v < part.vertices.size(); ++v) {
            auto& p = part.vertices[v].position;
            Vec2 q = m.Apply({p.x, p.y});
            p = {q.x, q.y};
        }
        for (auto index : indices)
            part.indices.push_back(static_cast<std::uint16_t>(index));
    }
    return parts;
}

Rect SkeletonRenderer::RestBounds(const SpriteLookup& sprites) const {
    if (!pose) return {};
    Skeleton rest = *pose;
    rest.SetToSetupPose();
    rest.UpdateWorld();
    return MeshBounds(MeshOf(rest, Color::White(), sprites));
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

Affine2 SkeletonRenderer::SkeletonToLocal(const SpriteLookup&) const {
    float unit = UnitsPerPixel();
    return Affine2::Compose({0, 0}, 0, {unit, unit});
}

Affine2 SkeletonGraphic::SkeletonToLocal(const SpriteLookup& sprites) const {
    if (!fitToRect) return SkeletonRenderer::SkeletonToLocal(sprites);
    auto rect = GetComponent<RectTransform>();
    if (!rect) return SkeletonRenderer::SkeletonToLocal(sprites);
    return Fit(RestBounds(sprites), rect->GetRect());
}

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
    // A drawing asks for its sprites in the order of the one before, so the n-th lookup keeps the n-th sprite found.
    SpriteLookup sprites = [this, &display, next = std::size_t{0}](std::string_view name) mutable {
        if (next == keptSprites.size()) keptSprites.emplace_back();
        return display.FindSprite(name, keptSprites[next++]);
    };
    Affine2 world = transform().LocalToWorld() * SkeletonToLocal(sprites);
    auto parts = BuildMesh(sprites);
    for (auto& part : parts) {
        if (!part.texture) continue;
        if (grey)
            for (auto& v : part.vertices)
                v.grey = 255;
        if (context.alpha < 1)
            for (auto& v : part.vertices)
                v.color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(v.color.a) * context.alpha));
        context.renderer.DrawMesh(part.texture, part.vertices, part.indices, ToRender(world), context.key);
    }
}
