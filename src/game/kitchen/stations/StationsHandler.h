#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/scene/Object.h"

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
    List<Ref<Food>> onGoingFoodList;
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
    void SetNumberOfUpgradedItems(int n) { itemsUpgraded = n; }
    int GetNumberOfUpgradedItems() const { return itemsUpgraded; }

    AUTHORED(StationsHandler, jumpPower, jumpDuration, jumpInterval, itemUpgradedAudio)
};
