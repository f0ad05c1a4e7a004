#pragma once
#include "base/Reflect.h"
#include "platform/services/Store.h"

#include <optional>
#include <string>

namespace iap {

/// A store product as the game sees it. The store client's product lives only for this run; the product id is
/// kept beside it and saved, so that a saved purchase still knows what was bought after a restart.
struct ProductData {
    std::string productId;
    std::optional<platform::StoreProduct> _product;
    std::string transactionId;

    ProductData() = default;
    explicit ProductData(std::optional<platform::StoreProduct> product, std::string transaction = {});

    /// Neither a product nor a saved id.
    bool IsNull() const { return !_product && productId.empty(); }
    /// The product's id, or the saved one.
    const std::string& ID() const;
    std::string CurrencyCode() const;
    bool IsAvailableToPurchase() const;
    double LocalizedPriceValue() const;
    /// The price with a full stop and no grouping.
    std::string LocalizedPrice() const;
    /// The currency code, a blank and the display price.
    std::string CurrencyCodePrice() const;
    const std::string& TransactionId() const { return transactionId; }
    /// The display price; cut to two decimals when the remote switch `iapPriceTrim` is on.
    std::string GetProductPrice() const;
    /// Cuts toward zero to that many decimals.
    static double TruncateDecimal(double value, int precision);

    RECORD(ProductData, productId)
};

} // namespace iap
