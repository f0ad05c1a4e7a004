/*
 * Declares the seat registry and a countdown bar that can be placed over a seat. The registry owns
 * one list of seats, filled by SetCustomerController, and everything else reads it: queries return
 * new filtered lists, operations and listener calls go to each seat present. Null entries are
 * tolerated throughout, so a seat that has gone away does not have to be removed at once. The bar
 * keeps its own state and moves only when UpdateFillBar is called with isStart set.
 */
#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/kitchen/customers/CustomerControl.h"

/// The kitchen's registry of seats: questions about them, operations on every seat, listeners on every seat.
class CustomerHandler : public Component {
public:
    List<Ref<CustomerControl>> customersList;

    void SetCustomerController();
    // Counts null entries too, so it can exceed the number of seats the filtered queries see.
    int GetCustomersCount() const { return customersList.Count(); }
    // Hands out the live list, not a copy: a later SetCustomerController changes what the caller
    // is looking at.
    const List<Ref<CustomerControl>>& GetAllCustomers() const { return customersList; }
    List<Ref<CustomerControl>> GetCollectableSeats() const;
    List<Ref<CustomerControl>> GetAllAffectedCustomers() const;
    List<Ref<CustomerControl>> GetEmptyCustomers() const;
    List<Ref<CustomerControl>> GetOrderAlreadySetCustomers() const;
    List<Ref<CustomerControl>> GetCollectableCoinsCustomer() const;
    bool IsAnyOrderPlaced() const;
    bool IsAnyOrderOpened() const;
    bool IsAnyCustomerWithBelowPatience(float patience) const;
    int GetWaitingCustomerCount() const;

    void RefillAllCustomerPatience();
    void ResumePatienceAllCustomers();
    void ResetCustomers();
    void PlayAnimationOnAllCustomers();

    using SeatListener = Delegate<Ref<CustomerControl>>;
    using ServedListener = Delegate<CustomerControl::CustomerFoodData, Shared<Order>>;
    void RegisterCustomerCreatedCallback(const SeatListener& d);
    void UnRegisterCustomerCreatedCallback(const SeatListener& d);
    void RegisterCustomerReachedSeatCallback(const SeatListener& d);
    void UnRegisterCustomerReachedSeatCallback(const SeatListener& d);
    void RegisterCustomerOrderGivenCallback(const SeatListener& d);
    void UnRegisterCustomerOrderGivenCallback(const SeatListener& d);
    void RegisterCustomerServedCallback(const SeatListener& d);
    void UnRegisterCustomerServedCallback(const SeatListener& d);
    void RegisterOrderServedCallback(const ServedListener& d);
    void UnRegisterOrderServedCallback(const ServedListener& d);
    void RegisterCustomerExitStartedCallback(const SeatListener& d);
    void UnRegisterCustomerExitStartedCallback(const SeatListener& d);
    void RegisterCustomerExitedCallback(const SeatListener& d);
    void UnRegisterCustomerExitedCallback(const SeatListener& d);
    void RegisterCustomerOutOfPatienceExitedCallback(const SeatListener& d);
    void UnRegisterCustomerOutOfPatienceExitedCallback(const SeatListener& d);
    void RegisterCoinCollectedCallback(const SeatListener& d);
    void UnRegisterCoinCollectedCallback(const SeatListener& d);
    void RegisterCoinShownCallback(const SeatListener& d);
    void RegisterCustomerPatienceCallback(const SeatListener& d);
    void UnRegisterCustomerPatienceCallback(const SeatListener& d);

private:
    // Keeps the list's order and calls `pred` only with a seat that exists, so the tests need no
    // null check. The result is a separate list, safe to walk while customersList changes.
    template <class P>
    List<Ref<CustomerControl>> Where(P pred) const {
        List<Ref<CustomerControl>> out;
        for (const auto& seat : customersList)
            if (seat && pred(*seat)) out.Add(seat);
        return out;
    }

public:
    AUTHORED(CustomerHandler)
};

// A forward declaration is enough for the Ref below; the source file includes the full type
// because it writes fillAmount.
class Image;

/// A countdown bar over a seat: while started, its image empties over `waitTime` seconds.
class CustomerTimerHandler : public Component {
public:
    Ref<Image> fillerImage;
    // The amount of fill removed over the whole waitTime: 1 empties a full bar, 0.5 leaves it half
    // full.
    float fillValue = 1;
    bool isStart = false;
    float waitTime = 0;
    CustomerTypeData customerData;

    /// One frame's share of the countdown.
    void UpdateFillBar();

    AUTHORED(CustomerTimerHandler, fillerImage, fillValue, isStart, waitTime)
};
