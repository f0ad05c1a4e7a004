/*
 * Tracks the current cuisine's deliveries while the hub is shown. Enabling clears the lists,
 * listens for finished deliveries and then starts the cuisine's timers; one frame end later the
 * running list is built from those timers and the button and panel are refreshed. A finished
 * delivery goes into the delivered lists, and the first of a group starts a short wait that ends
 * in one popup. A separate routine opens the delivery screen for a pending fame level-up once the
 * popups are closed.
 */
#include "game/upgrades/delivery/DeliveryStatusController.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/upgrades/delivery/DeliveryStatusView.h"
#include "game/upgrades/delivery/EventStackManager.h"
#include "game/upgrades/fame/PendingLevelUp.h"
#include "game/upgrades/market/CurrentMarket.h"
#include "game/upgrades/market/UpgradeDataIconsHolder.h"

#include <algorithm>

REGISTER(DeliverySystem::DeliveryStatusController)

namespace DeliverySystem {

void DeliveryStatusController::OnEnable() {
    instance = Ref(this);
    Init();
}

void DeliveryStatusController::OnDisable() {
    // Cleared only while it still points here, so another controller that has registered itself
    // meanwhile stays registered.
    if (instance.TryGet() == this) instance = {};
    TimerFramework::UpgradeTimerManager::Instance().onItemDelivered.Remove(deliveredListener);
    deliveredListener = {};
    if (auto timers = TimerFramework::TimerManager::instance) timers->StopUpgradeTimers(_cuisineID);
}

void DeliveryStatusController::Init() {
    instance = Ref(this);
    _waitingForMoreDeliveries = false;
    deliveredItems.clear();
    deliveredItemIcons.clear();
    deliveredFame.clear();
    deliveringItems.clear();
    deliveringItemIcons.clear();
    deliveringTimerNames.clear();
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return;
    _upgradeData = UI::CurrentMarket();
    _cuisineID = facade->GetCurrentCuisineID();
    // The deliveries that arrived while away are handed over together, as one save.
    DataProvider::HeldSaves held(*facade);
    auto& manager = TimerFramework::UpgradeTimerManager::Instance();
    manager.Init(_upgradeData, _cuisineID);
    // Init is public and can run again without a disable in between; dropping the old listener
    // first keeps one delivery from being recorded twice.
    manager.onItemDelivered.Remove(deliveredListener);
    deliveredListener = manager.onItemDelivered.Add(
        *this, [this](const TimerFramework::DeliveredUpgrade& delivered) { OnItemDelivered(delivered); });
    // Started after the listener is in place, so a delivery reported during the start is recorded,
    // and while the saves are still held.
    if (auto timers = TimerFramework::TimerManager::instance) timers->StartUpgradeTimers(_cuisineID);
    StartRoutine(FindDeliveringNextFrame());
    StartRoutine(ShowPendingFameLevelUp());
}

Routine DeliveryStatusController::FindDeliveringNextFrame() {
    // Until the frame ends the running lists stay empty, as Init left them.
    co_await WaitEndOfFrame();
    FindDelivering();
}

void DeliveryStatusController::FindDelivering() {
    deliveringItems.clear();
    deliveringItemIcons.clear();
    deliveringTimerNames.clear();
    auto& manager = TimerFramework::UpgradeTimerManager::Instance();
    auto timers = TimerFramework::TimerManager::instance;
    // The sorted order carries over to the running lists, and ButtonTimerIndex relies on it to
    // pick the shortest or longest countdown from one end.
    List<std::string> names =
        timers ? timers->GetAllSortedTimerNamesInGroup(manager.GroupName(), deliverySortingOrder) : List<std::string>{};
    auto* stack = DataProvider::instance ? DataProvider::instance->eventStackManager.TryGet() : nullptr;
    for (const auto& name : names) {
        UI::UpgradeTab tab = UI::UpgradeTab::Kitchen;
        UI::UpgradeItem* item = manager.FindUpgradeItem(name, tab);
        if (!item) {
            QelDebug::LogError("Delivery timer names no upgrade item: " + name);
            continue;
        }
        // The three running lists grow together, so one index gives an item, its picture and its
        // timer name. A skipped timer adds to none of them.
        deliveringItems.Add(*item);
        deliveringItemIcons.Add(FindIcon(*item, tab, 0));
        deliveringTimerNames.Add(name);
        // These flags are only raised here; a rebuild without running deliveries leaves them as
        // they are.
        if (stack)
            (tab == UI::UpgradeTab::Interior ? stack->interiorItemPurchased : stack->kitchenItemPurchased) = true;
    }
    if (deliveryStatusButtonGO) deliveryStatusButtonGO->SetActive(!deliveringItems.empty());
    // Comes after the lists are filled, because the panel builds its icons from them.
    if (deliverySystemIconHandler) deliverySystemIconHandler->Init();
}

std::string DeliveryStatusController::FindIcon(const UI::UpgradeItem& item, UI::UpgradeTab tab, int indexModifier) {
    if (item.upgrades.empty()) return std::string(UI::UpgradeDataIconsHolder::DefaultUpgradeIcon);
    // With three steps, saved level 3 and modifier 0 give 3, clamped to 2, the last step; modifier
    // 1 gives 2. Saved level 0 with modifier 1 gives -1, clamped to 0.
    int step = TimerFramework::UpgradeTimerManager::SavedItemLevel(item, tab) - indexModifier;
    step = std::clamp(step, 0, item.upgrades.Count() - 1);
    const auto& icon = item.upgrades[step].icon;
    return icon.empty() ? std::string(UI::UpgradeDataIconsHolder::DefaultUpgradeIcon) : icon;
}

// For four timers in ascending order, SHORTEST gives 0 and LONGEST gives 3; descending order swaps
// them. An empty list gives -1, which callers must check before indexing.
int DeliveryStatusController::ButtonTimerIndex(TimerFramework::SortOrder order, TimerToShow show, int count) {
    if (count <= 0) return -1;
    bool last = (order == TimerFramework::SortOrder::ASCENDING && show == TimerToShow::LONGEST) ||
                (order == TimerFramework::SortOrder::DESCENDING && show == TimerToShow::SHORTEST);
    return last ? count - 1 : 0;
}

void DeliveryStatusController::OnItemDelivered(const TimerFramework::DeliveredUpgrade& delivered) {
    if (!delivered.item) return;
    deliveredItems.Add(*delivered.item);
    deliveredItemIcons.Add(delivered.deliveredStep < delivered.item->upgrades.Count()
                               ? delivered.item->upgrades[delivered.deliveredStep].icon
                               : std::string(UI::UpgradeDataIconsHolder::DefaultUpgradeIcon));
    // An existing step may still have an empty picture name, so the default is applied a second
    // time here.
    if (deliveredItemIcons.back().empty())
        deliveredItemIcons.back() = std::string(UI::UpgradeDataIconsHolder::DefaultUpgradeIcon);
    deliveredFame.Add(delivered.fame);
    if (auto link = PopupLink::instance) link->IsItemDeliveryVFXPending = true;
    // Only the first delivery of a group starts the wait; later ones just append to the lists the
    // popup reads.
    if (!_waitingForMoreDeliveries) StartRoutine(ShowDeliveries());
}

Routine DeliveryStatusController::ShowDeliveries() {
    _waitingForMoreDeliveries = true;
    // The wait is counted from the first delivery and is not extended by later ones.
    for (int i = 0; i < framesToGather; ++i)
        co_await WaitEndOfFrame();
    if (UITutorialManager::TourActive()) co_return;
    auto link = PopupLink::instance;
    // A popup that is already open is not opened again. Without a PopupLink, none counts as
    // showing.
    if (!link || !link->ifDeliveryPopupShowing)
        if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
            popups->ShowPopup(popups->deliverySystemPopup);
    _waitingForMoreDeliveries = false;
}

Routine DeliveryStatusController::ShowPendingFameLevelUp() {
    co_await WaitEndOfFrame();
    co_await WaitUntil([] { return !PopupLink::instance || PopupLink::instance->allPopupClosed; });
    co_await WaitSeconds(0.5f);
    auto* facade = DataProvider::instance.TryGet();
    // Read after the waits, so a level-up settled in the meantime is not shown. With fame level 5,
    // a pending 4 opens the screen, a pending 5 does not, and a negative value ends the routine.
    int pending = UI::PendingLevelUp::LevelShown();
    if (!facade || pending < 0 || pending >= facade->GetFameLevel(facade->worldNumber(), facade->cuisineNumber()))
        co_return;
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet(); flow && flow->deliveryScreen)
        flow->SwitchToScreen(flow->deliveryScreen);
}

} // namespace DeliverySystem
