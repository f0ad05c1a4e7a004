/*
 * Follows a guest through the kitchen: arrival, order bubble, patience, serving, payment and
 * leaving. Most tests seat a guest with the fixture, put food in the chef's hands and call
 * `OnThisStationReached`, which stands for the chef arriving at the seat. `Play` starts a level
 * where a test reads counts from `rules->levelData`. The arrival tests fill the level's customer
 * group and let the arrival handler choose seats, and the later tests load a seat template or
 * authored measures to check rigs and bubble layout. What spreads over time is awaited with
 * `RunSeconds`, and checks without a wait show what happens at once.
 */
#include "CustomerFixture.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/data/YamlData.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/tutorials/data/Tutorial.h"
#include "support/SourceFile.h"

#include <algorithm>
#include <string>
#include <vector>

// Grilled fish has passed both stations; a hand with `Station01` alone holds plain fish and
// doesn't meet this order.
constexpr Stations GrilledFishProcess = Stations::Station01 | Stations::Station02;

namespace {

TEST_F(CustomerTest, AServedCustomerPaysFoodAndTipLeavesAndItsCoinsAreBanked) {
    Play(GOALTYPE::COINS, 100);
    // This 2 is the flat part of the tip. Patience is still 100, so the happy rate of 0.5 applies
    // to the food's 10: the tip is 5 + 2 = 7 and the total 17.
    rules->levelData.levelTipModifier = 2;
    auto seat = AddSeat();
    List<std::string> events;
    seat->RegisterCustomerServedCallback(Delegate<Ref<CustomerControl>>([&](auto) { events.Add("served"); }));
    seat->RegisterCoinsShownCallback(Delegate<Ref<CustomerControl>>([&](auto) { events.Add("coins"); }));
    Seat(seat, {"GrilledFish", "NULL"});
    ASSERT_TRUE(seat->isOrderOpened());
    // The "NULL" entry is dropped and doesn't count as an order the guest waits for.
    EXPECT_EQ(seat->GetPendingOrderList(), (List<std::string>{"GrilledFish"}));

    GiveHand(0, Stations::Station01, 3); // not what was ordered
    GiveHand(1, GrilledFishProcess, 10);
    seat->OnThisStationReached();
    // The order counts: listeners hear of the serve before they hear of the coins.
    EXPECT_EQ(events, (List<std::string>{"served", "coins"}));
    EXPECT_EQ(seat->currentCost.GetStoredValue(), 17) << "ceil(0.5 * 10 + 10 + 2)";
    EXPECT_EQ(seat->OrderCollectionDAta.tipCost.GetStoredValue(), 7);
    EXPECT_EQ(hands[0]->containerStatus, ContainerStatus::Full) << "the wrong food stays in the hand";
    EXPECT_EQ(hands[1]->containerStatus, ContainerStatus::Empty);
    EXPECT_TRUE(seat->isExiting);
    EXPECT_EQ(rules->levelData.servedCustomers, 1);
    EXPECT_EQ(rules->levelData.happyCustomerServed, 1);

    // Up to here the money belongs to the seat. Collecting it adds 17 to the level's coins and
    // books it apart as 10 for food and 7 in tips.
    seat->CollectCoin();
    EXPECT_TRUE(seat->isCoinCollected);
    EXPECT_EQ(rules->levelData.coins.value, 17);
    EXPECT_EQ(rules->levelData.rawCoinsCollected, 10);
    EXPECT_EQ(rules->levelData.tipsCollected, 7);
}

TEST_F(CustomerTest, AHappyGuestsCountRisesWithItsHeartThenBothGoBackAndTheLessonCircleHides) {
    Play(GOALTYPE::COINS, 100);
    Ref<Label> count;
    Ref<Object> circle;
    auto seat = AddSeat("Seat", [&](CustomerControl& s) {
        auto mood = Object::Create("Mood", s.ObjectRef());
        s.customerMoodImageCanvas = mood;
        s.customerMoodImage = Object::Create("Icon", mood)->AddComponent<SpriteRenderer>();
        s.countText = Object::Create("Count", s.ObjectRef());
        // This start height is what the test compares with, both while the count rises and after
        // it has gone back.
        s.countText->transform().localPosition = {-0.5f, 2.7f, 0};
        count = Object::Create("Text", s.countText)->AddComponent<Label>();
        auto marker = Object::Create("Highlight", s.ObjectRef());
        s.highligtedCircleObjectRef = marker->AddComponent<HighligtedCircleObjectRef>();
        circle = Object::Create("Circle", marker);
    });
    EXPECT_FALSE(seat->countText->ActiveSelf()) << "hidden until a happy serve";
    Seat(seat, {"GrilledFish"});
    seat->SetCustomerMoodIcon(true);
    GiveHand(0, GrilledFishProcess, 10);
    seat->OnThisStationReached();
    EXPECT_FALSE(circle->ActiveSelf()) << "a serve hides the lesson's highlight circle";

    // Half the delay lands in the middle of the animation, where height, scale and alpha have all
    // left their start values.
    RunSeconds(seat->MoodIconAnimDelay / 2);
    EXPECT_TRUE(seat->countText->ActiveSelf());
    EXPECT_GT(seat->countText->transform().localPosition.y, 2.7f) << "rising";
    EXPECT_GT(seat->countText->transform().localScale.x, 1.0f) << "growing";
    EXPECT_LT(count->color.a, 1.0f) << "fading";

    // Together with the half before, one and a half delays have passed, so the animation is over
    // and its reset has run.
    RunSeconds(seat->MoodIconAnimDelay);
    EXPECT_FALSE(seat->countText->ActiveSelf());
    EXPECT_FALSE(seat->customerMoodImage->object().ActiveSelf());
    EXPECT_FLOAT_EQ(seat->countText->transform().localPosition.y, 2.7f) << "back at its start for the next guest";
    EXPECT_FLOAT_EQ(seat->countText->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(count->color.a, 1.0f);
}

TEST_F(CustomerTest, TheTipFollowsTheThresholdsWithNothingBetweenAngryAndGrumpy) {
    auto seat = AddSeat();
    // No guest is seated; the tip calculation reads the seat's customer type, so setting that is
    // enough.
    seat->customerType = type;
    // The rows sit on both sides of each edge. 60 and up pays 0.5, 40 to 59 pays 0.2, 21 to 39
    // pays nothing, and 20 or less pays 0.1, so the angry tip comes back below a gap.
    struct Case {
        float patience, tip;
    } cases[] = {{60, 0.5f}, {59, 0.2f}, {40, 0.2f}, {39, 0}, {21, 0}, {20, 0.1f}, {0, 0.1f}};
    for (auto c : cases)
        EXPECT_FLOAT_EQ(seat->CalculateCurrentTip(c.patience), c.tip) << c.patience;
}

/// Every customer kind the game ships, by where it is listed: the built-in kinds of the kitchens' guests, the remote
/// list and its level-range overrides.
std::vector<std::pair<std::string, CustomerTypeData>> ShippedCustomerKinds() {
    // Each kind is paired with a label telling where it was listed, which the tests print when a
    // check fails.
    std::vector<std::pair<std::string, CustomerTypeData>> kinds;
    // The built-in kinds are one JSON record a line in the guests' template.
    std::istringstream guests(testing_support::ReadSourceFile("content/kitchen/customers/Guests.yaml"));
    for (std::string line; std::getline(guests, line);)
        if (auto at = line.find("{\"customerTypeName\""); at != std::string::npos) {
            // Everything from the opening brace to the end of the line is parsed, so a record has
            // to fit on one line with nothing after it.
            auto kind = FromJson<CustomerTypeData>(line.substr(at));
            kinds.emplace_back("built-in " + EnumName(kind.customerTypeName), kind);
        }
    auto remote = ParseJson(testing_support::ReadSourceFile("content/config/remote/customerTypeData.json"));
    auto add = [&](const JsonValue& list, const std::string& where) {
        for (const auto& t : list.Items()) {
            // The element is written back to text because the typed reader is given JSON text, as
            // for the built-in kinds above.
            auto kind = FromJson<CustomerTypeData>(WriteJson(t));
            kinds.emplace_back(where + " " + EnumName(kind.customerTypeName), kind);
        }
    };
    add(remote["customerList"], "remote");
    // A kind can appear once in the base list and again in each range; the range's start level in
    // the label keeps these apart.
    for (const auto& range : remote["customerOverrideDataForLevelRange"].Items())
        add(range["customerList"], "remote from " + range["overrideId"]["start"].AsString());
    return kinds;
}

TEST_F(CustomerTest, AGuestServedWithMoreThanHalfItsHeartsLeavesHappyAndCountsAsHappy) {
    // The face, the hearts and the happy guests' count agree: five hearts of 20, so more than half is above 50. The
    // VIP is the exception the rules make: its patience starts at its happy threshold, so it is happy only with
    // every heart it came with, or after a refill.
    auto kinds = ShippedCustomerKinds();
    // Guards against a silent pass: if the lists were read as empty, the loop below would check
    // nothing.
    ASSERT_GE(kinds.size(), 24u);
    for (const auto& [where, kind] : kinds) {
        if (kind.customerTypeName == CustomerType::VIP) continue;
        struct Case {
            float patience;
            bool happy;
        };
        // Two values above half of 100 and two below, with 50.5 and 49.5 close to the edge on
        // either side.
        for (Case c : {Case{50.5f, true}, Case{58, true}, Case{49.5f, false}, Case{42, false}}) {
            // Starting the level again for each case is what lets the happy count be compared with
            // 1 or 0 instead of a running total.
            Play(GOALTYPE::HAPPYCUSTOMERS, 5);
            type = kind;
            // The kind keeps its thresholds but loses its special behaviour: a foodie, for
            // instance, would take orders one at a time. With no decay, patience stays at the
            // value set for the case.
            type.customerTypeName = CustomerType::NORMAL;
            type.rateOfPatienceDecay = 0;
            auto seat = AddSeat();
            Seat(seat, {"GrilledFish"});
            seat->patienceHandler->SetUIValue(c.patience);
            seat->patienceHandler->ResetCustomerAnimations();
            GiveHand(0, GrilledFishProcess, 10);
            seat->OnThisStationReached();
            EXPECT_EQ(rules->levelData.happyCustomerServed, c.happy ? 1 : 0) << where << " at " << c.patience;
            Destroy(seat->ObjectRef());
            // `Destroy` takes effect with the frame, so the seat is gone before the next case adds
            // its own.
            Engine::RunFrame(0.01f);
        }
    }
}

TEST_F(CustomerTest, PatienceDecaysThroughTheMoodsReportsEachOnceAndSendsTheCustomerAway) {
    Play(GOALTYPE::SERVECUSTOMERS, 1);
    // At 5 a second a full 100 lasts 20 seconds, so the 25 simulated below reach zero with time to
    // spare.
    type.rateOfPatienceDecay = 5;
    type.angryThreshold = 30;
    auto seat = AddSeat();
    int outOfPatience = 0;
    seat->RegisterCustomerOutOfPatienceCallback(Delegate<Ref<CustomerControl>>([&](auto) { ++outOfPatience; }));
    Seat(seat, {"Fish"});
    auto& patience = *seat->patienceHandler;
    patience.SetUIValue(60);
    EXPECT_EQ(patience.GetCurrentMood(), CHARACTEREMOTES::HAPPY);
    // Exactly at the threshold the guest is still grumpy, and 29.9 is angry. The tip treats its
    // edge the other way: patience equal to the angry threshold already gets the angry tip.
    patience.SetUIValue(30);
    EXPECT_EQ(patience.GetCurrentMood(), CHARACTEREMOTES::GRUMPY);
    patience.SetUIValue(29.9f);
    EXPECT_EQ(patience.GetCurrentMood(), CHARACTEREMOTES::ANGRY);
    // Back to full, so the decay passes through the moods by itself and the triggers aren't owed
    // to the values set by hand above.
    patience.SetUIValue(100);
    RunSeconds(25, 0.05f);
    EXPECT_TRUE(patience.sadTriggerCalled);
    EXPECT_TRUE(patience.angryTriggerCalled);
    EXPECT_EQ(rules->levelData.angryThresholdReached, 1);
    EXPECT_EQ(outOfPatience, 1);
    // Either state will do, depending on whether the guest is still walking out or has already
    // gone.
    EXPECT_TRUE(seat->isEmpty || seat->isExiting);
    EXPECT_FALSE(seat->isOrderSet);
}

TEST_F(CustomerTest, AServedCustomersPatienceCountsInWholeHeartsOfItsOwnSize) {
    Play(GOALTYPE::PATIENCE, 10);
    auto seat = AddSeat();
    auto& hearts = seat->patienceHandler->patienceSlotList;
    // Three hearts are left, each worth 100 / 3 = 33.3. 83 is then 2.49 hearts, which rounds to 2;
    // with hearts of 33 it would be 2.52 and round to 3.
    while (hearts.Count() > 3)
        hearts.RemoveAt(hearts.Count() - 1);
    Seat(seat, {"Fish"});
    seat->patienceHandler->SetUIValue(83); // 2.49 hearts of 33.3 each, not 2.52 of 33
    GiveHand(0, Stations::Station01, 4);
    seat->OnThisStationReached();
    ASSERT_EQ(rules->levelData.servedCustomers, 1);
    EXPECT_EQ(rules->levelData.patienceCollected, 2);
}

TEST_F(CustomerTest, HeartsPatiencePausesAndRefills) {
    auto seat = AddSeat();
    Seat(seat, {"Fish"});
    auto& patience = *seat->patienceHandler;
    // 47 is two whole hearts of 20 and 7 over: `dividend` is 2, the heart at index 2 is filled to
    // 7 / 20 = 0.35, and the started heart counts, which makes 3 remaining.
    patience.SetUIValue(47);
    patience.DrawBar();
    EXPECT_EQ(patience.dividend, 2);
    EXPECT_NEAR(patience.patienceSlotList[2]->fill, 0.35f, 1e-4);
    EXPECT_EQ(patience.GetPatienceRemainingSlots(), 3);
    patience.SetUIValue(90);
    // The type of the second argument picks the overload. The float is a percentage of the base,
    // so 90 + 20 would be 110 and is held at 100; the integer in the next call is a plain amount,
    // and 100 + 100 gives 200.
    patience.RefillPatience(type, 20.f);
    EXPECT_FLOAT_EQ(patience.currentPatienceValue, 100) << "the percentage refill stops at the base";
    patience.RefillPatience(type, 100);
    EXPECT_FLOAT_EQ(patience.currentPatienceValue, 200) << "the integer refill has no cap";
    for (auto& heart : patience.patienceSlotList)
        EXPECT_TRUE(heart->object().ActiveSelf());

    patience.ForcePausePatience();
    float before = patience.currentPatienceValue;
    // A steep rate makes the pause visible: without it, one step of a second would take off 50.
    patience.patienceDecayRate = 50;
    patience.Step(1);
    EXPECT_FLOAT_EQ(patience.currentPatienceValue, before);
}

TEST_F(CustomerTest, ANewCustomersBubbleStartsWithoutTheOrdersLeftOpenBefore) {
    auto seat = AddSeat();
    Seat(seat, {"Fish", "GrilledFish"});
    seat->holder->DeactivateOrder();
    ASSERT_EQ(seat->holder->GetCurrentOrders().Count(), 2) << "a closed bubble keeps its orders";
    // The new guest's bubble opens on the two orders still kept from before. They have to be
    // dropped at once, while the new order appears after the menu card, so the count goes from 2
    // to 0 and then to 1, not to 3.
    seat->holder->ActivateOrderOpen({"LemonFish"}, type);
    EXPECT_EQ(seat->holder->GetCurrentOrders().Count(), 0) << "nothing can be served during the menu card";
    RunSeconds(1);
    EXPECT_EQ(seat->holder->GetCurrentOrders().Count(), 1);
}

TEST_F(CustomerTest, AutoServeMakesOneFoodForEachOpenOrderAndServesTheCustomerOnce) {
    Play(GOALTYPE::SERVECUSTOMERS, 5);
    auto seat = AddSeat();
    int served = 0;
    seat->RegisterCustomerServedCallback(Delegate<Ref<CustomerControl>>([&](auto) { ++served; }));
    Seat(seat, {"Fish", "Fish"});
    // One of the two orders is served by hand first, so the automatic serve has to make food for
    // the remaining one and not for both.
    GiveHand(0, Stations::Station01, 4);
    seat->OnThisStationReached();
    ASSERT_EQ(seat->holder->GetCurrentOrders().Count(), 1);
    seat->AutoServeCustomers();
    RunSeconds(1);
    // Two foods were handed over, by different ways, yet the guest is reported as served once,
    // when the last order is met.
    EXPECT_EQ(served, 1);
    EXPECT_EQ(seat->OrderCollectionDAta.totalItemsServed.GetStoredValue(), 2);
    EXPECT_EQ(rules->levelData.servedCustomers, 1);
}

TEST_F(CustomerTest, AutoServeDoesNothingForACustomerWhoHasStartedToLeave) {
    Play(GOALTYPE::SERVECUSTOMERS, 5);
    auto seat = AddSeat();
    Seat(seat, {"Fish"});
    // The automatic serve does its work after a delay, and the guest begins to leave before that
    // has passed. The late serve has to notice this, or a guest who ran out of patience would
    // count as served.
    seat->AutoServeCustomers();
    seat->ExitCustomer(EXITCONDITION::OUTOFPATIENCE);
    RunSeconds(1);
    EXPECT_EQ(rules->levelData.servedCustomers, 0);
    EXPECT_EQ(seat->OrderCollectionDAta.totalItemsServed.GetStoredValue(), 0);
}

TEST_F(CustomerTest, ATapQueuesAWalkToTheSeatUnlessCoinsLieOnTheTable) {
    auto seat = AddSeat();
    seat->OnInputAccepted();
    EXPECT_EQ(seat->tickmarkcount, 1);
    EXPECT_EQ(chef->newDestination.size(), 1u);
    // The coins are laid on the table directly, without a guest. The tap then collects them and
    // queues no second walk, so the chef's list stays at 1.
    seat->currentCost.AddVal(5);
    seat->ShowCoins();
    seat->OnInputAccepted();
    EXPECT_TRUE(seat->isCoinCollected) << "the tap collected the coins";
    EXPECT_EQ(chef->newDestination.size(), 1u);
}

TEST_F(CustomerTest, ArrivalsFillFreeSeatsAndAHeldCustomerWhoLeavesReleasesTheHold) {
    Play(GOALTYPE::SERVECUSTOMERS, 2);
    // Removes the guests the level row came with, so the remaining count covers just the two added
    // here.
    row->customerGroup.clear();
    for (int i = 0; i < 2; ++i) {
        auto guest = MakeShared<CustomerLevelData>();
        guest->orderList = {"Fish"};
        guest->isCustomerAlreadyAtStation = true;
        // Just the first guest holds the queue; the second has to wait although a seat is free.
        guest->holdCustomerUntilServed = i == 0;
        row->customerGroup.Add(guest);
    }
    auto first = AddSeat("Seat1");
    auto second = AddSeat("Seat2");
    auto arrival = kitchen->AddComponent<CustomerArrivalHandler>();
    arrival->customerTypeDataCollection.customerList.Add(type);
    arrival->SetUpCustomerArrival();
    arrival->StartCustomerCreation();
    RunSeconds(1);
    EXPECT_EQ(arrival->GetRemainingCustomers(), 1) << "the held customer stops the next arrival";
    // Which seat the handler picks isn't assumed: the held guest is on the one that isn't empty.
    auto held = first->isEmpty ? second : first;
    // The guest leaves without being served, and this too has to end the hold; otherwise the
    // second guest would wait for ever.
    held->ExitCustomer(EXITCONDITION::OUTOFPATIENCE);
    RunSeconds(1);
    EXPECT_EQ(arrival->GetRemainingCustomers(), 0);
}

TEST_F(CustomerTest, EveryLevelsArrivalsLeaveEachSeatWithOneOfTheirListenersAndHolds) {
    // The seats stay from level to level; levels set up one after another, each with a held guest, leave each seat
    // as the first one did.
    Play(GOALTYPE::SERVECUSTOMERS, 1);
    row->customerGroup.clear();
    auto guest = MakeShared<CustomerLevelData>();
    guest->orderList = {"Fish"};
    guest->isCustomerAlreadyAtStation = true;
    guest->holdCustomerUntilServed = true;
    row->customerGroup.Add(guest);
    auto seat = AddSeat("Seat1");
    auto arrival = kitchen->AddComponent<CustomerArrivalHandler>();
    arrival->customerTypeDataCollection.customerList.Add(type);
    std::vector<int> counts;
    for (int level = 0; level < 3; ++level) {
        // The set-up is repeated for each level on the same seat and handler, which is where
        // listeners would pile up if the earlier ones stayed.
        arrival->SetUpCustomerArrival();
        arrival->StartCustomerCreation();
        RunSeconds(1);
        seat->ExitCustomer(EXITCONDITION::OUTOFPATIENCE);
        RunSeconds(1);
        arrival->StopCustomerGeneration();
        // The three lists are added up and compared with the first level's sum, as the seat may
        // have listeners of its own. One left behind per level would make the second sum larger
        // than the first.
        counts.push_back(seat->onCustomerReachedSeatCallback.Count() + seat->onOrderServedCallback.Count() +
                         seat->onCustomerExitStartedCallback.Count());
    }
    EXPECT_EQ(counts[1], counts[0]);
    EXPECT_EQ(counts[2], counts[0]);
}

TEST_F(CustomerTest, AGuestWhoseLookIsStillInSightComesAsAnotherOfTheKitchensGuests) {
    Play(GOALTYPE::SERVECUSTOMERS, 3);
    row->customerGroup.clear();
    // The third guest repeats the first one's look, and all three are seated together, since
    // nobody holds the queue.
    for (const char* name : {"beats", "fisher", "beats"}) {
        auto guest = MakeShared<CustomerLevelData>();
        guest->customerName = name;
        guest->orderList = {"Fish"};
        guest->isCustomerAlreadyAtStation = true;
        row->customerGroup.Add(guest);
    }
    List<Ref<CustomerControl>> seated;
    for (const char* name : {"Seat1", "Seat2", "Seat3"})
        seated.Add(AddSeat(name));
    auto arrival = kitchen->AddComponent<CustomerArrivalHandler>();
    arrival->customerTypeDataCollection.customerList.Add(type);
    // "bloom" belongs to no guest of the level and is last in the list. With "beats" and "fisher"
    // both in sight, it is the look left for the repeated guest.
    for (const char* look : {"beats", "fisher", "bloom"}) {
        CustomerData data;
        data.CustomerName = look;
        arrival->aestheticDataList.Add(data);
    }
    arrival->SetUpCustomerArrival();
    arrival->StartCustomerCreation();
    RunSeconds(1);
    ASSERT_EQ(arrival->GetRemainingCustomers(), 0);
    std::vector<std::string> looks;
    for (const auto& seat : seated) {
        ASSERT_FALSE(seat->isEmpty);
        looks.push_back(seat->customerData.CustomerName);
    }
    // Sorted because the guests may take the seats in another order; what counts is the set of
    // looks.
    std::sort(looks.begin(), looks.end());
    EXPECT_EQ(looks, (std::vector<std::string>{"beats", "bloom", "fisher"}))
        << "the second beats, with the first still seated, comes as the next look not in sight";
}

} // namespace

namespace {

TEST_F(CustomerTest, AFoodieOrdersOneAtATimeAndNeverInheritsALeftoverQueue) {
    Play(GOALTYPE::SERVECUSTOMERS, 5);
    type.customerTypeName = CustomerType::FOODIE;
    auto seat = AddSeat();
    seat->foodieOrderList = {"LemonFish", "LemonFish"}; // left by a foodie who went away unserved
    int served = 0;
    seat->RegisterCustomerServedCallback(Delegate<Ref<CustomerControl>>([&](auto) { ++served; }));
    // The first order opens and the second waits in the queue. The size of 1 below shows that the
    // two leftover entries are gone; added to them, it would be 3.
    Seat(seat, {"Fish", "GrilledFish"});
    ASSERT_EQ(seat->holder->GetCurrentOrders().Count(), 1);
    EXPECT_EQ(seat->holder->GetCurrentOrders()[0]->orderName, "Fish");
    EXPECT_EQ(seat->foodieOrderList.size(), 1u);
    GiveHand(0, Stations::Station01, 4);
    seat->OnThisStationReached();
    // No time passes after the serve, so the next order has to open within the same call.
    ASSERT_EQ(seat->holder->GetCurrentOrders().Count(), 1);
    EXPECT_EQ(seat->holder->GetCurrentOrders()[0]->orderName, "GrilledFish");
    GiveHand(0, GrilledFishProcess, 6);
    seat->OnThisStationReached();
    // The first food didn't count as a completed serve. The guest is reported once, after the
    // queue is empty and the last order is met.
    EXPECT_EQ(served, 1);
    EXPECT_TRUE(seat->isExiting);
    EXPECT_EQ(rules->levelData.servedCustomers, 1);
}

} // namespace

#include "engine/assets/SceneLoader.h"

namespace {

TEST_F(CustomerTest, TheSeatTemplateMakesAWorkingSeat) {
    // The folder is built from the source path given at build time, so the test doesn't depend on
    // the directory it is run from.
    SceneLoader::SetContentFolder(std::string(PANTROVA_SOURCE_DIR) + "/content");
    auto object = SceneLoader::Instantiate("kitchen/customers/Seat", kitchen);
    Engine::RunFrame(0.01f);
    auto seat = object->GetComponent<CustomerControl>();
    ASSERT_TRUE(seat);
    ASSERT_TRUE(seat->holder);
    EXPECT_EQ(seat->holder->itemSlots.Count(), 3);
    ASSERT_TRUE(seat->patienceHandler);
    EXPECT_EQ(seat->patienceHandler->patienceSlotList.Count(), 5);
    EXPECT_EQ(seat->playerServeWaypoint.Count(), 1);
    // `AddSeat` does this for the other tests; a seat made from the template has to be made known
    // to the handler here.
    seats->SetCustomerController();
    seat->CreateCustomer(CustomerData{}, type, {"Fish"}, 0, true);
    RunSeconds(1);
    EXPECT_TRUE(seat->isOrderOpened());
    EXPECT_TRUE(seat->holder->object().ActiveSelf());
}

TEST_F(CustomerTest, AGuestsBodyPosesTheRigOfItsLookOrItsOwnWhenTheLooksDoesNotRead) {
    // Both rigs are read from the same text and look alike, so the test has to tell them apart by
    // identity and not by content.
    const char* rig = "bones: [{ name: root }]\nslots: [{ name: body, bone: root, sprite: guest_px }]\n";
    for (const char* name : {"guests/seat.rig", "guests/look.rig"})
        AnimationAssets::Put(name, MakeShared<const SkeletonData>(SkeletonData::FromJson(ParseYaml(rig), name)));
    AnimationAssets::Put("guests/moves.clips", MakeShared<const SkeletonClipFile>(SkeletonClipFile::FromJson(
                                                   ParseYaml("animations: { idle: {} }"), "clips")));
    const List<std::string> moves{"guests/moves.clips"};
    struct Case {
        const char* look;
        const char* posed;
    };
    int n = 0;
    // The second look names a rig that was not put into the assets, so the body has to fall back
    // on the one it was given as its own.
    for (auto c : {Case{"guests/look.rig", "guests/look.rig"}, Case{"guests/missing.rig", "guests/seat.rig"}}) {
        SCOPED_TRACE(c.look);
        // A body not shown before, which reads its rig as it first wakes.
        Ref<SkeletonAnimation> body;
        auto seat = AddSeat("Seat" + std::to_string(++n), [&](CustomerControl& s) {
            auto object = Object::Create("Body", s.customer->ObjectRef());
            // Inactive until the guest is created, so the body reads its rig after the look has
            // been applied.
            object->SetActive(false);
            body = object->AddComponent<SkeletonAnimation>();
            body->rig = "guests/seat.rig";
            body->clipFiles = moves;
            body->animationName = "idle";
            s.customer->animation = body;
        });
        CustomerData look;
        look.skeletonDataAsset = c.look;
        seat->CreateCustomer(look, type, {"Fish"}, 0, true);
        EXPECT_TRUE(body->object().ActiveSelf());
        ASSERT_TRUE(body->Valid());
        // Compares addresses: the pose must use the very object that `RigWithClips` hands out for
        // this rig and these clips.
        EXPECT_EQ(&body->Pose().Data(), &*SkeletonRenderer::RigWithClips(c.posed, moves));
        EXPECT_EQ(body->CurrentAnimation(), "idle");
    }
    // The asset store is shared, so the rigs put in by this test are removed before another one
    // runs.
    AnimationAssets::Clear();
}

TEST_F(CustomerTest, ASeatTimerEmptiesOverItsWaitOnlyOnceStarted) {
    auto timer = Object::Create("Timer", kitchen)->AddComponent<CustomerTimerHandler>();
    timer->fillerImage = Object::Create("Fill", timer->ObjectRef())->AddComponent<Image>();
    timer->waitTime = 2;
    // Sets the frame time that the direct calls to `UpdateFillBar` below work with. The timer
    // isn't started yet, so this frame leaves the bar full.
    Engine::RunFrame(0.2f);
    timer->UpdateFillBar();
    EXPECT_FLOAT_EQ(timer->fillerImage->fillAmount, 1) << "not started";
    timer->isStart = true;
    // One started update takes 0.2 / 2 = 0.1 off the full bar.
    timer->UpdateFillBar();
    EXPECT_FLOAT_EQ(timer->fillerImage->fillAmount, 0.9f) << "a tenth of the wait in one frame of 0.2 s";
}

} // namespace

TEST_F(CustomerTest, TheOrderBubbleAndItsRimFitTheOrdersWithTheirTopAndTailMargin) {
    // As the seats are authored: hearts on top, three slots down the bubble, its lower edge 0.4 below the third.
    const float slotY[] = {0.3f, -0.3f, -0.9f};
    // `bottom` is the y of the last slot in use less 0.4: one order gives 0.3 - 0.4 = -0.1. The
    // "NULL" in the second row takes no slot, so its two orders end at -0.3 - 0.4 = -0.7. Four
    // orders have just three slots and end where three do, at -1.3.
    struct Case {
        List<std::string> orders;
        float bottom;
    };
    const Case cases[] = {
        {{"GrilledFish"}, -0.1f},
        {{"GrilledFish", "NULL", "GrilledFish"}, -0.7f},
        {{"GrilledFish", "GrilledFish", "GrilledFish"}, -1.3f},
        {{"GrilledFish", "GrilledFish", "GrilledFish", "GrilledFish"}, -1.3f},
    };
    int n = 0;
    for (const auto& c : cases) {
        Ref<SpriteRenderer> back, rim;
        auto seat = AddSeat("Seat" + std::to_string(++n), [&](CustomerControl& s) {
            for (int i = 0; i < 3; ++i)
                s.holder->itemSlots[i]->transform().localPosition.y = slotY[i];
            // Centred on 0 with a height of 2.6, the background reaches from 1.3 to -1.3, which is
            // right for three orders. The rim is 0.2 larger each way and so stands out by 0.1 on
            // each side.
            back = Object::Create("Back", s.holder->ObjectRef())->AddComponent<SpriteRenderer>();
            back->size = {2.0f, 2.6f};
            rim = Object::Create("Danger", s.holder->ObjectRef())->AddComponent<SpriteRenderer>();
            rim->size = {2.2f, 2.8f};
            s.holder->background = back;
            s.patienceHandler->dangerRim = rim;
        });
        // A bubble opened for three orders before keeps its measure: the seat's second guest orders these.
        Seat(seat, {"GrilledFish", "GrilledFish", "GrilledFish"});
        seat->ExitCustomer(EXITCONDITION::OUTOFPATIENCE);
        // Gives the first guest time to walk out, so the seat is free for the second.
        RunSeconds(5);
        Seat(seat, c.orders);
        SCOPED_TRACE(n);
        // The centre moves along with the height, so the top edge stays at 1.3. For one order the
        // height is 1.4 and the centre 0.6: 0.6 + 0.7 = 1.3 and 0.6 - 0.7 = -0.1.
        float y = back->transform().localPosition.y;
        EXPECT_NEAR(y + back->size.y / 2, 1.3f, 1e-4f);
        EXPECT_NEAR(y - back->size.y / 2, c.bottom, 1e-4f);
        EXPECT_FLOAT_EQ(back->size.x, 2.0f);
        // The rim follows with its margin of 0.1 kept. For one order it reaches from 1.4 to -0.2,
        // a height of 1.6 around the same centre of 0.6.
        float r = rim->transform().localPosition.y;
        EXPECT_NEAR(r + rim->size.y / 2, 1.4f, 1e-4f);
        EXPECT_NEAR(r - rim->size.y / 2, c.bottom - 0.1f, 1e-4f);
    }
}
