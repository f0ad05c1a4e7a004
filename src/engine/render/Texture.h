// GPU textures: images loaded from files, pixels uploaded by code, and render targets.
#pragma once
#include "engine/render/Window.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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
    /// The bytes of a JPEG file of the image at this quality (1 to 100; alpha is dropped). Throws on failure.
    std::string EncodeJpeg(int quality) const;
    /// Reads any format SDL_image knows. Throws when the file is missing or unreadable.
    static Image Load(const std::string& path);
    /// The same for the bytes of an image file held in memory; `what` names them in the error.
    static Image Decode(std::string_view bytes, const std::string& what);
};

/// One GL texture. Needs the GL context of the Window to be current; must not outlive it.
class Texture {
public:
    /// How a texture stores its texels. `WhiteAlpha` keeps two bytes a texel, a grey level and alpha, and samples as
    /// (grey, grey, grey, alpha): white glyph coverage takes half the memory of RGBA so and samples the same.
    enum class Texels { Rgba, WhiteAlpha };

    /// An empty texture of the given size, filled with transparent black.
    Texture(int width, int height, bool smooth = true, Texels texels = Texels::Rgba);
    explicit Texture(const Image& image, bool smooth = true);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Load(const std::string& path);

    /// Replaces a region; `rgba` holds width*height texels of the texture's kind (4 bytes each, or 2 for
    /// `WhiteAlpha`: grey, alpha), rows from the top.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> rgba);
    /// Bytes a texel of this texture takes in memory given to Update.
    int BytesPerTexel() const { return texels == Texels::WhiteAlpha ? 2 : 4; }

    int Width() const { return width; }
    int Height() const { return height; }
    /// The GL name, made when first asked for by a texture whose pixels wait in a file. Counts as a use.
    unsigned Name() const {
        lastUse = useClock;
        if (name == 0) Realize();
        return name;
    }
    /// Whether making the GL object now would wait for pixels still being read on another thread.
    bool WaitsForRead() const { return name == 0 && ReadUnderWay(); }
    /// Counts as a use by a drawing that shows nothing this frame, without making the GL object: a texture whose
    /// pixels wait in a file, or in a read under way, is not waited for until a drawing shows it.
    void UseUnseen() const { lastUse = useClock; }
    /// The frame of the last use (see NextFrame).
    std::uint64_t LastUse() const { return lastUse; }
    /// Counts a frame, for LastUse; the renderer calls it as each frame ends.
    static void NextFrame() { ++useClock; }
    static std::uint64_t Frame() { return useClock; }
    /// True when colours are stored multiplied by alpha, as drawing into a target leaves them.
    bool Premultiplied() const { return premultiplied; }
    /// Changes whenever the texels on the GPU may have: made, filled, updated or drawn into. Never the same for two
    /// textures, so that a texture and its stamp name what a frame drew from.
    std::uint64_t Contents() const { return contents; }
    /// Counts as a change of the texels: a target about to be drawn into.
    void ContentsChanged() const { contents = ++contentsClock; }

protected:
    /// A texture of this size with no GL object yet; Realize makes it.
    struct Deferred {};
    Texture(Deferred, int width, int height);
    void SetPremultiplied(bool on) { premultiplied = on; }
    /// Makes the GL object of a deferred texture and fills it.
    virtual void Realize() const {}
    /// Whether a read of a deferred texture's pixels is under way on another thread and not done.
    virtual bool ReadUnderWay() const { return false; }
    /// Makes the GL object with these pixels (nullptr: transparent black), after checking the size.
    void Create(const std::uint8_t* rgba, bool smooth) const;
    /// Makes the GL object without filling it, for rows that UploadRows then fills, all of them.
    void CreateUnfilled(bool smooth) const;
    /// Fills rows [top, bottom) of the GL object from the rows of `rgba` (a whole texture's rows, from the top).
    void UploadRows(const std::uint8_t* rgba, int top, int bottom) const;
    /// Frees the GL object; the texture keeps its size and waits to be realized again.
    void Free() const;
    /// Counts as a use without making the GL object.
    void Touch() const { lastUse = useClock; }
    bool Created() const { return name != 0; }

private:
    /// Makes the GL object, filled with `rgba` or, given none, left as the driver gives it.
    void Make(const std::uint8_t* rgba, bool smooth) const;

    mutable unsigned name = 0;
    int width = 0;
    int height = 0;
    Texels texels = Texels::Rgba;
    bool premultiplied = false;
    mutable std::uint64_t lastUse = 0;
    mutable std::uint64_t contents = 0;
    inline static std::uint64_t useClock = 1;
    inline static std::uint64_t contentsClock = 0;
};

