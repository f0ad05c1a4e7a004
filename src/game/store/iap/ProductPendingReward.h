#pragma once
#include "base/Reflect.h"
#include "game/store/iap/ProductData.h"
#include "game/store/rewards/RewardCollection.h"

#include <cstdint>
#include <string>

namespace iap {

/// What a purchase was started for.
enum class PurchaseKind : std::int32_t { None = 0, StoreSlot = 1, Offer = 2, EventPass = 3 };
ENUM_NAMES(PurchaseKind, None, StoreSlot, Offer, EventPass)

/// The note a selling screen leaves when it starts a purchase, so that the purchase can be granted when that screen
/// is gone: the store slot, or the offer with the rewards it showed, or the event pass.
struct PurchaseNote {
    PurchaseKind kind = PurchaseKind::None;
    std::string productId;
    std::string offerID;
    RewardFramework::RewardCollection offerRewards;
    float dollarPrice = 0;
    /// For an event pass: the player record of the event run the pass is for.
    std::string eventProgressionID;

    RECORD(PurchaseNote, kind, productId, offerID, offerRewards, dollarPrice, eventProgressionID)
};

/// A purchase whose outcome is still to be handed out, kept in the player record until it is.
struct ProductPendingReward {
    ProductData currentProductData;
    bool error = false;
    PurchaseNote note;

    RECORD(ProductPendingReward, currentProductData, error, note)
};

} // namespace iap
