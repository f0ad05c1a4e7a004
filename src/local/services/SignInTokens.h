#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class WallClock;

namespace local {

/// The proof of an account that the local sign-ins hand out and the local server checks at an account login: a
/// token that names when it expires and carries an HMAC-SHA256, under a key the server holds, of the account's
/// kind ("facebook", "google", "apple"), its id and that moment. An id alone, a token made up or altered, one for
/// another account and one past its time prove nothing.
class SignInTokens {
public:
    /// How long a token holds, in seconds of real time (30 days), as a social network's long-lived token does.
    static constexpr int64_t LifetimeSeconds = 30 * 24 * 3600;

    /// Tokens under `key`; the expiry counts on `clock`, the system clock when null. A clock given must outlive
    /// this object.
    explicit SignInTokens(std::string key = {}, const WallClock* clock = nullptr);

    /// A new random key, 32 bytes in hexadecimal.
    static std::string NewKey();

    void SetKey(std::string newKey) { key = std::move(newKey); }
    const std::string& Key() const { return key; }

    /// A token for the account that holds for LifetimeSeconds from now.
    std::string Issue(std::string_view kind, std::string_view accountId) const;
    /// A token for the account that expires at `expiresUnixSeconds`.
    std::string IssueUntil(std::string_view kind, std::string_view accountId, int64_t expiresUnixSeconds) const;

    enum class Verdict { Valid, Missing, Forged, Expired };
    /// Whether `token` proves the account now. Without a key nothing is valid.
    Verdict Check(std::string_view kind, std::string_view accountId, std::string_view token) const;

private:
    std::string Signature(std::string_view kind, std::string_view accountId, int64_t expires) const;
    int64_t Now() const;

    std::string key;
    const WallClock* clock;
};

} // namespace local
