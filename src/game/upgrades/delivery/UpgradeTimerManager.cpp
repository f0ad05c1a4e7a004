/*
 * Runs deliveries on the shared timer service, which knows them only by name and group. The name
 * carries the item id and its two increments, the group the cuisine, so a finished timer can be
 * traced back to its item with no other record. Init has to come first, because group names and
 * item lookups use the cuisine and market it stores. When the service reports a finished timer,
 * CompleteCallback finds the item, and DeliverItem raises the saved level, grants the fame, saves
 * and tells the listeners. Starting and finishing also pass through Notify, which hands the end
 * time to the notification callback.
 */
#include "game/upgrades/delivery/UpgradeTimerManager.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/kitchen/stations/StationSave.h"
#include "game/meta/challenges/GameEventsHelper.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/upgrades/delivery/DeliveryScreenQueue.h"
#include "game/upgrades/delivery/EventStackManager.h"
#include "game/upgrades/fame/FameGains.h"

#include <algorithm>
#include <charconv>

namespace TimerFramework {

namespace {

// Reads back what UpgradeItem::GetTimerID writes, so the two must change together. The name is cut
// from the right: "grill,oven$1$0" gives the id "grill,oven" and the increments 1 and 0, and an id
// that itself holds a '$' survives. On false the outputs may already be partly written.
bool ParseTimerName(const std::string& name, std::string& itemId, int& stationIncrement, int& foodIncrement) {
    auto second = name.rfind('$');
    if (second == std::string::npos || second == 0) return false;
    auto first = name.rfind('$', second - 1);
    if (first == std::string::npos) return false;
    // The whole text must be a number: an empty part fails in from_chars, and "1x" fails because
    // the parse stops before the end.
    auto number = [](std::string_view text, int& out) {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size();
    };
    itemId = name.substr(0, first);
    return number(std::string_view(name).substr(first + 1, second - first - 1), stationIncrement) &&
           number(std::string_view(name).substr(second + 1), foodIncrement);
}

} // namespace

void UpgradeTimerManager::Init(Shared<UI::UpgradeData> upgradeData, const std::string& cuisineId) {
    _upgradeData = std::move(upgradeData);
    _cuisineID = cuisineId;
    auto current = TimerManager::instance;
    // The market and cuisine above are replaced on each call, but a service already subscribed to
    // is left alone. A second subscription would run CompleteCallback twice for one finished
    // timer.
    if (!current || current.TryGet() == subscribedTo.TryGet()) return;
    current->onTimerComplete.Add(this, &UpgradeTimerManager::CompleteCallback);
    subscribedTo = current;
}

UpgradeTimerManager& UpgradeTimerManager::Instance() {
    static UpgradeTimerManager instance;
    return instance;
}

std::string UpgradeTimerManager::GroupName() const {
    return std::string(TimerManager::UPGRADE_GROUP) + _cuisineID;
}

void UpgradeTimerManager::StartUpgrade(const std::string& name, UI::UpgradeTab tab, int seconds,
                                       TimerUpdateCallback update) {
    auto& timers = *TimerManager::instance;
    // Leaving before Notify matters: a repeated start keeps the running timer's end time and does
    // not announce a new one.
    if (timers.CheckTimerExists(name, GroupName())) return;
    timers.CreateNewTimer(name, GroupName(), static_cast<float>(seconds), std::move(update));
    Notify(name, tab, seconds, true);
}

void UpgradeTimerManager::DeliverNow(const std::string& name, UI::UpgradeTab tab) {
    TimerManager::instance->FinishTimer(name, GroupName());
    // CompleteCallback withdraws the notification only after it has found the item. Sending it
    // here too covers a name that the current market does not hold.
    Notify(name, tab, 0, false);
}

// Needs a live timer service, as starting and finishing do; GetTime and IsDelivering answer 0 and
// false without one.
void UpgradeTimerManager::ModifyTimer(const std::string& name, int seconds) {
    TimerManager::instance->ModifyTimer(name, GroupName(), static_cast<float>(seconds));
}

float UpgradeTimerManager::GetTime(const std::string& name) const {
    return TimerManager::instance ? TimerManager::instance->GetTimer(name, GroupName()) : 0.0f;
}

bool UpgradeTimerManager::IsDelivering(const std::string& name) const {
    return TimerManager::instance && TimerManager::instance->CheckTimerExists(name, GroupName());
}

void UpgradeTimerManager::SetTimerRunningCallback(const std::string& name, TimerUpdateCallback update) {
    TimerManager::instance->SetTimerUpdateCallback(name, GroupName(), std::move(update));
}

// Only the update callbacks of the current cuisine's timers are emptied. Completion arrives
// through onTimerComplete, which stays subscribed, so deliveries do not depend on these callbacks.
void UpgradeTimerManager::ResetTimerRunningCallbacks() {
    if (!TimerManager::instance) return;
    for (const auto& name : TimerManager::instance->GetAllTimerNamesInGroup(GroupName()))
        TimerManager::instance->SetTimerUpdateCallback(name, GroupName(), {});
}

void UpgradeTimerManager::FillUpgradeDataDelivering() {
    if (!_upgradeData) return;
    for (auto* list : {&_upgradeData->kitchenUpgradeItems, &_upgradeData->interiorUpgradeItems})
        for (auto& item : *list)
            item.ifDelivering = IsDelivering(item.GetTimerID());
}

// All three parts of the name must match, which tells a station upgrade from a food upgrade of the
// same id. The tab is written only on a match. The pointer leads into the stored market, so it
// lasts no longer than that market and its unchanged lists.
UI::UpgradeItem* UpgradeTimerManager::FindUpgradeItem(const std::string& name, UI::UpgradeTab& tab) const {
    if (!_upgradeData) return nullptr;
    std::string itemId;
    int station = 0, food = 0;
    if (!ParseTimerName(name, itemId, station, food)) return nullptr;
    for (auto& item : _upgradeData->kitchenUpgradeItems)
        if (item.itemID == itemId && item.stationLevelIncrement == station && item.foodLevelIncIncrement == food) {
            tab = UI::UpgradeTab::Kitchen;
            return &item;
        }
    for (auto& item : _upgradeData->interiorUpgradeItems)
        if (item.itemID == itemId && item.stationLevelIncrement == station && item.foodLevelIncIncrement == food) {
            tab = UI::UpgradeTab::Interior;
            return &item;
        }
    return nullptr;
}

// An interior item is either owned or not, so its level is 1 or 0. For a kitchen item, a station
// increment of exactly 1 selects the station level; any other value selects the food level.
int UpgradeTimerManager::SavedItemLevel(const UI::UpgradeItem& item, UI::UpgradeTab tab) {
    if (tab == UI::UpgradeTab::Interior) {
        auto handler = DataProvider::instance ? DataProvider::instance->GetProgressionHandler() : nullptr;
        return handler && handler->GetInteriorData(item.itemID, item.inventoryType) ? 1 : 0;
    }
    return SavedStationLevel(item.itemID, item.stationLevelIncrement == 1);
}

void UpgradeTimerManager::CompleteCallback(const std::string& name, const std::string& groupName, float) {
    // The service reports timers of other groups as well. A timer of another cuisine is ignored
    // here, since its name would be looked up in the wrong market.
    if (groupName != GroupName()) return;
    UI::UpgradeTab tab = UI::UpgradeTab::Kitchen;
    UI::UpgradeItem* item = FindUpgradeItem(name, tab);
    if (!item) {
        QelDebug::LogError("Delivery timer names no upgrade item: " + name);
        return;
    }
    DeliverItem(*item, tab);
    Notify(name, tab, 0, false);
}

void UpgradeTimerManager::DeliverItem(UI::UpgradeItem& item, UI::UpgradeTab tab) {
    auto& facade = *DataProvider::instance;
    // The raised level, its fame (whose countdown saves) and the pending level-up go to the disk as one save.
    DataProvider::HeldSaves held(facade);
    int steps = item.upgrades.Count();
    // Has to be read before the raise below: it decides whether there is still a level to gain,
    // and it is the index of the step being delivered.
    int before = SavedItemLevel(item, tab);
    // With 3 steps, a saved level of 1 means that step index 1 arrives now. A saved level of 3 is
    // held at index 2, the last step, and an item without steps gets index 0, which is not used to
    // read the empty list.
    DeliveredUpgrade delivered{&item, tab, std::clamp(before, 0, std::max(0, steps - 1)), 0, false};
    bool raised = false;
    if (tab == UI::UpgradeTab::Interior) {
        // Ownership is written either way, but only an item not owned before counts as raised and
        // can earn fame.
        raised = before < 1;
        facade.GetProgressionHandler()->AddInteriorData(item.itemID, item.inventoryType);
    } else if (before < steps) {
        raised = true;
        // One item can stand for several stations, named in its id with commas between them, and
        // they all rise together.
        for (const auto& station : item.StationNames())
            facade.GetProgressionHandler()->AddUpgrade(station, Stations{}, item.stationLevelIncrement,
                                                       item.foodLevelIncIncrement);
    }
    if (steps > 0) {
        const auto& step = item.upgrades[delivered.deliveredStep];
        delivered.instant = step.deliveryTime.TotalSeconds() == 0;
        // A step already at its last level was paid before; only a raise grants its fame.
        if (raised && step.fame > 0) {
            delivered.fame = step.fame;
            UI::FameGains::Add(step.fame);
        }
    }
    item.ifDelivering = false;
    // Read again from the save after the raise, because the event, the analytics and the listeners
    // below take the level from this item. Delivering the second of 3 steps leaves 2 of 3 here.
    item.upgradeLevel = UI::UpgradeLevel{SavedItemLevel(item, tab), steps};
    // The event writes a pending fame level-up, which the same save holds as the fame that raised it.
    if (auto stack = facade.eventStackManager) {
        using namespace GameEventData;
        bool kitchen = tab == UI::UpgradeTab::Kitchen;
        stack->AddEvent(std::make_shared<BaseGameEvent>(std::make_shared<KitchenUpgradeData>(
            kitchen ? EventIdentifier::KITCHEN_UPGRADE_EVENT : EventIdentifier::INTERIRO_UPGRADE_EVENT, item)));
        (kitchen ? stack->kitchenItemPurchased : stack->interiorItemPurchased) = true;
    }
    facade.SaveAllGame();
    // Whether or not the upgrade screen is open: every delivery passes here once.
    if (GameEventsManager::instance())
        Try("Game event", [&] {
            GameEventsHelper::FireEventUpgrade(item.GetTimerID(), static_cast<int>(tab),
                                               ToText(item.upgradeLevel.current));
        });
    UI::QueueDeliveryScreen();
    // The item pointer leads into the market held by this manager. A listener must not keep it
    // beyond the next Init, which can release that market.
    onItemDelivered(delivered);
}

void UpgradeTimerManager::Notify(const std::string& name, UI::UpgradeTab tab, int seconds, bool started) {
    if (!upgradeNotificationCallback) return;
    bool online = false;
    // A kitchen tried alone has no running timer service: the seconds then count from 0.
    auto timers = TimerManager::instance;
    std::int64_t now = timers && timers->IsInitialized() ? timers->Now(online).Ticks() : 0;
    // The end time is in ticks, 10,000,000 to the second, so 90 seconds add 900,000,000. The
    // seconds are widened before the multiplication; as a plain 32-bit int the product would
    // overflow from 215 seconds on.
    upgradeNotificationCallback(name, std::string(EnumName(tab)), now + std::int64_t(seconds) * 10'000'000, started);
}

} // namespace TimerFramework
