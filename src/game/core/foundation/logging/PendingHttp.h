#pragma once
#include "platform/net/HttpClient.h"

#include <memory>

/// One HTTP request for a routine to wait on (`co_await pending`). Dropping the last handle while the request
/// still runs cancels it, so an answer never reaches a routine that has ended.
class PendingHttp {
public:
    static std::shared_ptr<PendingHttp> Send(platform::HttpClient& client, platform::HttpRequest request);
    ~PendingHttp();
    PendingHttp(const PendingHttp&) = delete;
    PendingHttp& operator=(const PendingHttp&) = delete;

    bool IsDone() const { return done; }
    /// The answer once done.
    const platform::HttpResponse& Response() const { return response; }

private:
    explicit PendingHttp(platform::HttpClient& client) : client(client), clientAlive(client.Token()) {}

    platform::HttpClient& client;
    LifetimeToken clientAlive;
    platform::HttpRequestId id = 0;
    bool done = false;
    platform::HttpResponse response;
};
