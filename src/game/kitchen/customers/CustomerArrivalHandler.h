#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerData.h"

#include <cstdint>

struct LevelData;
struct CustomerLevelData;

enum class CustomerArrivalState : std::int32_t { STOPPED = 0, CREATING_CUSTOMERS = 1, WAITING_FOR_GAMEEND = 2 };
ENUM_NAMES(CustomerArrivalState, STOPPED, CREATING_CUSTOMERS, WAITING_FOR_GAMEEND)

/// Brings the level's customers in, one row after another, to free seats.
class CustomerArrivalHandler : public Component {
public:
    List<CustomerData> aestheticDataList;
    /// The built-in table of customer kinds.
    CustomerTypeDataCollection customerTypeDataCollection;
    List<Ref<CustomerControl>> seatList;
    Shared<LevelData> levelData;
    List<CustomerTypeData> currentLevelCustomerData;
    int currentCustomerIndex = 0;
    int currentCustomerIndexToHoldUntilServed = -1;
    bool isPaused = false;
    CustomerArrivalState runState = CustomerArrivalState::STOPPED;
    RoutineHandle creator;
    RoutineHandle waiter;
    Event<int> customerRemainingUpdateCallback;
    Event<> OnAllCustomersCreatedCallback;
    /// Told the wait before each next customer, as "LWS:{wave speed},CWS:{walk time}"; the developer overlay shows it.
    static inline Event<std::string> NEXT_CUSTOMER_DELAY_NOTIFIER;

    /// Makes every seat's rigs of the guests' looks ahead, on the way into a level (see CustomerControl).
    void PrepareLooks() const;
    void SetUpCustomerArrival();
    void StartCustomerCreation();
    void RestartWithGraceData(const Shared<LevelData>& modifiedLevelData);
    void StopCustomerGeneration();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    int GetRemainingCustomers() const;
    bool CanCreateCustomer() const;
    Shared<CustomerLevelData> GetNextCustomer();
    Shared<CustomerLevelData> GetNextCustomerCheck() const;
    int GetCustomerIndexToHoldUntilServed() const;
    Ref<CustomerControl> GetAvailableSeat(bool isForTipIgnoreCustomer, bool isForFirstCustomer) const;
    std::optional<CustomerData> GetCustomerData(const std::string& id) const;
    /// The look `id` names, or another of the kitchen's looks when a guest of that look is still in sight.
    std::string GuestNotOnScreen(const std::string& id) const;
    CustomerTypeData GetCustomerTypeData(CustomerType id) const;
    bool AllCustomersLeft() const;
    void AllCustomersCreated();
    void OnCustomerReachTable(Ref<CustomerControl> customer);
    void OnOrderServed(CustomerControl::CustomerFoodData customerFoodData, Shared<Order> order);
    void RegisterAllCustomersCreatedCallback(Delegate<> d) { OnAllCustomersCreatedCallback.Add(std::move(d)); }
    void UnregisterAllCustomersCreatedCallback(const Delegate<>& d) { OnAllCustomersCreatedCallback.Remove(d); }

protected:
    void Start() override;

private:
    Routine CreationRoutine();
    Routine WaitForAllLeft();
    void ReleaseHold();
    void OnCustomerExitStarted(Ref<CustomerControl> customer);

public:
    AUTHORED(CustomerArrivalHandler, aestheticDataList, customerTypeDataCollection)
};
