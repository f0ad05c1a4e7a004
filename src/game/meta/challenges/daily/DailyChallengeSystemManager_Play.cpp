// The card's play button: the kitchen where the challenge can be played, in this restaurant or another.
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/persistence/DataProvider.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/meta/challenges/daily/DailyChallengeScreen.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/loading/TransitionHandler.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"

namespace DailyChallengeSystem {

namespace {

// Without a screen flow this is false, so the routines waiting on it go on at once instead of
// hanging.
bool SwitchPending() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    return flow && flow->isSwitchAnimPending;
}

/// Where the jump leads once the restaurant is on screen.
void OpenDestination() {
    // Both routines end here. The destination is read from the shared link at this moment, after
    // their waits; a value other than Kitchen or Upgrade opens nothing.
    auto link = UILink::instance.TryGet();
    auto hub = link ? link->resturant.TryGet() : nullptr;
    if (!hub) return;
    if (link->cuisineJumpDestination == CuisineJumpDestination::Kitchen)
        hub->OpenKitchenScreen();
    else if (link->cuisineJumpDestination == CuisineJumpDestination::Upgrade)
        hub->OpenUpgradeScreen();
}

} // namespace

bool DailyChallengeSystemManager::ShowScreenIfChallengeReady(
    std::function<void(std::function<void()>)> cameraToRestaurant) {
    auto manager = instance.TryGet();
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!manager || !flow || !flow->dailyChallengeScreenMainMenu || !manager->IsAnyDailyChallengeCompleted())
        return false;
    // The back screen and the camera step are set before the switch, so both are in place when the
    // challenge screen comes in.
    flow->backScreenElement = flow->resturantScreen;
    if (cameraToRestaurant)
        flow->dailyChallengeScreenMainMenu->cameraMotionBeforeScreenIn = std::move(cameraToRestaurant);
    flow->SwitchToScreen(flow->dailyChallengeScreenMainMenu);
    return true;
}

// Leads the player to a kitchen and marks no progress, whatever the name suggests. The route
// depends on `completeIn`; the slot serves just the analytics at the end.
void DailyChallengeSystemManager::CompleteChallenge(int slot, const std::string& completeIn) {
    auto link = UILink::instance.TryGet();
    auto provider = DataProvider::instance.TryGet();
    if (!link || !provider) return;
    link->cuisineJumpDestination = CuisineJumpDestination::Kitchen;
    std::string current = provider->GetCurrentCuisineID();
    std::string target;
    bool sameCuisine = false;
    // A restaurant on the link means the player is in one already and may stay. If the current
    // cuisine is the highest unlocked one, the highest rule resolves to the current ID and nothing
    // is loaded; if a higher one is unlocked, that becomes the target.
    if (link->resturant) {
        if (completeIn == GameEventsManager::any || completeIn == current)
            sameCuisine = true;
        else if (completeIn == GameEventsManager::completeInHighest) {
            target = provider->GetHighestUnlockedCuisineID();
            sameCuisine = target == current;
        } else
            target = completeIn;
    } else {
        // Without a restaurant a scene must be loaded even when the target is the current cuisine,
        // so `sameCuisine` stays false. The rule for any cuisine needs a definite ID here and
        // takes the last played.
        target = completeIn == GameEventsManager::any                 ? provider->GetLastPlayedCuisineID()
                 : completeIn == GameEventsManager::completeInHighest ? provider->GetHighestUnlockedCuisineID()
                                                                      : completeIn;
        Debug2::LogColRed(target);
    }
    if (sameCuisine) {
        StartRoutine(SameCuisineComplete());
    } else {
        int world = 0, cuisine = 0;
        // An ID that cannot be turned into numbers ends the call before the cuisine, the next
        // scene or the analytics are touched.
        if (!provider->ConvertGivenCuisineIDToNumber(target, world, cuisine)) return;
        // Playing a challenge of a cuisine makes it current, which unlocks it.
        provider->ChangeCurrentCuisine(world, cuisine);
        if (provider->transitionHandler) provider->transitionHandler->SetNextScene(SCENETYPE::GAME, world, cuisine);
        if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
        UI::SceneSwitch::ifSwitchingToGameScene = true;
        if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) flow->SwitchToScreen(flow->assetLoaderScreen);
        StartRoutine(OtherCuisineComplete());
    }
    // Fired for both routes once the routine is started, without waiting for the kitchen to open.
    // The range check gives a slot outside the active list an empty reward key.
    AnalyticsMediator::Fire_Daily_Challenge_Continue(
        GetName(slot), GetDifficulty(slot),
        slot >= 0 && slot < activeChallengesRaw.Count() ? activeChallengesRaw[slot].rewardKey : std::string());
}

Routine DailyChallengeSystemManager::SameCuisineComplete() {
    if (auto link = UILink::instance.TryGet())
        if (auto screen = link->dailyChallenge.TryGet()) screen->Close();
    co_await WaitWhile([] { return SwitchPending(); });
    OpenDestination();
}

Routine DailyChallengeSystemManager::OtherCuisineComplete() {
    co_await WaitWhile([] { return SwitchPending(); });
    auto link = UILink::instance.TryGet();
    if (!link || (link->cuisineJumpDestination != CuisineJumpDestination::Kitchen &&
                  link->cuisineJumpDestination != CuisineJumpDestination::Upgrade))
        co_return;
    // The link and the hub are looked up anew in each test, since the load can replace them. A hub
    // that is set but not yet active keeps the routine waiting.
    co_await WaitUntil([] {
        auto now = UILink::instance.TryGet();
        return now && now->resturant && now->resturant->ObjectRef()->ActiveInHierarchy();
    });
    OpenDestination();
}

} // namespace DailyChallengeSystem
