#include "game/tutorials/triggers/TriggerManager.h"

#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/customers/PatienceHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include <algorithm>

REGISTER(TriggerManager)

using Trigger::ConditionType;

namespace {

bool IsBlank(const std::string& text) {
    return Trim(text).empty();
}

Shared<SaveSpace::UiSaveData> UiSave() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->uiSaveDataHandler) return {};
    return provider->uiSaveDataHandler->GetUiSaveData();
}

void SaveGame() {
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::UISAVE_DATA);
}

Ref<CustomerHandler> KitchenCustomers() {
    auto game = GameManager::instance.TryGet();
    return game ? game->customerHandler : Ref<CustomerHandler>();
}

// Once the level's end has begun (its clock has run out, or its goals are met) the guests still in the kitchen
// get up and go: a tour about the level brought by their leaving would come after the level it is about. In the
// clock's last seconds a tour would speak of time there is no more of: it waits for a later play of its level.
constexpr float LastSeconds = 5;

bool KitchenLevelEnding() {
    auto game = GameManager::instance.TryGet();
    auto level = game ? game->levelDataHandler : Ref<LevelDataHandler>();
    if (!level) return false;
    return level->isLevelEndSequenceBegan || (level->IsTimerRunning() && level->currentCountingTime < LastSeconds);
}

CustomerType TypeOf(const CustomerControl& customer) {
    return customer.GetCustomer().customerTypeName;
}

/// A rule's fired state among the states: at the place it was last found while its name is still there, else
/// searched for by name and its place kept. A check reads every rule's state and stores it back.
bool* StateOf(Dict<std::string, bool>& states, const Trigger::Trigger& trigger) {
    const auto first = states.begin();
    const auto count = static_cast<std::size_t>(states.end() - first);
    if (trigger.statePlace < count) {
        auto& entry = first[static_cast<std::ptrdiff_t>(trigger.statePlace)];
        if (entry.first == trigger.triggerID) return &entry.second;
    }
    bool* state = states.Find(trigger.triggerID);
    if (!state) return nullptr;
    for (auto at = first; at != states.end(); ++at)
        if (&at->second == state) trigger.statePlace = static_cast<std::size_t>(at - first);
    return state;
}

/// Whether the saved lists read as exactly these states, in their order: what `Get` would build from them.
bool Holds(const SerializableDictionaryStringBool& saved, const Dict<std::string, bool>& states) {
    std::size_t count = std::min(saved.keys.size(), saved.values.size());
    if (static_cast<std::size_t>(states.Count()) != count) return false;
    std::size_t i = 0;
    for (const auto& [key, value] : states) {
        if (saved.keys[i] != key || saved.values[i] != value) return false;
        ++i;
    }
    return true;
}

} // namespace

void TriggerManager::Awake() {
    if (instance && instance.TryGet() != this) {
        Destroy(ObjectRef());
        return;
    }
    instance = Ref(this);
    DontDestroyOnLoad(ObjectRef()->Root());
}

void TriggerManager::Start() {
    if (instance.TryGet() != this) return;
    remoteListener =
        RemoteConfigController::RegisterRemoteDataFetchedCallback(Delegate<bool>(this, &TriggerManager::RemoteFetched));
}

void TriggerManager::OnDestroy() {
    // Work put off is dropped with its component: the save it waits for is made now.
    SavePending();
    if (instance.TryGet() == this) instance = {};
}

void TriggerManager::RemoteFetched(bool) {
    if (isRemoteFetched) return;
    isRemoteFetched = true;
    RemoteConfigController::UnRegisterRemoteDataFetchedCallback(Delegate<bool>(this, &TriggerManager::RemoteFetched));
}

List<Trigger::Trigger>& TriggerManager::triggers() {
    auto provider = DataProvider::instance.TryGet();
    if (provider && provider->remoteDataHandler) {
        auto global = provider->remoteDataHandler->GetGlobalGameData();
        if (global) {
            heldList = global.Std();
            return global->FTUETriggerJson.triggers;
        }
    }
    noTriggers.clear();
    return noTriggers;
}

void TriggerManager::ChangeScreen(Screens newScreen) {
    _triggerData.ScreenOut(_triggerData.ScreenIn());
    _triggerData.ScreenIn(newScreen);
    CheckTriggers(false);
}

void TriggerManager::ChangePopup(Popups newPopup) {
    _triggerData.PopupIn(newPopup);
    CheckTriggers(false);
    _triggerData.PopupIn(Popups::None);
}

void TriggerManager::LeaderboardTierChanged(int newTier) {
    _triggerData.LeaderboardTier(newTier);
    CheckTriggers(false);
    _triggerData.LeaderboardTier(-1);
}

void TriggerManager::CustomerReachedSeat(Ref<CustomerControl> customer) {
    if (!customer || KitchenLevelEnding()) return;
    _triggerData.CustomerStartNumber(customer->CurrentCustomerIndex());
    _triggerData.CustomerTypeVal(TypeOf(*customer));
    _triggerData.SetCustomerPatienceLevel(customer->CurrentCustomerIndex(), 5);
    CheckTriggers(true);
    _triggerData.CustomerStartNumber(-1);
}

