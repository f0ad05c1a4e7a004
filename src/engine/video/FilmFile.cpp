/*
 * Packs RGB frames into a film and unpacks them again. Read walks the file once, checks its
 * structure and notes where each frame's packed bytes lie, without unpacking them. DecodeTo then
 * unpacks what the wanted frame needs through Apply, which keeps the current picture in rgb and
 * its number in decoded. Those two must stay in step, because a difference frame is added onto the
 * picture before it.
 */
#include "engine/video/FilmFile.h"

#include "base/codecs/Gzip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace video {

namespace {

// Low byte first: 320 is 0x0140 and is written as 0x40, 0x01. Bits above the low 16 are dropped.
void Put16(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const std::string& source) : bytes(bytes), source(source) {}
    std::uint32_t Take(int count) {
        Need(static_cast<std::size_t>(count));
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value |= static_cast<std::uint32_t>(bytes[at++]) << (8 * i);
        return value;
    }
    void Need(std::size_t count) const {
        // Compares with what is left rather than adding count to at, so a huge count can't
        // overflow. This relies on at never passing the end, so call Need before moving at by
        // hand.
        if (bytes.size() - at < count) throw FilmError("The film " + source + " is cut short.");
    }
    std::size_t at = 0;

private:
    std::span<const std::uint8_t> bytes;
    const std::string& source;
};

} // namespace

std::vector<std::uint8_t> EncodeFilm(const FilmHeader& header, const std::vector<std::vector<std::uint8_t>>& frames,
                                     int keyEvery) {
    const std::size_t frameBytes = static_cast<std::size_t>(header.width) * header.height * 3;
    std::vector<std::uint8_t> out(std::begin(FilmHeader::magic), std::end(FilmHeader::magic));
    Put16(out, FilmHeader::version);
    Put16(out, header.width);
    Put16(out, header.height);
    Put16(out, header.framesPerSecond);
    // The count comes from frames, not from header.frameCount.
    Put32(out, static_cast<std::uint32_t>(frames.size()));
    std::vector<std::uint8_t> difference(frameBytes);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].size() != frameBytes) throw std::invalid_argument("A film frame has the wrong size.");
        // With keyEvery 60, frames 0, 60 and 120 are whole; with 1 or less, all are.
        bool whole = i == 0 || keyEvery <= 1 || i % static_cast<std::size_t>(keyEvery) == 0;
        // The subtraction wraps modulo 256 and the addition in Apply undoes it: going from 250 to
        // 10 stores 16, and 250 + 16 = 266 comes back as 10.
        if (!whole)
            for (std::size_t b = 0; b < frameBytes; ++b)
                difference[b] = static_cast<std::uint8_t>(frames[i][b] - frames[i - 1][b]);
        auto packed = GzipCompress(whole ? std::span<const std::uint8_t>(frames[i]) : difference);
        out.push_back(static_cast<std::uint8_t>(whole ? FrameKind::Whole : FrameKind::Difference));
        Put32(out, static_cast<std::uint32_t>(packed.size()));
        out.insert(out.end(), packed.begin(), packed.end());
    }
    return out;
}

FilmFile FilmFile::Read(std::vector<std::uint8_t> data, const std::string& source) {
    FilmFile film;
    film.source = source;
    film.bytes = std::move(data);
    Reader r(film.bytes, source);
    r.Need(4);
    if (!std::equal(std::begin(FilmHeader::magic), std::end(FilmHeader::magic), film.bytes.begin()))
        throw FilmError("The file " + source + " is not a film.");
    r.at = 4;
    if (r.Take(2) != FilmHeader::version)
        throw FilmError("The film " + source + " has a version this game can't read.");
    film.header.width = static_cast<int>(r.Take(2));
    film.header.height = static_cast<int>(r.Take(2));
    film.header.framesPerSecond = static_cast<int>(r.Take(2));
    film.header.frameCount = static_cast<int>(r.Take(4));
    const auto& h = film.header;
    // A count above the int range turns negative in the cast above, so it is refused here too.
    if (h.width == 0 || h.height == 0 || h.framesPerSecond == 0 || h.frameCount <= 0)
        throw FilmError("The film " + source + " has no picture size, speed or frames.");
    for (int i = 0; i < h.frameCount; ++i) {
        auto kind = static_cast<FrameKind>(r.Take(1));
        if (kind != FrameKind::Whole && kind != FrameKind::Difference)
            throw FilmError("The film " + source + " has a frame of an unknown kind.");
        if (i == 0 && kind != FrameKind::Whole) throw FilmError("The film " + source + " does not start whole.");
        std::size_t size = r.Take(4);
        r.Need(size);
        // An offset rather than a pointer, so the table stays valid when the film is moved.
        film.frames.push_back({kind, r.at, size});
        r.at += size;
    }
    return film;
}

FilmFile FilmFile::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FilmError("The film " + path.generic_string() + " is missing.");
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Read(std::move(data), path.generic_string());
}

// For a difference frame, rgb must hold frame index - 1. Both checks come before rgb is changed,
// so after they throw, rgb and decoded still describe the last good frame.
void FilmFile::Apply(int index) {
    const Frame& f = frames[static_cast<std::size_t>(index)];
    std::vector<std::uint8_t> unpacked;
    try {
        unpacked = GzipDecompress(std::span<const std::uint8_t>(bytes).subspan(f.offset, f.size));
    } catch (const std::exception& e) {
        throw FilmError("The film " + source + " has a damaged frame: " + e.what());
    }
    const std::size_t frameBytes = static_cast<std::size_t>(header.width) * header.height * 3;
    if (unpacked.size() != frameBytes) throw FilmError("The film " + source + " has a frame of the wrong size.");
    if (f.kind == FrameKind::Whole) {
        rgb = std::move(unpacked);
    } else {
        for (std::size_t b = 0; b < frameBytes; ++b)
            rgb[b] = static_cast<std::uint8_t>(rgb[b] + unpacked[b]);
    }
    decoded = index;
}

int FilmFile::DecodeTo(int index, std::vector<std::uint8_t>& rgba) {
    index = std::clamp(index, 0, header.frameCount - 1);
    // Leaves rgba untouched, so the caller must pass the buffer filled last time.
    if (index == decoded) return decoded;
    int whole = index;
    // Ends at frame 0 at the latest, which Read has made sure is whole.
    while (frames[static_cast<std::size_t>(whole)].kind != FrameKind::Whole)
        --whole;
    // Forward from the frame shown, unless a whole frame lies between or the target is behind it.
    int from = index < decoded || decoded < whole ? whole : decoded + 1;
    // With whole frames 0 and 60 and frame 10 decoded: target 12 applies 11 and 12, target 65
    // applies 60 to 65, target 5 applies 0 to 5.
    for (int i = from; i <= index; ++i)
        Apply(i);
    const std::size_t pixels = static_cast<std::size_t>(header.width) * header.height;
    rgba.resize(pixels * 4);
    for (std::size_t p = 0; p < pixels; ++p) {
        std::memcpy(&rgba[p * 4], &rgb[p * 3], 3);
        rgba[p * 4 + 3] = 255;
    }
    return decoded;
}

} // namespace video
