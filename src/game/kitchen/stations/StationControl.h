#pragma once
#include "base/Event.h"
#include "engine/animation/tween/Tween.h"
#include "engine/render/Color.h"
#include "game/kitchen/stations/ABaseStation.h"
#include "game/kitchen/stations/StationEnums.h"

#include <memory>

class ContainerControl;
class ProcessControl;
class SoundSource;
class StationAnimation;
class FoodAnimationControl;
class FoodData;
struct EventItemUpgradeData;

/// A station and the food created or processed there.
struct StationFoodData {
    Ref<StationControl> _station;
    Ref<Food> _food;
};

/// One of the two drink places of a station inside a live event.
struct ContainerObject {
    Ref<Object> ContainerPlate;
    Ref<Object> Container;
    RECORD(ContainerObject, ContainerPlate, Container)
};

/// One cooking station of the kitchen, behaving by its `stationType`: dispensers of raw and ready food, cooking,
/// mixing and topping stations, the trash bin, drink machines and side-dish stations.
class StationControl : public ABaseStation {
public:
    Ref<Object> processProgressBar;
    Vec3 defaulPositionProcessBar{};
    Tween Burnshaker;
    Ref<Object> burnProgressBar;
    Vec3 defaulPositionBurnBar{};
    float burnTimerShakeDuration = 0.25f;
    float burnTimerShakeStrength = 10;
    Ref<SpriteRenderer> processBarImgRef;
    Ref<Object> processBarRotatingHand;
    Ref<SpriteRenderer> burnBarImgRef;
    Ref<Object> burnBarRotatingHand;
    Ref<Object> noBurnProcessIcon;
    Ref<SpriteRenderer> checkMarkImgNew;
    Ref<SpriteRenderer> checkMarkImg2New;
    Ref<SpriteRenderer> checkMarkImgExternalNew;
    StationData stationData;
    std::string itemId;
    Ref<Object> stationTray;
    Ref<Object> container;
    List<Ref<ContainerControl>> stackContainers;
    Ref<Object> externalContainer;
    Ref<GameSceneClickHandle> externalContainerButtonRef;
    /// The catalogue of the food this station creates; the content path of a catalogue file.
    std::string rawFoodDataFile;
    Shared<FoodData> rawFoodData1;
    List<std::string> preProcessSprite;
    int stationLevel = 0;
    int foodLevel = 0;
    bool isStationLock = false;
    bool disableSwap = false;
    bool isFoodSeperate = false;
    int earnCoin = 0;
    Ref<ParticleSystem> defaultVFX, processVFX, externalProcessVFX, processedVFX, burnVFX, cookingBoostVFX, noBurnVFX,
        upgradeVFX, knivesUpgradeVFX, burnTimerVFX, showReadyFoodVFX;
    bool UseSpecialVFXColor = false;
    Color ParticleSystemColor = Color::White();
    std::string processAudio, itemReadyAudio, burnAudio, checkMarkAudio, trashAudio;
    /// The station's own sound source, taken from its object; a station without one is silent.
    Ref<SoundSource> audioSource;
    StationStatus stationStatus = StationStatus::Empty;
    StationType stationType = StationType::None;
    Ref<Food> food;
    Ref<ProcessControl> process;
    float processTime = 0;
    float burnTime = 0;
    Ref<StationAnimation> stationAnimationScr;
    /// The skeleton of a food drawn into the station, when it has one.
    Ref<FoodAnimationControl> foodAnimationControl;
    bool isRawAfterFryer = false;
    StationBehaviourData behaviourData;
    std::shared_ptr<IStationObserver> behaviourManager = std::make_shared<StationObserver>();
    bool isProcessing = false;
    bool isStationProcessed = false;
    Ref<Object> unlockVFX;
    std::string currentFoodName;
    List<StationFoodData> stationFoodDataList;
    List<ContainerObject> containers;
    List<Ref<Food>> foodDataObj;
    Ref<Food> prevFood;
    int drinksCounter = 1;
    /// The drinks created for the brew being prepared; the brew's clock works on these alone.
    List<Ref<Food>> currentBrew;

    Event<Ref<StationControl>> processCallback;
    Event<Ref<StationControl>> itemPlacedCallback;
    Event<Ref<StationControl>, Ref<Food>> itemPlacedNewCallback;
    Event<Ref<StationControl>> itemPickedUpCallback;
    Event<Ref<StationControl>, Ref<Food>> itemPickedUpNewCallback;
    Event<Ref<StationControl>> burnCallback;
    Event<Ref<StationControl>, Ref<Food>> itemTrashCallback;
    Event<StationFoodData> onItemTrashed;
    Event<StationFoodData, Process> onStationInteracted;
    Event<StationFoodData> onFoodCreated;
    Event<> onBurnStartCallback;

