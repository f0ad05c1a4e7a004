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

constexpr std::uint64_t minimumShownDownload = 2097152;
constexpr std::uint64_t oneMiB = 1048576;

AssetBundleManager* Manager() {
    return AssetBundleManager::sInstance.TryGet();
}

std::string BundleLink() {
    auto data = DataProvider::instance;
    if (!data) return {};
    auto links = data->remoteDataHandler->GetAssetBundlesLinkData();
    return links ? links->GetLinkFor("VB_" + GameServices::AppVersion()) : std::string();
}

TransitionData NextScene() {
    return DataProvider::instance->transitionHandler->GetNextSceneBundlename();
}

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
    if (callbacks.downloadRequirement) callbacks.downloadRequirement(!manager->IsBundleDownloadNeeded(bundle, true));
    return manager;
}

} // namespace

AssetBundleInterface::AssetBundleInterface() {
    instance = this;
    isAlreadyInitialized = true;
}

AssetBundleInterface::~AssetBundleInterface() {
    if (instance == this) instance = nullptr;
}

void AssetBundleInterface::StartAssetBundleManager(Callbacks callbacks, Ref<Component> runner, bool unloadPrevious,
                                                   std::optional<TransitionData> transition) {
    QelDebug::Log("Starting asset bundle manager", "");
    if (runner) runner->StopAllRoutines();
    downloadPartCount = totalDownloadPart;
    sceneRunner = runner;
    Start(runner, StartLoading(std::move(callbacks), unloadPrevious, std::move(transition)));
}

void AssetBundleInterface::StartLoadingCommonVFXAssets(Callbacks callbacks, Ref<Component> runner,
                                                       bool unloadPrevious) {
    QelDebug::Log("Starting common effects bundle", "");
    downloadPartCount = 1;
    vfxRunner = runner;
    Start(runner, IStartLoadingCommonAssets(std::move(callbacks), unloadPrevious,
                                            TransitionHandler::GetCommonVFXBundleName(), runner));
}

void AssetBundleInterface::StartLoadingCommonCharacterAssets(Callbacks callbacks, Ref<Component> runner,
                                                             bool unloadPrevious) {
    QelDebug::Log("Starting common characters bundle", "");
    downloadPartCount += 1;
    characterRunner = runner;
    Start(runner, IStartLoadingCommonAssets(std::move(callbacks), unloadPrevious,
                                            TransitionHandler::GetCommonCharacterBundleName(), runner));
}

void AssetBundleInterface::StartLoadingCuisineSpecificAssets(Callbacks callbacks, Ref<Component> runner,
                                                             std::string bundleName, bool unloadPrevious) {
    QelDebug::Log("Starting cuisine bundle " + bundleName, "");
    downloadPartCount += 1;
    characterRunner = runner;
    Start(runner, IStartLoadingCommonAssets(std::move(callbacks), unloadPrevious, std::move(bundleName), runner));
}

Routine AssetBundleInterface::BringManagerUp() {
    float elapsed = 0;
    auto* manager = Manager();
    // One initialisation: a failed one reports done with its error and ends the wait instead of starting another.
    if (manager && !manager->isInitialised()) {
        auto initializer = manager->StartInit(BundleLink(), DownloadMode::Always);
        while (!initializer->IsDone()) {
            elapsed += Time::UnscaledDeltaTime();
            co_await WaitFrame();
        }
    }
    if (manager && manager->isInitialised()) {
        QelDebug::Log("Asset_Bundle_init " + ToText(elapsed), "");
        AnalyticsMediator::Asset_Bundle_init(elapsed);
    } else {
        AnalyticsMediator::Asset_Bundle_init_Fail();
    }
}

Routine AssetBundleInterface::StartLoading(Callbacks callbacks, bool unloadPrevious,
                                           std::optional<TransitionData> transition) {
    TransitionData record = transition ? *transition : NextScene();
    if (currentDownloadingBundleList.Contains(record.bundleName)) co_return;
    co_await BringManagerUp();
    if (!ReadyManager(record.bundleName, callbacks)) co_return;
    isAlreadyInitialized = true;
    LoadBundle(record, std::move(callbacks), unloadPrevious, Kind::Scene, sceneRunner);
}

