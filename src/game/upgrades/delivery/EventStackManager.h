#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace GameEventData {

enum class EventIdentifier : std::int32_t {
    KITCHEN_UPGRADE_EVENT = 0,
    INTERIRO_UPGRADE_EVENT = 1,
    DECOR_UPGRADE_EVENT = 2,
    EXIT = 3,
};
ENUM_NAMES(EventIdentifier, KITCHEN_UPGRADE_EVENT, INTERIRO_UPGRADE_EVENT, DECOR_UPGRADE_EVENT, EXIT)

struct BaseEventData {
    explicit BaseEventData(EventIdentifier id) : identifier(id) {}
    virtual ~BaseEventData() = default;
    EventIdentifier identifier;
    /// Run by an EXIT event.
    std::function<void()> OnExit;
};

struct KitchenUpgradeData : BaseEventData {
    KitchenUpgradeData(EventIdentifier id, UI::UpgradeItem item_) : BaseEventData(id), item(std::move(item_)) {}
    UI::UpgradeItem item;
};

struct DecorUpgradeData : BaseEventData {
    explicit DecorUpgradeData(UI::DecorUpgrade item_)
        : BaseEventData(EventIdentifier::DECOR_UPGRADE_EVENT), item(std::move(item_)) {}
    UI::DecorUpgrade item;
};

/// The restaurant's shows of an upgrade; each calls its completion when its show has ended. The stations
/// handler sets them; while one is unset, there is nothing to show and the event completes at once.
struct UpgradeShows {
    std::function<void(const KitchenUpgradeData&, std::function<void()>)> OnKitchenItemUpgraded;
    std::function<void(const KitchenUpgradeData&, std::function<void()>)> OnInteriorItemUpgraded;
    std::function<void(const DecorUpgradeData&, std::function<void()>)> OnDecorItemUpgraded;
};

class BaseGameEvent {
public:
    explicit BaseGameEvent(std::shared_ptr<BaseEventData> data_) : data(std::move(data_)) {}
    std::shared_ptr<BaseEventData> data;
    std::function<void()> onEventCompleted;

    void Trigger(const UpgradeShows& shows) const;
};

/// The queue of upgrade shows: events collect while the player is elsewhere and play later in one run, kitchen
/// shows first and together, then the others one at a time; the EXIT event, queued last, ends the run.
class EventStackManager {
public:
    void AddEvent(std::shared_ptr<BaseGameEvent> event);
    /// Starts a run with the queued events; refused while a run still holds events.
    void FireEvent();
    bool NewEventsExist() const { return !newAdded.empty(); }
    /// Writes the pending fame level-up: fame shown, level shown, fame needed, fame to animate to.
    static void SetShowFameScreenAsPlayerPref(int currentFame, int currentFameLevel, int requiredFame);

    void TriggerNextEvent();
    void OnCurrentEventCompleted();
    void OnItemUpgradeVFXTriggered();
    Routine TriggerNextAfterDelay();

    List<std::shared_ptr<BaseGameEvent>> eventStack;
    List<std::shared_ptr<BaseGameEvent>> newAdded;
    std::deque<std::shared_ptr<BaseGameEvent>> running;
    bool kitchenItemPurchased = false;
    bool interiorItemPurchased = false;
    bool decorItemPurchased = false;
    bool Debugs = false;
    /// Set after each trigger; the stations handler runs it to start a live-event level after the shows.
    std::function<void()> onItemUpgradeCompleted;
    /// Starts the level once its upgrade shows were triggered.
    std::function<void()> startGameAfterItemUpgrade;
    UpgradeShows shows;
    /// Runs a step after the pause between shows; unset, the facade waits 0.05 s (or the step runs at once).
    std::function<void(std::function<void()>)> afterDelay;

private:
    bool triggeringBatch = false;
    bool batchCompleted = false;
};

} // namespace GameEventData
