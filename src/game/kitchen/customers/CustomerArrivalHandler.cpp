/*
 * Seats a level's customers one row at a time. SetUpCustomerArrival loads the level and clears the
 * seats, and must run before StartCustomerCreation, whose routine walks through the level's
 * customerGroup by currentCustomerIndex. The routine waits while there is no free seat, while
 * paused, or while a guest marked holdCustomerUntilServed has been neither served nor seen
 * leaving. Once the rows run out, a second routine watches the seats and raises
 * OnAllCustomersCreatedCallback when all have cleared. The seats report back through callbacks,
 * which update the HUD count and lift the hold.
 */
#include "game/kitchen/customers/CustomerArrivalHandler.h"

#include "base/Text.h"
#include "game/tutorials/triggers/TriggerManager.h"

#include "base/Random.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelData.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/ui/framework/links/UILink.h"

REGISTER(CustomerArrivalHandler)

void CustomerArrivalHandler::Start() {
    // The HUD's guest counter follows every guest who takes a seat.
    customerRemainingUpdateCallback.Add(*this, [](int remaining) {
        if (auto link = UILink::instance) link->UpdateRaminingCustomer(remaining);
    });
}

void CustomerArrivalHandler::PrepareLooks() const {
    for (const auto& seat : FindObjectsOfType<CustomerControl>())
        seat->PrepareLooks(aestheticDataList);
}

// Puts the index, the state and the seats back to a level's beginning. Without a manager or level
// data handler levelData stays null, which the rest of the class reads as a level without
// customers.
void CustomerArrivalHandler::SetUpCustomerArrival() {
    levelData = nullptr;
    currentCustomerIndex = 0;
    runState = CustomerArrivalState::STOPPED;
    seatList = FindObjectsOfType<CustomerControl>();
    auto manager = GameManager::instance;
    if (manager && manager->levelDataHandler) levelData = manager->levelDataHandler->GetLoadedLevel("GetLoadedLevel");
    for (auto& seat : seatList) {
        seat->isEmpty = true;
        // An empty seat must also count as paid, because AllCustomersLeft regards a seat with
        // uncollected coins as still in use.
        seat->isCoinCollected = true;
        seat->isOrderSet = false;
        seat->isTipIgnoreTypeActive = false;
        seat->SetCustomerStation();
        seat->SetCustomerMoodIcon(false);
        // The seats outlive the level: each level's set-up takes the last one's listener away before adding its own,
        // so that a seat's arrival is counted once however many levels came before.
        Delegate<Ref<CustomerControl>> reached(this, &CustomerArrivalHandler::OnCustomerReachTable);
        seat->UnRegisterCustomerReachedSeatCallback(reached);
        seat->RegisterCustomerReachedSeatCallback(reached);
    }
    if (auto triggers = TriggerManager::instance.TryGet()) {
        triggers->LoadKitchenTriggers();
        triggers->RegisterCustomerCallback();
        triggers->RegisterCustomerExitStartedCallback();
        triggers->RegisterCustomerPatienceCallback();
    }
    if (levelData && manager && manager->levelDataHandler) {
        auto& rules = *manager->levelDataHandler;
        // A level may begin with food already in the player's hands or under way on a station. An
        // empty name means nothing is set, and a station item also needs an elapsed time above
        // zero.
        for (const auto& inHand : {levelData->readyFoodInHand_1, levelData->readyFoodInHand_2})
            if (!inHand.empty()) rules.GetFoodReadyInPlayerHand(inHand);
        if (!levelData->itemOnProcessStation_1.empty() && levelData->timeElapsedItem_1 > 0)
            rules.GetItemOnProcessStation(levelData->itemOnProcessStation_1, levelData->timeElapsedItem_1);
        if (!levelData->itemOnProcessStation_2.empty() && levelData->timeElapsedItem_2 > 0)
            rules.GetItemOnProcessStation(levelData->itemOnProcessStation_2, levelData->timeElapsedItem_2);
    }
    // -1 means that no guest is holding up the arrivals, so a hold left from the previous level
    // cannot block the first guest of this one.
    currentCustomerIndexToHoldUntilServed = -1;
}

