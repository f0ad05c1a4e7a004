/*
 * Converts between the 0-based world, cuisine and level numbers used in code and the 1-based,
 * zero-padded ids used in content data. Ids are built on OwnCuisineID, and some methods put a live
 * event's id in its place; parsing goes through ParseIdNumbers. The highest, last played and
 * latest positions come from the progression handler and are turned into ids here. A malformed id
 * either throws or is logged and replaced by zeros, depending on the method.
 */
#include "base/Text.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/events/EventManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace {

/// Appends the number in decimal, a number not below 0 led by zeros up to `width` digits.
void AppendPadded(std::string& to, int number, int width) {
    // Sixteen characters hold any 32-bit number with its sign, which takes at most eleven.
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    auto length = static_cast<int>(end - digits);
    // Negative numbers are not padded, since zeros would land in front of the minus sign. At width
    // 3, 7 becomes 007 and 1234 stays as it is.
    if (number >= 0 && length < width) to.append(static_cast<std::size_t>(width - length), '0');
    to.append(digits, end);
}

std::string Padded(int number, int width) {
    std::string digits;
    AppendPadded(digits, number, width);
    return digits;
}

/// The 0-based numbers of an id's first `count` pieces (at most three): each piece without its first character,
/// minus 1. The pieces are read in place: the trigger rules parse their level ids at every check.
std::array<int, 3> ParseIdNumbers(const std::string& id, char separator, std::size_t count) {
    // One separator makes two pieces, hence the + 1. Surplus pieces are accepted and ignored, so a
    // full level id can also be read for its world and cuisine alone with a count of 2.
    if (static_cast<std::size_t>(std::count(id.begin(), id.end(), separator)) + 1 < count)
        throw FormatError("The id \"" + id + "\" has too few parts");
    std::array<int, 3> numbers{};
    std::string_view rest = id;
    for (std::size_t i = 0; i < count; ++i) {
        auto end = rest.find(separator);
        std::string_view piece = rest.substr(0, end);
        // The last piece has no separator after it. That case is split off because npos + 1 wraps
        // round to 0 and would start the same text again.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Without this test, substr(1) on an empty piece would throw std::out_of_range, which does
        // not name the id.
        if (piece.empty()) throw FormatError("The id \"" + id + "\" has an empty part");
        // W02 becomes 1: the first character is dropped, 02 is read as 2, and 1 is taken off. A
        // prefix must therefore be exactly one character long for a built id to be read back
        // correctly.
        numbers[i] = ParseInt(piece.substr(1)) - 1;
    }
    return numbers;
}

} // namespace

std::string DataProvider::GetWorldID(int world) const {
    return worldPrefix + Padded(world + 1, 2);
}

std::string DataProvider::OwnCuisineID(int world, int cuisine) const {
    // Asked by every gameplay event: made in one string, with no pieces made on the way.
    std::string id;
    // Five characters cover the separator and two two-digit numbers, and one is spare. A longer
    // number still works but may cost a reallocation.
    id.reserve(worldPrefix.size() + cuisinePrefix.size() + 6);
    id += worldPrefix;
    AppendPadded(id, world + 1, 2);
    id += cuisineIdSeperator;
    id += cuisinePrefix;
    AppendPadded(id, cuisine + 1, 2);
    return id;
}

std::string DataProvider::ConvertCuisineNumberToCuisineID(int world, int cuisine) const {
    // Inside an event both arguments are ignored, even when the caller names another cuisine. Code
    // that needs the real cuisine must use OwnCuisineID.
    if (EventManager::IsInsideEvent()) return EventManager::GetCuisineID();
    return OwnCuisineID(world, cuisine);
}

std::string DataProvider::GetCurrentCuisineID() const {
    if (EventManager::IsInsideEvent()) return EventManager::CurrentEvent;
    return OwnCuisineID(worldNumber(), cuisineNumber());
}

std::string DataProvider::ConvertCuisineNumberToEndlessCuisineID(int world, int cuisine) const {
    return OwnCuisineID(world, cuisine) + endlessLevelPostFix;
}

std::string DataProvider::ConvertLevelNumberToLevelID(int world, int cuisine, int level) const {
    // Level 4 ends in 005. The own id is used, so a level id keeps naming the given cuisine during
    // an event.
    return OwnCuisineID(world, cuisine) + cuisineIdSeperator + levelPrefix + Padded(level + 1, 3);
}

std::string DataProvider::GetCurrentLevelID() const {
    try {
        return ConvertLevelNumberToLevelID(worldNumber(), cuisineNumber(), levelNumber());
    } catch (const std::exception&) {
        // A failure while reading the current position gives an empty id, so callers must be ready
        // for one.
        return {};
    }
}

