#pragma once
#include "base/Event.h"
#include "base/Lifetime.h"
#include "engine/routines/Routine.h"
#include "game/core/remote/bundles/BundleCache.h"
#include "game/core/remote/bundles/BundleRequests.h"
#include "game/core/remote/bundles/Holder.h"

#include <map>
#include <memory>

namespace Kelvane::AssetBundles {

class AssetBundleManager;

/// Turns bundle requests into open bundles: one sub-request per bundle (and its dependencies), queued by priority,
/// at most maxParallelDownloads at once, each taken from the cache, the shipped copy or the server, in that order.
/// It has no stop: a running download ends by completion, error or stall.
class BundleDownloader : public Lifetime, public std::enable_shared_from_this<BundleDownloader> {
public:
    BundleDownloader(Ref<AssetBundleManager> manager, std::shared_ptr<Holder> holder, std::string serverBundleUrlBase,
                     std::string streamingAssetsBundlePathBase);

    float downloadTimeout = 15;
    int maxParallelDownloads = 1;
    int mCurrentOccupancy = 0;
    /// (bundle, request, size in MB, sub-requests still queued).
    Event<const std::string&, const WebRequest&, float, int> DownloadStart;
    Event<> DownloadFinish;

    void ProcessBundleRequest(const std::shared_ptr<BundleRequest>& request);
    bool AddRequestIfNeeded(const std::string& bundleName, BundleRequest& parent);
    std::shared_ptr<BundleSubRequest> PickNextRequest();
    void CarryOneRequest(std::shared_ptr<BundleSubRequest> sub);
    /// False when the device may not download now; sets the sub-request's error where the mode explains it.
    bool CanDownload(BundleSubRequest* sub) const;
    std::shared_ptr<const WebRequest> GetActiveDownload(const std::string& bundleName) const;
    int QueuedCount() const { return mSubRequests.Count(); }

private:
    Routine Download(std::shared_ptr<BundleSubRequest> sub);
    void SubRequestComplete(const std::shared_ptr<BundleSubRequest>& sub);
    bool TakeBundle(const std::string& name, const std::string& bytes, const Hash128& hash, const std::string& address,
                    BundleSubRequest& sub);

    Ref<AssetBundleManager> mManager;
    std::shared_ptr<Holder> mHolder;
    std::string mServerBundleUrlBase;
    std::string mStreamingAssetsBundlePathBase;
    List<std::weak_ptr<BundleRequest>> mBundleRequests;
    List<std::shared_ptr<BundleSubRequest>> mSubRequests;
    std::map<std::string, std::shared_ptr<WebRequest>> mOngoingDownloads;
};

} // namespace Kelvane::AssetBundles
