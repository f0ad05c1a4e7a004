#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/GameData.h"
#include "game/online/backend/AsyncLoginController.h"
#include "game/online/backend/LoginService.h"
#include "game/online/backend/PlayerService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace com::tarvo::qel::server::core {

/// The player's connection to the backend and the cloud copy of the save.
///
/// The game always plays on the save of the device. Logins run in the background; each successful one downloads
/// the cloud copy, decides between it and the local save and then replaces the local save or uploads it. A
/// failed, garbled or unanswered download never leads to an upload: the token is dropped and play goes on logged
/// out, so that the next automatic login downloads and compares again. A scene component kept across scene
/// loads; the first instance is `Instance`, a later one destroys its object. Needs the data provider for
/// everything that touches the save.
class CloudSaveController : public Component {
public:
    enum class DataState { ResetData = 0, CloudOverrideLocal = 1, LocalOverrideCloud = 2 };

    static constexpr const char* CustomData = "CustomData";
    static constexpr const char* LastLoginTypeKey = "QelLastLoginType";
    static constexpr const char* GemThresholdKey = "CloudSaveGemThreshold";
    static constexpr const char* LevelThresholdKey = "CloudSaveLevelThreshold";
    static constexpr const char* BankNotesThresholdKey = "CloudSaveBankNotesThreshold";
    static constexpr const char* CoinsThresholdKey = "CloudSaveCoinsThreshold";
    static constexpr const char* IsServerLoginOnceSkipKey = "IsServerLoginOnceSkip";
    /// Until the remote configuration sets them, the thresholds of the built-in cloud-save record.
    static constexpr int DefaultGemThreshold = 50;
    static constexpr int DefaultLevelThreshold = 3;
    static constexpr int DefaultBankNotesThreshold = 10;
    static constexpr int DefaultCoinsThreshold = 500;

    static inline Ref<CloudSaveController> Instance;
    /// The save is ready for play; start-up waits for it.
    static inline bool IsReadyToUse = false;
    /// Raised whenever the save was replaced.
    static inline Event<DataState> OnGameDataChanged;
    /// Whether the last upload call creates the cloud copy.
    static inline bool isFailToProcessPlayerData = false;

    std::string email = "Not available";

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    AsyncLoginController& LoginController();

    // ---- Logins ----

    void StartAuthentication(login::LoginType type, bool silent);
    /// The automatic login of the moments of play: silent, and only when not logged in and the network is there.
    void StartAutomaticAuthentication();
    void StartDevAuthentication(const std::string& id, bool skip, bool deleteCloud, std::function<void()> onDone);
    void ContinueWithLocalDataOnNoInternet();
    static bool IsLoggedIn();

    // ---- Save ----

    /// Uploads the save when logged in; `onDone` (may be empty) hears whether the upload succeeded. Returns
    /// whether an upload was sent or will be. One upload is on the way at a time: a backend may apply two sent
    /// together in either order and keep the older save, so one asked for meanwhile waits for the answer and then
    /// sends the save as it is by then, once for all that asked.
    static bool SendGameDataToCloud(bool failedRead, std::function<void(bool)> onDone = {});
    List<Tarvo::Service::PairData> GetCreatePairs();
    List<Tarvo::Service::PairData> GetUpdatePairs();
    /// Lays the store's balances over the parsed save's economy; a value that is not an integer is skipped.
    static void OverrideGameData(GameData& save, const List<Tarvo::Service::PairData>& pairs);

    // ---- Switches ----

    void LogoutFromCurrentAndLoginAgain(login::LoginType type, bool upload);
    /// Without the upload flag, logs out at once and runs `then`. With it, logs out and runs `then` only once the
    /// upload succeeded; an upload that failed, or that could not start as there is no backend login, keeps the save
    /// and the login as they were and shows the login-failed popup.
    void Logout(bool upload, std::function<void()> then = {});

    // ---- Outcomes ----

    void AfterOverridLocaldata(bool switchScene);
    void OnCloudDataOverrideLocalData();
    void OnLocalDataOverrideCloudData(bool switchScene, bool failedRead);

    // ---- Device preferences ----

    static login::LoginType LastLoginType();
    static void SetLastLoginType(login::LoginType type);
    static int GemThreshold();
    static int LevelThreshold();
    static int BankNotesThreshold();
    static int CoinsThreshold();
    static void SetGemThreshold(int value);
    static void SetLevelThreshold(int value);
    static void SetBankNotesThreshold(int value);
    static void SetCoinsThreshold(int value);
    /// The four from the remote configuration's cloud-save record, when one is installed.
    static void SetThresholdsFromRemote();

    /// The ids the account logins send, as the sign-ins store them.
    static login::LoginService::AccountIds StoredAccountIds();

private:
    void StartServerAuthentication(login::LoginType type);
    void OnLoginRequestCallback(login::LoginType type, bool success, const std::string& status,
                                const std::string& data);
    void OnLoginRequestSuccess(login::LoginType type, const std::string& userId);
    void OnLoginRequestFailed(const std::string& status, const std::string& data);
    void OnGetPlayerData(bool isSuccess, const std::string& status, const JsonValue& result);
    void FailToProcessPlayerData(const std::string& message, bool create);
    void FailedDownload(const std::string& message);
    void ContinueWithLocalDataOnFail(bool switchScene);
    void ContinueWithLocalData(login::LoginType type, login::LoginService::StatusColor color, bool fromCloud,
                               bool switchScene);
    void FinishLogout();
    Routine SwitchScene();
    static void UpdateDeviceInfoData();
    static void StampAndSave();
    static void OnSaveData(bool isSuccess, const std::string& status, const JsonValue& data);
    static Tarvo::Service::ServiceRequestCallback UploadCallback(std::function<void(bool)> onDone);
    void StartUpload(bool failedRead, std::vector<std::function<void(bool)>> listeners);
    void OnUploadAnswered();

    std::unique_ptr<AsyncLoginController> asyncLoginController;
    /// The upload on the way, and the one asked for while it is: whether it creates the store, and who hears.
    bool uploadOnTheWay = false;
    bool uploadWaiting = false;
    bool waitingCreates = false;
    std::vector<std::function<void(bool)>> waitingListeners;

public:
    /// The story's level table, in the read-only data folder: where each level puts the player in the story.
    std::string allNarrativeData = "story/NarrativeLevels.json";

    AUTHORED(CloudSaveController, email, allNarrativeData)
};

} // namespace com::tarvo::qel::server::core
