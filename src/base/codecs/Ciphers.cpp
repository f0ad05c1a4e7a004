/*
 * Encrypts and decrypts text by turning a pass phrase into a key, running the bytes through one
 * shared OpenSSL routine and carrying the cipher bytes as Base64. Triple-DES takes its key from an
 * MD5 digest and works on the UTF-8 bytes as they are; AES derives key and IV together and works
 * on UTF-16 bytes. Each decryption undoes the steps of its encryption in reverse order, so a
 * change to one side must be made to the other. No state is kept between calls.
 */
#include "base/codecs/Ciphers.h"

#include "base/codecs/Base64.h"
#include "base/codecs/CodecError.h"
#include "base/codecs/Utf16.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <openssl/evp.h>

namespace {

// The rounds and both sizes decide the derived bytes, so changing one makes existing AES texts
// undecryptable.
constexpr int pbkdf2Rounds = 1000;
constexpr size_t aesKeyBytes = 32;
constexpr size_t aesIvBytes = 16;

std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Runs one whole encryption or decryption with PKCS7 padding. A decryption whose padding does not check out
// (the usual sign of a wrong key) throws.
std::vector<uint8_t> RunCipher(const EVP_CIPHER* cipher, std::span<const uint8_t> key, const uint8_t* iv,
                               std::span<const uint8_t> input, bool encrypt) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) throw std::bad_alloc();
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv, encrypt ? 1 : 0) != 1)
        throw CodecError("cipher could not be set up");
    // Padding adds at most one block to the input, so update and final together fit into this
    // size.
    std::vector<uint8_t> out(input.size() + static_cast<size_t>(EVP_CIPHER_CTX_block_size(context.get())));
    int written = 0;
    int last = 0;
    // The final step writes the last block right behind what the update produced, hence the offset
    // by `written`; the short-circuit keeps it from running after a failed update.
    if (EVP_CipherUpdate(context.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1)
        throw CodecError(encrypt ? "encryption failed" : "cannot decrypt: wrong key or damaged data");
    out.resize(static_cast<size_t>(written) + static_cast<size_t>(last));
    return out;
}

std::array<uint8_t, aesKeyBytes + aesIvBytes> DeriveAesKeyAndIv(std::string_view passPhrase,
                                                                std::span<const uint8_t> salt) {
    // One derivation yields 48 bytes: 0 to 31 are the key, 32 to 47 the IV.
    std::array<uint8_t, aesKeyBytes + aesIvBytes> derived{};
    if (PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                          static_cast<int>(salt.size()), pbkdf2Rounds, EVP_sha1(), static_cast<int>(derived.size()),
                          derived.data()) != 1)
        throw CodecError("key derivation failed");
    return derived;
}

} // namespace

std::array<uint8_t, 16> Md5(std::span<const uint8_t> bytes) {
    std::array<uint8_t, 16> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != 16)
        throw CodecError("MD5 digest failed");
    return digest;
}

std::string Md5Hex(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : Md5(BytesOf(text))) {
        // High half first, so byte 0x3F becomes "3f".
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0x0F]);
    }
    return hex;
}

std::string TripleDesEncrypt(std::string_view text, std::string_view passPhrase) {
    const auto key = Md5(BytesOf(passPhrase));
    // The 16 digest bytes are exactly the two-key length of this cipher, and ECB takes no IV,
    // hence nullptr.
    return Base64Encode(RunCipher(EVP_des_ede_ecb(), key, nullptr, BytesOf(text), true));
}

std::string TripleDesDecrypt(std::string_view base64, std::string_view passPhrase) {
    const auto key = Md5(BytesOf(passPhrase));
    const std::vector<uint8_t> plain = RunCipher(EVP_des_ede_ecb(), key, nullptr, Base64Decode(base64), false);
    return {plain.begin(), plain.end()};
}

std::string AesEncrypt(std::string_view text, std::string_view passPhrase, std::span<const uint8_t> salt) {
    const auto derived = DeriveAesKeyAndIv(passPhrase, salt);
    const std::span<const uint8_t> key(derived.data(), aesKeyBytes);
    return Base64Encode(RunCipher(EVP_aes_256_cbc(), key, derived.data() + aesKeyBytes, Utf8ToUtf16Le(text), true));
}

std::string AesDecrypt(std::string_view base64, std::string_view passPhrase, std::span<const uint8_t> salt) {
    std::string restored(base64);
    // This has to come before Base64Decode, which skips blanks and would drop the lost plus signs
    // instead of restoring them.
    std::replace(restored.begin(), restored.end(), ' ', '+');
    const auto derived = DeriveAesKeyAndIv(passPhrase, salt);
    const std::span<const uint8_t> key(derived.data(), aesKeyBytes);
    return Utf16LeToUtf8(
        RunCipher(EVP_aes_256_cbc(), key, derived.data() + aesKeyBytes, Base64Decode(restored), false));
}