    // Taps and arrival.
    void OnInputAccepted() override;
    void OnExternalInputAccepted();
    void OnThisStationReached() override;
    Ref<Food> GetFoodOnStation() const override { return food; }
    void ActiveVFXNew(const Ref<ParticleSystem>& effect, bool isEnable) override;
    Ref<StationControl> GetAsStation() override { return Ref(this); }
    void ProcessStation();
    void MapleSkipHotfixProcess() { ProcessStation(); }
    void CreateRawItem();
    void CreateReadyFoodItem();
    void TrashStation();
    void DrinkStation();
    void SideDishStation();
    /// Hands a finished food to a free hand; true when the station is empty and can start a new one.
    bool ReadyForNewFood();

    // Hands and foods.
    Ref<ContainerControl> GetEmptyContainer() const;
    Ref<ContainerControl> GetFullContainer() const;
    Ref<ContainerControl> GetValidContainer() const;
    Ref<ContainerControl> CheckContainer(const Ref<ContainerControl>& hand) const;
    bool GetValidContainerTest() const;
    bool IsMultipleFoodOnHand() const;
    /// Whether the station accepts this food: a `validFoods` entry matches and the food is not burnt.
    bool Accepts(const Food& held) const;
    void PutFoodOnStation(const Ref<ContainerControl>& hand);
    void GetFoodFromStation(const Ref<ContainerControl>& hand);
    void SwapFoodFromStation(const Ref<ContainerControl>& hand);
    void PutItemOnStation(const Ref<ContainerControl>& hand);
    void StopBurnProcess();
    Ref<ProcessControl> GetProcessControl() const { return process; }
    const StationData& GetPlatformSpecificStationData() const { return stationData; }
    bool HasExternalFoodOccupied() const;
    bool HasExternalFoodAssociated() const;
    bool IsDrinkStationCombined();
    bool IsBothDrinkEmpty() const;

    // Check marks and effects.
    void CheckMark(bool isEnable);
    void CheckMarkDouble(bool isEnable);
    void CheckMarkExternalContainer(bool isEnable);
    void TurnOffCheckMarkVisual(bool isEnable);
    void PlayFoodSpineAnim(int level);
    void FoodSpineAnimActive(bool isActive);
    void ActiveVFX(const Ref<ParticleSystem>& effect, bool isEnable, float overrideZ);
    void StopVFX(const Ref<ParticleSystem>& effect);
    void ShowFoodReadyVFX(Ref<StationControl> station);
    /// Plays a clip on the station's source through the level's audio handler; a looping clip plays until
    /// the next one replaces it or the source stops.
    void PlayAudio(const std::string& clip, bool loop);

    // Dials.
    void SetProgressBar(bool activeProcessBar, bool activeBurnBar);
    static void SetSpriteRadial(const Ref<SpriteRenderer>& renderer, float value);

    // Level, lock and upgrade.
    void SetStationData();
    /// After an upgrade show: a moment later the station takes its new level and the restaurant's diners get
    /// the new look of their dishes.
    Routine WaitAndUpgradeStationSprite();
    /// The knives' upgrade effect, else the station's own.
    void PlayKnivesUpgradeVFX();
    void UpdateStationData();
    void StationUnlock();
    /// Inside a live event: locks or unlocks the station by the event's upgrade table and the event level.
    void StartEventStationUnlock();
    /// Inside an event, after the station unlocked: the drink plates from the second event level on, and the
    /// upgrade show queued when the station's level rose since the event level before.
    void QueueEventUpgradeShow(const EventItemUpgradeData& table);
    void SetBaseStationData();
    void SetUpBehaviour();

    // Notifications.
    void ItemPlaced();
    void ItemNewPlaced(const Ref<Food>& placed);
    void ItemPickedUp();
    void ItemNewPickedUp(const Ref<Food>& picked);
    void OnItemTrashCompleted(const Ref<Food>& trashed);
    void OnInteractionStart(const Ref<Food>& started);
    void OnInteractionEnd(const Ref<Food>& ended);
    void OnProcessTimerCompleted(const std::string& type);
    void OnProcessStarted();
    void OnStationReset();
    void OnBurnTimerCompleted();
    void OnStationBurnStart();
    void CleanFoodList();

