/*
 * Builds level lists from table text or a built-in list and hands out their rows by position.
 */
#include "game/kitchen/level/LevelData.h"

#include "game/kitchen/level/LevelDataCreator.h"

// Counts the customers' own flags; the row's tutorialCustomers number isn't consulted.
int LevelData::GetTotalTutorialCustomers() const {
    int count = 0;
    for (auto& customer : customerGroup)
        if (customer->isTutorialCustomer) ++count;
    return count;
}

CuisineDataProvider::CuisineDataProvider(std::string cuisineID, std::optional<List<Shared<LevelData>>> levelList,
                                         bool isEndless)
    : cuisineID(std::move(cuisineID)), isEndless(isEndless) {
    // Without a list the provider keeps an empty one.
    if (levelList) this->levelList = std::move(*levelList);
}

LevelDataBridge LevelDataBridge::FromText(std::string_view text) {
    LevelDataBridge bridge;
    bridge.loadedData = CSVImport::LevelDataCreator::CreateLevelDataFromCSV(text);
    return bridge;
}

LevelDataBridge LevelDataBridge::FromCuisineData(const CuisineData& data) {
    LevelDataBridge bridge;
    // Holds the same row records as the built-in list, so a change to a row shows in both.
    bridge.loadedData = data.cuisineList;
    return bridge;
}

Shared<LevelData> LevelDataBridge::GetLevelData(int index) const {
    if (index < 0 || index >= loadedData.Count()) return {};
    return loadedData[index];
}
