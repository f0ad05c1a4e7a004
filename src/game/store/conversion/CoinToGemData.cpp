#include "game/store/conversion/CoinToGemData.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/REconomyData.h"
#include "game/kitchen/level/GameManager.h"

#include <cmath>

namespace UI {

namespace {
LinearInterpolationData CurrentTable() {
    auto economy = DataProvider::instance->remoteDataHandler->GetEconomyData();
    return CoinToGemData::ForCoins() ? economy->gemToCoinConversionJson : economy->gemToBankNotesConversionJson;
}
} // namespace

CoinToGemData::CoinToGemData(int missing, int gems)
    : missingGold(missing), gemCost(gems), rateData(CurrentTable()), linInt(rateData) {
    if (!IsPriced()) QelDebug::LogError("The conversion table " + rateData.dataName + " has no point to price from");
}

bool CoinToGemData::ForCoins() {
    auto game = GameManager::instance;
    return !game || game->showGemToCoinPopup;
}

float CoinToGemData::GetGem(float amount) const {
    return IsPriced() ? linInt.GetY(amount) : 0.0f;
}

int CoinToGemData::GemsToConvert() const {
    return static_cast<int>(std::ceil(GetGem(static_cast<float>(missingGold))));
}

} // namespace UI
