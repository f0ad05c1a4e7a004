// Counts heap allocations made while a steady frame is drawn: after the first frames have sized the
// buffers, drawing the same scene again must allocate nothing.
#include "engine/render/RenderFixture.h"
#include "engine/text/TextPainter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The address sanitizer brings its own allocator, which a replaced operator new would fight.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PANTROVA_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef PANTROVA_COUNTS_ALLOCATIONS
#define PANTROVA_COUNTS_ALLOCATIONS 1
#endif

namespace {
// Constant-initialised, so it is ready before any static constructor allocates; atomic because the
// operators below serve every thread of the program.
std::atomic<long> allocations{0};
}

#if PANTROVA_COUNTS_ALLOCATIONS
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for exhaustion here, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// What the operator above hands out comes from malloc, so both forms of delete must give it back
// through free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace render::testing {
namespace {

TEST_F(RenderTest, ASteadyFrameAllocatesNothing) {
    // With the operators compiled out the counter stays at 0 and the ASSERT_GT below would fail,
    // so the test is skipped first.
    if (!PANTROVA_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    text::FontSet fonts;
    fonts.Add("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    text::GlyphCache cache(256);
    text::TextPainter painter(cache);
    text::LayoutOptions options;
    options.rect = {0, 0, Side, Side};
    text::TextLayout label = text::TextLayout::Build(text::RichText::Parse("Tips <u>12</u>"), fonts, options);

    auto frame = [&](int t) {
        renderer->BeginFrame();
        SpriteStyle sliced;
        sliced.mode = SpriteMode::Sliced;
        sliced.rect = Rect{0, 0, 64, 64};
        renderer->DrawSprite(Frame(), sliced, {}, {});
        renderer->PushMask(Solid("white"), {}, Place(32, 32), true);
        // Neighbours differ in texture and order (0 to 6). From frame to frame t shifts each
        // position by one, wrapping at 64 (i = 63 goes from 63 to 0), while the number of sprites
        // stays the same.
        for (int i = 0; i < 300; ++i)
            renderer->DrawSprite(Solid(i % 2 ? "red" : "blue"), {}, Place(static_cast<float>((i + t) % 64), 20),
                                 {SortingLayer::Default, i % 7});
        renderer->PopMask();
        painter.Draw(*renderer, fonts, label, text::OutlinedLook(), {}, {SortingLayer::UI, 0});
        renderer->EndFrame();
    };
    long first = allocations.load();
    frame(0);
    ASSERT_GT(allocations.load(), first) << "the first frame sizes its buffers, so the count must see it";
    frame(1);
    // Frame 1 may still allocate; only frame 2 is measured, as a difference, since the counter
    // also holds everything allocated earlier.
    long before = allocations.load();
    frame(2);
    EXPECT_EQ(allocations.load() - before, 0);
}

} // namespace
} // namespace render::testing
