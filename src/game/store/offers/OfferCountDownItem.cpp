/*
 * Builds a countdown badge from a saved running entry and puts cuisine art on an offer popup. The
 * badge copies its offer from the remote record, so a later tap opens the popup from that copy
 * without a new lookup. The popup art arrives through a callback registered with
 * OffersPopupController while the component is enabled. Both find their icon through
 * CuisineIconsData::EntryFor, each in its own list.
 */
#include "game/store/offers/OfferCountDownItem.h"
#include "game/store/offers/OffersPopupController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"

REGISTER(Offers::OfferCountDownItem)
REGISTER(Offers::CuisineOfferPackPopup)

namespace Offers {

// The exact match gets a full pass before the fallback pass, so a "Default" entry placed first
// cannot hide a cuisine's own. The pointer leads into cuisineIconsData and lasts only while that
// list is unchanged.
const CuisineData* CuisineIconsData::EntryFor(const std::string& levelId) const {
    std::string id;
    if (auto* provider = DataProvider::instance.TryGet()) {
        int world = 0, cuisine = 0, level = 0;
        try {
            provider->ConvertLevelIDToNumber(levelId, world, cuisine, level);
            id = provider->ConvertCuisineNumberToCuisineID(world, cuisine);
        } catch (const std::exception& e) {
            // A level id that names no cuisine matches no entry: the pack shows without a cuisine icon.
            QelDebug::Log("Cuisine Pack UI: no cuisine for " + levelId + ": " + e.what());
        }
    }
    for (const auto& entry : cuisineIconsData)
        if (entry.spriteData.itemID == id) {
            QelDebug::Log("Cuisine Pack UI id => " + id);
            return &entry;
        }
    for (const auto& entry : cuisineIconsData)
        if (entry.spriteData.itemID == "Default") {
            QelDebug::Log("Cuisine Pack UI id not found => " + id);
            return &entry;
        }
    return nullptr;
}

void OfferCountDownItem::InitOfferCountDownTimer(const RunningTimersDetails& entry) {
    const GameRemoteData::OffersData* offer = nullptr;
    // Declared outside the lookup because offer points into this record; holding a share keeps it
    // alive until the copy into currentOffer.
    Shared<GameRemoteData::ROffersData> record;
    if (auto* provider = DataProvider::instance.TryGet(); provider && provider->remoteDataHandler) {
        record = provider->remoteDataHandler->GetOffersData();
        for (const auto& candidate : record->offersData)
            if (candidate.offerID == entry.offerID) {
                offer = &candidate;
                break;
            }
    }
    // A saved entry whose offer is gone from the remote record gets no badge.
    if (!offer) {
        DisableTimer();
        return;
    }
    QelDebug::Log("Offer CountDown Timer Created => " + entry.timerName);
    offerTimerID = entry.timerName;
    currentOffer = *offer;
    timerPosition = offer->offerPopup;
    if (entry.offerPopupPosition == OfferPopup::CUISINE_PACK) SetCuisinePackUI(entry.levelIDList);
    // Shown last, once the id, offer and icon are set.
    ObjectRef()->SetActive(true);
}

void OfferCountDownItem::DisableTimer() {
    offerTimerID.clear();
    ObjectRef()->SetActive(false);
}

void OfferCountDownItem::OnCountDownClick() {
    using com::tarvo::qel::server::core::InternetChecker;
    auto noInternet = [] {
        if (auto flow = Kelvane::Popup::VxPopupFlow::Instance(); flow && flow->_globalPopups)
            flow->_globalPopups->ShowNoInternetPopup();
    };
    if (!InternetChecker::isInternetAvailable) {
        noInternet();
        return;
    }
    // Customization items need an access token as well as a connection. One such reward without a
    // token stops the tap, and returning at once keeps it to a single popup and event even with
    // several such items.
    for (const auto& item : currentOffer.offerRewards.list)
        if (item.type == RewardFramework::RewardType::Global_Customization_Item &&
            com::tarvo::qel::server::common::ServiceConfig::ConnectAccessTokenValue().empty()) {
            noInternet();
            QelTechEvents::FireEvent("Customization_OfferReward_NoInternet",
                                     "Res_OfferClick_" + currentOffer.offerBundleId);
            return;
        }
    QelDebug::Log(std::string("On Count Down Object Click.....") + EnumName(timerPosition));
    if (auto* link = PopupLink::instance.TryGet()) link->ShowOfferPopup(timerPosition, currentOffer, "");
}

void OfferCountDownItem::SetCuisinePackUI(const std::string& levelId) {
    const auto* entry = cuisineIconData.EntryFor(levelId);
    // Without an entry the sprite name is set empty, so the icon of an earlier cuisine is not
    // kept.
    if (timerIcon) timerIcon->SetSprite(entry ? entry->spriteData.itemIcon : std::string());
}

void CuisineOfferPackPopup::OnEnable() {
    if (auto* popup = OffersPopupController::Instance.TryGet()) {
        popup->RegisterForUIExtension(
            Delegate<const GameRemoteData::OffersData&>(this, &CuisineOfferPackPopup::SetCuisinePackUI));
        // Set only when a controller was there, so OnDisable undoes just a registration that took
        // place.
        registered = true;
    }
}

void CuisineOfferPackPopup::OnDisable() {
    if (!registered) return;
    registered = false;
    // The controller can be gone before this component is disabled, so it is looked up again
    // rather than kept.
    if (auto* popup = OffersPopupController::Instance.TryGet())
        popup->UnRegisterForUIExtension(
            Delegate<const GameRemoteData::OffersData&>(this, &CuisineOfferPackPopup::SetCuisinePackUI));
}

void CuisineOfferPackPopup::SetCuisinePackUI(const GameRemoteData::OffersData& offer) {
    const auto* entry = cuisineIconData.EntryFor(offer.levelToUnlock);
    if (cuisineIcon) cuisineIcon->SetSprite(entry ? entry->spriteData.itemIcon : std::string());
    if (cuisineFoodItemIcon) {
        // The list is tested before index 0 is read; an entry without further icons gets its
        // cuisine icon and an empty food sprite.
        bool food = entry && !entry->itemSubsetSpriteData.empty();
        cuisineFoodItemIcon->SetSprite(food ? entry->itemSubsetSpriteData[0].itemIcon : std::string());
    }
}

} // namespace Offers
