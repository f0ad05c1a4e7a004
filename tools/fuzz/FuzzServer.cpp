// Requests to the local server over real connections. An input is either sent as it is (the first byte even) or
// made into a well-formed request (odd) for one of the server's routes, with or without the game's and a player's
// tokens, the rest of the input being the body or the end of the path. Every request gets an answer or a closed
// connection; none crashes the server, reads a file outside the folders it serves, or shows or changes another
// player's mail or items: a second player, logged in at the start, has mail and an item whose ids no answer to the
// fuzzed player may hold, and its records are the same at the end of every input.
#include "fuzz/FuzzTarget.h"

#include "local/server/LocalServer.h"

#include <arpa/inet.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* gameToken = "fuzz-game";
constexpr const char* canary = "NOT-SERVED-7f3a";

struct Route {
    const char* method;
    const char* path;
    bool pathFromInput;
};
// Appended routes keep the earlier ones at their numbers, so that the kept inputs still reach the route they did.
constexpr std::array<Route, 27> routes{{
    {"GET", "/api/globalConfig/serverTime", false},
    {"POST", "/api/player/login/device", false},
    {"POST", "/api/player/login/facebook", false},
    {"POST", "/api/player/login/google", false},
    {"POST", "/api/player/login/apple", false},
    {"GET", "/api/player/data", false},
    {"POST", "/api/player/data/create-multiple-data", false},
    {"POST", "/api/player/data/update-multiple-data", false},
    {"POST", "/api/player/playerStaticData", false},
    {"POST", "/api/metric/session/createTemp", false},
    {"POST", "/api/player/playerMigrationFail", false},
    {"GET", "/api/globalConfig/downloadfile", false},
    {"POST", "/api/logs", false},
    {"GET", "/api/remoteConfig/", true},
    {"GET", "/cdn/", true},
    {"GET", "/api/inbox/getMessages?", true},
    {"PUT", "/api/inbox/markMessageAsRead", false},
    {"PUT", "/api/inbox/markMessageAsDelete", false},
    {"PUT", "/api/inbox/claimReward", false},
    {"GET", "/api/customization/colorCodes", false},
    {"GET", "/api/customization/categories", false},
    {"POST", "/api/customization/init", false},
    {"POST", "/api/customization/optimizedGetItems", false},
    {"POST", "/api/customization/optimizedBuyItem", false},
    {"GET", "/api/customization/wearItem/", true},
    {"GET", "/api/customization/customizationDataMigration", false},
    {"DELETE", "/api/customization/deleteCustomizationData", false},
}};

