#pragma once
#include "base/Containers.h"
#include "game/core/persistence/SaveableObject.h"

#include <string>
#include <vector>

namespace SaveSpace {

/// The in-save key directory: the key at position p has its value at index indexList[p] of its kind's value
/// list. Both lists have the same length and a key occurs once. The kind of a key is not recorded.
struct PrefKeyDirectory {
    List<std::string> keyList;
    List<int> indexList;

    /// The value index of the key, -1 when absent.
    int GetIndexFor(const std::string& key) const;
    /// Sets the key's index, appending the key when absent.
    void AddKey(const std::string& key, int index);
    void RemoveKey(const std::string& key);

    RECORD(PrefKeyDirectory, keyList, indexList)
};

struct PrefIntValues {
    List<int> values;
    RECORD(PrefIntValues, values)
};

struct PrefStringValues {
    List<std::string> values;
    RECORD(PrefStringValues, values)
};

struct PrefBoolValues {
    std::vector<bool> values;
    RECORD(PrefBoolValues, values)
};

/// The in-save preferences: integers, texts and flags under text keys, carried with the save and its cloud copy.
/// Value lists only grow.
class PrefStorage : public SaveableObject {
public:
    SAVE_PART_KEY(PREF_STORAGE)

    PrefKeyDirectory prefKeys;
    PrefIntValues prefInt;
    PrefStringValues prefString;
    PrefBoolValues prefBool;

    RECORD(PrefStorage, prefKeys, prefInt, prefString, prefBool)
};

} // namespace SaveSpace
