/*
 * Brings stored level tables and story files up to the versions the remote records list. Both
 * kinds take the same path: items whose id and version are not stored become the required list,
 * their addresses are resolved and recorded, and a routine requests them one after another. The
 * bodies stay in memory until their number reaches the required count; then the host writes the
 * files and their entries join the shared storage record. That record is saved once both kinds are
 * complete.
 */
#include "game/core/remote/paths/RemoteStorageController.h"

#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/PendingHttp.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/net/Reachability.h"
#include "platform/services/CloudFileStorage.h"

using GameRemoteData::LevelDesign;
using GameRemoteData::NarrativeLinkData;

REGISTER(RemoteStorageController)

namespace {

void Log(const std::string& text) {
    QelDebug::Log(text, "");
}

// A name that would leave the data folder once used in a file name.
bool IsUnsafe(const std::string& part) {
    // Refuses a part that is exactly ".." or holds either kind of slash; dots inside a name, as in
    // "v1..2", pass.
    return part == ".." || part.find('/') != std::string::npos || part.find('\\') != std::string::npos;
}

/// Records the item under its address; an address recorded before keeps its place and takes the later item.
template <class T>
void Record(List<std::pair<std::string, T>>& recorded, const std::string& url, const T& item) {
    for (auto& [address, held] : recorded)
        if (address == url) {
            // Recording A and then B under one address leaves a single entry holding B, so that
            // address is requested once.
            held = item;
            return;
        }
    recorded.Add({url, item});
}

std::string LastPart(const std::string& url) {
    // Used for log lines: "a/t.csv" gives "t.csv", and text without a slash comes back whole.
    auto cut = url.rfind('/');
    return cut == std::string::npos ? url : url.substr(cut + 1);
}

} // namespace

// Must come before the work below, since Host() throws while none is set. The shared pointer keeps
// the host alive for routines that use it frames later.
void RemoteStorageController::SetHost(std::shared_ptr<RemoteStorageHost> given) {
    host = std::move(given);
}

RemoteStorageHost& RemoteStorageController::Host() const {
    if (!host) throw InvalidOperationError("RemoteStorageController has no host");
    return *host;
}

void RemoteStorageController::InitStorage(std::function<void(const std::string&)> onStatus, bool isInternetAvailable) {
    if (!DevSettings::Current().useStorage) return;
    onStatusUpdated = std::move(onStatus);
    if (!isInternetAvailable) {
        if (onStatusUpdated) onStatusUpdated("Loading Local Storage and Exiting...");
        // Offline, no versions are compared and `storage` is left unset here;
        // SetUpCuisineDownloadURLs loads the record itself when it finds none.
        Host().LoadStorage();
        return;
    }
    // The routines compare these counts with list sizes, so counts and lists are reset together; a
    // leftover from an earlier run would end a wait at the wrong moment.
    currentCompletedDownloads = currentRunningDownloads = narrWebRequestWaitingCount = 0;
    awaitedCuisineUrlCount = awaitedNarrativeUricount = 0;
    awaitedCuisineDownloadList = {};
    recievedNarrativeURLLinks = {};
    cuisineDownloadCompleted = narrDownloadCompleted = false;
    downloadList = {};
    requiredDownloadLevels = {};
    requiredNarrativesDownloads = {};
    narrDownloadCompletedList = {};
    storage = Host().LoadStorage();
    savedNarrativeVersions = storage->narrativeDirectory;
    savedCuisinesVersions = storage->directoryData;
    // Comes last because it compares against the saved versions read just above. Level tables are
    // not started from here.
    SetUpNarrativeDownloadURLs();
}

bool RemoteStorageController::CheckCuisineVersionMatch(const LevelDesign& design) const {
    for (const auto& saved : savedCuisinesVersions.directory)
        if (saved.cuisineID == design.cuisineID && saved.versionID == design.versionID) return true;
    return false;
}

bool RemoteStorageController::CheckNarrativeVersionMatch(const NarrativeLinkData& link) const {
    for (const auto& saved : savedNarrativeVersions.directory)
        if (saved.id == link.id && saved.version == link.version) return true;
    return false;
}

void RemoteStorageController::SetUpNarrativeDownloadURLs() {
    requiredNarrativesDownloads = {};
    // The required count is also the target that OnNarrativeDownloadCompleted waits for, so the
    // list must stay unchanged while downloads run.
    for (const auto& link : Host().NarrativeLinks())
        if (!CheckNarrativeVersionMatch(link)) requiredNarrativesDownloads.Add(link);
    if (requiredNarrativesDownloads.empty()) {
        Log("All Narrative Files are Already Up to date");
        return;
    }
    Log("Updating " + ToText(requiredNarrativesDownloads.Count()) + "Narrative Files");
    // Addresses are asked for first, because this call raises the awaited count the routine waits
    // on; with a count of zero the routine would pass its wait with nothing to request.
    StartNarrativeFilesDownload();
    StartRoutine(DownloadNarrativesFiles());
}

