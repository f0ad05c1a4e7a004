#pragma once
#include "base/Reflect.h"

#include <cstdint>
#include <string>

/// One integer cell of the economy and of the level counters.
class EconomicEntity {
public:
    EconomicEntity() = default;
    explicit EconomicEntity(std::int32_t newVal) : value(newVal) {}

    /// Adds newVal; with clamp0 a sum below 0 becomes 0.
    void AddVal(std::int32_t newVal, bool clamp0) {
        value += newVal;
        if (clamp0 && value < 0) value = 0;
    }
    std::int32_t GetVal() const { return value; }

    std::int32_t value = 0;

    RECORD(EconomicEntity, value)
};

/// One named cell of the economy store (and of the inventory's unused key list).
struct KeyValueData {
    std::string key;
    EconomicEntity value;

    RECORD(KeyValueData, key, value)
};