void TriggerManager::CustomerExited(Ref<CustomerControl> customer) {
    if (!customer || KitchenLevelEnding()) return;
    _triggerData.CustomerExitNumber(customer->CurrentCustomerIndex());
    _triggerData.CustomerTypeVal(TypeOf(*customer));
    CheckTriggers(true);
    _triggerData.CustomerExitNumber(-1);
}

void TriggerManager::CustomerPatienceUpdated(Ref<CustomerControl> customer) {
    if (!customer || KitchenLevelEnding()) return;
    _triggerData.CustomerTypeVal(TypeOf(*customer));
    float patience = customer->patienceHandler ? customer->patienceHandler->currentPatienceValue : 0;
    int level = static_cast<int>(patience / 20) + 1;
    int index = customer->CurrentCustomerIndex();
    if (level == _triggerData.GetCustomerPatienceLevel(index)) return;
    _triggerData.SetCustomerPatienceLevel(index, level);
    CheckTriggers(true);
}

bool TriggerManager::MigrateLegacyStates(std::vector<bool>& triggerStates, const List<Trigger::Trigger>& list,
                                         Dict<std::string, bool>& states) {
    if (triggerStates.empty()) return false;
    states.Clear();
    for (std::size_t i = 0; i < triggerStates.size() && i < list.size(); ++i)
        if (!states.Contains(list[static_cast<std::ptrdiff_t>(i)].triggerID))
            states.Add(list[static_cast<std::ptrdiff_t>(i)].triggerID, triggerStates[i]);
    triggerStates.clear();
    return true;
}

bool TriggerManager::LoadStates(Dict<std::string, bool>& states) {
    _uiSaveData = UiSave();
    if (!_uiSaveData) return false;
    auto& list = triggers();
    // The states are mostly those the last check stored: then the ones at hand are kept rather than built anew.
    if (!Holds(_uiSaveData->tutStatusDictionary, states)) states = _uiSaveData->tutStatusDictionary.Get();
    bool save = MigrateLegacyStates(_uiSaveData->triggerStates, list, states);
    // A rule the states do not name yet starts unfired; each rule's state is looked up once.
    for (auto& trigger : list) {
        if (const bool* state = StateOf(states, trigger)) {
            trigger.ifTriggered = *state;
        } else {
            states.Add(trigger.triggerID, false);
            trigger.ifTriggered = false;
        }
    }
    if (!list.empty()) save = true;
    return save;
}

void TriggerManager::StoreStates(const List<Trigger::Trigger>& list, Dict<std::string, bool>& states, bool joinQueued) {
    for (const auto& trigger : list) {
        if (bool* state = StateOf(states, trigger))
            *state = trigger.ifTriggered;
        else
            states.Add(trigger.triggerID, trigger.ifTriggered);
    }
    if (_uiSaveData) {
        // Lists that already hold these states, of one length each, are what setting them would write.
        auto& saved = _uiSaveData->tutStatusDictionary;
        if (saved.keys.size() != saved.values.size() || !Holds(saved, states)) saved.Set(states);
    }
    auto bus = GameEventsManager::instance();
    if (!joinQueued || !bus) {
        SaveGame();
        return;
    }
    if (bus->ifSaveQueued || savePending) return;
    // A check comes with a guest's arrival, patience or exit, often beside a serve: the whole save waits for the
    // next frame, where every part is written as it stands then, these states among them. The quests' and the
    // achievements' saves are their own: they queue theirs as before.
    savePending = true;
    RunLater([this] { SavePending(); });
}

void TriggerManager::SavePending() {
    if (!savePending) return;
    savePending = false;
    SaveGame();
}

void TriggerManager::PointTutorialsAtCustomer(const Trigger::Trigger& trigger) {
    auto tutorials = UITutorialManager::instance.TryGet();
    if (!tutorials) return;
    if (auto arrival = trigger.FindCondition(ConditionType::CustomerArrival)) {
        tutorials->CustomerIndexForArrival = arrival->customerNumber;
    } else if (trigger.FindCondition(ConditionType::CustomerPatience) ||
               trigger.FindCondition(ConditionType::CustomerType)) {
        tutorials->CustomerIndexForPatience = _triggerData.CurrentCustomerNumber();
    } else if (auto exit = trigger.FindCondition(ConditionType::CustomerExit)) {
        tutorials->CustomerIndexForExit = exit->customerExitNumber;
    }
}

