#include "game/core/remote/addressables/AddressableService.h"
#include "engine/draw/Display.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

#include "base/Text.h"
#include "base/time/LaunchSteps.h"
#include "engine/assets/SceneBuild.h"
#include "engine/assets/SceneLoader.h"
#include "engine/scene/Object.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/content/ContentDelivery.h"
#include "platform/net/Reachability.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

using Listener = std::function<void(bool)>;
using QueueEntries = std::vector<std::pair<std::string, Listener>>;

/// A downloaded atlas page that is a part of a scene's or a template's key: an entry labelled "atlases" whose key ends
/// in ".json" is a page description, and the key with ".png" in its place is its picture. Their files are nothing
/// before they are downloaded.
struct DownloadedPage {
    std::string descriptionKey, pictureKey;
    std::optional<std::string> description, picture;
};

struct ServiceState {
    platform::ContentDelivery* delivery = nullptr;
    std::string catalogUrl;
    QueueEntries addressableDownloadingQueue;
    QueueEntries addressableOnGoingDownloadQueue;
    RoutineSubscription downloadQueuehandle;
    std::map<int, RoutineSubscription> progressRoutines;
    int nextProgressId = 0;
    Dict<std::string, Scene> loadedSceneList;
    std::map<int, RoutineSubscription> sceneRoutines;
    int nextSceneRoutine = 0;
    bool sceneListenerAdded = false;
    bool sceneSourceAdded = false;
    /// The delivery that Init gave the exception handler; Install of another one clears it.
    platform::ContentDelivery* handlerAddedTo = nullptr;
    /// Objects made by InstantiateAddressable and not released since.
    std::vector<Ref<Object>> instances;
    /// While the catalog is being fetched, the queries wait for it, as the content system chains every
    /// operation behind its initialisation.
    bool catalogLoading = false;
    bool catalogLoaded = false;
    std::vector<std::function<void()>> waitingForCatalog;
    /// The fetch FetchCatalogAhead started, until the next Init takes it up.
    enum class Ahead { None, OnTheWay, Loaded, Failed } ahead = Ahead::None;
    /// What the Init that took up the fetch still on the way runs once it has loaded.
    std::function<void()> aheadOnDone;
    /// The pages whose pictures ReadKeptScenePicturesAhead started reading, as the kept catalog names their files.
    std::vector<DownloadedPage> keptReads;
    /// The scene whose pages ReadKeptScenePicturesAhead started, and its file as the kept catalog names it; once the
    /// screen it comes with has its pages read too (ReadKeptSceneScreenAhead), the reads ahead of the scene's load go
    /// up in the loading screens' frames.
    struct {
        std::string name;
        std::filesystem::path file;
        bool screenRead = false;
    } keptScene;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

platform::ContentDelivery& Delivery() {
    if (!State().delivery) throw InvalidOperationError("The addressable service has no content delivery");
    return *State().delivery;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const auto& text : texts)
        joined += text;
    return joined;
}

AsyncOperationStatus StatusOf(const platform::ContentDownload& download) {
    return download.Succeeded() ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
}

/// True when `query` was kept to run once the catalog fetch in flight has ended.
bool WaitForCatalog(std::function<void()> query) {
    if (!State().catalogLoading) return false;
    State().waitingForCatalog.push_back(std::move(query));
    return true;
}

/// Scene routines run to their end; the finished ones are dropped when another starts.
void KeepSceneRoutine(RoutineSubscription routine) {
    auto& routines = State().sceneRoutines;
    std::erase_if(routines, [](const auto& entry) { return !entry.second.IsRunning(); });
    routines[++State().nextSceneRoutine] = std::move(routine);
}

QueueEntries::iterator FindEntry(QueueEntries& entries, const std::string& key) {
    return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
}

