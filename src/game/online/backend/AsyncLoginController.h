#pragma once
#include "base/Event.h"
#include "base/Handle.h"
#include "game/core/persistence/GameData.h"
#include "game/online/backend/LoginService.h"

#include <functional>
#include <optional>
#include <string>

namespace com::tarvo::qel::server::core {

class CloudSaveController;

/// Lets one login run at a time, repeats a failed silent login up to three attempts in all, asks for the guest
/// confirmation when a silent device login finds the device linked to an account, publishes the sync state and
/// holds the cloud/local decision back until the player may see its popup. Owned by the cloud-save controller,
/// which makes a new one each time it is enabled and steps it every fixed step.
class AsyncLoginController {
public:
    enum class DataSyncState { None = 0, NoInternet = 1, SyncInProgress = 2, SyncFailed = 3, SyncSuccess = 4 };
    using LoginAction = std::function<void(login::LoginType)>;
    using SuccessAction = std::function<void(login::LoginType, const std::string&)>;
    using FailureAction = std::function<void(const std::string&, const std::string&)>;

    static constexpr const char* BypassSocialLogin = "Bypass_social_login_onLaunch";

    static inline DataSyncState dataSyncState = DataSyncState::None;
    /// Raised after every change of the sync state.
    static inline Event<> DataSyncStatusAction;

    explicit AsyncLoginController(Ref<CloudSaveController> owner);

    /// Refused with an error log while a silent attempt runs.
    void AttemptToLogin(login::LoginType type, bool silent, LoginAction action);
    void OnLoginRequestCallback(login::LoginType type, bool success, const std::string& status, const std::string& data,
                                const SuccessAction& onSuccess, const FailureAction& onFailure);

    void ShowGuestConfirmationPopUp(std::function<void()> onCancel);
    /// The guest confirmation's buttons. Confirming starts the account's own login, which ends in a switch of
    /// account; when that login does not succeed, AccountLoginAfterConfirmationFailed must follow.
    void ConfirmGuestConfirmation();
    void CancelGuestConfirmation();
    bool IsGuestConfirmationShown() const { return guestConfirmationCancel != nullptr; }
    /// Drops the device login's token, so that the next automatic login starts afresh.
    void AccountLoginAfterConfirmationFailed();
    /// The sign-ins report an account login that failed, was cancelled or found no network; it matters only
    /// while the guest confirmation's account login runs.
    static void AccountLoginFailed();
    /// Set from a confirmed guest confirmation until its account login has succeeded or failed.
    static inline bool awaitingAccountLogin = false;

    /// Holds the copy until the player may see the decision's popup; replaces a pending one.
    void CompareData(GameData cloud);
    bool HasPendingDecision() const { return cloudCompare.has_value(); }
    void DisposePendingDecision() { cloudCompare.reset(); }
    /// Runs a pending decision once the player may see its popup.
    void Step();
    /// Whether the popup of the decision may appear now.
    static bool MayShowDecision();

    void OnCloudDataOverrideLocalData();
    void OnLocalDataOverrideCloudData(bool failedRead);

    static void UpdateDataSyncProcess(DataSyncState state);
    static DataSyncState GetDataSyncState() { return dataSyncState; }
    void ResetData() { iCurrentAttempt = 0; }

    int iMaxAttempt = 3;
    int iCurrentAttempt = 0;
    bool isSilentSignIn = true;
    LoginAction loginAction;
    login::LoginType loginType = login::LoginType::Auto;

private:
    Ref<CloudSaveController> cloudSaveController;
    std::optional<GameData> cloudCompare;
    std::function<void()> guestConfirmationCancel;
};

} // namespace com::tarvo::qel::server::core
