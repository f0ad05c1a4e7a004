#include "engine/core/Engine.h"
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/NPCHandler.h"

#include <gtest/gtest.h>

namespace {

class RestaurantViewTest : public ::testing::Test {
protected:
    RestaurantViewTest() {
        root = Object::Create("Restaurant");
        npc = root->AddComponent<NPCHandler>();
        walker = Object::CreateTemplate("Walker");
        walker->AddComponent<CharacterHandler>()->useConstantSpeedForCharacter = true;
        npc->walkingCustomersToCreated.Add(walker);
        npc->walkStartObject = Object::Create("StreetLeft", root);
        npc->walkEndobject = Object::Create("StreetRight", root);
        npc->walkEndobject->transform().SetPosition({8, 0, 0});
    }
    ~RestaurantViewTest() override {
        DestroyImmediate(root);
        DestroyImmediate(walker);
    }
    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f)
            Engine::RunFrame(0.05f);
    }
    Ref<Object> root, walker;
    Ref<NPCHandler> npc;
};

TEST_F(RestaurantViewTest, APasserByWhoHasWalkedByLeavesTheListsAndLaterHidingSkipsIt) {
    npc->GenerateWalkingPasserBy();
    npc->GenerateWalkingPasserBy();
    ASSERT_EQ(npc->createdObjectsList.Count(), 2);
    EXPECT_EQ(npc->walkingCustomerCount, 2);
    RunSeconds(3); // a constant-time walk takes the customer walk time, 2 s
    EXPECT_EQ(npc->createdObjectsList.Count(), 0);
    EXPECT_EQ(npc->walkingCustomerCount, 0);
    npc->HideAllCustomers();
    npc->ShowAllCustomers();
    npc->RemoveAllCustomers();
}

TEST_F(RestaurantViewTest, TheSittingLayoutFillsBetweenTheLeastAndTheMostChairs) {
    for (int i = 0; i < 12; ++i)
        npc->chairSlots.Add(Object::Create("Chair", root));
    npc->sittingCustomersToCreate.Add(walker);
    npc->sittingCustomersToCreate.Add(walker);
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