/// Sends a request and reads the answer until the server closes, or until `patience` passes without a byte: raw
/// bytes may never make a whole request, and closing then ends the server's wait for the rest.
std::string Exchange(int port, const std::string& request, timeval patience = {5, 0}) {
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return {};
    timeval limit = patience;
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        std::size_t sent = 0;
        while (sent < request.size()) {
            auto n = ::send(s, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        char buffer[4096];
        for (;;) {
            auto n = ::recv(s, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            answer.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(s);
    return answer;
}

std::string PercentEncoded(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c > 32 && c < 127 && c != '%' && c != '?' && c != '#') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string Request(const std::string& method, const std::string& path, const std::string& token,
                    const std::string& body = {}) {
    std::string request = method + " " + path + " HTTP/1.1\r\nHost: fuzz\r\nGame-Token: " + gameToken + "\r\n";
    if (!token.empty()) request += "Connect-Access-Token: " + token + "\r\n";
    return request + "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
}

/// The text of every string member `name` of a JSON answer, in order.
std::vector<std::string> Members(const std::string& answer, const std::string& name) {
    std::vector<std::string> found;
    std::string key = "\"" + name + "\":\"";
    for (auto at = answer.find(key); at != std::string::npos; at = answer.find(key, at)) {
        at += key.size();
        found.push_back(answer.substr(at, answer.find('"', at) - at));
    }
    return found;
}

/// The body of an answer, from the first blank line on.
std::string Body(const std::string& answer) {
    auto at = answer.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : answer.substr(at + 4);
}

struct Server {
    std::filesystem::path folder;
    std::unique_ptr<local::LocalServer> server;
    std::string accessToken;
    /// The second player: its token, the ids of its messages and what its mail and items look like.
    std::string otherToken;
    std::vector<std::string> otherMail;
    std::string otherRecords;

    std::string Login(const std::string& device) {
        std::string answer = Exchange(
            server->Port(), Request("POST", "/api/player/login/device", {}, "{\"deviceId\":\"" + device + "\"}"));
        auto tokens = Members(answer, "ConnectAccessToken");
        if (tokens.empty()) {
            std::fprintf(stderr, "the local server gave no login:\n%s\n", answer.c_str());
            std::abort();
        }
        return tokens.front();
    }
    /// One answer's body; asked again when no answer came in time, which says nothing about the records.
    std::string Ask(const std::string& request) {
        std::string body;
        for (int attempt = 0; attempt < 3 && body.empty(); ++attempt)
            body = Body(Exchange(server->Port(), request));
        return body;
    }
    /// The second player's unread and read mail and its owned items, as it sees them.
    std::string OtherRecords() {
        std::string records;
        for (const char* read : {"false", "true"})
            records += Ask(Request("GET", std::string("/api/inbox/getMessages?pageIndex=0&read=") + read, otherToken));
        return records + Ask(Request("POST", "/api/customization/init", otherToken, "{}"));
    }

    Server() {
        std::string temp = (std::filesystem::temp_directory_path() / "pantrova-fuzz-server-XXXXXX").string();
        if (!::mkdtemp(temp.data())) std::abort();
        folder = temp;
        std::filesystem::copy(std::filesystem::path(fuzz::SourceFolder()) / "content" / "served", folder / "served",
                              std::filesystem::copy_options::recursive);
        // A file beside the served folder that no answer may ever hold.
        std::ofstream(folder / "outside.txt") << canary;
        std::ofstream(folder / "outside.json") << "{\"x\":\"" << canary << "\"}";
        local::LocalServerOptions options;
        options.dataFolder = (folder / "data").string();
        options.servedFolder = (folder / "served").string();
        options.gameToken = gameToken;
        options.maxBodyBytes = 1 << 16;
        server = std::make_unique<local::LocalServer>(options);
        server->Start();
        accessToken = Login("fuzz-device");
        otherToken = Login("other-device-5c1e9a");
        Exchange(server->Port(), Request("POST", "/api/customization/optimizedBuyItem", otherToken,
                                         R"({"items":[{"name":"SET_BAKER"}]})"));
        Exchange(server->Port(), Request("GET", "/api/customization/wearItem/SET_BAKER", otherToken));
        otherRecords = OtherRecords();
        // Its message ids and its player id, which only its own answers hold.
        std::string mail =
            Body(Exchange(server->Port(), Request("GET", "/api/inbox/getMessages?pageIndex=0&read=false", otherToken)));
        otherMail = Members(mail, "_id");
        if (!otherMail.empty()) otherMail.push_back(Members(mail, "receiversId").at(0));
        if (otherMail.empty()) {
            std::fprintf(stderr, "the second player has no mail:\n%s\n", otherRecords.c_str());
            std::abort();
        }
    }
    ~Server() {
        server->Stop();
        server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

} // namespace

FUZZ_TARGET(server) {
    static Server server;
    if (size < 1) return 0;
    std::string request;
    const Route* route = nullptr;
    if ((data[0] & 1) == 0 || size < 3) {
        request.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    } else {
        route = &routes[data[1] % routes.size()];
        std::uint8_t flags = data[2];
        std::string_view rest(reinterpret_cast<const char*>(data + 3), size - 3);
        std::string path = route->path;
        std::string body;
        if (route->pathFromInput)
            path += PercentEncoded(rest);
        else
            body = rest;
        request = std::string(route->method) + " " + path + " HTTP/1.1\r\nHost: fuzz\r\n";
        if (flags & 1) request += "Game-Token: " + std::string(gameToken) + "\r\n";
        if (flags & 2) request += "Connect-Access-Token: " + server.accessToken + "\r\n";
        if (flags & 4) request += "Content-Type: application/json\r\n";
        if (!body.empty() || route->method[0] == 'P')
            request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        request += "\r\n" + body;
    }
    bool raw = (data[0] & 1) == 0 || size < 3;
    std::string answer = Exchange(server.server->Port(), request, raw ? timeval{0, 50000} : timeval{5, 0});
    if (answer.find(canary) != std::string::npos) {
        std::fprintf(stderr, "the server answered with a file outside its folders:\n%s\n", answer.c_str());
        std::abort();
    }
    for (const auto& id : server.otherMail)
        if (answer.find(id) != std::string::npos) {
            std::fprintf(stderr, "the server showed another player's message %s:\n%s\n", id.c_str(), answer.c_str());
            std::abort();
        }
    // After a request to the inbox or the customization routes the second player's records are as they were. A
    // login of its device may have superseded its token: it logs in again then.
    if (route && route >= &routes[15]) {
        auto now = server.OtherRecords();
        if (now.find("\"Access token invalid\"") != std::string::npos ||
            now.find("logged in from another device") != std::string::npos) {
            server.otherToken = server.Login("other-device-5c1e9a");
            now = server.OtherRecords();
        }
        if (now != server.otherRecords) {
            std::fprintf(stderr, "a request of one player changed another's records:\n%s\n%s\n%s\n", request.c_str(),
                         server.otherRecords.c_str(), now.c_str());
            std::abort();
        }
    }
    return 0;
}
