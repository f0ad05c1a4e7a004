// The rules of the customer kinds on top of a plain visit: how each opens its orders, what a serve and an exit
// add, and the routines some of them run while they sit.
#include "base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/customers/OrderHolder.h"
#include "game/kitchen/customers/PatienceHandler.h"

#include <exception>

namespace {

void ShowObject(const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
}

/// The entries of `list` from `first` on; "NULL" entries kept or dropped.
List<std::string> Tail(const List<std::string>& list, int first, bool keepEmpty) {
    // A negative `first` starts at 0, and one past the end gives an empty list. From 1, {A, NULL,
    // B} becomes {NULL, B} with empties kept and {B} without.
    List<std::string> out;
    for (int i = std::max(0, first); i < list.Count(); ++i)
        if (keepEmpty || list[i] != "NULL") out.Add(list[i]);
    return out;
}

} // namespace

// Each opening raises isOrderSet before it touches the holder, so the seat counts as having placed
// its order even when no holder is there. FRESHFOODONLY, SPECIAL, PICKY_CUSTOMER and ANY have no
// case of their own and take the default.
void CustomerControl::ExecuteCustomerBehaviour() {
    switch (customerType.customerTypeName) {
    case CustomerType::NORMAL:
    case CustomerType::LOYAL:
    case CustomerType::INDECISIVE:
    case CustomerType::VIP:
    case CustomerType::FUNCUSTOMER: MakeNormalOrder(); return;
    case CustomerType::ORDERFORGETTING: MakeOrderForgettingCustomer(); return;
    case CustomerType::FOODIE: MakeFoodieCustomer(); return;
    case CustomerType::TIPIGNORANT:
        MakeNormalOrder();
        isTipIgnoreTypeActive = true;
        return;
    case CustomerType::PICKYCUSTOMER: MakePickyCustomer(); return;
    case CustomerType::YETTICUSTOMER:
        MakeYetiCustomer();
        // Fired after the first order has been set up, so listeners find isOrderSet already true.
        onYetiSeated.Invoke(*this);
        return;
    default:
        // These kinds open as plain customers; their serve rules still apply.
        QelDebug::Log(std::string(EnumName(customerType.customerTypeName)) + "Cust Type Mismatch!");
        MakeNormalOrder();
        return;
    }
}

void CustomerControl::MakeNormalOrder() {
    isOrderSet = true;
    if (holder) holder->ActivateOrderOpen(currentOrderList, customerType);
}

void CustomerControl::MakeOrderForgettingCustomer() {
    MakeNormalOrder();
    StartRoutine(StartOrderForgettingSystem(customerType, visitCount));
}

// Both parameters are taken by value: the routine keeps the settings and visit number it started
// with, even after the seat's own fields change for the next customer.
Routine CustomerControl::StartOrderForgettingSystem(CustomerTypeData oFCData, int visit) {
    co_await WaitSeconds(oFCData.initialShowDuration);
    if (holder) holder->HideWithOrderForgettingImage();
    co_await WaitSeconds(oFCData.initialHideDuration);
    // Starting one past the last index makes the ordered mode wrap to 0 on its first pass and
    // leaves the random mode with nothing to exclude. Two open orders then show as 0, 1, 0, 1.
    int showing = holder ? holder->GetCurrentOrders().Count() : 0;
    // A routine outlives the visit it was started for when the seat fills again during one of its waits.
    while (holder && !isExiting && visit == visitCount) {
        int previous = showing;
        int open = holder->GetCurrentOrders().Count();
        if (oFCData.randomShow)
            showing = GetRandomOrder(previous);
        else if (previous >= open)
            showing = 0;
        holder->HideWithOrderForgettingImage();
        auto orders = holder->GetCurrentOrders();
        // With no order open, `showing` is 0 and the count is 0, so this test keeps the index
        // inside the list.
        if (showing < orders.Count()) holder->ShowOrder(orders[showing]);
        co_await WaitSeconds(oFCData.revealDuration);
        if (!holder) co_return;
        holder->HideWithOrderForgettingImage();
        co_await WaitSeconds(oFCData.hideDuration);
        // The random mode leaves the index alone, because the next pass passes it on as the order
        // to exclude.
        if (!oFCData.randomShow) ++showing;
    }
}

