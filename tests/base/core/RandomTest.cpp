#include "base/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

std::vector<int> Draws(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Random::Range(0, 1000));
    return out;
}

/// Hands out the draws it is given, as a generator of the whole 32-bit range.
struct GivenDraws {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type draw;
    result_type operator()() const { return draw; }
};

} // namespace

// The particles draw their numbers this way: a seeded system's particles must stay where they were.
TEST(UnitFloat, MakesWhatTheStandardDistributionMakesOfEachDraw) {
    for (std::uint32_t draw : {0u, 1u, 255u, 256u, 1u << 24, (1u << 24) + 1, 0x7fffffffu, 0x80000000u, 0xffffff7fu,
                               0xffffff80u, 0xfffffffeu, 0xffffffffu}) {
        GivenDraws given{draw};
        EXPECT_EQ(UnitFloat(draw), std::uniform_real_distribution<float>(0, 1)(given)) << "draw " << draw;
    }
    std::mt19937 ours(7), theirs(7);
    for (int i = 0; i < 100000; ++i) {
        float u = UnitFloat(static_cast<std::uint32_t>(ours()));
        ASSERT_EQ(u, std::uniform_real_distribution<float>(0, 1)(theirs)) << "draw " << i;
        ASSERT_LT(u, 1.0f);
    }
}

TEST(RandomStream, DrawsLeaveTheGameSequenceAsItWasAndRepeatWithTheSeed) {
    Random::Seed(42);
    auto plain = Draws(8);

    Random::Seed(42);
    RandomStream walkers("passers-by");
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(walkers.Range(0, 1000));
        EXPECT_EQ(Random::Range(0, 1000), plain[i]) << "draw " << i;
    }

    Random::Seed(42);
    RandomStream again("passers-by");
    RandomStream other("someone else");
    std::vector<int> repeated, named;
    for (int i = 0; i < 8; ++i) {
        repeated.push_back(again.Range(0, 1000));
        named.push_back(other.Range(0, 1000));
    }
    EXPECT_EQ(repeated, first);
    EXPECT_NE(named, first);

    Random::Seed(43);
    RandomStream reseeded("passers-by");
    std::vector<int> moved;
    for (int i = 0; i < 8; ++i)
        moved.push_back(reseeded.Range(0, 1000));
    EXPECT_NE(moved, first);
}

TEST(RandomStream, SeededAheadDrawsAsOneSeededAtItsMakingForTheSeedItIsMadeUnder) {
    auto drawsOf = [](RandomStream& stream) {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i)
            out.push_back(stream.Range(0, 1000));
        return out;
    };
    Random::Seed(42);
    RandomStream plain("barks");
    auto expected = drawsOf(plain);
    Random::Seed(43);
    RandomStream plainOther("barks");
    auto expectedOther = drawsOf(plainOther);

    // Made under the seed it was seeded ahead for, and again once that copy has been taken.
    Random::Seed(42);
    RandomStream::SeedAhead("barks");
    RandomStream::SeedAhead("barks");
    RandomStream ahead("barks");
    EXPECT_EQ(drawsOf(ahead), expected);
    RandomStream after("barks");
    EXPECT_EQ(drawsOf(after), expected);

    // The game's seed changed in between: the stream follows the seed it is made under.
    RandomStream::SeedAhead("barks");
    Random::Seed(43);
    RandomStream moved("barks");
    EXPECT_EQ(drawsOf(moved), expectedOther);
}