List<LevelDesign> RemoteStorageController::cuisineData() const {
    return Host().LevelDesigns();
}

List<NarrativeLinkData> RemoteStorageController::remoteNarrativeData() const {
    return Host().NarrativeLinks();
}

void RemoteStorageController::GetCuisineURL() {
    const bool fromStorage = DevSettings::Current().useCloudStorageApp;
    for (const auto& design : List<LevelDesign>(requiredDownloadLevels)) {
        // Raised before the address is asked for, so the count already covers this table when its
        // address is recorded or its failure lowers the count again.
        ++awaitedCuisineUrlCount;
        if (!fromStorage) {
            // Without the cloud storage the link itself is the download address, so it is recorded
            // at once and the routine has nothing to wait for.
            OnCuisneUrlRecieved(design.csvLink, design);
            continue;
        }
        // The link names a file of the cloud file storage, which answers with its download address.
        GameServices::FileStorage().GetDownloadUrl(
            design.csvLink, [self = Ref(this), design](const platform::CloudFileStorage::Answer& answer) {
                // The answer can arrive after this component is gone; the Ref then tests false and
                // nothing is touched.
                if (!self) return;
                if (answer.outcome != platform::CloudFileStorage::Outcome::Completed) {
                    // Takes the failed table out of the wait: with 3 required and one failure, the
                    // awaited count is 2 and two recorded addresses let the routine go on.
                    --self->awaitedCuisineUrlCount;
                } else if (answer.url.empty()) {
                    Log("Task is null");
                } else {
                    self->OnCuisneUrlRecieved(answer.url, design);
                }
            });
    }
}

void RemoteStorageController::StartNarrativeFilesDownload() {
    const bool fromStorage = DevSettings::Current().useCloudStorageApp;
    for (const auto& link : List<NarrativeLinkData>(requiredNarrativesDownloads)) {
        ++awaitedNarrativeUricount;
        if (!fromStorage) {
            OnNarrativeURIDownloadCompleted(link.URL, link);
            continue;
        }
        GameServices::FileStorage().GetDownloadUrl(
            link.URL, [self = Ref(this), link](const platform::CloudFileStorage::Answer& answer) {
                if (!self) return;
                if (answer.outcome != platform::CloudFileStorage::Outcome::Completed) {
                    Log("Task Faulted or Cancelled");
                    --self->awaitedNarrativeUricount;
                } else if (answer.url.empty()) {
                    Log("Task is null");
                } else {
                    self->OnNarrativeURIDownloadCompleted(answer.url, link);
                }
            });
    }
}

void RemoteStorageController::OnCuisneUrlRecieved(const std::string& url, const LevelDesign& design) {
    Record(awaitedCuisineDownloadList, url, design);
}

void RemoteStorageController::OnNarrativeURIDownloadCompleted(const std::string& url, const NarrativeLinkData& link) {
    Record(recievedNarrativeURLLinks, url, link);
}

void RemoteStorageController::SetUpCuisineDownloadURLs() {
    // Covers a start without an earlier online InitStorage. OnAllDownloadCompleted adds its
    // entries through `storage`, so it must be set before downloads begin.
    if (!storage) {
        storage = Host().LoadStorage();
        savedCuisinesVersions = storage->directoryData;
    }
    requiredDownloadLevels = {};
    for (const auto& design : Host().LevelDesigns())
        if (!CheckCuisineVersionMatch(design)) requiredDownloadLevels.Add(design);
    Log("cuisine level files download required count " + ToText(requiredDownloadLevels.Count()));
    if (requiredDownloadLevels.empty()) {
        Log("All Cuisine Data already Up to Date");
        return;
    }
    Log("Updating " + ToText(requiredDownloadLevels.Count()) + " Cuisine files!");
    GetCuisineURL();
    StartRoutine(StartDownloadingCuisines());
}

Routine RemoteStorageController::WaitForConnection() {
    co_await WaitSeconds(static_cast<float>(ConnectionWaitTime));
    // The network is looked at once, after the wait, not polled; with none at that moment the
    // routine ends and a new attempt needs a new call.
    if (GameServices::Reachability().Status() == platform::NetworkReach::None) {
        Log("Timed Out Connection not available");
        co_return;
    }
    SetUpCuisineDownloadURLs();
}