// Draws among the open orders other than `excludeIndex`: with three open and 1 excluded, from {0,
// 2}. A single order that is itself excluded comes back as 0, so it is shown again. No open orders
// also give 0, so the caller has to check the count before indexing.
int CustomerControl::GetRandomOrder(int excludeIndex) const {
    int open = holder ? holder->GetCurrentOrders().Count() : 0;
    List<int> candidates;
    for (int i = 0; i < open; ++i)
        if (i != excludeIndex) candidates.Add(i);
    if (candidates.Count() == 0) return 0;
    return candidates[Random::Range(0, candidates.Count())];
}

// Queues the real orders and opens only the first; FoodieAdvance hands out the rest. From {A,
// NULL, B}, A opens and B waits.
void CustomerControl::MakeFoodieCustomer() {
    // Orders left by an earlier foodie who went away unserved are not this customer's.
    foodieOrderList.clear();
    for (const auto& name : currentOrderList)
        if (name != "NULL") foodieOrderList.push_back(name);
    isOrderSet = true;
    if (foodieOrderList.empty()) return;
    std::string first = foodieOrderList.front();
    foodieOrderList.pop_front();
    SendFoodieOrder(first, true);
}

void CustomerControl::SendFoodieOrder(const std::string& newOrder, bool isInitiating) {
    if (!holder) return;
    if (isInitiating)
        holder->ActivateOrderOpen(List<std::string>{newOrder}, customerType);
    else
        holder->ReactivateOrderOpen(List<std::string>{newOrder}, customerType);
}

// Returns true when the queue was empty and the customer is sent off as served, false when another
// order was opened. With B still waiting, the first call opens B and the second ends the visit.
bool CustomerControl::FoodieAdvance() {
    if (foodieOrderList.empty()) {
        ExitCustomer(EXITCONDITION::SERVED);
        return true;
    }
    std::string next = foodieOrderList.front();
    foodieOrderList.pop_front();
    SendFoodieOrder(next, false);
    return false;
}

// Opens entry 0 alone but leaves currentOrderList whole, since TweenOver later cuts the remaining
// orders out of it.
void CustomerControl::MakePickyCustomer() {
    isOrderSet = true;
    List<std::string> first;
    if (currentOrderList.Count() > 0) first.Add(currentOrderList[0]);
    if (holder) holder->ActivateOrderOpen(first, customerType);
    UpdateFillBar();
}

void CustomerControl::UpdateFillBar() {
    // Entry 0 is the order already on show, so the switch in TweenOver takes its list from entry
    // 1.
    indexFirstorder = 1;
    ShowObject(timerBGIcon, true);
    ShowObject(timerIcon, true);
    if (timerFillerImage) timerFillerImage->object().SetActive(true);
    if (timerBGImage) {
        timerBGImage->object().SetActive(true);
        timerBGImage->SetEnabled(true);
    }
    isOrderSwitched = false;
    waitTime = customerType.timeOfOrderSwitch;
}

void CustomerControl::DisableTweenObject() {
    ShowObject(timerBGIcon, false);
    ShowObject(timerIcon, false);
    if (timerFillerImage) timerFillerImage->object().SetActive(false);
}

void CustomerControl::UpdatePatienceBar(float value) {
    if (customerType.customerTypeName != CustomerType::PICKYCUSTOMER || !timerFillerImage || !timerBGImage) return;
    Vec2 back = timerBGImage->size;
    // `value` is a percentage of the background's height: 50 on a background 80 high makes the
    // filler 40 high. The width follows the background.
    timerFillerImage->size = Vec2{back.x, value / 100 * back.y};
}

