/*
 * Plays through the real scene of the first kitchen instead of a station set made by hand. The
 * constructor loads the scene beside the fixture's objects, lets the registry collect its stations
 * and storage slots, and gives the stations the hands of the scene's chef. The tests then tap
 * stations and let time pass, following a fish from the crate over grill and topping board to the
 * hand, the bin or a storage slot. Times and values come from the shipped content, so a change
 * there can alter the expected numbers.
 */
#include "KitchenFixture.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/level/CuisineTables.h"

namespace {

/// The first kitchen's scene with its shipped catalogue, cooked through by the chef's two hands.
class KitchenSceneTest : public KitchenTest {
protected:
    KitchenSceneTest() {
        // The content folders are set first, because the catalogue and the scene are read from
        // them further down.
        SceneLoader::SetContentFolder(std::string(PANTROVA_SOURCE_DIR) + "/content");
        AnimationAssets::SetContentFolder(std::string(PANTROVA_SOURCE_DIR) + "/content");
        CuisineTables::SetContentFolder(std::string(PANTROVA_SOURCE_DIR) + "/content");
        manager->foodData1 = FoodData::ReadCatalogue("W01_C01");
        // Loaded additively, so the manager, registry and kitchen that the fixture has already
        // built stay alive.
        SceneManager::LoadScene("Game_W01C01_Scene", LoadSceneMode::Additive);
        // A few frames let the scene's objects start up before the registry collects them.
        for (int i = 0; i < 3; ++i)
            Engine::RunFrame(0.01f);
        if (!Object::Find("Chef/LeftHand")) ADD_FAILURE() << "the kitchen scene did not load";
        registry->SetStationHandler();
        registry->SetContainerHandler();
        chefHands = {Object::Find("Chef/LeftHand")->GetComponent<ContainerControl>(),
                     Object::Find("Chef/RightHand")->GetComponent<ContainerControl>()};
        // From here on the stations serve `chefHands`. The inherited `hands` still exist but take
        // no part in these tests.
        for (auto& station : registry->stationControls)
            station->chefHands = chefHands;
    }

    // The path must exist in the loaded scene, since the found object is used at once.
    Ref<StationControl> Named(const std::string& path) { return Object::Find(path)->GetComponent<StationControl>(); }

    List<Ref<ContainerControl>> chefHands;
};

TEST_F(KitchenSceneTest, TheSceneRegistersItsStationsAndStorageSlots) {
    EXPECT_EQ(registry->stationControls.Count(), 10);
    EXPECT_EQ(registry->containerControls.Count(), 3);
    auto grill = Named("Grill1");
    EXPECT_EQ(grill->stationType, StationType::ProcessStation);
    EXPECT_FLOAT_EQ(grill->processTime, 5);
    EXPECT_FALSE(grill->isLocked);
    EXPECT_TRUE(Named("Grill2")->isLocked); // opens at level 3
    EXPECT_EQ(grill->stationStatus, StationStatus::Empty);
    EXPECT_TRUE(registry->GetStationWithName("Station02"));
}

TEST_F(KitchenSceneTest, ARawFishGrilledAndToppedWithLemonGainsItsLayersAndValue) {
    Named("FishCrate")->OnThisStationReached();
    // Short steps of 0.01 seconds give the crate several frames to hand out its fish.
    RunSeconds(0.05f, 0.01f);
    ASSERT_EQ(chefHands[0]->containerStatus, ContainerStatus::Full);
    auto fish = chefHands[0]->food;
    EXPECT_EQ(fish->foodName, "RawFish");

    auto grill = Named("Grill1");
    grill->OnThisStationReached();
    // Just over the grill's 5 seconds, so the fish is done but has hardly begun to burn.
    RunSeconds(5.2f);
    EXPECT_EQ(fish->foodName, "Fish");
    grill->OnThisStationReached();
    ASSERT_EQ(chefHands[0]->food, fish);

    auto lemon = Named("ToppingBoard/Lemon");
    lemon->OnThisStationReached();
    RunSeconds(1.4f);
    EXPECT_EQ(fish->foodName, "FishLemon");
    // The topping adds its coins to those the fish already has: 5 and 2 make 7.
    EXPECT_EQ(fish->earnCoin, 5 + 2);
    EXPECT_EQ(fish->spriteRenderers[0]->sprite, "c01_fish_lemon");
    // The topped fish lies on the board until this second tap returns it to the hand.
    lemon->OnThisStationReached();
    EXPECT_EQ(chefHands[0]->food, fish);
    EXPECT_EQ(fish->foodProcessStateEnd, "Station01,Station02,Station03");
}

TEST_F(KitchenSceneTest, AForgottenFishBurnsOnTheGrillAndTheBinTakesIt) {
    Named("FishCrate")->OnThisStationReached();
    RunSeconds(0.05f, 0.01f);
    auto fish = chefHands[0]->food;
    auto grill = Named("Grill1");
    grill->OnThisStationReached();
    // The first part covers cooking, the second the burn time that starts once the fish is done
    // and left on the grill.
    RunSeconds(5.2f + 6.2f);
    EXPECT_EQ(fish->foodStatus, FoodState::Burn);
    EXPECT_EQ(fish->spriteRenderers[0]->sprite, "c01_fish_burnt");
    // Burnt food does not leave the grill by itself: the chef has to pick it up, and only then can
    // the bin empty the hand.
    grill->OnThisStationReached();
    ASSERT_EQ(chefHands[0]->food, fish);
    Named("TrashBin")->OnThisStationReached();
    EXPECT_EQ(chefHands[0]->containerStatus, ContainerStatus::Empty);
}

} // namespace

