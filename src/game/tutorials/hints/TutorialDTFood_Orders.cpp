/*
 * Tracks customer orders, matches them against the foods already being prepared, and guides the
 * player through one chosen priority order. AddNewOrder fills the list, RefreshODList resets it
 * and derives progress again from onGoingFoodList, and SetPriorityFood picks the order to guide.
 * That order is held twice: _pfTemp shares the list's record, while _priorityOrderData is a
 * separate copy that the queries further down read. Progress from a list refresh therefore reaches
 * the copy through RefreshPFItem.
 */
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"
#include "game/tutorials/hints/DS.h"
#include "game/tutorials/hints/TutorialDTFood.h"

namespace {

Ref<StationControl> StationNamed(const std::string& name) {
    auto game = GameManager::instance;
    return game && game->stationsHandler ? game->stationsHandler->GetStationWithName(name) : Ref<StationControl>{};
}

// An empty string counts as zero items here without asking Split, which matters to SetODNStepIndex
// when no progress is recorded.
int ItemCount(const std::string& list) {
    return list.empty() ? 0 : static_cast<int>(DS::Split(list).size());
}

} // namespace

// Null entries are logged and skipped, yet _orderLocalIndex keeps the position in the incoming
// list: for A, null, C the records get 0 and 2. The customer must be valid once a non-null order
// is present, since it is asked for the base cost.
void TutorialDTFood::AddNewOrder(const List<Shared<Order>>& orders, const Ref<CustomerControl>& customer) {
    for (int i = 0; i < static_cast<int>(orders.size()); ++i) {
        const auto& order = orders[i];
        if (!order) {
            QelDebug::LogError("Empty order item");
            continue;
        }
        auto tracked = MakeShared<OrderData>();
        tracked->_orderID = order->orderID;
        tracked->_customer = customer;
        tracked->_orderLocalIndex = i;
        tracked->_orderRecipe = tracked->_orderRemainingRecipe = order->recipe;
        tracked->_foodBaseCost = customer->GetFoodBaseCost(*order);
        if (tutorialData) {
            for (const auto& info : tutorialData->tutorialInfo) {
                if (info.tutorialName != order->orderName) continue;
                // Names without a matching station are dropped, so _goList can be shorter than the
                // ID list.
                for (const auto& name : DS::Split(info.tutorialID))
                    if (auto station = StationNamed(name)) tracked->_goList.Add(station->ObjectRef());
                break;
            }
        }
        _orderDataList.Add(tracked);
    }
    isDTActive = CanShowDT();
}

// The reset has to come first, because SetODList does not attach a food's progress to an order
// still marked as assigned.
void TutorialDTFood::RefreshODList() {
    ResetAllODList();
    SetODList();
}

void TutorialDTFood::ResetAllODList() {
    for (auto& order : _orderDataList) {
        order->_isAssigned = order->_isOrderTaken = false;
        order->_orderRemainingRecipe = order->_orderRecipe;
        order->_recipeProgressStart.clear();
        order->_recipeProgressEnd.clear();
        order->_food = {};
        order->_isItemReadyToServe = false;
        order->_stepCounter = order->_subStepCounter = 0;
    }
}

void TutorialDTFood::SetODList() {
    List<std::string> candidates;
    // One candidate per ongoing food, in the same order, so the index found below also indexes
    // onGoingFoodList.
    for (const auto& entry : onGoingFoodList)
        candidates.Add(entry._ogfRecipeProgressStart);
    const OnGoingFoodList* carried = nullptr;
    for (auto& order : _orderDataList) {
        int n = static_cast<int>(DS::Split(order->_orderRecipe).size());
        int k = DS::GetBestMatchStringIndex(order->_orderRecipe, candidates);
        if (k != -1) {
            carried = &onGoingFoodList[k];
            // A food further along than the recipe is long is not taken: a recipe of 3 items
            // accepts a step counter of 3, not 4.
            if (!order->_isAssigned && n >= carried->_ogfStepCounter) {
                order->_isAssigned = order->_isOrderTaken = true;
                auto remaining = DS::GetRemainingList(order->_orderRecipe, carried->_ogfRecipeProgressStart);
                order->_orderRemainingRecipe = remaining ? DS::StringListToCommaString(*remaining) : std::string();
                order->_recipeProgressStart = carried->_ogfRecipeProgressStart;
                order->_recipeProgressEnd = carried->_ogfRecipeProgressEnd;
                order->_food = carried->_ogfFood;
                order->_subStepCounter = carried->_ogfSubStepCounter;
                SetODNStepIndex(*order);
            }
        }
        if (carried && DS::IsBaseAndCompareStringMatch(order->_orderRecipe, carried->_ogfRecipeProgressEnd) &&
            n >= carried->_ogfStepCounter) {
            order->_food = carried->_ogfFood;
            order->_isItemReadyToServe = carried->_ogfIsReadyToServe;
        }
    }
}

