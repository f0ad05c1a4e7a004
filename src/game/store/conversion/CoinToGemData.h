#pragma once
#include "base/Handle.h"
#include "game/core/foundation/layout/LinearInterpolation.h"
#include "game/core/foundation/layout/LinearInterpolationData.h"

namespace UI {

/// One shortfall of coins (or bank notes) and its price in gems, from the remote piecewise-linear table of the
/// currency: coins while the game manager's `showGemToCoinPopup` is set or no game manager runs, else bank notes.
/// A table without points prices nothing: the shortfall is then not converted at all.
class CoinToGemData {
public:
    int missingGold = 0;
    /// The gem part of the price paid beside the conversion; not converted.
    int gemCost = 0;
    LinearInterpolationData rateData;
    LinearInterpolation linInt{List<float>{}, List<float>{}};

    CoinToGemData(int missingGold, int gemCost);

    /// Whether the table holds a point to price from.
    bool IsPriced() const { return !linInt.xValues.empty(); }
    /// The table's value at the amount; callers take the ceiling. 0 for a table without points.
    float GetGem(float amount) const;
    /// The value at the record's own shortfall, truncated.
    int GetGem() const { return static_cast<int>(GetGem(static_cast<float>(missingGold))); }
    /// The gems a conversion of the whole shortfall costs: the ceiling of the table's value, without `gemCost`.
    int GemsToConvert() const;

    /// Whether the exchange is for coins rather than bank notes.
    static bool ForCoins();
    /// The shortfall the conversion popup shows next; the buying screen leaves it here before it opens the popup.
    static inline Shared<CoinToGemData> handOver;
};

} // namespace UI
