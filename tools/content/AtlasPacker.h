#pragma once

#include <vector>

namespace content {

struct PackRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// Where one item landed: its page and its rectangle on that page.
struct Placement {
    int page = 0;
    PackRect rect;
};

struct PackedPages {
    std::vector<Placement> placements; ///< one for each input size, in input order
    std::vector<PackRect> pageSizes;   ///< w and h of each page (powers of two)
};

/// Packs rectangles onto as few power-of-two pages as it can (MaxRects, best short side fit, no
/// rotation); the items of each page are then laid as high up it as they go, when that fits them all in less of
/// the page from its upper left (a page is read only as far as its items reach). Any two placed rectangles lie at least
/// `spacing` apart; rectangles may touch the page edge. Pages are at most `maxPage` (rounded down to a power of two) on
/// a side. Throws std::invalid_argument when one item cannot fit such a page.
PackedPages PackRects(const std::vector<PackRect>& sizes, int spacing, int maxPage = 4096);

} // namespace content