/// Returns memory freed by the process to the system where the allocator keeps it (after large textures go).
void GiveBackMemory();
/// Has blocks as large as pictures mapped on their own, so that freeing one gives its memory back at once, on any
/// thread. Once a process; reading pages ahead does it.
void KeepPixelsOffTheHeap();

/// The size of an image file, from its header when it is a PNG. Throws when it is missing or no image.
std::pair<int, int> ImageFileSize(const std::string& path);

/// The part of an image file, from its upper left, that a FileTexture keeps, and the size it keeps it at.
struct FileRegion {
    int width = 0, height = 0;         ///< Of the file's pixels, from the upper left corner.
    int keptWidth = 0, keptHeight = 0; ///< Of the texture: the region scaled down to this (never up).
};

/// What the first draws of file textures cost the drawing thread, for measuring frames: the pages made on the GPU,
/// the time spent getting their pixels (reading them, or waiting for a read under way) and uploading them.
struct PagesRealized {
    long pages = 0;
    double readingMs = 0;
    double uploadingMs = 0;
    std::string last; ///< The path of the last page made.
};

struct PixelHold;

/// An image file whose pixels reach the GPU when it is first drawn and leave it again on Release, until it is
/// drawn once more. It may keep only a region of the file and keep that smaller than the file has it (averaged
/// down), so that a screen that shows less detail than the file holds does not pay for it.
class FileTexture : public Texture {
public:
    FileTexture(std::string path, FileRegion region, bool smooth = true);
    ~FileTexture() override;
    const std::string& Path() const { return path; }
    /// The part of the file kept, and at what size.
    const FileRegion& Region() const { return region; }
    bool Loaded() const { return Created(); }
    /// Gives back the GPU memory, and the pixels of a read under way once it ends.
    void Release() const;
    /// Starts reading the pixels on a worker thread, unless they are on the GPU or being read already, so that
    /// the first draw only uploads them. Counts as a use. A read that fails fails that draw, as without it.
    void Prefetch() const;
    bool Prefetching() const { return pending.valid(); }
    /// Uploads the pixels of a read ahead (see Prefetch) once it has ended, so that the first draw finds them on
    /// the GPU; it never waits for the read nor reads the file itself. Answers whether it uploaded them. A read
    /// that failed is left for the draw to report, as without it.
    bool UploadIfRead() const;
    /// The kept pixels of the file, read and cropped or averaged down; safe on any thread.
    static Image ReadKept(const std::string& path, FileRegion region);

    /// Starts reading an image file on a worker thread before any texture of it exists (at launch, before the
    /// window and its atlases): the first texture of that path to read its pixels takes the read over and tells it
    /// the region it keeps, so that from then on only that is kept; rows read before that are held whole. Given
    /// the region at the start, the read keeps only that from the first row, and only a texture that keeps the
    /// same region takes it over (another reads its own).
    static void ReadAhead(const std::string& path, std::optional<FileRegion> region = std::nullopt);
    static bool ReadingAhead(const std::string& path);
    /// Drops the reads ahead that no texture has taken: one under way stops, and what it read goes.
    static void DropReadsAhead();
    /// The same for the read ahead of one file, when no texture has taken it.
    static void DropReadAhead(const std::string& path);

    /// The pixels of the reads ahead (Prefetch) that have started and whose pages have not taken them yet.
    static std::size_t PixelsReadAhead();
    /// How many such pixels, in bytes, may wait at once: a read ahead starts only while it fits beside them (or
    /// none waits), or when its page waits for it. Answers the budget before. 64 MB unless set.
    static std::size_t SetReadAheadBudget(std::size_t bytes);

    /// What the first draws of pages have cost the drawing thread so far (see PagesRealized).
    static PagesRealized RealizedSoFar() { return realized; }

private:
    static Image Keep(Image image, const std::string& path, FileRegion region);

    void Realize() const override;
    bool ReadUnderWay() const override;
    /// Takes the read's pixels out of the readers' budget.
    void LetGoOfHold() const;

    std::string path;
    FileRegion region;
    bool smooth = true;
    mutable std::future<Image> pending;
    mutable std::shared_ptr<PixelHold> hold;
    inline static PagesRealized realized;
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

/// The upper left `width` x `height` of `image`, averaged down to `keptWidth` x `keptHeight` (each at most its
/// region's side). Colours are averaged by their alpha, so transparent texels darken no edge. The kept rows are made
/// in `bands` at once, each on a thread of its own (0: one band for a small image, a few for a large one); the result
/// is the same for any number.
Image Shrink(const Image& image, FileRegion region, int bands = 0);

} // namespace render
