#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"
#include "engine/scene/Object.h"
#include "game/tutorials/triggers/TriggerData.h"
#include "game/tutorials/triggers/TriggerList.h"

#include <string>

class CustomerControl;
namespace SaveSpace {
class UiSaveData;
}

/// Owns the context of the trigger rules, evaluates the remote list after every change of it, keeps each rule's
/// fired state in the save and announces every rule that fires. Listeners run inside the check, in the order they
/// subscribed, and may change fired states through `ChangeTriggerState`; the rest of the pass sees it.
class TriggerManager : public Component {
public:
    static inline Ref<TriggerManager> instance;

    /// (triggerID, groupID, delayInSeconds); the answer is ignored.
    Event<const std::string&, const std::string&, float> onTriggerFired;
    bool isRemoteFetched = false;

    /// The live remote list, shared with every listener; an empty list without one.
    List<Trigger::Trigger>& triggers();
    TriggerData& CurrentTriggerData() { return _triggerData; }
    /// The kitchen rules of the running level; null outside one.
    const List<Trigger::Trigger>* KitchenScreenTriggers() const { return kitchenScreenTriggers.get(); }

    void ChangeScreen(Screens newScreen);
    void ChangePopup(Popups newPopup);
    void LeaderboardTierChanged(int newTier);
    void CustomerReachedSeat(Ref<CustomerControl> customer);
    void CustomerExited(Ref<CustomerControl> customer);
    void CustomerPatienceUpdated(Ref<CustomerControl> customer);
    void CheckTriggers(bool checkOnlyKitchenTriggers);
    /// A full check, then announces the named rule whatever its state; marks nothing.
    void DirectTrigger(const std::string& triggerID);
    /// Sets the fired state of the rule and of its own group, and saves.
    void ChangeTriggerState(const std::string& triggerId, const std::string& groupId, bool status);
    /// Synchronises and saves the fired states; fires nothing.
    void DirectTriggerEvents(const std::string& triggerID);

    void LoadKitchenTriggers();
    void UnloadKitchenTriggers();
    void RegisterCustomerCallback();
    void UnRegisterCustomerCallback();
    void RegisterCustomerExitStartedCallback();
    void UnRegisterCustomerExitStartedCallback();
    void RegisterCustomerPatienceCallback();
    void UnRegisterCustomerPatienceCallback();

    /// Called once the remote configuration has been applied (the first fetched notification).
    void RemoteFetched(bool isLatest);

    /// The saved fired states with a legacy position list migrated in: positions past the list are skipped and a
    /// duplicate id keeps its first value. Answers whether the dictionary changed shape.
    static bool MigrateLegacyStates(std::vector<bool>& triggerStates, const List<Trigger::Trigger>& list,
                                    Dict<std::string, bool>& states);

    AUTHORED(TriggerManager)

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Steps 2 to 5 of a check: the saved states, migrated and completed, loaded into the list. Answers the save flag.
    bool LoadStates(Dict<std::string, bool>& states);
    /// Stores the list's fired states and saves them. With `joinQueued`, the whole save is one queued for the next
    /// frame (Component::RunLater): the one the progress of a quest or an achievement queued, or else one of its
    /// own, which the checks after it join; it writes every part as it stands then, these states among them.
    void StoreStates(const List<Trigger::Trigger>& list, Dict<std::string, bool>& states, bool joinQueued = false);
    /// Makes the save queued by StoreStates, if it is still waiting.
    void SavePending();
    void PointTutorialsAtCustomer(const Trigger::Trigger& trigger);

    TriggerData _triggerData;
    Shared<SaveSpace::UiSaveData> _uiSaveData;
    /// The fired states of the last check, kept for the next: built from the save again only when the saved lists
    /// no longer hold them. A check made inside another (by a listener) works on states of its own.
    Dict<std::string, bool> keptStates;
    int checking = 0;
    bool savePending = false;
    std::unique_ptr<List<Trigger::Trigger>> kitchenScreenTriggers;
    List<Trigger::Trigger> noTriggers;
    std::shared_ptr<const void> heldList;
    ListenerId remoteListener = 0;
};
