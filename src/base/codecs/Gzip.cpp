/*
 * Compresses and inflates whole gzip buffers in memory through zlib. A small owner object sets up
 * the zlib stream and frees it on every way out, and Pump moves data through that stream: Refill
 * hands over input, Run performs one zlib step and appends its output. Both public functions loop
 * over these two and decide from zlib's result whether to go on, finish or throw.
 */
#include "base/codecs/Gzip.h"

#include "base/codecs/CodecError.h"

#include <algorithm>

#include <zlib.h>

namespace {

constexpr int gzipWindowBits = 15 + 16; // 16 asks zlib for the gzip wrapper
constexpr size_t chunkBytes = 64 * 1024;

// zlib counts in 32-bit units; larger inputs are fed in slices.
uInt Slice(size_t remaining) {
    return static_cast<uInt>(std::min<size_t>(remaining, 1u << 30));
}

struct DeflateStream {
    z_stream z{};
    DeflateStream() {
        if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw CodecError("gzip compressor could not be set up");
    }
    // Runs only when the constructor succeeded; a throw there leaves nothing for deflateEnd to
    // free.
    ~DeflateStream() { deflateEnd(&z); }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;
};

struct InflateStream {
    z_stream z{};
    InflateStream() {
        if (inflateInit2(&z, gzipWindowBits) != Z_OK) throw CodecError("gzip decompressor could not be set up");
    }
    ~InflateStream() { inflateEnd(&z); }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
};

/// Feeds the input to a zlib stream in slices and collects what it writes in chunks.
class Pump {
public:
    Pump(z_stream& z, std::span<const uint8_t> input) : z(z), input(input) {}

    bool AllInputGiven() const { return consumed == input.size(); }

    /// Hands zlib the next slice once it has used up the last one; tells whether any input is left with it.
    bool Refill() {
        // `consumed` counts bytes handed to zlib, not bytes it has worked through, so
        // AllInputGiven can be true while avail_in is still above zero.
        if (z.avail_in == 0 && consumed < input.size()) {
            z.next_in = const_cast<Bytef*>(input.data() + consumed);
            z.avail_in = Slice(input.size() - consumed);
            consumed += z.avail_in;
        }
        return z.avail_in != 0;
    }

    int Run(int (*step)(z_streamp, int), int flush) {
        const size_t start = out.size();
        // Grows by a full chunk, then cuts off what zlib left unused. The resize may move the
        // buffer, so next_out is set anew on each step.
        out.resize(start + chunkBytes);
        z.next_out = out.data() + start;
        z.avail_out = static_cast<uInt>(chunkBytes);
        const int result = step(&z, flush);
        out.resize(out.size() - z.avail_out);
        return result;
    }

    std::vector<uint8_t> out;

private:
    z_stream& z;
    std::span<const uint8_t> input;
    size_t consumed = 0;
};

} // namespace

std::vector<uint8_t> GzipCompress(std::span<const uint8_t> bytes) {
    DeflateStream stream;
    Pump pump(stream.z, bytes);
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        pump.Refill();
        // Once the last slice is handed over the flush stays Z_FINISH, and the loop repeats until
        // zlib has written its trailer. Empty input finishes from the first step and still gives a
        // valid stream.
        result = pump.Run(deflate, pump.AllInputGiven() ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR) throw CodecError("gzip compression failed");
    }
    return std::move(pump.out);
}

std::vector<uint8_t> GzipDecompress(std::span<const uint8_t> bytes) {
    InflateStream stream;
    Pump pump(stream.z, bytes);
    bool ended = false;
    while (true) {
        const bool inputLeft = pump.Refill();
        // A member has ended: with no input left the work is done, otherwise the reset starts the
        // next member on the bytes still waiting in the stream.
        if (ended) {
            if (!inputLeft) return std::move(pump.out);
            if (inflateReset(&stream.z) != Z_OK) throw CodecError("gzip stream is damaged");
            ended = false;
        }
        const int result = pump.Run(inflate, Z_NO_FLUSH);
        if (result == Z_STREAM_END)
            ended = true;
        else if (result == Z_BUF_ERROR && !inputLeft)
            throw CodecError("gzip stream is cut short");
        else if (result != Z_OK && result != Z_BUF_ERROR)
            throw CodecError("gzip stream is damaged");
    }
}
