/*
 * Checks how each customer type changes the opening of orders, the handling of patience and coins,
 * and the moment of leaving. Most tests follow one path: set fields on the fixture's shared
 * `type`, seat a customer with a list of order names, put food in a hand, call
 * `OnThisStationReached`, then read the seat's state. Since `type` is shared by the seats of a
 * test, it has to be set before the customer it is meant for is seated. Orders are checked by name
 * through the seat's holder, and the picture in the bubble through its item slots, sampled over
 * time where it changes by itself.
 */
#include "CustomerFixture.h"

#include "base/Random.h"

namespace {

// A food's process is the set of stations it has passed, joined as flags. In these tests Station01
// alone serves a "Fish" order, and each further dish adds one station.
constexpr Stations GrilledFishProcess = Stations::Station01 | Stations::Station02;
constexpr Stations LemonFishProcess = Stations::Station01 | Stations::Station02 | Stations::Station03;

class CustomerTypesTest : public CustomerTest {
protected:
    List<std::string> OpenOrders(const Ref<CustomerControl>& seat) {
        List<std::string> out;
        for (const auto& order : seat->holder->GetCurrentOrders())
            out.Add(order->orderName);
        return out;
    }

    /// The slot indices that show their food, as one text: "0", "-" when none does, "012" when all do.
    std::string Showing(const Ref<CustomerControl>& seat) {
        std::string out;
        for (int i = 0; i < seat->holder->itemSlots.Count(); ++i) {
            auto& slot = seat->holder->itemSlots[i];
            // Both conditions count: a slot can be active and still hidden. With three active
            // slots and only slot 1 hidden, the text is "02".
            if (slot->object().ActiveSelf() && !slot->hidden) out += std::to_string(i);
        }
        return out.empty() ? "-" : out;
    }

