/*
 * Checks the effects that fly to a destination and call back when they land. FlyVFXSettings
 * describes a flight and its path; FlyVFXManager copies a template of the wanted kind into a pool,
 * runs the flight and hides the effect so that a later flight can reuse it. The tests share a
 * manager with three templates and count landings, since game code waits on those callbacks even
 * when nothing can be shown.
 */
#include "engine/ui/Label.h"
#include "game/core/foundation/FoundationFixture.h"
#include "game/core/persistence/DataProvider.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/upgrades/delivery/EventStackManager.h"

#include <gtest/gtest.h>

namespace {

using namespace VFX;

struct FlyFixture : testing::Test {
    foundation_test::Services services;
    Ref<FlyVFXManager> manager;

    FlyFixture() {
        auto root = Object::Create("Effects");
        manager = root->AddComponent<FlyVFXManager>();
        manager->canvasTransform = root;
        AddTemplate(VFXPrefabType::GoldCoinWithTrail, "");
        auto text = AddTemplate(VFXPrefabType::TrashEffect, "");
        auto number = text->AddComponent<CoinCollectedVFXController>();
        number->text = text->AddComponent<Label>();
        // This template is bound to world W02, which later keeps its finished effect from being
        // reused.
        AddTemplate(VFXPrefabType::GemWithTrail, "W02");
    }
    Ref<Object> AddTemplate(VFXPrefabType kind, const char* world) {
        auto t = Object::CreateTemplate(std::string(EnumName(kind)));
        auto id = t->AddComponent<FlyVFXID>();
        id->VFXPrefabType = kind;
        id->WorldSpecificId = world;
        manager->prefabList.Add(t);
        return t;
    }
    // The callback writes through the landed pointer, so the counter must outlive the flight, even
    // one that has been closed early.
    FlyVFXSettings Flight(VFXPrefabType kind, int* landed) {
        FlyVFXSettings s;
        s.flyVFXPrefabType = kind;
        s.destinationPos = {4, 0, 0};
        s.duration = 0.5f;
        s.callback = [landed] { ++*landed; };
        return s;
    }
};

TEST(FlyVFXSettings, TheCurveBendsSidewaysByTheDeviation) {
    FlyVFXSettings s;
    s.ifStraight = false;
    s.destinationPos = {4, 0, 0};
    // The middle point lies halfway to the destination, at x 2, and is pushed sideways by the
    // deviation itself, not in proportion to the distance of 4.
    s.CalcPath();
    EXPECT_FLOAT_EQ(s.path[1].x, 2);
    EXPECT_FLOAT_EQ(s.path[1].y, 0.2f);
    s.deviation = -0.2f;
    // A changed deviation takes effect once the path is calculated again.
    EXPECT_FLOAT_EQ(s.CalcPath().path[1].y, -0.2f);
    // With start and destination equal there is no direction to stand at right angles to, and the
    // normal must come out as zero.
    FlyVFXSettings same;
    same.ifStraight = false;
    same.CalcPath();
    EXPECT_EQ(same.normal.x, 0);
    EXPECT_EQ(same.normal.y, 0);
}

TEST_F(FlyFixture, SimultaneousFlightsUseTwoEffectsAndALaterOneReusesTheFirstFree) {
    int landed = 0;
    manager->PlayVFX(Flight(VFXPrefabType::GoldCoinWithTrail, &landed), false);
    // The first effect is still in flight, so the second needs a copy of its own and the pool
    // grows to two.
    manager->PlayVFX(Flight(VFXPrefabType::GoldCoinWithTrail, &landed), false);
    ASSERT_EQ(manager->pool.size(), 2u);
    auto first = manager->pool[0];
    services.RunFrames(40);
    EXPECT_EQ(landed, 2);
    EXPECT_FALSE(first->ActiveSelf());
    // A landed effect is hidden but stays where it landed, and it remains in the pool.
    EXPECT_FLOAT_EQ(first->transform().Position().x, 4);
    manager->PlayVFX(Flight(VFXPrefabType::GoldCoinWithTrail, &landed), false);
    EXPECT_EQ(manager->pool.size(), 2u);
    EXPECT_TRUE(first->ActiveSelf());
}

TEST_F(FlyFixture, AFlightWithoutItsTemplateLandsAtOnceAndOtherWorldsEffectsAreNotReused) {
    int landed = 0;
    // The kind None is not treated as a missing template: its callback does not run at all.
    manager->PlayVFX(Flight(VFXPrefabType::None, &landed), false);
    EXPECT_EQ(landed, 0) << "a flight of no kind is none";
    // Whoever waits for the landing is called at once, as a flight of no length would call it.
    manager->PlayVFX(Flight(VFXPrefabType::StarCollected, &landed), false);
    EXPECT_EQ(landed, 1);
    manager->PlayFollowVFX(Flight(VFXPrefabType::StarCollected, &landed));
    EXPECT_EQ(landed, 2);
    // Running on shows that the immediate landings are not followed by late second calls.
    services.RunFrames(40);
    EXPECT_EQ(landed, 2);
    EXPECT_TRUE(manager->pool.empty());
    landed = 0;

    manager->PlayVFX(Flight(VFXPrefabType::GemWithTrail, &landed), false);
    services.RunFrames(40);
    manager->PlayVFX(Flight(VFXPrefabType::GemWithTrail, &landed), false);
    // The first effect is free by now but belongs to W02, so a second copy is made.
    EXPECT_EQ(manager->pool.size(), 2u);
}

TEST_F(FlyFixture, WhileBothPurchasesShowAFollowingFlightLandsOnItsMovingDestination) {
    auto holder = Object::Create("DataProvider");
    auto facade = holder->AddComponent<DataProvider>();
    services.RunFrames(1);
    auto stack = facade->eventStackManager;
    ASSERT_TRUE(stack);
    // Both flags must be set for a flight to follow its destination object; clearing one further
    // down turns this off.
    stack->kitchenItemPurchased = true;
    stack->interiorItemPurchased = true;
    auto counter = Object::Create("Counter");
    counter->transform().SetPosition({4, 0, 0});
    int landed = 0;
    auto flight = Flight(VFXPrefabType::GoldCoinWithTrail, &landed);
    flight.destinationObj = counter;
    flight.ease = Ease::OutQuad;
    manager->PlayFollowVFX(flight);
    auto effect = manager->pool[0];
    services.RunFrames(10);
    // The destination moves while the effect is in the air, and the landing must be at the new
    // place, not at the one known at the start.
    counter->transform().SetPosition({0, 3, 0});
    services.RunFrames(40);
    EXPECT_EQ(landed, 1);
    EXPECT_FLOAT_EQ(effect->transform().Position().x, 0);
    EXPECT_FLOAT_EQ(effect->transform().Position().y, 3);

    // With one purchase alone the flight keeps to the position it was given.
    stack->interiorItemPurchased = false;
    // The counter now stands at (0, 3), yet the flight ends at the given (4, 0). It reuses the
    // same pooled effect, so the reference still serves.
    manager->PlayFollowVFX(flight);
    services.RunFrames(40);
    EXPECT_EQ(landed, 2);
    EXPECT_FLOAT_EQ(effect->transform().Position().x, 4);
    EXPECT_FLOAT_EQ(effect->transform().Position().y, 0);
    DestroyImmediate(counter);
    DestroyImmediate(holder);
}

TEST_F(FlyFixture, ClosingHidesAtOnceAndTheCallbackStillComesAtItsTime) {
    int landed = 0;
    manager->PlayVFX(Flight(VFXPrefabType::GoldCoinWithTrail, &landed), false);
    services.RunFrames(5);
    // Closing hides the effect and forgets it as running, but the flight's timing goes on
    // underneath, so the callback comes later and not here.
    manager->CloseRunningVfx();
    EXPECT_FALSE(manager->pool[0]->ActiveSelf());
    EXPECT_TRUE(manager->runningVfx.empty());
    EXPECT_EQ(landed, 0);
    services.RunFrames(40);
    EXPECT_EQ(landed, 1);

    manager->PlayVFX(Flight(VFXPrefabType::GoldCoinWithTrail, &landed), false);
    // Completing runs the callback within the call, without a frame in between.
    manager->CompleteAllTweens();
    EXPECT_EQ(landed, 2);
}

TEST_F(FlyFixture, TextEffectsShowTheirNumber) {
    int landed = 0;
    auto trash = Flight(VFXPrefabType::TrashEffect, &landed);
    // The trash effect shows its number as a loss, so 15 is written as -15.
    trash.param1 = 15;
    manager->PlayVFX(trash, false);
    EXPECT_EQ(manager->pool[0]->GetComponent<Label>()->GetText(), "-15");
}

TEST_F(FlyFixture, EveryCopyOfAStraightCustomFlightCallsBackAndTheOriginalsHide) {
    List<Ref<Object>> items, targets;
    for (int i = 0; i < 3; ++i) {
        items.Add(Object::Create("Item"));
        targets.Add(Object::Create("Target"));
    }
    int landed = 0;
    // The callback runs once for each item, three times here, and not once for the group.
    manager->CreateCustomVFX(items, targets, 0.3f, 0.1f, [&] { ++landed; });
    EXPECT_FALSE(items[0]->ActiveSelf());
    services.RunFrames(40);
    EXPECT_EQ(landed, 3);
}

TEST(FlyVFXSettings, WithoutAManagerAFlightLandsAtOnce) {
    foundation_test::Services services;
    int landed = 0;
    FlyVFXSettings s;
    s.flyVFXPrefabType = VFXPrefabType::GoldCoinWithTrail;
    s.callback = [&] { ++landed; };
    // The test rests on no manager being left over; both ways of playing must then call back
    // before they return.
    ASSERT_FALSE(FlyVFXManager::instance);
    s.Play(false);
    s.PlayFollowVFX();
    EXPECT_EQ(landed, 2);
}

} // namespace