// Sub-steps 1 and 3 give the item count of _recipeProgressEnd, sub-step 2 gives one less, and
// other values give 0; the result is then held inside _goList. With 2 items and sub-step 2 the
// index is 1; with 3 items, sub-step 1 and a _goList of 3, the value 3 is cut to 2.
void TutorialDTFood::SetODNStepIndex(OrderData& order) {
    int m = ItemCount(order._recipeProgressEnd);
    int value = 0;
    if (order._subStepCounter == 1 || order._subStepCounter == 3)
        value = m;
    else if (order._subStepCounter == 2)
        value = m - 1;
    int upper = static_cast<int>(order._goList.size()) - 1;
    order._stepCounter = value < 0 ? 0 : (value > upper ? upper : value);
    // An empty _goList makes upper -1, which can come through the clamp; this brings the index
    // back to 0.
    if (order._stepCounter < 0) order._stepCounter = 0;
}

// Looks at the orders of the customer at the front of the list and takes the highest base cost.
// The comparison is strict, so the earlier order wins a tie: costs 5, 8, 8 give the second. The
// result is the shared record, so the flag set here shows in _orderDataList too.
Shared<OrderData> TutorialDTFood::GetPriorityFood() {
    if (_orderDataList.empty()) return nullptr;
    auto customer = _orderDataList.front()->_customer;
    Shared<OrderData> best;
    for (const auto& order : _orderDataList)
        if (order->_customer.SameAs(customer) && (!best || order->_foodBaseCost > best->_foodBaseCost)) best = order;
    best->_priorityItem = true;
    return best;
}

void TutorialDTFood::SetPriorityFood() {
    auto priority = GetPriorityFood();
    if (!priority) return;
    _pfTemp = priority;
    SetPriorityFood(*priority);
    isPriorityItemTaken = true;
}

void TutorialDTFood::SetPriorityFood(const OrderData& order) {
    // The whole record is copied before GOStack runs, because the tray check there reads the food
    // and step counter of _priorityOrderData, not of the argument.
    _priorityOrderData = order;
    _priorityOrderData._priorityItem = false;
    _priorityOrderData._goList = {};
    _priorityOrderData._goList = GOStack(order);
}

void TutorialDTFood::RefreshPFItem() {
    if (!_pfTemp) return;
    const auto& from = *_pfTemp;
    auto& copy = _priorityOrderData;
    copy._orderRemainingRecipe = from._orderRemainingRecipe;
    copy._recipeProgressStart = from._recipeProgressStart;
    copy._recipeProgressEnd = from._recipeProgressEnd;
    copy._isAssigned = from._isAssigned;
    copy._isOrderTaken = from._isOrderTaken;
    copy._isItemReadyToServe = from._isItemReadyToServe;
    copy._priorityItem = from._priorityItem;
    copy._stepCounter = from._stepCounter;
    copy._subStepCounter = from._subStepCounter;
    copy._food = from._food ? from._food : Ref<Food>{};
    // Comes last, since the route is rebuilt from the progress, step counter and food just copied.
    copy._goList = GOStack(copy);
}

// Builds the route from the started part of the recipe followed by the remaining part. Food on a
// side tray adds its holder at the current step, so the holder becomes the step to do now:
// stations A, B, C with step 1 become A, holder, B, C. A step past the end is clamped and the
// holder goes last.
List<Ref<Object>> TutorialDTFood::GOStack(const OrderData& order) const {
    List<Ref<Object>> stack;
    for (const auto& list : {order._recipeProgressStart, order._orderRemainingRecipe}) {
        if (list.empty()) continue;
        for (const auto& name : DS::Split(list))
            if (auto station = StationNamed(name)) stack.Add(station->ObjectRef());
    }
    if (order._food && CheckForFoodOnTray()) {
        if (auto holder = GetTrayIfPFFoodOnTray()) {
            auto at = std::min<std::size_t>(static_cast<std::size_t>(std::max(_priorityOrderData._stepCounter, 0)),
                                            stack.size());
            stack.insert(stack.begin() + static_cast<std::ptrdiff_t>(at), holder->ObjectRef());
        }
    }
    return stack;
}

