#include "content/Image.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace content {

Image::Image(int width, int height) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument(fmt::format("bad image size {}x{}", width, height));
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

void Image::BlitExtruded(const Image& source, int x, int y, int extrude) {
    if (source.width == 0 || source.height == 0) return;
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

void WritePng(const Image& image, const std::filesystem::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.Width());
    png.height = png_uint_32(image.Height());
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.Bytes().data(), 0, nullptr))
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), png.message));
}

Image ReadPng(const std::filesystem::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), png.message));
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
