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

} // namespace

std::vector<uint8_t> GzipCompress(std::span<const uint8_t> bytes) {
    DeflateStream stream;
    z_stream& z = stream.z;
    std::vector<uint8_t> out;
    size_t consumed = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (z.avail_in == 0 && consumed < bytes.size()) {
            z.next_in = const_cast<Bytef*>(bytes.data() + consumed);
            z.avail_in = Slice(bytes.size() - consumed);
            consumed += z.avail_in;
        }
        const size_t start = out.size();
        out.resize(start + chunkBytes);
        z.next_out = out.data() + start;
        z.avail_out = static_cast<uInt>(chunkBytes);
        result = deflate(&z, consumed == bytes.size() ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR) throw CodecError("gzip compression failed");
        out.resize(out.size() - z.avail_out);
    }
    return out;
}

std::vector<uint8_t> GzipDecompress(std::span<const uint8_t> bytes) {
    InflateStream stream;
    z_stream& z = stream.z;
    std::vector<uint8_t> out;
    size_t consumed = 0;
    bool ended = false;
    while (true) {
        if (z.avail_in == 0 && consumed < bytes.size()) {
            z.next_in = const_cast<Bytef*>(bytes.data() + consumed);
            z.avail_in = Slice(bytes.size() - consumed);
            consumed += z.avail_in;
        }
        if (ended) {
            if (z.avail_in == 0) return out;
            if (inflateReset(&z) != Z_OK) throw CodecError("gzip stream is damaged");
            ended = false;
        }
        const size_t start = out.size();
        out.resize(start + chunkBytes);
        z.next_out = out.data() + start;
        z.avail_out = static_cast<uInt>(chunkBytes);
        const uInt inputBefore = z.avail_in;
        const int result = inflate(&z, Z_NO_FLUSH);
        out.resize(out.size() - z.avail_out);
        if (result == Z_STREAM_END) {
            ended = true;
        } else if (result == Z_BUF_ERROR && inputBefore == 0) {
            throw CodecError("gzip stream is cut short");
        } else if (result != Z_OK && result != Z_BUF_ERROR) {
            throw CodecError("gzip stream is damaged");
        }
    }
}