// RefreshPFItem copies the food across, so a swapped food can be noticed here before that call,
// not after it.
void TutorialDTFood::CheckForPFStepsExceeds() {
    if (_priorityOrderData._recipeProgressEnd.empty()) return;
    if (!_pfTemp || !_pfTemp->_food || !_pfTemp->_food.SameAs(_priorityOrderData._food)) CancelPlayerIdle(false);
}

// _stepCounter was limited against the order's own _goList, while this list comes from GOStack and
// may differ in length, so the index is checked again.
bool TutorialDTFood::IsPFIndexValid() const {
    int at = _priorityOrderData._stepCounter;
    return at >= 0 && at < static_cast<int>(_priorityOrderData._goList.size());
}

Ref<Object> TutorialDTFood::CurrentStep() const {
    return isPriorityItemTaken && IsPFIndexValid() ? _priorityOrderData._goList[_priorityOrderData._stepCounter]
                                                   : Ref<Object>{};
}

bool TutorialDTFood::IsPFReadyToServe() const {
    return isPriorityItemTaken && IsPFIndexValid() && _priorityOrderData._isItemReadyToServe &&
           _priorityOrderData._subStepCounter == 3;
}

bool TutorialDTFood::IsCurrentPFStationProcessing() const {
    auto step = CurrentStep();
    auto station = step ? step->GetComponent<StationControl>() : Ref<StationControl>{};
    return station && station->isProcessing;
}

// Compares station kinds, not object identity, so a second station of the same kind is accepted.
bool TutorialDTFood::IsCorrectObject(const Ref<Object>& object) const {
    auto step = CurrentStep();
    auto current = step ? step->GetComponent<StationControl>() : Ref<StationControl>{};
    auto given = object ? object->GetComponent<StationControl>() : Ref<StationControl>{};
    return current && given && current->station == given->station;
}

bool TutorialDTFood::CheckForFoodOnTray() const {
    return _priorityOrderData._food && _priorityOrderData._food->isOnSideTray;
}

Ref<ABaseStation> TutorialDTFood::GetTrayIfPFFoodOnTray() const {
    return _priorityOrderData._food ? _priorityOrderData._food->_currentBaseStation : Ref<ABaseStation>{};
}

bool TutorialDTFood::CheckForPriorityOrderTrashed(const Ref<Food>& food) const {
    return isPriorityItemTaken && food && _priorityOrderData._food.SameAs(food);
}

bool TutorialDTFood::CheckForPriorityCustomerExitStarted(const Ref<CustomerControl>& customer) const {
    return isPriorityItemTaken && _priorityOrderData._customer.SameAs(customer);
}

// A container has to be the very object holding the food. Otherwise an unlocked station of the
// same kind holding the food is enough, even if it is not the one passed in.
bool TutorialDTFood::IsCurrentStationContainsPF(const Ref<Object>& object) const {
    auto food = _priorityOrderData._food;
    if (!object || !food) return false;
    if (object->GetComponent<ContainerControl>())
        return food->_currentBaseStation && food->_currentBaseStation->ObjectRef().SameAs(object);
    auto station = object->GetComponent<StationControl>();
    auto controller = TutorialController::instance;
    if (!station || !controller) return false;
    for (const auto& same : controller->GetStationList(EnumName(station->station)))
        if (same && !same->IsStationLocked() && same->food.SameAs(food)) return true;
    return false;
}

// Another food object with the same foodID also counts, provided the recipe string matches too.
bool TutorialDTFood::CheckForPriorityOrderServed(const CustomerControl::CustomerFoodData& served,
                                                 const Order& order) const {
    const auto& copy = _priorityOrderData;
    if (!isPriorityItemTaken || !copy._food || copy._orderRecipe.empty() || !served._food) return false;
    bool sameFood = served._food.SameAs(copy._food) || served._food->foodID == copy._food->foodID;
    return sameFood && order.recipe == copy._orderRecipe;
}
