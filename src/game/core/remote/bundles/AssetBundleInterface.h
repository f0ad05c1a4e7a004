#pragma once
#include "base/Lifetime.h"
#include "engine/scene/Object.h"
#include "game/core/remote/bundles/AssetBundleManager.h"
#include "game/ui/framework/loading/TransitionHandler.h"

#include <functional>

namespace Kelvane::AssetBundles {

/// The game's side of the bundle framework: brings the manager up with the content-network link of this app
/// version, loads a scene's bundle (or the common effect and character bundles, or a named one) with its
/// dependencies, reports progress, completion and failure, keeps the requests of the last successful load and
/// unloads them on request, and sizes downloads for display. Step routines run on the runner a caller passes.
class AssetBundleInterface : public Lifetime {
public:
    using Progress = std::function<void(float progress, int part)>;
    using Requirement = std::function<void(bool nothingToDownload)>;
    using Done = std::function<void()>;

    struct Callbacks {
        Progress progress;
        Requirement downloadRequirement;
        Done loadingCompleted;
        Done downloadFailed;
    };

    AssetBundleInterface();

    static inline AssetBundleInterface* instance = nullptr;
    static inline bool isAlreadyInitialized = false;
    static inline List<std::shared_ptr<BundleRequest>> loadedBundles;

    int downloadPartCount = 0;
    int totalDownloadPart = 4;
    List<std::string> currentDownloadingBundleList;

    void StartAssetBundleManager(Callbacks callbacks, Ref<Component> runner, bool unloadPrevious,
                                 std::optional<TransitionData> transition);
    void StartLoadingCommonVFXAssets(Callbacks callbacks, Ref<Component> runner, bool unloadPrevious);
    void StartLoadingCommonCharacterAssets(Callbacks callbacks, Ref<Component> runner, bool unloadPrevious);
    void StartLoadingCuisineSpecificAssets(Callbacks callbacks, Ref<Component> runner, std::string bundleName,
                                           bool unloadPrevious);
    /// Loads the entry at `downloadPartCount` of the list ("NextSceneBundle" stands for the next scene's bundle).
    void StartSequentialDownload(Callbacks callbacks, Ref<Component> runner, List<std::string> bundleNames,
                                 bool unloadPrevious);
    bool IsBundleLoaded(const std::string& bundleId) const;
    bool IsBundleAvailable(const std::string& bundleName) const;
    /// Bytes to download for the names (with their dependencies when asked): 0 when nothing is needed, at least
    /// 2 MiB for any download.
    static std::uint64_t GetDownloadBundleSize(const List<std::string>& names, bool includeDependencies);
    static std::uint64_t GetDownloadBundleSizeMB(const List<std::string>& names, bool includeDependencies) {
        return GetDownloadBundleSize(names, includeDependencies) >> 20;
    }
    static std::uint64_t GetDownloadBundleSizeKB(const List<std::string>& names, bool includeDependencies) {
        return GetDownloadBundleSize(names, includeDependencies) >> 10;
    }
    /// Unloads the bundles of the last load but the ones the transition keeps (narrative, global dependency,
    /// localization).
    static void UnloadLoadedBundles(const TransitionData& keep);

    ~AssetBundleInterface();

    static inline const std::string nextSceneEntry = "NextSceneBundle";

private:
    Routine StartLoading(Callbacks callbacks, bool unloadPrevious, std::optional<TransitionData> transition);
    Routine StartBundleLoading(Callbacks callbacks, bool unloadPrevious, List<std::string> bundleNames);
    Routine IstartLoadingCommonAssets(Callbacks callbacks, bool unloadPrevious, bool isVfx, std::string bundleName);
    /// Initialises the manager when it is not; with `report`, logs and reports how long that took, or the failure.
    Routine BringManagerUp(bool report);

    void LoadSceneFromAssetBundle(const TransitionData& record, Callbacks callbacks, bool unloadPrevious);
    void LoadSceneFromAssetBundle_NEW(const TransitionData& record, Callbacks callbacks, bool unloadPrevious);
    void LoadAssetBundle_NEW(const std::string& bundleName, Callbacks callbacks);
    void LoadCommonAssetBundle(const std::string& bundleName, Callbacks callbacks, bool isVfx);
    /// Hands the manager one request for the bundle with its dependencies, preferring a shipped copy; returns the
    /// requests it passed.
    static List<std::shared_ptr<BundleRequest>> PassRequests(const std::string& bundleName);
    Routine CheckDownloadAndLoadCompleted(TransitionData record, Callbacks callbacks,
                                          List<std::shared_ptr<BundleRequest>> requests);

    Ref<Component> sceneRunner;
    Ref<Component> vfxRunner;
    Ref<Component> characterRunner;
};

} // namespace Kelvane::AssetBundles
