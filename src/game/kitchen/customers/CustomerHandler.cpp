/*
 * Answers questions about the kitchen's seats and passes operations and listeners on to them, all
 * by walking one shared list. SetCustomerController has to fill that list first; until then
 * queries find nothing and operations reach no seat. The queries filter the list through Where
 * with a small test, and the yes-or-no ones check whether anything was left. Listeners are stored
 * by the seats themselves, as the handler merely forwards each registration. The countdown bar at
 * the top is separate and works on its own fields.
 */
#include "game/kitchen/customers/CustomerHandler.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/OrderHolder.h"
#include "game/kitchen/customers/PatienceHandler.h"

REGISTER(CustomerHandler)
REGISTER(CustomerTimerHandler)

void CustomerTimerHandler::UpdateFillBar() {
    // A zero or negative waitTime stops here, before the division below.
    if (!isStart || !fillerImage || waitTime <= 0) return;
    // The drain scales with frame time, so the speed does not depend on the frame rate. With
    // fillValue 1 and waitTime 4, a frame of 0.5 seconds takes off 0.125, and a full bar is empty
    // after 4 seconds.
    fillerImage->fillAmount -= fillValue / waitTime * Time::DeltaTime();
}

void CustomerHandler::SetCustomerController() {
    // Replaces the whole list. Seats that appear later stay unknown until the next call, and
    // listeners registered earlier are not carried over to seats found now.
    customersList = FindObjectsOfType<CustomerControl>();
}

List<Ref<CustomerControl>> CustomerHandler::GetCollectableSeats() const {
    return Where([](const CustomerControl& c) { return c.IsSeatCollectable(); });
}

List<Ref<CustomerControl>> CustomerHandler::GetAllAffectedCustomers() const {
    return Where([](const CustomerControl& c) { return c.isCustomerAffected(); });
}

List<Ref<CustomerControl>> CustomerHandler::GetEmptyCustomers() const {
    return Where([](const CustomerControl& c) { return c.isEmpty; });
}

List<Ref<CustomerControl>> CustomerHandler::GetOrderAlreadySetCustomers() const {
    return Where([](const CustomerControl& c) { return c.isOrderSet; });
}

List<Ref<CustomerControl>> CustomerHandler::GetCollectableCoinsCustomer() const {
    return Where([](const CustomerControl& c) { return c.IsCoinOnTable(); });
}

// Goes by the isOrderSet flag, which can be up with nothing on show: a foodie with no real orders
// raises it and opens none. IsAnyOrderOpened asks the seat instead.
bool CustomerHandler::IsAnyOrderPlaced() const {
    return GetOrderAlreadySetCustomers().Count() > 0;
}

bool CustomerHandler::IsAnyOrderOpened() const {
    return Where([](const CustomerControl& c) { return c.isOrderOpened(); }).Count() > 0;
}

// The comparison is strict, so a customer at exactly `patience` does not count. Seats without a
// patience handler are passed over.
bool CustomerHandler::IsAnyCustomerWithBelowPatience(float patience) const {
    return Where([patience](const CustomerControl& c) {
               return c.isCustomerAffected() && c.patienceHandler && c.patienceHandler->currentPatienceValue < patience;
           }).Count() > 0;
}

int CustomerHandler::GetWaitingCustomerCount() const {
    return GetAllAffectedCustomers().Count();
}

void CustomerHandler::RefillAllCustomerPatience() {
    for (auto& seat : customersList)
        if (seat) seat->RefillPatience();
}

void CustomerHandler::ResumePatienceAllCustomers() {
    for (auto& seat : customersList)
        if (seat) seat->ResumePatience();
}

void CustomerHandler::ResetCustomers() {
    for (auto& seat : customersList)
        if (seat) seat->ResetCustomer();
}

