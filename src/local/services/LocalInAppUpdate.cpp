/*
 * Asks the backend for the latest release and compares its version with the installed one, part by
 * part. A response passes through checks for connection, status, JSON shape and readable version,
 * and the first that fails decides the error. The callback runs when the HTTP client delivers the
 * response, since Poll has nothing to do here.
 */
#include "local/services/LocalInAppUpdate.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <vector>

namespace local {

namespace {

std::optional<std::vector<long>> PartsOf(const std::string& version) {
    std::vector<long> parts;
    size_t start = 0;
    while (true) {
        size_t end = version.find('.', start);
        std::string_view part(version.data() + start, (end == std::string::npos ? version.size() : end) - start);
        long value = 0;
        auto [next, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill the whole part, so "1.2b", "1..2" and "1.2." give nothing. The sign
        // is checked because from_chars accepts a minus.
        if (part.empty() || error != std::errc() || next != part.data() + part.size() || value < 0) return std::nullopt;
        parts.push_back(value);
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

} // namespace

std::optional<bool> LocalInAppUpdate::IsNewer(const std::string& candidate, const std::string& installed) {
    auto a = PartsOf(candidate), b = PartsOf(installed);
    if (!a || !b) return std::nullopt;
    // Zeros pad the shorter list, so 1.2 against 1.2.0 compares equal and is not newer. With 1.10
    // against 1.9 the second parts decide, 10 over 9.
    a->resize(std::max(a->size(), b->size()), 0);
    b->resize(a->size(), 0);
    return *a > *b;
}

void LocalInAppUpdate::RequestUpdateInfo(std::function<void(const std::string&, bool)> onDone) {
    platform::HttpRequest request;
    request.url = backendUrl + "api/store/release";
    request.timeoutSeconds = 10.0;
    request.service = "update";
    http.Send(std::move(request), [this, onDone = std::move(onDone),
                                   alive = std::weak_ptr<int>(lifetime)](const platform::HttpResponse& response) {
        if (alive.expired()) return;
        if (response.result == platform::HttpResult::ConnectionError) return onDone(NetworkFailure, false);
        // With exceptions off, a malformed body becomes a discarded value, which is not an object
        // and ends as NoReleaseInfo.
        auto body = nlohmann::json::parse(response.body, nullptr, false);
        auto version = response.IsOk() && body.is_object() ? body.find("version") : body.end();
        if (!response.IsOk() || !body.is_object() || version == body.end() || !version->is_string())
            return onDone(NoReleaseInfo, false);
        auto newer = IsNewer(version->get<std::string>(), installed);
        // An installed version that is empty or unreadable also ends here, even when the backend's
        // answer is good.
        if (!newer) return onDone(NoReleaseInfo, false);
        onDone("", *newer);
    });
}

} // namespace local
