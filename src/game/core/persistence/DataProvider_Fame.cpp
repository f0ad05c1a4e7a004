/*
 * Turns fame points into fame levels, next goals and display values. Each lookup takes two steps:
 * a cuisine id selects a threshold list from the remote cuisine data, then the points are compared
 * with that list. A missing list travels as an empty optional or as -1, and the public methods
 * turn it into defaults that differ from one to the next. The two ByOwnId methods ignore a live
 * event, while the others that go through an id use the event's.
 */
#include "base/Text.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/remote/records/RCuisineData.h"

namespace {

int Reached(const List<int>& thresholds, int fame) {
    int reached = 0;
    // A threshold equal to the points counts as reached: with 10, 25, 50 and 25 points the result
    // is 2.
    for (int threshold : thresholds)
        if (fame >= threshold) ++reached;
    return reached;
}

/// The first threshold above the fame points; -1 when every one is reached.
int NextThreshold(const List<int>& thresholds, int fame) {
    // The list must be in ascending order, because the first match wins. With 10, 25, 50 and 25
    // points the answer is 50.
    for (int threshold : thresholds)
        if (threshold > fame) return threshold;
    return -1;
}

} // namespace

int DataProvider::CountOrMinusOne(const std::optional<List<int>>& thresholds, int fame) {
    // -1 means that no list was found, which stays distinct from 0, a list with nothing reached
    // yet.
    return thresholds ? Reached(*thresholds, fame) : -1;
}

int DataProvider::GetFame() const {
    return GetFame(worldNumber(), cuisineNumber());
}

int DataProvider::GetFame(int world, int cuisine) const {
    return economy->GetFame(world, cuisine);
}

std::optional<List<int>> DataProvider::FameThresholds(const std::string& cuisineId) const {
    const auto* cuisines = CuisineData();
    if (!cuisines) return std::nullopt;
    for (const auto& entry : cuisines->fameData.cuisineFameData)
        if (entry.cuisineID == cuisineId) return entry.thresholdValues;
    return std::nullopt;
}

int DataProvider::GetFameLevel(int world, int cuisine) const {
    int reached =
        CountOrMinusOne(FameThresholds(ConvertCuisineNumberToCuisineID(world, cuisine)), GetFame(world, cuisine));
    // Levels count from 1 here: two reached thresholds give level 3. A missing list gives 1, the
    // same as a list with nothing reached.
    return reached < 0 ? 1 : reached + 1;
}

int DataProvider::GetFameLevel(int cuisine) const {
    int world = worldNumber();
    int reached =
        CountOrMinusOne(FameThresholds(ConvertCuisineNumberToCuisineID(world, cuisine)), economy->GetFame(cuisine));
    // This overload returns the plain count, so two reached thresholds give 2 where the
    // world-and-cuisine overload gives 3. The two are not interchangeable.
    return reached < 0 ? 0 : reached;
}

int DataProvider::GetLastCompletedFameLevel(int cuisine) const {
    return GetLastCompletedFameLevel(worldNumber(), cuisine);
}

int DataProvider::GetLastCompletedFameLevel(int world, int cuisine) const {
    int reached =
        CountOrMinusOne(FameThresholds(ConvertCuisineNumberToCuisineID(world, cuisine)), GetFame(world, cuisine));
    // The 0-based index of the last reached threshold: two reached give 1. Nothing reached and no
    // list both give -1.
    return reached < 0 ? -1 : reached - 1;
}

List<int> DataProvider::GetCompletedFameLevelList(int cuisine) const {
    return GetCompletedFameLevelList(worldNumber(), cuisine);
}

List<int> DataProvider::GetCompletedFameLevelList(int world, int cuisine) const {
    List<int> levels;
    int reached =
        CountOrMinusOne(FameThresholds(ConvertCuisineNumberToCuisineID(world, cuisine)), GetFame(world, cuisine));
    // A missing list leaves reached at -1, so the loop does not run and the result is empty.
    for (int i = 0; i < reached; ++i)
        levels.Add(i);
    return levels;
}

int DataProvider::GetFameRequiredForNextLevel(int cuisine) const {
    return GetFameRequiredForNextLevel(worldNumber(), cuisine);
}

int DataProvider::GetFameRequiredForNextLevel(int world, int cuisine) const {
    auto thresholds = FameThresholds(ConvertCuisineNumberToCuisineID(world, cuisine));
    // There are two sentinels: -1 when all thresholds are reached and 0 when there is no list.
    // CacheFameData tests for below 1 and so shows both as full.
    return thresholds ? NextThreshold(*thresholds, GetFame(world, cuisine)) : 0;
}

int DataProvider::ThresholdsReachedByOwnId(int world, int cuisine) const {
    return CountOrMinusOne(FameThresholds(OwnCuisineID(world, cuisine)), GetFame(world, cuisine));
}

int DataProvider::FameRequiredByOwnId(int world, int cuisine) const {
    auto thresholds = FameThresholds(OwnCuisineID(world, cuisine));
    return thresholds ? NextThreshold(*thresholds, GetFame(world, cuisine)) : 0;
}

std::optional<GameRemoteData::CuisineFame> DataProvider::GetCuisineFame(int cuisine) const {
    const auto* cuisines = CuisineData();
    // The number is a position in the remote fame list and is not resolved through an id, so both
    // ends of the range are checked.
    if (!cuisines || cuisine < 0 || cuisine >= cuisines->fameData.cuisineFameData.Count()) return std::nullopt;
    return cuisines->fameData.cuisineFameData[cuisine];
}

std::optional<GameRemoteData::CuisineFame> DataProvider::GetCuisineFame(int, int cuisine) const {
    return GetCuisineFame(cuisine);
}

int DataProvider::GetTotalFamesInCuisine(int cuisine) const {
    auto entry = GetCuisineFame(cuisine);
    return entry ? entry->thresholdValues.Count() : 0;
}

void DataProvider::CacheFameData() {
    int world = worldNumber();
    int cuisine = cuisineNumber();
    // The cached fields are a snapshot for one world and cuisine; later fame changes show up only
    // after another call.
    cachedFameLevel = GetFameLevel(world, cuisine);
    cachedCurrentFame = GetFame(world, cuisine);
    cachedRequiredFame = GetFameRequiredForNextLevel(world, cuisine);
    // With 30 points and the next threshold at 50 the text is "30/50".
    cachedFameRatio = cachedRequiredFame < 1 ? "FULL" : ToText(cachedCurrentFame) + "/" + ToText(cachedRequiredFame);
}

void DataProvider::CacheFameFGSize(float width, float height) {
    cachedFameFGWidth = width;
    cachedFameFGHeight = height;
}
