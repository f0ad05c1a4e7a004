/*
 * Gates the daily calendar popup and moves the saved day forward. A hub arrival enters through
 * PopupOpenChecker, which needs online time and both readiness flags, loads the saved state and,
 * if a day is due or uncollected, starts a delayed routine. That routine waits for screens and
 * popups to settle and ends in Init, which builds the reward days, checks the feature gates,
 * advances the day and shows the popup. The steps share their state through DailyLoginData, so it
 * must be loaded before Init runs.
 */
#include "game/meta/dailylogin/DailyLoginController.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "game/ui/worldmap/CommonDataReferenceProvider.h"

#include <cmath>
#include <exception>

namespace DailyLoginReward {

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

/// The timer service's clock; offline while the service has no clock yet.
DateTime NowOf(bool& online) {
    online = false;
    auto timers = TimerFramework::TimerManager::instance.TryGet();
    if (!timers) return DateTime();
    try {
        return timers->Now(online);
    } catch (const InvalidOperationError&) {
        online = false;
        return DateTime();
    }
}

Ref<ResturantScreenController> Hub() {
    auto link = UILink::instance.TryGet();
    return link ? link->resturant : Ref<ResturantScreenController>();
}

} // namespace

// Half a minute short of a full day already counts: 1439.5 rounds to 1440, the even neighbour, and
// meets MinutesPerDay, while 1439.4 gives 1439.
long long DailyLoginController::RoundedMinutes(DateTime from, DateTime now) {
    return static_cast<long long>(std::nearbyint((now - from).TotalMinutes()));
}

void DailyLoginController::OnRemoteFetchComplete() {
    IsRemoteConfigFetched = true;
    QelDebug::Log(Format("IsRemoteConfigFetched: {0}", TrueFalse(IsRemoteConfigFetched)), DailyLoginData::QelCategory);
}

// The status argument is ignored, so whatever result is reported opens this gate, and nothing in
// the class closes it again.
void DailyLoginController::OnCloudDataSync(int) {
    IsCloundSyncDone = true;
    QelDebug::Log(Format("IsCloundSyncDone: {0}", TrueFalse(IsCloundSyncDone)), DailyLoginData::QelCategory);
}

void DailyLoginController::OpenDailyLoginPopup() {
    PopupOpenChecker();
}

void DailyLoginController::PopupOpenChecker() {
    bool online = false;
    const DateTime now = NowOf(online);
    const auto references = CommonDataReferenceProvider::instance.TryGet();
    // Loaded afresh on each arrival, even when the gates below then stop. Repeated days that
    // SetRewardData appended to the previous calendar go away with it instead of piling up.
    DailyLoginData.DailyReward = DailyLoginData::LoadBuiltInCalendar(
        references ? references->dailyReward : CommonDataReferenceProvider::BuiltInDailyReward);
    QelDebug::Log(Format("isOnline: {0}", TrueFalse(online)), DailyLoginData::QelCategory);
    QelDebug::Log(Format("IsRemoteConfigFetched: {0}", TrueFalse(IsRemoteConfigFetched)), DailyLoginData::QelCategory);
    QelDebug::Log(Format("IsCloundSyncDone: {0}", TrueFalse(IsCloundSyncDone)), DailyLoginData::QelCategory);
    if (!online || !IsRemoteConfigFetched || !IsCloundSyncDone) return;
    CheckAndSetData();
    if (RoundedMinutes(DailyLoginData.LastDateTime, now) >= MinutesPerDay || DailyLoginData.IsCollectedForToday == 0)
        pendingCheck = RunRoutine(DelayedInit());
}

bool DailyLoginController::IsFirstLogin() const {
    auto provider = DataProvider::instance.TryGet();
    auto player = provider ? provider->GetPlayerData() : nullptr;
    return player && player->DailyRewardIndex == -1;
}