void CustomerArrivalHandler::StartCustomerCreation() {
    // The installed remote table (with the overrides of the level range the player is in) when it has kinds, else
    // the built-in one.
    currentLevelCustomerData = customerTypeDataCollection.customerList;
    auto installed = InstalledCustomerTypes();
    if (installed.Count() > 0) currentLevelCustomerData = installed;
    // Set before the routine starts, since RestartWithGraceData reads this state to tell whether a
    // creation loop is already running.
    runState = CustomerArrivalState::CREATING_CUSTOMERS;
    creator = StartRoutine(CreationRoutine());
}

// Reads levelData, the index, the pause and the hold afresh on each pass, so they may change while
// it waits. It polls instead of being woken: a blocked pass simply tries again a tenth of a second
// later.
Routine CustomerArrivalHandler::CreationRoutine() {
    bool isForFirstCustomer = true;
    float customerWalkTime = std::max(2.f, CustomerWalkTime());
    while (CanCreateCustomer()) {
        // Looks at the row without using it up. The index may move on only once a seat is found,
        // or a guest would be lost whenever the kitchen is full.
        auto next = GetNextCustomerCheck();
        bool isTipIgnorant = next && next->customerType == CustomerType::TIPIGNORANT;
        auto seat = GetAvailableSeat(isTipIgnorant, isForFirstCustomer);
        if (seat && !isPaused && currentCustomerIndexToHoldUntilServed == -1) {
            // This moves currentCustomerIndex past the row, which is why the guest is created
            // below with currentCustomerIndex - 1, the row's own place in customerGroup.
            auto row = GetNextCustomer();
            isForFirstCustomer = false;
            if (row->isTutorialCustomer)
                if (auto tutorials = TutorialController::instance) tutorials->EnableFoodTutorial();
            auto look = GetCustomerData(GuestNotOnScreen(row->customerName));
            auto rules = GetCustomerTypeData(row->customerType);
            seat->CreateCustomer(look.value_or(CustomerData{}), rules, row->orderList, currentCustomerIndex - 1,
                                 row->isCustomerAlreadyAtStation);
            // Evaluated right after the row was taken: from here on the loop seats nobody until
            // ReleaseHold sets the value back to -1.
            currentCustomerIndexToHoldUntilServed = GetCustomerIndexToHoldUntilServed();
            if (currentCustomerIndexToHoldUntilServed != -1) {
                for (auto& s : seatList) {
                    Delegate<CustomerControl::CustomerFoodData, Shared<Order>> served(
                        this, &CustomerArrivalHandler::OnOrderServed);
                    Delegate<Ref<CustomerControl>> leaving(this, &CustomerArrivalHandler::OnCustomerExitStarted);
                    // Listeners are removed before they are added, so a seat does not end up with
                    // two. All seats are given them, and the handlers pick out the held guest by
                    // index.
                    s->UnRegisterOrderServedCallback(served);
                    s->UnRegisterCustomerExitStartedCallback(leaving);
                    s->RegisterOrderServedCallback(served);
                    s->RegisterCustomerExitStartedCallback(leaving);
                }
            }
            // A guest who starts at the table needs no walking time, so the next row is tried at
            // once. Several such rows in succession fill their seats without a wait between them.
            if (row->isCustomerAlreadyAtStation) continue;
            float waveSpeed = levelData ? levelData->waveSpeed : 0;
            NEXT_CUSTOMER_DELAY_NOTIFIER(Format("LWS:{0},CWS:{1}", waveSpeed, customerWalkTime));
            // With a waveSpeed of 3 and a walk of 1.5 seconds, raised to the minimum of 2 above,
            // the next guest is tried after 5 seconds.
            co_await WaitSeconds(waveSpeed + customerWalkTime);
        } else {
            co_await WaitSeconds(0.1f);
        }
    }
    AllCustomersCreated();
}

