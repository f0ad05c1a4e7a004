/*
 * Builds and runs the local HTTP backend, and holds the JSON and error helpers that its route
 * handlers share. The constructor locks the data folder, opens the records, sets the sign-in key,
 * registers the routes and binds the port, which leaves Start only the thread that answers. The
 * checking helpers (RequireGame, RequirePlayer, ReadJsonObject, StringMember) write the error
 * answer themselves when they fail, so a handler then just returns. Stopping ends and joins the
 * answering thread, and the destructor does so before it gives up the folder lock.
 */
#include "local/server/ServerContext.h"

#include "base/time/WallClock.h"
#include "platform/files/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace local {

// dump throws on a string that is not valid UTF-8; inside a Guarded handler that becomes a 500.
void SendJson(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void SendData(httplib::Response& response, const Json& data) {
    SendJson(response, 200, Json{{"data", data}});
}

void SendError(httplib::Response& response, int status, const std::string& message) {
    SendJson(response, status, Json{{"message", message}});
}

// Malformed text and text nested too deeply both come back as a discarded value, not as an
// exception, so callers must test is_discarded before using the result.
Json ParseJsonText(std::string_view text) {
    bool tooDeep = false;
    Json::parser_callback_t bounded = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        // The outermost container opens at depth 0, so MaxJsonDepth + 1 nested levels still pass
        // and the next one sets the flag.
        if (depth > MaxJsonDepth &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
            tooDeep = true;
        return !tooDeep;
    };
    Json parsed = Json::parse(text, bounded, false);
    // Values dropped by the callback are no syntax error to the library, which would hand back
    // what is left as a normal result; the excess depth is turned into a failure here.
    if (tooDeep) return Json(Json::value_t::discarded);
    return parsed;
}

// An empty result means that the 400 is already written. An empty body is not valid JSON and is
// refused too.
std::optional<Json> ReadJsonObject(const httplib::Request& request, httplib::Response& response) {
    Json body = ParseJsonText(request.body);
    if (body.is_discarded()) {
        SendError(response, 400, "The body is not valid JSON");
        return std::nullopt;
    }
    if (!body.is_object()) {
        SendError(response, 400, "The body must be a JSON object");
        return std::nullopt;
    }
    return body;
}

// An absent member, a null and "" all read as the empty string, which is refused only when the
// member is required. An empty optional therefore means "already answered with 400", not "absent".
// The length is counted in bytes, and exactly maxLength is still taken.
std::optional<std::string> StringMember(const Json& object, const char* name, httplib::Response& response,
                                        bool required, size_t maxLength) {
    auto it = object.find(name);
    std::string value;
    if (it != object.end() && !it->is_null()) {
        if (!it->is_string()) {
            SendError(response, 400, std::string("\"") + name + "\" must be a string");
            return std::nullopt;
        }
        value = it->get<std::string>();
    }
    if (required && value.empty()) {
        SendError(response, 400, std::string("\"") + name + "\" is required");
        return std::nullopt;
    }
    if (value.size() > maxLength) {
        SendError(response, 400, std::string("\"") + name + "\" is too long");
        return std::nullopt;
    }
    return value;
}

// Whatever status and body the handler had set before it threw are replaced by the 500. Something
// thrown that is not a std::exception passes through to the exception handler set in Impl's
// constructor.
httplib::Server::Handler Guarded(std::function<void(const httplib::Request&, httplib::Response&)> handler) {
    return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        try {
            handler(request, response);
        } catch (const std::exception& error) {
            SendError(response, 500, std::string("The server failed: ") + error.what());
        }
    };
}

namespace {

/// The server's own key of the sign-in tokens, made at its first start and readable by its owner alone.
std::string OwnSignInKey(const std::string& folder) {
    const std::string path = folder + "/sign-in.key";
    // Only a file of exactly 64 bytes is taken as the key. A missing or cut file, or one with a
    // line break added (65 bytes), is replaced by a new key, and tokens made under the old one
    // stop being valid.
    if (auto kept = platform::ReadWholeFile(path); kept && kept->size() == 64) {
        ::chmod(path.c_str(), 0600);
        return *kept;
    }
    std::string key = SignInTokens::NewKey();
    platform::WriteFileAtomically(path, key, 0600);
    return key;
}

} // namespace

