#pragma once
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/remote/records/RServiceRecords.h"

#include <string>

class Label;

namespace platform {
class InAppUpdateService;
}

namespace ForceUpdate {

/// Compares dotted version numbers and tells how the running build stands to the latest and the last supported
/// release.
class UpdateChecker {
public:
    enum class UpdateStatus { None = 0, FreshLaunch = 1, UpdateAvailable = 2, UpdateNeeded = 3, VersionUpdated = 4 };

    /// -1 when `first` is the newer version, 1 when `second` is, 0 when they are equal ("1.2" equals "1.2.0").
    /// Throws std::invalid_argument for a part that is not a whole number.
    static int CompareVersions(const std::string& first, const std::string& second);
    /// An empty current version stands for the running build's.
    static UpdateStatus CheckUpdateStatus(const std::string& latest, const std::string& lastSupported,
                                          const std::string& lastLaunch, std::string current);
};

/// What a release announces about itself; nothing in the game fills it yet.
struct NewUpdateInfo {
    std::string LatestReleaseVersion;
    std::string LastSupportedVersion;
    std::string ForcedUpdateText;
    std::string NormalUpdateText;
};

/// At start asks the store whether a newer build of the game is out and, when the remote settings want it said,
/// shows the update popup. Each fetch of the remote settings notes in the preferences whether an update waits,
/// which keeps the login screen from pressing Play by itself, and keeps a copy of the update record for the popup.
class ForceUpdateChecker : public Component {
public:
    static constexpr const char* KEY_UpdateStatus = "UpgradeStatus";
    /// Below the data folder's cache, which the clean-up after an update leaves alone.
    static constexpr const char* CacheFile = "Caches/RForceData.json";

    /// Whether the store reported an available update in this run.
    static inline bool pStatus = false;
    /// The cache file's path among the game's files; empty until a checker is made.
    static inline std::string objectPath;

    /// The platform's update service for the run; without one no update is known.
    static void UseStoreUpdate(platform::InAppUpdateService* service);

    void OnRemoteConfigFetched(bool fetched);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Check();
    bool listening = false;
    bool fetchedBeforeAnswer = false;

public:
    AUTHORED(ForceUpdateChecker)
};

/// The update popup: its texts from the update record in the player's language, the update button's address, and
/// a close button only for an optional update.
class ForceUpdatePopup : public Component {
public:
    Ref<Label> Txt_Title;
    Ref<Label> Txt_Message;
    Ref<Label> Txt_Button;
    Ref<Object> Btn_Close;
    std::string UpdateURL;

    /// The record to show: the cached copy when there is one, else the live remote record.
    static Shared<GameRemoteData::RForceUpdateData> GetForceUpdateData();
    void InitializeUpdate();
    static void TryLocalize(Label& label, const std::string& key);
    void OpenUpdateURL();

protected:
    void OnEnable() override;

public:
    AUTHORED(ForceUpdatePopup, Txt_Title, Txt_Message, Txt_Button, Btn_Close)
    OPERATIONS(ForceUpdatePopup, OpenUpdateURL)
};

} // namespace ForceUpdate
