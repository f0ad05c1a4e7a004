/*
 * Emits particles, moves and ages them, and draws the live ones as one mesh of quads. While the
 * component is enabled, a callback on the animation clock calls Advance, which turns bursts and
 * the steady rate into Emit calls, then moves the particles and removes those past their lifetime.
 * Draw reads what Advance left, has BuildMesh make the quads and hands them to the renderer.
 * Random values come from the system's own generator, which Play or Emit seeds once before the
 * first Spawn. Particles already alive keep moving after emission stops.
 */
#include "engine/animation/particles/ParticleSystem.h"

#include "base/Random.h"
#include "engine/animation/AnimationClock.h"
#include "engine/core/Time.h"
#include "engine/draw/Convert.h"
#include "engine/draw/Display.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <cstring>

REGISTER(ParticleSystem)

namespace {
/// One mesh of 16-bit indices holds this many quads.
constexpr int MeshLimit = 16000;

Affine2 LocalToWorld(const Component& c) {
    return c.transform().LocalToWorld();
}
} // namespace

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
    // The callback holds `this`, so OnDisable has to remove it by the id kept here.
    clockId = AnimationClock::Add(*this, [this] {
        if (IsActiveAndEnabled()) Advance(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
}

void ParticleSystem::OnDisable() {
    AnimationClock::Remove(clockId);
    Stop(true);
}

// Starts a new cycle only from the stopped state; while playing, a call changes nothing. A restart
// does not seed again, so it carries on the random sequence instead of repeating it.
void ParticleSystem::Play() {
    if (!seeded) {
        random.seed(randomSeed != 0 ? randomSeed : static_cast<std::uint32_t>(Random::Range(1, 0x7fffffff)));
        seeded = true;
    }
    if (!playing) {
        cycleTime = 0;
        emitCarry = 0;
        fresh = true;
    }
    playing = true;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles.clear();
}

// Takes one number from the generator even when min equals max. With a fixed seed, the order of
// Pick calls therefore decides which value each property gets, and adding or moving a call changes
// every later particle.
float ParticleSystem::Pick(const FloatRange& r) {
    float u = UnitFloat(static_cast<std::uint32_t>(random()));
    return r.min + (r.max - r.min) * u;
}

void ParticleSystem::Emit(int count) {
    if (!seeded) {
        random.seed(randomSeed != 0 ? randomSeed : static_cast<std::uint32_t>(Random::Range(1, 0x7fffffff)));
        seeded = true;
    }
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Spawn() {
    // A full system drops the particle before any random draw. MeshLimit holds whatever
    // maxParticles says: 16000 quads of 4 vertices make 64000, within the 65536 that a 16-bit
    // index can reach.
    if (static_cast<int>(particles.size()) >= std::min(maxParticles, MeshLimit)) return;
    Particle p;
    float speed = Pick(startSpeed);
    float turn = Pick({0, 2 * Pi});
    Vec2 dir{0, 1};
    switch (shape) {
    case ParticleShape::Point: dir = {std::cos(turn), std::sin(turn)}; break;
    case ParticleShape::Circle: {
        // The square root spreads particles evenly over the disc's area. With radius 1, a pick of
        // 0.25 gives r = 0.5, so a quarter of them fall in the inner quarter of the area; without
        // it they would crowd the centre.
        float r = radius * std::sqrt(Pick({0, 1}));
        dir = {std::cos(turn), std::sin(turn)};
        p.position = dir * r;
        break;
    }
    case ParticleShape::Cone: {
        // `angle` is measured to each side of up, so 25 opens a cone 50 degrees wide. A spread of
        // 0 gives the direction (0, 1).
        float spread = Pick({-angle, angle}) * Deg2Rad;
        dir = {-std::sin(spread), std::cos(spread)};
        p.position = {Pick({-radius, radius}), 0};
        break;
    }
    case ParticleShape::Box:
        p.position = {Pick({-boxSize.x / 2, boxSize.x / 2}), Pick({-boxSize.y / 2, boxSize.y / 2})};
        break;
    }
    p.velocity = dir * speed;
    // World particles are placed once, at birth, so later moves of the object leave them behind.
    // Draw must then not apply the object's transform again.
    if (simulationSpace == ParticleSpace::World) {
        Affine2 m = LocalToWorld(*this);
        p.position = m.Apply(p.position);
        p.velocity = m.ApplyVector(p.velocity);
    }
    // BuildMesh divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(1e-3f, Pick(startLifetime));
    p.size = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.spin = Pick(rotationSpeed);
    // One pick serves all channels, so the colour lies on the blend between the two ends.
    float u = Pick({0, 1});
    p.color = Lerp(startColor.min, startColor.max, u);
    particles.push_back(p);
}

void ParticleSystem::Advance(float seconds) {
    if (seconds < 0) seconds = 0;
    if (playing) {
        float from = cycleTime;
        float to = cycleTime + seconds;
        // The step covers times after `from` up to and including `to`, so a burst on the border
        // between two steps goes out once. The second test handles the wrap: with duration 5, a
        // step from 4.9 to 5.1 emits a looping burst of time 0, because 0 + 5 lies inside it.
        for (const auto& b : bursts)
            // Bursts at time 0 go out with the first step.
            if ((b.time > from || (fresh && b.time == from)) && b.time <= to)
                Emit(b.count);
            else if (looping && duration > 0 && b.time + duration > from && b.time + duration <= to)
                Emit(b.count);
        float emitting = seconds;
        // The last step of a single run emits only for the part before the end: with duration 5, a
        // step from 4.9 to 5.2 counts 0.1 seconds.
        if (!looping && to > duration) emitting = std::max(0.0f, duration - std::max(from, 0.0f));
        // The fraction is carried to the next step, or low rates would never emit. At 10 a second
        // and steps of 0.04, the carry goes 0.4, 0.8, 1.2; the third step emits one and keeps 0.2.
        emitCarry += rateOverTime * emitting;
        int count = static_cast<int>(std::floor(emitCarry));
        emitCarry -= static_cast<float>(count);
        Emit(count);
        cycleTime = to;
        fresh = false;
        if (duration > 0 && cycleTime >= duration) {
            if (looping)
                cycleTime = std::fmod(cycleTime, duration);
            else
                playing = false;
        }
    }
    // Particles emitted above also take this whole step. Velocity changes before position, so
    // gravity already counts in the same step's movement.
    for (auto& p : particles) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    // Survivors have an age below their lifetime, which keeps the life fraction in BuildMesh under
    // 1.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Expects the keys in ascending time. Times outside them take the first or last colour, and the
// strict comparison below passes over keys of equal time, so no blend runs over an empty interval.
Color ParticleSystem::LifeColor(float t) const {
    if (colorOverLife.empty()) return Color::White();
    if (t <= colorOverLife.front().time) return colorOverLife.front().color;
    for (int i = 0; i + 1 < colorOverLife.Count(); ++i)
        if (t < colorOverLife[i + 1].time)
            return Lerp(colorOverLife[i].color, colorOverLife[i + 1].color,
                        InverseLerp(colorOverLife[i].time, colorOverLife[i + 1].time, t));
    return colorOverLife.back().color;
}

const AnimationCurve& ParticleSystem::SizeCurve() const {
    // Made again only when the keys differ from those it was made from, to the bit.
    bool same = sizesFrom.Count() == sizeOverLife.Count() &&
                (sizeOverLife.empty() ||
                 std::memcmp(sizesFrom.data(), sizeOverLife.data(), sizeOverLife.size() * sizeof(CurveKey)) == 0);
    if (!same) {
        sizes = AnimationCurve(sizeOverLife);
        sizesFrom = sizeOverLife;
    }
    return sizes;
}

// Appends to both lists, and the new indices count from the vertices already there.
void ParticleSystem::BuildMesh(const render::Sprite& look, std::vector<render::Vertex>& vertices,
                               std::vector<std::uint16_t>& indices) const {
    const AnimationCurve& curve = SizeCurve();
    float aspect = look.size.y > 0 ? look.size.x / look.size.y : 1;
    const std::size_t firstVertex = vertices.size(), firstIndex = indices.size();
    vertices.resize(firstVertex + 4 * particles.size());
    indices.resize(firstIndex + 6 * particles.size());
    render::Vertex* vertex = vertices.data() + firstVertex;
    std::uint16_t* index = indices.data() + firstIndex;
    const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const render::Vec2 uvs[4] = {look.uvMin, {look.uvMax.x, look.uvMin.y}, look.uvMax, {look.uvMin.x, look.uvMax.y}};
    auto base = static_cast<std::uint16_t>(firstVertex);
    for (const auto& p : particles) {
        float t = p.age / p.lifetime;
        float size = p.size * (sizeOverLife.empty() ? 1 : curve.Evaluate(t));
        Color life = LifeColor(t);
        Color c{p.color.r * life.r, p.color.g * life.g, p.color.b * life.b, p.color.a * life.a};
        render::Rgba8 rgba = render::ToRgba8({c.r, c.g, c.b, c.a});
        // Size is the height and the sprite's aspect sets the width: a 2 by 1 sprite at size 0.2
        // is drawn 0.4 wide.
        Affine2 m = Affine2::Compose(p.position, p.rotation, {size * aspect, size});
        for (int k = 0; k < 4; ++k) {
            Vec2 q = m.Apply(corners[k]);
            *vertex++ = {{q.x, q.y}, uvs[k], rgba, 0, {}};
        }
        for (int k : {0, 1, 2, 0, 2, 3})
            *index++ = static_cast<std::uint16_t>(base + k);
        base = static_cast<std::uint16_t>(base + 4);
    }
}

void ParticleSystem::Draw(DrawContext& context) {
    if (particles.empty()) return;
    const render::Sprite* look = context.display.FindSprite(sprite, keptLook);
    if (!look || !look->texture) return;
    meshVertices.clear();
    meshIndices.clear();
    BuildMesh(*look, meshVertices, meshIndices);
    if (context.alpha < 1)
        for (auto& v : meshVertices)
            v.color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(v.color.a) * context.alpha));
    Affine2 m = simulationSpace == ParticleSpace::World ? Affine2{} : LocalToWorld(*this);
    context.renderer.DrawMesh(look->texture, meshVertices, meshIndices, ToRender(m), context.key);
}
