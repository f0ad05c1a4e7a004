/*
 * Start subscribes OnLevelStarted, which reads the remote switch and hooks each grill to one of
 * two handlers. The pick-up handler goes through a routine to the syrup station; the placement
 * handler edits the steps of the loaded tutorials in place. HideTutorialHand stands apart and
 * reads the switch for itself.
 */
#include "game/tutorials/hints/SkipMapleHotFixController.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/tutorials/data/Tutorial.h"
#include "game/tutorials/hints/TutorialDTFood.h"
#include "game/tutorials/scripted/TutorialFoodItem.h"

REGISTER(SkipMapleHotFixController)

bool SkipMapleHotFixController::enableMapleSyrupAutoApply() {
    // Each link may be null; any gap in the chain counts as the switch being off.
    auto provider = DataProvider::instance;
    auto remote = provider ? provider->remoteDataHandler : nullptr;
    auto controls = remote && remote->GetRemoteData() ? remote->GetFunctionalityControls() : nullptr;
    return controls && controls->mapleSyrupHotfix151Enable;
}

void SkipMapleHotFixController::Start() {
    if (auto game = GameManager::instance)
        game->RegisterLevelStartedCallback(Delegate<>(this, &SkipMapleHotFixController::OnLevelStarted));
}

void SkipMapleHotFixController::OnLevelStarted() {
    bool autoApply = enableMapleSyrupAutoApply();
    for (const auto& grill : {grillStation1, grillStation2}) {
        if (!grill) continue;
        if (autoApply) {
            Delegate<Ref<StationControl>, Ref<Food>> picked(this, &SkipMapleHotFixController::OnFoodItemPickedup);
            // Unregistering first keeps one registration per grill when the same grill sees
            // several level starts.
            grill->UnRegisterItemPickedUpCallbackNew(picked);
            grill->RegisterItemPickedUpCallbackNew(picked);
        } else {
            Delegate<Ref<StationControl>> placed(this, &SkipMapleHotFixController::OnFoodPlacedOnStaiton);
            grill->UnRegisterItemPlacedCallback(placed);
            grill->RegisterItemPlacedCallback(placed);
        }
    }
}

void SkipMapleHotFixController::OnFoodItemPickedup(Ref<StationControl>, Ref<Food> food) {
    // Burnt food is left out, so taking it off to throw it away does not set off the syrup
    // station.
    if (food && food->foodStatus != FoodState::Burn && MapleStation) StartRoutine(TriggerSyrupStationAfterDelay());
}

Routine SkipMapleHotFixController::TriggerSyrupStationAfterDelay() {
    co_await WaitEndOfFrame();
    // Tested again after the wait, because the station may have gone since the routine was
    // started.
    if (MapleStation) MapleStation->MapleSkipHotfixProcess();
}

void SkipMapleHotFixController::OnFoodPlacedOnStaiton(Ref<StationControl>) {
    // The switch is read again at each placement, so turning it on during a level leaves this
    // handler idle.
    if (enableMapleSyrupAutoApply()) return;
    DisableTutorialSkipSteps(vanillaMaple);
    DisableTutorialSkipSteps(vanillaMapleChocolate);
}

void SkipMapleHotFixController::DisableTutorialSkipSteps(const std::string& tutorialId) {
    if (!tutorialFoodItemRef || !tutorialFoodItemRef->IsEnabled()) return;
    try {
        for (const auto& tutorial : tutorialFoodItemRef->_recipeTutorialAssetsList) {
            if (!tutorial || tutorial->tutorialName != tutorialId) continue;
            // The references change the listed tutorial itself, so the flags stay cleared for
            // later showings; the search ends at the first tutorial of that name.
            for (auto& step : tutorial->stepsList)
                for (auto& subStep : step.stepTextAndPositions)
                    subStep.skipSteps = false;
            return;
        }
    } catch (const std::exception& error) {
        QelDebug::LogError(Format(" HotFix 1.5.1 skip steps tutorial not found -> {0}", error.what()));
    }
}

void SkipMapleHotFixController::HideTutorialHand() {
    if (enableMapleSyrupAutoApply() && tutorialDTFood) tutorialDTFood->HideTutorialHand();
}
