#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "engine/animation/tween/AnimationCurve.h"
#include "engine/draw/KeptSprite.h"
#include "engine/draw/Renderable.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

enum class ParticleShape { Point, Circle, Cone, Box };
ENUM_NAMES(ParticleShape, Point, Circle, Cone, Box)

/// Where particles live once emitted: moving with the system, or left behind in the world.
enum class ParticleSpace { Local, World };
ENUM_NAMES(ParticleSpace, Local, World)

/// A value picked evenly between min and max for each particle.
struct FloatRange {
    float min = 0, max = 0;
    RECORD(FloatRange, min, max)
};
struct ColorRange {
    Color min, max;
    RECORD(ColorRange, min, max)
};
struct ParticleBurst {
    float time = 0;
    int count = 10;
    RECORD(ParticleBurst, time, count)
};
struct ColorKey {
    float time = 0;
    Color color;
    RECORD(ColorKey, time, color)
};

/// Emits and simulates sprite particles and draws them batched in its sorting layer and order.
/// Sizes, speeds and gravity are in the object's local units; angles in degrees. The shape
/// points up (+y): a cone opens around it, a box and a circle emit from their area.
class ParticleSystem : public Renderable {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        /// Degrees a second the particle turns by.
        float spin = 0;
        Color color;
    };

    void Play();
    /// Stops emitting; live particles run out, or go at once with `clear`.
    void Stop(bool clear = false);
    void Clear();
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    /// Seconds into the current cycle.
    float Time() const { return cycleTime; }

    /// Moves the system on by `seconds`: emission, then motion and ageing.
    void Advance(float seconds);
    /// Quads of the live particles in local units (world units for a world simulation).
    void BuildMesh(const render::Sprite& sprite, std::vector<render::Vertex>& vertices,
                   std::vector<std::uint16_t>& indices) const;
    void Draw(DrawContext& context) override;
    render::SortKey SortingKey() const override { return render::SortKey::Named(sortingLayerName, sortingOrder); }
    bool Visible() const override { return !particles.empty(); }

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{1, 1};
    FloatRange startSize{0.2f, 0.2f};
    FloatRange startRotation{0, 0};
    /// Degrees a second each particle turns by, picked per particle (confetti tumbling as it falls).
    FloatRange rotationSpeed{0, 0};
    ColorRange startColor;
    Vec2 gravity;
    float rateOverTime = 10;
    List<ParticleBurst> bursts;
    /// Colour multiplier over each particle's life (time 0..1); empty keeps the start colour.
    List<ColorKey> colorOverLife;
    /// Size multiplier over each particle's life (time 0..1); empty keeps the start size.
    List<CurveKey> sizeOverLife;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 0.1f;
    float angle = 25;
    Vec2 boxSize{1, 1};
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;
    bool unscaledTime = false;
    /// Seeds the system's own random numbers; 0 takes a seed from the game's random source.
    std::uint32_t randomSeed = 0;
    std::string sprite;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

protected:
    /// Plays when `playOnAwake`; disabling stops and clears.
    void OnEnable() override;
    void OnDisable() override;

private:
    float Pick(const FloatRange& r);
    void Spawn();
    Color LifeColor(float t) const;

    std::vector<Particle> particles;
    /// The look and the triangles of the last drawing, kept so that a drawing neither searches nor allocates.
    KeptSprite keptLook;
    std::vector<render::Vertex> meshVertices;
    std::vector<std::uint16_t> meshIndices;
    /// The size curve, sorted, and the keys it was made from: made again only when they change.
    const AnimationCurve& SizeCurve() const;
    mutable AnimationCurve sizes;
    mutable List<CurveKey> sizesFrom;
    std::mt19937 random;
    bool seeded = false;
    bool playing = false;
    bool fresh = false;
    float cycleTime = 0;
    float emitCarry = 0;
    std::uint64_t clockId = 0;

    AUTHORED(ParticleSystem, duration, looping, playOnAwake, startLifetime, startSpeed, startSize, startRotation,
             rotationSpeed, startColor, gravity, rateOverTime, bursts, colorOverLife, sizeOverLife, shape, radius,
             angle, boxSize, simulationSpace, maxParticles, unscaledTime, randomSeed, sprite, sortingLayerName,
             sortingOrder)
    FIELD_MARKS(ParticleSystem, Sprite(sprite))
    OPERATIONS(ParticleSystem, Play, Clear)
};