void TriggerManager::CheckTriggers(bool checkOnlyKitchenTriggers) {
    if (!isRemoteFetched) return;
    Dict<std::string, bool> inner;
    auto& states = checking > 0 ? inner : keptStates;
    ++checking;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{checking};
    bool save = LoadStates(states);
    if (!_uiSaveData) return;
    if (checkOnlyKitchenTriggers && !kitchenScreenTriggers) return;
    auto& candidates = checkOnlyKitchenTriggers ? *kitchenScreenTriggers : triggers();
    // Listeners may change fired states; the rule is re-read at each step, so they see and are seen.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        auto& trigger = candidates[static_cast<std::ptrdiff_t>(i)];
        if (!trigger.Check(this, _triggerData)) continue;
        trigger.ifTriggered = true;
        QelDebug::Log("PopupTrigger : triggered" + trigger.triggerID, "");
        if (checkOnlyKitchenTriggers) PointTutorialsAtCustomer(trigger);
        if (!IsBlank(trigger.groupID))
            for (auto& other : candidates)
                if (other.groupID == trigger.groupID) other.ifTriggered = true;
        auto id = trigger.triggerID;
        auto group = trigger.groupID;
        float delay = trigger.delayInSeconds;
        onTriggerFired(id, group, delay);
    }
    if (save) {
        if (checkOnlyKitchenTriggers) {
            // The kitchen copies hold the fired states of this pass; the live list learns them too.
            for (const auto& kitchen : *kitchenScreenTriggers)
                for (auto& trigger : triggers())
                    if (trigger.triggerID == kitchen.triggerID) trigger.ifTriggered = kitchen.ifTriggered;
            StoreStates(*kitchenScreenTriggers, states, true);
        } else {
            StoreStates(triggers(), states, true);
        }
    }
}

void TriggerManager::DirectTrigger(const std::string& triggerID) {
    CheckTriggers(false);
    for (const auto& trigger : triggers()) {
        if (trigger.triggerID != triggerID) continue;
        auto id = trigger.triggerID;
        auto group = trigger.groupID;
        float delay = trigger.delayInSeconds;
        onTriggerFired(id, group, delay);
        return;
    }
}

void TriggerManager::ChangeTriggerState(const std::string& triggerId, const std::string&, bool status) {
    _uiSaveData = UiSave();
    if (!_uiSaveData) return;
    auto states = _uiSaveData->tutStatusDictionary.Get();
    auto& list = triggers();
    for (auto& trigger : list) {
        if (trigger.triggerID != triggerId) continue;
        trigger.ifTriggered = status;
        if (IsBlank(trigger.groupID)) continue;
        for (auto& other : list)
            if (other.groupID == trigger.groupID) other.ifTriggered = status;
    }
    if (kitchenScreenTriggers)
        for (auto& kitchen : *kitchenScreenTriggers)
            for (const auto& trigger : list)
                if (trigger.triggerID == kitchen.triggerID) kitchen.ifTriggered = trigger.ifTriggered;
    StoreStates(list, states);
}

void TriggerManager::DirectTriggerEvents(const std::string&) {
    if (!isRemoteFetched) return;
    Dict<std::string, bool> states;
    if (LoadStates(states)) StoreStates(triggers(), states);
}

void TriggerManager::LoadKitchenTriggers() {
    if (!kitchenScreenTriggers) kitchenScreenTriggers = std::make_unique<List<Trigger::Trigger>>();
    for (const auto& trigger : triggers()) {
        bool kitchen = false;
        for (const auto& condition : trigger.conditions)
            kitchen = kitchen || condition.screenIn == Screens::Kitchen;
        if (kitchen) kitchenScreenTriggers->Add(trigger);
    }
    QelDebug::Log("kitchenScreenTriggers Count = " + ToText(kitchenScreenTriggers->Count()), "");
}

void TriggerManager::UnloadKitchenTriggers() {
    kitchenScreenTriggers.reset();
}

#define CUSTOMER_SUBSCRIPTION(Name, HandlerOperation, Listener)                                                        \
    void TriggerManager::Name() {                                                                                      \
        if (auto handler = KitchenCustomers())                                                                         \
            handler->HandlerOperation(CustomerHandler::SeatListener(this, &TriggerManager::Listener));                 \
    }

CUSTOMER_SUBSCRIPTION(RegisterCustomerCallback, RegisterCustomerReachedSeatCallback, CustomerReachedSeat)
CUSTOMER_SUBSCRIPTION(UnRegisterCustomerCallback, UnRegisterCustomerReachedSeatCallback, CustomerReachedSeat)
CUSTOMER_SUBSCRIPTION(RegisterCustomerExitStartedCallback, RegisterCustomerExitStartedCallback, CustomerExited)
CUSTOMER_SUBSCRIPTION(UnRegisterCustomerExitStartedCallback, UnRegisterCustomerExitStartedCallback, CustomerExited)
CUSTOMER_SUBSCRIPTION(RegisterCustomerPatienceCallback, RegisterCustomerPatienceCallback, CustomerPatienceUpdated)
CUSTOMER_SUBSCRIPTION(UnRegisterCustomerPatienceCallback, UnRegisterCustomerPatienceCallback, CustomerPatienceUpdated)
