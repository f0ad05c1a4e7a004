/*
 * Checks the guests that pass by, walk in and sit in the restaurant view, all created by one
 * NPCHandler. The fixture gives the handler a walking template and a street, and each test adds
 * the templates, path or chairs it needs before asking for guests and running frames. The
 * handler's lists are the shared state: a guest enters them when created and has to leave them
 * when its walk is over. Several checks therefore come after a guest has gone, when a stale entry
 * would show.
 */
#include "engine/core/Engine.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/NPCHandler.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class RestaurantViewTest : public ::testing::Test {
protected:
    RestaurantViewTest() {
        root = Object::Create("Restaurant");
        npc = root->AddComponent<NPCHandler>();
        walker = Object::CreateTemplate("Walker");
        // With this flag a walk takes a fixed time whatever its length, in spite of the name. The
        // tests rely on that when they count seconds.
        walker->AddComponent<CharacterHandler>()->useConstantSpeedForCharacter = true;
        npc->walkingCustomersToCreated.Add(walker);
        npc->walkStartObject = Object::Create("StreetLeft", root);
        npc->walkEndobject = Object::Create("StreetRight", root);
        npc->walkEndobject->transform().SetPosition({8, 0, 0});
    }
    ~RestaurantViewTest() override {
        // The template is created outside the restaurant's tree, so destroying the root does not
        // remove it.
        DestroyImmediate(root);
        DestroyImmediate(walker);
    }
    void RunSeconds(float seconds) {
        // Time runs in whole frames of 0.05 s and may go slightly past the seconds asked for, so
        // the checks keep some distance from the moment of a change.
        for (float t = 0; t < seconds; t += 0.05f)
            Engine::RunFrame(0.05f);
    }
    Ref<Object> root, walker;
    Ref<NPCHandler> npc;
};

TEST_F(RestaurantViewTest, APasserByWhoHasWalkedByLeavesTheListsAndLaterHidingSkipsIt) {
    // A guest cannot be out twice at once, so two passers-by need two templates.
    auto second = Object::CreateTemplate("WalkerB");
    second->AddComponent<CharacterHandler>()->useConstantSpeedForCharacter = true;
    npc->walkingCustomersToCreated.Add(second);
    npc->GenerateWalkingPasserBy();
    npc->GenerateWalkingPasserBy();
    ASSERT_EQ(npc->createdObjectsList.Count(), 2);
    EXPECT_EQ(npc->walkingCustomerCount, 2);
    RunSeconds(3); // a constant-time walk takes the customer walk time, 2 s
    EXPECT_EQ(npc->createdObjectsList.Count(), 0);
    EXPECT_EQ(npc->walkingCustomerCount, 0);
    // Both walkers are destroyed by now. The three calls go over the handler's guests and would
    // meet a destroyed one if it had stayed in a list.
    npc->HideAllCustomers();
    npc->ShowAllCustomers();
    npc->RemoveAllCustomers();
    DestroyImmediate(second);
}

TEST_F(RestaurantViewTest, AGuestWalkingInFollowsItsPathOpensAndClosesTheDoorAndLeavesTheLists) {
    auto door = Object::Create("Door", root);
    npc->doorImage = door->AddComponent<SpriteRenderer>();
    npc->closeDoorImage = "closed";
    npc->openDoorImage = "open";
    walkingPath path;
    // The path has three points: the start at 0, the door at 4 and a point inside at 6.
    for (float x : {0.f, 4.f, 6.f}) {
        WalkDetails step;
        step._waypoint = Object::Create("Step", root);
        step._waypoint->transform().SetPosition({x, 0, 0});
        step._animationName = "walk";
        path.characterwalkPath.Add(step);
    }
    path.characterwalkPath[1]._waitTime = 1;
    // The callbacks are bound by text, so a renamed door method would not be noticed by the
    // compiler, only by the sprite checks below.
    path.characterwalkPath[1]._destinationReachedCallback.AddPersistent("NPCHandler.DoorOpen(0)");
    path.characterwalkPath[2].isCustomerInsideResturant = true;
    path.characterwalkPath[2]._destinationReachedCallback.AddPersistent("NPCHandler.DoorClose");
    npc->listOfCharacterWalkingPath.Add(path);
    npc->CustomerScaleInside = 0.5f;

    npc->CreateResturantWalkingCustomer();
    ASSERT_EQ(npc->walkingInCustomerList.Count(), 1);
    // The reference is kept beyond the guest's life and tests false once the object is destroyed,
    // which is how the end of the walk is checked.
    auto guest = npc->walkingInCustomerList[0];
    RunSeconds(1); // half way along the first walk, which takes 2 s
    // Held by a tour, the guest stands still until let go; without the tour's mark nothing holds it.
    auto tours = Object::Create("Tours")->AddComponent<UITutorialManager>();
    // No tour has marked the guests as held yet, so this call must not stop anyone and the guest
    // has to have moved on 0.1 s later.
    npc->PauseAllCustomers(true);
    RunSeconds(0.1f);
    float walking = guest->transform().Position().x;
    RunSeconds(0.1f);
    EXPECT_GT(guest->transform().Position().x, walking);
    tours->PauseCustomer(true);
    float held = guest->transform().Position().x;
    EXPECT_GT(held, 0.5f);
    // About 0.8 s of the first walk is left, so in 3 s a guest that was not held would have
    // reached the door.
    RunSeconds(3);
    EXPECT_NEAR(guest->transform().Position().x, held, 0.01f);
    tours->ResumeCustomer();
    // The remaining 0.8 s of walking plus 0.7 s of the 1 s wait: the guest stands at the door and
    // the door is open. The next 3.5 s cover the rest of the wait and the second walk of 2 s.
    RunSeconds(1.5f); // at the door, waiting
    ASSERT_TRUE(guest);
    EXPECT_NEAR(guest->transform().Position().x, 4, 0.01f);
    EXPECT_EQ(npc->doorImage->sprite, "open");
    RunSeconds(3.5f);
    EXPECT_FALSE(guest);
    EXPECT_EQ(npc->doorImage->sprite, "closed");
    EXPECT_EQ(npc->walkingInCustomerList.Count(), 0);
    EXPECT_EQ(npc->createdObjectsList.Count(), 0);
}

