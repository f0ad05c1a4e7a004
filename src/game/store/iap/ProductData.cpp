#include "game/store/iap/ProductData.h"

#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RSettingsRecords.h"

#include <cmath>

namespace iap {

ProductData::ProductData(std::optional<platform::StoreProduct> product, std::string transaction)
    : _product(std::move(product)), transactionId(std::move(transaction)) {
    if (_product) productId = _product->id;
}

const std::string& ProductData::ID() const {
    return _product ? _product->id : productId;
}

std::string ProductData::CurrencyCode() const {
    return _product ? _product->currency : std::string();
}

bool ProductData::IsAvailableToPurchase() const {
    return _product && _product->availableToPurchase;
}

double ProductData::LocalizedPriceValue() const {
    return _product ? _product->price : 0.0;
}

std::string ProductData::LocalizedPrice() const {
    return ToText(LocalizedPriceValue());
}

std::string ProductData::CurrencyCodePrice() const {
    return CurrencyCode() + " " + GetProductPrice();
}

double ProductData::TruncateDecimal(double value, int precision) {
    double scale = std::pow(10.0, precision);
    return std::trunc(value * scale) / scale;
}

std::string ProductData::GetProductPrice() const {
    auto text = ToText(LocalizedPriceValue());
    auto facade = DataProvider::instance;
    if (!facade || !facade->remoteDataHandler) return text;
    bool trim = false;
    try {
        trim = facade->remoteDataHandler->GetFunctionalityControls()->iapPriceTrim;
    } catch (const std::exception&) {
        return text;
    }
    if (!trim || text.find('.') == std::string::npos) return text;
    auto cut = ToText(TruncateDecimal(LocalizedPriceValue(), 2));
    QelDebug::Log(Format("iap TP - {0} :: OP -> {1}", cut, text));
    return cut;
}

} // namespace iap