std::vector<DownloadedPage> DownloadedPagesOf(const platform::ContentDelivery& delivery, const std::string& key) {
    std::vector<DownloadedPage> pages;
    auto atlases = delivery.KeysWithLabels({"atlases"});
    for (const auto& part : delivery.PartsOf(key)) {
        if (!part.ends_with(".json") || std::find(atlases.begin(), atlases.end(), part) == atlases.end()) continue;
        std::string picture = part.substr(0, part.size() - 5) + ".png";
        pages.push_back({part, picture, delivery.LocalPath(part), delivery.LocalPath(picture)});
    }
    return pages;
}

/// Hands the downloaded atlas pages of a scene's or a template's key to the display before it is built, so that it
/// draws the same pictures as the shipped ones. A page not yet downloaded, or one that does not read, is logged and
/// left out: the scene builds, without those pictures.
void AddDownloadedAtlases(platform::ContentDelivery& delivery, const std::string& scene) {
    auto* display = Display::Current();
    if (!display) return;
    for (const auto& page : DownloadedPagesOf(delivery, scene)) {
        if (!page.description || !page.picture) {
            ::LogError("The atlas " + page.descriptionKey + " of " + scene + " has not been downloaded");
            continue;
        }
        try {
            display->Sprites().LoadAtlas(*page.description, *page.picture);
        } catch (const std::exception& e) {
            ::LogError("The atlas " + page.descriptionKey + " of " + scene + " does not read: " + e.what());
        }
    }
}

/// Builds a scene that does not ship with the game from its downloaded copy: the catalog entries labelled
/// "scenes" are scenes, named by their keys. The content folder's own scenes are asked for first.
bool BuildDownloadedScene(std::string_view name, SceneBuilder& builder) {
    auto* delivery = State().delivery;
    if (!delivery) return false;
    auto scenes = delivery->KeysWithLabels({"scenes"});
    if (std::find(scenes.begin(), scenes.end(), name) == scenes.end()) return false;
    auto path = delivery->LocalPath(std::string(name));
    if (!path) return false;
    AddDownloadedAtlases(*delivery, std::string(name));
    scene_build::Build build(nullptr);
    build.File(*path, [&](const std::string& root) { return builder.CreateRoot(root); });
    build.Finish();
    return true;
}

} // namespace

void AddressableService::ReadScenePicturesAhead(const std::string& scene) {
    auto* display = Display::Current();
    if (!display || scene.empty()) return;
    // Where the load will find it: the content folder's scenes first, then the downloads.
    std::optional<std::filesystem::path> file;
    if (auto shipped = SceneLoader::ScenePath(scene);
        !SceneLoader::ContentFolder().empty() && std::filesystem::exists(shipped))
        file = shipped;
    else if (auto* delivery = State().delivery) {
        auto scenes = delivery->KeysWithLabels({"scenes"});
        if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) return;
        file = delivery->LocalPath(scene);
        if (!file) return;
        AddDownloadedAtlases(*delivery, scene);
    }
    if (!file) return;
    try {
        // Read ahead at the launch for the screen the scene comes with: they go up in the loading screens' frames.
        bool ahead = scene == State().keptScene.name && State().keptScene.screenRead;
        auto start = [&](const std::vector<std::string>& sprites) {
            if (ahead) {
                display->PrefetchPagesAhead(sprites);
                return;
            }
            for (const auto& sprite : sprites)
                display->Sprites().Prefetch(sprite);
        };
        start(SceneLoader::SpritesNamedIn(*file, display->ReadAtLoad()));
        // Its templates are parsed on the worker meanwhile, so that its build behind the overlay only builds.
        SceneLoader::ParseTemplatesAhead(*file);
        // The skeletons draw from pages no field names: their rigs', and those of the guests a kitchen sends in.
        // Those of the roots left unread (a cuisine's kitchen stations) are read with the rest of those roots.
        start(SceneLoader::RigSpritesNamedIn(*file, display->ReadAtLoad()));
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): only a head start
        // The load reports what does not read.
    }
}

