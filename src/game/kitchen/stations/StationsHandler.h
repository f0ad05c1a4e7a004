#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/animation/tween/Ease.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/InventoryData.h"

#include <functional>
#include <string>

class StationControl;
class ContainerControl;
class Food;
class DecorSlot;

/// The kitchen's registry of cooking stations and storage slots, with its name lookups and the reset between
/// levels. Gathered when the game manager fetches its references.
class StationsHandler : public Component {
public:
    List<Ref<StationControl>> stationControls;
    List<Ref<ContainerControl>> containerControls;
    float jumpPower = 1.5f;
    float jumpDuration = 0.25f;
    float jumpInterval = 0.15f;
    /// The ease of the upgrade jump: a quick hop that lands, rises again and lands once more.
    Ease jumpEase = Ease::Flash;
    /// The fame target of the last fame flight.
    Ref<Object> cachedFameVFXTarget;
    List<Ref<Food>> onGoingFoodList;
    /// Where fame flights land (the delivery screen's fame counter), and what each landing raises.
    Ref<Object> fameVFXTarget;
    Event<> fameVFXUpdateUICallback;
    bool isCameraPanShownForUpgrade = false;
    std::string itemUpgradedAudio;
    int itemsUpgraded = 0;

    void SetStationHandler() { FetchAndRemoveDuplicates(); }
    void SetContainerHandler() { FetchAndRemoveDuplicatesContainer(); }
    void FetchAndRemoveDuplicates();
    void FetchAndRemoveDuplicatesContainer();
    const List<Ref<StationControl>>& GetStationControls() const { return stationControls; }
    const List<Ref<ContainerControl>>& GetContainerControls() const { return containerControls; }

    /// The last unlocked station with this bit name that is usable at the current level.
    Ref<StationControl> GetStationWithName(const std::string& name) const;
    Ref<StationControl> GetStationWithNameNew(const std::string& name) const;
    List<Ref<StationControl>> GetStationsForRecipie(const List<std::string>& names) const;
    std::string GetStationNameByStation(const Ref<StationControl>& station) const;
    /// The first station whose `stationName` is the id.
    Ref<StationControl> GetStationByStationID(const std::string& id) const;
    Ref<ContainerControl> GetContainerWithName(const std::string& name) const;
    std::string GetContainerNameByContainer(const Ref<ContainerControl>& slot) const;

    void ResetStations();
    void ResetContainers();
    void ResetStationCheckMark();
    void SetUpgradedStation(const std::string& itemId);
    void PauseResumeAllStationAnimation(bool isPause);
    /// Before a delivery replay: the fame flights land on `fameTarget` and raise `onFameLanded`; the next
    /// presentation pans the camera again.
    void InitVFX(const Ref<Object>& fameTarget, std::function<void()> onFameLanded);
    /// Presents a delivered station or storage upgrade: the camera input goes off, the camera pans to the first
    /// upgraded station (not inside a live event), the upgraded stations (ids joined by ",") jump and take their
    /// new level, or the storage slot the upgrade opens does, and a fame icon flies from each to the fame target.
    /// One landing per presentation raises `fameVFXUpdateUICallback`: the delivery screen lands one fame gain per
    /// delivered item. `onCompleted` runs exactly once, after the last fame flight is launched, or at once when
    /// nothing is shown.
    void OnKitchenItemUpgraded(const std::string& itemID, bool isSubStation, std::function<void()> onCompleted);
    /// Presents a delivered interior item in the restaurant: every place of the interior kinds that list the id
    /// jumps in turn, the camera pans once per replay to the presented place (the middle chair of a seating
    /// kind), which jumps, plays its effect and flies the item's fame. `onCompleted` runs once, after that flight
    /// is launched, or at once when no place lists the id.
    void OnInteriorItemUpgraded(const std::string& itemID, std::function<void()> onCompleted);
    /// Presents a bought decor item of the kind: a wall or floor flies one fame icon from its surface, posters
    /// from each place that shows one, other kinds from each of their places; the camera pans there once per
    /// replay, and nothing jumps. One landing raises `fameVFXUpdateUICallback`. `onCompleted` runs once, after the
    /// last flight is launched, or at once when there is nothing to fly from.
    void OnDecorItemUpgraded(INVENTORYTYPE kind, std::function<void()> onCompleted);
    /// Where the camera looks at a seating place: its position shifted along x for the current cuisine.
    static Vec3 GetCameraMovePositionForChairUpgrade(Vec3 slot, const std::string& cuisineId);
    /// The wall's or floor's presentation point shifted for the current cuisine; other kinds are not shifted.
    static Vec3 DecorPositionShift(INVENTORYTYPE kind, Vec3 position, const std::string& cuisineId);
    /// At each level start inside a live event: every station and storage slot takes its lock and level from the
    /// event's table again; once every station has, the upgrade event stack is fired and the level's clock and
    /// guests start.
    void ResetStationsUpgradeData();
    void SetNumberOfUpgradedItems(int n) { itemsUpgraded = n; }
    int GetNumberOfUpgradedItems() const { return itemsUpgraded; }

private:
    Routine DelayedFireEvent();
    /// One jump in place; `landed` runs when it ends.
    void UpgradeJump(const Ref<Object>& target, std::function<void()> landed);
    /// A fame icon flies from the object to `fameVFXTarget`; with `raiseUI` its landing raises
    /// `fameVFXUpdateUICallback`.
    void PlayFameVFX(const Ref<Object>& origin, bool raiseUI);
    void PlayFameVFX(Vec3 world, bool raiseUI);
    /// The camera pans to the object; `arrived` runs when it is there (at once without a camera).
    void PanTo(const Ref<Object>& target, std::function<void()> arrived);
    void PanTo(Vec3 world, std::function<void()> arrived);
    /// The places after the first jump one after another, `jumpInterval` apart.
    Routine DecorJumpSequence(List<Ref<DecorSlot>> slots);
    /// Whether an interior or decor show pans: on its first show of a replay, and after a kitchen show has taken
    /// the camera away from the restaurant.
    bool RestaurantPanDue() const { return !isCameraPanShownForUpgrade || lastPanInKitchen; }

    bool lastPanInKitchen = false;
    /// Where each object in the air stood before its first jump, and how many of its jumps are in the air.
    struct JumpRest {
        Ref<Object> object;
        Vec3 position;
        int jumps = 0;
    };
    List<JumpRest> jumpRests;

public:
    AUTHORED(StationsHandler, jumpPower, jumpDuration, jumpInterval, jumpEase, itemUpgradedAudio)
    FIELD_MARKS(StationsHandler, Sound(itemUpgradedAudio))
};
