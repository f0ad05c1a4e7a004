/*
 * Check and Update share one ping: Check starts it at each interval while the platform reports a
 * network, and Update polls it and turns its end into isInternetAvailable. An answered ping also
 * runs OnNetworkAvailable, which may start a login and retry the IAP setup.
 */
#include "game/online/backend/InternetChecker.h"

#include "engine/core/Time.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/iap/IapService.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "platform/net/Reachability.h"

namespace com::tarvo::qel::server::core {

REGISTER(InternetChecker)

bool InternetChecker::IsInternetReachable() {
    return GameServices::Reachability().Status() != platform::NetworkReach::None;
}

void InternetChecker::Awake() {
    ClaimSingleInstance(instance, *this);
}

void InternetChecker::Start() {
    StartRoutine(Check());
}

void InternetChecker::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

Routine InternetChecker::Check() {
    while (true) {
        // Without a network the flag falls at once instead of waiting for a ping to time out.
        if (!IsInternetReachable()) {
            isInternetAvailable = false;
        } else {
            ping = GameServices::Reachability().Ping(pingAddress);
            pingStartTime = Time::GameTime();
        }
        co_await WaitRealSeconds(waitingTime);
    }
}

void InternetChecker::Update() {
    if (!ping) return;
    if (ping->IsDone()) {
        // Dropped before the handler runs, so one answer is handled once; Update then idles until
        // Check makes the next ping.
        ping.reset();
        OnNetworkAvailable();
    } else if (Time::GameTime() - pingStartTime >= waitingTime) {
        ping.reset();
        isInternetAvailable = false;
    }
}

void InternetChecker::OnNetworkAvailable() {
    // The flow's own screen when it runs; otherwise the one last reported.
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    // With no flow and no reported screen the optional is empty and equals no screen, so no login
    // starts.
    const auto screen = flow ? std::optional<Screens>(flow->currentActiveScreen) : currentScreen;
    // The flag still holds the previous result here, so a login starts only on the change from
    // offline to online and the flag must be set after this test. It begins as false, so the first
    // answered ping counts as such a change.
    if (!isInternetAvailable && !CloudSaveController::IsLoggedIn() && screen == Screens::Resturant)
        if (auto cloudSave = CloudSaveController::Instance)
            cloudSave->StartAuthentication(login::LoginType::Auto, true);
    isInternetAvailable = true;
    if (iap::IapService::IsIapInitByGameManagerFirst && iap::IapService::CanRetryIapInitialization())
        iap::IapService::InitIap();
}

} // namespace com::tarvo::qel::server::core