Routine AssetBundleInterface::IStartLoadingCommonAssets(Callbacks callbacks, bool unloadPrevious,
                                                        std::string bundleName, Ref<Component> runner) {
    co_await BringManagerUp();
    if (!ReadyManager(bundleName, callbacks)) co_return;
    isAlreadyInitialized = true;
    TransitionData record;
    record.bundleName = bundleName;
    LoadBundle(record, std::move(callbacks), unloadPrevious, Kind::Common, runner);
}

void AssetBundleInterface::LoadBundle(const TransitionData& record, Callbacks callbacks, bool unloadPrevious, Kind kind,
                                      Ref<Component> runner) {
    if (kind == Kind::Scene && unloadPrevious) UnloadLoadedBundles(record);
    auto request = std::make_shared<BundleRequest>(record.bundleName);
    request->preferStreamingAsset = true;
    List<std::shared_ptr<BundleRequest>> requests{request};
    QelDebug::Log("AssetBundles Loading " + ToText(requests.Count()), "");
    for (const auto& r : requests)
        Manager()->ProcessBundleRequest(r);
    if (kind == Kind::Scene) {
        currentDownloadingBundleList.Add(record.bundleName);
        AnalyticsMediator::Asset_Bundle_download_Start();
    } else {
        AnalyticsMediator::Common_Asset_Bundle_download_Start();
    }
    Start(runner, CheckDownloadAndLoadCompleted(record, std::move(callbacks), std::move(requests)));
}

Routine AssetBundleInterface::CheckDownloadAndLoadCompleted(TransitionData record, Callbacks callbacks,
                                                            List<std::shared_ptr<BundleRequest>> requests) {
    bool allReady = false;
    RequestError error = RequestError::None;
    List<std::shared_ptr<BundleRequest>> completed, failed;
    float lastSent = -1, downloadTime = 0;
    while (!allReady && error == RequestError::None) {
        downloadTime += Time::UnscaledDeltaTime();
        allReady = true;
        float sum = 0;
        for (const auto& request : requests) {
            if (request->requestError() != RequestError::None) {
                error = request->requestError();
                QelDebug::Log(std::string(EnumName(error)) + " // " + request->bundleName, "");
                failed.Add(request);
            } else if (!request->isDone()) {
                allReady = false;
            } else if (!completed.Contains(request)) {
                completed.Add(request);
                QelDebug::Log("### Loaded " + request->bundleName + " Assetbundle", "");
            }
            float p = request->downloadProgress();
            if (!std::isnan(p)) sum += p;
            co_await WaitFrame();
        }
        float progress = sum / static_cast<float>(requests.Count());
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
    currentDownloadingBundleList.Remove(record.bundleName);
}

bool AssetBundleInterface::IsBundleLoaded(const std::string& bundleId) const {
    bool loaded = loadedBundles.FindIndex([&](const auto& r) { return r->bundleName == bundleId; }) >= 0;
    QelDebug::Log("Bundle Already Loaded, Skipping Reload on " + bundleId + " " + (loaded ? "True" : "False"), "");
    return loaded;
}

bool AssetBundleInterface::IsBundleAvailable(const std::string& bundleName) const {
    auto* manager = Manager();
    return manager && manager->isInitialised() && manager->GetBundleInfo(bundleName);
}

std::uint64_t AssetBundleInterface::GetDownloadBundleSize(const List<std::string>& names, bool includeDependencies) {
    auto dev = DevSettings::instance;
    if (dev && !dev->data.useAssetBundle) return 0;
    auto* manager = Manager();
    if (!manager || !manager->isInitialised()) return 0;
    List<std::string> collected;
    for (const auto& name : names) {
        if (!manager->GetBundleInfo(name)) continue;
        if (!collected.Contains(name)) collected.Add(name);
        if (includeDependencies)
            for (const auto& dependency : manager->mHolder->GetAllDependancies(name))
                if (!collected.Contains(dependency)) collected.Add(dependency);
    }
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
    return needed < oneMiB ? minimumShownDownload : needed;
}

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
        unloaded.Add(request);
    }
    for (const auto& request : unloaded)
        loadedBundles.Remove(request);
}

} // namespace Kelvane::AssetBundles
