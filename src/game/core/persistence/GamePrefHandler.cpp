/*
 * Keeps preferences as one index of keys beside three value lists, for ints, strings and bools. A
 * key's index is looked up first and then used in the list that the called method picks. A key set
 * as an int at index 0 and read as a string would thus give the first string, which belongs to
 * another key. Values are only overwritten or appended here, so the indices of other keys stay
 * valid.
 */
#include "game/core/persistence/GamePrefHandler.h"

namespace {

constexpr std::string_view IntOrString = "Pref_String";
constexpr std::string_view Bool = "Pref_Bool";

} // namespace

// A null record is replaced here, so the other methods use it unchecked.
GamePrefHandler::GamePrefHandler(Shared<SaveSpace::PrefStorage> prefData, ErrorLog logError)
    : prefData(prefData ? prefData : MakeShared<SaveSpace::PrefStorage>()), logError(std::move(logError)) {}

bool GamePrefHandler::keyExists(const std::string& key) const {
    const auto& keys = prefData->prefKeys.keyList;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Forgets the key only; no value list is touched.
void GamePrefHandler::DropKey(const std::string& key, std::string_view kind) {
    prefData->prefKeys.RemoveKey(key);
    if (logError)
        logError(std::string(kind) + " - " + key + " - Error - the stored index lies past the end of the value list");
}

// Not a pure read: with 3 values and a stored index of 5, the key is dropped and the fallback
// returned, so later reads find it missing.
template <class Values, class T>
T GamePrefHandler::Get(const std::string& key, Values& values, T fallback, std::string_view kind) {
    int i = prefData->prefKeys.GetIndexFor(key);
    if (i < 0) return fallback;
    if (i < static_cast<int>(values.size())) return values[static_cast<std::size_t>(i)];
    DropKey(key, kind);
    return fallback;
}

template <class Values, class T>
void GamePrefHandler::Set(const std::string& key, Values& values, T value, std::string_view kind) {
    int i = prefData->prefKeys.GetIndexFor(key);
    if (i >= 0 && i < static_cast<int>(values.size())) {
        values[static_cast<std::size_t>(i)] = value;
        return;
    }
    // The stale entry goes first, so that the key is not listed twice once it is added below.
    if (i >= 0) DropKey(key, kind);
    // Taken before the append: with 3 values the new one lands at index 3.
    int at = static_cast<int>(values.size());
    values.push_back(value);
    prefData->prefKeys.AddKey(key, at);
}

// A stored -1 looks like a missing key; keyExists tells them apart.
int GamePrefHandler::GetInt(const std::string& key) {
    return Get(key, prefData->prefInt.values, -1, IntOrString);
}

std::string GamePrefHandler::GetString(const std::string& key) {
    return Get(key, prefData->prefString.values, std::string(), IntOrString);
}

bool GamePrefHandler::GetBool(const std::string& key) {
    return Get(key, prefData->prefBool.values, false, Bool);
}

void GamePrefHandler::SetInt(const std::string& key, int value) {
    Set(key, prefData->prefInt.values, value, IntOrString);
}

void GamePrefHandler::SetString(const std::string& key, const std::string& value) {
    Set(key, prefData->prefString.values, value, IntOrString);
}

void GamePrefHandler::SetBool(const std::string& key, bool value) {
    Set(key, prefData->prefBool.values, value, Bool);
}