// The first run swaps the opening order for the remaining ones, without asking whether it was
// served: {A, B, C} with indexFirstorder 1 becomes {B, C}. A later run finds isOrderSwitched
// raised and ends the visit only if the patience handler agrees.
void CustomerControl::TweenOver() {
    DisableTweenObject();
    if (timerBGImage) timerBGImage->object().SetActive(false);
    if (isExiting) return;
    if (!isOrderSwitched) {
        SetOrder(Tail(currentOrderList, indexFirstorder, true));
        currentOrderList = pendingOrderList;
        // A customer with nothing else to ask for would otherwise sit with no order and no patience left.
        if (currentOrderList.Count() == 0) {
            isOrderSwitched = true;
            ExitCustomer(EXITCONDITION::OUTOFPATIENCE);
            return;
        }
        // Reopening restarts the switch timer, which clears the flag; the switch happens once.
        if (holder) holder->ReactivateOrderOpen(currentOrderList, customerType);
        isOrderSwitched = true;
        return;
    }
    if (patienceHandler && patienceHandler->IsExistingOfPatience()) ExitCustomer(EXITCONDITION::OUTOFPATIENCE);
}

void CustomerControl::MakeYetiCustomer() {
    isOrderSet = true;
    isYetiOrderSwitched = false;
    SendYetiOrder(true);
}

// The initiating call opens entry 0. Of the later calls, the first only raises yetiFoodOrdered and
// the second opens the rest, so {A, NULL, B} turns into {B} on the second. isYetiOrderSwitched
// keeps further calls from cutting the list again.
void CustomerControl::SendYetiOrder(bool isInitiating) {
    if (isInitiating) {
        yetiFoodOrdered = false;
        List<std::string> first;
        if (currentOrderList.Count() > 0 && currentOrderList[0] != "NULL") first.Add(currentOrderList[0]);
        if (holder) holder->ActivateOrderOpen(first, customerType);
        return;
    }
    if (yetiFoodOrdered && !isYetiOrderSwitched) {
        SetOrder(Tail(currentOrderList, 1, false));
        currentOrderList = pendingOrderList;
        if (holder) holder->ReactivateOrderOpen(currentOrderList, customerType);
        isYetiOrderSwitched = true;
    }
    yetiFoodOrdered = true;
}

void CustomerControl::SendNextYetiCustomerOrder() {
    // The flag stays false through SetOrder and goes up again only once the new list is in place;
    // a customer already leaving keeps it false.
    isOrderServed = false;
    if (isExiting) return;
    SetOrder(Tail(currentOrderList, indexFirstorder + 1, true));
    currentOrderList = pendingOrderList;
    isOrderServed = true;
    if (holder) holder->ReactivateOrderOpen(currentOrderList, customerType);
}

// Refills every registered seat, this one included: by 100 when the mood is HAPPY, otherwise by
// the patienceRegainVal of the kind sitting in that seat, not of the fun customer.
void CustomerControl::FunCustomerRefill(CHARACTEREMOTES mood) {
    if (customerType.customerTypeName != CustomerType::FUNCUSTOMER) return;
    auto registry = FindObjectOfType<CustomerHandler>();
    if (!registry) return;
    for (auto& seat : registry->customersList) {
        // The try sits inside the loop, so a seat that is missing or has no patience handler is
        // logged and the seats after it still get their refill.
        try {
            if (!seat || !seat->patienceHandler) throw std::runtime_error("a seat without patience");
            if (mood == CHARACTEREMOTES::HAPPY)
                seat->patienceHandler->RefillPatience(seat->customerType, 100);
            else
                seat->patienceHandler->RefillPatience(seat->customerType, seat->customerType.patienceRegainVal);
            seat->ResumePatience();
        } catch (const std::exception& e) {
            QelDebug::Log(std::string("Error is ") + e.what());
        }
    }
}
