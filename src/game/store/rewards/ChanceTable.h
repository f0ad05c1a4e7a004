#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <cstdint>

namespace RewardFramework {

/// A draw over at most 256 entries weighted in percent, at a resolution of a tenth of a percent: entry i owns
/// chance × 10 cells (truncated) of a table of 1000. Cells past the first 1000 are never drawn.
///
/// When the chances fill fewer than 1000 cells the draw lands among the filled ones, so it always names an entry;
/// chances that fill no cell at all draw entry 0.
struct ChanceTable {
    List<float> chances;
    List<int> _normalizedChances;
    int _precision = 10;
    List<std::uint8_t> _values;

    ChanceTable() = default;
    explicit ChanceTable(List<float> values);

    int Get() const;
    /// Builds the cells again from `chances`.
    void Reset();

    RECORD(ChanceTable, chances)

private:
    void Init();
};

/// The weighted draw of the wheels: weights may carry decimals and need not add up to anything.
class ChanceUtil {
public:
    /// An entry index drawn in proportion to the weights (scaled by 10 × the most decimal places, truncated);
    /// 0 when the weights give no cell at all.
    static int GetFloatingPointChance(const List<float>& values);
    static int GetMaxDecimalPLaces(const List<float>& values);
    /// The digits after the first "." of the shortest text of n, or the length of the whole text without one.
    static int GetDecimalPlaces(float n);
};

} // namespace RewardFramework