bool AddressableService::ReadKeptScenePicturesAhead(const std::string& scene) {
    auto* display = Display::Current();
    auto& state = State();
    // Without a detail the reads would hold whole files until a page took them.
    if (!display || display->Sprites().Detail() <= 0 || !state.delivery || scene.empty() || !state.keptReads.empty())
        return false;
    // A scene that ships names pages of the content folder, which need no catalog.
    if (!SceneLoader::ContentFolder().empty() && std::filesystem::exists(SceneLoader::ScenePath(scene))) return false;
    try {
        // A catalog that has loaded already (asked for as the login decided to play) names the files itself: its
        // reads need no confirming.
        std::unique_ptr<const platform::ContentDelivery> kept;
        if (!state.catalogLoaded) {
            kept = state.delivery->KeptCatalog(state.catalogUrl);
            if (!kept) return false;
        }
        const platform::ContentDelivery& catalog = kept ? *kept : *state.delivery;
        auto scenes = catalog.KeysWithLabels({"scenes"});
        if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) return false;
        auto file = catalog.LocalPath(scene);
        if (!file) return false;
        // The scene's downloaded pages, as AddDownloadedAtlases hands them to the display.
        std::vector<render::SpriteLibrary::AtlasFiles> files;
        std::vector<DownloadedPage> pages;
        for (auto& page : DownloadedPagesOf(catalog, scene))
            if (page.description && page.picture) {
                files.push_back({*page.description, *page.picture});
                pages.push_back(std::move(page));
            }
        if (pages.empty()) return false;
        auto sprites = SceneLoader::SpritesNamedIn(*file, display->ReadAtLoad());
        for (const auto& texture : render::SpriteLibrary::TexturesOf(files, sprites, display->Sprites().Detail())) {
            std::string picture = texture.texture.string();
            auto page = std::find_if(pages.begin(), pages.end(), [&](const auto& p) { return p.picture == picture; });
            if (!texture.region || page == pages.end() || render::FileTexture::ReadingAhead(picture)) continue;
            render::FileTexture::ReadAhead(picture, texture.region);
            state.keptReads.push_back(*page);
        }
        if (!state.keptReads.empty()) state.keptScene = {scene, *file};
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): only a head start
        // The pages are read as the catalog's answer finds them, and a file that does not read is reported then.
    }
    return !state.keptReads.empty();
}

void AddressableService::ReadKeptSceneScreenAhead(const std::string& scene, const std::filesystem::path& screen) {
    auto& state = State();
    auto* display = Display::Current();
    if (!display || state.keptReads.empty() || state.keptScene.name != scene || state.keptScene.screenRead) return;
    state.keptScene.screenRead = true;
    try {
        // The screen draws the pages of its own file and of the scene's skeletons, which ship.
        display->PrefetchPagesAhead(SceneLoader::SpritesNamedIn(screen));
        display->PrefetchPagesAhead(SceneLoader::RigSpritesNamedIn(state.keptScene.file, display->ReadAtLoad()));
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): only a head start
        // The screen reads its pages as it comes in, and a file that does not read is reported by its load.
    }
}

void AddressableService::DropKeptReads() {
    State().keptScene = {};
    for (const auto& page : std::exchange(State().keptReads, {}))
        if (page.picture) render::FileTexture::DropReadAhead(*page.picture);
}

namespace {
/// Keeps the reads ahead of the kept copies' files only where the catalog that loaded names the same files.
void ConfirmKeptReads(bool loaded) {
    auto& reads = State().keptReads;
    std::erase_if(reads, [&](const DownloadedPage& page) {
        auto& delivery = *State().delivery;
        bool same = loaded && delivery.LocalPath(page.descriptionKey) == page.description &&
                    delivery.LocalPath(page.pictureKey) == page.picture;
        if (!same && page.picture) render::FileTexture::DropReadAhead(*page.picture);
        return !same;
    });
}
} // namespace

bool AddressableService::ClearCache() {
    return State().delivery && State().delivery->ClearCache();
}

bool AddressableService::ForgetDownloaded(const std::string& key) {
    return State().delivery && State().delivery->Forget(key);
}

