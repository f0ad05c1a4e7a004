/*
 * Declares a kitchen listener whose handlers do no teaching: each writes a short note to the debug
 * log through one static helper. The handlers ignore their arguments, apart from the level result,
 * and the class adds no state of its own.
 */
#pragma once
#include "game/tutorials/controller/TutorialBase.h"

#include <string_view>

/// The first-time food walk-through built on the kitchen listener base. It keeps to debug lines: it registers
/// nothing when it starts, and the guided first orders are taught by `TutorialFoodItem`.
class TutorialFoodFTUE : public TutorialBase {
public:
    void OnGamePaused() override { Note("game paused"); }
    void OnGameResumed() override { Note("game resumed"); }
    // The one handler that also calls the base version; the others replace theirs outright, so
    // base behaviour for those events doesn't run.
    void LevelResult(bool levelResult) override {
        Note("level result");
        TutorialBase::LevelResult(levelResult);
    }
    void OnOrderGivenCallbak(Ref<CustomerControl>) override { Note("order given"); }
    void OnCustomerServedCallback(Ref<CustomerControl>) override { Note("customer served"); }
    void OnCustomerExitedOutOfPatienceCallback(Ref<CustomerControl>) override { Note("out of patience"); }
    void OnCustomerExitedCallback(Ref<CustomerControl>) override { Note("customer exited"); }
    void OnOrderServedCallback(CustomerControl::CustomerFoodData, Shared<Order>) override { Note("order served"); }
    void OnStationInteracted(StationFoodData, Process) override { Note("station interacted"); }
    void OnFoodCreated(StationFoodData) override { Note("food created"); }
    void OnStationClicked(Ref<ABaseStation>) override { Note("station clicked"); }
    void FoodItemPickedUp(Ref<StationControl>, Ref<Food>) override { Note("food picked up"); }
    void ItemTrashed(Ref<StationControl>, Ref<Food>) override { Note("item trashed"); }
    void FoodItemBurned(Ref<StationControl>) override { Note("food burned"); }

    AUTHORED(TutorialFoodFTUE)

protected:
    // The empty body takes the place of the inherited start-up work. Removing this override would
    // let the base version run again.
    void Start() override {}

private:
    static void Note(std::string_view what);
};
