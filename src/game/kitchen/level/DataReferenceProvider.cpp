#include "game/kitchen/level/DataReferenceProvider.h"

#include "game/kitchen/level/GameManager.h"

REGISTER(DataReferenceProvider)

void DataReferenceProvider::Start() {
    // TODO(live-events): inside a live event, fetch, wait for the camera references and load the event screen
    // before the level.
    auto manager = GameManager::instance;
    if (!manager) return;
    manager->FetchAllReferences();
    manager->LoadCuisine();
}