Routine RemoteStorageController::StartDownloadingCuisines() {
    co_await WaitEndOfFrame();
    // A duplicate address counts once among the recorded ones.
    while (awaitedCuisineDownloadList.Count() < awaitedCuisineUrlCount &&
           awaitedCuisineDownloadList.Count() < requiredDownloadLevels.Count())
        co_await WaitFrame();
    // Loops over a list of its own, since the routine is suspended during each request and the
    // member could be changed meanwhile.
    for (const auto& [url, design] : List<std::pair<std::string, LevelDesign>>(awaitedCuisineDownloadList)) {
        if (IsUnsafe(design.cuisineID) || IsUnsafe(design.versionID)) {
            QelDebug::LogError("Refused level table " + design.cuisineID + " " + design.versionID +
                               ": not a plain name");
            continue;
        }
        // Each request is awaited inside the loop, so one routine has at most one running. Every
        // outcome below lowers the count again.
        ++currentRunningDownloads;
        platform::HttpRequest request;
        request.url = url;
        auto pending = PendingHttp::Send(GameServices::Http(), std::move(request));
        // `pending` stays in scope for the rest of the pass, which keeps the response referred to
        // below valid.
        co_await pending.get();
        const auto& response = pending->Response();
        if (response.result == platform::HttpResult::ConnectionError) {
            --currentRunningDownloads;
            Log(LastPart(url) + ": Error: " + response.error);
        } else if (!response.IsOk()) {
            // An error page in place of a table is a failed download, never a table.
            --currentRunningDownloads;
            Log(LastPart(url) + ": Error: status " + ToText(response.status));
        } else {
            OnCuisnieDownloadCompleted(response.body, design);
        }
    }
}

// Takes text and design by value and moves them into the list, so they outlive the request they
// came from.
void RemoteStorageController::OnCuisnieDownloadCompleted(std::string text, LevelDesign design) {
    ++currentCompletedDownloads;
    --currentRunningDownloads;
    Log("Cuisine Download Completed " + ToText(currentCompletedDownloads) + "/" +
        ToText(requiredDownloadLevels.Count()));
    downloadList.Add(DownloadedLevelData(std::move(text), std::move(design)));
    // With 3 tables required, the third completion finds 0 running and 3 completed and writes them
    // all. If one was refused or failed, the count stops at 2 and none is written.
    if (currentRunningDownloads == 0 && currentCompletedDownloads == requiredDownloadLevels.Count())
        OnAllDownloadCompleted();
}

void RemoteStorageController::OnAllDownloadCompleted() {
    for (const auto& downloaded : downloadList) {
        auto path = Host().SaveLevelFile(downloaded.data, downloaded.design.cuisineID);
        // A table that cannot be stored ends the batch before the completed flag is set, so this
        // call does not go on to save the directory.
        if (!path) return;
        // Added after the file is written, so an entry carries the path the host really returned.
        storage->directoryData.directory.Add({downloaded.design.cuisineID, downloaded.design.versionID, *path});
    }
    cuisineDownloadCompleted = true;
    OnAllCompletedSaveData();
}

Routine RemoteStorageController::DownloadNarrativesFiles() {
    co_await WaitEndOfFrame();
    // The first test ends the wait once all still awaited addresses are recorded, the second once
    // the required number is reached.
    while (recievedNarrativeURLLinks.Count() < awaitedNarrativeUricount &&
           recievedNarrativeURLLinks.Count() < requiredNarrativesDownloads.Count())
        co_await WaitFrame();
    for (const auto& [url, link] : List<std::pair<std::string, NarrativeLinkData>>(recievedNarrativeURLLinks)) {
        if (IsUnsafe(link.id) || IsUnsafe(link.version)) {
            QelDebug::LogError("Refused story file " + link.id + " " + link.version + ": not a plain name");
            continue;
        }
        ++narrWebRequestWaitingCount;
        platform::HttpRequest request;
        request.url = url;
        auto pending = PendingHttp::Send(GameServices::Http(), std::move(request));
        co_await pending.get();
        const auto& response = pending->Response();
        // IsOk covers lost connections and bad statuses alike, so the log shows the error text if
        // there is one and the status otherwise.
        if (!response.IsOk()) {
            Log(LastPart(url) +
                ": Error: " + (response.error.empty() ? "status " + ToText(response.status) : response.error));
            continue;
        }
        OnNarrativeDownloadCompleted(response.body, link);
    }
}

void RemoteStorageController::OnNarrativeDownloadCompleted(std::string text, NarrativeLinkData link) {
    narrDownloadCompletedList.Add({std::move(text), std::move(link)});
    // Completion is judged by number alone: with 2 files required, the first call returns here and
    // the second writes both. A refused or failed file keeps the number short, so nothing is
    // written.
    if (narrDownloadCompletedList.Count() != requiredNarrativesDownloads.Count()) return;
    for (const auto& [content, done] : narrDownloadCompletedList) {
        auto path = Host().SaveFileByName(content, done.id);
        // The file is stored under its id without the version, which is kept in the directory
        // entry instead.
        if (!path) return;
        storage->narrativeDirectory.directory.Add({done.id, done.version, *path});
    }
    narrDownloadCompleted = true;
    OnAllCompletedSaveData();
}

void RemoteStorageController::OnAllCompletedSaveData() {
    // Both kinds call this when they finish, in either order; the first call returns here and the
    // second saves the record for both.
    if (!cuisineDownloadCompleted || !narrDownloadCompleted) return;
    Log("All Cuisines Data and Narrative files Downloaded, Now Saving..");
    Host().SaveStorage();
    Log("Saved Storage Data Completed!");
}
