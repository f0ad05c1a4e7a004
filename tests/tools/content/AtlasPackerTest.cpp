/*
 * Checks PackRects by the rules its result must keep rather than by exact coordinates, so the
 * tests leave the placing strategy open. ExpectSoundPacking holds those rules, and each test that
 * looks at placements passes through it; the others look at page sizes or exceptions. Sizes go in
 * with x and y zero and come back as one placement per item, in input order, with a page index and
 * a rectangle.
 */
#include "content/AtlasPacker.h"

#include <gtest/gtest.h>

#include <random>

using content::PackRect;
using content::PackRects;

namespace {

// Clearing the lowest set bit leaves zero only for a power of two: 128 & 127 is 0, while 96 & 95
// is 64. The test v > 0 is needed because 0 & -1 is 0 as well.
bool IsPowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

/// Every item placed inside its page, and any two on one page at least `spacing` apart.
void ExpectSoundPacking(const std::vector<PackRect>& sizes, const content::PackedPages& packed, int spacing) {
    // Placement i belongs to sizes[i], so the counts must agree before the loop indexes both. A
    // failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(packed.placements.size(), sizes.size());
    for (const PackRect& page : packed.pageSizes) {
        EXPECT_TRUE(IsPowerOfTwo(page.w)) << page.w;
        EXPECT_TRUE(IsPowerOfTwo(page.h)) << page.h;
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto& a = packed.placements[i];
        ASSERT_GE(a.page, 0);
        ASSERT_LT(a.page, int(packed.pageSizes.size()));
        EXPECT_EQ(a.rect.w, sizes[i].w);
        EXPECT_EQ(a.rect.h, sizes[i].h);
        EXPECT_GE(a.rect.x, 0);
        EXPECT_GE(a.rect.y, 0);
        EXPECT_LE(a.rect.x + a.rect.w, packed.pageSizes[size_t(a.page)].w);
        EXPECT_LE(a.rect.y + a.rect.h, packed.pageSizes[size_t(a.page)].h);
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            const auto& b = packed.placements[j];
            if (a.page != b.page) continue;
            // A gap on one axis is enough. With spacing 2, an item at x 0 and 30 wide lets its
            // neighbour start at x 32 (0 + 30 + 2 <= 32) but not at 31.
            bool apart = a.rect.x + a.rect.w + spacing <= b.rect.x || b.rect.x + b.rect.w + spacing <= a.rect.x ||
                         a.rect.y + a.rect.h + spacing <= b.rect.y || b.rect.y + b.rect.h + spacing <= a.rect.y;
            EXPECT_TRUE(apart) << "items " << i << " and " << j << " are closer than " << spacing;
        }
    }
}

std::vector<PackRect> RandomSizes(unsigned seed, int count, int low, int high) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(low, high);
    std::vector<PackRect> sizes;
    for (int i = 0; i < count; ++i)
        sizes.push_back({0, 0, side(random), side(random)});
    return sizes;
}

} // namespace

TEST(AtlasPacker, PlacesEveryItemApartOnPowerOfTwoPages) {
    struct Case {
        const char* what;
        std::vector<PackRect> sizes;
        int spacing;
    } cases[] = {
        {"one item", {{0, 0, 30, 20}}, 2},
        {"same sizes", std::vector<PackRect>(40, PackRect{0, 0, 16, 16}), 2},
        {"mixed small and large", RandomSizes(7, 120, 3, 200), 2},
        {"thin strips", {{0, 0, 500, 3}, {0, 0, 3, 500}, {0, 0, 250, 3}, {0, 0, 3, 250}}, 4},
        {"no spacing", RandomSizes(11, 60, 1, 64), 0},
        {"empty items", {{0, 0, 0, 0}, {0, 0, 10, 10}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content::PackedPages packed = PackRects(c.sizes, c.spacing);
        ExpectSoundPacking(c.sizes, packed, c.spacing);
        // No page limit is passed, so each case has to fit one page under the default limit.
        EXPECT_EQ(packed.pageSizes.size(), 1u);
    }
}

TEST(AtlasPacker, ChoosesASmallPageThatIsNotWasteful) {
    // Sixteen 30x30 items with 2 spacing fill a 128x128 page exactly (4 x 32 - 2 fits in 128).
    content::PackedPages packed = PackRects(std::vector<PackRect>(16, PackRect{0, 0, 30, 30}), 2);
    ASSERT_EQ(packed.pageSizes.size(), 1u);
    EXPECT_EQ(packed.pageSizes[0].w, 128);
    EXPECT_EQ(packed.pageSizes[0].h, 128);
}

TEST(AtlasPacker, OverflowGoesOnFurtherPages) {
    // Sides from 20 to 90 average about 55, so fifty items cover roughly 150,000 texels against
    // the 65,536 of a 256x256 page.
    std::vector<PackRect> sizes = RandomSizes(3, 50, 20, 90);
    content::PackedPages packed = PackRects(sizes, 2, 256);
    ExpectSoundPacking(sizes, packed, 2);
    EXPECT_GT(packed.pageSizes.size(), 1u);
    for (const PackRect& page : packed.pageSizes) {
        EXPECT_LE(page.w, 256);
        EXPECT_LE(page.h, 256);
    }
}

TEST(AtlasPacker, RejectsAnItemLargerThanAPage) {
    EXPECT_THROW(PackRects({{0, 0, 10, 10}, {0, 0, 300, 10}}, 2, 256), std::invalid_argument);
    // Spacing counts between items, not at the page's edge: charged there, 256 + 2 would exceed
    // the limit.
    EXPECT_NO_THROW(PackRects({{0, 0, 256, 256}}, 2, 256));
}

TEST(AtlasPacker, LaysAPagesItemsAsHighUpAsTheyGo) {
    // A page is read only as far as its items reach. Items that fill half of the smallest page that takes them
    // reach no further than they need: well within three quarters of it, not spread over all of it.
    struct Case {
        const char* what;
        std::vector<PackRect> sizes;
    } cases[] = {
        {"same sizes", std::vector<PackRect>(33, PackRect{0, 0, 62, 62})},
        {"wide and tall",
         [] {
             std::vector<PackRect> sizes(12, PackRect{0, 0, 126, 62});
             sizes.insert(sizes.end(), 5, PackRect{0, 0, 62, 126});
             return sizes;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content::PackedPages packed = PackRects(c.sizes, 2);
        ExpectSoundPacking(c.sizes, packed, 2);
        ASSERT_EQ(packed.pageSizes.size(), 1u);
        long area = 0;
        int right = 0, bottom = 0;
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            area += long(c.sizes[i].w + 2) * (c.sizes[i].h + 2);
            right = std::max(right, packed.placements[i].rect.x + packed.placements[i].rect.w);
            bottom = std::max(bottom, packed.placements[i].rect.y + packed.placements[i].rect.h);
        }
        long page = long(packed.pageSizes[0].w) * packed.pageSizes[0].h;
        // The 33 cells of 64x64 make 135,168 texels, just over the 131,072 of a 512x256 page, so a
        // page of 262,144 is about 52% full. Eight columns by five rows then reach 510x318, or 62%
        // of it.
        EXPECT_LT(area, page * 6 / 10) << "the case leaves its page less room than it should";
        EXPECT_LT(long(right) * bottom, page * 3 / 4)
            << "items of " << area << " reach " << right << "x" << bottom << " of a page of " << page;
    }
}
