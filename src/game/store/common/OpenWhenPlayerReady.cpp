#include "game/store/common/OpenWhenPlayerReady.h"

#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"

REGISTER(OpenWhenPlayerReady)

void OpenWhenPlayerReady::Start() {
    StartRoutine(Open());
}

Routine OpenWhenPlayerReady::Open() {
    co_await WaitUntil([] {
        return DataProvider::instance && DataProvider::instance->economy && DataProvider::instance->remoteDataHandler &&
               TimerFramework::TimerManager::instance;
    });
    // A scene tried on its own has no start-up sequence: it tells the timer service itself, so that the saved
    // timers load before the screen reads them.
    auto timers = TimerFramework::TimerManager::instance;
    if (!startTimers) {
        if (target) target->SetActive(true);
        co_return;
    }
    if (!timers->IsInitialized()) {
        timers->OnRemoteDataFetch(false);
        timers->ProjectInitDone();
    }
    co_await WaitUntil([] {
        auto service = TimerFramework::TimerManager::instance;
        return service && service->IsInitialized();
    });
    if (target) target->SetActive(true);
}
