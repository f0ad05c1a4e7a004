#include "base/Random.h"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}
std::function<std::uint32_t()>& Override() {
    static std::function<std::uint32_t()> next;
    return next;
}
std::uint32_t Next() {
    return Override() ? Override()() : static_cast<std::uint32_t>(Generator()());
}
} // namespace

int Random::Range(int a, int b) {
    if (a == b) return a;
    // The span is computed in 64 bits so that Range(INT_MIN, INT_MAX) works.
    std::int64_t span = static_cast<std::int64_t>(b) - a;
    double u = Next() / 4294967296.0; // [0, 1)
    auto offset = static_cast<std::int64_t>(u * static_cast<double>(span < 0 ? -span : span));
    return static_cast<int>(span > 0 ? a + offset : a - offset);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

float Random::Value() {
    return static_cast<float>((Next() >> 8) / 16777215.0);
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

void Random::SetSource(std::function<std::uint32_t()> next) {
    Override() = std::move(next);
}