void AddressableService::Install(platform::ContentDelivery* delivery, std::string catalogUrl) {
    DropKeptReads();
    State().delivery = delivery;
    State().catalogUrl = std::move(catalogUrl);
    State().catalogLoading = false;
    State().catalogLoaded = false;
    State().waitingForCatalog.clear();
    State().handlerAddedTo = nullptr;
    State().ahead = ServiceState::Ahead::None;
    State().aheadOnDone = nullptr;
}

bool AddressableService::IsCatalogLoaded() {
    return State().catalogLoaded;
}

void AddressableService::Init(std::function<void()> onDone) {
    if (!State().sceneListenerAdded) {
        State().sceneListenerAdded = true;
        SceneManager::SceneUnloaded().Add([](Scene scene) { OnSceneUnloaded(scene); });
    }
    // From here on, scenes the build lacks are found among the downloads.
    if (!State().sceneSourceAdded) {
        State().sceneSourceAdded = true;
        SceneManager::RegisterSceneSource(&BuildDownloadedScene);
    }
    AddExceptionHandler();
    // The fetch started ahead is this Init's own: it is not sent again, unless it has failed already.
    switch (std::exchange(State().ahead, ServiceState::Ahead::None)) {
    case ServiceState::Ahead::OnTheWay: State().aheadOnDone = std::move(onDone); return;
    case ServiceState::Ahead::Loaded:
        if (onDone) onDone();
        return;
    case ServiceState::Ahead::Failed:
    case ServiceState::Ahead::None: break;
    }
    FetchCatalog([onDone = std::move(onDone)](bool loaded) {
        if (loaded && onDone) onDone();
    });
}

void AddressableService::FetchCatalogAhead() {
    // Without a delivery there is nothing to fetch ahead: the Init reports it.
    if (!State().delivery || State().catalogLoading || State().ahead != ServiceState::Ahead::None) return;
    AddExceptionHandler();
    State().ahead = ServiceState::Ahead::OnTheWay;
    FetchCatalog([](bool loaded) {
        if (State().ahead == ServiceState::Ahead::OnTheWay) {
            State().ahead = loaded ? ServiceState::Ahead::Loaded : ServiceState::Ahead::Failed;
            return;
        }
        // An Init took it up on the way.
        auto onDone = std::move(State().aheadOnDone);
        State().aheadOnDone = nullptr;
        if (loaded && onDone) onDone();
    });
}

void AddressableService::AddExceptionHandler() {
    if (State().handlerAddedTo == &Delivery()) return;
    State().handlerAddedTo = &Delivery();
    Delivery().AddExceptionHandler(
        [](const platform::ContentException& exception) { CustomExceptionHandler(exception); });
}

void AddressableService::FetchCatalog(std::function<void(bool loaded)> onEnd) {
    State().catalogLoading = true;
    launch_steps::Mark("catalog asked");
    Delivery().LoadCatalog(State().catalogUrl, [onEnd = std::move(onEnd)](bool loaded) {
        launch_steps::Mark("catalog answered");
        ConfirmKeptReads(loaded);
        auto status = loaded ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
        Log(Format("Addressable Init - {0}", EnumName(status)));
        State().catalogLoading = false;
        if (loaded) State().catalogLoaded = true;
        auto waiting = std::move(State().waitingForCatalog);
        State().waitingForCatalog.clear();
        onEnd(loaded);
        for (auto& query : waiting)
            query();
    });
}

float AddressableService::Megabytes(long long bytes) {
    return static_cast<float>(bytes) * (1.0f / 1024) * (1.0f / 1024);
}

void AddressableService::GetAddressableSize(const std::string& key,
                                            std::function<void(AsyncOperationStatus, float)> listener) {
    if (WaitForCatalog([key, listener] { GetAddressableSize(key, listener); })) return;
    auto bytes = Delivery().DownloadSize({key});
    if (!bytes) {
        LogError(Format("Fail to get size - {0} to load -> {1}", key, "unknown key"));
        if (listener) listener(AsyncOperationStatus::Failed, 0);
        return;
    }
    float megabytes = Megabytes(*bytes);
    Log(Format("{0} MB", megabytes));
    if (listener) listener(AsyncOperationStatus::Succeeded, megabytes);
}

