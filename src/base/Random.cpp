/*
 * Draws numbers from one shared Mersenne Twister, or from a replacement source, and turns raw
 * 32-bit values into ints and floats with helpers that RandomStream shares. Each stream owns a
 * generator seeded from the current seed and a hash of its name, so its draws neither advance the
 * shared sequence nor count in Draws. The shared state has no lock, so calls must not overlap
 * between threads.
 */
#include "base/Random.h"

#include <cmath>
#include <vector>

namespace {
std::uint32_t& StartSeed() {
    static std::uint32_t seed = std::random_device{}();
    return seed;
}
std::mt19937& Generator() {
    static std::mt19937 generator(StartSeed());
    return generator;
}
std::function<std::uint32_t()>& Override() {
    static std::function<std::uint32_t()> next;
    return next;
}
std::uint64_t draws = 0;
std::uint32_t Next() {
    ++draws;
    return Override() ? Override()() : static_cast<std::uint32_t>(Generator()());
}

int RangeOf(std::uint32_t raw, int a, int b) {
    if (a == b) return a;
    // The span is computed in 64 bits so that Range(INT_MIN, INT_MAX) works.
    std::int64_t span = static_cast<std::int64_t>(b) - a;
    double u = raw / 4294967296.0; // [0, 1)
    // As u stays below 1, the offset stays below the span and b is excluded. A reversed range
    // counts down from a: with u = 0.5, both (3, 7) and (7, 3) give 5.
    auto offset = static_cast<std::int64_t>(u * static_cast<double>(span < 0 ? -span : span));
    return static_cast<int>(span > 0 ? a + offset : a - offset);
}

float ValueOf(std::uint32_t raw) {
    // Keeps the top 24 bits and divides by 2^24 - 1, so a raw value of all ones gives exactly 1.
    return static_cast<float>((raw >> 8) / 16777215.0);
}
} // namespace

int Random::Range(int a, int b) {
    // Equal bounds return before Next, so they use no draw; the float overload draws even then.
    if (a == b) return a;
    return RangeOf(Next(), a, b);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

float Random::Value() {
    return ValueOf(Next());
}

void Random::Seed(std::uint32_t seed) {
    // Stored first, so that a generator built by the next line starts from this seed too. An
    // installed source stays in place, and the draw count is not reset.
    StartSeed() = seed;
    Generator().seed(seed);
}

void Random::SetSource(std::function<std::uint32_t()> next) {
    Override() = std::move(next);
}

float UnitFloat(std::uint32_t draw) {
    // One 32-bit draw fills a float's 24 bits: the draw as a float over 2^32, as the library's canonical form works
    // it out, and a draw that rounds up to 1 is kept below it.
    float u = static_cast<float>(draw) / 4294967296.0f;
    // The draw 4294967295 rounds to 2^32 as a float and would give 1.
    return u >= 1.0f ? std::nextafter(1.0f, 0.0f) : u;
}

std::uint32_t Random::CurrentSeed() {
    return StartSeed();
}

std::uint64_t Random::Draws() {
    return draws;
}

namespace {
/// FNV-1a of a stream's name, mixed with the game's seed.
std::uint32_t NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

std::mt19937 Seeded(std::uint32_t seed, std::uint32_t hash) {
    std::seed_seq seeds{seed, hash};
    return std::mt19937(seeds);
}

struct SeededAhead {
    std::uint32_t seed;
    std::uint32_t hash;
    std::mt19937 generator;
};
std::vector<SeededAhead>& Ahead() {
    static std::vector<SeededAhead> ahead;
    return ahead;
}
} // namespace

void RandomStream::SeedAhead(std::string_view name) {
    std::uint32_t seed = Random::CurrentSeed(), hash = NameHash(name);
    for (const auto& kept : Ahead())
        if (kept.seed == seed && kept.hash == hash) return;
    Ahead().push_back({seed, hash, Seeded(seed, hash)});
}

std::mt19937 RandomStream::Start(std::string_view name) {
    std::uint32_t seed = Random::CurrentSeed(), hash = NameHash(name);
    auto& ahead = Ahead();
    for (auto kept = ahead.begin(); kept != ahead.end(); ++kept) {
        if (kept->seed != seed || kept->hash != hash) continue;
        // Copied out before the erase, which destroys the entry. A second stream of that name then
        // seeds itself and starts the same sequence.
        std::mt19937 generator = kept->generator;
        ahead.erase(kept);
        return generator;
    }
    return Seeded(seed, hash);
}

RandomStream::RandomStream(std::string_view name) : generator(Start(name)) {}

int RandomStream::Range(int a, int b) {
    if (a == b) return a;
    return RangeOf(static_cast<std::uint32_t>(generator()), a, b);
}

float RandomStream::Value() {
    return ValueOf(static_cast<std::uint32_t>(generator()));
}