    /// What the bubble shows, sampled every 0.25 s for `seconds`, repeats dropped.
    List<std::string> Watch(const Ref<CustomerControl>& seat, float seconds) {
        List<std::string> seen;
        // Time runs before each sample, so the first one is taken at 0.25 s, and 10.5 s gives 42
        // samples. A state shorter than 0.25 s can fall between two samples.
        for (float t = 0; t < seconds; t += 0.25f) {
            RunSeconds(0.25f, 0.05f);
            auto now = Showing(seat);
            // Only neighbouring repeats are dropped, so the "-" between two reveals is kept each
            // time it comes back.
            if (seen.Count() == 0 || seen.back() != now) seen.Add(now);
        }
        return seen;
    }
};

TEST_F(CustomerTypesTest, ALoyalCustomerTakesAnyReadyFoodInPlaceOfItsFirstOrder) {
    Play(GOALTYPE::SERVECUSTOMERS, 5);
    type.customerTypeName = CustomerType::LOYAL;
    auto seat = AddSeat();
    Seat(seat, {"Fish", "GrilledFish"});
    // Three stations match neither open order, so only the loyal rule can explain why "Fish" is
    // taken off the list.
    auto food = GiveHand(0, LemonFishProcess, 12);
    food->foodStatus = FoodState::ReadyToServe;
    seat->OnThisStationReached();
    EXPECT_EQ(OpenOrders(seat), (List<std::string>{"GrilledFish"}));
    EXPECT_EQ(seat->OrderCollectionDAta.allfoodRawCost.GetStoredValue(), 12) << "the served food's own value";
    EXPECT_FALSE(seat->isExiting);

    // The counter-check: the same food in the same state is brought to a normal customer, whose
    // order must stay open.
    type.customerTypeName = CustomerType::NORMAL;
    auto plain = AddSeat("Plain");
    Seat(plain, {"Fish"});
    GiveHand(0, LemonFishProcess, 12)->foodStatus = FoodState::ReadyToServe;
    plain->OnThisStationReached();
    EXPECT_EQ(OpenOrders(plain), (List<std::string>{"Fish"})) << "others take only what they ordered";
}

TEST_F(CustomerTypesTest, AnOrderForgettingCustomerRevealsItsOrdersOneAtATime) {
    type.customerTypeName = CustomerType::ORDERFORGETTING;
    type.initialShowDuration = 2;
    type.initialHideDuration = 1;
    type.revealDuration = 1;
    type.hideDuration = 1;
    auto seat = AddSeat();
    seat->CreateCustomer(CustomerData{}, type, {"Fish", "GrilledFish", "LemonFish"}, 0, true);
    // After a short lead-in "-", all orders show for 2 s and hide for 1 s, then single orders show
    // and hide for 1 s each. The second "0" ends 10 s after the lead-in, so 10.5 s of watching
    // reaches the last "-" but not the next "1".
    EXPECT_EQ(Watch(seat, 10.5f), (List<std::string>{"-", "012", "-", "0", "-", "1", "-", "2", "-", "0", "-"}));

    // At random the same order never shows twice in a row.
    Random::Seed(7);
    type.randomShow = true;
    auto other = AddSeat("Random");
    other->CreateCustomer(CustomerData{}, type, {"Fish", "GrilledFish", "LemonFish"}, 0, true);
    // Steps past the 2 s opening show of all orders, so that the samples below are of single
    // reveals.
    RunSeconds(3);
    auto seen = Watch(other, 30);
    List<std::string> shown;
    // With the gaps taken out, an order revealed twice running would stand next to itself in this
    // list.
    for (const auto& s : seen)
        if (s != "-") shown.Add(s);
    // One reveal and one gap take 2 s, so 30 s holds about 15 reveals. The minimum keeps the loop
    // below from passing on an empty or very short list.
    ASSERT_GE(shown.Count(), 10);
    for (int i = 1; i < shown.Count(); ++i)
        EXPECT_NE(shown[i], shown[i - 1]) << i;

    // The same seat is used again, to show that the hide-and-reveal cycle ends with its customer.
    // Were it still running, 6 s of watching would record more than the one change to "01".
    other->ExitCustomer(EXITCONDITION::OUTOFPATIENCE);
    RunSeconds(8);
    type.customerTypeName = CustomerType::NORMAL;
    other->CreateCustomer(CustomerData{}, type, {"Fish", "GrilledFish"}, 1, true);
    EXPECT_EQ(Watch(other, 6), (List<std::string>{"-", "01"})) << "the next customer's orders stay in sight";
}

TEST_F(CustomerTypesTest, AFunCustomerLeavingServedRaisesEverySeatsPatience) {
    Play(GOALTYPE::SERVECUSTOMERS, 5);
    auto a = AddSeat("A");
    auto b = AddSeat("B");
    type.patienceRegainVal = 20;
    Seat(a, {"GrilledFish"});
    Seat(b, {"GrilledFish"});
    // Set only after A and B are seated, so that the new seat alone gets the fun type.
    type.customerTypeName = CustomerType::FUNCUSTOMER;
    auto fun = AddSeat("Fun");

    struct Case {
        float funPatience;
        float a, b;
    } cases[] = {{100, 130, 170}, {50, 50, 90}};
    for (auto c : cases) {
        Seat(fun, {"Fish"});
        // Set anew in each round, because the serve in the round before has raised both values.
        a->patienceHandler->SetUIValue(30);
        b->patienceHandler->SetUIValue(70);
        // Only A is paused, so the later check on A proves that the serve resumed it.
        a->patienceHandler->ForcePausePatience();
        fun->patienceHandler->SetUIValue(c.funPatience);
        GiveHand(0, Stations::Station01, 4);
        fun->OnThisStationReached();
        EXPECT_FLOAT_EQ(a->patienceHandler->currentPatienceValue, c.a) << c.funPatience;
        EXPECT_FLOAT_EQ(b->patienceHandler->currentPatienceValue, c.b) << c.funPatience;
        EXPECT_FALSE(a->patienceHandler->IsPatiencePaused()) << "every seat resumes";
        // Empties the fun seat so the next case can seat a new customer there.
        fun->ResetCustomer();
    }
}

TEST_F(CustomerTypesTest, ASpecialCustomersLastServeFillsEveryonesPatience) {
    Play(GOALTYPE::SERVECUSTOMERS, 5);
    auto other = AddSeat("Other");
    Seat(other, {"GrilledFish"});
    other->patienceHandler->SetUIValue(10);
    type.customerTypeName = CustomerType::SPECIAL;
    auto special = AddSeat("Special");
    // Two orders are needed to tell the last serve from an earlier one: the first leaves the other
    // seat at 10, the second lifts it to 100.
    Seat(special, {"Fish", "Fish"});
    GiveHand(0, Stations::Station01, 4);
    special->OnThisStationReached();
    EXPECT_FLOAT_EQ(other->patienceHandler->currentPatienceValue, 10) << "not before its last order";
    GiveHand(0, Stations::Station01, 4);
    special->OnThisStationReached();
    EXPECT_FLOAT_EQ(other->patienceHandler->currentPatienceValue, 100);
    EXPECT_TRUE(special->isExiting);
}

TEST_F(CustomerTypesTest, APickyCustomerSwitchesToItsOtherOrdersOnceThenLeaves) {
    Play(GOALTYPE::SERVECUSTOMERS, 5);
    type.customerTypeName = CustomerType::PICKYCUSTOMER;
    // A patience of 100 falling by 20 a second lasts about 5 s, and the waits below are built on
    // that. After 2 + 4.5 s the first timer has run out and the second stands near 70; 6 s more
    // ends the second one too.
    type.rateOfPatienceDecay = 20;
    auto seat = AddSeat();
    auto back = Object::Create("TimerBack", seat->ObjectRef())->AddComponent<SpriteRenderer>();
    // The background's height of 2 is the full bar. The filler is expected at patience / 100 * 2,
    // so a patience of 60 gives 1.2.
    back->size = {0.4f, 2};
    auto filler = Object::Create("TimerFill", seat->ObjectRef())->AddComponent<SpriteRenderer>();
    seat->timerBGImage = back;
    seat->timerFillerImage = filler;
    // Counts customers who leave out of patience. It must read 1 after two run-outs, which shows
    // that the switch to the other orders did not raise the callback.
    int leftAngry = 0;
    seat->RegisterCustomerOutOfPatienceCallback(Delegate<Ref<CustomerControl>>([&](auto) { ++leftAngry; }));

    Seat(seat, {"Fish", "GrilledFish", "LemonFish"});
    EXPECT_EQ(OpenOrders(seat), (List<std::string>{"Fish"}));
    EXPECT_TRUE(filler->object().ActiveSelf());
    RunSeconds(2);
    EXPECT_NEAR(filler->size.y, seat->patienceHandler->currentPatienceValue / 100 * 2, 0.05f);

    RunSeconds(4.5f);
    EXPECT_EQ(OpenOrders(seat), (List<std::string>{"GrilledFish", "LemonFish"}));
    EXPECT_FALSE(seat->isExiting);
    EXPECT_GT(seat->patienceHandler->currentPatienceValue, 50) << "a fresh timer for the new orders";
    EXPECT_TRUE(filler->object().ActiveSelf());
    RunSeconds(6);
    EXPECT_EQ(leftAngry, 1);
    EXPECT_FALSE(filler->object().ActiveSelf());

    // With nothing else to ask for, it leaves at the first run-out instead of staying for good.
    RunSeconds(5);
    Seat(seat, {"Fish"});
    RunSeconds(6.5f);
    EXPECT_EQ(leftAngry, 2);
}

TEST_F(CustomerTypesTest, ATipIgnorantCustomerKeepsTheTableUntilItLeaves) {
    Play(GOALTYPE::COINS, 500);
    auto seat = AddSeat();
    // Stands for the coins an earlier customer left on the table, shown before the tip-ignoring
    // customer sits down.
    seat->currentCost.AddVal(25);
    seat->ShowCoins();
    type.customerTypeName = CustomerType::TIPIGNORANT;
    // Keeps a tip out of the sum, so the amount collected at the end can be compared exactly.
    type.happyTipMul = 0;
    Seat(seat, {"Fish"});
    ASSERT_TRUE(seat->isTipIgnoreTypeActive);

    // Tap, swipe and direct collection are each tried while the flag is set, and none of them may
    // pay out the 25.
    seat->OnInputAccepted();
    seat->OnSwiped();
    seat->CollectCoin();
    EXPECT_EQ(chef->newDestination.size(), 1u) << "a tap sends the chef";
    EXPECT_EQ(rules->levelData.coins.value, 0);

    GiveHand(0, Stations::Station01, 12);
    seat->OnThisStationReached();
    EXPECT_FALSE(seat->isTipIgnoreTypeActive);
    seat->CollectCoin();
    // A total of 12 rather than 37 shows that the 25 was dropped, not merely held back.
    EXPECT_EQ(rules->levelData.coins.value, 12) << "the earlier customer's coins are lost";
}

TEST_F(CustomerTypesTest, AYetiMovesOnToItsOtherOrdersOnlyAfterItsContentAdvancesIt) {
    Play(GOALTYPE::SERVECUSTOMERS, 5);
    type.customerTypeName = CustomerType::YETTICUSTOMER;
    auto seat = AddSeat();
    Seat(seat, {"Fish", "GrilledFish", "NULL", "LemonFish"});
    EXPECT_EQ(OpenOrders(seat), (List<std::string>{"Fish"}));
    GiveHand(0, Stations::Station01, 4);
    seat->OnThisStationReached();
    EXPECT_TRUE(seat->isExiting) << "left alone, a yeti leaves after its first order";

    // Gives the first yeti time to leave before its seat is filled again.
    RunSeconds(8);
    // Has to be registered before the yeti is seated. This is the one difference in setup that
    // lets the second visit go on past its first order.
    seat->onYetiSeated.AddPersistent("CustomerControl.YetiAdvance", seat->ObjectRef());
    Seat(seat, {"Fish", "GrilledFish", "NULL", "LemonFish"});
    seat->patienceHandler->SetUIValue(70);
    GiveHand(0, Stations::Station01, 4);
    seat->OnThisStationReached();
    EXPECT_FALSE(seat->isExiting);
    EXPECT_EQ(OpenOrders(seat), (List<std::string>{"GrilledFish", "LemonFish"}));
    // The value goes from 70 to 90, a gain of 20, where a plain reset would have given 100.
    EXPECT_NEAR(seat->patienceHandler->currentPatienceValue, 90, 0.5f) << "its remembered patience and the refill";
    // One food in each hand, so a single arrival at the seat closes both remaining orders.
    GiveHand(0, GrilledFishProcess, 4);
    GiveHand(1, LemonFishProcess, 4);
    seat->OnThisStationReached();
    EXPECT_TRUE(seat->isExiting);
    // The two visits count once each, although the second one took three dishes.
    EXPECT_EQ(rules->levelData.servedCustomers, 2);
}

TEST_F(CustomerTypesTest, KindsWithoutOpeningRulesOpenAsPlainCustomers) {
    for (auto kind : {CustomerType::FRESHFOODONLY, CustomerType::PICKY_CUSTOMER, CustomerType::ANY}) {
        type.customerTypeName = kind;
        auto seat = AddSeat(EnumName(kind));
        Seat(seat, {"Fish", "GrilledFish"});
        EXPECT_EQ(OpenOrders(seat), (List<std::string>{"Fish", "GrilledFish"})) << EnumName(kind);
    }
    // The opening operations of the kinds whose rules lie elsewhere open all orders at once, as a plain one does.
    using Make = void (CustomerControl::*)();
    std::pair<const char*, Make> makes[] = {
        {"loyal", &CustomerControl::MakeLoyalCustomer}, {"indecisive", &CustomerControl::MakeIndecisiveCustomer},
        {"vip", &CustomerControl::MakeVipCustomer},     {"tip ignorant", &CustomerControl::MakeTipIgnorantCustomer},
        {"fun", &CustomerControl::MakeFunCustomer},     {"half patience", &CustomerControl::MakeHalfPatienceCustomer},
    };
    // Starting from a type that opens only its first order makes the effect visible. On a plain
    // seat both orders would already be open and the call would prove nothing.
    type.customerTypeName = CustomerType::PICKYCUSTOMER;
    for (auto [name, make] : makes) {
        auto seat = AddSeat(name);
        Seat(seat, {"Fish", "GrilledFish"});
        ASSERT_EQ(OpenOrders(seat), (List<std::string>{"Fish"})) << name;
        // Cleared so that finding it true afterwards can only come from the operation under test.
        seat->isOrderSet = false;
        ((*seat).*make)();
        RunSeconds(1);
        EXPECT_TRUE(seat->isOrderSet) << name;
        EXPECT_EQ(OpenOrders(seat), (List<std::string>{"Fish", "GrilledFish"})) << name;
    }
}

TEST_F(CustomerTypesTest, TheNextYetiOrderOpensEverythingAfterTheFirstAtOnce) {
    Play(GOALTYPE::SERVECUSTOMERS, 5);
    type.customerTypeName = CustomerType::YETTICUSTOMER;
    auto seat = AddSeat();
    Seat(seat, {"Fish", "GrilledFish", "NULL", "LemonFish"});
    // Called directly with no food delivered, yet the first order counts as served and the rest
    // open, with the "NULL" entry giving no order.
    seat->SendNextYetiCustomerOrder();
    RunSeconds(1);
    EXPECT_TRUE(seat->isOrderServed);
    EXPECT_EQ(OpenOrders(seat), (List<std::string>{"GrilledFish", "LemonFish"}));

    seat->ExitCustomer(EXITCONDITION::OUTOFPATIENCE);
    seat->SendNextYetiCustomerOrder();
    // The flag was true just before the exit, so false means that it was cleared and that this
    // second call did not set it again.
    EXPECT_FALSE(seat->isOrderServed) << "a leaving yeti asks for nothing more";
}

} // namespace