void AddressableService::IsDownloadRequiredForAddresable(const std::string& key,
                                                         std::function<void(bool, float)> listener) {
    GetAddressableSize(key, [listener = std::move(listener)](AsyncOperationStatus status, float megabytes) {
        if (listener) listener(status == AsyncOperationStatus::Succeeded && megabytes > 0, megabytes);
    });
}

void AddressableService::IsDownloadRequired(const std::vector<std::string>& keys,
                                            std::function<void(bool, float)> listener) {
    if (WaitForCatalog([keys, listener] { IsDownloadRequired(keys, listener); })) return;
    auto bytes = Delivery().DownloadSize(keys);
    if (!bytes) {
        LogError(Format("Fail to get size - {0} to load -> {1}", Joined(keys), "unknown key"));
        if (listener) listener(false, 0);
        return;
    }
    float megabytes = Megabytes(*bytes);
    Log(Format("{0} MB", megabytes));
    if (listener) listener(true, megabytes);
}

void AddressableService::IsDownloadRequiredForLabel(const std::vector<std::string>& labels,
                                                    std::function<void(bool, float)> listener) {
    if (WaitForCatalog([labels, listener] { IsDownloadRequiredForLabel(labels, listener); })) return;
    auto keys = Delivery().KeysWithLabels(labels);
    if (keys.empty()) {
        LogError(Format("Fail to get label - {0} to load -> {1}", Joined(labels), "no location"));
        if (listener) listener(false, 0);
        return;
    }
    IsDownloadRequired(keys, std::move(listener));
}

AddressableDownload AddressableService::StartDownload(std::vector<std::string> keys, std::string progressName,
                                                      std::function<void(float)> progress,
                                                      std::function<void(AsyncOperationStatus)> onDone) {
    int id = ++State().nextProgressId;
    std::string joined = Joined(keys);
    auto operation =
        Delivery().Download(keys, [id, joined, onDone = std::move(onDone)](const platform::ContentDownload& download) {
            auto status = StatusOf(download);
            if (status == AsyncOperationStatus::Succeeded || joined.empty())
                Log(Format("Addreesable operation complete -> {0} -> {1}", joined, EnumName(status)));
            else
                LogError("Failed to get the locations " + joined + ": " + download.Error());
            if (onDone) onDone(status);
            State().progressRoutines.erase(id);
        });
    if (!operation->IsDone())
        State().progressRoutines[id] = RunRoutine(UpdateAddressableProgress(progressName, operation, progress));
    return operation;
}

AddressableDownload AddressableService::DownlaodAddressable(const std::string& key, std::function<void(float)> progress,
                                                            std::function<void(AsyncOperationStatus)> onDone) {
    return StartDownload({key}, key, std::move(progress), std::move(onDone));
}

AddressableDownload AddressableService::DownlaodAddressable(const std::vector<std::string>& keys, MergeMode,
                                                            std::function<void(float)> progress,
                                                            std::function<void(AsyncOperationStatus)> onDone) {
    return StartDownload(keys, Joined(keys), std::move(progress), std::move(onDone));
}

void AddressableService::DownloadAddressableWithLabel(const std::vector<std::string>& labels,
                                                      std::function<void(float)> progress,
                                                      std::function<void(AsyncOperationStatus)> onDone) {
    auto keys = Delivery().KeysWithLabels(labels);
    if (keys.empty()) {
        LogError("Failed to get the locations " + Joined(labels));
        if (onDone) onDone(AsyncOperationStatus::Failed);
        return;
    }
    for (const auto& key : keys)
        Log("downloading location - " + key);
    StartDownload(keys, keys.front(), std::move(progress), std::move(onDone));
}

Routine AddressableService::UpdateAddressableProgress(std::string key, AddressableDownload operation,
                                                      std::function<void(float)> progress) {
    while (!operation->IsDone()) {
        Log(Format("{0} in progress - {1}", key, operation->Progress()));
        if (progress) progress(operation->Progress());
        co_await WaitEndOfFrame();
    }
}

