/*
 * Obtains the bundle manifest and builds one record per bundle from it: version, cached or not,
 * shipped or not, and size. StartInitSequence drives the stages: the manifest comes from the
 * server, else from the saved copy, else from the shipped content; then the records are filled,
 * and last the sizes, from local data or by asking the server. The first manifest to load becomes
 * the one in use and the next one the shipped one to compare with, so the order of loads matters.
 * Progress is published through flags that isDone combines.
 */
#include "game/core/remote/bundles/Initializer.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/bundles/AssetBundleManager.h"
#include "game/core/remote/bundles/BundleCache.h"
#include "game/core/remote/records/RAssetBundlesLinkData.h"
#include "platform/files/FileStore.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"

#include <charconv>

namespace Kelvane::AssetBundles {

namespace {

std::string Join(const std::string& base, const std::string& name) {
    return base.empty() ? name : base + "/" + name;
}

} // namespace

// A failed start counts as done, so look at requestError as well. The two wait flags choose how
// much must be finished: without waitForBundleInfoFetch this turns true while sizes are still
// being asked.
bool Initializer::isDone() const {
    if (failedDone) return true;
    return mManifestLoadDone && (!waitForBundleInfoFill || bundleInfoFilled) &&
           (!waitForBundleInfoFetch || bundleInfoFetched);
}

bool Initializer::CanDownloadManifest() const {
    auto reach = GameServices::Reachability().Status();
    if (reach == platform::NetworkReach::None || downloadMode == DownloadMode::Offline) return false;
    // Carrier data is refused only in WiFiOnly mode. A refusal does not fail the start; the
    // sequence goes on with the saved copy.
    return !(reach == platform::NetworkReach::CarrierData && downloadMode == DownloadMode::WiFiOnly);
}

bool Initializer::CanLoadFromStreaming(const std::string& bundleName) const {
    if (!streamingManifest || !manifest) return false;
    // A path without a recorded status is not ruled out here; the versions then decide.
    if (auto it = streamingFileStatus.find(Join(streamingAssetsBundlePathBase, bundleName));
        it != streamingFileStatus.end() && it->second != 200)
        return false;
    // The shipped file may stand in only while its version equals that of the manifest in use; a
    // bundle updated on the server has to be downloaded.
    return manifest->GetAssetBundleHash(bundleName) == streamingManifest->GetAssetBundleHash(bundleName);
}

// A failed write is logged and swallowed, so a full disk does not end the start sequence.
void Initializer::SaveManifestLocally(const std::string& bytes) {
    try {
        GameServices::Files().Write(mManifestDownloadPath, bytes);
    } catch (const std::exception& e) {
        QelDebug::Log(Format("SaveManifestLocally Exception {0}", e.what()));
    }
}

void Initializer::ConstructBase() {
    serverBundleUrlBase = platformAgnosticBundleUrl;
    // Drops one trailing slash, so "base/" becomes "base" and the joins with "/" below do not
    // double it.
    if (serverBundleUrlBase.ends_with("/")) serverBundleUrlBase.pop_back();
    mManifestServerUrl = serverBundleUrlBase + "/" + GetPlatformName();
    streamingAssetsSubfolder = "Android";
    // The writable data folder and the shipped content are file stores; paths are relative to them.
    mManifestDownloadPath = manifestAssetName;
    if (fallbackManifestFromStreamingAssets) {
        streamingAssetsBundlePathBase = streamingAssetsSubfolder;
        mManifestStreamingAssetPath = Join(streamingAssetsBundlePathBase, GetPlatformName());
    }
}

Routine Initializer::StartInitSequence() {
    ConstructBase();
    // The cache must be ready before FillBundleCachingInfos asks it which versions it holds.
    while (!BundleCache::ready())
        co_await WaitEndOfFrame();
    if (CanDownloadManifest()) co_await DownloadManifest(mManifestServerUrl);
    // Reached without a manifest when the download was not allowed, timed out, failed or did not
    // read.
    if (!manifest) LoadManifest(mManifestDownloadPath, false);
    if (!manifest && fallbackManifestFromStreamingAssets) LoadManifest(mManifestStreamingAssetPath, true);
    if (!manifest) {
        requestError = RequestError::ManifestFailed;
        // Reported as done with its error: the manager and the game's facade must not wait for ever.
        failedDone = true;
        co_return;
    }
    mManifestLoadDone = true;
    // The manifest is set by now, so this load fills streamingManifest. If the shipped manifest is
    // itself the one in use, it is read a second time and the versions match for its bundles.
    if (fallbackManifestFromStreamingAssets) LoadManifest(mManifestStreamingAssetPath, true);
    // Has to run before the records are filled, because CanLoadFromStreaming reads these statuses.
    if (streamingManifest) fillFileExistInfo();
    FillBundleCachingInfos();
    bundleInfoFilled = true;
    // With local size data the sequence ends without a size query to the server.
    if (manager && manager->bundleSizeData) {
        FillBundleSizeInfosLocal();
        co_return;
    }
    co_await FillBundleSizeInfos();
}

Routine Initializer::TimeoutAfter(float seconds) {
    co_await WaitRealSeconds(seconds);
    mTimeout = true;
}

Routine Initializer::DownloadManifest(std::string url) {
    // Cleared before the timer starts, since the wait below ends on this flag. The timer runs as a
    // routine of its own on the manager; without a manager only the end of the request ends the
    // wait.
    mTimeout = false;
    if (manager) manager->StartRoutine(TimeoutAfter(initTimeout));
    auto request = WebRequest::Get(url);
    while (!request->IsDone() && !mTimeout)
        co_await WaitFrame();
    if (mTimeout || request->Failed()) co_return;
    // Only a manifest that reads replaces the saved copy: a damaged answer leaves the last good one for the
    // fall-back below.
    if (!ReadManifestAsset(AssetBundle::Parse(request->Response().body))) {
        QelDebug::LogError("The downloaded bundle manifest does not read; the saved copy is kept");
        co_return;
    }
    // Saved first, because the next line loads the manifest from that file and not from the
    // response.
    SaveManifestLocally(request->Response().body);
    LoadManifest(mManifestDownloadPath, false);
}

void Initializer::LoadManifest(const std::string& path, bool shipped) {
    auto& store = shipped ? GameServices::Content() : GameServices::Files();
    auto bytes = store.Read(path);
    if (!bytes) return;
    LoadManifestAsset(AssetBundle::Parse(*bytes));
}

// Two layers are read: the bundle's JSON holds an asset whose text is the manifest's own JSON. No
// member is changed, which lets DownloadManifest use it as a mere check before saving.
std::optional<BundleManifest> Initializer::ReadManifestAsset(const std::optional<AssetBundle>& bundle) {
    if (!bundle) return std::nullopt;
    auto text = bundle->LoadAsset(manifestAssetName);
    if (!text) return std::nullopt;
    BundleManifest read;
    try {
        FromJsonOverlay(read, *text);
    } catch (const std::exception& e) {
        QelDebug::LogError(std::string("Bundle manifest unreadable: ") + e.what());
        return std::nullopt;
    }
    return read;
}

void Initializer::LoadManifestAsset(const std::optional<AssetBundle>& bundle) {
    auto read = ReadManifestAsset(bundle);
    if (!read) return;
    // The slot depends on what is already loaded, not on where the bytes came from: a saved copy
    // loaded first becomes manifest, and the shipped one loaded after it becomes
    // streamingManifest.
    if (!manifest)
        manifest = std::move(read);
    else
        streamingManifest = std::move(read);
}

void Initializer::fillFileExistInfo() {
    if (!manifest) return;
    for (const auto& name : manifest->GetAllAssetBundles()) {
        std::string path = Join(streamingAssetsBundlePathBase, name);
        // A file check written as an HTTP status, the form CanLoadFromStreaming compares with 200.
        streamingFileStatus[path] = GameServices::Content().Exists(path) ? 200 : 404;
    }
}

void Initializer::FillBundleCachingInfos() {
    bundleInfos = std::make_shared<Dict<std::string, Shared<BundleInfo>>>();
    if (!manifest) return;
    for (const auto& name : manifest->GetAllAssetBundles()) {
        auto info = MakeShared<BundleInfo>();
        info->name = name;
        info->hash = manifest->GetAssetBundleHash(name);
        // The cache is asked by address and version together, so a copy of an older version does
        // not count as cached.
        info->isCached = BundleCache::IsVersionCached(serverBundleUrlBase + "/" + name, info->hash);
        info->canFetchFromStreaming = CanLoadFromStreaming(name);
        bundleInfos->Set(name, info);
    }
    FillEventBundleInfos();
}

void Initializer::FillEventBundleInfos() {
    auto facade = DataProvider::instance.TryGet();
    // Events are optional here: without the facade, its handler or the schedules, the manifest's
    // records stand alone.
    if (!facade || !facade->remoteDataHandler) return;
    auto schedules = facade->remoteDataHandler->GetEventSchedulesListData();
    if (!schedules) return;
    // An event's bundle is not in the manifest: its version is the schedule's own, and it never ships.
    for (const auto& schedule : schedules->Schedules) {
        if (!schedule.isActive()) continue;
        auto info = MakeShared<BundleInfo>();
        info->name = schedule.BundlePath;
        // The number is appended to the path before hashing: "ev/a" with Version 3 hashes "ev/a3".
        // Raising Version therefore changes the hash, and the copy cached before no longer
        // matches.
        info->hash = Hash128::Compute(schedule.BundlePath + std::to_string(schedule.Version));
        info->isCached = BundleCache::IsVersionCached(EventBundleBase() + "/" + schedule.BundlePath, info->hash);
        QelDebug::LogError(std::string("iscached :") + (info->isCached ? "True" : "False"));
        info->canFetchFromStreaming = false;
        bundleInfos->Set(schedule.BundlePath, info);
    }
}

std::string Initializer::EventBundleBase() const {
    auto facade = DataProvider::instance.TryGet();
    auto links = facade && facade->remoteDataHandler ? facade->remoteDataHandler->GetAssetBundlesLinkData() : nullptr;
    // The link is looked up by app version, for example "VB_1.2.0"; without link data the bundle
    // server's base serves instead.
    std::string base = links ? links->GetLinkFor("VB_" + GameServices::AppVersion()) : serverBundleUrlBase;
    if (base.ends_with("/")) base.pop_back();
    return base;
}

void Initializer::FillBundleSizeInfosLocal() {
    if (manager && manager->bundleSizeData) {
        const auto& sizes = *manager->bundleSizeData; // NOLINT(bugprone-unchecked-optional-access): checked above
        // Sizes already known are kept. Cached bundles get one here too, while the server path
        // skips them through NeedsSize.
        for (const auto& [name, info] : *bundleInfos)
            if (info->downloadSize == 0 && !info->canFetchFromStreaming) info->downloadSize = sizes.GetFileSize(name);
    }
    bundleInfoFetched = true;
}

bool Initializer::NeedsSize(const BundleInfo& info) const {
    return info.downloadSize == 0 && !info.isCached && !info.canFetchFromStreaming;
}

Routine Initializer::FillBundleSizeInfos() {
    for (const auto& [name, info] : *bundleInfos)
        if (NeedsSize(*info) && manager) {
            // Counted before the start, so the decrement at the routine's end has its increment
            // however far StartRoutine runs it at once.
            ++sizeQueries;
            manager->StartRoutine(FillingBundleInfos(info));
        }
    // The sizes are fetched once every query has ended, with a size or without one (that size stays unknown, 0).
    while (sizeQueries > 0)
        co_await WaitFrame();
    bundleInfoFetched = true;
}

// The record is taken by value as a shared handle, which keeps it alive across the waits. Failed
// requests are retried: with sizeQueryAttempts at 3, the first two failures wait and go round
// again, the third gives up.
Routine Initializer::FillingBundleInfos(Shared<BundleInfo> info) {
    for (int attempt = 1; info->downloadSize == 0; ++attempt) {
        co_await WaitFrame();
        auto request = WebRequest::Head(serverBundleUrlBase + "/" + info->name);
        co_await WaitUntil([request] { return request->IsDone(); });
        if (request->Failed()) {
            if (attempt >= sizeQueryAttempts) {
                QelDebug::LogError("The size of the bundle " + info->name + " could not be asked");
                break;
            }
            co_await WaitSeconds(sizeQueryRetryDelay);
            continue;
        }
        // An answer whose size cannot be read ends the query: the size stays unknown (0).
        auto length = request->Response().Header("Content-Length");
        std::uint64_t size = 0;
        if (!length || std::from_chars(length->data(), length->data() + length->size(), size).ec != std::errc()) {
            QelDebug::LogError("No readable Content-Length for the bundle " + info->name);
            break;
        }
        // A length of 0 reads: the bundle is empty and asking again would tell the same.
        info->downloadSize = size;
        // Without this break a size of 0 would satisfy the loop's condition and be asked again
        // without end.
        if (size == 0) break;
    }
    // Each way out of the loop must pass here: a co_return above would leave the count over 0 and
    // FillBundleSizeInfos waiting for good.
    --sizeQueries;
}

} // namespace Kelvane::AssetBundles
