#include "local/services/SignInTokens.h"

#include "base/time/WallClock.h"
#include "platform/device/RandomId.h"

#include <charconv>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <stdexcept>

namespace local {

namespace {

std::string Hex(const unsigned char* bytes, size_t count) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        hex += Digits[bytes[i] >> 4];
        hex += Digits[bytes[i] & 15];
    }
    return hex;
}

} // namespace

SignInTokens::SignInTokens(std::string key, const WallClock* clock) : key(std::move(key)), clock(clock) {}

std::string SignInTokens::NewKey() {
    return platform::RandomHex(32);
}

int64_t SignInTokens::Now() const {
    // Real time, whatever the device's clock is set to.
    if (clock != nullptr) return clock->UtcNow().ToUnixSeconds();
    return SystemClock().UtcNow().ToUnixSeconds();
}

std::string SignInTokens::Signature(std::string_view kind, std::string_view accountId, int64_t expires) const {
    // The parts are joined by a newline, which neither a kind nor an expiry holds, and the id comes last: no two
    // accounts or moments sign the same text.
    std::string message = std::string(kind) + "\n" + std::to_string(expires) + "\n" + std::string(accountId);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length) == nullptr)
        throw std::runtime_error("Cannot compute an HMAC-SHA256");
    return Hex(digest, length);
}

std::string SignInTokens::Issue(std::string_view kind, std::string_view accountId) const {
    return IssueUntil(kind, accountId, Now() + LifetimeSeconds);
}

std::string SignInTokens::IssueUntil(std::string_view kind, std::string_view accountId,
                                     int64_t expiresUnixSeconds) const {
    return std::to_string(expiresUnixSeconds) + "." + Signature(kind, accountId, expiresUnixSeconds);
}

SignInTokens::Verdict SignInTokens::Check(std::string_view kind, std::string_view accountId,
                                          std::string_view token) const {
    if (token.empty()) return Verdict::Missing;
    if (key.empty()) return Verdict::Forged;
    auto dot = token.find('.');
    if (dot == std::string_view::npos || dot == 0) return Verdict::Forged;
    int64_t expires = 0;
    auto digits = token.substr(0, dot);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), expires);
    if (error != std::errc() || end != digits.data() + digits.size()) return Verdict::Forged;
    std::string expected = Signature(kind, accountId, expires);
    auto given = token.substr(dot + 1);
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0)
        return Verdict::Forged;
    return expires > Now() ? Verdict::Valid : Verdict::Expired;
}

} // namespace local
