/*
 * Answers questions about the identity, currency and price of a store product that may be absent,
 * as it is for a purchase read back from a save. Without the product the id falls back to the
 * saved one, the currency is empty, the price is 0 and nothing can be bought. The display price
 * starts as the raw number, is turned into text, and goes through the decimal cut only when the
 * remote switch asks for it.
 */
#include "game/store/iap/ProductData.h"

#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RSettingsRecords.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace iap {

ProductData::ProductData(std::optional<platform::StoreProduct> product, std::string transaction)
    : _product(std::move(product)), transactionId(std::move(transaction)) {
    // Copies the id out of the product, because productId is the only field listed in RECORD and
    // so the only one that reaches the save.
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

// Works on the printed digits: 0.29 prints as 2.90000000000000e-01, the point lands at 0, one zero
// goes in front, and the cut is "0" + "." + "29". For 1234.567 the exponent is 3, so the point is
// 4 and the result 1234.56. The sign is put back last, which makes -1.239 become -1.23.
double ProductData::TruncateDecimal(double value, int precision) {
    if (!std::isfinite(value) || precision < 0) return value;
    // The cut is made on the decimal digits of the price, as the store writes it (fifteen significant digits), not
    // on its binary value: 0.29 is 0.28999... in binary, and multiplying that by 100 would lose the cent.
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.14e", value);
    std::string text = digits;
    auto e = text.find('e');
    int exponent = std::stoi(text.substr(e + 1));
    bool negative = text[0] == '-';
    std::string mantissa;
    for (char c : text.substr(0, e))
        if (std::isdigit(static_cast<unsigned char>(c))) mantissa += c;
    // mantissa holds d.ddd... with the point after its first digit; place it `exponent` digits further.
    int point = 1 + exponent;
    if (point <= 0) {
        mantissa.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    // Fifteen digits are too few for a large price or precision; without the padding the substr
    // calls below could start past the end and throw.
    if (static_cast<int>(mantissa.size()) < point + precision)
        mantissa.append(static_cast<std::size_t>(point + precision) - mantissa.size(), '0');
    std::string cut = mantissa.substr(0, static_cast<std::size_t>(point)) + "." +
                      mantissa.substr(static_cast<std::size_t>(point), static_cast<std::size_t>(precision));
    double result = std::strtod(cut.c_str(), nullptr);
    return negative ? -result : result;
}

std::string ProductData::GetProductPrice() const {
    auto text = ToText(LocalizedPriceValue());
    auto facade = DataProvider::instance;
    if (!facade || !facade->remoteDataHandler) return text;
    bool trim = false;
    try {
        // Reading the switch may throw; the uncut text is then the answer, as it is when there is
        // no provider or handler yet.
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