std::string DataProvider::GetLastEnteredCuisineID() const {
    return ConvertCuisineNumberToCuisineID(lastEnteredWorldNumber(), lastEnteredCuisineNumber());
}

std::string DataProvider::GetLastPlayedCuisineID() const {
    const auto& last = progressionHandler->GetLastPlayedData();
    return ConvertCuisineNumberToCuisineID(last.world, last.cuisine);
}

std::string DataProvider::GetHighestUnlockedCuisineID() const {
    const auto& furthest = getHighestprogressCompletionData();
    return ConvertCuisineNumberToCuisineID(furthest.world, furthest.cuisine);
}

std::string DataProvider::GetHighestUnlockedCuisineLevelID() const {
    const auto& furthest = getHighestprogressCompletionData();
    return ConvertLevelNumberToLevelID(furthest.world, furthest.cuisine, furthest.level);
}

std::string DataProvider::getHighestprogressString() const {
    const auto& furthest = getHighestprogressCompletionData();
    return "W0" + std::to_string(furthest.world + 1) + "_C0" + std::to_string(furthest.cuisine + 1);
}

CompletionData& DataProvider::getHighestprogressCompletionData() const {
    // The handler's mutable reference is passed on as it is, although this method is const. The id
    // methods here only read through it.
    return progressionHandler->GetMaxReachedProgressCuisine();
}

std::string DataProvider::getHighestprogressWorld() const {
    return std::to_string(getHighestprogressCompletionData().world);
}

std::string DataProvider::getHighestprogressCuisine() const {
    return std::to_string(getHighestprogressCompletionData().cuisine);
}

namespace {
/// The last completion entry; the first cuisine's start while the list is empty (before the first run's entry).
CompletionData LatestEntry(const ProgressionHandler& progression) {
    // Calling back() on an empty list is undefined, hence the test. The entry is returned by
    // value, so it stays valid when the list grows.
    const auto& list = progression.GetProgressionData()->completionData;
    return list.empty() ? CompletionData{} : list.back();
}
} // namespace

std::string DataProvider::GetLatestWorldID(int& world) const {
    world = LatestEntry(*progressionHandler).world;
    return GetWorldID(world);
}

std::string DataProvider::GetLatestCuisineID(int& world, int& cuisine) const {
    const auto last = LatestEntry(*progressionHandler);
    world = last.world;
    cuisine = last.cuisine;
    // During an event the returned id is the event's, while the two numbers still name the latest
    // completion entry.
    return ConvertCuisineNumberToCuisineID(world, cuisine);
}

std::string DataProvider::GetLatestLevelID(int& world, int& cuisine, int& level) const {
    const auto last = LatestEntry(*progressionHandler);
    world = last.world;
    cuisine = last.cuisine;
    level = last.level;
    return ConvertLevelNumberToLevelID(world, cuisine, level);
}

void DataProvider::ConvertLevelIDToNumber(const std::string& levelId, int& world, int& cuisine, int& level) const {
    // Parsing finishes before any output is written, so a malformed id throws and leaves all three
    // arguments untouched.
    auto numbers = ParseIdNumbers(levelId, cuisineIdSeperator, 3);
    world = numbers[0];
    cuisine = numbers[1];
    level = numbers[2];
}

namespace {

/// The world and cuisine of `parsed`; on a malformed id (0, 0) and the error log naming `shownId`.
bool TryCuisineNumbers(const std::string& parsed, const std::string& shownId, char separator, int& world,
                       int& cuisine) {
    try {
        auto numbers = ParseIdNumbers(parsed, separator, 2);
        world = numbers[0];
        cuisine = numbers[1];
        return true;
    } catch (const std::exception& error) {
        player_state_log::Error(Format("CuisineID Convert Error [{0}] - {1}", shownId, error.what()));
        // (0, 0) is also the valid position of the first cuisine, so only the return value tells a
        // failure from a real result.
        world = 0;
        cuisine = 0;
        return false;
    }
}

} // namespace

bool DataProvider::ConvertGivenCuisineIDToNumber(const std::string& cuisineId, int& world, int& cuisine) const {
    return TryCuisineNumbers(cuisineId, cuisineId, cuisineIdSeperator, world, cuisine);
}

bool DataProvider::ConvertCuisineIDToNumber(const std::string& cuisineId, int& world, int& cuisine) const {
    return TryCuisineNumbers(GetCurrentLevelID(), cuisineId, cuisineIdSeperator, world, cuisine);
}
