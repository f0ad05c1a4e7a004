/*
 * Checks decompression against streams from elsewhere, then the round trip through our own
 * compressor, then the refusal of bad input. Compressed bytes are compared only in their two-byte
 * gzip signature, since compressors may pack the same data differently.
 */
#include "base/codecs/Gzip.h"
#include "base/codecs/CodecError.h"
#include "base/codecs/HexBytes.h"

#include <gtest/gtest.h>

namespace {

// Written by another gzip implementation.
const char* const foreignHello = "1f8b0800000000000203cb48cdc9c9d751c8ce2c49ce48cd0300b5f9e5c00e000000";
const char* const foreignAbc = "1f8b08000000000002034b4c4a0600c241243503000000";

TEST(Gzip, ReadsForeignStreamsAndConsecutiveMembers) {
    EXPECT_EQ(GzipDecompress(FromHex(foreignHello)), BytesOf("hello, kitchen"));
    // A gzip file may hold several members in a row; stopping after the first would lose "abc".
    EXPECT_EQ(GzipDecompress(FromHex(std::string(foreignHello) + foreignAbc)), BytesOf("hello, kitchenabc"));
}

TEST(Gzip, RoundTripsEmptyAndLargeData) {
    std::vector<uint8_t> large(1 << 20);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<uint8_t>((i * 7919) >> 5);
    for (const auto& data : {std::vector<uint8_t>{}, large}) {
        const auto packed = GzipCompress(data);
        ASSERT_GE(packed.size(), 2u);
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_EQ(GzipDecompress(packed), data);
    }
}

TEST(Gzip, RejectsDamagedOrCutShortStreams) {
    const auto stream = FromHex(foreignHello);
    auto damaged = stream;
    // The header takes 10 bytes here, so offset 12 lies in the compressed data.
    damaged[12] ^= 0xff;
    EXPECT_THROW(GzipDecompress(damaged), CodecError);
    // The last 8 bytes are checksum and length; cutting 3 leaves the text complete but the length
    // field broken.
    EXPECT_THROW(GzipDecompress(std::span(stream).first(stream.size() - 3)), CodecError);
    EXPECT_THROW(GzipDecompress({}), CodecError);
    EXPECT_THROW(GzipDecompress(BytesOf("{\"plain\":true}")), CodecError);
}

} // namespace
