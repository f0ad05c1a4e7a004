/*
 * Writes and reads a byte stream that wraps a single string. Encoding is one template that fills
 * either a byte vector or a string, so both public encoders give the same bytes. Decoding walks a
 * bounds-checked Reader over the fields in the order Encode writes them, and throws CodecError at
 * the first one that does not fit. The order of the reads is therefore the format itself.
 */
#include "base/codecs/NrbfString.h"

#include "base/codecs/CodecError.h"

#include <limits>

namespace {

constexpr uint8_t serializedStreamHeader = 0x00;
constexpr uint8_t binaryObjectString = 0x06;
constexpr uint8_t messageEnd = 0x0B;
constexpr int32_t stringObjectId = 1;
constexpr size_t maxPrefixBytes = 5;

template <class Out>
void AppendInt32(Out& out, int32_t value) {
    // Lowest byte first: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF. Shifting the unsigned
    // copy keeps the sign out of it.
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<typename Out::value_type>(bits >> shift));
}

template <class Out>
void AppendLength(Out& out, uint32_t length) {
    // The loop body runs at least once, so length 0 still gives one 00 byte. Length 300 gives AC
    // 02: the low seven bits 0x2C with the top bit set, then 2.
    do {
        uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        out.push_back(static_cast<typename Out::value_type>(group));
    } while (length != 0);
}

template <class Out>
Out Encode(std::string_view text) {
    // Keeps the length within what Reader::Length accepts and makes the cast to 32 bits below
    // lossless.
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw CodecError("text too long for a serialized string");
    Out out;
    // 28 covers everything around the text: 17 header bytes, record type, 4 id bytes, up to 5
    // prefix bytes and the end record.
    out.reserve(text.size() + 28);
    out.push_back(static_cast<typename Out::value_type>(serializedStreamHeader));
    AppendInt32(out, stringObjectId); // root id
    AppendInt32(out, -1);             // header id: no headers
    AppendInt32(out, 1);              // major version
    AppendInt32(out, 0);              // minor version
    out.push_back(static_cast<typename Out::value_type>(binaryObjectString));
    AppendInt32(out, stringObjectId);
    AppendLength(out, static_cast<uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(static_cast<typename Out::value_type>(messageEnd));
    return out;
}

/// Reads the stream front to back; every read checks that the bytes are there.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    uint8_t Byte() {
        Need(1);
        return bytes[at++];
    }

    int32_t Int32() {
        Need(4);
        uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= static_cast<uint32_t>(bytes[at++]) << shift;
        return static_cast<int32_t>(bits);
    }

    size_t Length() {
        // Five groups carry up to 35 bits, so the value is gathered in 64 bits and checked against
        // the limit only when complete.
        uint64_t value = 0;
        for (size_t i = 0; i < maxPrefixBytes; ++i) {
            const uint8_t group = Byte();
            value |= static_cast<uint64_t>(group & 0x7F) << (7 * i);
            if ((group & 0x80) == 0) {
                if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                    throw CodecError("string length out of range");
                return static_cast<size_t>(value);
            }
        }
        throw CodecError("string length prefix longer than five bytes");
    }

    std::string Text(size_t length) {
        Need(length);
        std::string text(reinterpret_cast<const char*>(bytes.data() + at), length);
        at += length;
        return text;
    }

private:
    void Need(size_t count) const {
        // `at` never passes the end, so the subtraction cannot wrap, whereas `at + count` could
        // for a huge count.
        if (bytes.size() - at < count) throw CodecError("serialized string stream is cut short");
    }

    std::span<const uint8_t> bytes;
    size_t at = 0;
};

// Consumes the type byte even when it does not match; the message shows it as a decimal number.
void ExpectRecord(Reader& in, uint8_t type) {
    const uint8_t found = in.Byte();
    if (found != type)
        throw CodecError("unexpected record type " + std::to_string(found) + " in serialized string stream");
}

} // namespace

std::vector<uint8_t> EncodeNrbfLength(uint32_t length) {
    std::vector<uint8_t> out;
    AppendLength(out, length);
    return out;
}

std::vector<uint8_t> EncodeNrbfString(std::string_view text) {
    return Encode<std::vector<uint8_t>>(text);
}

std::string EncodeNrbfStringBytes(std::string_view text) {
    return Encode<std::string>(text);
}

std::string DecodeNrbfString(std::span<const uint8_t> bytes) {
    Reader in(bytes);
    ExpectRecord(in, serializedStreamHeader);
    const int32_t rootId = in.Int32();
    in.Int32(); // header id, unused
    const int32_t major = in.Int32();
    const int32_t minor = in.Int32();
    if (major != 1 || minor != 0) throw CodecError("unsupported serialized stream version");
    ExpectRecord(in, binaryObjectString);
    // The root id may be any number, as long as the string record repeats it.
    if (in.Int32() != rootId) throw CodecError("root of serialized stream is not the string");
    // Length runs first and moves past the prefix, so Text starts at the first text byte.
    std::string text = in.Text(in.Length());
    ExpectRecord(in, messageEnd);
    return text;
}
