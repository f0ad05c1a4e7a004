/*
 * Resolves devices and accounts to players, issues their access tokens and keeps their data over
 * one SQLite connection. A login finds or creates a player id and issues a token for it;
 * CheckToken later turns that token back into the player id that the data methods take. Public
 * methods lock the mutex first and, where several statements belong together, open a transaction
 * after it, so an exception rolls back before the mutex is released. NewPlayer and NewAccessToken
 * do neither themselves: they run inside the lock and transaction of the login that calls them.
 */
#include "local/server/PlayerStore.h"

#include "local/Sha256.h"

#include "platform/device/RandomId.h"

#include <ctime>
#include <stdexcept>

namespace local {

namespace {

// Executed at each start, so a table that exists already is left as it is: editing a column here
// does not change an existing database file. The ON CONFLICT clauses below name the PRIMARY KEY
// columns declared here, and SQLite rejects such a clause when no matching key exists. Tables that
// reference players need the player's row to be inserted first, because the connection enforces
// foreign keys.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(kind TEXT NOT NULL, accountId TEXT NOT NULL,
    playerId TEXT NOT NULL REFERENCES players(id), PRIMARY KEY(kind, accountId));
CREATE TABLE IF NOT EXISTS devices(deviceId TEXT PRIMARY KEY, playerId TEXT NOT NULL REFERENCES players(id),
    linkedKind TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS accessTokens(tokenHash TEXT PRIMARY KEY, playerId TEXT NOT NULL REFERENCES players(id),
    live INTEGER NOT NULL, created INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS accessTokensOfPlayer ON accessTokens(playerId);
CREATE TABLE IF NOT EXISTS pairs(playerId TEXT NOT NULL REFERENCES players(id), key TEXT NOT NULL,
    value TEXT NOT NULL, PRIMARY KEY(playerId, key));
CREATE TABLE IF NOT EXISTS profiles(playerId TEXT PRIMARY KEY REFERENCES players(id), deviceId TEXT NOT NULL,
    profile TEXT NOT NULL, updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS metrics(id INTEGER PRIMARY KEY, received INTEGER NOT NULL, kind TEXT NOT NULL,
    body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS logs(id INTEGER PRIMARY KEY, received INTEGER NOT NULL, line TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS ownedItems(id INTEGER PRIMARY KEY, playerId TEXT NOT NULL REFERENCES players(id),
    name TEXT NOT NULL, UNIQUE(playerId, name));
CREATE TABLE IF NOT EXISTS wornItems(playerId TEXT NOT NULL REFERENCES players(id), subCategory TEXT NOT NULL,
    name TEXT NOT NULL, PRIMARY KEY(playerId, subCategory));
CREATE TABLE IF NOT EXISTS inboxPlayers(playerId TEXT PRIMARY KEY REFERENCES players(id), firstSeen INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS inboxMessages(seq INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE,
    playerId TEXT NOT NULL REFERENCES players(id), letterId TEXT NOT NULL, content TEXT NOT NULL,
    delivered INTEGER NOT NULL, expires INTEGER NOT NULL, messageRead INTEGER NOT NULL DEFAULT 0,
    messageDeleted INTEGER NOT NULL DEFAULT 0, rewardClaimed INTEGER NOT NULL DEFAULT 0, UNIQUE(playerId, letterId));
)sql";

int64_t Now() {
    return static_cast<int64_t>(std::time(nullptr));
}

} // namespace

// SQLite cannot switch to write-ahead logging inside a transaction, so the journal mode is set by
// a statement of its own. A failure in either statement throws, and no store is constructed.
PlayerStore::PlayerStore(const std::string& path) : database(path) {
    database.Execute("PRAGMA journal_mode = WAL");
    database.Execute(Schema);
}

// The caller must hold the mutex, which is not recursive, and have a transaction open: if a later
// step of the login throws, the new player disappears with it instead of staying behind without a
// device or account.
std::string PlayerStore::NewPlayer() {
    std::string id = platform::RandomHex(12);
    database.Prepare("INSERT INTO players(id, created) VALUES(?, ?)").Bind(1, id).Bind(2, Now()).Run();
    return id;
}

// Returns the token in clear to the caller while the table receives its hash, so the token cannot
// be read back later. Needs the caller's lock and transaction, or a failure between the two
// statements could leave the player with no live token.
PlayerStore::Login PlayerStore::NewAccessToken(const std::string& playerId) {
    Login login;
    login.playerId = playerId;
    login.accessToken = platform::RandomHex(32);
    // This must precede the insert: run afterwards, it would also clear the live flag of the new
    // token. The old rows are kept rather than deleted, which is how CheckToken can tell a
    // superseded token from an unknown one.
    database.Prepare("UPDATE accessTokens SET live = 0 WHERE playerId = ?").Bind(1, playerId).Run();
    database.Prepare("INSERT INTO accessTokens(tokenHash, playerId, live, created) VALUES(?, ?, 1, ?)")
        .Bind(1, Sha256Hex(login.accessToken))
        .Bind(2, playerId)
        .Bind(3, Now())
        .Run();
    return login;
}

// The device row decides the player. After LoginAccount has pointed the device at an account's
// player, this login returns that same player and reports the linked kind; for a device not seen
// before, linkedKind stays empty.
PlayerStore::Login PlayerStore::LoginDevice(const std::string& deviceId) {
    std::lock_guard lock(mutex);
    SqliteTransaction transaction(database);
    std::string playerId, linkedKind;
    auto device = database.Prepare("SELECT playerId, linkedKind FROM devices WHERE deviceId = ?");
    if (device.Bind(1, deviceId).Step()) {
        playerId = device.Text(0);
        linkedKind = device.Text(1);
    } else {
        playerId = NewPlayer();
        database.Prepare("INSERT INTO devices(deviceId, playerId) VALUES(?, ?)")
            .Bind(1, deviceId)
            .Bind(2, playerId)
            .Run();
    }
    Login login = NewAccessToken(playerId);
    login.lastLoginType = linkedKind;
    transaction.Commit();
    return login;
}

// For a known account the device is moved to the account's player, whatever player it had before.
// For a new account, a device on guest player P1 gives P1 to the account; if P1 already belongs to
// an account of any kind, a new player P2 is made and the device moves to P2.
PlayerStore::Login PlayerStore::LoginAccount(const std::string& kind, const std::string& accountId,
                                             const std::string& deviceId) {
    std::lock_guard lock(mutex);
    SqliteTransaction transaction(database);
    std::string playerId;
    bool firstTime = false;
    auto account = database.Prepare("SELECT playerId FROM accounts WHERE kind = ? AND accountId = ?");
    if (account.Bind(1, kind).Bind(2, accountId).Step()) {
        playerId = account.Text(0);
    } else {
        firstTime = true;
        // The client wiped its save before an account login, so the device's guest progress moves to the account.
        auto guest = database.Prepare("SELECT d.playerId FROM devices d WHERE d.deviceId = ? AND NOT EXISTS "
                                      "(SELECT 1 FROM accounts a WHERE a.playerId = d.playerId)");
        playerId = guest.Bind(1, deviceId).Step() ? guest.Text(0) : NewPlayer();
        database.Prepare("INSERT INTO accounts(kind, accountId, playerId) VALUES(?, ?, ?)")
            .Bind(1, kind)
            .Bind(2, accountId)
            .Bind(3, playerId)
            .Run();
    }
    // The device may be new or already linked, so this one statement covers both. It follows the
    // guest lookup above because it overwrites the player id which that lookup reads.
    database
        .Prepare("INSERT INTO devices(deviceId, playerId, linkedKind) VALUES(?, ?, ?) ON CONFLICT(deviceId) "
                 "DO UPDATE SET playerId = excluded.playerId, linkedKind = excluded.linkedKind")
        .Bind(1, deviceId)
        .Bind(2, playerId)
        .Bind(3, kind)
        .Run();
    Login login = NewAccessToken(playerId);
    login.firstTimeAccount = firstTime;
    transaction.Commit();
    return login;
}

// An empty token yields the default state, Missing, without touching the database. Otherwise the
// token is hashed as in NewAccessToken and looked up by that hash. The player id is filled in for
// a live token alone, so callers must check the state before using it.
PlayerStore::TokenCheck PlayerStore::CheckToken(const std::string& token) {
    if (token.empty()) return {};
    std::lock_guard lock(mutex);
    auto row = database.Prepare("SELECT playerId, live FROM accessTokens WHERE tokenHash = ?");
    if (!row.Bind(1, Sha256Hex(token)).Step()) return {TokenState::Unknown, {}};
    if (row.Integer(1) == 0) return {TokenState::Superseded, {}};
    return {TokenState::Live, row.Text(0)};
}

std::vector<PlayerStore::Pair> PlayerStore::ReadPairs(const std::string& playerId) {
    std::lock_guard lock(mutex);
    std::vector<Pair> pairs;
    // An upsert updates the existing row and keeps its rowid, so rewriting a key's value does not
    // move it in this order.
    auto rows = database.Prepare("SELECT key, value FROM pairs WHERE playerId = ? ORDER BY rowid");
    rows.Bind(1, playerId);
    while (rows.Step())
        pairs.emplace_back(rows.Text(0), rows.Text(1));
    return pairs;
}

// When a key occurs twice in the list, the later value wins and the key keeps the place of its
// first write. An empty list commits without changing anything.
void PlayerStore::WritePairs(const std::string& playerId, const std::vector<Pair>& pairs) {
    std::lock_guard lock(mutex);
    SqliteTransaction transaction(database);
    for (const auto& [key, value] : pairs) {
        database
            .Prepare("INSERT INTO pairs(playerId, key, value) VALUES(?, ?, ?) ON CONFLICT(playerId, key) "
                     "DO UPDATE SET value = excluded.value")
            .Bind(1, playerId)
            .Bind(2, key)
            .Bind(3, value)
            .Run();
    }
    transaction.Commit();
}

// There is one row per player, not per device: a profile sent from a second device replaces the
// first one's, together with its device id and time.
void PlayerStore::SaveProfile(const std::string& playerId, const std::string& deviceId,
                              const std::string& profileJson) {
    std::lock_guard lock(mutex);
    database
        .Prepare("INSERT INTO profiles(playerId, deviceId, profile, updated) VALUES(?, ?, ?, ?) "
                 "ON CONFLICT(playerId) DO UPDATE SET deviceId = excluded.deviceId, profile = excluded.profile, "
                 "updated = excluded.updated")
        .Bind(1, playerId)
        .Bind(2, deviceId)
        .Bind(3, profileJson)
        .Bind(4, Now())
        .Run();
}

// Distinguishes a player without a saved profile, answered with nullopt, from one whose saved text
// is empty.
std::optional<std::string> PlayerStore::Profile(const std::string& playerId) {
    std::lock_guard lock(mutex);
    auto row = database.Prepare("SELECT profile FROM profiles WHERE playerId = ?");
    if (!row.Bind(1, playerId).Step()) return std::nullopt;
    return row.Text(0);
}

void PlayerStore::AddMetric(const std::string& kind, const std::string& bodyJson) {
    std::lock_guard lock(mutex);
    SqliteTransaction transaction(database);
    database.Prepare("INSERT INTO metrics(received, kind, body) VALUES(?, ?, ?)")
        .Bind(1, Now())
        .Bind(2, kind)
        .Bind(3, bodyJson)
        .Run();
    // The newest id minus the limit is the highest id removed: with 20001 as the newest id, rows
    // up to id 1 go and 20000 remain at most. The limit spans all kinds together, so a frequent
    // kind can push out the rows of a rare one.
    database.Prepare("DELETE FROM metrics WHERE id <= (SELECT MAX(id) FROM metrics) - ?").Bind(1, MaxKeptRows).Run();
    transaction.Commit();
}

// Counts the rows still kept, not all that were received. COUNT yields one row even when nothing
// matches, so the result of Step needs no check.
int64_t PlayerStore::MetricCount(const std::string& kind) {
    std::lock_guard lock(mutex);
    auto row = database.Prepare("SELECT COUNT(*) FROM metrics WHERE kind = ?");
    row.Bind(1, kind).Step();
    return row.Integer(0);
}

void PlayerStore::AddLogLines(const std::vector<std::string>& lines) {
    std::lock_guard lock(mutex);
    SqliteTransaction transaction(database);
    for (const auto& line : lines)
        database.Prepare("INSERT INTO logs(received, line) VALUES(?, ?)").Bind(1, Now()).Bind(2, line).Run();
    // Trimming once after the loop is enough: a batch larger than the limit keeps its last lines.
    // With no rows in the table MAX is NULL, the comparison is not true for any row, and nothing
    // is deleted.
    database.Prepare("DELETE FROM logs WHERE id <= (SELECT MAX(id) FROM logs) - ?").Bind(1, MaxKeptRows).Run();
    transaction.Commit();
}

int64_t PlayerStore::LogLineCount() {
    std::lock_guard lock(mutex);
    auto row = database.Prepare("SELECT COUNT(*) FROM logs");
    row.Step();
    return row.Integer(0);
}

std::vector<std::string> PlayerStore::OwnedItems(const std::string& playerId) {
    std::lock_guard lock(mutex);
    std::vector<std::string> names;
    auto rows = database.Prepare("SELECT name FROM ownedItems WHERE playerId = ? ORDER BY id");
    rows.Bind(1, playerId);
    while (rows.Step())
        names.push_back(rows.Text(0));
    return names;
}

// The lookup sees inserts made earlier in the same transaction, so a name repeated in the list
// counts once. For the names A, A, B where B is owned already, the answer is 1. Skipping known
// names also avoids the UNIQUE constraint, which would throw and undo the whole grant.
int PlayerStore::GrantItems(const std::string& playerId, const std::vector<std::string>& names) {
    std::lock_guard lock(mutex);
    SqliteTransaction transaction(database);
    int added = 0;
    for (const auto& name : names) {
        auto known = database.Prepare("SELECT 1 FROM ownedItems WHERE playerId = ? AND name = ?");
        if (known.Bind(1, playerId).Bind(2, name).Step()) continue;
        database.Prepare("INSERT INTO ownedItems(playerId, name) VALUES(?, ?)").Bind(1, playerId).Bind(2, name).Run();
        ++added;
    }
    transaction.Commit();
    return added;
}

// The key is player and sub-category, so a second item in the same sub-category overwrites the
// name in place and a different sub-category gets its own row.
void PlayerStore::WearItem(const std::string& playerId, const std::string& subCategory, const std::string& name) {
    std::lock_guard lock(mutex);
    database
        .Prepare("INSERT INTO wornItems(playerId, subCategory, name) VALUES(?, ?, ?) "
                 "ON CONFLICT(playerId, subCategory) DO UPDATE SET name = excluded.name")
        .Bind(1, playerId)
        .Bind(2, subCategory)
        .Bind(3, name)
        .Run();
}

// Each pair holds the sub-category first and the item's name second. Sorting by sub-category makes
// the order independent of when the items were put on.
std::vector<PlayerStore::Pair> PlayerStore::WornItems(const std::string& playerId) {
    std::lock_guard lock(mutex);
    std::vector<Pair> worn;
    auto rows = database.Prepare("SELECT subCategory, name FROM wornItems WHERE playerId = ? ORDER BY subCategory");
    rows.Bind(1, playerId);
    while (rows.Step())
        worn.emplace_back(rows.Text(0), rows.Text(1));
    return worn;
}

// Both deletes share a transaction so that a failure of the second cannot leave worn items without
// the owned ones. A player with no items is not an error.
void PlayerStore::DeleteCustomization(const std::string& playerId) {
    std::lock_guard lock(mutex);
    SqliteTransaction transaction(database);
    database.Prepare("DELETE FROM ownedItems WHERE playerId = ?").Bind(1, playerId).Run();
    database.Prepare("DELETE FROM wornItems WHERE playerId = ?").Bind(1, playerId).Run();
    transaction.Commit();
}

} // namespace local
