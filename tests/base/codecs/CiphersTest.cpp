/*
 * Checks the MD5, Triple DES and AES helpers against fixed reference results. The cipher tests run
 * each pair in both directions, so an error that encryption and decryption share still shows. The
 * later tests reuse the same tables by index, so the order of the entries matters.
 */
#include "base/codecs/Ciphers.h"
#include "base/codecs/CodecError.h"
#include "base/codecs/HexBytes.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Holds UTF-8 characters of two, three and four bytes, so a slip in text conversion changes the
// cipher text.
const char* const playerJson = "{\"playerName\":\"Zo\xc3\xab \xe6\x96\x99\xe7\x90\x86 \xf0\x9f\x8d\xb0\"}";

struct CipherCase {
    const char* text;
    const char* base64;
};

// Produced by an independent implementation with made-up pass phrases and salt.
const CipherCase tripleDesCases[] = {
    {"{}", "4r+CST8Nrxk="},
    {playerJson, "jS/1+h8Zqmmz+mioHaJZmZ8aTh6CpZ1u3Z2/qnAYEqfHf8RUwnD8rw=="},
    {"exactly 16 bytes", "k0AupbtI2VG82q3toALvL7O3/ZRlvyGi"},
};
// The 16-character text gives 48 bytes here but 24 under Triple DES. Padding alone would make it
// 32, so the two ciphers do not encrypt the same bytes for one text.
const CipherCase aesCases[] = {
    {"{}", "k/OtdzCO1HmFgDUMixbekw=="},
    {playerJson, "yGkhPT5PYh+wFCNOT3FvFqkkwxlMehb8BVEe1jBQBAABS6cr7VlPd5x4f9VZJptg22STKsmj3tVI6aVrHdj4KQ=="},
    {"exactly 16 bytes", "bjNSgaPS61abWHygZdeb/byWU/UkGUOE4hdGrdWlK55dmXJB8pdvZ08PfZorWN4d"},
};
const char* const tripleDesPass = "ten-chars!";
const char* const aesPass = "abc123";
const std::vector<uint8_t> salt = BytesOf("thirteen-byte");

TEST(Ciphers, Md5HexOfKnownTexts) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Ciphers, TripleDesMatchesReferenceBothWays) {
    for (const auto& c : tripleDesCases) {
        EXPECT_EQ(TripleDesEncrypt(c.text, tripleDesPass), c.base64) << c.text;
        EXPECT_EQ(TripleDesDecrypt(c.base64, tripleDesPass), c.text) << c.text;
    }
}

TEST(Ciphers, AesMatchesReferenceBothWays) {
    for (const auto& c : aesCases) {
        EXPECT_EQ(AesEncrypt(c.text, aesPass, salt), c.base64) << c.text;
        EXPECT_EQ(AesDecrypt(c.base64, aesPass, salt), c.text) << c.text;
    }
}

TEST(Ciphers, AesDecryptTakesBlanksForPlusSigns) {
    std::string mangled = aesCases[1].base64;
    // Without a plus sign in the sample the replacement would change nothing and the test would
    // prove nothing.
    ASSERT_NE(mangled.find('+'), std::string::npos);
    std::replace(mangled.begin(), mangled.end(), '+', ' ');
    EXPECT_EQ(AesDecrypt(mangled, aesPass, salt), playerJson);
}

TEST(Ciphers, WrongKeyOrDamagedTextIsAnError) {
    // The 8-byte result for "{}" leaves no room for a checksum, so a wrong key shows only in what
    // it decrypts to. Another wrong pass phrase could happen to decrypt without an error; try a
    // new one before relying on it.
    EXPECT_THROW(TripleDesDecrypt(tripleDesCases[2].base64, "other-pass"), CodecError);
    EXPECT_THROW(AesDecrypt(aesCases[2].base64, "abc124", salt), CodecError);
    // The other salt is also 13 bytes long, so its content alone causes the failure.
    EXPECT_THROW(AesDecrypt(aesCases[0].base64, aesPass, BytesOf("other-13-byte")), CodecError);
    // Twelve Base64 characters give 9 bytes, short of the 16-byte AES block; the eleven characters
    // below lack their closing "=".
    EXPECT_THROW(AesDecrypt("k/OtdzCO1HmF", aesPass, salt), CodecError);      // not a whole block
    EXPECT_THROW(TripleDesDecrypt("4r+CST8Nrxk", tripleDesPass), CodecError); // bad Base64
}

} // namespace
