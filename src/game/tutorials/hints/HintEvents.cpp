/*
 * Collects the current level's stations and containers through the stations handler and joins them
 * into one list, stations first.
 */
#include "game/tutorials/hints/HintEvents.h"

#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationsHandler.h"

namespace DynamicHintRule {

KitchenStations Stations() {
    KitchenStations found;
    auto game = GameManager::instance;
    // Callers get empty lists here, so their loops simply do nothing.
    if (!game || !game->stationsHandler) return found;
    found.stations = game->stationsHandler->GetStationControls();
    found.containers = game->stationsHandler->GetContainerControls();
    for (const auto& station : found.stations)
        found.inputAcceptors.Add(station);
    for (const auto& container : found.containers)
        found.inputAcceptors.Add(container);
    return found;
}

} // namespace DynamicHintRule
