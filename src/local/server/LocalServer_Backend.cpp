/*
 * Registers the routes for server time, logins, player data, the device profile and metrics. A
 * login answers with an access token, and the player routes turn that token back into a player id
 * on later requests. Handlers check the game token first, then the player where one is needed,
 * then the body and its members, and write to the store only once all of these pass. Balance
 * values are reduced to plain decimals on the way in, so what is stored and answered for them can
 * differ from what was sent.
 */
#include "local/server/ServerContext.h"

#include "base/time/WallClock.h"

#include <array>

namespace local {

namespace {

using httplib::Request;
using httplib::Response;

/// The keys whose values are balances: they arrive as JSON text and are kept as plain decimals.
constexpr std::array<std::string_view, 4> BalanceKeys = {"GEM", "WORLD1_CURRENCY", "WORLD2_CURRENCY", "BANK_NOTE"};

// The match is exact, including case; the value of any other key is kept as it was sent.
bool IsBalanceKey(std::string_view key) {
    for (auto balance : BalanceKeys)
        if (key == balance) return true;
    return false;
}

/// The decimal of a balance value: {"balance": n, ...}, {"override": n} or a plain integer.
std::optional<std::string> BalanceDecimal(const std::string& value) {
    // With both members present "override" wins: {"balance": 5, "override": 9} gives "9". Text
    // that does not parse, such as an empty value, is neither an object nor a number and ends in
    // the last return.
    Json parsed = ParseJsonText(value);
    const Json* number = &parsed;
    if (parsed.is_object()) {
        if (parsed.contains("override"))
            number = &parsed["override"];
        else if (parsed.contains("balance"))
            number = &parsed["balance"];
        else
            return std::nullopt;
    }
    // Only numbers written as integers pass: 12 does, while 12.0, 1e3 and the quoted "12" do not.
    if (number->is_number_integer()) {
        // An unsigned number too large for int64_t turns negative in this conversion
        // (18446744073709551615 becomes -1), so the range check below refuses it as well. What
        // passes is 0 to 2147483647.
        auto amount = number->get<int64_t>();
        // A balance is never below nothing, whatever a client sends.
        if (amount < 0 || amount > INT32_MAX) return std::nullopt;
        return std::to_string(amount);
    }
    return std::nullopt;
}

// The three flags are the strings "true" and "false", not JSON booleans. A first login with kind
// "google" sets only firstTimeGoogleLogin to "true"; a device login leaves all three "false", even
// for a new account.
Json LoginAnswer(const PlayerStore::Login& login, std::string_view kind) {
    auto first = [&](std::string_view which) { return login.firstTimeAccount && kind == which ? "true" : "false"; };
    return Json{{"ConnectAccessToken", login.accessToken}, {"_id", login.playerId},
                {"lastLoginType", login.lastLoginType},    {"firstTimeFbLogin", first("facebook")},
                {"firstTimeGoogleLogin", first("google")}, {"firstTimeAppleLogin", first("apple")}};
}

// One row describes one account login. The kind goes to the token check, to the store and to
// LoginAnswer, which compares it with its own literals: a kind that is not named there never sets
// a flag.
struct AccountLogin {
    const char* route;
    const char* kind;
    const char* idMember;
    /// The member that carries the sign-in's token, the proof of the account (SignInTokens).
    const char* tokenMember;
};

constexpr std::array<AccountLogin, 3> AccountLogins{{
    {"/api/player/login/facebook", "facebook", "facebookId", "fbAuthToken"},
    {"/api/player/login/google", "google", "googleId", "googleAuthToken"},
    {"/api/player/login/apple", "apple", "appleId", "appleAuthToken"},
}};

/// Why a token proves nothing, for the 401 answer; nothing for a valid one.
const char* Refusal(SignInTokens::Verdict verdict) {
    switch (verdict) {
    case SignInTokens::Verdict::Valid: return nullptr;
    case SignInTokens::Verdict::Missing: return "The sign-in's token is missing";
    case SignInTokens::Verdict::Forged: return "The sign-in's token does not prove this account";
    case SignInTokens::Verdict::Expired: return "The sign-in's token has expired";
    }
    // Reached only by a verdict the switch does not name. It refuses, so a verdict added later
    // cannot let a login through by being forgotten here.
    return "The sign-in's token does not prove this account";
}

} // namespace

void LocalServer::Impl::AddBackendRoutes() {
    // Needs no player, so a client can ask for the time before it logs in. The time follows the
    // clock given in the options, if there is one.
    http.Get("/api/globalConfig/serverTime", Guarded([this](const Request& request, Response& response) {
                 if (!RequireGame(request, response)) return;
                 SendData(response, Json{{"serverTime", UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fffZ")}});
             }));

    // Asks for no access token, as this is one of the routes that hand them out.
    http.Post("/api/player/login/device", Guarded([this](const Request& request, Response& response) {
                  if (!RequireGame(request, response)) return;
                  auto body = ReadJsonObject(request, response);
                  if (!body) return;
                  auto deviceId = StringMember(*body, "deviceId", response, true);
                  if (!deviceId) return;
                  SendData(response, LoginAnswer(store->LoginDevice(*deviceId), "device"));
              }));

    for (const auto& login : AccountLogins) {
        // The row is captured by copy, because the handler outlives the loop's reference; the
        // pointers in it refer to string literals and stay valid.
        http.Post(login.route, Guarded([this, login](const Request& request, Response& response) {
                      if (!RequireGame(request, response)) return;
                      auto body = ReadJsonObject(request, response);
                      if (!body) return;
                      auto accountId = StringMember(*body, login.idMember, response, true);
                      if (!accountId) return;
                      auto deviceId = StringMember(*body, "deviceId", response, true);
                      if (!deviceId) return;
                      // Read as optional on purpose: a missing token goes on to the sign-in check,
                      // whose refusals are 401, where a required member would answer 400.
                      auto token = StringMember(*body, login.tokenMember, response, false);
                      if (!token) return;
                      // The account is the one the token proves, never one named alone: a refused login reads and
                      // changes nothing, so the account's holder stays logged in.
                      if (const char* refusal = Refusal(signIn.Check(login.kind, *accountId, *token)))
                          return SendError(response, 401, refusal);
                      SendData(response,
                               LoginAnswer(store->LoginAccount(login.kind, *accountId, *deviceId), login.kind));
                  }));
    }

    http.Get("/api/player/data", Guarded([this](const Request& request, Response& response) {
                 if (!RequireGame(request, response)) return;
                 auto player = RequirePlayer(request, response);
                 if (!player) return;
                 // Made an array explicitly, so that a player without any pairs gets [] and not
                 // null.
                 Json pairs = Json::array();
                 for (const auto& [key, value] : store->ReadPairs(*player))
                     pairs.push_back(Json{{"key", key}, {"value", value}});
                 SendData(response, pairs);
             }));

    // Both data routes share this handler, so creating and updating behave the same.
    auto writePairs = Guarded([this](const Request& request, Response& response) {
        if (!RequireGame(request, response)) return;
        auto player = RequirePlayer(request, response);
        if (!player) return;
        auto body = ReadJsonObject(request, response);
        if (!body) return;
        auto data = body->find("data");
        if (data == body->end() || !data->is_array()) return SendError(response, 400, "\"data\" must be an array");
        // The pairs are gathered here and written in one call after the loop: a bad item, even the
        // last, returns before the store is changed.
        std::vector<PlayerStore::Pair> pairs;
        for (const auto& item : *data) {
            if (!item.is_object()) return SendError(response, 400, "Each pair must be an object");
            auto key = StringMember(item, "key", response, true);
            if (!key) return;
            // A value may be as long as a whole body, in place of StringMember's default limit. It
            // must be a string, so a bare number is refused; an absent one becomes "", which is
            // accepted for ordinary keys but not for balances.
            auto value = StringMember(item, "value", response, false, options.maxBodyBytes);
            if (!value) return;
            if (IsBalanceKey(*key)) {
                auto decimal = BalanceDecimal(*value);
                if (!decimal)
                    return SendError(response, 400, "The balance of " + *key + " is not a whole number of at least 0");
                // For "GEM" sent with the text {"balance": 250}, the pair goes on as "250"; the
                // object's other members are dropped.
                value = *decimal;
            }
            pairs.emplace_back(std::move(*key), std::move(*value));
        }
        store->WritePairs(*player, pairs);
        // Answers the pairs as they were handed to the store, in the request's order, so the
        // client sees the reduced balances.
        Json written = Json::array();
        for (const auto& [key, value] : pairs)
            written.push_back(Json{{"key", key}, {"value", value}});
        SendData(response, written);
    });
    http.Post("/api/player/data/create-multiple-data", writePairs);
    http.Post("/api/player/data/update-multiple-data", writePairs);

    http.Post("/api/player/playerStaticData", Guarded([this](const Request& request, Response& response) {
                  if (!RequireGame(request, response)) return;
                  auto player = RequirePlayer(request, response);
                  if (!player) return;
                  auto body = ReadJsonObject(request, response);
                  if (!body) return;
                  auto profile = body->find("playerStaticData");
                  if (profile == body->end() || !profile->is_object())
                      return SendError(response, 400, "\"playerStaticData\" must be an object");
                  auto deviceId = StringMember(*body, "deviceId", response, true);
                  if (!deviceId) return;
                  // The profile is kept as JSON text; beyond being an object, its content is not
                  // checked.
                  store->SaveProfile(*player, *deviceId, profile->dump());
                  SendJson(response, 200, Json{{"message", "Profile saved"}});
              }));

    // Makes one handler for each kind of metric. The handler keeps the bare pointer for as long as
    // the route exists, so kind must be a string literal or live as long. No player is asked for,
    // so a metric can be sent without a login, and the body is kept whole, whatever its members.
    auto metric = [this](const char* kind) {
        return Guarded([this, kind](const Request& request, Response& response) {
            if (!RequireGame(request, response)) return;
            auto body = ReadJsonObject(request, response);
            if (!body) return;
            store->AddMetric(kind, body->dump());
            SendData(response, Json::object());
        });
    };
    http.Post("/api/metric/session/createTemp", metric("launch"));
    http.Post("/api/player/playerMigrationFail", metric("migrationFail"));
}

} // namespace local
