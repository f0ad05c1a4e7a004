/*
 * Stores bundle files on the device and wraps HTTP requests so that routines can poll them. A
 * cached file's name is built from the hash of its address and its version hash, so the file's
 * existence is the whole record and no index has to be kept in step. A WebRequest owns its State,
 * while the HTTP callback refers to it only weakly, so releasing the request is enough to end its
 * part in the exchange.
 */
#include "game/core/remote/bundles/BundleCache.h"

#include "game/core/foundation/GameServices.h"
#include "platform/files/FileStore.h"
#include "platform/net/HttpClient.h"

namespace Kelvane::AssetBundles {

namespace {

constexpr const char* cacheFolder = "bundle-cache";

// Prefix "ab" with version "12" gives "bundle-cache/ab_12".
std::string FileOf(const std::string& prefix, const Hash128& hash) {
    return std::string(cacheFolder) + "/" + prefix + "_" + hash.value;
}

} // namespace

std::string BundleCache::Prefix(const std::string& address) {
    // The address holds separators and a scheme; its hash names it safely in the folder.
    return Hash128::Compute(address).value;
}

// An invalid hash names no version, so it counts as not cached and the file store is not asked.
bool BundleCache::IsVersionCached(const std::string& address, const Hash128& hash) {
    return hash.IsValid() && GameServices::Files().Exists(FileOf(Prefix(address), hash));
}

std::optional<std::string> BundleCache::Load(const std::string& address, const Hash128& hash) {
    if (!hash.IsValid()) return std::nullopt;
    return GameServices::Files().Read(FileOf(Prefix(address), hash));
}

bool BundleCache::Store(const std::string& address, const Hash128& hash, const std::string& bytes) {
    if (!hash.IsValid()) return false;
    // A failed write becomes false, so a caller can go on with the bytes it already has in memory.
    try {
        GameServices::Files().Write(FileOf(Prefix(address), hash), bytes);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void BundleCache::ClearOtherCachedVersions(const std::string& address, const Hash128& keep) {
    std::string prefix = Prefix(address) + "_";
    for (const auto& file : GameServices::Files().ListFiles(cacheFolder)) {
        std::string name = file.substr(file.find_last_of('/') + 1);
        // Only names that start with the prefix are candidates; the underscore closes it. For
        // prefix "ab_" and version 2 to keep, ab_1 is deleted while ab_2 and cd_1 stay.
        if (name.rfind(prefix, 0) == 0 && name != prefix + keep.value)
            GameServices::Files().Delete(std::string(cacheFolder) + "/" + name);
    }
}

struct WebRequest::State {
    platform::HttpRequestId id = 0;
    bool done = false;
    platform::HttpResponse response;
};

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return Send(platform::HttpMethod::Get, url);
}

std::shared_ptr<WebRequest> WebRequest::Head(const std::string& url) {
    return Send(platform::HttpMethod::Head, url);
}

std::shared_ptr<WebRequest> WebRequest::Send(platform::HttpMethod method, const std::string& url) {
    auto request = std::make_shared<WebRequest>();
    request->address = url;
    request->state = std::make_shared<State>();
    // The callback holds the state weakly, so an answer that arrives after the WebRequest was
    // released finds nothing to fill and is dropped.
    std::weak_ptr<State> state = request->state;
    request->state->id = GameServices::Http().Send({method, url, {}, {}}, [state](const platform::HttpResponse& r) {
        if (auto s = state.lock()) {
            s->response = r;
            s->done = true;
        }
    });
    return request;
}

WebRequest::~WebRequest() {
    // Nothing is cancelled when no request was sent or the answer is already in.
    if (!state || state->done) return;
    // A request outliving the game's services has nobody left to cancel it with.
    try {
        GameServices::Http().Cancel(state->id);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a destructor has nobody to report to
    }
}

bool WebRequest::IsDone() const {
    return state->done;
}

// Has a meaning only once IsDone() is true; before that the response is still the default one.
bool WebRequest::Failed() const {
    return !state->response.IsOk();
}

const platform::HttpResponse& WebRequest::Response() const {
    return state->response;
}

float WebRequest::Progress() const {
    // A finished request reports 1 even if it failed, so progress must not be read as success.
    return state->done ? 1.0f : GameServices::Http().Progress(state->id);
}

} // namespace Kelvane::AssetBundles
