// The game's own film format: a header and frames of RGB pixels, each frame either whole or as the byte-wise
// difference from the frame before, every frame gzip-packed. Flat drawn art changes little between frames, so
// difference frames pack to a fraction of whole ones.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace video {

/// A film file that cannot be read: its sentence names the file and the fault.
class FilmError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Little-endian layout: "PFLM", u16 version (1), u16 width, u16 height, u16 frames per second, u32 frame count;
/// then per frame u8 kind (0 whole, 1 difference), u32 byte count, that many bytes of gzip. The first frame is
/// whole. Pixels are RGB, rows from the top.
struct FilmHeader {
    static constexpr char magic[4] = {'P', 'F', 'L', 'M'};
    static constexpr std::uint16_t version = 1;
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    int frameCount = 0;
};

enum class FrameKind : std::uint8_t { Whole = 0, Difference = 1 };

/// Writes a film from RGB frames (width * height * 3 bytes each): a whole frame every `keyEvery` frames, the rest
/// as differences. Throws std::invalid_argument on a frame of the wrong size.
std::vector<std::uint8_t> EncodeFilm(const FilmHeader& header, const std::vector<std::vector<std::uint8_t>>& frames,
                                     int keyEvery = 60);

/// A film held in memory and decoded one frame after another. Seeking back starts again at the whole frame at or
/// before the target.
class FilmFile {
public:
    /// Checks the header and the frame table; FilmError names `source` on a fault.
    static FilmFile Read(std::vector<std::uint8_t> bytes, const std::string& source);
    static FilmFile Load(const std::filesystem::path& path);

    const FilmHeader& Header() const { return header; }
    float Length() const {
        return header.framesPerSecond > 0 ? static_cast<float>(header.frameCount) / header.framesPerSecond : 0;
    }
    /// Decodes up to frame `index` (clamped to the film) into RGBA, alpha opaque; returns the frame decoded.
    int DecodeTo(int index, std::vector<std::uint8_t>& rgba);
    int DecodedFrame() const { return decoded; }

private:
    struct Frame {
        FrameKind kind;
        std::size_t offset;
        std::size_t size;
    };
    void Apply(int index);

    std::string source;
    FilmHeader header;
    std::vector<std::uint8_t> bytes;
    std::vector<Frame> frames;
    std::vector<std::uint8_t> rgb;
    int decoded = -1;
};

} // namespace video