namespace {

TEST_F(KitchenSceneTest, AStorageSlotParksAFoodAndGivesItBackStale) {
    Named("FishCrate")->OnThisStationReached();
    RunSeconds(0.05f, 0.01f);
    auto fish = chefHands[0]->food;
    ASSERT_TRUE(fish);
    auto slot = Object::Find("PlateRack/Slot1")->GetComponent<ContainerControl>();
    ASSERT_FALSE(slot->isLocked);
    EXPECT_TRUE(Object::Find("PlateRack/Slot2")->GetComponent<ContainerControl>()->isLocked);
    List<std::string> events;
    slot->RegisterFoodItemPlaced([&](Ref<Food>) { events.Add("placed"); });
    slot->RegisterFoodItemPicked([&](Ref<Food>) { events.Add("picked"); });

    // The same call works both ways: with a food in hand and an empty slot it stores, with empty
    // hands and a full slot it gives back.
    slot->OnThisStationReached();
    EXPECT_EQ(slot->food, fish);
    EXPECT_EQ(chefHands[0]->containerStatus, ContainerStatus::Empty);
    EXPECT_FALSE(fish->isFresh);
    EXPECT_TRUE(fish->isOnSideTray);

    slot->OnThisStationReached();
    EXPECT_EQ(slot->containerStatus, ContainerStatus::Empty);
    EXPECT_EQ(chefHands[1]->food, fish); // the last empty hand
    // Taking the food out again does not restore its freshness.
    EXPECT_FALSE(fish->isFresh);
    EXPECT_EQ(events, (List<std::string>{"placed", "picked"}));
}

TEST_F(KitchenSceneTest, AFullSlotAndTwoFullHandsSwapPlacedBeforePicked) {
    auto crate = Named("FishCrate");
    crate->OnThisStationReached();
    RunSeconds(0.05f, 0.01f);
    auto slot = Object::Find("PlateRack/Slot1")->GetComponent<ContainerControl>();
    // The first fish goes into the slot, which frees the hand. The two crate visits that follow
    // then fill both hands, the situation in which only a swap is possible.
    slot->OnThisStationReached();
    auto stored = slot->food;
    crate->OnThisStationReached();
    RunSeconds(0.05f, 0.01f);
    crate->OnThisStationReached();
    RunSeconds(0.05f, 0.01f);
    ASSERT_EQ(chefHands[0]->containerStatus, ContainerStatus::Full);
    ASSERT_EQ(chefHands[1]->containerStatus, ContainerStatus::Full);
    // The listeners are registered after the setup, so the storing of the first fish is not among
    // the recorded events.
    List<std::string> events;
    slot->RegisterFoodItemPlaced([&](Ref<Food>) { events.Add("placed"); });
    slot->RegisterFoodItemPicked([&](Ref<Food>) { events.Add("picked"); });
    slot->OnThisStationReached();
    EXPECT_NE(slot->food, stored);
    // Either hand may receive the stored fish; the test fixes only that one of them does and that
    // the slot stays full.
    EXPECT_TRUE(chefHands[0]->food == stored || chefHands[1]->food == stored);
    EXPECT_EQ(slot->containerStatus, ContainerStatus::Full);
    EXPECT_EQ(events, (List<std::string>{"placed", "picked"}));
}

} // namespace

namespace {

TEST_F(KitchenSceneTest, TheMentorsServeAllDashEndsThroughItsTrailAnimation) {
    auto mentor = Object::Find("Mentor")->GetComponent<ChefController>();
    ASSERT_TRUE(mentor);
    mentor->ChefServeAllBoosterActive();
    // At 0.6 seconds the dash is under way and the body cannot be found. After 2.5 more the
    // booster has ended, the body is back and the trail is gone.
    RunSeconds(0.6f);
    EXPECT_EQ(mentor->booster, BOOSTER::AUTOSERVECUSTOMERS);
    EXPECT_FALSE(Object::Find("Mentor/Body"));
    RunSeconds(2.5f);
    EXPECT_EQ(mentor->booster, BOOSTER::NA);
    EXPECT_TRUE(Object::Find("Mentor/Body"));
    EXPECT_FALSE(Object::Find("Mentor/Trail"));
}

} // namespace
