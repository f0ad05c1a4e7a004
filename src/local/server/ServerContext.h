#pragma once
// The parts of the local server shared by its route files. Only the server's own units include this header.
#include "base/time/DateTime.h"
#include "local/server/LocalServer.h"
#include "local/server/PlayerStore.h"
#include "local/services/SignInTokens.h"

#include <atomic>
#include <httplib.h>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace local {

using Json = nlohmann::ordered_json;

/// The HTTP server of the backend: one request per connection, held to the bounds of its options. A request must
/// arrive whole within `requestSeconds` of its connection being taken, and every read and write waits at most that
/// long; a body is read through the size bound however it is sent (with a length, in chunks, compressed), for every
/// route and for a path no route serves; two lengths, a length beside chunks, or a length that is no number are
/// refused with 400, and methods the backend does not serve with 405.
class BackendHttp : public httplib::Server {
public:
    explicit BackendHttp(const LocalServerOptions& options);

    /// Routes that take a body: the handler sees it in the request's body once it has arrived whole within the
    /// bound; a larger one is answered 413 and a body that does not arrive whole 400, without the handler.
    BackendHttp& Post(const std::string& pattern, Handler handler);
    BackendHttp& Put(const std::string& pattern, Handler handler);
    BackendHttp& Delete(const std::string& pattern, Handler handler);
    /// After the last route: a body sent to a path that no route serves is read through the bound too, then
    /// answered 404.
    void AddFallbacks();
    /// Once a port is bound: its queue of connections not yet taken holds as many as the system allows, so that a
    /// burst (a game's requests at its start, slow clients holding workers) waits there instead of being refused at
    /// the door and tried again by each client a second or more later.
    void QueueBursts() const;

private:
    HandlerWithContentReader Bounded(Handler handler) const;
    bool process_and_close_socket(socket_t sock) override;

    size_t maxBodyBytes;
    int requestSeconds;
    /// The socket the layer made last to listen on, whose queue QueueBursts widens.
    socket_t listener = INVALID_SOCKET;
};

struct LocalServer::Impl {
    LocalServerOptions options;
    std::string folder;
    int folderLock = -1;
    std::unique_ptr<PlayerStore> store;
    SignInTokens signIn;
    BackendHttp http;
    int port = 0;
    std::thread thread;
    /// False once the loop has ended, also when it could not start.
    std::atomic<bool> listening{false};

    explicit Impl(LocalServerOptions options);
    ~Impl();

    /// Ends the loop, once it runs, and waits for its thread; nothing when it never started.
    void StopServing();

    void AddBackendRoutes();
    void AddContentRoutes();
    /// The avatar customization API under "api/customization/", for the player of the access token.
    void AddCustomizationRoutes();
    /// The inbox API under "api/inbox/": the served letters, delivered once to each player, in pages of 10.
    void AddInboxRoutes();
    /// Push messages under "api/push/": sent to an installation's token, held until it fetches them.
    void AddPushRoutes();

    std::mutex pushMutex;
    std::map<std::string, std::vector<Json>> pushWaiting;

    /// False, with 403 answered, when a game token is required and the request carries another.
    bool RequireGame(const httplib::Request& request, httplib::Response& response) const;
    /// The player of a live access token, or nothing with 401 answered.
    std::optional<std::string> RequirePlayer(const httplib::Request& request, httplib::Response& response);
    DateTime UtcNow() const;
};

void SendJson(httplib::Response& response, int status, const Json& body);
/// 200 with the envelope {"data": data}.
void SendData(httplib::Response& response, const Json& data);
void SendError(httplib::Response& response, int status, const std::string& message);
/// The body as a JSON object, or nothing with 400 answered.
/// Parses JSON text from outside as Json::parse(text, nullptr, false) does, but answers a discarded value for text
/// nested deeper than MaxJsonDepth: writing or copying a value recurses once per level, and a body of a few hundred
/// kilobytes nested that deep would overflow the stack.
constexpr int MaxJsonDepth = 512;
Json ParseJsonText(std::string_view text);
std::optional<Json> ReadJsonObject(const httplib::Request& request, httplib::Response& response);
/// A string member of at most maxLength bytes, or nothing with 400 answered. An absent member counts as empty;
/// required refuses the empty text.
std::optional<std::string> StringMember(const Json& object, const char* name, httplib::Response& response,
                                        bool required, size_t maxLength = 256);
/// Wraps a handler so that any exception becomes a 500 answer and the server carries on.
httplib::Server::Handler Guarded(std::function<void(const httplib::Request&, httplib::Response&)> handler);

} // namespace local