void DailyLoginController::CheckAndSetData() {
    if (IsFirstLogin()) {
        QelDebug::Log("Setting default data for Daily Login Reward", DailyLoginData::QelCategory);
        bool online = false;
        // Two days back makes the first day due at once: 2880 minutes pass the 1440 test, and
        // CheckForNextDay takes the index from -1 to 0. Until that happens, later checks take this
        // branch again.
        DailyLoginData.LastDateTime = NowOf(online).AddMinutes(-2880);
        DailyLoginData.IsCollectedForToday = 0;
        DailyLoginData.LastDayIndex = -1;
        DailyLoginData.SavePrefData();
    } else {
        DailyLoginData.RetreivePrefData();
    }
}

Routine DailyLoginController::DelayedInit() {
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        return flow && flow->isSwitchAnimPending;
    });
    co_await WaitEndOfFrame();
    co_await WaitSeconds(0.5f);
    // A missing popup flow counts as closed. A screen switch begun during this wait is not waited
    // for, which is why Init tests the active screen itself.
    co_await WaitWhile([] {
        auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
        return popups && !popups->IsAllPopupClosed();
    });
    // A tour running over the hub keeps the calendar shut until the next arrival.
    if (UITutorialManager::TourActive()) co_return;
    Init();
}

void DailyLoginController::Init() {
    // Only the newest waiting check is cancelled here; the collected test below keeps an older one that survives
    // from granting the day a second time.
    pendingCheck.Dispose();
    try {
        // Uses the LastDayIndex that CheckAndSetData set before the wait to decide how many days
        // to repeat. A calendar it rejects throws, and the catch ends the attempt with no popup
        // and no day advanced.
        DailyLoginData.SetRewardData();
        DailyLoginData.RetreivePrefData();
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("DailyLoginController.Init Fails : {0}", e.what()));
        return;
    }
    auto remote = DailyLoginData::RemoteData();
    QelDebug::Log(Format("IsFeatureEnable: {0}", TrueFalse(remote && remote->IsFeatureEnable)),
                  DailyLoginData::QelCategory);
    QelDebug::Log("unlock at: " + (remote ? remote->UnlockAt : std::string()), DailyLoginData::QelCategory);
    if (!remote || !remote->IsFeatureEnable) return;
    auto link = GameLink::instance.TryGet();
    if (!link || !link->CheckUnlockWithLevelID(remote->UnlockAt)) return;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow || flow->currentActiveScreen != Screens::Resturant) return;
    // Comes after the gates, so a locked feature or another screen uses up no day. It can also
    // clear the collected mark that the next line tests.
    CheckForNextDay();
    if (DailyLoginData.IsCollectedForToday != 0) return;
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) popups->ShowPopup(popups->dailyLoginPopup);
}

void DailyLoginController::CheckForNextDay() {
    bool online = false;
    const DateTime now = NowOf(online);
    if (RoundedMinutes(DailyLoginData.LastDateTime, now) < MinutesPerDay) return;
    // One step however long the player was away: after three days the index still rises by one,
    // and the next day falls due 24 hours from now.
    DailyLoginData.LastDayIndex += 1;
    DailyLoginData.LastDateTime = now;
    DailyLoginData.IsCollectedForToday = 0;
    DailyLoginData.SavePrefData();
}

void DailyLoginController::PauseHUDUpdateInRestaurantScreen() {
    if (auto hub = Hub()) hub->UnRegisterCoinEffectCallbacks();
}

void DailyLoginController::ResumeHUDUpdateInRestaurantScreen() {
    if (auto hub = Hub()) hub->RegisterCoinEffectCallbacks();
}

void DailyLoginController::UpdateHUDAfterDailyRewardInRestaurantScreen() {
    if (auto hub = Hub()) hub->RefreshHUD();
}

void DailyLoginController::IncreaseDailyBonusDayByTen() {
    auto provider = DataProvider::instance.TryGet();
    // The copy loaded in a controller is untouched, so a SavePrefData before the next read writes
    // the old index back. From -1 the index becomes 9, which ends IsFirstLogin.
    if (auto player = provider ? provider->GetPlayerData() : nullptr) player->DailyRewardIndex += 10;
}

} // namespace DailyLoginReward
