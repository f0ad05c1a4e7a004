#pragma once
#include "base/Handle.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Object;

namespace platform {
class ContentDelivery;
class ContentDownload;
struct ContentException;
} // namespace platform

enum class AsyncOperationStatus { None, Succeeded, Failed };
ENUM_NAMES(AsyncOperationStatus, None, Succeeded, Failed)

/// How the keys of a list are combined; the content network downloads all of them together.
enum class MergeMode { None, UseFirst, Union, Intersection };
ENUM_NAMES(MergeMode, None, UseFirst, Union, Intersection)

/// A loaded asset: the file it was read from once available.
struct AddressableAssetHandle {
    std::string key;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::string localPath;
    std::string error;
};

/// Loaded assets of a list of keys: one handle a key, in the order of the keys.
struct AddressableAssetListHandle {
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::vector<AddressableAssetHandle> assets;
    std::string error;
};

/// A key's asset that the caller keeps until it releases it.
struct AddressableAssetReference {
    std::string key;
    AddressableAssetHandle handle;
    bool IsLoaded() const { return handle.status == AsyncOperationStatus::Succeeded; }
};
using AssetReference = std::shared_ptr<AddressableAssetReference>;

using AddressableDownload = std::shared_ptr<const platform::ContentDownload>;

/// The game's one facade over keyed content of the content network: catalogs, download sizes in megabytes,
/// downloads with per-frame progress, asset loads by key and a one-at-a-time download queue. Static; main thread
/// only. Install the content delivery first.
class AddressableService {
public:
    static constexpr int concurrentDownloadQueueLimit = 1;

    /// The content delivery and the address of the catalog that Init loads.
    static void Install(platform::ContentDelivery* delivery, std::string catalogUrl);
    /// Forgets the downloaded content; answers false without a delivery or when a file could not go.
    static bool ClearCache();
    /// Forgets the downloaded copy of the key, so that the next download of it fetches it anew. Answers whether
    /// the key is downloaded content (false without a delivery, for an unknown key or one that ships).
    static bool ForgetDownloaded(const std::string& key);

    /// Loads the main catalog; onDone runs only on success. A fetch FetchCatalogAhead started and no Init has
    /// taken up yet is this one's: it is not sent again (unless it has failed already), and onDone runs when it
    /// has loaded, at once if it has.
    static void Init(std::function<void()> onDone);
    /// Sends the fetch of the main catalog that the next Init takes up, so that its answer can come while the
    /// screens on the way to it load. Nothing while a fetch is on the way or one sent ahead is untaken.
    static void FetchCatalogAhead();
    /// The main catalog has been loaded.
    static bool IsCatalogLoaded();
    /// Starts reading, on the page readers, the atlas pages of the pictures that a scene's own objects name (not
    /// those of the templates it uses) and of the rigs and clip files it names anywhere: the scene about to be loaded,
    /// shipped or downloaded, so that its first frame only uploads them. A scene that is not here, or whose file does
    /// not read, is left to its load.
    static void ReadScenePicturesAhead(const std::string& scene);
    /// For a downloaded scene: starts reading the atlas pages of the pictures its own objects name, as the catalog
    /// names the scene's file and pages, or before it has answered, as the copies of the catalog kept at its last
    /// load name them (a returning player's kitchen is on disk from the last run). When the catalog answers, the reads
    /// of files it does not name again (the same file by its digest, for both a page's description and its picture) are
    /// dropped unseen; the others wait for the page that ReadScenePicturesAhead or the scene's build makes of
    /// them, and those no page has taken when the asset loader goes on are dropped by DropKeptReads. Nothing
    /// for a scene that ships, or when neither the loaded catalog nor a kept copy names it. Answers whether it has
    /// started reads.
    static bool ReadKeptScenePicturesAhead(const std::string& scene);
    /// Once ReadKeptScenePicturesAhead has started reads for `scene`: starts those of the pages that the screen
    /// entered with it names in its own file `screen` (a returning player's hub) and of the scene's skeletons, for a
    /// screen still to be built (Display::PrefetchPagesAhead), and has ReadScenePicturesAhead treat the scene's pages
    /// in the same way, so that they go up in the loading screens' frames rather than in the screen's first.
    static void ReadKeptSceneScreenAhead(const std::string& scene, const std::filesystem::path& screen);
    /// Drops the reads ReadKeptScenePicturesAhead started that no page has taken.
    static void DropKeptReads();

    static void GetAddressableSize(const std::string& key, std::function<void(AsyncOperationStatus, float)> listener);
    static void IsDownloadRequiredForAddresable(const std::string& key, std::function<void(bool, float)> listener);
    /// The flag tells only that the size query succeeded; compare the size with 0.
    static void IsDownloadRequired(const std::vector<std::string>& keys, std::function<void(bool, float)> listener);
    static void IsDownloadRequiredForLabel(const std::vector<std::string>& labels,
                                           std::function<void(bool, float)> listener);

