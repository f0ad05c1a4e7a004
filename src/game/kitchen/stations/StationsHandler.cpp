#include "game/kitchen/stations/StationsHandler.h"

#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/BurnProcess.h"
#include "game/kitchen/stations/ProcessControl.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/ContainerControl.h"

REGISTER(StationsHandler)

namespace {
int CurrentLevelNumber() {
    return DataProvider::instance ? DataProvider::instance->levelNumber() : 0;
}
int UnlockAt(const StationData& data) {
    return data.stationLevels.empty() ? 0 : data.stationLevels[0].unlockAtLevel;
}
} // namespace

void StationsHandler::FetchAndRemoveDuplicates() {
    stationControls.clear();
    for (auto& station : FindObjectsOfType<StationControl>())
        stationControls.Add(station);
}

void StationsHandler::FetchAndRemoveDuplicatesContainer() {
    containerControls.clear();
    for (auto& slot : FindObjectsOfType<ContainerControl>())
        if (slot->isStorage) containerControls.Add(slot);
}

namespace {
bool Usable(const StationControl& s, const std::string& name, int level) {
    return EnumName(s.station) == name && UnlockAt(s.stationData) - 1 <= level && !s.isLocked;
}
} // namespace

Ref<StationControl> StationsHandler::GetStationWithName(const std::string& name) const {
    Ref<StationControl> found;
    int level = CurrentLevelNumber();
    for (const auto& s : stationControls)
        if (s && Usable(*s, name, level)) found = s;
    return found;
}

Ref<StationControl> StationsHandler::GetStationWithNameNew(const std::string& name) const {
    int level = CurrentLevelNumber();
    for (const auto& s : stationControls)
        if (s && Usable(*s, name, level)) return s;
    return {};
}

List<Ref<StationControl>> StationsHandler::GetStationsForRecipie(const List<std::string>& names) const {
    List<Ref<StationControl>> found;
    for (const auto& name : names)
        found.Add(GetStationWithName(name));
    return found;
}

std::string StationsHandler::GetStationNameByStation(const Ref<StationControl>& station) const {
    std::string name;
    for (const auto& s : stationControls)
        if (s && s == station) name = EnumName(s->station);
    return name;
}

Ref<StationControl> StationsHandler::GetStationByStationID(const std::string& id) const {
    for (const auto& s : stationControls)
        if (s && s->stationData.stationName == id) return s;
    return {};
}

Ref<ContainerControl> StationsHandler::GetContainerWithName(const std::string& name) const {
    Ref<ContainerControl> found;
    int level = CurrentLevelNumber();
    for (const auto& c : containerControls)
        if (c && EnumName(c->station) == name && UnlockAt(c->stationData) <= level) found = c;
    return found;
}

std::string StationsHandler::GetContainerNameByContainer(const Ref<ContainerControl>& slot) const {
    std::string name;
    for (const auto& c : containerControls)
        if (c && c == slot) name = EnumName(c->station);
    return name;
}

void StationsHandler::ResetStations() {
    if (GameManager::instance) GameManager::instance->FireGameResumedDelegate();
    for (const auto& s : stationControls) {
        if (!s) continue;
        if (auto p = s->GetComponent<ProcessControl>()) p->SetEnabled(false);
        if (auto b = s->GetComponent<BurnProcess>()) b->SetEnabled(false);
        // TODO(kitchen-stations): disable the drink and side-dish clocks.
        for (auto& slot : s->stackContainers)
            if (slot) slot->containerStatus = ContainerStatus::Empty;
        for (auto* effect : {&s->processVFX, &s->burnVFX, &s->processedVFX, &s->externalProcessVFX, &s->noBurnVFX,
                             &s->showReadyFoodVFX})
            s->ActiveVFX(*effect, false, 0);
        s->SetProgressBar(false, false);
        s->stationStatus = StationStatus::Empty;
        s->food = {};
        s->OnStationReset();
    }
}

void StationsHandler::ResetContainers() {
    for (auto& slot : FindObjectsOfType<ContainerControl>()) {
        slot->HideCheckMark();
        slot->containerStatus = ContainerStatus::Empty;
    }
}

void StationsHandler::ResetStationCheckMark() {
    for (const auto& s : stationControls) {
        if (!s) continue;
        s->CheckMark(false);
        s->CheckMarkDouble(false);
    }
}

void StationsHandler::SetUpgradedStation(const std::string& itemId) {
    // TODO(save): DataProvider.SaveGame before the data is applied again.
    for (const auto& s : stationControls)
        if (s && s->stationData.stationName == itemId) s->SetStationData();
    for (const auto& c : containerControls)
        if (c) c->SetContainerData();
}

void StationsHandler::PauseResumeAllStationAnimation(bool) {
    // TODO(kitchen-stations-animation): pause or resume every station's skeletons.
}