    void RegisterProcessCompleteCallback(Delegate<Ref<StationControl>> h) { processCallback.Add(std::move(h)); }
    void UnRegisterProcessCompleteCallback(const Delegate<Ref<StationControl>>& h) { processCallback.Remove(h); }
    void RegisterItemPlacedCallback(Delegate<Ref<StationControl>> h) { itemPlacedCallback.Add(std::move(h)); }
    void UnRegisterItemPlacedCallback(const Delegate<Ref<StationControl>>& h) { itemPlacedCallback.Remove(h); }
    void RegisterItemPlacedCallbackNew(Delegate<Ref<StationControl>, Ref<Food>> h) {
        itemPlacedNewCallback.Add(std::move(h));
    }
    void UnRegisterItemPlacedCallbackNew(const Delegate<Ref<StationControl>, Ref<Food>>& h) {
        itemPlacedNewCallback.Remove(h);
    }
    void RegisterItemPickedUpCallback(Delegate<Ref<StationControl>> h) { itemPickedUpCallback.Add(std::move(h)); }
    void UnRegisterItemPickedUpCallback(const Delegate<Ref<StationControl>>& h) { itemPickedUpCallback.Remove(h); }
    void RegisterItemPickedUpCallbackNew(Delegate<Ref<StationControl>, Ref<Food>> h) {
        itemPickedUpNewCallback.Add(std::move(h));
    }
    void UnRegisterItemPickedUpCallbackNew(const Delegate<Ref<StationControl>, Ref<Food>>& h) {
        itemPickedUpNewCallback.Remove(h);
    }
    void RegisterBurnCompleteCallback(Delegate<Ref<StationControl>> h) { burnCallback.Add(std::move(h)); }
    void UnRegisterBurnCompleteCallback(const Delegate<Ref<StationControl>>& h) { burnCallback.Remove(h); }
    void RegisterTrashCompleteCallback(Delegate<Ref<StationControl>, Ref<Food>> h) {
        itemTrashCallback.Add(std::move(h));
    }
    void UnRegisterTrashCompleteCallback(const Delegate<Ref<StationControl>, Ref<Food>>& h) {
        itemTrashCallback.Remove(h);
    }
    void RegisterOnItemTrashed(Delegate<StationFoodData> h) { onItemTrashed.Add(std::move(h)); }
    void UnRegisterOnItemTrashed(const Delegate<StationFoodData>& h) { onItemTrashed.Remove(h); }
    void RegisterOnStationInteracted(Delegate<StationFoodData, Process> h) { onStationInteracted.Add(std::move(h)); }
    void UnRegisterOnStationInteracted(const Delegate<StationFoodData, Process>& h) { onStationInteracted.Remove(h); }
    void RegisterOnFoodCreated(Delegate<StationFoodData> h) { onFoodCreated.Add(std::move(h)); }
    void UnRegisterOnFoodCreated(const Delegate<StationFoodData>& h) { onFoodCreated.Remove(h); }

    // Pause.
    void PauseAllProcess();
    void ResumeAllProcess();
    void RegisterGamePauseCallbacks();
    void UnRegisterGamePauseCallbacks();
    void OnGamePause();
    void OnGameResume();
    /// Freezes or lets run the skeletons of the station and of the food on it.
    void PauseResumeStationAnimation(bool isPause);

    /// The chef's hand slots when the scene has no chef's mover (a station on its own).
    List<Ref<ContainerControl>> chefHands;
    /// The chef's hand slots in the mover's order.
    const List<Ref<ContainerControl>>& Hands() const;
    /// Makes a food object from the game manager's template under `parent`, named after the food counter.
    Ref<Food> MakeFood(const Ref<Object>& parent);

protected:
    void OnEnable() override;
    void Start() override;

private:
    Routine CreateReadyFoodItemWithEndOfFrame();
    Routine CreateRawFoodItemWithEndOfFrame();
    void Swap(const Ref<ContainerControl>& hand);

public:
    AUTHORED(StationControl, processProgressBar, burnTimerShakeDuration, burnTimerShakeStrength, burnProgressBar,
             processBarImgRef, processBarRotatingHand, burnBarImgRef, burnBarRotatingHand, noBurnProcessIcon,
             checkMarkImgNew, checkMarkImg2New, checkMarkImgExternalNew, stationData, itemId, stationTray, container,
             stackContainers, externalContainer, externalContainerButtonRef, rawFoodDataFile, preProcessSprite,
             disableSwap, isFoodSeperate, defaultVFX, processVFX, externalProcessVFX, processedVFX, burnVFX,
             cookingBoostVFX, noBurnVFX, upgradeVFX, knivesUpgradeVFX, burnTimerVFX, showReadyFoodVFX,
             UseSpecialVFXColor, ParticleSystemColor, processAudio, itemReadyAudio, burnAudio, checkMarkAudio,
             trashAudio, stationAnimationScr, foodAnimationControl, isRawAfterFryer, behaviourData, containers)
    FIELD_MARKS(StationControl, Sound(processAudio), Sound(itemReadyAudio), Sound(burnAudio), Sound(checkMarkAudio),
                Sound(trashAudio))
};
