#include "engine/render/Texture.h"

#include "base/time/LaunchSteps.h"
#include "engine/render/Gl.h"
#include "engine/render/TextureParts.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <optional>

#include <stdexcept>

namespace render {

namespace {

bool EndsWith(const std::string& s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
    return true;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace

void Image::Save(const std::string& path) const {
    if (pixels.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("An image's pixels don't match its size.");
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) throw std::runtime_error(std::string("Can't prepare an image to save: ") + SDL_GetError());
    bool jpeg = EndsWith(path, ".jpg") || EndsWith(path, ".jpeg");
    int result = jpeg ? IMG_SaveJPG(surface.get(), path.c_str(), 90) : IMG_SavePNG(surface.get(), path.c_str());
    if (result != 0) throw std::runtime_error("Can't save the image " + path + ": " + SDL_GetError());
}

namespace {

/// An SDL writer that appends to a string.
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) return nullptr;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->hidden.unknown.data1 = &out;
    ops->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    ops->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Only the end is known: the encoder asks for its place, it never goes back.
        auto* text = static_cast<std::string*>(self->hidden.unknown.data1);
        return whence == RW_SEEK_SET ? -1 : static_cast<Sint64>(text->size());
    };
    ops->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    ops->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    ops->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return ops;
}

} // namespace

std::string Image::EncodeJpeg(int quality) const {
    if (pixels.size() != static_cast<std::size_t>(width) * height * 4 || width <= 0 || height <= 0)
        throw std::invalid_argument("An image's pixels don't match its size.");
    if (quality < 1 || quality > 100) throw std::invalid_argument("A JPEG quality is from 1 to 100.");
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) throw std::runtime_error(std::string("Can't prepare an image to encode: ") + SDL_GetError());
    std::string bytes;
    SDL_RWops* writer = StringWriter(bytes);
    if (!writer) throw std::runtime_error(std::string("Can't encode an image: ") + SDL_GetError());
    if (IMG_SaveJPG_RW(surface.get(), writer, 1, quality) != 0 || bytes.empty())
        throw std::runtime_error(std::string("Can't encode an image as JPEG: ") + SDL_GetError());
    return bytes;
}

namespace {

Image FromSurface(SurfacePtr loaded, const std::string& what) {
    if (!loaded) throw std::runtime_error("Can't read the image " + what + ": " + IMG_GetError());
    // Most files (the atlas pages) read as RGBA bytes already; only others are converted, through a copy.
    SurfacePtr converted;
    if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
        if (!converted) throw std::runtime_error("Can't convert the image " + what + ": " + SDL_GetError());
    }
    SDL_Surface* rgba = converted ? converted.get() : loaded.get();
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    Image image{rgba->w, rgba->h, {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(src + static_cast<std::size_t>(y) * rgba->pitch, image.width * 4,
                    image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width * 4);
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    return image;
}

} // namespace

/// The size of a PNG of 8-bit RGBA or RGB, not interlaced, set to read as RGBA; false for any other file.
bool PlainPngHeader(PngFile& f, int& width, int& height) {
    unsigned char signature[8];
    if (std::fread(signature, 1, sizeof signature, f.file) != sizeof signature || png_sig_cmp(signature, 0, 8) != 0)
        return false;
    if (setjmp(png_jmpbuf(f.png))) return false;
    png_init_io(f.png, f.file);
    png_set_sig_bytes(f.png, 8);
    png_read_info(f.png, f.info);
    int type = png_get_color_type(f.png, f.info);
    if (png_get_bit_depth(f.png, f.info) != 8 || png_get_interlace_type(f.png, f.info) != PNG_INTERLACE_NONE ||
        (type != PNG_COLOR_TYPE_RGBA && type != PNG_COLOR_TYPE_RGB) || png_get_valid(f.png, f.info, PNG_INFO_tRNS))
        return false;
    if (type == PNG_COLOR_TYPE_RGB) png_set_filler(f.png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(f.png, f.info);
    png_uint_32 w = png_get_image_width(f.png, f.info), h = png_get_image_height(f.png, f.info);
    if (w == 0 || h == 0 || w > 16384 || h > 16384 ||
        png_get_rowbytes(f.png, f.info) != static_cast<std::size_t>(w) * 4)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

namespace {

/// The rows of a file whose header PlainPngHeader read, into `pixels`; false when the file is damaged.
bool PlainPngRows(PngFile& f, std::uint8_t* pixels, int width, int height) {
    if (setjmp(png_jmpbuf(f.png))) return false;
    for (int y = 0; y < height; ++y)
        png_read_row(f.png, pixels + static_cast<std::size_t>(y) * width * 4, nullptr);
    png_read_end(f.png, nullptr);
    return true;
}

/// An atlas page as the content build writes it, decoded by libpng straight into RGBA bytes: the SDL surface
/// and its copy cost a page as long again as its decoding. Nothing for any other file, which SDL_image reads
/// (and, when it is damaged, says why).
std::optional<Image> ReadPlainPng(const std::string& path) {
    PngFile f(path);
    if (!f.info) return std::nullopt;
    Image image;
    if (!PlainPngHeader(f, image.width, image.height)) return std::nullopt;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    if (!PlainPngRows(f, image.pixels.data(), image.width, image.height)) return std::nullopt;
    return image;
}

} // namespace

Image Image::Load(const std::string& path) {
    if (auto plain = ReadPlainPng(path)) return std::move(*plain);
    return FromSurface(SurfacePtr(IMG_Load(path.c_str())), path);
}

Image Image::Decode(std::string_view bytes, const std::string& what) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) throw std::runtime_error("Can't read the image " + what + ": " + SDL_GetError());
    return FromSurface(SurfacePtr(IMG_Load_RW(source, 1)), what);
}

Texture::Texture(int width, int height, bool smooth, Texels texels) : width(width), height(height), texels(texels) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a positive size.");
    Create(nullptr, smooth);
}

