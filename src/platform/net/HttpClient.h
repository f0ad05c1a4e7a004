#pragma once
#include "base/Lifetime.h"
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Head asks for the answer's headers only: its body stays empty.
enum class HttpMethod { Get, Post, Put, Delete, Head };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Sent in this order. An empty value is sent as an empty header.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Raw bytes; sent for every method but Get.
    std::string body;
    /// 0 waits without a limit.
    double timeoutSeconds = 0.0;
    /// The name this request answers to in the ServiceControl, beside "http" itself.
    std::string service = "http";
};

/// How a request ended.
enum class HttpResult {
    /// An answer with a status below 400.
    Success,
    /// No answer: no network, refused, timed out, cancelled or made to fail.
    ConnectionError,
    /// An answer with a status of 400 or more.
    ProtocolError,
};

const char* HttpResultName(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    /// 0 when no answer arrived.
    int status = 0;
    std::string body;
    /// The answer's headers in the order they came, names as sent.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Empty on success; else what went wrong, without header values.
    std::string error;
    /// The part of the answer's body received, from 0 to 1.
    float downloadProgress = 0.0f;

    /// The success test of the game's backend: an answer with status exactly 200.
    bool IsOk() const { return result == HttpResult::Success && status == 200; }
    /// The value of the first header of that name, compared without case; nothing without one.
    std::optional<std::string> Header(std::string_view name) const;
};

using HttpRequestId = uint64_t;
using HttpCallback = std::function<void(const HttpResponse&)>;

/// An asynchronous HTTP client. Everything is called on the main thread. A callback never runs inside Send: it
/// runs inside a later Poll, which the frame loop calls once per frame, so answers always arrive in a later frame.
/// Certificates are checked. While the network is switched off every request fails as it would with no
/// connection.
/// Derives from Lifetime so that a request handle outliving its client can tell and leave it alone.
class HttpClient : public Lifetime {
public:
    virtual ~HttpClient() = default;

    virtual HttpRequestId Send(HttpRequest request, HttpCallback onDone) = 0;
    /// The callback of a cancelled request never runs. Cancelling a finished or unknown request does nothing.
    virtual void Cancel(HttpRequestId id) = 0;
    /// Runs the callbacks of the requests that have finished since the last call, in the order they finished.
    virtual void Poll() = 0;
    virtual size_t PendingCount() const = 0;
    /// Blocks until every request sent so far has its answer waiting for Poll (a late one once it has arrived),
    /// or until `limit` has passed; true when none is still on its way. A run that waits for this before every
    /// frame gets each answer in the same frame every time, however long the server took.
    virtual bool WaitForAnswers(std::chrono::milliseconds limit) = 0;
    /// The part of a running request's answer received so far, from 0 to 1; 0 when unknown or finished.
    virtual float Progress(HttpRequestId id) const = 0;
    virtual void SetNetworkEnabled(bool enabled) = 0;
    virtual bool IsNetworkEnabled() const = 0;
};

} // namespace platform
