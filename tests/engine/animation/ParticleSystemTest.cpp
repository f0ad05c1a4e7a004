/*
 * Steps particle systems through the engine's own frame loop and checks what they hold and draw
 * after a known time. Make builds a system from fixed settings, and Frames advances the whole
 * engine, so systems made side by side share the same steps. Where a test needs other settings, it
 * stops and empties the system first.
 */
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {
void Frames(int n, float seconds = 0.125f) {
    for (int i = 0; i < n; ++i)
        Engine::RunFrame(seconds);
}

// The object stays inactive until the settings are in place, because activating it starts
// emission. A rate of 8 gives one particle per eighth-second frame.
Ref<ParticleSystem> Make(std::uint32_t seed = 7) {
    auto o = Object::Create("Sparks");
    o->SetActive(false);
    auto p = o->AddComponent<ParticleSystem>();
    p->randomSeed = seed;
    p->rateOverTime = 8;
    p->startLifetime = {0.5f, 0.5f};
    p->startSpeed = {1, 2};
    p->duration = 1;
    p->looping = false;
    o->SetActive(true);
    return p;
}

TEST(ParticleSystem, RateAndLifetimeSetTheCount) {
    auto p = Make();
    Frames(4); // 0.5 s: 4 emitted, the first just expired
    EXPECT_EQ(p->ParticleCount(), 3);
    Frames(4); // the cycle ends: emission stops
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsAlive());
    // Half a second more outlasts the last particle's 0.5 s life.
    Frames(4);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
}

TEST(ParticleSystem, BurstsLoopsAndTheCap) {
    auto p = Make();
    p->Stop(true);
    p->rateOverTime = 0;
    p->bursts = {{0, 30}, {0.5f, 5}};
    p->maxParticles = 20;
    p->looping = true;
    // Ten seconds of life outlasts the test, so only bursts, the cap and Clear change the count.
    p->startLifetime = {10, 10};
    p->Play();
    Frames(1);
    EXPECT_EQ(p->ParticleCount(), 20);
    p->Clear();
    Frames(4); // crosses 0.5
    EXPECT_EQ(p->ParticleCount(), 5);
    // Time goes from 0.625 to 1.125, past the 1 s duration. The 5 alive plus 30 would be 35, so
    // the cap holds at 20.
    Frames(4); // the next cycle's burst at 0, capped again
    EXPECT_EQ(p->ParticleCount(), 20);
}

TEST(ParticleSystem, FixedSeedRepeatsAndGravityPulls) {
    auto a = Make(11);
    auto b = Make(11);
    a->gravity = b->gravity = {0, -10};
    a->rotationSpeed = b->rotationSpeed = {90, 90};
    Frames(3);
    ASSERT_EQ(a->ParticleCount(), b->ParticleCount());
    ASSERT_GT(a->ParticleCount(), 0);
    for (int i = 0; i < a->ParticleCount(); ++i) {
        EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
        EXPECT_LT(a->Particles()[i].velocity.y, 2);
        // Each particle has turned by its spin for as long as it has lived.
        EXPECT_NEAR(a->Particles()[i].rotation, 90 * a->Particles()[i].age, 1e-3f);
    }
}

TEST(ParticleSystem, WorldSimulationLeavesParticlesBehind) {
    auto p = Make();
    p->Stop(true);
    p->simulationSpace = ParticleSpace::World;
    // With no speed and a point shape, only the emitter's place at emission sets the position.
    p->startSpeed = {0, 0};
    p->shape = ParticleShape::Point;
    p->transform().localPosition = {5, 0, 0};
    p->Emit(1);
    p->transform().localPosition = {0, 0, 0};
    Frames(1);
    EXPECT_NEAR(p->Particles()[0].position.x, 5, 1e-5);

    render::Sprite look;
    look.size = {20, 10};
    std::vector<render::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    p->colorOverLife = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
    p->BuildMesh(look, vertices, indices);
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(indices.size(), 6u);
    EXPECT_NEAR(vertices[1].position.x - vertices[0].position.x, 0.4f, 1e-5); // twice as wide as high
    // A quarter of the life has passed (0.125 of 0.5 s), so alpha is near 0.75.
    EXPECT_LT(vertices[0].color.a, 255);
}

TEST(ParticleSystem, ASizeCurveChangedBetweenDrawingsSizesTheNextOne) {
    auto p = Make();
    p->Stop(true);
    p->Emit(1);
    render::Sprite look;
    look.size = {10, 10};
    auto width = [&](float scale) {
        // A flat curve makes the width independent of the particle's age.
        p->sizeOverLife = {{0, scale}, {1, scale}};
        std::vector<render::Vertex> vertices;
        std::vector<std::uint16_t> indices;
        p->BuildMesh(look, vertices, indices);
        return vertices[1].position.x - vertices[0].position.x;
    };
    float twice = width(2), thrice = width(3);
    EXPECT_NEAR(thrice / twice, 1.5f, 1e-5);
    EXPECT_NEAR(width(2), twice, 1e-6);
}
} // namespace
