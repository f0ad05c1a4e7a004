#include "engine/render/SpriteMesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace render {

namespace {

/// One span along an axis: positions p0..p1 showing texture coordinates t0..t1.
struct Segment {
    float p0, p1, t0, t1;
};

/// Tiles a span longer than one tile would reach, stopping rather than producing a flood of quads.
constexpr int MaxTilesPerAxis = 256;

struct Painter {
    std::vector<Vertex>& vertices;
    std::vector<std::uint16_t>& indices;
    Rgba8 color;
    std::uint8_t grey;

    std::uint16_t Add(Vec2 position, Vec2 uv) {
        if (vertices.size() >= 0xFFFF) throw std::length_error("A sprite mesh has too many vertices.");
        vertices.push_back({position, uv, color, grey});
        return static_cast<std::uint16_t>(vertices.size() - 1);
    }

    void Quad(const Segment& x, const Segment& y) {
        std::uint16_t a = Add({x.p0, y.p0}, {x.t0, y.t0});
        std::uint16_t b = Add({x.p1, y.p0}, {x.t1, y.t0});
        std::uint16_t c = Add({x.p1, y.p1}, {x.t1, y.t1});
        std::uint16_t d = Add({x.p0, y.p1}, {x.t0, y.t1});
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }

    void Grid(const std::vector<Segment>& xs, const std::vector<Segment>& ys) {
        for (const Segment& y : ys)
            for (const Segment& x : xs)
                Quad(x, y);
    }
};

void AddSegment(std::vector<Segment>& out, float p0, float p1, float t0, float t1) {
    if (p1 - p0 > 1e-6f) out.push_back({p0, p1, t0, t1});
}

/// Repeats texture range t0..t1 every `tile` units over p0..p1, cropping the last repetition.
void AddTiles(std::vector<Segment>& out, float p0, float p1, float t0, float t1, float tile) {
    if (!(tile > 0) || (p1 - p0) / tile > MaxTilesPerAxis) return AddSegment(out, p0, p1, t0, t1);
    for (float p = p0; p < p1 - 1e-6f; p += tile) {
        float end = std::min(p + tile, p1);
        AddSegment(out, p, end, t0, t0 + (t1 - t0) * (end - p) / tile);
    }
}

/// The three spans of a sliced or tiled axis: fixed border, middle, fixed border.
/// Borders that don't fit shrink together so that they meet in the middle.
void AddAxis(std::vector<Segment>& out, float p0, float p1, float t0, float t1, float authored, float low, float high,
             float pixelScale, bool tileMiddle) {
    float length = p1 - p0;
    float lowLen = low * pixelScale, highLen = high * pixelScale;
    if (lowLen + highLen > length && lowLen + highLen > 0) {
        float shrink = length / (lowLen + highLen);
        lowLen *= shrink;
        highLen *= shrink;
    }
    float tLow = authored > 0 ? (t1 - t0) * low / authored : 0;
    float tHigh = authored > 0 ? (t1 - t0) * high / authored : 0;
    AddSegment(out, p0, p0 + lowLen, t0, t0 + tLow);
    float middleTile = (authored - low - high) * pixelScale;
    if (tileMiddle)
        AddTiles(out, p0 + lowLen, p1 - highLen, t0 + tLow, t1 - tHigh, middleTile);
    else
        AddSegment(out, p0 + lowLen, p1 - highLen, t0 + tLow, t1 - tHigh);
    AddSegment(out, p1 - highLen, p1, t1 - tHigh, t1);
}

void BuildLinearFill(Painter& paint, const Rect& r, const Sprite& s, const SpriteStyle& style) {
    float amount = std::clamp(style.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    Segment x{r.x, r.Right(), s.uvMin.x, s.uvMax.x};
    Segment y{r.y, r.Top(), s.uvMin.y, s.uvMax.y};
    Segment& axis = style.fillMethod == FillMethod::Horizontal ? x : y;
    bool fromHigh = style.fillOrigin == FillOrigin::Right || style.fillOrigin == FillOrigin::Top;
    float cutP = fromHigh ? axis.p1 - (axis.p1 - axis.p0) * amount : axis.p0 + (axis.p1 - axis.p0) * amount;
    float cutT = fromHigh ? axis.t1 - (axis.t1 - axis.t0) * amount : axis.t0 + (axis.t1 - axis.t0) * amount;
    if (fromHigh)
        axis.p0 = cutP, axis.t0 = cutT;
    else
        axis.p1 = cutP, axis.t1 = cutT;
    paint.Quad(x, y);
}

/// A fan around the centre. Angles are measured in the unit square, so an eighth of the amount reaches a
/// corner whatever the rectangle's aspect.
void BuildRadialFill(Painter& paint, const Rect& r, const Sprite& s, const SpriteStyle& style) {
    float amount = std::clamp(style.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    constexpr float Pi = 3.14159265358979f;
    float start = 0;
    switch (style.fillOrigin) {
    case FillOrigin::Bottom: start = -Pi / 2; break;
    case FillOrigin::Right: start = 0; break;
    case FillOrigin::Top: start = Pi / 2; break;
    case FillOrigin::Left: start = Pi; break;
    }
    float direction = style.fillClockwise ? -1.0f : 1.0f;
    float sweep = amount * 2 * Pi;

    auto at = [&](float angle) {
        float dx = std::cos(angle), dy = std::sin(angle);
        float m = std::max(std::abs(dx), std::abs(dy));
        Vec2 n{0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
        return paint.Add({r.x + n.x * r.width, r.y + n.y * r.height},
                         {s.uvMin.x + (s.uvMax.x - s.uvMin.x) * n.x, s.uvMin.y + (s.uvMax.y - s.uvMin.y) * n.y});
    };
    std::uint16_t centre =
        paint.Add({r.x + r.width / 2, r.y + r.height / 2}, {(s.uvMin.x + s.uvMax.x) / 2, (s.uvMin.y + s.uvMax.y) / 2});
    // Steps stop at each corner the sweep passes, so every triangle has a straight outer edge.
    std::uint16_t previous = at(start);
    float done = 0;
    while (done < sweep - 1e-6f) {
        float angle = start + direction * done;
        float toCorner = 0;
        float offset = std::fmod(angle - Pi / 4, Pi / 2);
        if (offset < 0) offset += Pi / 2;
        toCorner = direction > 0 ? Pi / 2 - offset : offset;
        if (toCorner < 1e-5f) toCorner = Pi / 2;
        float step = std::min(toCorner, sweep - done);
        done += step;
        std::uint16_t next = at(start + direction * done);
        paint.indices.insert(paint.indices.end(), {centre, previous, next});
        previous = next;
    }
}

} // namespace

Rect SpriteRect(const Sprite& sprite, const SpriteStyle& style) {
    if (style.rect) return *style.rect;
    Vec2 size = sprite.size * style.pixelScale;
    return {-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
}

void BuildSpriteMesh(const Sprite& sprite, const SpriteStyle& style, std::vector<Vertex>& vertices,
                     std::vector<std::uint16_t>& indices) {
    Rect r = SpriteRect(sprite, style);
    if (!(r.width > 0) || !(r.height > 0)) return;
    Painter paint{vertices, indices, ToRgba8(style.color),
                  static_cast<std::uint8_t>(std::lround(std::clamp(style.grey, 0.0f, 1.0f) * 255))};
    const Border& b = sprite.border;
    switch (style.mode) {
    case SpriteMode::Simple:
        paint.Quad({r.x, r.Right(), sprite.uvMin.x, sprite.uvMax.x}, {r.y, r.Top(), sprite.uvMin.y, sprite.uvMax.y});
        break;
    case SpriteMode::Sliced:
    case SpriteMode::Tiled: {
        bool tiled = style.mode == SpriteMode::Tiled;
        // Reused so that a steady frame allocates nothing.
        thread_local std::vector<Segment> xs, ys;
        xs.clear();
        ys.clear();
        AddAxis(xs, r.x, r.Right(), sprite.uvMin.x, sprite.uvMax.x, sprite.size.x, b.left, b.right, style.pixelScale,
                tiled);
        AddAxis(ys, r.y, r.Top(), sprite.uvMin.y, sprite.uvMax.y, sprite.size.y, b.bottom, b.top, style.pixelScale,
                tiled);
        paint.Grid(xs, ys);
        break;
    }
    case SpriteMode::Filled:
        if (style.fillMethod == FillMethod::Radial360)
            BuildRadialFill(paint, r, sprite, style);
        else
            BuildLinearFill(paint, r, sprite, style);
        break;
    }
}

namespace {

bool SameRect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

} // namespace

bool KeptSpriteMesh::Same(const Sprite& sprite, const SpriteStyle& s) const {
    // Asked for every drawable each frame, and nearly always the same: every field is compared, without a branch
    // for each, the sprite's corners, size, pivot, borders and the colour four at a time, and the answer taken once.
    using Four = float __attribute__((vector_size(16)));
    auto pair = [](Vec2 a, Vec2 b) { return Four{a.x, a.y, b.x, b.y}; };
    auto four = [](float a, float b, float c, float d) { return Four{a, b, c, d}; };
    const Border& b = sprite.border;
    // Each lane all ones where equal (an ordered comparison, as == is: a NaN differs from itself, -0 equals +0).
    auto lanes =
        (pair(uvMin, uvMax) == pair(sprite.uvMin, sprite.uvMax)) &
        (pair(size, pivot) == pair(sprite.size, sprite.pivot)) &
        (four(border.left, border.bottom, border.right, border.top) == four(b.left, b.bottom, b.right, b.top)) &
        (four(style.color.r, style.color.g, style.color.b, style.color.a) ==
         four(s.color.r, s.color.g, s.color.b, s.color.a));
    bool fields = (lanes[0] & lanes[1] & lanes[2] & lanes[3]) != 0;
    bool look = (style.mode == s.mode) & (style.pixelScale == s.pixelScale) & (style.fillMethod == s.fillMethod) &
                (style.fillOrigin == s.fillOrigin) & (style.fillAmount == s.fillAmount) &
                (style.fillClockwise == s.fillClockwise) & (style.grey == s.grey);
    return built && fields && look && SameRect(style.rect, s.rect);
}

bool KeptSpriteMesh::Build(const Sprite& sprite, const SpriteStyle& s) {
    // A build that throws leaves nothing kept, so the next one tries again.
    built = false;
    placed.Forget();
    vertices.clear();
    indices.clear();
    BuildSpriteMesh(sprite, s, vertices, indices);
    uvMin = sprite.uvMin;
    uvMax = sprite.uvMax;
    size = sprite.size;
    pivot = sprite.pivot;
    border = sprite.border;
    style = s;
    built = true;
    return true;
}

} // namespace render
