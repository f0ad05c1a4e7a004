#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace content {

/// A straight-alpha RGBA picture, four bytes a texel, rows top to bottom.
/// Every texel access is bounds-checked and throws std::out_of_range.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    uint32_t Texel(int x, int y) const;
    void SetTexel(int x, int y, uint32_t rgba);

    /// Copies `source` with its top-left corner at (x, y) and repeats its outermost texels
    /// `extrude` texels outwards, so filtering at the sprite's edge never reads a neighbour.
    void BlitExtruded(const Image& source, int x, int y, int extrude);

    const std::vector<uint8_t>& Bytes() const { return texels; }

private:
    size_t Offset(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> texels;
};

/// Packs r, g, b, a into the value Image::Texel returns.
constexpr uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | a;
}

/// Writes `image` as an 8-bit RGBA PNG; throws std::runtime_error naming the path on failure.
void WritePng(const Image& image, const std::filesystem::path& path);

/// Reads an 8-bit RGBA PNG as written by WritePng.
Image ReadPng(const std::filesystem::path& path);

} // namespace content
