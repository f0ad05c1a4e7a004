#include "local/services/ServerRemoteConfig.h"

#include "base/time/WallClock.h"
#include "platform/files/FileStore.h"

#include <nlohmann/json.hpp>

namespace local {

namespace {

using Json = nlohmann::json;

/// A JSON object of texts, or nothing.
std::optional<std::map<std::string, std::string>> TextsOf(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : object.items()) {
        if (!value.is_string()) return std::nullopt;
        texts[key] = value.get<std::string>();
    }
    return texts;
}

} // namespace

ServerRemoteConfig::ServerRemoteConfig(platform::HttpClient& http, platform::FileStore& store, const WallClock& clock,
                                       std::string backendUrl)
    : http(http), store(store), clock(clock), backendUrl(std::move(backendUrl)) {
    try {
        if (auto text = store.Read(FileName))
            if (auto texts = TextsOf(Json::parse(*text, nullptr, false))) active = std::move(*texts);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the kept copy is optional
        // A lost copy only means the built-in values hold until the next fetch.
    }
}

ServerRemoteConfig::~ServerRemoteConfig() {
    if (request != 0) http.Cancel(request);
}

void ServerRemoteConfig::Finish(bool ok, std::string reason, const std::function<void(bool)>& onDone) {
    info.lastStatus = ok ? FetchStatus::Success : FetchStatus::Failure;
    info.failureReason = std::move(reason);
    if (ok) info.fetchTimeTicks = clock.UtcNow().Ticks();
    if (onDone) onDone(ok);
}

void ServerRemoteConfig::Fetch(double cacheAgeSeconds, std::function<void(bool fetched)> onDone) {
    int64_t age = clock.UtcNow().Ticks() - info.fetchTimeTicks;
    if (hasFetched && cacheAgeSeconds > 0 && age < static_cast<int64_t>(cacheAgeSeconds * 10'000'000)) {
        answers.Next([onDone = std::move(onDone)] {
            if (onDone) onDone(true);
        });
        return;
    }
    if (request != 0) http.Cancel(request);
    info.lastStatus = FetchStatus::Pending;
    platform::HttpRequest get{platform::HttpMethod::Get, backendUrl + "api/remoteConfig"};
    get.service = "remoteConfig";
    get.timeoutSeconds = 10;
    request = http.Send(std::move(get), [this, onDone = std::move(onDone)](const platform::HttpResponse& answer) {
        request = 0;
        if (!answer.IsOk()) return Finish(false, answer.error.empty() ? answer.body : answer.error, onDone);
        Json body = Json::parse(answer.body, nullptr, false);
        auto texts = body.is_object() && body.contains("data") ? TextsOf(body["data"]) : std::nullopt;
        if (!texts) return Finish(false, "The answer holds no configuration values", onDone);
        fetched = std::move(*texts);
        hasFetched = true;
        Finish(true, {}, onDone);
    });
}

void ServerRemoteConfig::Activate(std::function<void(bool changed)> onDone) {
    bool changed = hasFetched && fetched != active;
    if (changed) {
        active = fetched;
        try {
            store.Write(FileName, Json(active).dump());
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): keeping a copy is best effort
            // The values are active for this launch; the next one starts from the last copy that was written.
        }
    }
    answers.Next([onDone = std::move(onDone), changed] {
        if (onDone) onDone(changed);
    });
}

std::string ServerRemoteConfig::Value(std::string_view key) const {
    std::string name(key);
    if (auto it = active.find(name); it != active.end()) return it->second;
    if (auto it = defaults.find(name); it != defaults.end()) return it->second;
    return "{}";
}

} // namespace local
