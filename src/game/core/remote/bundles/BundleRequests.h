#pragma once
#include "game/core/remote/bundles/BundleTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Kelvane::AssetBundles {

class BundleDownloader;

/// A caller's request, polled until done: a step routine may wait on it (`co_await WaitUntil(...)` on IsDone).
class Request {
public:
    explicit Request(std::string name) : bundleName(std::move(name)) {}
    virtual ~Request() = default;

    std::string bundleName;
    QueuePriority queuePriority = QueuePriority::Medium;
    ThreadPriority threadPriority = ThreadPriority::Normal;

    virtual RequestError requestError() const { return error; }
    virtual void SetRequestError(RequestError value) { error = value; }
    virtual bool isDone() const = 0;
    bool IsDone() const { return isDone(); }

private:
    RequestError error = RequestError::None;
};

/// The work on one bundle: done once loaded or failed.
class BundleSubRequest : public Request {
public:
    using Request::Request;

    std::weak_ptr<BundleDownloader> mDownloader;
    bool preferStreamingAsset = false;
    int downloadRetryCount = 5;
    int downloadRetryDelay = 5000;

    virtual bool downloadNeeded() const { return needed; }
    virtual void SetDownloadNeeded(bool value) { needed = value; }
    virtual std::uint64_t downloadSize() const { return size; }
    virtual void SetDownloadSize(std::uint64_t value) { size = value; }
    virtual std::uint64_t downloadedBytes() const;
    /// 0 to 1; not a number for a request with nothing to download.
    virtual float downloadProgress() const;
    virtual bool isBundleLoaded() const { return loaded; }
    virtual void SetIsBundleLoaded(bool value) { loaded = value; }
    bool isDone() const override { return requestError() != RequestError::None || isBundleLoaded(); }

private:
    bool needed = false;
    std::uint64_t size = 0;
    bool loaded = false;
};

/// One bundle with, by default, everything it depends on: done when a sub-request failed or all are loaded.
class BundleRequest : public BundleSubRequest {
public:
    BundleRequest(std::string name, std::function<void(BundleRequest&)> onComplete = {});

    List<std::shared_ptr<BundleSubRequest>> mSubRequests;
    bool withDependencies = true;
    std::function<void(BundleRequest&)> onBundleRequestComplete;

    void AddSubRequest(std::shared_ptr<BundleSubRequest> sub) { mSubRequests.Add(std::move(sub)); }
    void SubRequestFinished(const BundleSubRequest& sub);

    RequestError requestError() const override;
    bool downloadNeeded() const override;
    std::uint64_t downloadSize() const override;
    std::uint64_t downloadedBytes() const override;
    float downloadProgress() const override;
    bool isBundleLoaded() const override;
};

/// Assets out of one open bundle: every asset (no names) or the named ones, of one type or any. An asset's type
/// is the extension of its name ("svg", "json"): a named asset of another type loads as none.
class AssetRequest : public Request {
public:
    AssetRequest(std::optional<std::string> assetName, std::optional<std::string> type, std::string bundle,
                 std::function<void(AssetRequest&)> onComplete = {});
    AssetRequest(List<std::string> names, std::optional<std::string> type, std::string bundle,
                 std::function<void(AssetRequest&)> onComplete = {});

    std::optional<List<std::string>> assetNames;
    std::optional<std::string> assetType;
    List<std::optional<std::string>> allLoadedAssets;
    bool isAssetsLoaded = false;
    std::function<void(AssetRequest&)> onAssetRequestComplete;

    std::optional<std::string> loadedAsset() const;
    /// Whether an asset of this name passes the type filter.
    bool IsOfType(const std::string& name) const;
    bool isDone() const override { return requestError() != RequestError::None || isAssetsLoaded; }
};

} // namespace Kelvane::AssetBundles
