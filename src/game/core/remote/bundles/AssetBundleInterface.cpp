/*
 * Loads asset bundles in two stages, with coroutines run by a component the caller supplies. A
 * start operation stores that runner and starts a first routine, which waits for the bundle
 * manager to come up, has ReadyManager check it and hands over a request. A second routine,
 * CheckDownloadAndLoadCompleted, then polls the request on the stored runner and reports through
 * the callbacks. The operations share loadedBundles, which holds the requests of the last load
 * that succeeded, and downloadPartCount, which picks the entry that a sequential download loads.
 */
#include "game/core/remote/bundles/AssetBundleInterface.h"

#include "base/Text.h"
#include "engine/core/Time.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RAssetBundlesLinkData.h"

#include <cmath>

namespace Kelvane::AssetBundles {

namespace {

// Reported by GetDownloadBundleSize in place of a nonzero need below oneMiB.
constexpr std::uint64_t minimumShownDownload = 2097152;
constexpr std::uint64_t oneMiB = 1048576;

// Can be null, so callers test it, except PassRequests, which relies on the ReadyManager check
// made just before it.
AssetBundleManager* Manager() {
    return AssetBundleManager::sInstance.TryGet();
}

// The link is looked up by app version: for version 1.4.0 the key is "VB_1.4.0". Without a data
// provider or link data the result is empty, and BringManagerUp still passes that to StartInit.
std::string BundleLink() {
    auto data = DataProvider::instance;
    if (!data) return {};
    auto links = data->remoteDataHandler->GetAssetBundlesLinkData();
    return links ? links->GetLinkFor("VB_" + GameServices::AppVersion()) : std::string();
}

// Requires a live DataProvider with its transition handler. The answer is read at the time of the
// call, so a routine that calls this after a wait gets the scene that is next by then.
TransitionData NextScene() {
    return DataProvider::instance->transitionHandler->GetNextSceneBundlename();
}

// Without a runner the routine is dropped, and the caller is not told.
void Start(const Ref<Component>& runner, Routine routine) {
    if (runner) runner->StartRoutine(std::move(routine));
}

/// The initialised manager, after telling whether `bundle` is already on the device; none, after reporting the
/// failed download, when it could not be brought up.
AssetBundleManager* ReadyManager(const std::string& bundle, const AssetBundleInterface::Callbacks& callbacks) {
    auto* manager = Manager();
    if (!manager || !manager->isInitialised()) {
        if (callbacks.downloadFailed) callbacks.downloadFailed();
        return nullptr;
    }
    // The flag is the opposite of what the callback's name suggests: true means that nothing has
    // to be downloaded, false that a download is needed.
    if (callbacks.downloadRequirement) callbacks.downloadRequirement(!manager->IsBundleDownloadNeeded(bundle, true));
    return manager;
}

} // namespace

// The object constructed last becomes the shared instance.
AssetBundleInterface::AssetBundleInterface() {
    instance = this;
    isAlreadyInitialized = true;
}

// Clears the shared pointer only while it still names this object, so destroying an older one
// leaves a newer instance in place.
AssetBundleInterface::~AssetBundleInterface() {
    if (instance == this) instance = nullptr;
}

void AssetBundleInterface::StartAssetBundleManager(Callbacks callbacks, Ref<Component> runner, bool unloadPrevious,
                                                   std::optional<TransitionData> transition) {
    QelDebug::Log("Starting asset bundle manager", "");
    // Ends all routines on this component, including those this class did not start. It has to
    // come before Start, or the new load would be stopped as well.
    if (runner) runner->StopAllRoutines();
    downloadPartCount = totalDownloadPart;
    sceneRunner = runner;
    Start(runner, StartLoading(std::move(callbacks), unloadPrevious, std::move(transition)));
}

void AssetBundleInterface::StartLoadingCommonVFXAssets(Callbacks callbacks, Ref<Component> runner,
                                                       bool unloadPrevious) {
    QelDebug::Log("Starting common effects bundle", "");
    // Sets the count where the character and cuisine starts add to it, so a sequence that begins
    // here counts from 1.
    downloadPartCount = 1;
    vfxRunner = runner;
    Start(runner, IstartLoadingCommonAssets(std::move(callbacks), unloadPrevious, true,
                                            TransitionHandler::GetCommonVFXBundleName()));
}

void AssetBundleInterface::StartLoadingCommonCharacterAssets(Callbacks callbacks, Ref<Component> runner,
                                                             bool unloadPrevious) {
    QelDebug::Log("Starting common characters bundle", "");
    // After the effects start has set 1, this gives 2 and a cuisine start then gives 3.
    // StartBundleLoading uses the number as a zero-based index, so 3 picks the fourth name of its
    // list.
    downloadPartCount += 1;
    characterRunner = runner;
    Start(runner, IstartLoadingCommonAssets(std::move(callbacks), unloadPrevious, false,
                                            TransitionHandler::GetCommonCharacterBundleName()));
}

void AssetBundleInterface::StartLoadingCuisineSpecificAssets(Callbacks callbacks, Ref<Component> runner,
                                                             std::string bundleName, bool unloadPrevious) {
    QelDebug::Log("Starting cuisine bundle " + bundleName, "");
    downloadPartCount += 1;
    // Shared with the character start. LoadCommonAssetBundle reads it only after the manager is
    // up, so the latest of these starts decides which component polls.
    characterRunner = runner;
    Start(runner, IstartLoadingCommonAssets(std::move(callbacks), unloadPrevious, false, std::move(bundleName)));
}

// Loads one entry of the list per call, not the whole list, and leaves downloadPartCount as it is.
void AssetBundleInterface::StartSequentialDownload(Callbacks callbacks, Ref<Component> runner,
                                                   List<std::string> bundleNames, bool unloadPrevious) {
    sceneRunner = runner;
    Start(runner, StartBundleLoading(std::move(callbacks), unloadPrevious, std::move(bundleNames)));
}

// Gives no result of its own: callers learn from ReadyManager whether the manager came up. With
// `report` set, one analytics event is sent for success or failure; a manager that was already up
// reports 0 seconds.
Routine AssetBundleInterface::BringManagerUp(bool report) {
    float elapsed = 0;
    auto* manager = Manager();
    // One initialisation: a failed one reports done with its error and ends the wait instead of starting another.
    if (manager && !manager->isInitialised()) {
        auto initializer = manager->StartInit(BundleLink(), DownloadMode::Always);
        while (!initializer->IsDone()) {
            // Unscaled time keeps the measured duration right while the game is paused or slowed.
            // Three frames of 0.02 s add up to 0.06.
            elapsed += Time::UnscaledDeltaTime();
            co_await WaitFrame();
        }
    }
    if (!report) co_return;
    if (manager && manager->isInitialised()) {
        QelDebug::Log("Asset_Bundle_init " + ToText(elapsed), "");
        AnalyticsMediator::Asset_Bundle_init(elapsed);
    } else {
        AnalyticsMediator::Asset_Bundle_init_Fail();
    }
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine AssetBundleInterface::StartLoading(Callbacks callbacks, bool unloadPrevious,
                                           std::optional<TransitionData> transition) {
    TransitionData record = transition ? *transition : NextScene();
    // A scene bundle that is still being polled is not requested twice. The second call ends here
    // without running any callback.
    if (currentDownloadingBundleList.Contains(record.bundleName)) co_return;
    co_await BringManagerUp(true);
    // ReadyManager has already reported the failure, so returning is enough. The callbacks are
    // moved away only after this check, since it uses them.
    if (!ReadyManager(record.bundleName, callbacks)) co_return;
    isAlreadyInitialized = true;
    LoadSceneFromAssetBundle(record, std::move(callbacks), unloadPrevious);
}

Routine AssetBundleInterface::StartBundleLoading(Callbacks callbacks, bool unloadPrevious,
                                                 List<std::string> bundleNames) {
    co_await BringManagerUp(true);
    // The entry is chosen through downloadPartCount, which the other start operations set; past the list's end
    // there is nothing to load, which counts as a failed download.
    if (downloadPartCount < 0 || downloadPartCount >= bundleNames.Count()) {
        QelDebug::Log("No bundle at entry " + ToText(downloadPartCount) + " of the sequential download", "");
        if (callbacks.downloadFailed) callbacks.downloadFailed();
        co_return;
    }
    const std::string entry = bundleNames[downloadPartCount];
    // This entry is a marker rather than a bundle name: it stands for whichever scene the
    // transition handler names next.
    if (entry == nextSceneEntry) {
        auto record = NextScene();
        if (!ReadyManager(record.bundleName, callbacks)) co_return;
        LoadSceneFromAssetBundle_NEW(record, std::move(callbacks), unloadPrevious);
    } else {
        if (!ReadyManager(entry, callbacks)) co_return;
        LoadAssetBundle_NEW(entry, std::move(callbacks));
    }
}

Routine AssetBundleInterface::IstartLoadingCommonAssets(Callbacks callbacks, bool unloadPrevious, bool isVfx,
                                                        std::string bundleName) {
    co_await BringManagerUp(false);
    if (!ReadyManager(bundleName, callbacks)) co_return;
    isAlreadyInitialized = true;
    // A common bundle unloads nothing before it loads.
    (void)unloadPrevious;
    LoadCommonAssetBundle(bundleName, std::move(callbacks), isVfx);
}

// Needs an initialised manager: callers come here straight from a successful ReadyManager, with no
// wait in between. The list holds one request, so the average taken later in
// CheckDownloadAndLoadCompleted does not divide by zero.
List<std::shared_ptr<BundleRequest>> AssetBundleInterface::PassRequests(const std::string& bundleName) {
    auto request = std::make_shared<BundleRequest>(bundleName);
    request->preferStreamingAsset = true;
    List<std::shared_ptr<BundleRequest>> requests{request};
    for (const auto& r : requests)
        Manager()->ProcessBundleRequest(r);
    return requests;
}

void AssetBundleInterface::LoadSceneFromAssetBundle(const TransitionData& record, Callbacks callbacks,
                                                    bool unloadPrevious) {
    // Unloading comes before the request. The other way round, a bundle that is both loaded and
    // wanted again would be unloaded after it had been requested.
    if (unloadPrevious) UnloadLoadedBundles(record);
    auto requests = PassRequests(record.bundleName);
    QelDebug::Log("AssetBundles Loading " + ToText(requests.Count()), "");
    // Entered before the polling routine starts, because that routine takes the name out again
    // when it ends.
    currentDownloadingBundleList.Add(record.bundleName);
    Start(sceneRunner, CheckDownloadAndLoadCompleted(record, std::move(callbacks), std::move(requests)));
    AnalyticsMediator::Asset_Bundle_download_Start();
}

// Differs from LoadSceneFromAssetBundle in not entering the name in currentDownloadingBundleList,
// so the duplicate check in StartLoading does not see loads made this way.
void AssetBundleInterface::LoadSceneFromAssetBundle_NEW(const TransitionData& record, Callbacks callbacks,
                                                        bool unloadPrevious) {
    if (unloadPrevious) UnloadLoadedBundles(record);
    auto requests = PassRequests(record.bundleName);
    QelDebug::Log("AssetBundles Loading " + ToText(requests.Count()), "");
    Start(sceneRunner, CheckDownloadAndLoadCompleted(record, std::move(callbacks), std::move(requests)));
    AnalyticsMediator::Asset_Bundle_download_Start();
}

void AssetBundleInterface::LoadAssetBundle_NEW(const std::string& bundleName, Callbacks callbacks) {
    // Only the bundle name is filled in, which is all that the polling routine reads from the
    // record.
    TransitionData record;
    record.bundleName = bundleName;
    auto requests = PassRequests(bundleName);
    QelDebug::Log("### AssetBundles Loading " + ToText(requests.Count()) + " name = " + bundleName, "");
    Start(sceneRunner, CheckDownloadAndLoadCompleted(record, std::move(callbacks), std::move(requests)));
    AnalyticsMediator::Common_Asset_Bundle_download_Start();
}

void AssetBundleInterface::LoadCommonAssetBundle(const std::string& bundleName, Callbacks callbacks, bool isVfx) {
    TransitionData record;
    record.bundleName = bundleName;
    auto requests = PassRequests(bundleName);
    QelDebug::Log("AssetBundles Loading " + ToText(requests.Count()), "");
    Start(isVfx ? vfxRunner : characterRunner,
          CheckDownloadAndLoadCompleted(record, std::move(callbacks), std::move(requests)));
    AnalyticsMediator::Common_Asset_Bundle_download_Start();
}

// Polls until all requests are done or one reports an error. A single failed request makes the
// whole load count as failed, and loadedBundles then stays as it was.
Routine AssetBundleInterface::CheckDownloadAndLoadCompleted(TransitionData record, Callbacks callbacks,
                                                            List<std::shared_ptr<BundleRequest>> requests) {
    bool allReady = false;
    RequestError error = RequestError::None;
    List<std::shared_ptr<BundleRequest>> completed, failed;
    float lastSent = -1, downloadTime = 0;
    while (!allReady && error == RequestError::None) {
        downloadTime += Time::UnscaledDeltaTime();
        // Assumed anew on each pass, until a request that is still running says otherwise.
        allReady = true;
        float sum = 0;
        for (const auto& request : requests) {
            if (request->requestError() != RequestError::None) {
                error = request->requestError();
                QelDebug::Log(std::string(EnumName(error)) + " // " + request->bundleName, "");
                failed.Add(request);
            } else if (!request->isDone()) {
                // Finished requests are met again on later passes; the Contains check below lets
                // each be recorded and logged once.
                allReady = false;
            } else if (!completed.Contains(request)) {
                completed.Add(request);
                QelDebug::Log("### Loaded " + request->bundleName + " Assetbundle", "");
            }
            float p = request->downloadProgress();
            // A NaN would spoil the sum and make the comparison with lastSent false, so no
            // progress would be sent. Such a request counts as 0 for this pass.
            if (!std::isnan(p)) sum += p;
            co_await WaitFrame();
        }
        float progress = sum / static_cast<float>(requests.Count());
        // Keeps the reported value from going backwards: of 0.4, 0.3 and 0.5 the listener gets 0.4
        // and 0.5. Starting lastSent at -1 lets a first value of 0 through.
        if (progress >= lastSent && callbacks.progress) {
            callbacks.progress(progress, 0);
            lastSent = progress;
        }
        co_await WaitFrame();
    }
    if (failed.empty()) {
        loadedBundles.clear();
        for (const auto& request : completed)
            if (request->requestError() == RequestError::None) loadedBundles.Add(request);
        AnalyticsMediator::Asset_Bundle_download_completed(downloadTime);
        if (callbacks.loadingCompleted) callbacks.loadingCompleted();
    } else if (callbacks.downloadFailed) {
        callbacks.downloadFailed();
    }
    // Reached after success and failure alike, so a scene bundle that failed can be requested
    // again.
    currentDownloadingBundleList.Remove(record.bundleName);
}

// Looks only in loadedBundles and does not ask the manager. The same log text is written either
// way; only the True or False at its end tells the result.
bool AssetBundleInterface::IsBundleLoaded(const std::string& bundleId) const {
    bool loaded = loadedBundles.FindIndex([&](const auto& r) { return r->bundleName == bundleId; }) >= 0;
    QelDebug::Log("Bundle Already Loaded, Skipping Reload on " + bundleId + " " + (loaded ? "True" : "False"), "");
    return loaded;
}

// Tells whether the manager has information on the bundle, not whether it has been downloaded or
// loaded.
bool AssetBundleInterface::IsBundleAvailable(const std::string& bundleName) const {
    auto* manager = Manager();
    return manager && manager->isInitialised() && manager->GetBundleInfo(bundleName);
}

// Answers in bytes. A result of 0 can mean that nothing is needed, but also that bundles are
// switched off in the dev settings, that the manager is not up, or that it knows none of the
// names.
std::uint64_t AssetBundleInterface::GetDownloadBundleSize(const List<std::string>& names, bool includeDependencies) {
    auto dev = DevSettings::instance;
    if (dev && !dev->data.useAssetBundle) return 0;
    auto* manager = Manager();
    if (!manager || !manager->isInitialised()) return 0;
    // Holds each name once, so a shared dependency is not counted twice: bundles of 3 and 2 MiB
    // that both need a third of 1 MiB come to 6 MiB, not 7.
    List<std::string> collected;
    for (const auto& name : names) {
        if (!manager->GetBundleInfo(name)) continue;
        if (!collected.Contains(name)) collected.Add(name);
        if (includeDependencies)
            for (const auto& dependency : manager->mHolder->GetAllDependancies(name))
                if (!collected.Contains(dependency)) collected.Add(dependency);
    }
    // `total` covers all collected bundles and goes only to the log; `needed` covers those still
    // to be downloaded and decides the result.
    std::uint64_t total = 0, needed = 0;
    for (const auto& name : collected) {
        auto size = manager->getDownloadSize(name, false);
        total += size;
        if (manager->IsBundleDownloadNeeded(name, true)) needed += size;
    }
    std::string joined;
    for (const auto& name : collected)
        joined += (joined.empty() ? "" : ",") + name;
    QelDebug::Log(Format("#### Download Size : {0}   {1}   {2}", joined, needed, total), "");
    if (needed == 0) return 0;
    // A need of 300000 bytes is reported as 2097152, while 1500000 is returned unchanged, as is
    // exactly 1048576.
    return needed < oneMiB ? minimumShownDownload : needed;
}

// Spares only the narrative, global dependency and localization bundles that `keep` names. Its
// main bundle is not spared: if loaded, it is unloaded too.
void AssetBundleInterface::UnloadLoadedBundles(const TransitionData& keep) {
    auto* manager = Manager();
    List<std::shared_ptr<BundleRequest>> unloaded;
    for (const auto& request : loadedBundles) {
        const auto& name = request->bundleName;
        if (name == keep.narrativeBundleName || name == keep.globalDependencyBundle ||
            name == keep.localizationBundleName)
            continue;
        QelDebug::Log("Unloading " + name, "");
        if (manager && manager->isInitialised()) manager->UnloadBundle(name, true, true);
        // Collected here and removed after the loop, since removing from loadedBundles while
        // iterating over it would invalidate the iteration. The entry goes even when the manager
        // is not up to unload the bundle.
        unloaded.Add(request);
    }
    for (const auto& request : unloaded)
        loadedBundles.Remove(request);
}

} // namespace Kelvane::AssetBundles
