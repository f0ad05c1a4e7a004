/*
 * Compares each list of remote files with the host's store, fetches what is missing one file after
 * another, and tells the feature that owns the list. InitData hands five lists to
 * StartRemoteFilesToDownload, which filters them, reorders level tables and starts a DownloadFile
 * routine for each list with something missing. The completion gets false when every listed file
 * was already stored and true when the missing ones have just been stored. After a failed file it
 * is not called, and the failure goes to OnFileDownloadFail instead. SetHost must come first,
 * because storing and reporting both go through the host.
 */
#include "game/core/remote/files/RemoteFilesDownloadController.h"

#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/PendingHttp.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/ReachabilityName.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/files/RemoteFilesHost.h"

using GameRemoteData::FileInfo;
using GameRemoteData::RemoteDataType;

REGISTER(RemoteFilesDownloadController)

void RemoteFilesDownloadController::SetHost(std::shared_ptr<RemoteFilesHost> given) {
    host = std::move(given);
}

// Joins with exactly one slash between base and path: with a base ending in "/v1", both
// "files/a.json" and "/files/a.json" end in "/v1/files/a.json". An empty base gets no slash, so
// the result is then the bare relative path.
std::string RemoteFilesDownloadController::ResolveUrl(const std::string& url) {
    // A listed address without a scheme names a file of the game's own backend, whatever address it runs at.
    if (url.find("://") != std::string::npos) return url;
    std::string base = GameServices::BackendUrl();
    if (!base.empty() && base.back() != '/') base += '/';
    return base + (url.starts_with('/') ? url.substr(1) : url);
}

// Turns a forgotten SetHost into a named error. InitData calls this before it starts a list, so
// the error comes up before any request is sent.
RemoteFilesHost& RemoteFilesDownloadController::Host() const {
    if (!host) throw InvalidOperationError("RemoteFilesDownloadController has no host");
    return *host;
}

void RemoteFilesDownloadController::InitData(const GameRemoteData::RemoteDataHandler& remote) {
    // Without the storage every reader keeps its built-in files.
    if (!DevSettings::Current().useStorage) return;
    Host().FireTechEvent("RS_File_Init", Format("{0}:{1}", Host().GetCurrentLevelID(), ReachabilityName()));
    // The completions can run long after this call has returned, so they hold a Ref and test it
    // before touching the controller.
    Ref<RemoteFilesDownloadController> self(this);
    // Wraps a member function as a Completion with the Ref test built in. The level list below has
    // its own lambda because it only sends an event and has no use for the flag.
    auto then = [self](void (RemoteFilesDownloadController::*action)(bool)) {
        return [self, action](bool newlyDownloaded) {
            if (self) (self.Get().*action)(newlyDownloaded);
        };
    };
    // Each list with missing files gets its own routine and its own failure flag, so a failed file
    // in one list does not hold back the completion of another.
    StartRemoteFilesToDownload(remote.GetUpgradeMarketStorageData().baseUpgradeDataJson,
                               then(&RemoteFilesDownloadController::UpgradeFilesDownloadComplete));
    StartRemoteFilesToDownload(remote.GetDailyChallengeStorageData().data,
                               then(&RemoteFilesDownloadController::DcDownloadComplete));
    StartRemoteFilesToDownload(remote.GetAchievementStorageData().data,
                               then(&RemoteFilesDownloadController::AchDownloadComplete));
    StartRemoteFilesToDownload(remote.GetLevelCsvStorageData().data, [self](bool) {
        if (self) self->Host().FireAnalyticsEvent("levelcsv_data_storage_loaded");
    });
    StartRemoteFilesToDownload(remote.GetRewardStorageData().data,
                               then(&RemoteFilesDownloadController::RewardStorageDownloadComplete));
}