void AddressableService::OnSceneUnloaded(Scene scene) {
    auto& scenes = State().loadedSceneList;
    std::string name = scene.Name();
    if (scenes.Contains(name)) scenes.Remove(name);
}

void AddressableService::LoadSceneFromAddressable(const std::string& key, std::function<void(float)>,
                                                  std::function<void(AsyncOperationStatus)> loaded, LoadSceneMode mode,
                                                  bool activateOnLoad) {
    auto bytes =
        State().delivery && State().delivery->HasKey(key) ? State().delivery->DownloadSize({key}) : std::nullopt;
    if (!bytes || *bytes == 0) {
        StartSceneLoad(key, std::move(loaded), mode, activateOnLoad);
        return;
    }
    Delivery().Download({key}, [key, loaded = std::move(loaded), mode,
                                activateOnLoad](const platform::ContentDownload& download) mutable {
        if (download.Succeeded()) {
            StartSceneLoad(key, std::move(loaded), mode, activateOnLoad);
            return;
        }
        LogError("Addreesable operation complete -> " + key + " -> " + download.Error());
        if (loaded) loaded(AsyncOperationStatus::Failed);
    });
}

void AddressableService::StartSceneLoad(const std::string& key, std::function<void(AsyncOperationStatus)> loaded,
                                        LoadSceneMode mode, bool activateOnLoad) {
    auto load = SceneManager::LoadSceneAsync(key, mode);
    load->allowSceneActivation = activateOnLoad;
    KeepSceneRoutine(RunRoutine(WaitForScene(key, load, std::move(loaded))));
}

Routine AddressableService::WaitForScene(std::string key, Shared<SceneLoad> load,
                                         std::function<void(AsyncOperationStatus)> loaded) {
    co_await load;
    Scene scene = load->Result();
    auto status = scene.IsValid() ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    Log(Format("Addreesable operation complete -> {0} -> {1}", key, EnumName(status)));
    State().loadedSceneList.Set(key, scene);
    if (loaded) loaded(status);
}

Shared<SceneLoad> AddressableService::UnLoadSceneAddressable(const std::string& key) {
    auto& scenes = State().loadedSceneList;
    const Scene* scene = scenes.Find(key);
    if (!scene || !scene->IsValid()) {
        LogError("Unload Failed for scene - " + key);
        return nullptr;
    }
    auto unload = SceneManager::UnloadSceneAsync(scene->Name());
    KeepSceneRoutine(RunRoutine(WaitForUnload(key, unload)));
    return unload;
}

Routine AddressableService::WaitForUnload(std::string key, Shared<SceneLoad> unload) {
    if (unload) co_await unload;
    auto& scenes = State().loadedSceneList;
    if (scenes.Contains(key)) scenes.Remove(key);
    Log(Format("Unload operation complete -> {0} -> {1}", key, EnumName(AsyncOperationStatus::Succeeded)));
}

const Dict<std::string, Scene>& AddressableService::LoadedScenes() {
    return State().loadedSceneList;
}

void AddressableService::LoadAssetFromAddresables(const std::string& key,
                                                  std::function<void(const AddressableAssetHandle&)> listener) {
    Delivery().Download({key}, [key, listener = std::move(listener)](const platform::ContentDownload& download) {
        AddressableAssetHandle handle{key, StatusOf(download), {}, download.Error()};
        if (handle.status == AsyncOperationStatus::Succeeded) {
            // A template drawn with pictures of its own: they arrived with it.
            AddDownloadedAtlases(Delivery(), key);
            if (auto path = Delivery().LocalPath(key))
                handle.localPath = *path;
            else
                handle = {key, AsyncOperationStatus::Failed, {}, "no local copy of " + key};
        }
        if (listener) listener(handle);
        if (handle.status != AsyncOperationStatus::Succeeded)
            LogError("Addresable Asset load failed - " + handle.error);
    });
}

