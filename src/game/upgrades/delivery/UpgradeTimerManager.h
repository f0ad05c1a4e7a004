#pragma once
#include "base/Event.h"
#include "base/Handle.h"
#include "base/Lifetime.h"
#include "engine/scene/Object.h"
#include "game/core/foundation/timers/TimerItem.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <string>

namespace TimerFramework {

class TimerManager;

/// What a finished delivery handed over: the item, its tab, the step that was delivered and the fame it granted.
struct DeliveredUpgrade {
    UI::UpgradeItem* item = nullptr;
    UI::UpgradeTab tab = UI::UpgradeTab::Kitchen;
    int deliveredStep = 0;
    int fame = 0;
    bool instant = false;
};

/// The delivery timers of the current cuisine's upgrade items, in the group "UpgGrp_" + cuisine id. A finished
/// timer raises the saved level and grants the delivered step's fame together, in one save, wherever the game is
/// when it ends; the step is taken from the saved level, so a delivery found overdue at start pays the right step
/// once. Needs the timer service and the player-state facade.
class UpgradeTimerManager : public Lifetime {
public:
    /// The game's one delivery handler; the upgrade screen and the hub's delivery status share it, so that each
    /// finished timer is delivered once.
    static UpgradeTimerManager& Instance();

    /// Remembers the content and the cuisine on every call; subscribes once to each timer service.
    void Init(Shared<UI::UpgradeData> upgradeData, const std::string& cuisineId);

    /// Creates the item's timer unless one of that name runs.
    void StartUpgrade(const std::string& name, UI::UpgradeTab tab, int seconds, TimerUpdateCallback update = {});
    /// Finishes the timer at once; its delivery runs within the call.
    void DeliverNow(const std::string& name, UI::UpgradeTab tab);
    void ModifyTimer(const std::string& name, int seconds);
    UpgradeTimerManager(const UpgradeTimerManager&) = delete;
    UpgradeTimerManager& operator=(const UpgradeTimerManager&) = delete;
    /// Seconds left; 0 without such a timer.
    float GetTime(const std::string& name) const;
    bool IsDelivering(const std::string& name) const;
    void SetTimerRunningCallback(const std::string& name, TimerUpdateCallback update);
    void ResetTimerRunningCallbacks();
    /// Sets every item's delivery flag from the running timers.
    void FillUpgradeDataDelivering();

    /// The item a timer name stands for (kitchen items first), or nullptr.
    UI::UpgradeItem* FindUpgradeItem(const std::string& name, UI::UpgradeTab& tab) const;
    /// The saved level of an item in the current cuisine: station or food level of its first station, or whether
    /// an interior item is owned.
    static int SavedItemLevel(const UI::UpgradeItem& item, UI::UpgradeTab tab);

    std::string GroupName() const;

    /// Raised after each delivery is saved.
    Event<const DeliveredUpgrade&> onItemDelivered;
    /// (item id, tab name, end time in ticks, started): schedules or withdraws the ready notification.
    Delegate<const std::string&, const std::string&, std::int64_t, bool> upgradeNotificationCallback;

private:
    UpgradeTimerManager() = default;
    void CompleteCallback(const std::string& name, const std::string& groupName, float remaining);
    void DeliverItem(UI::UpgradeItem& item, UI::UpgradeTab tab);
    void Notify(const std::string& name, UI::UpgradeTab tab, int seconds, bool started);

    Shared<UI::UpgradeData> _upgradeData;
    std::string _cuisineID;
    Ref<TimerManager> subscribedTo;
};

} // namespace TimerFramework
