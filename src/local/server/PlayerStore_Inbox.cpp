/*
 * Delivers letters into a player's inbox and reads, marks and claims them there. DeliverLetters
 * creates the message rows; the other methods work on rows that are neither deleted nor expired, a
 * condition each query repeats for itself. Deleting sets a flag and leaves the row in place, and
 * that row is what stops the same letter from being delivered again. The methods share the store's
 * mutex, and those that check before they write do both inside one transaction.
 */
#include "local/server/PlayerStore.h"

#include "platform/device/RandomId.h"

namespace local {

namespace {

// The column order is fixed by ReadMail, which reads by position. The trailing space lets a WHERE
// clause be appended directly.
constexpr const char* MailColumns =
    "SELECT id, letterId, content, delivered, expires, messageRead, messageDeleted, rewardClaimed FROM inboxMessages ";

// The statement must stand on a row, that is, its last Step answered true. Positions count from 0
// and must change together with MailColumns.
PlayerStore::Mail ReadMail(const SqliteStatement& row) {
    PlayerStore::Mail mail;
    mail.id = row.Text(0);
    mail.letterId = row.Text(1);
    mail.content = row.Text(2);
    mail.delivered = row.Integer(3);
    mail.expires = row.Integer(4);
    mail.read = row.Integer(5) != 0;
    mail.deleted = row.Integer(6) != 0;
    mail.claimed = row.Integer(7) != 0;
    return mail;
}

} // namespace

void PlayerStore::DeliverLetters(const std::string& playerId, const std::vector<Letter>& letters, int64_t now) {
    std::lock_guard lock(mutex);
    SqliteTransaction transaction(database);
    // The insert is ignored once the player has a row, so firstSeen keeps the time of the first
    // call and later calls do not restart the delays. An unknown player still throws, because OR
    // IGNORE does not cover foreign keys.
    database.Prepare("INSERT OR IGNORE INTO inboxPlayers(playerId, firstSeen) VALUES(?, ?)")
        .Bind(1, playerId)
        .Bind(2, now)
        .Run();
    auto seen = database.Prepare("SELECT firstSeen FROM inboxPlayers WHERE playerId = ?");
    int64_t firstSeen = seen.Bind(1, playerId).Step() ? seen.Integer(0) : now;
    for (const auto& letter : letters) {
        // With firstSeen 1000 and a delay of 3600 the letter is due from 4600 on. If the next call
        // comes at 5000, it is delivered at 5000 and its lifetime counts from there, not from
        // 4600.
        if (now < firstSeen + letter.deliverAfterSeconds) continue;
        // The UNIQUE pair of player and letter turns a repeated delivery into a no-op, so the
        // first row keeps its id, content, expiry and flags even if the letter's text has changed
        // since.
        database
            .Prepare("INSERT OR IGNORE INTO inboxMessages(id, playerId, letterId, content, delivered, expires) "
                     "VALUES(?, ?, ?, ?, ?, ?)")
            .Bind(1, platform::RandomHex(12))
            .Bind(2, playerId)
            .Bind(3, letter.letterId)
            .Bind(4, letter.content)
            .Bind(5, now)
            .Bind(6, now + letter.lifetimeSeconds)
            .Run();
    }
    transaction.Commit();
}

// Pages count from 0: page 2 with a size of 10 skips 20 rows. The offset applies to the rows that
// match at the time of the call, so marking messages read shifts the later unread pages. A message
// whose expiry equals now is already gone.
std::vector<PlayerStore::Mail> PlayerStore::MailPage(const std::string& playerId, bool read, int64_t page,
                                                     int64_t pageSize, int64_t now) {
    std::lock_guard lock(mutex);
    std::vector<Mail> mail;
    auto rows = database.Prepare((std::string(MailColumns) +
                                  "WHERE playerId = ? AND messageRead = ? AND messageDeleted = 0 AND expires > ? "
                                  "ORDER BY seq LIMIT ? OFFSET ?")
                                     .c_str());
    rows.Bind(1, playerId).Bind(2, read ? 1 : 0).Bind(3, now).Bind(4, pageSize).Bind(5, page * pageSize);
    while (rows.Step())
        mail.push_back(ReadMail(rows));
    return mail;
}

std::pair<int64_t, int64_t> PlayerStore::MailCounts(const std::string& playerId, int64_t now) {
    std::lock_guard lock(mutex);
    // The comparison yields 1 for an unread message and 0 for a read one, so the sum counts the
    // unread: three messages with one read give 3 and 2. SUM over no rows is NULL, which COALESCE
    // turns into 0.
    auto rows = database.Prepare("SELECT COUNT(*), COALESCE(SUM(messageRead = 0), 0) FROM inboxMessages "
                                 "WHERE playerId = ? AND messageDeleted = 0 AND expires > ?");
    if (!rows.Bind(1, playerId).Bind(2, now).Step()) return {0, 0};
    return {rows.Integer(0), rows.Integer(1)};
}

std::optional<PlayerStore::Mail> PlayerStore::FindMail(const std::string& playerId, const std::string& id,
                                                       int64_t now) {
    std::lock_guard lock(mutex);
    auto rows = database.Prepare(
        (std::string(MailColumns) + "WHERE playerId = ? AND id = ? AND messageDeleted = 0 AND expires > ?").c_str());
    if (!rows.Bind(1, playerId).Bind(2, id).Bind(3, now).Step()) return std::nullopt;
    return ReadMail(rows);
}

PlayerStore::MailChange PlayerStore::MarkMail(const std::string& playerId, const std::vector<std::string>& ids,
                                              bool deleted, int64_t now) {
    std::lock_guard lock(mutex);
    SqliteTransaction transaction(database);
    for (const auto& id : ids) {
        auto live = database.Prepare("SELECT 1 FROM inboxMessages WHERE playerId = ? AND id = ? AND "
                                     "messageDeleted = 0 AND expires > ?");
        // Returning before Commit lets the transaction's destructor undo the ids marked so far.
        // When deleting, an id listed twice is no longer live the second time, so the whole call
        // answers Missing; when marking read, a repeat does no harm.
        if (!live.Bind(1, playerId).Bind(2, id).Bind(3, now).Step()) return MailChange::Missing;
        database
            .Prepare(deleted ? "UPDATE inboxMessages SET messageDeleted = 1 WHERE id = ?"
                             : "UPDATE inboxMessages SET messageRead = 1 WHERE id = ?")
            .Bind(1, id)
            .Run();
    }
    transaction.Commit();
    return MailChange::Done;
}

// The check and the update run under one lock and one write transaction, so of two simultaneous
// claims one gets Done and the other AlreadyClaimed. The caller should give out the reward on Done
// alone.
PlayerStore::MailChange PlayerStore::ClaimMail(const std::string& playerId, const std::string& id, int64_t now) {
    std::lock_guard lock(mutex);
    SqliteTransaction transaction(database);
    auto live = database.Prepare("SELECT rewardClaimed FROM inboxMessages WHERE playerId = ? AND id = ? AND "
                                 "messageDeleted = 0 AND expires > ?");
    if (!live.Bind(1, playerId).Bind(2, id).Bind(3, now).Step()) return MailChange::Missing;
    if (live.Integer(0) != 0) return MailChange::AlreadyClaimed;
    database.Prepare("UPDATE inboxMessages SET rewardClaimed = 1 WHERE id = ?").Bind(1, id).Run();
    transaction.Commit();
    return MailChange::Done;
}

} // namespace local
