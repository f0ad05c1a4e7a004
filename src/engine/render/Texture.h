// GPU textures: images loaded from files, pixels uploaded by code, and render targets.
#pragma once
#include "engine/render/Window.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace render {

/// Pixels in memory, RGBA bytes, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t* At(int x, int y) { return &pixels.at((static_cast<std::size_t>(y) * width + x) * 4); }
    const std::uint8_t* At(int x, int y) const { return &pixels.at((static_cast<std::size_t>(y) * width + x) * 4); }

    /// Writes PNG, or JPEG when the path ends in .jpg or .jpeg. Throws on failure.
    void Save(const std::string& path) const;
    /// Reads any format SDL_image knows. Throws when the file is missing or unreadable.
    static Image Load(const std::string& path);
};

/// One GL texture. Needs the GL context of the Window to be current; must not outlive it.
class Texture {
public:
    /// An empty texture of the given size, filled with transparent black.
    Texture(int width, int height, bool smooth = true);
    explicit Texture(const Image& image, bool smooth = true);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Load(const std::string& path);

    /// Replaces a region; `rgba` holds width*height*4 bytes, rows from the top.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> rgba);

    int Width() const { return width; }
    int Height() const { return height; }
    unsigned Name() const { return name; }
    /// True when colours are stored multiplied by alpha, as drawing into a target leaves them.
    bool Premultiplied() const { return premultiplied; }

protected:
    void SetPremultiplied(bool on) { premultiplied = on; }

private:
    unsigned name = 0;
    int width = 0;
    int height = 0;
    bool premultiplied = false;
};

/// A texture that can be drawn into (with its own stencil for masks) and then drawn as a sprite.
/// Its rows run from the bottom, as GL leaves them; RenderTarget sprites account for that.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    unsigned Framebuffer() const { return framebuffer; }

private:
    unsigned framebuffer = 0;
    unsigned stencil = 0;
};

} // namespace render