    static AddressableDownload DownlaodAddressable(const std::string& key, std::function<void(float)> progress,
                                                   std::function<void(AsyncOperationStatus)> onDone);
    static AddressableDownload DownlaodAddressable(const std::vector<std::string>& keys, MergeMode mode,
                                                   std::function<void(float)> progress,
                                                   std::function<void(AsyncOperationStatus)> onDone);
    static void DownloadAddressableWithLabel(const std::vector<std::string>& labels,
                                             std::function<void(float)> progress,
                                             std::function<void(AsyncOperationStatus)> onDone);
    static Routine UpdateAddressableProgress(std::string key, AddressableDownload operation,
                                             std::function<void(float)> progress);

    /// Loads the scene of the key, downloading its content first when it needs that. The key is entered in
    /// loadedSceneList when the load ends, also when it failed. The progress listener is not used.
    static void LoadSceneFromAddressable(const std::string& key, std::function<void(float)> progress,
                                         std::function<void(AsyncOperationStatus)> loaded, LoadSceneMode mode,
                                         bool activateOnLoad);
    /// Nothing (and a logged error) for a key this facade did not load.
    static Shared<SceneLoad> UnLoadSceneAddressable(const std::string& key);
    /// The scenes loaded through this facade and not unloaded since.
    static const Dict<std::string, Scene>& LoadedScenes();

    /// Makes the key's file available (downloading it when needed) and hands over where it can be read.
    static void LoadAssetFromAddresables(const std::string& key,
                                         std::function<void(const AddressableAssetHandle&)> listener);
    /// Loads the keys together (their union); the listener gets every asset, or a failed handle when any key
    /// could not be made available.
    static void LoadAssetsFromAddresables(const std::vector<std::string>& keys,
                                          std::function<void(const AddressableAssetListHandle&)> listener);
    /// Starts loading the key through a reference, which the caller keeps to release it later.
    static AssetReference LoadAssetReference(const std::string& key,
                                             std::function<void(const AddressableAssetHandle&)> listener);
    /// Loads each key through a reference; the per-asset listener runs as each arrives, the all-loaded listener
    /// once all have (at once for no keys).
    static std::vector<AssetReference>
    LoadAssetReferenceList(const std::vector<std::string>& keys,
                           std::function<void(const AddressableAssetHandle&)> perAsset,
                           std::function<void()> allLoaded);
    /// Lets go of a loaded asset: the handle no longer names a file.
    static void ReleaseAssetHandle(AddressableAssetHandle& handle);
    static void ReleaseAsset(AddressableAssetHandle& asset) { ReleaseAssetHandle(asset); }
    /// Releases the asset of a reference that exists and holds a loaded one; nothing otherwise.
    static void ReleaseAssetReference(const AssetReference& reference);
    /// Builds the key's template (downloading it first when needed) under `parent`, at its local placement, or as
    /// a root of the active scene without one. The listener gets the new object, or nothing when the key is
    /// unknown, its download failed, its file does not build or the parent has gone meanwhile.
    static void InstantiateAddressable(const std::string& key, const Ref<Object>& parent,
                                       std::function<void(Ref<Object>)> listener);
    /// Destroys an object made by InstantiateAddressable; any other object, or one already gone, is left alone.
    static void ReleaseInstance(const Ref<Object>& instance);

    static void LoadCatalog(const std::string& catalogPath, std::function<void(bool)> listener,
                            bool autoReleaseHandle = true);
    /// Asks which loaded catalogs have changed on the network and logs their addresses; nothing is applied.
    static void UpdataCatalog();
    static void IsLocationKeyValid(const std::string& key, std::function<void(bool)> listener);

    /// Answers true at once when nothing needs downloading or the key already waits, false when the size query
    /// failed or there is no network; otherwise the key waits until the queue runs.
    static void AddAddressableToQueue(const std::string& key, std::function<void(bool)> listener);
    static bool IsAddressableExsitsInQueue(const std::string& key);
    static void RemoveAddressableFromQueue(const std::string& key);
    static void RefreshAddressableQueue();
    static void ClearAddressableQueue();
    static Routine DownloadAddressableQueue();

    static void Log(const std::string& message);
    static void LogError(const std::string& message);

    /// Init adds it to the content delivery's exception handlers, beside the standard log: an unknown key is
    /// passed over silently; any other failure is written to the standard log and logged as an error.
    static void CustomExceptionHandler(const platform::ContentException& exception);

private:
    static AddressableDownload StartDownload(std::vector<std::string> keys, std::string progressName,
                                             std::function<void(float)> progress,
                                             std::function<void(AsyncOperationStatus)> onDone);
    static float Megabytes(long long bytes);
    static void AddExceptionHandler();
    /// Fetches the main catalog; onEnd runs with whether it loaded, before the queries that waited for it.
    static void FetchCatalog(std::function<void(bool loaded)> onEnd);
    static Routine WaitForScene(std::string key, Shared<SceneLoad> load,
                                std::function<void(AsyncOperationStatus)> loaded);
    static Routine WaitForUnload(std::string key, Shared<SceneLoad> unload);
    static void StartSceneLoad(const std::string& key, std::function<void(AsyncOperationStatus)> loaded,
                               LoadSceneMode mode, bool activateOnLoad);
    static void OnSceneUnloaded(Scene scene);
};
