/*
 * Turns bundle requests into a queue of sub-requests, one bundle each, and brings every
 * sub-request to a loaded bundle or an error. Download tries the device cache, then a shipped copy
 * if preferred, then the server. TakeBundle opens the bytes from whichever source delivered them
 * and hands the bundle to the shared Holder. SubRequestComplete then informs the parent requests
 * and starts the next in the queue, with mCurrentOccupancy counting the running routines.
 */
#include "game/core/remote/bundles/BundleDownloader.h"

#include "engine/core/Time.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/bundles/AssetBundleManager.h"
#include "platform/files/FileStore.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"

#include <algorithm>

namespace Kelvane::AssetBundles {

BundleDownloader::BundleDownloader(Ref<AssetBundleManager> manager, std::shared_ptr<Holder> holder,
                                   std::string serverBundleUrlBase, std::string streamingAssetsBundlePathBase)
    : mManager(std::move(manager)), mHolder(std::move(holder)), mServerBundleUrlBase(std::move(serverBundleUrlBase)),
      mStreamingAssetsBundlePathBase(std::move(streamingAssetsBundlePathBase)) {}

void BundleDownloader::ProcessBundleRequest(const std::shared_ptr<BundleRequest>& request) {
    mBundleRequests.Add(request);
    bool queued = false;
    if (request->withDependencies)
        for (const auto& dependency : mHolder->GetAllDependancies(request->bundleName))
            queued = AddRequestIfNeeded(dependency, *request) || queued;
    queued = AddRequestIfNeeded(request->bundleName, *request) || queued;
    // Starts at most one routine per call, even if several bundles were queued; the others follow
    // as running ones finish.
    if (queued && mCurrentOccupancy < maxParallelDownloads) CarryOneRequest(PickNextRequest());
}

bool BundleDownloader::AddRequestIfNeeded(const std::string& bundleName, BundleRequest& parent) {
    // Only waiting sub-requests are found here, since a running one has left the queue. A waiting
    // one is shared by its parents and takes the stronger wish of each: priority 1 joined by a
    // parent with 5 becomes 5 for both.
    int waiting = mSubRequests.FindIndex([&](const auto& s) { return s->bundleName == bundleName; });
    if (waiting >= 0) {
        auto& sub = mSubRequests[waiting];
        sub->preferStreamingAsset = sub->preferStreamingAsset || parent.preferStreamingAsset;
        sub->queuePriority = std::max(sub->queuePriority, parent.queuePriority);
        sub->threadPriority = std::max(sub->threadPriority, parent.threadPriority);
        parent.AddSubRequest(sub);
        return false;
    }
    auto sub = std::make_shared<BundleSubRequest>(bundleName);
    sub->preferStreamingAsset = parent.preferStreamingAsset;
    sub->queuePriority = parent.queuePriority;
    sub->threadPriority = parent.threadPriority;
    sub->SetIsBundleLoaded(mHolder->IsBundleLoaded(bundleName));
    auto info = mHolder->GetBundleInfo(bundleName);
    sub->SetDownloadSize(info ? info->downloadSize : 0);
    sub->SetDownloadNeeded(!mHolder->IsBundleCached(bundleName));
    // Filled only if the downloader itself is held by a shared_ptr. Being weak, the link forms no
    // ownership cycle with the queue.
    sub->mDownloader = weak_from_this();
    parent.AddSubRequest(sub);
    // A bundle that is already open still belongs to the parent's sub-requests but needs no place
    // in the queue.
    if (sub->isBundleLoaded()) return false;
    mSubRequests.Add(sub);
    return true;
}

std::shared_ptr<BundleSubRequest> BundleDownloader::PickNextRequest() {
    if (mSubRequests.empty()) {
        DownloadFinish();
        return nullptr;
    }
    mSubRequests.Sort([](const auto& a, const auto& b) { return a->queuePriority > b->queuePriority; });
    auto next = mSubRequests[0];
    mSubRequests.RemoveAt(0);
    return next;
}

void BundleDownloader::CarryOneRequest(std::shared_ptr<BundleSubRequest> sub) {
    if (!sub || !mManager) return;
    // Paired with the decrement in SubRequestComplete, which Download reaches on each of its
    // outcomes.
    ++mCurrentOccupancy;
    // The engine loads in the background at one priority; there is nothing to set on this platform.
    mManager->StartRoutine(Download(std::move(sub)));
}

// With a null sub this is a plain question; otherwise a missing network is recorded as the
// sub-request's error. Offline mode returns false without recording one. On carrier data, WiFiOnly
// gives WiFiNotAvailable while Always passes.
bool BundleDownloader::CanDownload(BundleSubRequest* sub) const {
    auto mode = mManager ? mManager->downloadMode() : DownloadMode::Always;
    if (mode == DownloadMode::Offline) return false;
    auto reach = GameServices::Reachability().Status();
    if (reach == platform::NetworkReach::None) {
        if (sub) sub->SetRequestError(RequestError::InternetNotAvailable);
        return false;
    }
    if (reach == platform::NetworkReach::CarrierData && mode == DownloadMode::WiFiOnly) {
        if (sub) sub->SetRequestError(RequestError::WiFiNotAvailable);
        return false;
    }
    return true;
}

// Null unless the bundle is being fetched from the server right now. The shared pointer keeps the
// request alive for its holder after the download has left the map.
std::shared_ptr<const WebRequest> BundleDownloader::GetActiveDownload(const std::string& bundleName) const {
    auto it = mOngoingDownloads.find(bundleName);
    return it == mOngoingDownloads.end() ? nullptr : it->second;
}

bool BundleDownloader::TakeBundle(const std::string& name, const std::string& bytes, const Hash128& hash,
                                  const std::string& address, BundleSubRequest& sub) {
    // Parsing comes first so that unreadable bytes never reach the cache. The result of Store is
    // ignored: a bundle that could not be written to the device is still opened.
    auto bundle = AssetBundle::Parse(bytes);
    if (!bundle) return false;
    BundleCache::Store(address, hash, bytes);
    // Another routine may have opened the same bundle in the meantime; that one is kept, and this
    // sub-request counts as loaded all the same.
    if (!mHolder->GetBundle(name)) mHolder->AddBundle(name, std::move(*bundle));
    sub.SetIsBundleLoaded(true);
    return true;
}

Routine BundleDownloader::Download(std::shared_ptr<BundleSubRequest> sub) {
    const std::string name = sub->bundleName;
    auto info = mHolder->GetBundleInfo(name);
    // Checked again because the bundle may have been opened while this sub-request waited in the
    // queue.
    if (mHolder->IsBundleLoaded(name)) {
        sub->SetIsBundleLoaded(true);
    } else if (!info) {
        // A name the manifest does not list has no version to fetch: it fails, and the queue moves on.
        sub->SetRequestError(RequestError::StaleBundle);
    } else {
        std::string address = mServerBundleUrlBase + "/" + name;
        if (info->isCached) {
            QelDebug::Log("Bundle URL : " + address, "");
            auto bytes = BundleCache::Load(address, info->hash);
            if (!bytes || !TakeBundle(name, *bytes, info->hash, address, *sub)) {
                QelDebug::LogError("Cached bundle unreadable: " + name);
                sub->SetRequestError(RequestError::NetworkOrHTTPError);
            }
        }
        if (!sub->isDone() && sub->preferStreamingAsset && info->canFetchFromStreaming) {
            std::string path = mStreamingAssetsBundlePathBase + "/" + name;
            auto bytes = GameServices::Content().Read(path);
            if (!bytes) {
                QelDebug::LogError("Shipped bundle missing: " + path);
                // A missing shipped copy is an error only when the server cannot be used either;
                // otherwise the sub-request stays open and goes on to the download below.
                if (!CanDownload(nullptr)) sub->SetRequestError(RequestError::NetworkOrHTTPError);
            } else if (!TakeBundle(name, *bytes, info->hash, path, *sub) && !CanDownload(nullptr)) {
                sub->SetRequestError(RequestError::StaleBundle);
            }
        }
        if (!sub->isDone() && CanDownload(sub.get())) {
            BundleCache::ClearOtherCachedVersions(address, info->hash);
            auto request = WebRequest::Get(address);
            mOngoingDownloads[name] = request;
            DownloadStart(name, *request, info->downloadSizeInMb(), mSubRequests.Count());
            // The timeout measures standstill, not total time: with a limit of 10 seconds, 9
            // seconds without progress followed by any gain set stall back to 0. A slow download
            // that keeps moving is not cut off.
            float lastProgress = 0, stall = 0;
            bool timedOut = false;
            while (!request->IsDone() && !timedOut) {
                co_await WaitFrame();
                float now = request->Progress();
                if (now > lastProgress) {
                    lastProgress = now;
                    stall = 0;
                } else {
                    stall += Time::UnscaledDeltaTime();
                    timedOut = stall >= downloadTimeout;
                }
            }
            if (timedOut)
                sub->SetRequestError(RequestError::NetworkTimeout);
            else if (request->Failed() || !TakeBundle(name, request->Response().body, info->hash, address, *sub))
                sub->SetRequestError(RequestError::NetworkOrHTTPError);
            // Removed on success and failure alike. After a timeout, the request is cancelled by
            // its destructor once its last holder lets go.
            mOngoingDownloads.erase(name);
        }
        // Gives an error to a sub-request that no source settled, as in Offline mode, where
        // CanDownload refuses without recording a reason.
        if (!sub->isDone()) sub->SetRequestError(RequestError::StaleBundle);
    }
    SubRequestComplete(sub);
}

void BundleDownloader::SubRequestComplete(const std::shared_ptr<BundleSubRequest>& sub) {
    --mCurrentOccupancy;
    // Loops over a copy because a parent's reaction may add new requests to the list. Parents that
    // no longer exist fail to lock and are skipped.
    for (const auto& weak : List<std::weak_ptr<BundleRequest>>(mBundleRequests))
        if (auto request = weak.lock()) request->SubRequestFinished(*sub);
    if (!mSubRequests.empty()) CarryOneRequest(PickNextRequest());
}

} // namespace Kelvane::AssetBundles
