#include "content/AtlasPacker.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace content {

namespace {

bool Contains(const PackRect& outer, const PackRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool Intersects(const PackRect& a, const PackRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// Where a page puts the next item: in the free space it fits most tightly (best short side), or as high up the
/// page as it goes (lowest bottom edge, then leftmost), which leaves the rows below the last item unused.
enum class Rule { BestShortSide, Topmost };

/// One page being filled. Items arrive grown by the spacing on their right and bottom, and the
/// page is grown by the same amount, so the gap is kept without wasting the far edges.
class MaxRectsBin {
public:
    MaxRectsBin(int w, int h, Rule rule) : free{{0, 0, w, h}}, rule(rule) {}

    std::optional<PackRect> Insert(int w, int h) {
        std::optional<PackRect> best;
        int bestScore = std::numeric_limits<int>::max();
        int bestTie = std::numeric_limits<int>::max();
        for (const PackRect& f : free) {
            if (f.w < w || f.h < h) continue;
            int leftW = f.w - w;
            int leftH = f.h - h;
            // Lower is better: the short side left over, the long one on a tie; or the bottom edge, then the left.
            int score = rule == Rule::Topmost ? f.y + h : std::min(leftW, leftH);
            int tie = rule == Rule::Topmost ? f.x : std::max(leftW, leftH);
            if (score < bestScore || (score == bestScore && tie < bestTie)) {
                best = PackRect{f.x, f.y, w, h};
                bestScore = score;
                bestTie = tie;
            }
        }
        if (best) Place(*best);
        return best;
    }

private:
    void Place(const PackRect& used) {
        std::vector<PackRect> next;
        for (const PackRect& f : free) {
            if (!Intersects(f, used)) {
                next.push_back(f);
                continue;
            }
            if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
            if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
        }
        free.clear();
        for (size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (size_t j = 0; j < next.size() && !inside; ++j)
                inside = i != j && Contains(next[j], next[i]) && (!Contains(next[i], next[j]) || j < i);
            if (!inside) free.push_back(next[i]);
        }
    }

    std::vector<PackRect> free;
    Rule rule;
};

/// Places as many of `order` as fit on one w x h page; returns how many were placed.
size_t FillPage(const std::vector<PackRect>& sizes, const std::vector<size_t>& order, int spacing, int w, int h,
                std::vector<PackRect>& rects, Rule rule = Rule::BestShortSide) {
    MaxRectsBin bin(w + spacing, h + spacing, rule);
    size_t placed = 0;
    for (size_t index : order) {
        std::optional<PackRect> at = bin.Insert(sizes[index].w + spacing, sizes[index].h + spacing);
        if (!at) continue;
        rects[index] = {at->x, at->y, sizes[index].w, sizes[index].h};
        ++placed;
    }
    return placed;
}

/// Power-of-two page shapes up to `maxPage`, at most 2:1, smallest area first, wider first on a tie.
std::vector<PackRect> PageShapes(int maxPage) {
    std::vector<PackRect> shapes;
    for (int w = 16; w <= maxPage; w *= 2)
        for (int h = 16; h <= maxPage; h *= 2)
            if (w >= h / 2 && h >= w / 2) shapes.push_back({0, 0, w, h});
    std::sort(shapes.begin(), shapes.end(), [](const PackRect& a, const PackRect& b) {
        long areaA = long(a.w) * a.h, areaB = long(b.w) * b.h;
        if (areaA != areaB) return areaA < areaB;
        return a.w > b.w;
    });
    return shapes;
}

} // namespace

PackedPages PackRects(const std::vector<PackRect>& sizes, int spacing, int maxPage) {
    if (maxPage < 16 || spacing < 0)
        throw std::invalid_argument("pages must be at least 16 texels, spacing not negative");
    while (maxPage & (maxPage - 1))
        maxPage &= maxPage - 1;
    for (const PackRect& s : sizes)
        if (s.w < 0 || s.h < 0 || s.w > maxPage || s.h > maxPage)
            throw std::invalid_argument(
                fmt::format("a {}x{} item cannot fit a {}x{} page", s.w, s.h, maxPage, maxPage));

    std::vector<size_t> pending(sizes.size());
    std::iota(pending.begin(), pending.end(), size_t(0));
    // Large items first: they are the hardest to place once the page fills up.
    std::sort(pending.begin(), pending.end(), [&](size_t a, size_t b) {
        int longA = std::max(sizes[a].w, sizes[a].h), longB = std::max(sizes[b].w, sizes[b].h);
        if (longA != longB) return longA > longB;
        long areaA = long(sizes[a].w) * sizes[a].h, areaB = long(sizes[b].w) * sizes[b].h;
        if (areaA != areaB) return areaA > areaB;
        return a < b;
    });

    PackedPages result;
    result.placements.resize(sizes.size());
    const std::vector<PackRect> shapes = PageShapes(maxPage);
    while (!pending.empty()) {
        long area = 0;
        for (size_t index : pending)
            area += long(sizes[index].w + spacing) * (sizes[index].h + spacing);
        std::vector<PackRect> rects(sizes.size(), PackRect{-1, -1, 0, 0});
        PackRect page = shapes.back();
        for (const PackRect& shape : shapes) {
            if (long(shape.w + spacing) * (shape.h + spacing) < area) continue;
            if (FillPage(sizes, pending, spacing, shape.w, shape.h, rects) == pending.size()) {
                page = shape;
                break;
            }
        }
        if (page.w == shapes.back().w && page.h == shapes.back().h) {
            std::fill(rects.begin(), rects.end(), PackRect{-1, -1, 0, 0});
            FillPage(sizes, pending, spacing, page.w, page.h, rects);
        }
        if (std::none_of(pending.begin(), pending.end(), [&](size_t index) { return rects[index].x >= 0; }))
            throw std::logic_error("the packer placed nothing on an empty page");
        // A page is read only as far right and down as its items reach, so the items chosen for it are laid as high
        // up as they go where that still fits them all in less of the page.
        std::vector<size_t> placed;
        for (size_t index : pending)
            if (rects[index].x >= 0) placed.push_back(index);
        auto reach = [&](const std::vector<PackRect>& laid) {
            long right = 0, bottom = 0;
            for (size_t index : placed) {
                right = std::max(right, long(laid[index].x + laid[index].w));
                bottom = std::max(bottom, long(laid[index].y + laid[index].h));
            }
            return right * bottom;
        };
        std::vector<PackRect> topmost(sizes.size(), PackRect{-1, -1, 0, 0});
        if (FillPage(sizes, placed, spacing, page.w, page.h, topmost, Rule::Topmost) == placed.size() &&
            reach(topmost) < reach(rects))
            rects = std::move(topmost);
        int pageIndex = int(result.pageSizes.size());
        result.pageSizes.push_back(page);
        std::vector<size_t> rest;
        for (size_t index : pending) {
            if (rects[index].x < 0)
                rest.push_back(index);
            else
                result.placements[index] = {pageIndex, rects[index]};
        }
        pending = std::move(rest);
    }
    return result;
}

} // namespace content
