/*
 * Implements a small string map over a list of pairs, with a linear search for each operation. Add
 * and UpdateValue look for the key before appending, which keeps keys unique; pairs placed
 * straight into the public list bypass that check, and then the first match counts. Messages go to
 * the log passed with the call.
 */
#include "game/core/savegroups/DictionaryPlus.h"

#include <algorithm>

namespace Kelvane::SaveMechanismFramework {

// The pointer refers into the list, so it must not be kept across an Add or Remove.
const KeyValuePairPlusSS* DictionaryPlusSS::Find(const std::string& key) const {
    for (const auto& pair : _keyValuePairs)
        if (pair._key == key) return &pair;
    return nullptr;
}

void DictionaryPlusSS::Add(const std::string& key, const std::string& value, const GroupLog& log) {
    if (Find(key)) {
        log.Log(key + " (Key): Already exists in dictionary");
        return;
    }
    _keyValuePairs.Add({key, value});
}

std::optional<std::string> DictionaryPlusSS::Get(const std::string& key, const GroupLog& log) const {
    if (const auto* pair = Find(key)) return pair->_value;
    log.Warning(key + " Key your are trying to access, does not exist in dictionary");
    return std::nullopt;
}

void DictionaryPlusSS::UpdateValue(const std::string& key, const std::string& value, const GroupLog& log) {
    for (auto& pair : _keyValuePairs)
        if (pair._key == key) {
            pair._value = value;
            return;
        }
    // Add searches again, finds no such key and appends, so its "already exists" message does not
    // appear on this path.
    Add(key, value, log);
}

bool DictionaryPlusSS::TryGetValue(const std::string& key, std::string& value) const {
    // Cleared first, so that a miss does not leave the caller's earlier text in place.
    value.clear();
    const auto* pair = Find(key);
    if (pair) value = pair->_value;
    return pair != nullptr;
}

bool DictionaryPlusSS::ContainsKey(const std::string& key) const {
    return Find(key) != nullptr;
}

bool DictionaryPlusSS::ContainsValue(const std::string& value) const {
    return std::any_of(_keyValuePairs.begin(), _keyValuePairs.end(),
                       [&](const KeyValuePairPlusSS& pair) { return pair._value == value; });
}

void DictionaryPlusSS::Remove(const std::string& key) {
    for (int i = 0; i < _keyValuePairs.Count(); ++i)
        if (_keyValuePairs[i]._key == key) {
            _keyValuePairs.RemoveAt(i);
            // Stops at once, because removal shifts the later pairs down and a continued loop
            // would skip one.
            return;
        }
}

} // namespace Kelvane::SaveMechanismFramework
