/*
 * Checks the patience boosters and the timed guest effects on two real seats, one with a guest who
 * has ordered and one empty. A booster is handed the seats and acts on the patience of those with
 * an order. The level can hold that same patience on its own account, and two tests let a freeze
 * and a hold overlap, with either one ending first. Checks are placed shortly before and after
 * each expected change, counted in seconds from the trigger.
 */
#include "engine/animation/particles/ParticleSystem.h"
#include "game/kitchen/customers/CustomerFixture.h"
#include "game/kitchen/level/BaseBooster.h"

#include <functional>

/// The combo-bar boosters on real seats: one seat with a guest who has ordered, one empty.
class BoosterEffectTest : public CustomerTest {
protected:
    BoosterEffectTest() {
        ordered = AddSeat("Ordered");
        empty = AddSeat("Empty");
        Seat(ordered, {"Fish"});
    }
    List<Ref<CustomerControl>> All() { return {ordered, empty}; }
    /// The ordered guest's patience, falling, frozen for `seconds` and held by the level one second in, as a lesson
    /// does that takes the screen then.
    PatienceHandler& HeldOneSecondIntoAFreeze(float seconds) {
        auto& patience = *ordered->patienceHandler;
        // The patience has to be falling for these tests to mean anything: without decay, a pause
        // that failed would leave the value unchanged too.
        patience.patienceDecayRate = 10;
        // The booster is a local and is gone when the helper returns. The running freeze therefore
        // has to live on the guest's side, not in this object.
        PatienceFeeze freeze;
        freeze.freezTime = seconds;
        freeze.TriggerPowerUp(All());
        // One second is past the freeze delay of 0.5 s, so the patience is already frozen when the
        // level's hold comes on top.
        RunSeconds(1);
        patience.HoldForLevel();
        return patience;
    }

    Ref<CustomerControl> ordered, empty;
};

TEST_F(BoosterEffectTest, OnlySeatsWithAnOrderMakeABoosterValid) {
    PatienceFeeze freeze;
    EXPECT_TRUE(freeze.isTriggerValid(All()));
    EXPECT_FALSE(freeze.isTriggerValid({empty})) << "an empty seat";
    // The guest is still seated; clearing this flag alone makes the booster invalid.
    ordered->isOrderSet = false;
    EXPECT_FALSE(freeze.isTriggerValid(All())) << "a guest still reading the menu";
}

TEST_F(BoosterEffectTest, AFreezeStopsThePatienceAfterItsDelayForTheRestOfItsSeconds) {
    PatienceFeeze freeze;
    // The 5 s count from the trigger and include the delay, so the pause lasts from 0.5 s to 5 s.
    // The checks fall at 0.3, 0.7, 4.7 and 5.3 s.
    freeze.freezTime = 5;
    freeze.TriggerPowerUp(All());
    auto& patience = *ordered->patienceHandler;
    RunSeconds(0.3f);
    EXPECT_FALSE(patience.IsPatiencePaused()) << "the pause waits for the freeze delay of 0.5 s";
    RunSeconds(0.4f);
    EXPECT_TRUE(patience.IsPatiencePaused());
    EXPECT_FALSE(empty->patienceHandler->IsPatiencePaused());
    RunSeconds(4);
    EXPECT_TRUE(patience.IsPatiencePaused());
    RunSeconds(0.6f);
    EXPECT_FALSE(patience.IsPatiencePaused()) << "4.5 s of pause in all";
}

TEST_F(BoosterEffectTest, AFreezeThatEndsWhileTheLevelHoldsTheGuestLeavesThePatienceHeld) {
    auto& patience = HeldOneSecondIntoAFreeze(2);
    float held = patience.GetCurrentPatience();
    // The helper stops 1 s into a freeze of 2 s, so the freeze ends 1 s into this run while the
    // hold is still on. The end of the freeze must not lift the hold.
    RunSeconds(3);
    EXPECT_TRUE(patience.IsPatiencePaused()) << "the freeze ended under a lesson";
    EXPECT_FLOAT_EQ(patience.GetCurrentPatience(), held);
    patience.ReleaseForLevel();
    RunSeconds(0.5f);
    EXPECT_LT(patience.GetCurrentPatience(), held) << "the release lets the patience fall again";
}