// A passer-by used to be any walking template, so a guest seated at a table could walk by as well, or two of the
// same guest could walk side by side; with every guest seated or out, one of them walked by a second time.
TEST_F(RestaurantViewTest, NoGuestShowsTwiceAndWithEveryoneOutNobodyMoreWalks) {
    List<Ref<Object>> templates{walker};
    for (auto name : {"WalkerB", "WalkerC", "WalkerD"}) {
        templates.Add(Object::CreateTemplate(name));
        templates.back()->AddComponent<CharacterHandler>()->useConstantSpeedForCharacter = true;
        npc->walkingCustomersToCreated.Add(templates.back());
    }
    for (int round = 0; round < 20; ++round) {
        npc->RemoveAllCustomers();
        // The entries are template indices and -1 is an empty chair. WalkerB and WalkerD are
        // seated, which leaves Walker and WalkerC free to walk by.
        npc->sittingLayout = {1, -1, 3};
        npc->GenerateWalkingPasserBy();
        npc->GenerateWalkingPasserBy();
        ASSERT_EQ(npc->createdObjectsList.Count(), 2);
        List<std::string> names;
        for (auto& out : npc->createdObjectsList)
            names.Add(out->Name());
        // Either free guest may be picked first, so the names are sorted before the comparison.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (List<std::string>{"Walker(Clone)", "WalkerC(Clone)"}));
        // Both free guests are out: nobody more walks by, and no guest walks in, until one of them has gone.
        npc->GenerateWalkingPasserBy();
        npc->GenerateWalkingCustomer();
        EXPECT_EQ(npc->createdObjectsList.Count(), 2);
        // The name has to be read before the object is destroyed. That guest is then the single
        // free one, so the next passer-by must carry the same name.
        auto gone = npc->createdObjectsList.front()->Name();
        DestroyImmediate(npc->createdObjectsList.front());
        npc->GenerateWalkingPasserBy();
        ASSERT_TRUE(npc->createdObjectsList.back());
        EXPECT_EQ(npc->createdObjectsList.back()->Name(), gone);
    }
    npc->RemoveAllCustomers();
    // Counting starts at 1 because entry 0 is the fixture's own template, which its destructor
    // destroys.
    for (int i = 1; i < templates.Count(); ++i)
        DestroyImmediate(templates[i]);
}

TEST_F(RestaurantViewTest, TheSittingLayoutFillsBetweenTheLeastAndTheMostChairs) {
    for (int i = 0; i < 12; ++i)
        npc->chairSlots.Add(Object::Create("Chair", root));
    npc->sittingCustomersToCreate.Add(walker);
    npc->sittingCustomersToCreate.Add(walker);
    // The layout can differ from call to call, so the bounds are checked over 20 draws. Of 12
    // chairs at least 3 are taken and at least 2 stay empty.
    for (int round = 0; round < 20; ++round) {
        auto layout = npc->GetSittingLayout();
        ASSERT_EQ(layout.Count(), 12);
        int seated = 0;
        for (int pick : layout)
            seated += pick >= 0 ? 1 : 0;
        EXPECT_GE(seated, 3);
        EXPECT_LE(seated, 10);
    }
}

} // namespace
