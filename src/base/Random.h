#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <string_view>

/// The game's one source of random numbers. Tests seed it or replace it.
class Random {
public:
    /// An integer in [a, b): never b unless a equals b.
    static int Range(int a, int b);
    /// A float in [a, b], both ends included.
    static float Range(float a, float b);
    /// A float in [0, 1].
    static float Value();
    static void Seed(std::uint32_t seed);
    /// Replaces the generator by `next`, which returns uniform 32-bit values; empty restores it.
    static void SetSource(std::function<std::uint32_t()> next);
    /// The seed given last, or the one the game started with.
    static std::uint32_t CurrentSeed();
    /// The numbers drawn from the game's sequence so far (by either source): a seeded run that steps the same
    /// frames draws the same number in each.
    static std::uint64_t Draws();
};

/// A float in [0, 1) from one 32-bit draw: the same number as `std::uniform_real_distribution<float>(0, 1)` makes of
/// that draw, without the logarithms its library works out again at every draw.
float UnitFloat(std::uint32_t draw);

/// A sequence of its own, for draws whose number follows the clock rather than the game's steps (the passers-by
/// in front of the restaurant, for one): they leave the game's sequence as it was. It starts from the game's seed
/// and its name, so a seeded run repeats it too; neither a later `Random::Seed` nor `Random::SetSource` changes it.
class RandomStream {
public:
    explicit RandomStream(std::string_view name);
    /// Seeds, for the game's present seed, the sequence that a stream of that name made later would start with, so
    /// that its making copies it instead of seeding (a seeding costs about as much as a frame's update). A stream made
    /// after `Random::Seed` has given another seed seeds itself as before.
    static void SeedAhead(std::string_view name);
    /// An integer in [a, b): never b unless a equals b.
    int Range(int a, int b);
    /// A float in [0, 1].
    float Value();

private:
    static std::mt19937 Start(std::string_view name);
    std::mt19937 generator;
};
