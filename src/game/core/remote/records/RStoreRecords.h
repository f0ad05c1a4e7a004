/*
 * Describes what the store sells: the cards of the in-app store and the offer packs, with their
 * prices, tags and rewards. An offer nests the level result that triggers it and the cool-down
 * that holds it back, so `ROffersData` carries the whole rule set of its packs. Cards and offers
 * expose their product through accessors of the same names. The enums have a fixed 32-bit type and
 * explicit numbers, and each is listed again in an ENUM_NAMES line that must be kept in step.
 */
#pragma once
#include "base/Containers.h"
#include "game/core/persistence/records/OfferSaveData.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/core/remote/RBaseData.h"
#include "game/kitchen/level/GoalType.h"
#include "game/store/rewards/RewardCollection.h"

namespace GameRemoteData {

// An amount of a power-up or a booster. The two kinds are separate fields that start at `NA`, so
// an entry can leave the one it does not use untouched. The count starts at 0, so naming a kind
// alone grants nothing.
struct PowerUpCountData {
    POWERUP powerUpType = POWERUP::NA;
    BOOSTER boosterType = BOOSTER::NA;
    int count = 0;
    RECORD(PowerUpCountData, powerUpType, boosterType, count)
};

// The names are lower case here but capitalized in `BundleExtraTag`: `blue` against `Blue`. Code
// that works with the names has to keep the two spellings apart.
enum class cardBorderEnum : std::int32_t { blue = 0, yellow = 1 };
ENUM_NAMES(cardBorderEnum, blue, yellow)

enum class BundleExtraTag : std::int32_t { Blue = 0, Purple = 1 };
ENUM_NAMES(BundleExtraTag, Blue, Purple)

/// One card of the in-app store.
struct IapSlot {
    std::string name;
    std::string productID;
    std::string slashProductID;
    std::string iapType;
    int productType = 0;
    int quantityType = 0;
    int gemAmount = 0;
    // Counted in seconds, so one hour of unlimited lives is 3600.
    int unlimitedLifeInSeconds = 0;
    std::string unlimitedLifePostfix;
    int powerUpAmount = 0;
    std::string cost;
    std::string Slashedcost;
    // Each entry has a kind and a count of its own, so a bundle can mix them, for example 2 of one
    // power-up and 3 of another; `powerUpAmount` is a single number without a kind.
    List<PowerUpCountData> bundlePowerUp;
    std::string price;
    int cardPriority = 0;
    cardBorderEnum cardBorder = cardBorderEnum::blue;
    std::string nameTag;
    std::string discountPercentTag;
    std::string discountSuffixTag;
    std::string saleTag;
    BundleExtraTag TagType = BundleExtraTag::Blue;
    std::string bestTag;
    // The numeric price. `cost`, `Slashedcost` and `price` are text and cannot be calculated with
    // directly.
    float dollarPrice = 0;

    // The accessors have the same names as those of `OffersData`, whose fields are spelled
    // differently, so shared code can treat a card and an offer alike. The two ids come back as
    // references and are valid only as long as the card.
    const std::string& ProductId() const { return productID; }
    const std::string& SlashProductId() const { return slashProductID; }
    int ProductType() const { return productType; }