// folder and http are built from the member options, since givenOptions has been moved from by
// then; options must stay declared before both.
LocalServer::Impl::Impl(LocalServerOptions givenOptions)
    : options(std::move(givenOptions)), folder(options.dataFolder + "/server"), http(options) {
    if (options.dataFolder.empty() || options.servedFolder.empty())
        throw std::runtime_error("The local server needs a data folder and a folder of served files");
    platform::MakeFolders(folder);
    std::string lockPath = folder + "/server.lock";
    // Closed on exec, because a child process that inherited the descriptor would keep the lock
    // after this server is gone. The file's presence means nothing; only the lock on it counts.
    folderLock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (folderLock < 0) throw std::runtime_error("Cannot create \"" + lockPath + "\": " + std::strerror(errno));
    // Taken before the records and the key file are touched, so a second server on the folder
    // fails without changing them. It does not wait, and it also refuses a second server in the
    // same process, as the lock belongs to this opening of the file.
    if (::flock(folderLock, LOCK_EX | LOCK_NB) != 0) {
        ::close(folderLock);
        folderLock = -1;
        throw std::runtime_error("Another local server already uses the folder \"" + folder + "\"");
    }
    store = std::make_unique<PlayerStore>(folder + "/records.sqlite");
    signIn.SetKey(options.signInKey.empty() ? OwnSignInKey(folder) : options.signInKey);

    // One request per connection: an idle kept-alive connection would hold Stop back for its whole timeout.
    http.set_keep_alive_max_count(1);
    http.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        SendError(response, 500, "The server failed");
    });
    if (options.log) {
        // Written before the answer leaves, so that a client holding its answer finds the request in the log.
        http.set_post_routing_handler(
            [log = options.log](const httplib::Request& request, const httplib::Response& response) {
                log(request.method + " " + request.path + " " + std::to_string(response.status));
            });
    }
    AddBackendRoutes();
    AddContentRoutes();
    AddCustomizationRoutes();
    AddInboxRoutes();
    AddPushRoutes();
    // Routes are tried in the order they were added, and the fallbacks match every path: a POST,
    // PUT or DELETE route added after them would always answer 404.
    http.AddFallbacks();

    // Loopback only: the server must never be reachable from another machine.
    const std::string host = "127.0.0.1";
    if (options.port == 0) {
        port = http.bind_to_any_port(host);
        if (port <= 0) throw std::runtime_error("Cannot bind a free port on " + host);
    } else {
        if (!http.bind_to_port(host, options.port))
            throw std::runtime_error("Cannot bind port " + std::to_string(options.port) + " on " + host);
        port = options.port;
    }
    // Works on the socket the bind created, so it has to come after it.
    http.QueueBursts();
}

LocalServer::Impl::~Impl() {
    StopServing();
    if (folderLock >= 0) ::close(folderLock);
}

// Does nothing when the thread was never started or is already joined, so Stop followed by the
// destructor is fine.
void LocalServer::Impl::StopServing() {
    if (!thread.joinable()) return;
    // The port takes connections from the start; a stop is only heard once the loop that answers them runs.
    while (listening && !http.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http.stop();
    thread.join();
}

// An empty gameToken in the options turns the check off. Otherwise a missing header reads as ""
// and is refused like a wrong one.
bool LocalServer::Impl::RequireGame(const httplib::Request& request, httplib::Response& response) const {
    if (options.gameToken.empty() || request.get_header_value("Game-Token") == options.gameToken) return true;
    SendError(response, 403, "Unknown game token");
    return false;
}

// The player is the one the access token belongs to; handlers take the id from here and not from
// the request's body. Each failure is a 401 and differs only in its message.
std::optional<std::string> LocalServer::Impl::RequirePlayer(const httplib::Request& request,
                                                            httplib::Response& response) {
    auto check = store->CheckToken(request.get_header_value("Connect-Access-Token"));
    switch (check.state) {
    case PlayerStore::TokenState::Live: return check.playerId;
    case PlayerStore::TokenState::Missing: SendError(response, 401, "Access token missing"); break;
    case PlayerStore::TokenState::Unknown: SendError(response, 401, "Access token invalid"); break;
    case PlayerStore::TokenState::Superseded: SendError(response, 401, "You have logged in from another device"); break;
    }
    return std::nullopt;
}

DateTime LocalServer::Impl::UtcNow() const {
    if (options.clock != nullptr) return options.clock->UtcNow();
    return SystemClock().UtcNow();
}

LocalServer::LocalServer(LocalServerOptions options) : impl(std::make_unique<Impl>(std::move(options))) {}

// Defined here because the header only declares Impl, and unique_ptr needs the whole type to
// delete it.
LocalServer::~LocalServer() = default;

void LocalServer::Start() {
    if (impl->thread.joinable()) return;
    // Set before the thread exists: a Stop right after Start would otherwise skip its wait, call
    // stop before the loop runs, and then join a loop that never heard it.
    impl->listening = true;
    // The port was bound and listens already: requests made before the loop runs wait in its queue.
    impl->thread = std::thread([this] {
        impl->http.listen_after_bind();
        // Also reached when the loop ends by itself, so StopServing does not wait for a loop that
        // is over.
        impl->listening = false;
    });
}

void LocalServer::Stop() {
    impl->StopServing();
}

// Known from construction on, before Start, and it is the real port even when the options asked
// for 0.
int LocalServer::Port() const {
    return impl->port;
}

std::string LocalServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl->port) + "/";
}

const std::string& LocalServer::SignInKey() const {
    return impl->signIn.Key();
}

} // namespace local