void RemoteFilesDownloadController::StartRemoteFilesToDownload(const List<FileInfo>& files, Completion completion) {
    if (files.empty()) return;
    auto targets = GetRequiredFilesToDownload(files, Host());
    // Unlike an empty list, a list whose files are all stored still completes: its owner has files
    // to read, and false says that none of them is new.
    if (targets.empty()) {
        completion(false);
        return;
    }
    // The first entry decides for the whole list, so a list must not mix level tables with other
    // types. Reading index 0 relies on the empty case having returned above.
    if (targets[0].remoteDataType == RemoteDataType::Level)
        targets = GetSortedLevelFileList(targets, Host().GetCurrentCuisineID());
    StartRoutine(DownloadFile(std::move(targets), std::move(completion)));
}

// Looks at the id and the version one by one. A part fails when it is exactly ".." or holds a
// slash or backslash anywhere, so "a/b" fails while "a..b" and an empty part pass.
bool RemoteFilesDownloadController::IsUnsafeName(const FileInfo& info) {
    auto unsafe = [](const std::string& part) {
        return part == ".." || part.find('/') != std::string::npos || part.find('\\') != std::string::npos;
    };
    return unsafe(info.cuisineID) || unsafe(info.versionID);
}

List<FileInfo> RemoteFilesDownloadController::GetRequiredFilesToDownload(const List<FileInfo>& files,
                                                                         const RemoteFilesHost& host) {
    List<FileInfo> targets;
    for (const auto& info : files) {
        std::string name = info.FileName();
        // The try sits inside the loop so that one failing check does not lose the rest of the
        // list.
        try {
            // An unsafe name never reaches the store: it stays missing and its download fails.
            if (IsUnsafeName(info) || !host.IsFileExist(name)) targets.Add(info);
        } catch (const std::exception& error) {
            QelDebug::LogError("Fail To Check File Exist : " + name);
            // A file whose check failed counts as missing: at worst it is downloaded once more,
            // whereas leaving it out could report a list complete without it.
            targets.Add(info);
        }
    }
    return targets;
}

// Two passes build the order. With ids a, b, b, c and current id c, the first pass takes c and the
// second adds a and the first b, giving c, a, b. Every table whose id contains the current id is
// kept, repeated ids included. An empty current id is found in every id, so the list then comes
// back whole and in its old order.
List<FileInfo> RemoteFilesDownloadController::GetSortedLevelFileList(const List<FileInfo>& files,
                                                                     const std::string& currentCuisineId) {
    try {
        List<FileInfo> sorted;
        for (const auto& info : files)
            if (info.cuisineID.find(currentCuisineId) != std::string::npos) sorted.Add(info);
        for (const auto& info : files) {
            // Searches the growing result, not the input, so an id added earlier in this same pass
            // also counts as listed and its later entries are skipped.
            bool listed = sorted.FindIndex([&](const FileInfo& f) { return f.cuisineID == info.cuisineID; }) >= 0;
            if (!listed) sorted.Add(info);
        }
        return sorted;
    } catch (const std::exception& error) {
        QelDebug::LogError(Format("GetSortedLevelFileList Fails : {0}", error.what()));
        // Sorting is only a matter of priority, so on an error the files are still downloaded, in
        // the order they were listed.
        return files;
    }
}

