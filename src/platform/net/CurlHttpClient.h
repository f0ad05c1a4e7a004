#pragma once
#include "platform/net/HttpClient.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace platform {

class ServiceControl;

/// The HttpClient on libcurl: one worker thread drives all transfers; finished ones wait for the main thread's
/// Poll. Consults the ServiceControl under "http" and under each request's service name when it is sent.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(ServiceControl& control);
    /// Ends every transfer; no callback runs afterwards.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestId Send(HttpRequest request, HttpCallback onDone) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;
    size_t PendingCount() const override { return callbacks.size(); }
    bool WaitForAnswers(std::chrono::milliseconds limit) override;
    float Progress(HttpRequestId id) const override;
    void SetNetworkEnabled(bool enabled) override { networkEnabled = enabled; }
    bool IsNetworkEnabled() const override { return networkEnabled; }

private:
    struct Transfer;
    struct Finished {
        HttpRequestId id;
        HttpResponse response;
        std::chrono::steady_clock::time_point deliverAt;
    };
    struct Start {
        HttpRequestId id;
        HttpRequest request;
        std::chrono::steady_clock::duration delay;
        std::shared_ptr<std::atomic<float>> progress;
    };

    void Run();
    void Finish(HttpRequestId id, HttpResponse response, std::chrono::steady_clock::duration delay);

    ServiceControl& control;
    std::atomic<bool> networkEnabled{true};
    HttpRequestId nextId = 1;
    struct Waiting {
        HttpCallback callback;
        /// Written by the worker while the answer arrives.
        std::shared_ptr<std::atomic<float>> progress;
    };
    std::map<HttpRequestId, Waiting> callbacks;

    std::mutex mutex;
    std::vector<Start> toStart;
    std::vector<HttpRequestId> toCancel;
    std::vector<Finished> finished;
    /// Requests handed to the worker whose answer has not arrived; Finish and Cancel take them off.
    std::set<HttpRequestId> onTheWay;
    std::condition_variable answered;
    bool stopping = false;

    void* multi = nullptr;
    std::thread worker;
};

} // namespace platform
