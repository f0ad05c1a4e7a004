#include "local/server/ServerContext.h"
#include "local/server/WorkerPool.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace local {

namespace {

using Clock = std::chrono::steady_clock;

/// A connection of the backend as the HTTP layer reads and writes it: reads must be done by one deadline (the
/// request's), writes by another (the answer's), and each waits at most `step` for the socket.
class Connection : public httplib::Stream {
public:
    Connection(int sock, std::chrono::seconds requestTime)
        : sock(sock), step(requestTime), readDeadline(Clock::now() + requestTime),
          // An answer may be large (a bundle of the content network); it still leaves in a bounded time.
          writeDeadline(Clock::now() + requestTime * 12) {}

    bool is_readable() const override { return filled > used || Wait(POLLIN, readDeadline); }
    bool is_writable() const override { return Wait(POLLOUT, writeDeadline); }

    ssize_t read(char* ptr, size_t size) override {
        if (filled == used) {
            // The header lines are read a byte at a time: they come from a buffer, not a call each.
            if (size >= sizeof(buffer)) return Receive(ptr, size);
            ssize_t got = Receive(buffer, sizeof(buffer));
            if (got <= 0) return got;
            filled = static_cast<size_t>(got);
            used = 0;
        }
        size_t count = std::min(size, filled - used);
        std::copy_n(buffer + used, count, ptr);
        used += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!Wait(POLLOUT, writeDeadline)) return -1;
        ssize_t sent = 0;
        do {
            sent = ::send(sock, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
    socket_t socket() const override { return sock; }

    /// Ends the answer, then reads what the client still sends for a moment before the connection closes: closed
    /// with unread bytes, the system would reset it and the client could lose the answer (a 413 sent before the
    /// end of a large body).
    void Linger() {
        ::shutdown(sock, SHUT_WR);
        auto until = std::min(Clock::now() + std::chrono::seconds(1), std::max(readDeadline, Clock::now()));
        char discard[16384];
        while (Wait(POLLIN, until)) {
            ssize_t got = ::recv(sock, discard, sizeof(discard), 0);
            if (got == 0 || (got < 0 && errno != EINTR)) break;
        }
    }

private:
    ssize_t Receive(char* ptr, size_t size) {
        if (!Wait(POLLIN, readDeadline)) return -1;
        ssize_t got = 0;
        do {
            got = ::recv(sock, ptr, size, 0);
        } while (got < 0 && errno == EINTR);
        return got;
    }

    /// Whether the socket is ready for `events` before `deadline`, waiting at most `step` at a time.
    bool Wait(short events, Clock::time_point deadline) const {
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            pollfd polled{sock, events, 0};
            int ready = ::poll(&polled, 1, static_cast<int>(std::min<int64_t>(left.count(), step.count() * 1000)));
            if (ready > 0) return true;
            if (ready == 0 || errno != EINTR) return false;
        }
    }

    template <class Query>
    void Address(Query query, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        ip.clear();
        port = 0;
        if (query(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (address.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof(text));
            port = ntohs(v4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof(text));
            port = ntohs(v6.sin6_port);
        }
        ip = text;
    }

    int sock;
    std::chrono::seconds step;
    Clock::time_point readDeadline, writeDeadline;
    char buffer[4096];
    size_t filled = 0, used = 0;
};

/// A declared body length: digits only, or nothing.
std::optional<uint64_t> DeclaredLength(const std::string& text) {
    if (text.empty() || text.size() > 19 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoull(text);
}

} // namespace

BackendHttp::BackendHttp(const LocalServerOptions& options)
    : maxBodyBytes(options.maxBodyBytes), requestSeconds(std::max(1, options.requestSeconds)) {
    // Enough workers that slow clients, each dropped after requestSeconds, leave others answered; each is made
    // only when the others are busy.
    new_task_queue = [workers = static_cast<size_t>(std::max(1, options.workers))] { return new WorkerPool(workers); };
    // The layer's own checks of a length, for a body read without the bound; every body here goes through it.
    set_payload_max_length(maxBodyBytes);
    set_read_timeout(requestSeconds);
    set_write_timeout(requestSeconds);
    set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        listener = sock;
    });
    // What cannot wait for the body: whether it is clear how long it is, and whether its length is above the bound.
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        using enum HandlerResponse;
        static constexpr std::array<std::string_view, 5> Served{"GET", "HEAD", "POST", "PUT", "DELETE"};
        if (std::find(Served.begin(), Served.end(), request.method) == Served.end()) {
            SendError(response, 405, "The method is not served");
            return Handled;
        }
        size_t lengths = request.get_header_value_count("Content-Length");
        size_t encodings = request.get_header_value_count("Transfer-Encoding");
        if (lengths > 1 || encodings > 1 || (lengths == 1 && encodings == 1)) {
            SendError(response, 400, "The length of the body is not clear");
            return Handled;
        }
        if (encodings == 1 && ::strcasecmp(request.get_header_value("Transfer-Encoding").c_str(), "chunked") != 0) {
            SendError(response, 400, "Only chunks are taken as a transfer encoding");
            return Handled;
        }
        if (lengths == 1) {
            auto length = DeclaredLength(request.get_header_value("Content-Length"));
            if (!length) {
                SendError(response, 400, "The length of the body is not a number");
                return Handled;
            }
            if (*length > maxBodyBytes) {
                SendError(response, 413, "The body is larger than the limit");
                return Handled;
            }
        }
        return Unhandled;
    });
}

