#include "base/Errors.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/hints/TutorialBurn.h"

#include <gtest/gtest.h>

namespace {

/// The burn lesson armed in a kitchen of one grill and no bin, with the chef's two hands full.
class BurnTutorialTest : public testing::Test {
protected:
    BurnTutorialTest() {
        SetLogHook([this](std::string_view message, std::string_view) { logged.emplace_back(message); });
        kitchen = Object::Create("Tutorials");
        controller = kitchen->AddComponent<TutorialController>();
        burn = kitchen->AddComponent<TutorialBurn>();
        chef = Object::Create("Chef");
        auto player = chef->AddComponent<PlayerMovementController>();
        for (auto name : {"LeftHand", "RightHand"}) {
            auto hand = Object::Create(name, chef)->AddComponent<ContainerControl>();
            hand->containerStatus = ContainerStatus::Full;
            player->containers.Add(hand);
        }
        controller->_player = player;
        grill = Object::Create("Grill")->AddComponent<StationControl>();
        grill->stationType = StationType::ProcessStation;
        other = Object::Create("Grill2")->AddComponent<StationControl>();
        controller->stationControls = {grill, other};
    }
    ~BurnTutorialTest() override {
        SetLogHook({});
        for (auto object : {kitchen, chef, grill->ObjectRef(), other->ObjectRef()})
            DestroyImmediate(object);
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logged;
    Ref<Object> kitchen, chef;
    Ref<TutorialController> controller;
    Ref<TutorialBurn> burn;
    Ref<StationControl> grill, other;
};

TEST_F(BurnTutorialTest, ASecondBurnWhileWaitingForAHandIsIgnoredAndNoBinMeansNoStart) {
    burn->FoodItemBurned(grill);
    EXPECT_TRUE(burn->isBurnTriggerred);
    burn->FoodItemBurned(other);
    EXPECT_TRUE(burn->foodBurnedAtStation.SameAs(grill));
    burn->PlayerAnyHandGotEmpty();
    EXPECT_FALSE(burn->isBurnTriggerred);
    EXPECT_FALSE(burn->isBurnTutorialStarted);
    EXPECT_FALSE(controller->isTutorialOn);
    EXPECT_TRUE(Logged("Unable to find TRASH STATION"));
    burn->PlayerAnyHandGotEmpty();
    EXPECT_FALSE(burn->isBurnTutorialStarted);
}

TEST_F(BurnTutorialTest, TheLevelResultDropsTheWaitForAHand) {
    burn->FoodItemBurned(grill);
    burn->LevelResult(false);
    EXPECT_FALSE(burn->isBurnTriggerred);
    burn->PlayerAnyHandGotEmpty();
    EXPECT_FALSE(burn->isBurnTutorialStarted);
    EXPECT_FALSE(Logged("Unable to find TRASH STATION"));
}

} // namespace