// Starts again from the first row of the given data. A creation loop still running picks up the
// new rows on its next pass, so no second one is started. Otherwise the waiter is stopped first,
// because it would announce the end of the level while new guests are coming in.
void CustomerArrivalHandler::RestartWithGraceData(const Shared<LevelData>& modifiedLevelData) {
    QelDebug::Log("RestartWithGraceData starting customer cration");
    levelData = modifiedLevelData;
    currentCustomerIndex = 0;
    customerRemainingUpdateCallback(GetRemainingCustomers());
    if (runState == CustomerArrivalState::CREATING_CUSTOMERS) return;
    if (waiter.IsRunning()) StopRoutine(waiter);
    StartCustomerCreation();
}

// Takes off the trigger registrations made by SetUpCustomerArrival and stops both routines, so
// neither another guest nor the all-left event follows from them.
void CustomerArrivalHandler::StopCustomerGeneration() {
    if (auto triggers = TriggerManager::instance.TryGet()) {
        triggers->UnloadKitchenTriggers();
        triggers->UnRegisterCustomerCallback();
        triggers->UnRegisterCustomerExitStartedCallback();
        triggers->UnRegisterCustomerPatienceCallback();
        triggers->CurrentTriggerData().ResetTriggerData();
    }
    StopAllRoutines();
}

// Counts rows not yet handed out: with 10 rows and 3 guests created it gives 7, whether or not
// those 3 have been served.
int CustomerArrivalHandler::GetRemainingCustomers() const {
    return levelData ? levelData->customerGroup.Count() - currentCustomerIndex : 0;
}

bool CustomerArrivalHandler::CanCreateCustomer() const {
    return levelData && currentCustomerIndex < levelData->customerGroup.Count();
}

Shared<CustomerLevelData> CustomerArrivalHandler::GetNextCustomer() {
    auto row = GetNextCustomerCheck();
    if (row) ++currentCustomerIndex;
    return row;
}

Shared<CustomerLevelData> CustomerArrivalHandler::GetNextCustomerCheck() const {
    if (!CanCreateCustomer()) {
        QelDebug::Log("No more customers left");
        return nullptr;
    }
    return levelData->customerGroup[currentCustomerIndex];
}

// Concerns the row just handed out, hence the index less one. After the third guest
// currentCustomerIndex is 3 and row 2 is checked. Before the first guest the index is -1, which
// gives no hold.
int CustomerArrivalHandler::GetCustomerIndexToHoldUntilServed() const {
    int index = currentCustomerIndex - 1;
    if (!levelData || index < 0 || index >= levelData->customerGroup.Count()) return -1;
    return levelData->customerGroup[index]->holdCustomerUntilServed ? index : -1;
}

// A tip-ignoring guest needs just an empty, unlocked seat; the others go by the seat's own
// isSeatAvailable. An empty result tells the creation loop to wait and ask again.
Ref<CustomerControl> CustomerArrivalHandler::GetAvailableSeat(bool isForTipIgnoreCustomer,
                                                              bool isForFirstCustomer) const {
    List<Ref<CustomerControl>> candidates;
    for (const auto& seat : seatList) {
        if (!seat) continue;
        bool ok = isForTipIgnoreCustomer ? seat->isEmpty && !seat->isLocked : seat->isSeatAvailable();
        if (ok) candidates.Add(seat);
    }
    if (candidates.Count() == 0) return {};
    int index = Random::Range(0, candidates.Count());
    // The first guest of the very first level takes the first candidate in place of the random
    // one, so that level opens the same way for the same list of seats.
    if (isForFirstCustomer && GameManager::IsW01C01L01Running()) index = 0;
    return candidates[index];
}

