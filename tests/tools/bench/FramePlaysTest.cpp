#include "bench/FramePlays.h"

#include "tools/content/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game_bench;

namespace {

/// A level of six frames taking turns, drawn and not; the game's own work peaks in frame 4 (a save and a tap), and
/// so does the whole frame's time.
std::vector<LoggedFrame> Level() {
    std::vector<LoggedFrame> frames(6);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        auto& x = frames[i];
        x.drawn = i % 2 == 0;
        x.draws = static_cast<long>(i);
        x.objects = 100 + static_cast<int>(i);
        x.calls = x.drawn ? 20 : 0;
        x.vertices = x.drawn ? 900 + static_cast<int>(i) : 0;
        x.work = 0.6;
        x.frame = 20;
    }
    frames[4].saves = 1;
    frames[4].tapped = true;
    frames[4].work = 0.9;
    frames[4].frame = 24;
    return frames;
}

} // namespace

// The machine's noise falls on another frame in each play; the least over the plays keeps each frame's own time, by
// either measure, the save's frame among them, and goes through the log each play writes.
TEST(FramePlays, LeastOverPlaysKeepsTheGamesWorkAndDropsNoise) {
    TempFolder temp;
    std::vector<std::vector<LoggedFrame>> plays;
    for (std::size_t noisy : {0, 2, 4}) {
        auto play = Level();
        play[noisy].work += 1.2;
        play[noisy].frame += 9; // the rasteriser's threads waiting their turn
        WriteFrameLog(temp.path / "play", play);
        plays.push_back(ReadFrameLog(temp.path / "play"));
    }
    ASSERT_EQ(plays.front().size(), 6u);
    auto least = Least(plays);
    EXPECT_TRUE(least.sameFrames);
    EXPECT_TRUE(least.differing.empty());
    EXPECT_EQ(least.drawn, (std::vector<std::size_t>{0, 2, 4}));
    EXPECT_EQ(least.work, (std::vector<double>{0.6, 0.6, 0.9}));
    EXPECT_EQ(least.frame, (std::vector<double>{20, 20, 24}));
    EXPECT_EQ(least.otherGlyphs, 0u);
    // One play alone sees its noise as the longest frame.
    EXPECT_DOUBLE_EQ(plays[1][2].work, 1.8);
    EXPECT_DOUBLE_EQ(plays[1][2].frame, 29);
}

// A play that did anything else in a frame, or stepped fewer frames, does not line up with the others.
TEST(FramePlays, PlaysThatStepOtherFramesDoNotLineUp) {
    struct Case {
        const char* what;
        void (*change)(std::vector<LoggedFrame>&);
        std::vector<std::size_t> differing;
    };
    const Case cases[] = {
        {"a save more", [](auto& f) { f[2].saves = 1; }, {2}},
        {"a tap elsewhere", [](auto& f) { f[3].tapped = true; }, {3}},
        {"other random draws", [](auto& f) { f[1].draws += 1; }, {1}},
        {"other objects", [](auto& f) { f[5].objects += 1; }, {5}},
        {"other vertices", [](auto& f) { f[0].vertices += 4; }, {0}},
        {"other draw calls", [](auto& f) { f[2].calls += 1; }, {2}},
        {"a page first drawn later", [](auto& f) { f[4].pages = 1; }, {4}},
        {"drawn where the other was not", [](auto& f) { f[1].drawn = true; }, {1}},
        {"a frame fewer", [](auto& f) { f.pop_back(); }, {}},
    };
    for (const auto& c : cases) {
        auto other = Level();
        c.change(other);
        auto least = Least({Level(), other});
        EXPECT_FALSE(least.sameFrames) << c.what;
        EXPECT_EQ(least.differing, c.differing) << c.what;
    }
}

// Glyphs queued ahead are rasterised within a time budget, so a slower moment moves some to the next frame: the plays
// still line up, and the frames where they differ are counted.
TEST(FramePlays, GlyphsRasterisedAheadMayMoveBetweenFrames) {
    auto slower = Level();
    slower[0].glyphs = 2;
    slower[2].glyphs = 1;
    auto faster = Level();
    faster[0].glyphs = 3;
    auto least = Least({faster, slower});
    EXPECT_TRUE(least.sameFrames);
    EXPECT_EQ(least.otherGlyphs, 2u);
}
