/*
 * Holds an RGBA image of four bytes per texel, rows from the top without padding, and moves it to
 * and from PNG files through libpng. Texel and SetTexel pack those bytes into one word with red in
 * the top byte, and both go through Offset, which checks the bounds. BlitExtruded and ReadPng
 * write through SetTexel, while WritePng hands libpng the raw rows.
 */
#include "content/Image.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>

namespace content {

Image::Image(int width, int height) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument(fmt::format("bad image size {}x{}", width, height));
    // All zero means fully transparent. Widening before the multiplication keeps large sizes from
    // overflowing int.
    texels.assign(size_t(width) * size_t(height) * 4, 0);
}

size_t Image::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range(fmt::format("texel ({}, {}) outside a {}x{} image", x, y, width, height));
    return (size_t(y) * size_t(width) + size_t(x)) * 4;
}

uint32_t Image::Texel(int x, int y) const {
    const uint8_t* p = texels.data() + Offset(x, y);
    return Rgba(p[0], p[1], p[2], p[3]);
}

void Image::SetTexel(int x, int y, uint32_t rgba) {
    uint8_t* p = texels.data() + Offset(x, y);
    p[0] = uint8_t(rgba >> 24);
    p[1] = uint8_t(rgba >> 16);
    p[2] = uint8_t(rgba >> 8);
    p[3] = uint8_t(rgba);
}

// (x, y) is where the source's own corner lands; the border of repeated edge texels lies outside
// it. A 2x2 source at (5, 5) with extrude 1 fills 4 to 7 on both axes: dx = -1 reads column 0 and
// dx = 2 reads column 1.
void Image::BlitExtruded(const Image& source, int x, int y, int extrude) {
    // An empty source has no edge texel to repeat, and its clamp range would run from 0 to -1.
    if (source.width == 0 || source.height == 0) return;
    // Checked with the border included and before the first write, so a refused blit leaves the
    // image untouched.
    if (x - extrude < 0 || y - extrude < 0 || x + source.width + extrude > width ||
        y + source.height + extrude > height)
        throw std::out_of_range(fmt::format("a {}x{} blit at ({}, {}) leaves the {}x{} image", source.width,
                                            source.height, x, y, width, height));
    for (int dy = -extrude; dy < source.height + extrude; ++dy) {
        int sy = std::clamp(dy, 0, source.height - 1);
        for (int dx = -extrude; dx < source.width + extrude; ++dx) {
            int sx = std::clamp(dx, 0, source.width - 1);
            SetTexel(x + dx, y + dy, source.Texel(sx, sy));
        }
    }
}

namespace {

/// libpng reports a failure by jumping back to its setjmp point, so nothing here owns an object
/// with a destructor. Returns false on failure, after libpng has printed why.
bool WritePngStream(FILE* file, const Image& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // The jump point has to be set before the calls below, as a failure in any of them lands here
    // and frees both structs.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // Atlases are rebuilt often and read once at start-up: light compression keeps builds quick.
    png_set_compression_level(png, 2);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_IHDR(png, info, png_uint_32(image.Width()), png_uint_32(image.Height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const uint8_t* row = image.Bytes().data();
    for (int y = 0; y < image.Height(); ++y, row += size_t(image.Width()) * 4)
        png_write_row(png, row);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

// Opens `path` itself, so a file already there is emptied at once and is removed if writing fails.
void WritePng(const Image& image, const std::filesystem::path& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error(fmt::format("cannot create {}", path.string()));
    bool written = WritePngStream(file, image);
    // Closing comes first in the test so that it happens even after a failed write; it also
    // flushes buffered bytes, so its own failure counts.
    if (std::fclose(file) != 0 || !written) {
        std::filesystem::remove(path);
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
}

// Uses libpng's simplified interface, which converts whatever layout the file has into the format
// asked for.
Image ReadPng(const std::filesystem::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), png.message));
    // Must be set between the two read calls: PNG_IMAGE_SIZE and the conversion both depend on it.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
        png_image_free(&png);
        throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), png.message));
    }
    Image image(int(png.width), int(png.height));
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const uint8_t* p = bytes.data() + (size_t(y) * png.width + size_t(x)) * 4;
            image.SetTexel(x, y, Rgba(p[0], p[1], p[2], p[3]));
        }
    return image;
}

} // namespace content
