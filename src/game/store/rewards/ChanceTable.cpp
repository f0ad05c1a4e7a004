/*
 * Draws an entry index in proportion to its weight by giving each entry a run of cells in a flat
 * list and picking one cell at random. ChanceTable keeps its cells between draws, so a change to
 * the chances takes effect once Reset has rebuilt them; ChanceUtil builds a fresh list on each
 * call.
 */
#include "game/store/rewards/ChanceTable.h"

#include "base/Random.h"
#include "base/Text.h"

#include <algorithm>

namespace RewardFramework {

namespace {
constexpr int Percent = 100;

int DrawCell(int filled, int tableSize) {
    if (filled <= 0) return -1;
    return Random::Range(0, std::min(filled, tableSize));
}
} // namespace

ChanceTable::ChanceTable(List<float> values) : chances(std::move(values)) {
    Init();
}

void ChanceTable::Init() {
    for (int i = 0; i < chances.Count(); ++i) {
        // The cast truncates: a chance of 12.55 gives 125 cells, and one below 0.1 gives none and
        // cannot be drawn.
        int cells = static_cast<int>(chances[i] * static_cast<float>(_precision));
        _normalizedChances.Add(cells);
        for (int c = 0; c < cells; ++c)
            _values.Add(static_cast<std::uint8_t>(i));
    }
}

// Init appends to both lists, so they are emptied first; otherwise the old cells would stay in the
// draw.
void ChanceTable::Reset() {
    _normalizedChances.clear();
    _values.clear();
    Init();
}

int ChanceTable::Get() const {
    int cell = DrawCell(_values.Count(), _precision * Percent);
    return cell < 0 ? 0 : _values[cell];
}

int ChanceUtil::GetDecimalPlaces(float n) {
    auto text = ToText(n);
    auto dot = text.find('.');
    return dot == std::string::npos ? static_cast<int>(text.size()) : static_cast<int>(text.size() - dot - 1);
}

int ChanceUtil::GetMaxDecimalPLaces(const List<float>& values) {
    int most = 0;
    for (float value : values)
        most = std::max(most, GetDecimalPlaces(value));
    return most;
}

int ChanceUtil::GetFloatingPointChance(const List<float>& values) {
    float scale = static_cast<float>(GetMaxDecimalPLaces(values));
    List<std::uint8_t> cells;
    for (int i = 0; i < values.Count(); ++i) {
        int count = static_cast<int>((values[i] * 10.0f) * scale);
        for (int c = 0; c < count; ++c)
            cells.Add(static_cast<std::uint8_t>(i));
    }
    if (cells.empty()) return 0;
    return cells[Random::Range(0, cells.Count())];
}

} // namespace RewardFramework
