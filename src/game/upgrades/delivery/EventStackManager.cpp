/*
 * Collects upgrade events and plays them as a run. FireEvent moves the collected events into the
 * running queue, and TriggerNextEvent takes the next step from it: all kitchen events as one
 * batch, otherwise the front event. Each step's completion leads back through
 * OnCurrentEventCompleted, which pauses briefly before the next step. An EXIT event calls its
 * handler and reports no completion, so the run stops there.
 */
#include "game/upgrades/delivery/EventStackManager.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/upgrades/fame/PendingLevelUp.h"

#include <utility>

namespace GameEventData {

void BaseGameEvent::Trigger(const UpgradeShows& shows) const {
    // Replaces an unset completion with an empty function, so a show can call it without checking.
    auto done = onEventCompleted ? onEventCompleted : [] {};
    switch (data->identifier) {
    case EventIdentifier::KITCHEN_UPGRADE_EVENT:
    case EventIdentifier::INTERIRO_UPGRADE_EVENT: {
        const auto& show = data->identifier == EventIdentifier::KITCHEN_UPGRADE_EVENT ? shows.OnKitchenItemUpgraded
                                                                                      : shows.OnInteriorItemUpgraded;
        const auto* item = dynamic_cast<const KitchenUpgradeData*>(data.get());
        if (show && item)
            show(*item, done);
        else
            done();
        return;
    }
    case EventIdentifier::DECOR_UPGRADE_EVENT: {
        const auto* item = dynamic_cast<const DecorUpgradeData*>(data.get());
        if (shows.OnDecorItemUpgraded && item)
            shows.OnDecorItemUpgraded(*item, done);
        else
            done();
        return;
    }
    case EventIdentifier::EXIT:
        if (data->OnExit) data->OnExit();
        return;
    }
    QelDebug::Log(std::to_string(static_cast<int>(data->identifier)) +
                  "ESM: Event is not handled in EventStackManager");
}

void EventStackManager::AddEvent(std::shared_ptr<BaseGameEvent> event) {
    if (Debugs) QelDebug::Log("ESM : Event Added");
    // Read before the move below, which leaves event empty.
    bool exit = event->data && event->data->identifier == EventIdentifier::EXIT;
    newAdded.Add(std::move(event));
    auto* facade = DataProvider::instance.TryGet();
    // Each event except EXIT rewrites the pending level-up from the cached fame values, so the
    // newest write counts.
    if (facade && facade->shouldShowFameScreen && !exit)
        SetShowFameScreenAsPlayerPref(facade->cachedCurrentFame, facade->cachedFameLevel, facade->cachedRequiredFame);
}

void EventStackManager::SetShowFameScreenAsPlayerPref(int currentFame, int currentFameLevel, int requiredFame) {
    int fame = DataProvider::instance ? DataProvider::instance->GetFame() : 0;
    // For example, 120 fame shown at level 4, with 150 needed and 160 now owned, is written as
    // "120/4/150/160".
    UI::PendingLevelUp::Write(std::to_string(currentFame) + "/" + std::to_string(currentFameLevel) + "/" +
                              std::to_string(requiredFame) + "/" + std::to_string(fame));
}

void EventStackManager::FireEvent() {
    QelDebug::Log("ESM : Firing Events");
    eventStack = std::move(newAdded);
    newAdded = {};
    if (!running.empty()) {
        QelDebug::Log("ESM: Multiple calls for esm detected exiting");
        return;
    }
    for (const auto& event : eventStack)
        running.push_back(event);
    TriggerNextEvent();
}

void EventStackManager::TriggerNextEvent() {
    QelDebug::Log("ESM : Triggering Next Event");
    if (running.empty()) {
        QelDebug::Log("ESM : No Events, You forgot to enque Exit Event");
    } else {
        QelDebug::Log("ESM: Found Next Event to Fire");
        List<std::shared_ptr<BaseGameEvent>> kitchen;
        std::deque<std::shared_ptr<BaseGameEvent>> rest;
        // Kitchen events are pulled out from anywhere in the queue and the rest keep their order:
        // kitchen, decor, kitchen, EXIT plays both kitchen shows together, then decor, then EXIT.
        for (const auto& event : running)
            if (event->data && event->data->identifier == EventIdentifier::KITCHEN_UPGRADE_EVENT)
                kitchen.Add(event);
            else
                rest.push_back(event);
        if (!kitchen.empty()) {
            running = std::move(rest);
            // Only the first kitchen show moves the run on. If every show did, a batch of three
            // would take three steps; the others get an empty completion.
            for (int i = 0; i < kitchen.Count(); ++i)
                kitchen[i]->onEventCompleted =
                    i == 0 ? std::function<void()>([this] { OnCurrentEventCompleted(); }) : std::function<void()>();
            // A show that ends at once must not start the next step before the whole batch is triggered.
            triggeringBatch = true;
            for (const auto& event : kitchen)
                event->Trigger(shows);
            triggeringBatch = false;
            // A completion that arrived during the loop was only noted; it is acted on now, and
            // the note is reset for the next batch.
            if (std::exchange(batchCompleted, false)) OnCurrentEventCompleted();
        } else {
            auto head = running.front();
            // Removed before it is triggered, because a show may complete inside Trigger and the
            // next step must not find the same event again.
            running.pop_front();
            head->onEventCompleted = [this] { OnCurrentEventCompleted(); };
            head->Trigger(shows);
        }
    }
    onItemUpgradeCompleted = [this] { OnItemUpgradeVFXTriggered(); };
}

void EventStackManager::OnCurrentEventCompleted() {
    if (triggeringBatch) {
        batchCompleted = true;
        return;
    }
    QelDebug::Log("An Event Was Completed Waiting to Execute Next one");
    // An injected delay takes precedence. The routine needs an active facade object to run on;
    // without one the next step runs directly, nested inside this completion.
    if (afterDelay) {
        afterDelay([this] { TriggerNextEvent(); });
    } else if (auto facade = DataProvider::instance; facade && facade->object().ActiveInHierarchy()) {
        facade->StartRoutine(TriggerNextAfterDelay());
    } else {
        TriggerNextEvent();
    }
}

Routine EventStackManager::TriggerNextAfterDelay() {
    co_await WaitSeconds(0.05f);
    TriggerNextEvent();
}

// Passes control to startGameAfterItemUpgrade if one is set; before the first trigger has set
// onItemUpgradeCompleted it only logs.
void EventStackManager::OnItemUpgradeVFXTriggered() {
    if (onItemUpgradeCompleted && startGameAfterItemUpgrade)
        startGameAfterItemUpgrade();
    else if (!onItemUpgradeCompleted)
        QelDebug::Log("Staion Item Upgradation is not completed yet");
}

} // namespace GameEventData
