// What the texture code shares between its files: reading PNG files row by row, and giving pixel memory back.
#pragma once
#include "engine/render/Texture.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace render {

/// libpng's state for reading one file. Its errors jump back to the function that set the jump, which then gives
/// the file up; nothing with a destructor lives in the frames they jump over.
struct PngFile {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;

    explicit PngFile(const std::string& path) {
        file = std::fopen(path.c_str(), "rb");
        if (!file) return;
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &PngFile::Failed, &PngFile::Warned);
        if (png) info = png_create_info_struct(png);
    }
    ~PngFile() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;

    static void Failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void Warned(png_structp, png_const_charp) {}
};

/// The size of a PNG of 8-bit RGBA or RGB, not interlaced, set to read as RGBA; false for any other file.
bool PlainPngHeader(PngFile& f, int& width, int& height);

/// Gives the memory of rows [top, bottom) of `image` back to the system while the image lives on: the whole pages
/// that lie among those rows read as zeros from then on. For rows copied elsewhere and never read again.
void ForgetRows(Image& image, int top, int bottom);

/// Gives memory freed by the process back to the system as GiveBackMemory does, but on a page reader, so that the
/// drawing thread does not spend its frame walking the allocator's free blocks. For the sweep of idle pages, which
/// finds freed memory left in the heap by the frames since the last sweep whether or not it lets a page go.
void GiveBackMemoryAside();

} // namespace render