std::string CustomerArrivalHandler::GuestNotOnScreen(const std::string& id) const {
    // A seat holds its guest from the arrival until the guest has walked out of sight.
    auto onScreen = [&](const std::string& name) {
        for (const auto& seat : seatList)
            if (seat && !seat->isEmpty && seat->customerData.CustomerName == name) return true;
        return false;
    };
    if (!onScreen(id)) return id;
    // The same character never shows twice at once: the next look of the kitchen's list that is not in sight
    // stands in, counted on from the one the level names.
    int start = 0;
    for (int i = 0; i < aestheticDataList.Count(); ++i)
        if (aestheticDataList[i].CustomerName == id) start = i;
    // The remainder wraps the search around the list. With 5 looks and a start of 3 it tries 4, 0,
    // 1, 2 and then 3. When all of them are in sight the loop ends and the requested look is used
    // twice after all.
    for (int step = 1; step <= aestheticDataList.Count(); ++step) {
        const auto& look = aestheticDataList[(start + step) % aestheticDataList.Count()];
        if (!onScreen(look.CustomerName)) return look.CustomerName;
    }
    return id;
}

std::optional<CustomerData> CustomerArrivalHandler::GetCustomerData(const std::string& id) const {
    for (const auto& look : aestheticDataList)
        if (look.CustomerName == id) return look;
    return std::nullopt;
}

// A kind missing from the table is logged and played with the first kind's values, or with default
// ones when the table is empty, so the caller gets a value in any case.
CustomerTypeData CustomerArrivalHandler::GetCustomerTypeData(CustomerType id) const {
    for (const auto& type : currentLevelCustomerData)
        if (type.customerTypeName == id) return type;
    QelDebug::LogError(Format("Customer data type - {0} is missing List", EnumName(id)));
    return currentLevelCustomerData.Count() > 0 ? currentLevelCustomerData[0] : CustomerTypeData{};
}

bool CustomerArrivalHandler::AllCustomersLeft() const {
    int free = 0;
    for (const auto& seat : seatList)
        if (seat && seat->isEmpty && !seat->isLocked && seat->isCoinCollected) ++free;
    return free == seatList.Count();
}

void CustomerArrivalHandler::AllCustomersCreated() {
    runState = CustomerArrivalState::WAITING_FOR_GAMEEND;
    waiter = StartRoutine(WaitForAllLeft());
}

Routine CustomerArrivalHandler::WaitForAllLeft() {
    while (!AllCustomersLeft())
        co_await WaitSeconds(0.1f);
    // The state changes before the event goes out, so a listener that restarts the arrivals finds
    // STOPPED.
    runState = CustomerArrivalState::STOPPED;
    OnAllCustomersCreatedCallback();
}

// The HUD count drops when a guest is seated, not when the guest is created, so it lags behind the
// index while someone is walking in.
void CustomerArrivalHandler::OnCustomerReachTable(Ref<CustomerControl>) {
    customerRemainingUpdateCallback(GetRemainingCustomers());
}

void CustomerArrivalHandler::OnOrderServed(CustomerControl::CustomerFoodData customerFoodData, Shared<Order>) {
    if (customerFoodData._customer &&
        customerFoodData._customer->currentCustomerIndex == currentCustomerIndexToHoldUntilServed)
        ReleaseHold();
}

void CustomerArrivalHandler::OnCustomerExitStarted(Ref<CustomerControl> customer) {
    // A held customer who leaves for any reason, out of patience or served by a booster, frees the arrivals too.
    if (customer && customer->currentCustomerIndex == currentCustomerIndexToHoldUntilServed) ReleaseHold();
}

// Clears the hold, then takes the listeners off all seats. A delegate built anew from the same
// object and method stands for the one registered in CreationRoutine, so none has to be stored.
void CustomerArrivalHandler::ReleaseHold() {
    currentCustomerIndexToHoldUntilServed = -1;
    for (auto& s : seatList) {
        s->UnRegisterOrderServedCallback(
            Delegate<CustomerControl::CustomerFoodData, Shared<Order>>(this, &CustomerArrivalHandler::OnOrderServed));
        s->UnRegisterCustomerExitStartedCallback(
            Delegate<Ref<CustomerControl>>(this, &CustomerArrivalHandler::OnCustomerExitStarted));
    }
}