void AddressableService::LoadAssetsFromAddresables(const std::vector<std::string>& keys,
                                                   std::function<void(const AddressableAssetListHandle&)> listener) {
    Delivery().Download(keys, [keys, listener = std::move(listener)](const platform::ContentDownload& download) {
        AddressableAssetListHandle handle{StatusOf(download), {}, download.Error()};
        if (handle.status == AsyncOperationStatus::Succeeded) {
            for (const auto& key : keys) {
                auto path = Delivery().LocalPath(key);
                if (!path) {
                    handle = {AsyncOperationStatus::Failed, {}, "no local copy of " + key};
                    break;
                }
                handle.assets.push_back({key, AsyncOperationStatus::Succeeded, *path, {}});
                Log("asset loaded from the list " + key);
            }
        }
        if (handle.status != AsyncOperationStatus::Succeeded)
            LogError("Addresable Asset load failed - " + handle.error);
        if (listener) listener(handle);
    });
}

AssetReference AddressableService::LoadAssetReference(const std::string& key,
                                                      std::function<void(const AddressableAssetHandle&)> listener) {
    auto reference = std::make_shared<AddressableAssetReference>();
    reference->key = key;
    std::weak_ptr<AddressableAssetReference> held = reference;
    LoadAssetFromAddresables(key, [held, listener = std::move(listener)](const AddressableAssetHandle& handle) {
        if (auto kept = held.lock()) kept->handle = handle;
        if (listener) listener(handle);
    });
    return reference;
}

std::vector<AssetReference>
AddressableService::LoadAssetReferenceList(const std::vector<std::string>& keys,
                                           std::function<void(const AddressableAssetHandle&)> perAsset,
                                           std::function<void()> allLoaded) {
    std::vector<AssetReference> references;
    if (keys.empty()) {
        if (allLoaded) allLoaded();
        return references;
    }
    auto counter = std::make_shared<std::size_t>(0);
    for (const auto& key : keys)
        references.push_back(
            LoadAssetReference(key, [counter, total = keys.size(), perAsset, allLoaded](const auto& handle) {
                ++*counter;
                if (perAsset) perAsset(handle);
                if (*counter == total && allLoaded) allLoaded();
            }));
    return references;
}

void AddressableService::ReleaseAssetHandle(AddressableAssetHandle& handle) {
    handle.status = AsyncOperationStatus::None;
    handle.localPath.clear();
}

void AddressableService::ReleaseAssetReference(const AssetReference& reference) {
    if (reference && reference->IsLoaded()) ReleaseAssetHandle(reference->handle);
}

void AddressableService::InstantiateAddressable(const std::string& key, const Ref<Object>& parent,
                                                std::function<void(Ref<Object>)> listener) {
    bool underParent = static_cast<bool>(parent);
    Delivery().Download(
        {key}, [key, parent, underParent, listener = std::move(listener)](const platform::ContentDownload& download) {
            Ref<Object> made;
            std::string error = download.Error();
            if (download.Succeeded()) {
                auto path = Delivery().LocalPath(key);
                if (!path)
                    error = "no local copy of " + key;
                else if (underParent && !parent)
                    error = "the parent of " + key + " has gone";
                else
                    try {
                        AddDownloadedAtlases(Delivery(), key);
                        made = SceneLoader::InstantiateFile(*path, parent);
                    } catch (const std::exception& failure) {
                        error = failure.what();
                    }
            }
            if (made) {
                auto& instances = State().instances;
                std::erase_if(instances, [](const Ref<Object>& object) { return !object; });
                instances.push_back(made);
            } else {
                LogError(error);
            }
            if (listener) listener(made);
        });
}

void AddressableService::ReleaseInstance(const Ref<Object>& instance) {
    if (!instance) return;
    auto& instances = State().instances;
    auto it = std::find(instances.begin(), instances.end(), instance);
    if (it == instances.end()) return;
    instances.erase(it);
    Destroy(instance);
}

void AddressableService::UpdataCatalog() {
    Delivery().CheckForCatalogUpdates([](bool checked, std::vector<std::string> ids) {
        if (checked) Log("Update log - " + Joined(ids));
    });
}

