/*
 * Serves a player's inbox: listing messages, marking them read or deleted, and claiming rewards.
 * Letters come from a JSON file in the served folder and are handed to the store when the player
 * lists messages, which is the one route here that delivers. From then on the store's copy counts,
 * and the other routes work on it by message id. Each route checks the game and the player first,
 * then the input, and touches the store last.
 */
#include "local/server/ServerContext.h"

#include "platform/files/AtomicFile.h"

#include <algorithm>

namespace local {

namespace {

using httplib::Request;
using httplib::Response;

/// The inbox answers in pages of this many messages.
constexpr int64_t PageSize = 10;
/// A letter that names no lifetime of its own lasts two weeks.
constexpr int64_t DefaultLifetimeSeconds = 14 * 24 * 3600;

/// The inbox API's envelope: {"success", "statusCode", "message", "data"}.
void SendInbox(Response& response, int status, const std::string& message, const Json& data) {
    // Success follows from the status: 200 gives true, anything else false. The number is repeated
    // in the body as text, so 404 appears there as "404".
    Json body{{"success", status == 200}, {"statusCode", std::to_string(status)}, {"message", message}, {"data", data}};
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

/// The served mail, "inbox/letters.json": {"letters": [{"id", "deliverAfterSeconds", "lifetimeSeconds", "data"}]}.
/// A file that is missing or does not read holds no letters; so does a letter without an id or content.
std::vector<PlayerStore::Letter> ServedLetters(const std::string& servedFolder) {
    // The file is read at each call, so letters added to it are found at the next listing.
    std::vector<PlayerStore::Letter> letters;
    auto text = platform::ReadWholeFile(servedFolder + "/inbox/letters.json");
    if (!text) return letters;
    Json file = ParseJsonText(*text);
    // A failed parse is not an object either, so this one test covers broken text as well as a
    // wrong shape.
    if (!file.is_object() || !file.contains("letters") || !file["letters"].is_array()) return letters;
    for (const auto& entry : file["letters"]) {
        if (!entry.is_object()) continue;
        auto id = entry.value("id", std::string());
        auto data = entry.find("data");
        // A bad entry is passed over and the rest of the file still counts.
        if (id.empty() || data == entry.end() || !data->is_object()) continue;
        PlayerStore::Letter letter;
        letter.letterId = id;
        // Negative delays become 0.
        letter.deliverAfterSeconds = std::max<int64_t>(0, entry.value("deliverAfterSeconds", int64_t{0}));
        // A lifetime is at least one second: 0 or -5 becomes 1, and a missing one becomes 1209600,
        // the two weeks above.
        letter.lifetimeSeconds = std::max<int64_t>(1, entry.value("lifetimeSeconds", DefaultLifetimeSeconds));
        // The content is stored as JSON text; MailJson and HasRewards parse it again when they
        // need it.
        letter.content = data->dump();
        letters.push_back(std::move(letter));
    }
    return letters;
}

std::string IsoTime(int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds).ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

/// A letter's icon may name a file of the content network by its path; it goes out as a full address.
Json MailJson(const PlayerStore::Mail& mail, const std::string& playerId, const std::string& baseUrl) {
    // Stored content that does not read as an object is sent as an empty one, so "data" is an
    // object in every message.
    Json content = ParseJsonText(mail.content);
    if (!content.is_object()) content = Json::object();
    if (content.contains("iconUrl") && content["iconUrl"].is_string()) {
        // Only a non-empty path without a scheme is completed: icons/gift.png becomes the base
        // address followed by cdn/icons/gift.png. The base must therefore end in a slash.
        auto icon = content["iconUrl"].get<std::string>();
        if (!icon.empty() && icon.rfind("http://", 0) != 0 && icon.rfind("https://", 0) != 0)
            content["iconUrl"] = baseUrl + "cdn/" + icon;
    }
    // Both createdAt and updatedAt are the delivery time, so marking or claiming a message does
    // not show in them.
    return Json{{"messageRead", mail.read},
                {"messageDeleted", mail.deleted},
                {"rewardClaimed", mail.claimed},
                {"_id", mail.id},
                {"receiversId", playerId},
                {"data", content},
                {"sendersRole", "system"},
                {"message", ""},
                {"messageExpiryDate", IsoTime(mail.expires)},
                {"sendersId", "pantrova"},
                {"createdAt", IsoTime(mail.delivered)},
                {"updatedAt", IsoTime(mail.delivered)}};
}

/// True when at least one reward entry carries a value.
bool HasRewards(const std::string& content) {
    // An entry with a missing or empty "value" does not count. A list holding only {"value": ""}
    // has no rewards; adding {"value": "50"} gives it some.
    Json parsed = ParseJsonText(content);
    if (!parsed.is_object() || !parsed.contains("rewards") || !parsed["rewards"].is_array()) return false;
    for (const auto& reward : parsed["rewards"])
        if (reward.is_object() && !reward.value("value", std::string()).empty()) return true;
    return false;
}

} // namespace

void LocalServer::Impl::AddInboxRoutes() {
    http.Get("/api/inbox/getMessages", Guarded([this](const Request& request, Response& response) {
                 if (!RequireGame(request, response)) return;
                 auto player = RequirePlayer(request, response);
                 if (!player) return;
                 // Pages count from 0 here, and a request without pageIndex gets the first. Text
                 // that is no number and a number too large for the type both throw and end in the
                 // 400 below.
                 int64_t page = 0;
                 try {
                     page = request.has_param("pageIndex") ? std::stoll(request.get_param_value("pageIndex")) : 0;
                 } catch (const std::exception&) {
                     return SendInbox(response, 400, "pageIndex must be a whole number", nullptr);
                 }
                 if (page < 0 || page > 100000) return SendInbox(response, 400, "pageIndex is out of range", nullptr);
                 // Unlike pageIndex this parameter is required: when absent it reads as an empty
                 // text and is refused.
                 auto readText = request.get_param_value("read");
                 if (readText != "true" && readText != "false")
                     return SendInbox(response, 400, "read must be true or false", nullptr);
                 // One moment serves the delivery, the page and the counts, so a letter cannot
                 // expire between them within one answer.
                 int64_t now = UtcNow().ToUnixSeconds();
                 // Delivery comes before the page and the counts are read, so a letter delivered
                 // now is already part of this answer. The served letters are offered at each
                 // listing, including those handed over before.
                 store->DeliverLetters(*player, ServedLetters(options.servedFolder), now);
                 Json messages = Json::array();
                 for (const auto& mail : store->MailPage(*player, readText == "true", page, PageSize, now))
                     messages.push_back(MailJson(mail, *player, "http://127.0.0.1:" + std::to_string(port) + "/"));
                 auto [total, unread] = store->MailCounts(*player, now);
                 SendInbox(response, 200, "Success",
                           Json{{"messages", messages}, {"totalCount", total}, {"totalUnreadCount", unread}});
             }));

    // Builds the handler for both marking routes; the flag is fixed when the route is registered
    // and tells the store which mark to set.
    auto mark = [this](bool deleted) {
        return Guarded([this, deleted](const Request& request, Response& response) {
            if (!RequireGame(request, response)) return;
            auto player = RequirePlayer(request, response);
            if (!player) return;
            Json body = ParseJsonText(request.body);
            if (!body.is_object() || !body.contains("messageIds") || !body["messageIds"].is_array())
                return SendInbox(response, 400, "messageIds must be an array", nullptr);
            // All ids are checked before the store is called, so one bad id refuses the request
            // with nothing marked. An id has 1 to 64 bytes.
            std::vector<std::string> ids;
            for (const auto& id : body["messageIds"]) {
                if (!id.is_string() || id.get<std::string>().empty() || id.get<std::string>().size() > 64)
                    return SendInbox(response, 400, "Each message id must be a short text", nullptr);
                ids.push_back(id.get<std::string>());
            }
            if (ids.empty()) return SendInbox(response, 400, "No message named", nullptr);
            // Any result other than Done is answered as a message not found.
            if (store->MarkMail(*player, ids, deleted, UtcNow().ToUnixSeconds()) != PlayerStore::MailChange::Done)
                return SendInbox(response, 404, "Message not found", nullptr);
            SendInbox(response, 200, "Success", Json::object());
        });
    };
    http.Put("/api/inbox/markMessageAsRead", mark(false));
    http.Put("/api/inbox/markMessageAsDelete", mark(true));

    http.Put("/api/inbox/claimReward", Guarded([this](const Request& request, Response& response) {
                 if (!RequireGame(request, response)) return;
                 auto player = RequirePlayer(request, response);
                 if (!player) return;
                 Json body = ParseJsonText(request.body);
                 if (!body.is_object() || !body.contains("messageId") || !body["messageId"].is_string())
                     return SendInbox(response, 400, "messageId must be a text", nullptr);
                 auto id = body["messageId"].get<std::string>();
                 int64_t now = UtcNow().ToUnixSeconds();
                 // The letter is fetched first because its content tells whether there is anything
                 // to claim. A letter without rewards is refused before ClaimMail, so it is not
                 // marked as claimed.
                 auto mail = store->FindMail(*player, id, now);
                 if (!mail) return SendInbox(response, 404, "Message not found", nullptr);
                 if (!HasRewards(mail->content)) return SendInbox(response, 400, "The message has no rewards", nullptr);
                 // The store's answer decides, not the letter read above: a second claim gets 409,
                 // and a letter that is gone by now leaves the switch for the 404 below.
                 switch (store->ClaimMail(*player, id, now)) {
                 case PlayerStore::MailChange::Done: return SendInbox(response, 200, "Success", Json::object());
                 case PlayerStore::MailChange::AlreadyClaimed:
                     return SendInbox(response, 409, "The rewards are claimed already", nullptr);
                 case PlayerStore::MailChange::Missing: break;
                 }
                 SendInbox(response, 404, "Message not found", nullptr);
             }));
}

} // namespace local
