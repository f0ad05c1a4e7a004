#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class WallClock;

namespace local {

struct LocalServerOptions {
    /// The server keeps its own files in the sub-folder "server" of this folder.
    std::string dataFolder;
    /// Plain files a person can edit: "GlobalConfigData.json", "remote-config/<key>.json" and the content network
    /// under "cdn/".
    std::string servedFolder = "content/served";
    /// 0 lets the system choose a free port.
    int port = 0;
    /// When set, backend requests must carry it in "Game-Token".
    std::string gameToken;
    /// The key that account logins' sign-in tokens are checked under (SignInTokens). When empty the server keeps a
    /// random one of its own in "server/sign-in.key" (readable by its owner alone), made at its first start.
    std::string signInKey;
    /// Larger request bodies are refused with 413, however they are sent: with a length, in chunks or compressed
    /// (the bytes counted as they are decompressed).
    size_t maxBodyBytes = 8u << 20;
    /// A request that has not arrived whole this long after its connection is taken is dropped, and each read
    /// or write waits at most this long.
    int requestSeconds = 5;
    /// Connections answered at once; more wait for a free worker.
    int workers = 64;
    /// The source of the server time; the system clock when null. Must outlive the server.
    const WallClock* clock = nullptr;
    /// Receives one line per request (method, path, status); never a header or a body.
    std::function<void(const std::string&)> log;
};

/// The game's backend on this machine: real HTTP on 127.0.0.1 only, with its records in SQLite. It serves the
/// server time, the global configuration file, log upload, launch metrics, the device profile, the four logins,
/// player data, remote configuration and the content network. Requests are answered on worker threads; the object
/// may be stopped and destroyed from any thread but those that answer its requests.
class LocalServer {
public:
    /// Opens the records and binds the port. Throws std::runtime_error when the folder, the records or the port
    /// cannot be used, or another server already uses the folder.
    explicit LocalServer(LocalServerOptions options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Serves on a thread of its own until Stop.
    void Start();
    void Stop();

    int Port() const;
    /// "http://127.0.0.1:<port>/", the base address the game appends its paths to.
    std::string BaseUrl() const;
    /// The key the account logins' tokens are checked under.
    const std::string& SignInKey() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

} // namespace local