// Both parameters are taken by value because the routine goes on after its caller has returned;
// references would dangle after the first wait. Each file is awaited before the next is requested,
// so the list order is the download order.
Routine RemoteFilesDownloadController::DownloadFile(List<FileInfo> targets, Completion completion) {
    bool failed = false;
    for (const auto& info : targets) {
        std::string name = info.FileName();
        OnLogEventAction(name, "-Downloading Start -->>>");
        if (IsUnsafeName(info)) {
            // No request is sent for a refused name. A response with just an error text lets it
            // take the same failure path as a real one, and the loop goes on with the other files.
            platform::HttpResponse refused;
            refused.error = "refused: the id or version is not a plain name";
            failed = true;
            OnLogEventAction(name, "-Downloading Fail -> " + refused.error);
            OnFileDownloadFail(refused, info);
            continue;
        }
        platform::HttpRequest request;
        request.url = ResolveUrl(info.url);
        request.service = "cdn";
        // The pending request stays in a local across the wait, because the response is read from
        // it after the routine resumes.
        auto pending = PendingHttp::Send(GameServices::Http(), std::move(request));
        co_await pending.get();
        platform::HttpResponse response = pending->Response();
        // The store is written only for a successful answer, and success is reported only once the
        // file is stored.
        if (response.IsOk() && Host().SaveFileByName(response.body, name)) {
            OnLogEventAction(name, "-Downloading Success");
            Host().FireTechEvent("RS_File_Sucess", name);
        } else {
            // An answer that could not be stored counts as a failed file, so the next launch tries again.
            if (response.IsOk()) response.error = "the file could not be stored";
            failed = true;
            OnLogEventAction(name, "-Downloading Fail -> " + response.error);
            OnFileDownloadFail(response, info);
        }
    }
    // One failure among many is enough to withhold the completion, though the files that did
    // arrive stay stored and are not requested again at the next launch.
    if (!failed) completion(true);
}

// Sends the status and the error text as two separate events, for example one ending in "-404",
// then a full report to the server log. The catch keeps a failure in the reporting from ending the
// download loop that called this.
void RemoteFilesDownloadController::OnFileDownloadFail(const platform::HttpResponse& response, const FileInfo& info) {
    try {
        Host().FireTechEvent("RS_File_Fail", Format("{0}-{1}", info.EventName(), response.status));
        Host().FireTechEvent("RS_File_Fail_Error", info.EventName() + "-" + response.error);
        std::string report =
            Format("RS_File_Fail Error -> {0} :: result -> {1} ", response.error, static_cast<int>(response.result)) +
            " DH_Error " + response.error + " :: DH_Text " + response.body + " " +
            Format(":: url -> {0} :: file name -> {1} :: Response - {2} ", info.url, info.FileName(), response.status) +
            Format(":: Internet - {0} :; Progress - {1}", ReachabilityName(), response.downloadProgress);
        QelDebug::LogToServer(report, LogType::Error, "");
    } catch (const std::exception& error) {
        QelDebug::LogError(Format("OnFileDownloadFail {0}", error.what()));
    }
}

// Adds to a static event: listeners pile up rather than replace one another, and they hear every
// controller.
void RemoteFilesDownloadController::SetEventAction(Delegate<const std::string&, const std::string&> listener) {
    OnLogEventAction.Add(std::move(listener));
}

// The flag is ignored because the upgrade data is set from the stored files whether they came in
// now or in an earlier launch.
void RemoteFilesDownloadController::UpgradeFilesDownloadComplete(bool) {
    Host().SetRemoteUpgradeData();
    Host().FireAnalyticsEvent("upgrade_data_storage_loaded");
    OnLogEventAction("Upgrade Market", "- All Download done");
}

// The first argument can be a constant true because a list with a failed file never gets here. The
// second lets the owner tell fresh files from ones it already had.
void RemoteFilesDownloadController::DcDownloadComplete(bool newlyDownloaded) {
    Host().DCFilesLoaded(true, newlyDownloaded);
    Host().FireAnalyticsEvent("dc_data_storage_loaded");
    OnLogEventAction("DC", "- All Download done");
}

void RemoteFilesDownloadController::AchDownloadComplete(bool newlyDownloaded) {
    Host().AchFilesLoaded(true, newlyDownloaded);
    Host().FireAnalyticsEvent("ach_data_storage_loaded");
    OnLogEventAction("AC", "- All Download done");
}

// Files stored in an earlier launch have to be read as well, so this runs the same way for both
// values of the flag.
void RemoteFilesDownloadController::RewardStorageDownloadComplete(bool) {
    Host().RewardFilesLoaded();
    Host().FireAnalyticsEvent("reward_data_storage_loaded");
    OnLogEventAction("Reward data", "- All Download done");
}