httplib::Server::HandlerWithContentReader BackendHttp::Bounded(Handler handler) const {
    return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response,
                                                const httplib::ContentReader& reader) {
        if (request.is_multipart_form_data()) return SendError(response, 415, "Multipart bodies are not taken");
        std::string body;
        bool tooLarge = false;
        // A request with neither a length nor chunks has no body: it is not read up to the end of the connection.
        bool whole = !request.has_header("Content-Length") && !request.has_header("Transfer-Encoding");
        // The bytes are counted as they arrive, after decoding chunks and decompressing, and the read stops at the
        // first byte past the bound.
        if (!whole)
            whole = reader([&](const char* data, size_t length) {
                if (length > maxBodyBytes - body.size()) {
                    tooLarge = true;
                    return false;
                }
                body.append(data, length);
                return true;
            });
        if (tooLarge || response.status == 413) return SendError(response, 413, "The body is larger than the limit");
        if (response.status == 415) return SendError(response, 415, "The body's encoding is not taken");
        if (!whole) return SendError(response, 400, "The body did not arrive whole");
        httplib::Request withBody = request;
        withBody.body = std::move(body);
        handler(withBody, response);
    };
}

BackendHttp& BackendHttp::Post(const std::string& pattern, Handler handler) {
    httplib::Server::Post(pattern, Bounded(std::move(handler)));
    return *this;
}

BackendHttp& BackendHttp::Put(const std::string& pattern, Handler handler) {
    httplib::Server::Put(pattern, Bounded(std::move(handler)));
    return *this;
}

BackendHttp& BackendHttp::Delete(const std::string& pattern, Handler handler) {
    httplib::Server::Delete(pattern, Bounded(std::move(handler)));
    return *this;
}

void BackendHttp::AddFallbacks() {
    auto none = [](const httplib::Request&, httplib::Response& response) { SendError(response, 404, "No such route"); };
    Post(".*", none);
    Put(".*", none);
    Delete(".*", none);
}

void BackendHttp::QueueBursts() const {
    // The layer listens as it binds, with a short queue; listening again on the bound socket sets a longer one.
    if (listener != INVALID_SOCKET) ::listen(listener, SOMAXCONN);
}

bool BackendHttp::process_and_close_socket(socket_t sock) {
    Connection connection(sock, std::chrono::seconds(requestSeconds));
    bool closed = false;
    bool answered = process_request(connection, true, closed, [](httplib::Request&) {});
    connection.Linger();
    ::close(sock);
    return answered;
}

} // namespace local
