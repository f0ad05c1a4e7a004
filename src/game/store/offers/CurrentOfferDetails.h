#pragma once
#include "game/core/persistence/records/OfferSaveData.h"
#include "game/core/remote/records/RStoreRecords.h"

namespace Offers {

/// What the offer popup opens with: the offer's running entry (empty for an offer without one), the offer and
/// its content bundle.
struct CurrentOfferDetails {
    RunningTimersDetails currentOfferTimer;
    GameRemoteData::OffersData currentOffer;
    GameRemoteData::OfferBundleData currentBundleData;
};

} // namespace Offers
