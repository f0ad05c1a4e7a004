/*
 * Keeps the directory's two lists in step, so that one position gives both a key and its value
 * index. Lookups scan the keys in order, so their cost grows with the number of keys.
 */
#include "game/core/persistence/records/PrefStorage.h"

#include <algorithm>

namespace SaveSpace {

namespace {

int PositionOf(const List<std::string>& keys, const std::string& key) {
    auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
}

} // namespace

int PrefKeyDirectory::GetIndexFor(const std::string& key) const {
    int at = PositionOf(keyList, key);
    // With three keys but two indexes, the key at position 2 has no partner and reads as absent.
    if (at < 0 || at >= indexList.Count()) return -1;
    return indexList[at];
}

void PrefKeyDirectory::AddKey(const std::string& key, int index) {
    int at = PositionOf(keyList, key);
    if (at >= 0 && at < indexList.Count()) {
        indexList[at] = index;
        return;
    }
    // Removing the unpaired key first keeps it from being listed twice after the append.
    if (at >= 0) RemoveKey(key);
    keyList.Add(key);
    indexList.Add(index);
}

void PrefKeyDirectory::RemoveKey(const std::string& key) {
    int at = PositionOf(keyList, key);
    if (at < 0) return;
    keyList.RemoveAt(at);
    if (at < indexList.Count()) indexList.RemoveAt(at);
}

} // namespace SaveSpace
