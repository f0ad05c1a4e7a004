/*
 * Numbers the outcomes of a purchase in one type, so that a single value can carry either a
 * failure of the store client or one of the further reasons from 9 up. The values are written out
 * and leave gaps at 11, 12 and 16, so an entry's position in the list says nothing about its
 * number.
 */
#pragma once
#include "base/Reflect.h"

#include <cstdint>

namespace iap {

/// The outcome of a purchase. 0 to 7 are the store client's own failure reasons under the same numbers.
enum class PurchaseFailureCustomReason : std::int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
    None = 8,
    NetworkDoesNotReachable = 9,
    ProductDoesNotExist = 10,
    InAppPurchasingServiceInitializationFailed = 13,
    PlatformProductDesNotExist = 14,
    PlatformProductDesNotAvailableToPurchase = 15,
    StoreIsBusy = 17,
};
ENUM_NAMES(PurchaseFailureCustomReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
           SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown, None,
           NetworkDoesNotReachable, ProductDoesNotExist, InAppPurchasingServiceInitializationFailed,
           PlatformProductDesNotExist, PlatformProductDesNotAvailableToPurchase, StoreIsBusy)

} // namespace iap