void CustomerHandler::PlayAnimationOnAllCustomers() {
    // Taken before any reset, so the resets below cannot change which seats celebrate. Its entries
    // come through Where and are never null, which is why the second loop does not test them.
    auto affected = GetAllAffectedCustomers();
    for (auto& seat : customersList)
        if (seat && !affected.Contains(seat)) seat->ResetCustomer();
    for (auto& seat : affected) {
        if (seat->holder) seat->holder->DeactivateOrder();
        seat->SetCustomerMoodIcon(false);
        if (seat->customer) seat->customer->PlayAnim(seat->customer->elated, 1, false, nullptr, false);
    }
}

// Writes one forwarding method per use: `Registry` is the handler's method, `Seat` the one called
// on each seat, `Type` the listener's signature. The two names are separate because some differ,
// as with RegisterCoinShownCallback and the seat's RegisterCoinsShownCallback.
#define SEAT_LISTENER(Registry, Seat, Type)                                                                            \
    void CustomerHandler::Registry(const Type& d) {                                                                    \
        for (auto& seat : customersList)                                                                               \
            if (seat) seat->Seat(d);                                                                                   \
    }

// Each call reaches only the seats listed at that moment. If the list is rebuilt between
// registering and unregistering, a seat that dropped out keeps its listener.
SEAT_LISTENER(RegisterCustomerCreatedCallback, RegisterCustomerCreatedCallback, SeatListener)
SEAT_LISTENER(UnRegisterCustomerCreatedCallback, UnRegisterCustomerCreatedCallback, SeatListener)
SEAT_LISTENER(RegisterCustomerReachedSeatCallback, RegisterCustomerReachedSeatCallback, SeatListener)
SEAT_LISTENER(UnRegisterCustomerReachedSeatCallback, UnRegisterCustomerReachedSeatCallback, SeatListener)
SEAT_LISTENER(RegisterCustomerOrderGivenCallback, RegisterCustomerOrderGivenCallback, SeatListener)
SEAT_LISTENER(UnRegisterCustomerOrderGivenCallback, UnRegisterCustomerOrderGivenCallback, SeatListener)
SEAT_LISTENER(RegisterCustomerServedCallback, RegisterCustomerServedCallback, SeatListener)
SEAT_LISTENER(UnRegisterCustomerServedCallback, UnRegisterCustomerServedCallback, SeatListener)
SEAT_LISTENER(RegisterOrderServedCallback, RegisterOrderServedCallback, ServedListener)
SEAT_LISTENER(UnRegisterOrderServedCallback, UnRegisterOrderServedCallback, ServedListener)
SEAT_LISTENER(RegisterCustomerExitStartedCallback, RegisterCustomerExitStartedCallback, SeatListener)
SEAT_LISTENER(UnRegisterCustomerExitStartedCallback, UnRegisterCustomerExitStartedCallback, SeatListener)
SEAT_LISTENER(RegisterCustomerExitedCallback, RegisterCustomerExitedCallback, SeatListener)
SEAT_LISTENER(UnRegisterCustomerExitedCallback, UnRegisterCustomerExitedCallback, SeatListener)
SEAT_LISTENER(RegisterCustomerOutOfPatienceExitedCallback, RegisterCustomerOutOfPatienceCallback, SeatListener)
SEAT_LISTENER(UnRegisterCustomerOutOfPatienceExitedCallback, UnRegisterCustomerOutOfPatienceCallback, SeatListener)
SEAT_LISTENER(RegisterCoinCollectedCallback, RegisterCoinCollectedCallback, SeatListener)
SEAT_LISTENER(UnRegisterCoinCollectedCallback, UnRegisterCoinCollectedCallback, SeatListener)
SEAT_LISTENER(RegisterCoinShownCallback, RegisterCoinsShownCallback, SeatListener)
SEAT_LISTENER(RegisterCustomerPatienceCallback, RegisterGetCustomerPatienceCallback, SeatListener)
SEAT_LISTENER(UnRegisterCustomerPatienceCallback, UnRegisterGetCustomerPatienceCallback, SeatListener)
