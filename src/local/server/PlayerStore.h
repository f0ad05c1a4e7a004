#pragma once
#include "local/server/SqliteDatabase.h"

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace local {

/// The local backend's records: players, their account links, devices, access tokens, stored key-value pairs, device
/// profiles, launch metrics and uploaded log lines. Safe to call from the server's worker threads.
///
/// A player has at most one live access token: a login makes a new access token and supersedes the older one, whose
/// holder is then told that the account logged in from another device. Tokens are stored only as hashes.
class PlayerStore {
public:
    struct Login {
        std::string playerId;
        std::string accessToken;
        /// How the device is linked to an account ("facebook", "google", "apple"); empty for a guest device and
        /// on every account login.
        std::string lastLoginType;
        /// True when this login linked the account for the first time.
        bool firstTimeAccount = false;
    };

    enum class TokenState { Missing, Unknown, Superseded, Live };
    struct TokenCheck {
        TokenState state = TokenState::Missing;
        std::string playerId;
    };

    using Pair = std::pair<std::string, std::string>;

    /// Opens or creates the database file.
    explicit PlayerStore(const std::string& path);

    /// The guest login of a device; a new device gets a new player.
    Login LoginDevice(const std::string& deviceId);
    /// An account login (kind "facebook", "google" or "apple"). The first login of an account adopts the player of
    /// the device when that player is still a guest, else makes a new player; the device is linked to the account.
    Login LoginAccount(const std::string& kind, const std::string& accountId, const std::string& deviceId);
    TokenCheck CheckToken(const std::string& token);

    /// The player's pairs in the order their keys were first written.
    std::vector<Pair> ReadPairs(const std::string& playerId);
    /// Writes all pairs or none.
    void WritePairs(const std::string& playerId, const std::vector<Pair>& pairs);
    void SaveProfile(const std::string& playerId, const std::string& deviceId, const std::string& profileJson);
    std::optional<std::string> Profile(const std::string& playerId);
    void AddMetric(const std::string& kind, const std::string& bodyJson);
    int64_t MetricCount(const std::string& kind);
    void AddLogLines(const std::vector<std::string>& lines);

    /// The avatar items the player owns, in the order they were granted.
    std::vector<std::string> OwnedItems(const std::string& playerId);
    /// Grants the items the player does not own yet, all or none; answers how many were new.
    int GrantItems(const std::string& playerId, const std::vector<std::string>& names);
    /// Records the item worn in a sub-category, replacing the one worn there before.
    void WearItem(const std::string& playerId, const std::string& subCategory, const std::string& name);
    /// The worn item of each sub-category.
    std::vector<Pair> WornItems(const std::string& playerId);
    /// Forgets the player's owned and worn avatar items.
    void DeleteCustomization(const std::string& playerId);
    int64_t LogLineCount();

    static constexpr int64_t MaxKeptRows = 20000;

private:
    std::string NewPlayer();
    Login NewAccessToken(const std::string& playerId);

    std::mutex mutex;
    SqliteDatabase database;
};

} // namespace local
