/*
 * Checks the codec that wraps one string in a binary stream, byte for byte against reference
 * streams and through round trips. A stream is a 17-byte header, a string record with a type byte
 * and a 4-byte id, the length prefix, the UTF-8 text and an end byte. The offsets and sizes in the
 * tests rest on this layout.
 */
#include "base/codecs/NrbfString.h"
#include "base/codecs/CodecError.h"
#include "base/codecs/HexBytes.h"

#include <gtest/gtest.h>

namespace {

struct StreamCase {
    const char* text;
    const char* hex;
};

// Produced by an independent implementation of the format.
const StreamCase referenceStreams[] = {
    {"", "0001000000ffffffff01000000000000000601000000000b"},
    {"{}", "0001000000ffffffff01000000000000000601000000027b7d0b"},
    {"{\"playerName\":\"Zo\xc3\xab \xe6\x96\x99\xe7\x90\x86 \xf0\x9f\x8d\xb0\"}",
     "0001000000ffffffff01000000000000000601000000217b22706c617965724e616d65223a225a6fc3ab20e69699e7908620f09f8db0227d0b"},
    {"exactly 16 bytes", "0001000000ffffffff010000000000000006010000001065786163746c792031362062797465730b"},
};

// The length prefix counts UTF-8 bytes, not characters: the player text has 25 characters but the
// prefix 0x21, which is 33.
TEST(NrbfString, MatchesReferenceStreamsBothWays) {
    for (const auto& c : referenceStreams) {
        EXPECT_EQ(ToHex(EncodeNrbfString(c.text)), c.hex) << c.text;
        EXPECT_EQ(DecodeNrbfString(FromHex(c.hex)), c.text) << c.text;
    }
}

// Each byte carries seven bits, lowest first, and its top bit says that more follow. 200 is 1 *
// 128 + 72, so it becomes 72 + 128 = c8, then 01.
TEST(NrbfString, LengthPrefixUsesSevenBitGroups) {
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "00"},       {127, "7f"},       {128, "8001"},         {200, "c801"},
        {16383, "ff7f"}, {16384, "808001"}, {2097152, "80808001"}, {0x7fffffff, "ffffffff07"},
    };
    for (const auto& [length, hex] : cases)
        EXPECT_EQ(ToHex(EncodeNrbfLength(length)), hex) << length;
}

TEST(NrbfString, LongTextsRoundTrip) {
    // 127 and 128 lie on either side of the step from a one-byte to a two-byte prefix; 16384 is
    // the first length that needs three.
    for (size_t size : {127u, 128u, 16384u, 300000u}) {
        const std::string text(size, 'x');
        const auto stream = EncodeNrbfString(text);
        // 22 is the 17-byte header plus the record's type byte and 4-byte id; the final 1 is the
        // end byte.
        EXPECT_EQ(stream.size(), 22 + EncodeNrbfLength(static_cast<uint32_t>(size)).size() + size + 1);
        EXPECT_EQ(DecodeNrbfString(stream), text);
    }
}

TEST(NrbfString, IgnoresTheOldTailAfterTheEndRecord) {
    auto file = EncodeNrbfString("{\"coins\":120000,\"gems\":45}");
    const auto shorter = EncodeNrbfString("{}");
    // Mimics a short save written over a longer file that was not cut: the 26 new bytes end with
    // their own end byte, and the old text behind it must not count.
    std::copy(shorter.begin(), shorter.end(), file.begin());
    EXPECT_EQ(DecodeNrbfString(file), "{}");
}

TEST(NrbfString, EveryCutShortStreamIsRejected) {
    // 200 characters need a two-byte prefix, so one of the cuts falls between the prefix bytes.
    const auto stream = EncodeNrbfString(std::string(200, 'a'));
    for (size_t size = 0; size < stream.size(); ++size)
        EXPECT_THROW(DecodeNrbfString(std::span(stream).first(size)), CodecError) << size;
}

TEST(NrbfString, RejectsForeignStreams) {
    const std::string empty = "0001000000ffffffff01000000000000000601000000000b";
    // Replaces bytes at a byte offset of the valid empty stream; the offset is doubled because a
    // byte takes two hex digits.
    auto patched = [&empty](size_t at, std::string_view hex) {
        std::string s = empty;
        s.replace(2 * at, hex.size(), hex);
        return FromHex(s);
    };
    // Each patched case spoils one field, so a failure names the check that is missing. In the
    // last case the fifth prefix byte gives 8 * 2^28 = 2^31, one more than the largest length
    // allowed.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"header record type", patched(0, "01")},
        {"major version", patched(9, "02")},
        {"minor version", patched(13, "01")},
        {"string record type", patched(17, "05")},
        {"root is another object", patched(18, "02")},
        {"end record type", patched(23, "0c")},
        {"six-byte length prefix", FromHex("0001000000ffffffff0100000000000000060100000080808080800100")},
        {"length beyond 2^31-1", FromHex("0001000000ffffffff010000000000000006010000008080808008")},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_THROW(DecodeNrbfString(bytes), CodecError) << what;
}

} // namespace
