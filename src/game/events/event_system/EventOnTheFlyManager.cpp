/*
 * Brings one template of a live event from the content network to a local file in a chain of
 * waits: catalog, download, check that the template is listed, load, then the caller's callback.
 * The two public routines differ in the keys they hand to Fetch and in whether the download key
 * may be a label. Service callbacks report through a shared FetchState that the routine polls, and
 * nothing is kept in the manager between calls.
 */
#include "game/events/event_system/EventOnTheFlyManager.h"

#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/bundles/AssetBundleManager.h"
#include "game/core/remote/paths/S3Client.h"
#include "game/events/EventManager.h"

#include <memory>

namespace Pantrova::EventSystem {

namespace {

constexpr const char* TemplateSuffix = ".prefab";

/// What one routine waits for; shared with the service's callbacks, which may outlive the routine.
struct FetchState {
    // The Done flags end the waits; catalogLoaded and templateFile carry results and mean
    // something only once the matching flag is set.
    bool catalogDone = false;
    bool catalogLoaded = false;
    bool downloadDone = false;
    bool loadDone = false;
    std::optional<std::string> templateFile;
};

} // namespace

// A folder "a/b" or "a/b/" with the hash path "c" gives "a/b/c" both ways; an empty hash path
// gives the folder unchanged.
std::string EventOnTheFlyManager::CatalogPath(const EventSchedule& schedule) {
    const std::string& folder = com::tarvo::qel::build::S3Client::EventAssetBundlePath();
    if (schedule.bundleHashPath.empty()) return folder;
    if (folder.ends_with("/")) return folder + schedule.bundleHashPath;
    return folder + "/" + schedule.bundleHashPath;
}

Routine EventOnTheFlyManager::GetEventDependentPrefab(std::string PopupName, EventSchedule schedule,
                                                      OnPrefabAvailable onAvailable) {
    std::string key = PopupName + TemplateSuffix;
    return Fetch(key, key, std::move(schedule), std::move(onAvailable), false);
}

Routine EventOnTheFlyManager::GetEventScenePrefab(std::string prefabName, EventSchedule schedule,
                                                  OnPrefabAvailable onAvailable) {
    // Copied out first because the schedule itself is moved into the same call.
    std::string downloadGroup = schedule.EventSceneAssetsPath;
    return Fetch(std::move(downloadGroup), prefabName + TemplateSuffix, std::move(schedule), std::move(onAvailable),
                 true);
}

// The arguments are taken by value because the routine is suspended at its waits, and references
// to a caller's variables could be dead when it resumes.
Routine EventOnTheFlyManager::Fetch(std::string downloadKey, std::string templateKey, EventSchedule schedule,
                                    OnPrefabAvailable onAvailable, bool downloadGroup) {
    EventManager::SetEventLoadDownloadPath(schedule);
    auto state = std::make_shared<FetchState>();
    AddressableService::LoadCatalog(
        CatalogPath(schedule),
        [state](bool loaded) {
            // The result is stored before the flag that lets the routine go on.
            state->catalogLoaded = loaded;
            state->catalogDone = true;
        },
        false);
    co_await WaitUntil([state] { return state->catalogDone; });
    if (!state->catalogLoaded) co_return;

    auto progress = [downloadKey](float done) { QelDebug::Log(Format("Downloading - {0} - {1}", downloadKey, done)); };
    auto downloaded = [state, downloadKey](AsyncOperationStatus status) {
        QelDebug::Log(Format("Download - {0} - {1}", downloadKey, EnumName(status)));
        // Set whatever the status is: a failed download does not stop the routine, which goes on
        // to the template check.
        state->downloadDone = true;
    };
    // The scene's asset group is one entry of the event's catalog, or a label of it: then every entry under it
    // comes along.
    bool isKey = !downloadGroup;
    if (downloadGroup) AddressableService::IsLocationKeyValid(downloadKey, [&isKey](bool valid) { isKey = valid; });
    if (!isKey)
        AddressableService::DownloadAddressableWithLabel({downloadKey}, progress, downloaded);
    else
        AddressableService::DownlaodAddressable(downloadKey, progress, downloaded);
    co_await WaitUntil([state] { return state->downloadDone; });

    // A template the event's content does not list comes as nothing.
    bool listed = false;
    // The answer is used right after the call, so this counts on the callback having run before
    // the call returns.
    AddressableService::IsLocationKeyValid(templateKey, [&listed](bool valid) { listed = valid; });
    if (!listed) {
        QelDebug::Log("The event's content has no " + templateKey);
        if (onAvailable) onAvailable(std::nullopt);
        co_return;
    }
    AddressableService::LoadAssetFromAddresables(templateKey, [state](const AddressableAssetHandle& handle) {
        // The template stays loaded: its handle is not released.
        if (handle.status == AsyncOperationStatus::Succeeded && !handle.localPath.empty())
            state->templateFile = handle.localPath;
        state->loadDone = true;
    });
    co_await WaitUntil([state] { return state->loadDone; });
    // After a failed load templateFile is still empty, so the callback receives nothing.
    if (onAvailable) onAvailable(state->templateFile);
}

void EventOnTheFlyManager::UnloadEventSceneAssets() {
    const EventSchedule* current = nullptr;
    // This local copy has to outlive `current`, which points into it.
    auto schedules = EventSchedules();
    for (const auto& schedule : schedules)
        if (schedule.isActive()) {
            // When events overlap, the first active one in list order is taken.
            current = &schedule;
            break;
        }
    // With no active schedule nothing is unloaded, so the call has to come while the event still
    // counts as active.
    if (!current) return;
    if (auto manager = Kelvane::AssetBundles::AssetBundleManager::sInstance.TryGet())
        manager->UnloadBundle(current->EventSceneAssetsPath, false, false);
}

List<EventSchedule> EventOnTheFlyManager::EventSchedules() const {
    auto facade = DataProvider::instance.TryGet();
    if (!facade || !facade->remoteDataHandler) return {};
    auto list = facade->remoteDataHandler->GetEventSchedulesListData();
    return list ? list->Schedules : List<EventSchedule>{};
}

} // namespace Pantrova::EventSystem