TEST_F(CustomerTypesTest, TheBubbleOpensAndHidesOrdersWithoutTheMenuCard) {
    auto seat = AddSeat();
    Seat(seat, {"Fish"});
    auto& bubble = *seat->holder;
    // Lowered first, so that the 100 expected below can only come from the refresh.
    seat->patienceHandler->SetUIValue(30);
    bubble.RefreshOrder({"GrilledFish", "NoSuchDish", "NULL", "LemonFish"}, type);
    EXPECT_EQ(OpenOrders(seat), (List<std::string>{"GrilledFish", "LemonFish"})) << "a missing name is skipped";
    EXPECT_FLOAT_EQ(seat->patienceHandler->GetCurrentPatience(), 100) << "a fresh patience";
    RunSeconds(0.5f);
    // Two of the four names were skipped, and the remaining dishes fill slots 0 and 1 without a
    // gap.
    EXPECT_EQ(Showing(seat), "01");
    bubble.HideOrder(1);
    EXPECT_EQ(Showing(seat), "0");
    bubble.HideAllOrder();
    EXPECT_EQ(Showing(seat), "-");

    bubble.RefreshOrder({"Fish"}, type);
    // The range takes in index 1 and stops before 3, so the last "Fish" is left out. Filling
    // starts at slot 1, which keeps the "Fish" that the refresh put in slot 0.
    bubble.CheckPicky(1, 3, {"Fish", "GrilledFish", "LemonFish", "Fish"}, type, 1);
    EXPECT_EQ(OpenOrders(seat), (List<std::string>{"Fish", "GrilledFish", "LemonFish"}))
        << "indices 1 and 2 into the slots from 1 on";
}
