#include "base/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draws(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Random::Range(0, 1000));
    return out;
}

} // namespace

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
