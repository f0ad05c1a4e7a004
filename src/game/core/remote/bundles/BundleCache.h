#pragma once
#include "game/core/remote/bundles/BundleTypes.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class FileStore;
struct HttpResponse;
enum class HttpMethod;
} // namespace platform

namespace Kelvane::AssetBundles {

/// Bundle files kept on the device, keyed by the address they came from and their version. Lives in the folder
/// "bundle-cache" of the writable data folder (GameServices::Files()).
class BundleCache {
public:
    static bool ready() { return true; }
    static bool IsVersionCached(const std::string& address, const Hash128& hash);
    static std::optional<std::string> Load(const std::string& address, const Hash128& hash);
    /// False when the file could not be written.
    static bool Store(const std::string& address, const Hash128& hash, const std::string& bytes);
    /// Drops every version of the address but `keep`.
    static void ClearOtherCachedVersions(const std::string& address, const Hash128& keep);

private:
    static std::string Prefix(const std::string& address);
};

/// One HTTP request of the framework, polled by its step routines: a wait object that is done when the answer
/// arrived. Releasing it cancels a request still running.
class WebRequest {
public:
    /// A GET of the address.
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    /// A request for the answer's headers only.
    static std::shared_ptr<WebRequest> Head(const std::string& url);
    ~WebRequest();

    bool IsDone() const;
    /// A connection error or an HTTP error status.
    bool Failed() const;
    const platform::HttpResponse& Response() const;
    /// The part of the answer received so far, 0 to 1.
    float Progress() const;
    const std::string& url() const { return address; }

private:
    static std::shared_ptr<WebRequest> Send(platform::HttpMethod method, const std::string& url);
    struct State;
    std::shared_ptr<State> state;
    std::string address;
};

} // namespace Kelvane::AssetBundles
