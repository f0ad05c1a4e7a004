#include "game/core/persistence/records/SerializableMaps.h"

#include "base/Errors.h"

#include <algorithm>

namespace {

// The lists come from files: a key list longer than its value list pairs only what both hold, and a key that
// repeats keeps its first value, so that a damaged record still reads as a map.
template <class K, class V, class Stored, class Convert>
Dict<K, V> Pairs(const std::vector<K>& keys, const std::vector<Stored>& values, Convert convert) {
    Dict<K, V> map;
    std::size_t count = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < count; ++i)
        if (!map.Contains(keys[i])) map.Add(keys[i], convert(values[i]));
    return map;
}

template <class K, class V, class Stored, class Convert>
void Fill(const Dict<K, V>& map, std::vector<K>& keys, std::vector<Stored>& values, Convert convert) {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : map) {
        keys.push_back(key);
        values.push_back(convert(value));
    }
}

} // namespace

void SerializableDictionaryStringBool::Set(const Dict<std::string, bool>& map) {
    Fill(map, keys, values, [](bool v) { return v; });
}

Dict<std::string, bool> SerializableDictionaryStringBool::Get() const {
    return Pairs<std::string, bool>(keys, values, [](bool v) { return v; });
}

void SerializableDictionary::Set(const Dict<int, EconomicEntity>& map) {
    Fill(map, key, val, [](const EconomicEntity& v) { return v; });
}

Dict<int, EconomicEntity> SerializableDictionary::Get() const {
    return Pairs<int, EconomicEntity>(key, val, [](const EconomicEntity& v) { return v; });
}

void NestedSerializableDictionary::Set(const Dict<int, Dict<int, EconomicEntity>>& map) {
    Fill(map, key, val, [](const Dict<int, EconomicEntity>& inner) {
        SerializableDictionary d;
        d.Set(inner);
        return d;
    });
}

Dict<int, Dict<int, EconomicEntity>> NestedSerializableDictionary::Get() const {
    return Pairs<int, Dict<int, EconomicEntity>>(key, val, [](const SerializableDictionary& d) { return d.Get(); });
}
