/*
 * Turns a running game into one contact sheet of small, time-stamped pictures. `Tick` adds up
 * frame time and says when a picture is due; `Add` then shrinks the screen and stores it with the
 * clock as it stands, so a frame's `Tick` has to come before its `Add`. `Sheet` lays the stored
 * tiles out row by row in the order they were added, and `Write` saves that sheet to the path
 * given at construction.
 */
#include "playtest/Film.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {
// Digits and the colon, five rows of three pixels each, the top row in the highest bits.
constexpr std::array<unsigned, 11> glyphs = {
    0b111101101101111, 0b010110010010111, 0b111001111100111, 0b111001111001111, 0b101101111001001, 0b111100111001111,
    0b111100111101111, 0b111001010010010, 0b111101111101111, 0b111101111001111, 0b000010000010000,
};
constexpr int glyphScale = 3;
constexpr int gap = 4;
constexpr std::uint8_t ink[] = {0x4A, 0x26, 0x38};

// Clips the rectangle to the image, so a caption wider than the room left is cut off instead of
// writing past the pixels.
void Fill(render::Image& image, int x0, int y0, int w, int h, const std::uint8_t* rgb) {
    for (int y = std::max(0, y0); y < std::min(image.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width, x0 + w); ++x) {
            auto* p = image.At(x, y);
            p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 255;
        }
}

// "m:ss" at (x, y), white on an ink box.
void Caption(render::Image& image, int x, int y, double seconds) {
    // Rounding comes before the split into minutes and seconds, so 59.6 reads "1:00" and not
    // "0:60".
    int whole = static_cast<int>(std::lround(seconds));
    std::string text = std::to_string(whole / 60) + ":" + (whole % 60 < 10 ? "0" : "") + std::to_string(whole % 60);
    const int advance = 4 * glyphScale;
    Fill(image, x, y, static_cast<int>(text.size()) * advance + 2 * glyphScale, 7 * glyphScale, ink);
    const std::uint8_t white[] = {255, 255, 255};
    int cx = x + 2 * glyphScale;
    for (char c : text) {
        // Bit 14 is the top left pixel and bit 0 the bottom right; row 1, column 2 tests bit 9.
        unsigned bits = glyphs[c == ':' ? 10 : static_cast<std::size_t>(c - '0')];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (bits & (1u << (14 - (row * 3 + col))))
                    Fill(image, cx + col * glyphScale, y + glyphScale + row * glyphScale, glyphScale, glyphScale,
                         white);
        cx += advance;
    }
}
} // namespace

// Averages each block of `factor` by `factor` pixels into one. Columns and rows left over at the
// right and bottom are dropped: 1000 pixels at factor 3 give 333.
render::Image Shrink(const render::Image& screen, int factor) {
    factor = std::max(1, factor);
    render::Image out{screen.width / factor, screen.height / factor, {}};
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    const int area = factor * factor;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            std::array<int, 4> sum{};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const auto* p = screen.At(x * factor + dx, y * factor + dy);
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p[c];
                }
            auto* q = out.At(x, y);
            for (int c = 0; c < 4; ++c)
                q[c] = static_cast<std::uint8_t>(sum[c] / area);
            q[3] = 255;
        }
    return out;
}

Film::Film(double seconds, std::string path) : interval(seconds), path(std::move(path)) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0)) throw std::invalid_argument("a film takes a picture every so many seconds, more than 0");
}

bool Film::Tick(double frameSeconds) {
    clock += frameSeconds;
    // A little slack, so that a picture every 2 s at 60 frames a second comes at the 120th frame, not the 121st.
    if (clock + 1e-6 < nextAt) return false;
    // Stepping from the due time, not from the clock, keeps a late frame from shifting later
    // pictures. After a frame longer than several intervals, the next calls return true in a row
    // until the due time has caught up.
    nextAt += interval;
    return true;
}

void Film::Add(const render::Image& screen) {
    // Rounds down, so a screen less than twice `tileHeight` high keeps its full size.
    int factor = std::max(1, screen.height / tileHeight);
    tiles.push_back({Shrink(screen, factor), clock});
}

render::Image Film::Sheet() const {
    if (tiles.empty()) return {};
    int tileW = 0, tileH = 0;
    for (const auto& t : tiles)
        tileW = std::max(tileW, t.image.width), tileH = std::max(tileH, t.image.height);
    int cols = std::min<int>(columns, static_cast<int>(tiles.size()));
    int rows = static_cast<int>((tiles.size() + columns - 1) / columns);
    render::Image sheet{cols * tileW + (cols + 1) * gap, rows * tileH + (rows + 1) * gap, {}};
    sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
    Fill(sheet, 0, 0, sheet.width, sheet.height, ink);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        int x0 = gap + static_cast<int>(i % columns) * (tileW + gap);
        int y0 = gap + static_cast<int>(i / columns) * (tileH + gap);
        const auto& image = tiles[i].image;
        for (int y = 0; y < image.height; ++y)
            std::copy_n(image.At(0, y), static_cast<std::size_t>(image.width) * 4, sheet.At(x0, y0 + y));
        // Drawn after the copy, which would otherwise cover it.
        Caption(sheet, x0, y0, tiles[i].time);
    }
    return sheet;
}

std::size_t Film::Write() const {
    if (tiles.empty()) return 0;
    Sheet().Save(path);
    return tiles.size();
}
