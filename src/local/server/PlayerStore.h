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

    /// A letter of the served mail: who gets it is everyone, once, from `deliverAfterSeconds` after the player's
    /// first look at the inbox; it expires `lifetimeSeconds` after its delivery.
    struct Letter {
        std::string letterId;
        int64_t deliverAfterSeconds = 0;
        int64_t lifetimeSeconds = 0;
        /// The message's content as JSON text.
        std::string content;
    };
    /// One delivered letter of one player. Times are Unix seconds.
    struct Mail {
        std::string id, letterId, content;
        int64_t delivered = 0, expires = 0;
        bool read = false, deleted = false, claimed = false;
    };
    enum class MailChange { Done, Missing, AlreadyClaimed };

    /// Delivers to the player the letters due by `now` that it has not had yet; all or none.
    void DeliverLetters(const std::string& playerId, const std::vector<Letter>& letters, int64_t now);
    /// One page of the player's mail of that read state that is neither deleted nor expired at `now`, in the order
    /// of delivery.
    std::vector<Mail> MailPage(const std::string& playerId, bool read, int64_t page, int64_t pageSize, int64_t now);
    /// How many of the player's live messages there are, and how many of them are unread.
    std::pair<int64_t, int64_t> MailCounts(const std::string& playerId, int64_t now);
    /// A live message of the player (not deleted, not expired); nothing for another player's.
    std::optional<Mail> FindMail(const std::string& playerId, const std::string& id, int64_t now);
    /// Marks every message read or deleted, all or none: Missing when one of them is not a live message of the player.
    MailChange MarkMail(const std::string& playerId, const std::vector<std::string>& ids, bool deleted, int64_t now);
    /// Marks a live message of the player claimed, once.
    MailChange ClaimMail(const std::string& playerId, const std::string& id, int64_t now);

    static constexpr int64_t MaxKeptRows = 20000;

private:
    std::string NewPlayer();
    Login NewAccessToken(const std::string& playerId);

    std::mutex mutex;
    SqliteDatabase database;
};

} // namespace local
