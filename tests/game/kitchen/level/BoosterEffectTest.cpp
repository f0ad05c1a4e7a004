#include "game/kitchen/customers/CustomerFixture.h"
#include "game/kitchen/level/BaseBooster.h"

/// The combo-bar boosters on real seats: one seat with a guest who has ordered, one empty.
class BoosterEffectTest : public CustomerTest {
protected:
    BoosterEffectTest() {
        ordered = AddSeat("Ordered");
        empty = AddSeat("Empty");
        Seat(ordered, {"Fish"});
    }
    List<Ref<CustomerControl>> All() { return {ordered, empty}; }

    Ref<CustomerControl> ordered, empty;
};

TEST_F(BoosterEffectTest, OnlySeatsWithAnOrderMakeABoosterValid) {
    PatienceFeeze freeze;
    EXPECT_TRUE(freeze.isTriggerValid(All()));
    EXPECT_FALSE(freeze.isTriggerValid({empty})) << "an empty seat";
    ordered->isOrderSet = false;
    EXPECT_FALSE(freeze.isTriggerValid(All())) << "a guest still reading the menu";
}

TEST_F(BoosterEffectTest, AFreezeStopsThePatienceAfterItsDelayForTheRestOfItsSeconds) {
    PatienceFeeze freeze;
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

TEST_F(BoosterEffectTest, ARefillFillsThePatienceAgain) {
    auto& patience = *ordered->patienceHandler;
    patience.SetUIValue(30);
    PatienceRefill refill;
    refill.freezTime = 3;
    refill.TriggerPowerUp(All());
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(patience.GetCurrentPatience(), 100);
    EXPECT_TRUE(patience.IsPatiencePaused());
}
