#include "CustomerFixture.h"
#include "game/kitchen/customers/AssistantControl.h"

namespace {

TEST_F(CustomerTest, TheAssistantWorksQueuedStationsInTurnAndRestsBetween) {
    auto topping = AddStation(StationType::ToppingStation, Stations::Station03, 4, 0);
    auto spot = Object::Create("Helper", topping->ObjectRef());
    spot->transform().SetPosition({3, 0, 0});
    topping->asistanceWaypoints.Add(spot);
    auto object = Object::Create("Assistant", kitchen);
    auto assistant = object->AddComponent<AssistantControl>();
    assistant->restPosition = Object::Create("Rest", kitchen);
    assistant->characterTransform._speed = 20;
    Engine::RunFrame(0.02f);
    // The chef has started the station: it is stirring.
    ASSERT_TRUE(topping->process);
    topping->process->processTime = 10;
    topping->stationStatus = StationStatus::Busy;
    assistant->SetNearestDestination(topping);
    Engine::RunFrame(0.02f);
    EXPECT_TRUE(assistant->isBusy);
    EXPECT_EQ(assistant->currentWorkingStation, Ref<ABaseStation>(topping));
    topping->timerCompleteCallback(Ref<ABaseStation>(topping), "foodProcess");
    EXPECT_FALSE(assistant->isBusy);
    RunSeconds(1, 0.02f);
    EXPECT_TRUE(assistant->isOnRestingStation);
    EXPECT_NEAR(object->transform().Position().x, 0, 1e-3) << "back at rest";
}

} // namespace
