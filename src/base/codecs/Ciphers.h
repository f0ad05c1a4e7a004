#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The two text ciphers of the stored formats. Pass phrases and salts are deployment settings and are always
/// passed in; nothing here holds one. Every Decrypt throws CodecError on bad Base64, a wrong key or damaged
/// cipher text.

/// MD5 digest of bytes, and the lower-case hex digest of a text's UTF-8 bytes.
std::array<uint8_t, 16> Md5(std::span<const uint8_t> bytes);
std::string Md5Hex(std::string_view text);

/// Triple-DES (two-key, ECB, PKCS7 padding) over the UTF-8 bytes of `text`; the key is the MD5 digest of the
/// UTF-8 bytes of `passPhrase`. The cipher bytes travel as Base64.
std::string TripleDesEncrypt(std::string_view text, std::string_view passPhrase);
std::string TripleDesDecrypt(std::string_view base64, std::string_view passPhrase);

/// AES-256-CBC with PKCS7 padding over the UTF-16 little-endian bytes of `text`. Key and IV are the first 32
/// and the next 16 bytes of PBKDF2-HMAC-SHA1 (1000 rounds) over the UTF-8 pass phrase and the salt. The cipher
/// bytes travel as Base64; Decrypt first turns every blank back into "+" (a Base64 text that went through a
/// URL query has its plus signs turned into blanks) and returns UTF-8 text.
std::string AesEncrypt(std::string_view text, std::string_view passPhrase, std::span<const uint8_t> salt);
std::string AesDecrypt(std::string_view base64, std::string_view passPhrase, std::span<const uint8_t> salt);
