#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

class StationControl;
class ContainerControl;
class Food;

/// The kitchen's registry of cooking stations and storage slots, with its name lookups and the reset between
/// levels. Gathered when the game manager fetches its references.
class StationsHandler : public Component {
public:
    List<Ref<StationControl>> stationControls;
    List<Ref<ContainerControl>> containerControls;
    float jumpPower = 1.5f;
    float jumpDuration = 0.25f;
    float jumpInterval = 0.15f;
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
    void SetNumberOfUpgradedItems(int n) { itemsUpgraded = n; }
    int GetNumberOfUpgradedItems() const { return itemsUpgraded; }

private:
    /// One jump in place; `landed` runs when it ends.
    void UpgradeJump(const Ref<Object>& target, std::function<void()> landed);
    /// A fame icon flies from the object to `fameVFXTarget`; with `raiseUI` its landing raises
    /// `fameVFXUpdateUICallback`.
    void PlayFameVFX(const Ref<Object>& origin, bool raiseUI);
    /// The camera pans to the object; `arrived` runs when it is there (at once without a camera).
    void PanTo(const Ref<Object>& target, std::function<void()> arrived);

public:
    AUTHORED(StationsHandler, jumpPower, jumpDuration, jumpInterval, itemUpgradedAudio)
    FIELD_MARKS(StationsHandler, Sound(itemUpgradedAudio))
};
