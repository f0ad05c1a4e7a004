#pragma once
#include "base/Reflect.h"

namespace iap {

/// A store product as the screens show it. The store client's product object it wraps is never saved, so the
/// saved form is an empty object.
struct ProductData {
    RECORD(ProductData)
};

/// A purchase whose reward is still to be granted, kept in the player record until granted.
struct ProductPendingReward {
    ProductData currentProductData;
    bool error = false;

    RECORD(ProductPendingReward, currentProductData, error)
};

} // namespace iap