    RECORD(IapSlot, name, productID, slashProductID, iapType, productType, quantityType, gemAmount,
           unlimitedLifeInSeconds, unlimitedLifePostfix, powerUpAmount, cost, Slashedcost, bundlePowerUp, price,
           cardPriority, cardBorder, nameTag, discountPercentTag, discountSuffixTag, saleTag, TagType, bestTag,
           dollarPrice)
};

/// The cards of the in-app store.
struct RIAPData : RBaseData {
    List<IapSlot> IapSlots;
    RECORD(RIAPData, IapSlots)
};

// Carries nothing but the id; the rewards of an offer are held by `OffersData` itself.
struct OfferBundleData {
    std::string bundleId;
    RECORD(OfferBundleData, bundleId)
};

// The rewards for one goal type, with a priority of their own. The goal type starts at `COINS`, so
// an entry that leaves it out cannot be told from one meant for coins.
struct GoalTypeRewardCollection {
    int goalPriority = 0;
    GOALTYPE goalType = GOALTYPE::COINS;
    RewardFramework::RewardCollection offerRewards;
    RECORD(GoalTypeRewardCollection, goalPriority, goalType, offerRewards)
};

/// The level result that triggers a level-based pack.
struct OfferPackLevelData {
    LevelResult levelResult = LevelResult::NA;
    int levelRepeatCount = 0;
    // Separate from the list below, which can be filled while this is off; an entry in the list
    // does not turn it on.
    bool useGoalTypeBasedReward = false;
    List<GoalTypeRewardCollection> goalTypeRewardCollection;
    RECORD(OfferPackLevelData, levelResult, levelRepeatCount, useGoalTypeBasedReward, goalTypeRewardCollection)
};

// The event from which a cool-down counts: the purchase, the expiry, or either of them. The number
// 0 is the purchase, which is also the default of `CoolDownTimerData`.
enum class CoolDownTimerType : std::int32_t {
    CoolDownTimer_AfterPurchase = 0,
    CoolDownTimer_AfterExpires = 1,
    CoolDownTimer_AfterPurchaseOrExpire = 2,
};
ENUM_NAMES(CoolDownTimerType, CoolDownTimer_AfterPurchase, CoolDownTimer_AfterExpires,
           CoolDownTimer_AfterPurchaseOrExpire)

struct CoolDownTimerData {
    CoolDownTimerType coolDownTimer_Type = CoolDownTimerType::CoolDownTimer_AfterPurchase;
    float cooldownTime_InSeconds = 0;
    RECORD(CoolDownTimerData, coolDownTimer_Type, cooldownTime_InSeconds)
};

/// The cool-down before a pack may show again.
struct CoolDownTimerOfferPack {
    using CoolDownTimerType = GameRemoteData::CoolDownTimerType;
    using CoolDownTimerData = GameRemoteData::CoolDownTimerData;

    bool enabledCoolDownTimer = false;
    // A list, so each event can have its own wait: for example 3600 seconds after a purchase and
    // 600 after an expiry. It can hold entries while the switch above is off.
    List<CoolDownTimerData> coolDownTimerData;
    RECORD(CoolDownTimerOfferPack, enabledCoolDownTimer, coolDownTimerData)
};

/// One offer.
struct OffersData {
    int offerPriority = 0;
    std::string triggerPositionID;
    bool visibility = false;
    std::string offerID;
    std::string offerBundleId;
    OfferPopup offerPopup = OfferPopup::None;
    bool triggerTimeOffer = false;
    bool showPackAtEveryAppLaunch = false;
    // The timer and the start and end times are text, so they have to be parsed before they can be
    // compared with a clock.
    std::string activeOfferTimer;
    std::string startTime;
    std::string endTime;
    std::string levelToUnlock;
    std::string offerTitle;
    std::string offerDescription;
    bool moreTagVisibility = false;
    std::string moreTagMainText;
    std::string moreTagTitleText;
    RewardFramework::RewardCollection offerRewards;
    // Default-constructed, its level result is `NA`, so a pack that is not tied to a level needs
    // no data here.
    OfferPackLevelData levelDataForOfferPack;
    CoolDownTimerOfferPack coolDownTimerOfferPack;
    int productType = 0;
    std::string productId;
    std::string productIdSlashed;
    float dollarPrice = 0;

    // Hides that the field is `productId` here but `productID` on a card, and the slashed one
    // `productIdSlashed` instead of `slashProductID`.
    const std::string& ProductId() const { return productId; }
    const std::string& SlashProductId() const { return productIdSlashed; }
    int ProductType() const { return productType; }

    RECORD(OffersData, offerPriority, triggerPositionID, visibility, offerID, offerBundleId, offerPopup,
           triggerTimeOffer, showPackAtEveryAppLaunch, activeOfferTimer, startTime, endTime, levelToUnlock, offerTitle,
           offerDescription, moreTagVisibility, moreTagMainText, moreTagTitleText, offerRewards, levelDataForOfferPack,
           coolDownTimerOfferPack, productType, productId, productIdSlashed, dollarPrice)
};

/// The offer packs and their content bundles.
struct ROffersData : RBaseData {
    List<OfferBundleData> offerBundleData;
    List<OffersData> offersData;
    RECORD(ROffersData, offerBundleData, offersData)
};

} // namespace GameRemoteData
