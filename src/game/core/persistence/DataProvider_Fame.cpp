#include "base/Text.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"

namespace {

int Reached(const List<int>& thresholds, int fame) {
    int reached = 0;
    for (int threshold : thresholds)
        if (fame >= threshold) ++reached;
    return reached;
}

/// The first threshold above the fame points; -1 when every one is reached.
int NextThreshold(const List<int>& thresholds, int fame) {
    for (int threshold : thresholds)
        if (threshold > fame) return threshold;
    return -1;
}

} // namespace

int DataProvider::CountOrMinusOne(const std::optional<List<int>>& thresholds, int fame) {
    return thresholds ? Reached(*thresholds, fame) : -1;
}

int DataProvider::GetFame() const {
    return GetFame(worldNumber(), cuisineNumber());
}

int DataProvider::GetFame(int world, int cuisine) const {
    return economy->GetFame(world, cuisine);
}

namespace {

std::optional<List<int>> Lookup(const DataProvider::RemoteLookups& lookups, const std::string& cuisineId) {
    return lookups.fameThresholds ? lookups.fameThresholds(cuisineId) : std::nullopt;
}

} // namespace

int DataProvider::GetFameLevel(int world, int cuisine) const {
    int reached = CountOrMinusOne(Lookup(remoteLookups, ConvertCuisineNumberToCuisineID(world, cuisine)),
                                  GetFame(world, cuisine));
    return reached < 0 ? 1 : reached + 1;
}

int DataProvider::GetFameLevel(int cuisine) const {
    int world = worldNumber();
    int reached = CountOrMinusOne(Lookup(remoteLookups, ConvertCuisineNumberToCuisineID(world, cuisine)),
                                  economy->GetFame(cuisine));
    return reached < 0 ? 0 : reached;
}

int DataProvider::GetLastCompletedFameLevel(int cuisine) const {
    return GetLastCompletedFameLevel(worldNumber(), cuisine);
}

int DataProvider::GetLastCompletedFameLevel(int world, int cuisine) const {
    int reached = CountOrMinusOne(Lookup(remoteLookups, ConvertCuisineNumberToCuisineID(world, cuisine)),
                                  GetFame(world, cuisine));
    return reached < 0 ? -1 : reached - 1;
}

List<int> DataProvider::GetCompletedFameLevelList(int cuisine) const {
    return GetCompletedFameLevelList(worldNumber(), cuisine);
}

List<int> DataProvider::GetCompletedFameLevelList(int world, int cuisine) const {
    List<int> levels;
    int reached = CountOrMinusOne(Lookup(remoteLookups, ConvertCuisineNumberToCuisineID(world, cuisine)),
                                  GetFame(world, cuisine));
    for (int i = 0; i < reached; ++i)
        levels.Add(i);
    return levels;
}

int DataProvider::GetFameRequiredForNextLevel(int cuisine) const {
    return GetFameRequiredForNextLevel(worldNumber(), cuisine);
}

int DataProvider::GetFameRequiredForNextLevel(int world, int cuisine) const {
    auto thresholds = Lookup(remoteLookups, ConvertCuisineNumberToCuisineID(world, cuisine));
    return thresholds ? NextThreshold(*thresholds, GetFame(world, cuisine)) : 0;
}

int DataProvider::ThresholdsReachedByOwnId(int world, int cuisine) const {
    return CountOrMinusOne(Lookup(remoteLookups, OwnCuisineID(world, cuisine)), GetFame(world, cuisine));
}

void DataProvider::CacheFameData() {
    int world = worldNumber();
    int cuisine = cuisineNumber();
    cachedFameLevel = GetFameLevel(world, cuisine);
    cachedCurrentFame = GetFame(world, cuisine);
    cachedRequiredFame = GetFameRequiredForNextLevel(world, cuisine);
    cachedFameRatio = cachedRequiredFame < 1 ? "FULL" : ToText(cachedCurrentFame) + "/" + ToText(cachedRequiredFame);
}

void DataProvider::CacheFameFGSize(float width, float height) {
    cachedFameFGWidth = width;
    cachedFameFGHeight = height;
}
