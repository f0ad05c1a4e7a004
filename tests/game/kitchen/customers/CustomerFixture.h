/*
 * Builds a kitchen with a chef, a seat handler and one customer type in round numbers, so tests
 * can seat and serve guests without loading a scene. A test adds seats with `AddSeat`, adjusts
 * `type` if it needs to, and then puts a guest on a seat with `Seat`. The decay rate is zero, so
 * patience doesn't run down unless a test gives it a rate.
 */
#pragma once
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/ComboBarHandler.h"
#include "game/kitchen/customers/CustomerArrivalHandler.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/customers/OrderHolder.h"
#include "game/kitchen/customers/PatienceHandler.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/stations/KitchenFixture.h"

#include <functional>

/// The kitchen of the station tests with the chef holding its two hands and seats made by `AddSeat`.
class CustomerTest : public KitchenTest {
protected:
    CustomerTest() {
        auto chefObject = Object::Create("Chef", kitchen);
        chef = chefObject->AddComponent<PlayerMovementController>();
        // The chef carries the fixture's own `hands`, so food a test puts in a hand is what the
        // chef brings to a seat.
        chef->containers = hands;
        seats = kitchen->AddComponent<CustomerHandler>();
        // With a base of 100 and the five hearts of `AddSeat`, one heart is worth 20, and the
        // thresholds fall on whole hearts.
        type.basePatience = 100;
        type.rateOfPatienceDecay = 0;
        type.happyThreshold = 60;
        type.grumpyThreshold = 40;
        type.angryThreshold = 20;
        type.happyTipMul = 0.5f;
        type.grumpyTipMul = 0.2f;
        type.angryTipMul = 0.1f;
    }

    /// `dress` adds scene parts to the seat before it starts.
    Ref<CustomerControl> AddSeat(const std::string& name = "Seat",
                                 const std::function<void(CustomerControl&)>& dress = {}) {
        auto object = Object::Create(name, kitchen);
        // Kept inactive until every part is wired, so the components don't start with references
        // still empty. `dress` runs before activation for the same reason.
        object->SetActive(false);
        auto seat = object->AddComponent<CustomerControl>();
        seat->customerSpawnPoint = Object::Create("Door", object);
        seat->customerSpawnPoint->transform().SetPosition({-6, 0, 0});
        seat->customerReachPoint = Object::Create("Chair", object);
        seat->customerReachPoint->transform().SetPosition({2, 1, 0});
        seat->customer = Object::Create("Guest", object)->AddComponent<CharacterHandler>();
        auto bubble = Object::Create("Bubble", object);
        seat->holder = bubble->AddComponent<OrderHolder>();
        for (int i = 0; i < 3; ++i)
            seat->holder->itemSlots.Add(Object::Create("Slot", bubble)->AddComponent<FoodImageSlot>());
        auto bar = Object::Create("Hearts", bubble);
        seat->patienceHandler = Object::Create("Patience", bar)->AddComponent<PatienceHandler>();
        seat->patienceHandler->customerControl = seat;
        for (int i = 0; i < 5; ++i)
            seat->patienceHandler->patienceSlotList.Add(
                Object::Create("Heart", seat->patienceHandler->ObjectRef())->AddComponent<PatienceSlot>());
        seat->holder->patienceHandler = seat->patienceHandler;
        if (dress) dress(*seat);
        object->SetActive(true);
        // Repeated for each new seat, after it is active, so the handler takes the seat in.
        seats->SetCustomerController();
        Engine::RunFrame(0.01f);
        return seat;
    }

    /// Seats a customer already at its chair and waits until its bubble has opened.
    void Seat(const Ref<CustomerControl>& seat, List<std::string> orders) {
        // `type` is passed as it stands now, so a test changes it before calling this. The last
        // argument puts the guest at the chair without a walk.
        seat->CreateCustomer(CustomerData{}, type, orders, 0, true);
        RunSeconds(1);
    }

    Ref<PlayerMovementController> chef;
    Ref<CustomerHandler> seats;
    CustomerTypeData type;
};
