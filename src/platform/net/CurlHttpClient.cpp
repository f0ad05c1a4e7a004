/*
 * Runs HTTP transfers on one worker thread and delivers their answers on the thread that calls
 * Poll. Send registers a callback and queues the request; Run hands it to curl and passes the
 * outcome to Finish, which stores it with a delivery time for Poll. The mutex guards the queues
 * shared with the worker. The callback map is used without it, so Send, Cancel, Progress and Poll
 * belong on a single thread. Simulated failures take the same route through Finish, without
 * touching the network.
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/PlatformError.h"
#include "platform/services/ServiceControl.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <string_view>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

// Sets only the error text; the other fields keep the defaults of HttpResponse.
HttpResponse Unanswered(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

// Called by curl on the worker while Progress reads the same atomic. An unknown length arrives as
// 0 and leaves the value alone; 50 of 200 bytes stores 0.25. Returning nonzero would abort the
// transfer.
int ReportProgress(void* target, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    if (expected > 0)
        static_cast<std::atomic<float>*>(target)->store(
            std::min(1.0f, static_cast<float>(received) / static_cast<float>(expected)));
    return 0;
}

/// One header line of the answer; a status line starts the list again.
size_t AppendHeader(char* data, size_t size, size_t count, void* target) {
    auto& headers = *static_cast<std::vector<std::pair<std::string, std::string>>*>(target);
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        // One transfer can receive several header blocks, for example an interim 1xx answer before
        // the real one; only the last block is kept.
        headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    // Reporting fewer bytes than were given would make curl fail the transfer, so ignored lines
    // count as consumed too.
    return size * count;
}

} // namespace

// Compares names without regard to case and returns the first match when a header is repeated.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // The casts are needed because tolower is undefined for negative char values.
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const auto& [key, value] : headers)
        if (same(key, name)) return value;
    return std::nullopt;
}

const char* HttpResultName(HttpResult result) {
    switch (result) {
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    }
    return "Unknown";
}

// State of one request on the worker. curl keeps raw pointers to this object, its error buffer,
// header list and request body, so it must stay at one address until the easy handle is released;
// Run holds it by unique_ptr for that reason.
struct CurlHttpClient::Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    Clock::duration delay{};
    // Shared with the callback entry, so curl's pointer to it stays valid after Cancel has erased
    // that entry.
    std::shared_ptr<std::atomic<float>> progress;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::vector<std::pair<std::string, std::string>> answerHeaders;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headers != nullptr) curl_slist_free_all(headers);
    }

    /// The answer's body as it arrives. Its room is taken at once for the length the answer announces (up to a
    /// bound, since that length is the sender's word), so that a large download is not copied into twice the room
    /// again and again as it grows.
    static size_t AppendBody(char* data, size_t size, size_t count, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        if (transfer.body.empty()) {
            // 64 MiB. A longer body is still received in full; append then grows the string as
            // needed.
            constexpr curl_off_t largestAnnounced = 64 << 20;
            curl_off_t announced = -1;
            if (curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
                announced > 0)
                transfer.body.reserve(static_cast<std::size_t>(std::min(announced, largestAnnounced)));
        }
        transfer.body.append(data, size * count);
        return size * count;
    }

    void Configure() {
        easy = curl_easy_init();
        if (easy == nullptr) throw PlatformError("Cannot create an HTTP transfer");
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // Keeps curl from using signals, which suit a process with several threads badly.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Redirects are not followed: a 302 comes back to the caller as the answer.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, AppendHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &answerHeaders);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, ReportProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, progress.get());
        // Zero or less sets no limit on the transfer's total time.
        if (request.timeoutSeconds > 0)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        switch (request.method) {
        case HttpMethod::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
        // Nothing to set here, because the POSTFIELDS option below already turns the request into
        // a POST.
        case HttpMethod::Post: break;
        case HttpMethod::Put: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT"); break;
        case HttpMethod::Delete: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
        case HttpMethod::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
        }
        // POST and PUT send a body even when it is empty; DELETE does so only when there is one.
        if (request.method != HttpMethod::Get && request.method != HttpMethod::Head &&
            (request.method != HttpMethod::Delete || !request.body.empty())) {
            // curl does not copy this data; it reads from request.body, which must stay unchanged
            // during the transfer. The explicit size allows NUL bytes in it.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        // Without this curl would wait for a 100 Continue before sending large bodies.
        headers = curl_slist_append(headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            // curl reads "Name:" with nothing after it as an order to drop that header; "Name;"
            // sends it with an empty value.
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            headers = curl_slist_append(headers, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    // Moves the collected body and headers out, so it can be used once per transfer.
    HttpResponse Response(CURLcode code) {
        HttpResponse response;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_off_t received = 0, expected = -1;
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        response.downloadProgress = expected > 0
                                        ? std::min(1.0f, static_cast<float>(received) / static_cast<float>(expected))
                                        : (code == CURLE_OK ? 1.0f : 0.0f);
        response.body = std::move(body);
        response.headers = std::move(answerHeaders);
        if (code != CURLE_OK) {
            response.result = HttpResult::ConnectionError;
            // A transfer can break after the status line arrived; the status is still reported as
            // 0, while any partial body is kept.
            response.status = 0;
            // The buffer holds the more specific message but may be empty, in which case curl's
            // general text for the code is used.
            response.error = error[0] != '\0' ? std::string(error) : std::string(curl_easy_strerror(code));
            return response;
        }
        response.status = static_cast<int>(status);
        // Everything below 400 is a Success, including a 304 or an unfollowed 302.
        if (status >= 400) {
            response.result = HttpResult::ProtocolError;
            response.error = "HTTP/1.1 " + std::to_string(status);
        } else {
            response.result = HttpResult::Success;
        }
        return response;
    }
};

CurlHttpClient::CurlHttpClient(ServiceControl& control) : control(control) {
    static std::once_flag initialised;
    // The global set-up runs once per process, however many clients are created.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
    if (multi == nullptr) throw PlatformError("Cannot start the HTTP client");
    // Started last, because Run uses the multi handle at once.
    worker = std::thread([this] { Run(); });
}

// The order matters: the worker is told to stop, woken from its poll and joined before the multi
// handle it uses is destroyed. Callbacks still waiting are not called.
CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    curl_multi_wakeup(Multi(multi));
    worker.join();
    curl_multi_cleanup(Multi(multi));
}

HttpRequestId CurlHttpClient::Send(HttpRequest request, HttpCallback onDone) {
    HttpRequestId id = nextId++;
    auto progress = std::make_shared<std::atomic<float>>(0.0f);
    // Registered before any outcome can exist, so Poll finds the callback even for a request
    // refused below. Those answers also wait for Poll and never arrive inside Send.
    callbacks.emplace(id, Waiting{std::move(onDone), progress});
    ServiceMode mode = control.Get("http");
    // A setting for "http" overrides the one for the request's own service, which is consulted
    // only when "http" is Normal.
    if (mode.kind == ServiceMode::Kind::Normal) mode = control.Get(request.service);
    auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(mode.delaySeconds));
    if (!networkEnabled) {
        Finish(id, Unanswered("Cannot connect to destination host: the network is switched off"), {});
    } else if (mode.kind == ServiceMode::Kind::Fail) {
        Finish(id, Unanswered("Cannot connect to destination host: the service is set to fail"), {});
    } else if (mode.kind == ServiceMode::Kind::Cancel) {
        Finish(id, Unanswered("Request aborted"), {});
    } else {
        {
            std::lock_guard lock(mutex);
            // Inserted under the same lock as the queue entry, so the worker cannot finish the
            // request before it is counted as under way.
            onTheWay.insert(id);
            toStart.push_back(
                {id, std::move(request), mode.kind == ServiceMode::Kind::Late ? delay : Clock::duration{}, progress});
        }
        curl_multi_wakeup(Multi(multi));
    }
    return id;
}

void CurlHttpClient::Cancel(HttpRequestId id) {
    // An unknown, delivered or already cancelled id does nothing. Erasing the callback is what
    // guarantees it will not run, even if the answer has already been stored.
    if (callbacks.erase(id) == 0) return;
    {
        std::lock_guard lock(mutex);
        toCancel.push_back(id);
        // A cancelled request no longer holds up WaitForAnswers, which is why waiters are notified
        // below.
        onTheWay.erase(id);
    }
    answered.notify_all();
    curl_multi_wakeup(Multi(multi));
}

// Called from both Send and the worker. It takes the mutex itself, so the caller must not hold it.
void CurlHttpClient::Finish(HttpRequestId id, HttpResponse response, Clock::duration delay) {
    {
        std::lock_guard lock(mutex);
        // A Late delay counts from the answer's arrival: with 2 seconds, an answer arriving at 0.3
        // s is delivered by the first Poll from 2.3 s on.
        finished.push_back({id, std::move(response), Clock::now() + delay});
        onTheWay.erase(id);
    }
    answered.notify_all();
}

// Returns true once no request is under way, or false at the limit. A delayed answer counts as
// arrived, so its callback may not be due yet.
bool CurlHttpClient::WaitForAnswers(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return answered.wait_for(lock, limit, [this] { return onTheWay.empty(); });
}

// Gives 0 for an unknown id and also once the callback has been taken for delivery.
float CurlHttpClient::Progress(HttpRequestId id) const {
    auto it = callbacks.find(id);
    return it == callbacks.end() ? 0.0f : it->second.progress->load();
}

void CurlHttpClient::Poll() {
    std::vector<Finished> due;
    {
        std::lock_guard lock(mutex);
        auto now = Clock::now();
        std::vector<Finished> waiting;
        // Splits the stored answers by delivery time, keeping their order within both lists.
        for (auto& item : finished)
            (item.deliverAt <= now ? due : waiting).push_back(std::move(item));
        finished.swap(waiting);
    }
    for (auto& item : due) {
        auto it = callbacks.find(item.id);
        // Drops answers of cancelled requests, including one cancelled by a callback earlier in
        // this same loop.
        if (it == callbacks.end()) continue;
        HttpCallback callback = std::move(it->second.callback);
        // The entry is gone and the mutex is free before the callback runs, so it may call Send or
        // Cancel itself.
        callbacks.erase(it);
        if (callback) callback(item.response);
    }
}

void CurlHttpClient::Run() {
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
    std::map<CURL*, HttpRequestId> byHandle;
    auto remove = [&](HttpRequestId id) {
        auto it = transfers.find(id);
        if (it == transfers.end()) return;
        // The easy handle must leave the multi handle before erasing the transfer cleans it up.
        curl_multi_remove_handle(Multi(multi), it->second->easy);
        byHandle.erase(it->second->easy);
        transfers.erase(it);
    };
    for (;;) {
        std::vector<Start> starting;
        std::vector<HttpRequestId> cancelling;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            // Swapping takes the queued work in one step, so the lock is not held during curl
            // calls.
            starting.swap(toStart);
            cancelling.swap(toCancel);
        }
        for (auto& start : starting) {
            auto transfer = std::make_unique<Transfer>();
            transfer->id = start.id;
            transfer->request = std::move(start.request);
            transfer->delay = start.delay;
            transfer->progress = std::move(start.progress);
            try {
                transfer->Configure();
            } catch (const PlatformError& error) {
                // A transfer that cannot be set up still produces an answer; it was never added to
                // the maps, so there is nothing to remove.
                Finish(start.id, Unanswered(error.what()), {});
                continue;
            }
            curl_multi_add_handle(Multi(multi), transfer->easy);
            byHandle[transfer->easy] = start.id;
            transfers[start.id] = std::move(transfer);
        }
        // Cancels follow starts because both may be queued in the same round; the other way round,
        // the cancel would find nothing and the transfer would run on.
        for (HttpRequestId id : cancelling)
            remove(id);
        int running = 0;
        curl_multi_perform(Multi(multi), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(multi), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto handle = byHandle.find(message->easy_handle);
            if (handle == byHandle.end()) continue;
            // Copied because remove erases the map entry behind handle.
            HttpRequestId id = handle->second;
            Transfer& transfer = *transfers.at(id);
            // The result is read before remove, since taking the handle out of the multi handle
            // invalidates the message.
            Finish(id, transfer.Response(message->data.result), transfer.delay);
            remove(id);
        }
        // Sleeps until there is network activity, a wakeup or 100 ms have passed. A wakeup sent
        // before the poll begins still ends it at once, so work queued in between is not held up.
        curl_multi_poll(Multi(multi), nullptr, 0, 100, nullptr);
    }
    // Detaches unfinished transfers so that their destructors can release the easy handles when
    // the map goes out of scope.
    for (auto& [id, transfer] : transfers)
        curl_multi_remove_handle(Multi(multi), transfer->easy);
}

} // namespace platform
