/*
 * Hashes the bytes with OpenSSL and spells the digest as text, 64 characters for its 32 bytes; a
 * failed hash throws instead of returning an empty string.
 */
#include "local/Sha256.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace local {

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("Cannot compute a SHA-256");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first: 0x0f gives "0f".
        hex += Digits[digest[i] >> 4];
        hex += Digits[digest[i] & 15];
    }
    return hex;
}

} // namespace local
