#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/online/remote/FileInfo.h"

#include <functional>
#include <memory>
#include <string>

class RemoteFilesHost;
namespace GameRemoteData {
class RemoteDataHandler;
}
namespace platform {
struct HttpResponse;
}

/// Downloads, once per launch, every listed remote file that is not stored yet, and tells the owning features
/// when a whole list is in. A stored file is never fetched again; a new version is a new name. A list with a
/// failed file is not reported complete in this launch, and the next launch tries the missing files again.
class RemoteFilesDownloadController : public Component {
public:
    using Completion = std::function<void(bool newlyDownloaded)>;

    /// Status hook of the developer overlay: a file name or feature label and a status text.
    static inline Event<const std::string&, const std::string&> OnLogEventAction;

    /// Where the downloaded files go and who hears of them; must be set before InitData.
    void SetHost(std::shared_ptr<RemoteFilesHost> host);

    /// Starts the downloads of the five lists of the remote-files record; called once a launch.
    void InitData(const GameRemoteData::RemoteDataHandler& remote);
    /// Downloads the missing files of one list; an empty list calls nothing.
    void StartRemoteFilesToDownload(const List<GameRemoteData::FileInfo>& files, Completion completion);
    /// The entries whose file is not stored, in list order.
    static List<GameRemoteData::FileInfo> GetRequiredFilesToDownload(const List<GameRemoteData::FileInfo>& files,
                                                                     const RemoteFilesHost& host);
    /// The current cuisine's tables first, then the first table listed of each other cuisine.
    static List<GameRemoteData::FileInfo> GetSortedLevelFileList(const List<GameRemoteData::FileInfo>& files,
                                                                 const std::string& currentCuisineId);
    /// An id or version that could leave the data folder once built into a file name.
    static bool IsUnsafeName(const GameRemoteData::FileInfo& info);
    /// The address to fetch: a listed address with a scheme as it is, one without relative to the backend.
    static std::string ResolveUrl(const std::string& url);
    static void SetEventAction(Delegate<const std::string&, const std::string&> listener);

    void UpgradeFilesDownloadComplete(bool newlyDownloaded);
    void DcDownloadComplete(bool newlyDownloaded);
    void AchDownloadComplete(bool newlyDownloaded);
    void RewardStorageDownloadComplete(bool newlyDownloaded);

private:
    Routine DownloadFile(List<GameRemoteData::FileInfo> targets, Completion completion);
    void OnFileDownloadFail(const platform::HttpResponse& response, const GameRemoteData::FileInfo& info);
    RemoteFilesHost& Host() const;

    std::shared_ptr<RemoteFilesHost> host;

    AUTHORED(RemoteFilesDownloadController)
};
