/*
 * Runs sign-in attempts and settles what follows them: retries, the question whether to return to
 * the account last used on the device, and the choice between cloud and local data. AttemptToLogin
 * stores the attempt and starts it, and OnLoginRequestCallback takes its result. Cloud data handed
 * to CompareData waits until Step finds a moment when the player may be asked. Each change of the
 * sync state goes through UpdateDataSyncProcess, which also announces it.
 */
#include "game/online/backend/AsyncLoginController.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/online/backend/CloudDataCompare.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/social/FacebookMain.h"
#include "game/online/social/GooglePlayGamesController.h"
#include "game/online/social/SocialPopups.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <algorithm>
#include <cctype>

namespace com::tarvo::qel::server::core {

using common::ServiceConfig;
using login::LoginService;
using login::LoginType;

namespace {

// Empty text counts as blank too. The unsigned char parameter matters, since isspace is undefined
// for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

AsyncLoginController::AsyncLoginController(Ref<CloudSaveController> owner) : cloudSaveController(std::move(owner)) {}

void AsyncLoginController::AttemptToLogin(LoginType type, bool silent, LoginAction action) {
    // AttemptToLogin raises this counter only for silent sign-ins, so a new login is turned away
    // while silent tries are still running.
    if (iCurrentAttempt >= 1) {
        QelDebug::LogError("Previous authentication is in progress..");
        return;
    }
    // The state and the attempt's settings are stored before loginAction runs, because the result
    // callback reads them and may come back during that call.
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
    // An interactive login reports its result directly, without retries or the account question.
    if (!isSilentSignIn) {
        if (success)
            onSuccess(type, data);
        else
            onFailure(status, data);
        return;
    }
    if (!success) {
        // The counter holds the tries left, the current one included. Starting from 3, the first
        // two failures leave 2 and 1 and try again; the third leaves 0 and ends in SyncFailed.
        if (--iCurrentAttempt < 1) {
            iCurrentAttempt = 0;
            UpdateDataSyncProcess(DataSyncState::SyncFailed);
            return;
        }
        loginAction(loginType);
        return;
    }
    // Cleared before the question is shown, so a login started from the answer is not refused as
    // still in progress.
    iCurrentAttempt = 0;
    // The device remembers an earlier login type, so the silent success is held back and the
    // player is asked first. onFailure is captured by copy because the answer comes after this
    // call has returned.
    if (!IsBlank(ServiceConfig::LastLoginTypeForDevice)) {
        ShowGuestConfirmationPopUp([onFailure] { onFailure(BypassSocialLogin, BypassSocialLogin); });
        return;
    }
    onSuccess(type, data);
}

void AsyncLoginController::ShowGuestConfirmationPopUp(std::function<void()> onCancel) {
    // The cancel action waits here for the answer: confirming drops it, cancelling runs it.
    guestConfirmationCancel = std::move(onCancel);
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    if (!flow) return;
    FacebookLoginSystem::SocialPopupSetup setup;
    setup.loginTypeText = ServiceConfig::LastLoginTypeForDevice;
    setup.lockBack = true;
    // The buttons hold the owner's handle instead of this controller and check it when tapped,
    // since the popup may outlive both.
    setup.confirm = [self = cloudSaveController] {
        if (self) self->LoginController().ConfirmGuestConfirmation();
    };
    setup.cancel = [self = cloudSaveController] {
        if (self) self->LoginController().CancelGuestConfirmation();
    };
    // The popup's buttons close it.
    FacebookLoginSystem::SocialPopups::Show(flow->SocialLoginConfirmationOnGuestPopUp, std::move(setup));
}

void AsyncLoginController::ConfirmGuestConfirmation() {
    guestConfirmationCancel = nullptr;
    // Set before the login starts, so that a failure reported at once is still recognised as
    // belonging to this confirmation.
    awaitingAccountLogin = true;
    std::string type = ServiceConfig::LastLoginTypeForDevice;
    // Lower-casing lets "Facebook" and "facebook" match alike; any other type goes to Google Play
    // Games.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    if (type == "facebook")
        FacebookMain::CallFbLogin();
    else if (auto games = GooglePlayGamesController::Instance)
        games->SignIn();
    else
        AccountLoginFailed();
}

void AsyncLoginController::CancelGuestConfirmation() {
    // The action is moved out and the member cleared before the call, so it runs at most once and
    // may itself open a new confirmation.
    auto cancel = std::move(guestConfirmationCancel);
    guestConfirmationCancel = nullptr;
    if (cancel) cancel();
}

void AsyncLoginController::AccountLoginFailed() {
    // Failures that do not follow a confirmation are ignored, and clearing the flag makes a
    // repeated report do nothing.
    if (!awaitingAccountLogin) return;
    awaitingAccountLogin = false;
    if (auto cloud = CloudSaveController::Instance) cloud->LoginController().AccountLoginAfterConfirmationFailed();
}

// A held token with no decision would stop every later login at its first step for the rest of the run.
void AsyncLoginController::AccountLoginAfterConfirmationFailed() {
    ServiceConfig::ConnectAccessToken.clear();
    ServiceConfig::ServerUserId.clear();
    iCurrentAttempt = 0;
    UpdateDataSyncProcess(DataSyncState::SyncFailed);
}

// Only the newest cloud data is kept; it replaces data still waiting for a decision.
void AsyncLoginController::CompareData(GameData cloud) {
    cloudCompare = std::move(cloud);
}

// A false result only postpones the decision: the cloud data stays stored and the next Step asks
// again.
bool AsyncLoginController::MayShowDecision() {
    // Never inside a level. Without a screen flow (a game driven without its interface) no level is on screen.
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        flow && (flow->currentActiveScreen == Screens::Kitchen || flow->currentActiveScreen == Screens::EventGame))
        return false;
    if (UITutorialManager::TourActive()) return false;
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance()) {
        const auto shown = popups->GetTopMostName();
        // Only the topmost popup is tested; with none on top the decision may be shown.
        if (shown && (*shown == "MilestoneStatusPopup" || *shown == "LeaderboardMainPopup")) return false;
    }
    return true;
}

void AsyncLoginController::Step() {
    if (!cloudCompare || !MayShowDecision()) return;
    // Moving the value out leaves cloudCompare still set, so the reset is needed to decide the
    // same data only once. It comes before Decide, so data stored during that call is not wiped.
    auto cloud = std::move(*cloudCompare);
    cloudCompare.reset();
    CloudDataCompare::Decide(*this, std::move(cloud));
}

void AsyncLoginController::OnCloudDataOverrideLocalData() {
    cloudSaveController->OnCloudDataOverrideLocalData();
}

void AsyncLoginController::OnLocalDataOverrideCloudData(bool failedRead) {
    // The flag is passed inverted: the owner receives true for an interactive sign-in.
    cloudSaveController->OnLocalDataOverrideCloudData(!isSilentSignIn, failedRead);
}

void AsyncLoginController::UpdateDataSyncProcess(DataSyncState state) {
    // Stored before the notification, so a listener that reads the state sees the new one.
    dataSyncState = state;
    DataSyncStatusAction();
}

} // namespace com::tarvo::qel::server::core
