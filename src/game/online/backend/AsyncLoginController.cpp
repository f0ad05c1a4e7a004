#include "game/online/backend/AsyncLoginController.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/online/backend/CloudDataCompare.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/ServiceConfig.h"

#include <algorithm>
#include <cctype>

namespace com::tarvo::qel::server::core {

using common::ServiceConfig;
using login::LoginService;
using login::LoginType;

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

AsyncLoginController::AsyncLoginController(Ref<CloudSaveController> owner) : cloudSaveController(std::move(owner)) {}

void AsyncLoginController::AttemptToLogin(LoginType type, bool silent, LoginAction action) {
    if (iCurrentAttempt >= 1) {
        QelDebug::LogError("Previous authentication is in progress..");
        return;
    }
    UpdateDataSyncProcess(DataSyncState::SyncInProgress);
    isSilentSignIn = silent;
    loginAction = std::move(action);
    loginType = type;
    if (silent) iCurrentAttempt = iMaxAttempt;
    QelDebug::Log(std::string("LOGIN_v2:current login attempt type :") + (silent ? "True" : "False") +
                  ":::" + LoginService::Name(type));
    loginAction(type);
}

void AsyncLoginController::OnLoginRequestCallback(LoginType type, bool success, const std::string& status,
                                                  const std::string& data, const SuccessAction& onSuccess,
                                                  const FailureAction& onFailure) {
    if (!isSilentSignIn) {
        if (success)
            onSuccess(type, data);
        else
            onFailure(status, data);
        return;
    }
    if (!success) {
        if (--iCurrentAttempt < 1) {
            iCurrentAttempt = 0;
            UpdateDataSyncProcess(DataSyncState::SyncFailed);
            return;
        }
        loginAction(loginType);
        return;
    }
    iCurrentAttempt = 0;
    if (!IsBlank(ServiceConfig::LastLoginTypeForDevice)) {
        ShowGuestConfirmationPopUp([onFailure] { onFailure(BypassSocialLogin, BypassSocialLogin); });
        return;
    }
    onSuccess(type, data);
}

void AsyncLoginController::ShowGuestConfirmationPopUp(std::function<void()> onCancel) {
    guestConfirmationCancel = std::move(onCancel);
    // TODO(popups): show VxPopupFlow's SocialLoginConfirmationOnGuestPopUp, with its FacebookCallbackHandler's
    // EnableButtonBasedOnType(LastLoginTypeForDevice) and its buttons bound to ConfirmGuestConfirmation and
    // CancelGuestConfirmation.
}

void AsyncLoginController::ConfirmGuestConfirmation() {
    guestConfirmationCancel = nullptr;
    // TODO(social-login): FacebookMain.CallFbLogin when LastLoginTypeForDevice lower-cased is "facebook", else
    // GooglePlayGamesController.SignIn; a failed, cancelled or offline account login then calls
    // AccountLoginAfterConfirmationFailed. Until those logins exist the confirmation cannot lead anywhere.
    AccountLoginAfterConfirmationFailed();
    // TODO(popups): hide the confirmation popup.
}

void AsyncLoginController::CancelGuestConfirmation() {
    // TODO(popups): hide the confirmation popup.
    auto cancel = std::move(guestConfirmationCancel);
    guestConfirmationCancel = nullptr;
    if (cancel) cancel();
}

// A held token with no decision would stop every later login at its first step for the rest of the run.
void AsyncLoginController::AccountLoginAfterConfirmationFailed() {
    ServiceConfig::ConnectAccessToken.clear();
    ServiceConfig::ServerUserId.clear();
    iCurrentAttempt = 0;
    UpdateDataSyncProcess(DataSyncState::SyncFailed);
}

void AsyncLoginController::CompareData(GameData cloud) {
    cloudCompare = std::move(cloud);
}

bool AsyncLoginController::MayShowDecision() {
    // TODO(screen-flow): require the screen flow, a current screen that is neither Screens.Kitchen nor
    // Screens.EventGame, and a shown popup (if any) other than "MilestoneStatusPopup" and "LeaderboardMainPopup".
    // TODO(ui-tutorials): require the UI tutorial manager and no active tutorial; until it exists this counts as
    // passed.
    return true;
}

void AsyncLoginController::Step() {
    if (!cloudCompare || !MayShowDecision()) return;
    auto cloud = std::move(*cloudCompare);
    cloudCompare.reset();
    CloudDataCompare::Decide(*this, std::move(cloud));
}

void AsyncLoginController::OnCloudDataOverrideLocalData() {
    cloudSaveController->OnCloudDataOverrideLocalData();
}

void AsyncLoginController::OnLocalDataOverrideCloudData(bool failedRead) {
    cloudSaveController->OnLocalDataOverrideCloudData(!isSilentSignIn, failedRead);
}

void AsyncLoginController::UpdateDataSyncProcess(DataSyncState state) {
    dataSyncState = state;
    DataSyncStatusAction();
}

} // namespace com::tarvo::qel::server::core
