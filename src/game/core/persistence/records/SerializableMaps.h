#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/core/persistence/records/EconomicEntity.h"

#include <string>
#include <vector>

// Saved records hold maps as parallel key and value lists: entry i pairs key i with value i. Set fills the lists
// in the map's order; Get builds a new map in list order.

struct SerializableDictionaryStringBool {
    std::vector<std::string> keys;
    std::vector<bool> values;

    void Set(const Dict<std::string, bool>& map);
    Dict<std::string, bool> Get() const;

    RECORD(SerializableDictionaryStringBool, keys, values)
};

struct SerializableDictionary {
    std::vector<int> key;
    std::vector<EconomicEntity> val;

    void Set(const Dict<int, EconomicEntity>& map);
    Dict<int, EconomicEntity> Get() const;

    RECORD(SerializableDictionary, key, val)
};

struct NestedSerializableDictionary {
    std::vector<int> key;
    std::vector<SerializableDictionary> val;

    void Set(const Dict<int, Dict<int, EconomicEntity>>& map);
    Dict<int, Dict<int, EconomicEntity>> Get() const;

    RECORD(NestedSerializableDictionary, key, val)
};
