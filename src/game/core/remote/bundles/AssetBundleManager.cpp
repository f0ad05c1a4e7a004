/*
 * Brings the bundle framework up, answers questions about bundles, and starts the requests that
 * open bundles and read assets from them. Init waits for the initializer, then builds the
 * downloader and the asset loader around one shared Holder: the downloader puts opened bundles
 * into it, and the loader and the getters read them back. Bundle and asset requests and the
 * dependency queries use these objects, so they must come after an Init that succeeded. An asset
 * request waits in a priority queue, is loaded by a routine and ends in its callback, after which
 * the next one starts.
 */
#include "game/core/remote/bundles/AssetBundleManager.h"

#include "engine/render/Texture.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/sprites/RemoteSpritesHandler.h"

REGISTER(Kelvane::AssetBundles::AssetBundleManager)

namespace Kelvane::AssetBundles {

std::uint64_t AssetBundleSizeData::GetFileSize(const std::string& name) const {
    int at = FileSizes.FindIndex([&](const FileSizeInfo& f) { return f.name == name; });
    return at < 0 ? 0 : FileSizes[at].size;
}

AssetLoader::AssetLoader(Ref<AssetBundleManager> manager, std::shared_ptr<Holder> holder)
    : mManager(std::move(manager)), mHolder(std::move(holder)) {}

// Throws before anything is queued when the bundle is not open. For a scene bundle the callback
// runs inside this call, and no load slot is taken.
void AssetLoader::ProcessAssetsRequest(const std::shared_ptr<AssetRequest>& request) {
    const auto* bundle = mHolder->GetBundle(request->bundleName);
    if (!bundle) throw InvalidOperationError("Assets asked of a bundle that is not open: " + request->bundleName);
    if (bundle->isStreamedSceneAssetBundle()) {
        if (request->onAssetRequestComplete) request->onAssetRequestComplete(*request);
        return;
    }
    mAssetRequests.Add(request);
    // The request started here may be an older one with a higher priority than the one just added.
    // With 3 of 3 slots taken nothing starts, and LoadComplete takes the request from the queue
    // later.
    if (mCurrentOccupancy < maxParallelLoads) CarryOneRequest(PickNextRequest());
}

std::shared_ptr<AssetRequest> AssetLoader::PickNextRequest() {
    if (mAssetRequests.empty()) return nullptr;
    // Sorted on each pick because requests arrive in any order: priorities 1, 5, 3 become 5, 3, 1,
    // and the 5 is taken.
    mAssetRequests.Sort([](const auto& a, const auto& b) { return a->queuePriority > b->queuePriority; });
    auto next = mAssetRequests[0];
    mAssetRequests.RemoveAt(0);
    return next;
}

void AssetLoader::CarryOneRequest(std::shared_ptr<AssetRequest> request) {
    if (!request || !mManager) return;
    // Counted only once a routine is certain to start, since LoadComplete takes the count down
    // again at the end of that routine.
    ++mCurrentOccupancy;
    mManager->StartRoutine(LoadAssets(std::move(request)));
}

Routine AssetLoader::LoadAssets(std::shared_ptr<AssetRequest> request) {
    co_await WaitFrame();
    request->allLoadedAssets.clear();
    // Looked up again after the wait, as the bundle may have been unloaded meanwhile; the request
    // then completes with an empty result.
    if (const auto* bundle = mHolder->GetBundle(request->bundleName)) {
        // Without names, every asset of the requested type is collected and the others are left
        // out. With names, each name gets one entry, so results match the names by index: for a,
        // b, c with b of another type, the second entry is nullopt.
        if (!request->assetNames)
            for (const auto& [name, text] : bundle->assets) {
                if (request->IsOfType(name)) request->allLoadedAssets.Add(text);
            }
        else
            for (const auto& name : *request->assetNames) // NOLINT(bugprone-unchecked-optional-access): checked above
                request->allLoadedAssets.Add(request->IsOfType(name) ? bundle->LoadAsset(name) : std::nullopt);
    }
    request->isAssetsLoaded = true;
    LoadComplete(request);
}

void AssetLoader::LoadComplete(const std::shared_ptr<AssetRequest>& request) {
    // The slot is freed before the callback, so a request made inside the callback can already use
    // it.
    --mCurrentOccupancy;
    if (request->onAssetRequestComplete) request->onAssetRequestComplete(*request);
    if (!mAssetRequests.empty()) CarryOneRequest(PickNextRequest());
}

void AssetBundleManager::Awake() {
    // A manager that wakes later leaves the first one in place.
    if (!sInstance) sInstance = Ref(this);
}

// The settings are written before the routine starts, because Init passes them on. The returned
// initializer is the manager's own, the same object on each call.
std::shared_ptr<Initializer> AssetBundleManager::StartInit(const std::string& baseAddress, DownloadMode mode) {
    if (!baseAddress.empty()) _initializer->platformAgnosticBundleUrl = baseAddress;
    _initializer->downloadMode = mode;
    StartRoutine(Init());
    return _initializer;
}

Routine AssetBundleManager::Init() {
    auto initializer = _initializer;
    initializer->manager = Ref(this);
    StartRoutine(initializer->StartInitSequence());
    co_await WaitUntil([initializer] { return initializer->IsDone(); });
    // Without a manifest nothing is built and isInitialised() stays false. The second test covers
    // two Init routines waiting at once: the later one must not replace the holder and downloader
    // that the first has built.
    if (!initializer->manifest || isInitialised()) co_return;
    const auto& manifest = *initializer->manifest; // NOLINT(bugprone-unchecked-optional-access): checked above
    mHolder = std::make_shared<Holder>(manifest, initializer->streamingManifest, initializer->bundleInfos);
    mBundleDownloader = std::make_shared<BundleDownloader>(Ref(this), mHolder, initializer->serverBundleUrlBase,
                                                           initializer->streamingAssetsBundlePathBase);
    mBundleDownloader->downloadTimeout = initializer->downloadTimeout;
    mBundleDownloader->maxParallelDownloads = initializer->maxParallelDownloads;
    mAssetLoader = std::make_shared<AssetLoader>(Ref(this), mHolder);
    mAssetLoader->maxParallelLoads = initializer->maxParallelLoads;
}

// The callback also runs after an attempt that built nothing, so it tells only that the attempt is
// over; isInitialised() tells the result.
Routine AssetBundleManager::Init(std::function<void()> onDone) {
    if (!isInitialised()) co_await Init();
    if (onDone) onDone();
}

template <class Test>
bool AssetBundleManager::AllOf(const std::string& name, bool withDependencies, Test test) const {
    // Stops at the first name that fails the test, beginning with the bundle itself; the
    // dependencies are fetched only when it passes.
    if (!test(name)) return false;
    if (withDependencies)
        for (const auto& dependency : mHolder->GetAllDependancies(name))
            if (!test(dependency)) return false;
    return true;
}

bool AssetBundleManager::IsBundleCached(const std::string& name, bool withDependencies) const {
    return AllOf(name, withDependencies, [&](const std::string& n) { return mHolder->IsBundleCached(n); });
}

bool AssetBundleManager::IsBundleLoaded(const std::string& name, bool withDependencies) const {
    return AllOf(name, withDependencies, [&](const std::string& n) { return mHolder->IsBundleLoaded(n); });
}

bool AssetBundleManager::IsBundleDownloadNeeded(const std::string& name, bool withDependencies) const {
    // Asks whether all are free of a download and negates the answer, so a single bundle is
    // enough: if the bundle needs none but one dependency does, AllOf gives false and this returns
    // true.
    return !AllOf(name, withDependencies, [&](const std::string& n) { return !mHolder->IsBundleDownloadNeeded(n); });
}

std::uint64_t AssetBundleManager::getDownloadSize(const std::string& name, bool withDependencies) const {
    // A name without a record counts 0: it has no size to know.
    auto sizeOf = [&](const std::string& n) -> std::uint64_t {
        // The authored list replaces the manifest's sizes entirely: a name missing from it counts
        // 0, even if its bundle info holds a size.
        if (bundleSizeData) return bundleSizeData->GetFileSize(n);
        auto info = mHolder->GetBundleInfo(n);
        return info ? info->downloadSize : 0;
    };
    std::uint64_t total = sizeOf(name);
    if (withDependencies)
        for (const auto& dependency : mHolder->GetAllDependancies(name))
            total += sizeOf(dependency);
    return total;
}

std::shared_ptr<BundleRequest> AssetBundleManager::StartNewBundleRequest(const std::string& bundleName) {
    auto request = std::make_shared<BundleRequest>(bundleName);
    mBundleDownloader->ProcessBundleRequest(request);
    return request;
}

std::shared_ptr<AssetRequest> AssetBundleManager::StartNewAssetRequest(const std::string& assetName,
                                                                       const std::optional<std::string>& assetType,
                                                                       const std::string& bundleName) {
    auto request = std::make_shared<AssetRequest>(assetName, assetType, bundleName);
    ProcessAssetRequest(request);
    return request;
}

std::optional<std::string> AssetBundleManager::GetSpriteAsset(const std::string& bundleName,
                                                              const std::string& assetPath) const {
    // The holder is null until Init has succeeded, so an early call ends like one for a bundle
    // that is not open.
    const auto* bundle = mHolder ? mHolder->GetBundle(bundleName) : nullptr;
    if (!bundle) {
        Debug2::Log("GetSpriteAsset - bundle is null");
        return std::nullopt;
    }
    auto bytes = bundle->LoadAsset(assetPath);
    if (!bytes) return std::nullopt;
    std::string path = "bundle/" + bundleName + "/" + assetPath;
    // Whatever is thrown while decoding or making the sprite is logged and becomes an empty
    // result, so callers need no handler.
    try {
        return RemoteSpritesHandler::MakeSprite(render::Image::Decode(*bytes, path), path);
    } catch (const std::exception& e) {
        QelDebug::Log(e.what(), "");
        return std::nullopt;
    }
}

std::optional<List<std::string>> AssetBundleManager::GetSceneNames(const std::string& bundleName) const {
    const auto* bundle = mHolder ? mHolder->GetBundle(bundleName) : nullptr;
    if (!bundle || !bundle->isStreamedSceneAssetBundle()) return std::nullopt;
    List<std::string> names;
    for (const auto& path : bundle->scenes) {
        // Keeps the file name without folder or extension: "Assets/Scenes/Cafe.unity" gives
        // "Cafe.unity", then "Cafe". A path without a slash is kept whole, because npos + 1 wraps
        // to 0.
        auto file = path.substr(path.find_last_of('/') + 1);
        names.Add(file.substr(0, file.find_last_of('.')));
    }
    return names;
}

std::optional<std::string> AssetBundleManager::GetSceneName(const std::string& bundleName) const {
    auto names = GetSceneNames(bundleName);
    if (!names || names->empty()) return std::nullopt;
    return (*names)[0];
}

} // namespace Kelvane::AssetBundles
