#pragma once
#include <cstdint>
#include <functional>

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
};
