#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/kitchen/customers/CustomerTypeData.h"

#include <string>

/// The look of one customer: its sprite, rig and the animation cycles of its moods.
struct CustomerData {
    std::string CustomerName;
    std::string CustomerAesthetic;
    /// The content path of the rig.
    std::string skeletonDataAsset;
    List<std::string> idleCycleList;
    List<std::string> sadCycleList;
    List<std::string> angryCycleList;
    List<std::string> sttingCustomerCycleList;
    std::string grumpyAudio, angryAudio, orderAudio, wrongAudio;

    RECORD(CustomerData, CustomerName, CustomerAesthetic, skeletonDataAsset, idleCycleList, sadCycleList,
           angryCycleList, sttingCustomerCycleList, grumpyAudio, angryAudio, orderAudio, wrongAudio)
};

/// The built-in table of customer kinds.
struct CustomerTypeDataCollection {
    List<CustomerTypeData> customerList;
    RECORD(CustomerTypeDataCollection, customerList)
};

namespace Kitchen {

/// A running coin total.
struct Cost {
    int currentCost = 0;
    void AddVal(int newVal) { currentCost += newVal; }
    int GetStoredValue() const { return currentCost; }
    RECORD(Cost, currentCost)
};

/// What one customer has paid: food, tips and the number of items.
struct CustomerFoodServedData {
    Cost allfoodRawCost;
    Cost tipCost;
    Cost totalItemsServed;
    void Add(int foodValue, float totalTip) {
        allfoodRawCost.AddVal(foodValue);
        tipCost.AddVal(static_cast<int>(totalTip));
        totalItemsServed.AddVal(1);
    }
    RECORD(CustomerFoodServedData, allfoodRawCost, tipCost, totalItemsServed)
};

} // namespace Kitchen
