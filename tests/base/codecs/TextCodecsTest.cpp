/*
 * Checks the Base64 and UTF-16 converters with known pairs in both directions, and requires a
 * CodecError for malformed input rather than a repaired result.
 */
#include "base/codecs/Base64.h"
#include "base/codecs/CodecError.h"
#include "base/codecs/HexBytes.h"
#include "base/codecs/Utf16.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, EncodesAndDecodesStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe?", "//4/"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(BytesOf(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), BytesOf(plain));
    }
}

TEST(Base64, SkipsLineBreaksAndBlanks) {
    EXPECT_EQ(Base64Decode(" Zm9v\r\nYmFy\n"), BytesOf("foobar"));
}

TEST(Base64, RejectsMalformedText) {
    // In order: an incomplete group, data after padding, a foreign character, padding alone, one
    // digit with too few bits for a byte, and a second text after the padding.
    for (const char* bad : {"Zm9", "Zm=v", "Zm9v!A==", "====", "Z===", "Zg==Zg=="})
        EXPECT_THROW(Base64Decode(bad), CodecError) << bad;
}

TEST(Utf16, ConvertsAllPlanesBothWays) {
    const std::string text = "A\xc3\xab\xe6\x96\x99\xf0\x9f\x8d\xb0"; // A, ë, 料, 🍰
    const auto bytes = Utf8ToUtf16Le(text);
    // The last character, U+1F370, needs a surrogate pair: D83C DF70, stored low byte first as
    // 3cd870df.
    EXPECT_EQ(ToHex(bytes), "4100eb0099653cd870df");
    EXPECT_EQ(Utf16LeToUtf8(bytes), text);
}

TEST(Utf16, RejectsIllFormedInput) {
    // In order: a stray continuation byte, a missing one, an overlong slash, an encoded surrogate,
    // a value above U+10FFFF and a cut three-byte character.
    for (const char* bad : {"\x80", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe6\x96"})
        EXPECT_THROW(Utf8ToUtf16(bad), CodecError) << ToHex(BytesOf(bad));
    // An odd byte count, a high surrogate at the end, a low one without its high, and a high one
    // followed by "A".
    for (const char* hex : {"41", "00d8", "00dc4100", "3dd84100"})
        EXPECT_THROW(Utf16LeToUtf8(FromHex(hex)), CodecError) << hex;
}

} // namespace
