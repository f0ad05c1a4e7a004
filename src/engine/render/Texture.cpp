#include "engine/render/Texture.h"

#include "engine/render/Gl.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>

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

Image Image::Load(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) throw std::runtime_error("Can't read the image " + path + ": " + IMG_GetError());
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) throw std::runtime_error("Can't convert the image " + path + ": " + SDL_GetError());
    Image image{rgba->w, rgba->h, {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(src + static_cast<std::size_t>(y) * rgba->pitch, image.width * 4,
                    image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width * 4);
    return image;
}

Texture::Texture(int width, int height, bool smooth) : width(width), height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a positive size.");
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width > largest || height > largest)
        throw std::invalid_argument("A texture of " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is larger than this GPU allows (" + std::to_string(largest) + ").");
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * height * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    CheckGl("Creating a texture");
}

Texture::Texture(const Image& image, bool smooth) : Texture(image.width, image.height, smooth) {
    Update(0, 0, image.width, image.height, image.pixels);
}

Texture::~Texture() {
    glDeleteTextures(1, &name);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    return std::make_shared<Texture>(Image::Load(path));
}

void Texture::Update(int x, int y, int w, int h, std::span<const std::uint8_t> rgba) {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width || y + h > height)
        throw std::out_of_range("A texture update lies outside the texture.");
    if (rgba.size() != static_cast<std::size_t>(w) * h * 4)
        throw std::invalid_argument("A texture update's pixels don't match its size.");
    if (w == 0 || h == 0) return;
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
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

} // namespace render