void AddressableService::LoadCatalog(const std::string& catalogPath, std::function<void(bool)> listener, bool) {
    Delivery().LoadCatalog(catalogPath, [catalogPath, listener = std::move(listener)](bool loaded) {
        if (listener) listener(loaded);
        if (loaded) Log("Catlog Keys added - " + catalogPath);
    });
}

void AddressableService::IsLocationKeyValid(const std::string& key, std::function<void(bool)> listener) {
    if (listener) listener(Delivery().HasKey(key));
}

void AddressableService::AddAddressableToQueue(const std::string& key, std::function<void(bool)> listener) {
    GetAddressableSize(key, [key, listener = std::move(listener)](AsyncOperationStatus status, float megabytes) {
        // A failed size query says nothing about the cache: the key is not reported as downloaded.
        if (status != AsyncOperationStatus::Succeeded) {
            if (listener) listener(false);
            return;
        }
        if (megabytes <= 0) {
            Log("Already downlaoded in cache - " + key);
            if (listener) listener(true);
            return;
        }
        // A key already waiting or running is not downloaded twice: this listener hears the end of that download.
        auto& state = State();
        for (auto* entries : {&state.addressableDownloadingQueue, &state.addressableOnGoingDownloadQueue})
            if (auto it = FindEntry(*entries, key); it != entries->end()) {
                Log("Already in the download queue - " + key);
                if (listener)
                    it->second = [first = std::move(it->second), listener](bool ok) {
                        if (first) first(ok);
                        listener(ok);
                    };
                return;
            }
        if (GameServices::Reachability().Status() != platform::NetworkReach::None) {
            State().addressableDownloadingQueue.emplace_back(key, listener);
            return;
        }
        LogError("No internet to download addressable => " + key);
        if (listener) listener(false);
    });
}

bool AddressableService::IsAddressableExsitsInQueue(const std::string& key) {
    auto& waiting = State().addressableDownloadingQueue;
    return FindEntry(waiting, key) != waiting.end();
}

void AddressableService::RemoveAddressableFromQueue(const std::string& key) {
    Log("Remove from queue : " + key);
    auto& waiting = State().addressableDownloadingQueue;
    if (auto it = FindEntry(waiting, key); it != waiting.end()) waiting.erase(it);
}

void AddressableService::RefreshAddressableQueue() {
    State().downloadQueuehandle = RunRoutine(DownloadAddressableQueue());
}

void AddressableService::ClearAddressableQueue() {
    State().downloadQueuehandle.Dispose();
}

Routine AddressableService::DownloadAddressableQueue() {
    auto& state = State();
    while (static_cast<int>(state.addressableOnGoingDownloadQueue.size()) < concurrentDownloadQueueLimit &&
           !state.addressableDownloadingQueue.empty()) {
        auto entry = state.addressableDownloadingQueue.front();
        RemoveAddressableFromQueue(entry.first);
        state.addressableOnGoingDownloadQueue.push_back(entry);
        AddressableDownload operation = Delivery().Download({entry.first}, [](const platform::ContentDownload&) {});
        co_await operation;
        // The listeners of the entry as it stands now: a request for the same key may have joined meanwhile.
        auto& ongoing = state.addressableOnGoingDownloadQueue;
        std::function<void(bool)> listener = entry.second;
        if (auto it = FindEntry(ongoing, entry.first); it != ongoing.end()) {
            listener = std::move(it->second);
            ongoing.erase(it);
        }
        if (listener) listener(operation->Succeeded());
    }
    if (static_cast<int>(state.addressableOnGoingDownloadQueue.size()) >= concurrentDownloadQueueLimit)
        Log(Format("Download Queue is Full - {0}", static_cast<int>(state.addressableOnGoingDownloadQueue.size())));
}

void AddressableService::Log(const std::string& message) {
    QelDebug::Log(message, "AddressableService");
}

void AddressableService::LogError(const std::string& message) {
    QelDebug::LogError("AddressableService : " + message);
}

void AddressableService::CustomExceptionHandler(const platform::ContentException& exception) {
    if (exception.invalidKey) return;
    platform::ContentDelivery::LogException(exception);
    LogError(exception.message);
}
