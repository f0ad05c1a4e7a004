#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/OfferSaveData.h"
#include "game/core/remote/records/RStoreRecords.h"

#include <string>

class Image;
class Label;

namespace Offers {

/// An icon of a cuisine (its id, such as "W01_C02", or "Default").
struct CuisineSpriteData {
    std::string itemID;
    std::string itemIcon;
    RECORD(CuisineSpriteData, itemID, itemIcon)
};

struct CuisineData {
    CuisineSpriteData spriteData;
    /// Further icons of the cuisine; the first is the food shown on a cuisine pack's popup.
    List<CuisineSpriteData> itemSubsetSpriteData;
    RECORD(CuisineData, spriteData, itemSubsetSpriteData)
};

/// The cuisine icons of the cuisine packs, with a "Default" entry for a cuisine that has none.
struct CuisineIconsData {
    List<CuisineData> cuisineIconsData;
    /// The entry of the cuisine of that level id, else the "Default" one; null without either.
    const CuisineData* EntryFor(const std::string& levelId) const;
    RECORD(CuisineIconsData, cuisineIconsData)
};

/// The hub's countdown badge of a running offer; tapping it opens the offer again.
class OfferCountDownItem : public Component {
public:
    CuisineIconsData cuisineIconData;
    std::string offerTimerID;
    Ref<Label> offerCountDownText;
    OfferPopup timerPosition = OfferPopup::None;
    GameRemoteData::OffersData currentOffer;
    Ref<Image> timerBackground;
    Ref<Image> timerIcon;
    Ref<Image> raysVfx;

    void InitOfferCountDownTimer(const RunningTimersDetails& entry);
    void DisableTimer();
    void OnCountDownClick();
    void SetCuisinePackUI(const std::string& levelId);

    AUTHORED(OfferCountDownItem, cuisineIconData, offerCountDownText, timerBackground, timerIcon, raysVfx)
    OPERATIONS(OfferCountDownItem, OnCountDownClick)
};

/// The cuisine art of a cuisine pack's popup: the cuisine's icon and its food.
class CuisineOfferPackPopup : public Component {
public:
    CuisineIconsData cuisineIconData;
    Ref<Image> cuisineIcon;
    Ref<Image> cuisineFoodItemIcon;

    void SetCuisinePackUI(const GameRemoteData::OffersData& offer);

    AUTHORED(CuisineOfferPackPopup, cuisineIconData, cuisineIcon, cuisineFoodItemIcon)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool registered = false;
};

} // namespace Offers
