/*
 * Turns text into a compressed binary form or an encrypted text and back. Each pair of methods
 * undoes the other's steps in reverse order. The binary pair needs no secrets and is static, while
 * the cipher pair uses the instance's pass phrase and salt.
 */
#include "game/core/savegroups/ObjectConverter.h"

#include "base/codecs/Ciphers.h"
#include "base/codecs/Gzip.h"
#include "base/codecs/NrbfString.h"

namespace Kelvane::Utility {

std::vector<std::uint8_t> ObjectConverter::ToByteArray(std::string_view text) {
    return Compress(EncodeNrbfString(text));
}

std::string ObjectConverter::ToObject(const std::vector<std::uint8_t>& bytes) {
    // Decompression comes first because ToByteArray compressed the already encoded string.
    return DecodeNrbfString(Decompress(bytes));
}

std::vector<std::uint8_t> ObjectConverter::Compress(const std::vector<std::uint8_t>& bytes) {
    return GzipCompress(bytes);
}

std::vector<std::uint8_t> ObjectConverter::Decompress(const std::vector<std::uint8_t>& bytes) {
    return GzipDecompress(bytes);
}

std::string ObjectConverter::Encrypt(std::string_view text) const {
    // Decrypt has to use the same pass phrase and salt: changing either makes text stored earlier
    // unreadable.
    return AesEncrypt(text, secrets.passPhrase, secrets.salt);
}

std::string ObjectConverter::Decrypt(std::string_view text) const {
    return AesDecrypt(text, secrets.passPhrase, secrets.salt);
}

} // namespace Kelvane::Utility