Texture::Texture(const Image& image, bool smooth) : width(image.width), height(image.height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a positive size.");
    if (image.pixels.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("An image's pixels don't match its size.");
    Create(image.pixels.data(), smooth);
}

Texture::Texture(Deferred, int width, int height) : width(width), height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a positive size.");
}

void Texture::Create(const std::uint8_t* rgba, bool smooth) const {
    std::vector<std::uint8_t> clear;
    if (!rgba) {
        clear.assign(static_cast<std::size_t>(width) * height * BytesPerTexel(), 0);
        rgba = clear.data();
    }
    Make(rgba, smooth);
}

void Texture::CreateUnfilled(bool smooth) const {
    Make(nullptr, smooth);
}

void Texture::UploadRows(const std::uint8_t* rgba, int top, int bottom) const {
    if (top < 0 || bottom > height || top >= bottom) return;
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba + static_cast<std::size_t>(top) * width * 4);
    ContentsChanged();
    CheckGl("Filling a texture");
}

void Texture::Make(const std::uint8_t* rgba, bool smooth) const {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width > largest || height > largest)
        throw std::invalid_argument("A texture of " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is larger than this GPU allows (" + std::to_string(largest) + ").");
    GLuint made = 0;
    glGenTextures(1, &made);
    glBindTexture(GL_TEXTURE_2D, made);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum format = texels == Texels::WhiteAlpha ? GL_LUMINANCE_ALPHA : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, rgba);
    name = made;
    ContentsChanged();
    CheckGl("Creating a texture");
}

void Texture::Free() const {
    if (name) glDeleteTextures(1, &name);
    name = 0;
}

void KeepPixelsOffTheHeap() {
#ifdef __GLIBC__
    // The allocator serves a block of pixels from the heap of the thread that asks for it once a large block has
    // been freed (its threshold for mapping blocks of their own rises), and a reader thread's heap never gives its
    // freed top back: a page read there stays in memory after its upload. A fixed threshold maps every block of a
    // megabyte or more on its own, and freeing it returns it to the system.
    static const bool set = mallopt(M_MMAP_THRESHOLD, 1 << 20) != 0;
    (void)set;
#endif
}

/// Gives the memory of rows [top, bottom) of `image` back to the system while the image lives on: the whole pages
/// that lie among those rows read as zeros from then on. For rows copied elsewhere and never read again.
void ForgetRows(Image& image, int top, int bottom) {
#ifdef __linux__
    static const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    auto from = reinterpret_cast<std::uintptr_t>(image.pixels.data() + static_cast<std::size_t>(top) * rowBytes);
    auto to = reinterpret_cast<std::uintptr_t>(image.pixels.data() + static_cast<std::size_t>(bottom) * rowBytes);
    from = (from + pageBytes - 1) / pageBytes * pageBytes;
    to = to / pageBytes * pageBytes;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
    (void)image, (void)top, (void)bottom;
#endif
}

void GiveBackMemory() {
#ifdef __GLIBC__
    // Large blocks freed go back to the allocator's heap, not to the system, once it has seen a few; a page's
    // pixels are large enough to be worth returning.
    malloc_trim(0);
#endif
}

Texture::~Texture() {
    Free();
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    return std::make_shared<Texture>(Image::Load(path));
}

void Texture::Update(int x, int y, int w, int h, std::span<const std::uint8_t> rgba) {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width || y + h > height)
        throw std::out_of_range("A texture update lies outside the texture.");
    if (rgba.size() != static_cast<std::size_t>(w) * h * BytesPerTexel())
        throw std::invalid_argument("A texture update's pixels don't match its size.");
    if (w == 0 || h == 0) return;
    glBindTexture(GL_TEXTURE_2D, Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, texels == Texels::WhiteAlpha ? GL_LUMINANCE_ALPHA : GL_RGBA,
                    GL_UNSIGNED_BYTE, rgba.data());
    ContentsChanged();
    CheckGl("Updating a texture");
}

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {
    SetPremultiplied(true);
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        throw std::runtime_error("This GPU can't draw into a texture of that size.");
    }
}

RenderTexture::~RenderTexture() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
}

namespace {

/// The width and height a PNG's header gives, or nothing when the file is no PNG.
std::optional<std::pair<int, int>> PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), head) || std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto word = [&](int at) {
        return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
               static_cast<std::uint32_t>(head[at + 2]) << 8 | head[at + 3];
    };
    std::uint32_t w = word(16), h = word(20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

} // namespace

std::pair<int, int> ImageFileSize(const std::string& path) {
    if (auto size = PngSize(path)) return *size;
    // Another format: its size is known only by reading it whole.
    Image image = Image::Load(path);
    return {image.width, image.height};
}

} // namespace render