TEST_F(BoosterEffectTest, AReleaseBeforeTheFreezeEndsLetsTheFreezeRunOn) {
    auto& patience = HeldOneSecondIntoAFreeze(5);
    // The release comes 2 s into the freeze of 5 s. The check at 4 s still finds the patience
    // frozen, and the one at 5.5 s finds it falling.
    RunSeconds(1);
    patience.ReleaseForLevel();
    float frozen = patience.GetCurrentPatience();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(patience.GetCurrentPatience(), frozen) << "the freeze has 3 s to go";
    RunSeconds(1.5f);
    EXPECT_FALSE(patience.IsPatiencePaused());
    EXPECT_LT(patience.GetCurrentPatience(), frozen);
}

TEST_F(BoosterEffectTest, ARefillFillsThePatienceAgain) {
    auto& patience = *ordered->patienceHandler;
    // Starting from 30 makes the refill to 100 visible. After 0.5 s the refill's 3 s are still
    // running, so the patience is paused at the full value.
    patience.SetUIValue(30);
    PatienceRefill refill;
    refill.freezTime = 3;
    refill.TriggerPowerUp(All());
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(patience.GetCurrentPatience(), 100);
    EXPECT_TRUE(patience.IsPatiencePaused());
}

TEST_F(BoosterEffectTest, TheSelfieAndCandyEffectsShowForTheirTimeAndHideOnTheExit) {
    ordered->selfieVFX = Object::Create("Selfie", ordered->ObjectRef())->AddComponent<ParticleSystem>();
    ordered->candyVFX = Object::Create("Candy", ordered->ObjectRef())->AddComponent<ParticleSystem>();
    struct Case {
        const char* name;
        std::function<void()> show;
        Ref<ParticleSystem> effect;
        float on, off; // seconds after the call
    };
    // The two delayed calls count their time differently. The selfie's delay is part of its 3 s,
    // so it shows from 0.5 to 3 s, while the candy's delay comes on top of its 1 s, so it shows
    // from 0.2 to 1.2 s.
    Case cases[] = {
        {"selfie at once", [&] { ordered->ShowSelfieVFX(2); }, ordered->selfieVFX, 0, 2},
        {"candy at once", [&] { ordered->ShowCandyVFX(1); }, ordered->candyVFX, 0, 1},
        {"selfie after the freeze delay", [&] { ordered->ShowSelfieVFXWithDelay(3); }, ordered->selfieVFX, 0.5f, 3},
        {"candy after the refill delay", [&] { ordered->ShowCandyVFXWithDelay(1); }, ordered->candyVFX, 0.2f, 1.2f},
    };
    for (auto& c : cases) {
        // The cases share two effects, so each starts by hiding its own.
        c.effect->object().SetActive(false);
        c.show();
        Engine::RunFrame(0.01f);
        EXPECT_EQ(c.effect->object().ActiveSelf(), c.on == 0) << c.name;
        // Looks 0.1 s after the start, 0.1 s before the end and 0.2 s after the end. For the
        // delayed selfie that is at about 0.6, 2.9 and 3.2 s.
        RunSeconds(c.on + 0.1f);
        EXPECT_TRUE(c.effect->object().ActiveSelf()) << c.name;
        RunSeconds(c.off - c.on - 0.2f);
        EXPECT_TRUE(c.effect->object().ActiveSelf()) << c.name;
        RunSeconds(0.3f);
        EXPECT_FALSE(c.effect->object().ActiveSelf()) << c.name;
    }
    ordered->ShowSelfieVFXWithDelay(5);
    // After 1 s the effect is past its delay and has 4 s to go, so it can be hidden by nothing but
    // the exit.
    RunSeconds(1);
    ordered->ExitCustomer(EXITCONDITION::OUTOFPATIENCE);
    EXPECT_FALSE(ordered->selfieVFX->object().ActiveSelf()) << "every exit hides the effects";
}
