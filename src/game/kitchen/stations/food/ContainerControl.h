#pragma once
#include "base/Event.h"
#include "game/kitchen/stations/ABaseStation.h"
#include "game/kitchen/stations/food/Order.h"

class Transform;

/// A slot that holds at most one food: a chef's hand, a stack slot of a drink or side-dish station, or a storage
/// slot. Only storage slots lock, take taps and exchange food with the hands when the chef arrives.
class ContainerControl : public ABaseStation {
public:
    bool isStorage = false;
    /// Save key of the storage tray's upgrade item; its level decides how many slots are open.
    std::string trayName;
    bool isUpgraded = false;
    StationData stationData;
    /// The slot opens when the tray's level reaches this number.
    int storageID = 0;
    Ref<Food> food;
    ContainerStatus containerStatus = ContainerStatus::Empty;
    StationType type = StationType::StorageStation;
    Ref<Object> stationContainer;
    Ref<SpriteRenderer> checkMarkImg;
    Ref<Object> checkMarkImgOLD;
    Ref<Object> trayObj;
    Directions direction = Directions::None;
    Event<Ref<Object>> onStationInteracted;
    Event<> onStorageStationReached;
    Event<Ref<Food>> onFoodItemPlaced;
    Event<Ref<Food>> onFoodItemPicked;
    Ref<ParticleSystem> upgradeVFX;
    int curFoodIndex = 0;

    void OnThisStationReached() override;
    void OnInputAccepted() override;
    Ref<Food> GetFoodOnStation() const override { return food; }
    void ActiveVFXNew(const Ref<ParticleSystem>& effect, bool isEnable) override;
    Ref<ContainerControl> GetAsContainer() override { return Ref(this); }

    /// The exchange between the slot and the chef's hands.
    void StorageStation();
    void SetContainerData();
    void SetBaseStationData();
    void CheckMark(bool isEnabled);
    void HideCheckMark();
    void ClearContainer();
    void SetContainerState();
    void ItemPlacedOnStorage(const Ref<Food>& placed) { onFoodItemPlaced(placed); }
    void ItemPickedFromStorage(const Ref<Food>& picked) { onFoodItemPicked(picked); }
    void RegisterFoodItemPlaced(Delegate<Ref<Food>> handler) { onFoodItemPlaced.Add(std::move(handler)); }
    void UnRegisterFoodItemPlaced(const Delegate<Ref<Food>>& handler) { onFoodItemPlaced.Remove(handler); }
    void RegisterFoodItemPicked(Delegate<Ref<Food>> handler) { onFoodItemPicked.Add(std::move(handler)); }
    void UnRegisterFoodItemPicked(const Delegate<Ref<Food>>& handler) { onFoodItemPicked.Remove(handler); }
    virtual void RegisterInputObserver(Delegate<Ref<Object>> handler) { onStationInteracted.Add(std::move(handler)); }
    void UnRegisterInputObserver(const Delegate<Ref<Object>>& handler) { onStationInteracted.Remove(handler); }
    void RegisterForOnStorageReached(Delegate<> handler) { onStorageStationReached.Add(std::move(handler)); }
    void UnRegisterStorageReached(const Delegate<>& handler) { onStorageStationReached.Remove(handler); }
    void PlayUpgradeVFX() { PlayVFX(upgradeVFX); }
    void PlayVFX(const Ref<ParticleSystem>& effect);

    /// Puts a food into this slot as its holder: parented at the anchor, sized and offset for the place.
    void Hold(const Ref<Food>& held, FoodLocation location);

protected:
    void Start() override;

private:
    /// Takes a food from a hand onto this storage slot, or gives this slot's food to the hand.
    void Store(const Ref<Food>& stored);
    void GiveTo(const Ref<ContainerControl>& hand);

public:
    AUTHORED(ContainerControl, isStorage, trayName, stationData, storageID, type, stationContainer, checkMarkImg,
             checkMarkImgOLD, trayObj, direction, upgradeVFX)
};

/// The list of slots of the loaded scenes; the station registry holds the kitchen's storage slots.
class ContainerHandler {
public:
    List<Ref<ContainerControl>> containerControls;
    void SetContainerHandler() { FetchAndRemoveDuplicates(); }
    void FetchAndRemoveDuplicates();
    const List<Ref<ContainerControl>>& GetContainerControls() const { return containerControls; }
};

/// A tray of the chef; nothing in the kitchen clears it.
class TrayControl : public Component {
public:
    Ref<Object> trayObj;
    TrayStatus trayStatus = TrayStatus::Empty;
    Ref<Food> food;
    Ref<PlayerMovementController> playerMovementController;
    void ClearTray();

protected:
    void Start() override;

public:
    AUTHORED(TrayControl, trayObj)
};
