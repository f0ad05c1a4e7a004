// Offers, the store, boosts, ads, purchases, the inbox, story points, rate-us, the cloud save, upgrades and the
// spin wheel.
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/AnalyticsNames.h"
#include "game/analytics/AnalyticsParamKeyValue.h"
#include "game/analytics/events/EventBuilder.h"

using namespace analytics_events;

namespace {
// The shared part of the three offer events. It returns the builder so that the clicked and
// purchased events can add prices after it. Gem and coin balances are read while the event is
// being built, so they show the state at the time of the call.
EventBuilder& Offer(EventBuilder& add, const std::string& triggerPoint, const std::string& offerType,
                    const std::string& offerId, int timeLeftInMinutes) {
    auto& state = EventBuilder::State();
    return add.LevelTrio()("OfferType", offerType)("OfferId", offerId)("Trigger_Point", triggerPoint)(
        "Gem_Balance", state.Gems())("Coin_Balance", state.Coins())("Time_Left", timeLeftInMinutes);
}

// The caller supplies the count before the change and this works out the count after it, so
// valueChange must carry its sign: with 5 before, -1 gives 4 and 1 gives 6. The tail adds whatever
// a particular event needs after the shared parameters.
void FireBoostChange(const char* eventName, const AnalyticsValue& changeType, const AnalyticsValue& boostType,
                     int valueChange, int valueBefore, const std::function<void(EventBuilder&)>& tail) {
    // The function captures its arguments by reference, so Fire has to run it before returning;
    // the same holds for the other builders in these events that capture this way.
    Fire(eventName, [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        // The current level is reported as one less than LevelNumber(), so 12 goes out as 11,
        // while the last entered level is sent unchanged.
        add("current_lvl", state.LevelNumber() - 1)("last_lvl", state.LastEnteredLevelNumber())(
            "change_type", changeType)("boost_type", boostType)("value_change", valueChange)(
            "value_after", valueBefore + valueChange)("value_before", valueBefore);
        tail(add);
    });
}

// The four purchase steps differ in event name alone. Sharing the keys here keeps show, click,
// success and failure comparable, and a key changed here changes in all four.
void FireIapStep(const char* eventName, const AnalyticsValue& showType, const AnalyticsValue& showName,
                 const AnalyticsValue& showProduct) {
    Fire(eventName,
         [&](EventBuilder& add) { add("show_type", showType)("show_name", showName)("show_product", showProduct); });
}

// The screen name goes in ahead of the level trio, and the returned builder lets a rating or
// feedback text follow.
EventBuilder& ScreenQuad(EventBuilder& add) {
    return add("screen_name", EventBuilder::State().CurrentScreenName()).LevelTrio();
}

// The caller adds its level parameters first and passes the resulting builder in, then chains the
// rest onto what comes back. The session number is read from the game state rather than passed.
// Life purchases use this too, not just upgrades.
EventBuilder& UpgradeHead(EventBuilder& add, int sinkGem, int sinkCoin, bool videoAdUsed) {
    return add("Sink_Gem", sinkGem)("Sink_Coin", sinkCoin)("Video_ad_used", videoAdUsed)(
        "session_num", EventBuilder::State().SessionNumber());
}
} // namespace

void AnalyticsMediator::FireUserInfoEvent() {
    // The pair is built inside the Guard, so the user id lookup is covered as well as the send.
    Guard([] { SendEvent(AnalyticsEventName::UserInfo, Pairs{AnalyticsParamKeyValue::UserId()}); });
}

void AnalyticsMediator::FireCharacterSelectedEvent(const std::string& characterType) {
    SendEvent(AnalyticsEventName::CharacterSelected, Pairs{AnalyticsParamKeyValue::CharacterType(characterType)});
}

void AnalyticsMediator::FireGameLoaded(int time) {
    SendEvent(AnalyticsEventName::GameLoaded, Pairs{AnalyticsParamKeyValue::LoadingTime(time)});
}

// The balance is the caller's figure, not one read from the game state, and is sent under
// Lives_Balance.
void AnalyticsMediator::Fire_Live_Bank_Click_Event(int liveBalance) {
    Fire(AnalyticsEventName::LiveBankClick, [&](EventBuilder& add) { add.LevelTrio()("Lives_Balance", liveBalance); });
}

void AnalyticsMediator::FireOffersShown(const std::string& triggerPoint, const std::string& offerType,
                                        const std::string& offerId, int timeLeftInMinutes) {
    Fire(AnalyticsEventName::OffersShown,
         [&](EventBuilder& add) { Offer(add, triggerPoint, offerType, offerId, timeLeftInMinutes); });
}

// Adds the two prices to the parameters of the shown event. They are passed as text, so any
// formatting or currency sign is the caller's choice.
void AnalyticsMediator::FireOffersClicked(const std::string& triggerPoint, const std::string& offerType,
                                          const std::string& offerId, int timeLeftInMinutes,
                                          const std::string& offerPackPrice, const std::string& offerPackSlashPrice) {
    Fire(AnalyticsEventName::OffersClicked, [&](EventBuilder& add) {
        Offer(add, triggerPoint, offerType, offerId,
              timeLeftInMinutes)("OfferPack_Price", offerPackPrice)("OfferPack_SlashPrice", offerPackSlashPrice);
    });
}

// Takes and sends the same parameters as the clicked event, so the two can be compared for one
// offer; a parameter added to one belongs in the other as well.
void AnalyticsMediator::FireOffersPurchased(const std::string& triggerPoint, const std::string& offerType,
                                            const std::string& offerId, int timeLeftInMinutes,
                                            const std::string& offerPackPrice, const std::string& offerPackSlashPrice) {
    Fire(AnalyticsEventName::OffersPurchased, [&](EventBuilder& add) {
        Offer(add, triggerPoint, offerType, offerId,
              timeLeftInMinutes)("OfferPack_Price", offerPackPrice)("OfferPack_SlashPrice", offerPackSlashPrice);
    });
}

// The event name is chosen by the caller, and the parameters are a level id and two price texts.
// Balances and the offer's id are not included, unlike in the offer events above.
void AnalyticsMediator::FireStarterPack(const std::string& offerPackPrice, const std::string& offerPackSlashPrice,
                                        const std::string& analayticEventName) {
    Fire(analayticEventName, [&](EventBuilder& add) {
        add.LevelId()("OfferPack_Price", offerPackPrice)("OfferPack_SlashPrice", offerPackSlashPrice);
    });
}

// The event name comes from the caller; level and cuisine are added but no world.
void AnalyticsMediator::FirePowerUpEvent(const std::string& eventName, const std::string& powerUpName) {
    Fire(eventName, [&](EventBuilder& add) { add("PowerUp_Name", powerUpName).Level().Cuisine(); });
}

void AnalyticsMediator::FirePowerUpPurchasedEvent(const std::string& powerUpNme, int sinkGem, int sinkCoin,
                                                  const std::string& sourceCurrency, const std::string& powerUpID) {
    Fire(AnalyticsEventName::PowerUpPurchased, [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        add("PowerUp_Name", powerUpNme)("Sink_Gem", sinkGem)("Sink_Coin", sinkCoin)("Source_currency", sourceCurrency)(
            "PowerupID", powerUpID)
            .Level()
            .Cuisine()("Coin_Balance", state.Coins())("Gem_Balance", state.Gems())
            .World();
    });
}

void AnalyticsMediator::Fire_BoostPurchase_Event(const AnalyticsValue& changeType, POWERUP boostType, int valueChange) {
    Guard([&] {
        // The count is read at the time of the call and taken as the value before the purchase, so
        // this must run before the power-ups are added. With 3 owned and 2 bought it reports 3 and
        // 5; run after the grant, it would report 5 and 7.
        int before = AnalyticsGameState::Current().PowerUpCount(boostType);
        // This event has nothing beyond the shared parameters, hence the empty tail.
        FireBoostChange(AnalyticsEventName::BoostPurchase, changeType, ToAnalyticsValue(boostType), valueChange, before,
                        [](EventBuilder&) {});
    });
}

// The count before the spend is passed in, so this may be called after the power-up has been used.
// It is valueBefore plus valueChange that gives the value after, so a spend needs a negative
// change: 4 and -1 give 3.
void AnalyticsMediator::Fire_BoostSpent_Event(const AnalyticsValue& changeType, const std::string& boostType,
                                              int valueChange, const std::string& location, int valueBefore) {
    FireBoostChange(AnalyticsEventName::BoostSpent, changeType, boostType, valueChange, valueBefore,
                    [&](EventBuilder& add) { add.LevelTrio()("booster_location", location); });
}

void AnalyticsMediator::Fire_BoostEarn_Event(const AnalyticsValue& changeType, POWERUP boostType, int valueChange,
                                             const AnalyticsValue& location) {
    Guard([&] {
        // Read as the count before the earning, so call this ahead of the grant, as with
        // Fire_BoostPurchase_Event. The location goes out under "location", whereas the spent
        // event uses "booster_location".
        int before = AnalyticsGameState::Current().PowerUpCount(boostType);
        FireBoostChange(AnalyticsEventName::BoostEarn, changeType, ToAnalyticsValue(boostType), valueChange, before,
                        [&](EventBuilder& add) { add("location", location); });
    });
}

// The name is used just as the reported label and the type just for the count, with no check that
// they agree, so the caller has to pass a matching pair.
void AnalyticsMediator::Fire_Boost_Sourced_InGame(int quantity, const std::string& boostTypeName, POWERUP boostType,
                                                  const std::string& location, const std::string& sourceType,
                                                  const std::string& idType) {
    Guard([&] {
        Fire(AnalyticsEventName::BoostsSourced, [&](EventBuilder& add) {
            // Taken as the count before the grant: with 3 owned and a quantity of 2 the event says
            // 3 and 5. Calling this after the grant would count the quantity twice.
            int before = EventBuilder::State().PowerUpCount(boostType);
            add("quantity", quantity)("boost_name", boostTypeName)("location", location)("source_type", sourceType)(
                "id_type", idType)("before_boost_count", before)("after_boost_count", quantity + before)
                .LevelId();
        });
        // Runs after Fire has been called for the event, so the refresh does not come ahead of the
        // report it follows.
        RefreshEconomy();
    });
}

// The quantity is positive here and is subtracted, the opposite of Fire_BoostSpent_Event, which
// adds a signed change. With 5 owned and a quantity of 2 it reports 5 and 3, provided the call
// comes before the power-ups are removed.
void AnalyticsMediator::Fire_Boost_Sinked(int quantity, POWERUP boostType, const std::string& location) {
    Guard([&] {
        Fire(AnalyticsEventName::BoostsSink, [&](EventBuilder& add) {
            int before = EventBuilder::State().PowerUpCount(boostType);
            // The label is the lowercase enum name, and the level goes under gameplay_level rather
            // than through LevelId().
            add("quantity", quantity)("boost_name", ToLower(EnumName(boostType)))("location", location)(
                "gameplay_level", EventBuilder::State().CurrentLevelId())("before_boost_count", before)(
                "after_boost_count", before - quantity);
        });
        RefreshEconomy();
    });
}

// Everything but the world is passed in, including the coin balance, so the caller decides whether
// that balance already contains the reward.
void AnalyticsMediator::FireVideoAdRewardGivenEvent(const std::string& screenName, const std::string& pointName,
                                                    int sessionNum, int level, const std::string& rewardType,
                                                    int rewardQuantity, int sourceCoin, int sourceGem, int coinBalance,
                                                    int cuisineID) {
    Fire(AnalyticsEventName::VideoAdRewardGiven, [&](EventBuilder& add) {
        add("screen_name", screenName)("Point_Name", pointName)("session_num", sessionNum)("Level_Number", level)(
            "reward_Type", rewardType)("reward_quantity", rewardQuantity)("Source_Coin", sourceCoin)(
            "Source_Gem", sourceGem)("Coin_Balance", coinBalance)("Cuisine_ID", cuisineID)
            .World();
    });
}

// Nothing here compares the level before and after the ad, so currentLevel and the completed flag
// have to describe the same moment.
void AnalyticsMediator::Video_Ad_Time_Reduction(const std::string& itemID, int currentLevel, bool isUpgradeCompleted) {
    Fire(AnalyticsEventName::VideoAdTimeReduction, [&](EventBuilder& add) {
        add.LevelTrio()("item_id", itemID)("upgrade_level", currentLevel)("isUpgradeCompleted", isUpgradeCompleted);
    });
}

void AnalyticsMediator::Video_Ad_Decor(const std::string& itemID, int adNumber, bool isUpgradeCompleted) {
    Fire(AnalyticsEventName::VideoAdDecor, [&](EventBuilder& add) {
        // The ad's number travels under upgrade_level, which lets this event share its keys with
        // Video_Ad_Time_Reduction; the value is not an upgrade level here.
        add.LevelTrio()("item_id", itemID)("upgrade_level", adNumber)("isUpgradeCompleted", isUpgradeCompleted);
    });
}

void AnalyticsMediator::FireLifePurchasedEvent(int sinkGem, int sinkCoin, bool videoAdUsed) {
    Fire(AnalyticsEventName::LifePurchased, [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        // The level trio goes in first, then the costs, ad flag and session from UpgradeHead, then
        // the balances. These are read now, so they include the payment if the caller has already
        // taken it.
        UpgradeHead(add.LevelTrio(), sinkGem, sinkCoin, videoAdUsed)("Coin_Balance", state.Coins())("Gem_Balance",
                                                                                                    state.Gems());
    });
}

void AnalyticsMediator::Fire_IAP_Shop_NotEnoughGems() {
    Guard([] {
        // Read outside the builder function but inside the Guard, so the event is not begun if the
        // state lookup fails.
        std::int64_t gems = AnalyticsGameState::Current().Gems();
        Fire(AnalyticsEventName::IAP_Shop_NotEnoughGems, [&](EventBuilder& add) { add("Gem_Balance", gems); });
    });
}

void AnalyticsMediator::Fire_IAP_Popup_Show_Event(const AnalyticsValue& showType, const AnalyticsValue& showName,
                                                  const AnalyticsValue& showProduct) {
    FireIapStep(AnalyticsEventName::IapPopupShow, showType, showName, showProduct);
}
void AnalyticsMediator::Fire_IAP_Click_Buy_Event(const AnalyticsValue& showType, const AnalyticsValue& showName,
                                                 const AnalyticsValue& showProduct) {
    FireIapStep(AnalyticsEventName::IapClickBuy, showType, showName, showProduct);
}
void AnalyticsMediator::Fire_IAP_Buy_Result_Success_Event(const AnalyticsValue& showType,
                                                          const AnalyticsValue& showName,
                                                          const AnalyticsValue& showProduct) {
    FireIapStep(AnalyticsEventName::IapBuyResultSuccess, showType, showName, showProduct);
}
// Carries no reason for the failure; the keys are the same as for a success, and the event name
// alone tells them apart.
void AnalyticsMediator::Fire_IAP_Buy_Result_Fail_Event(const AnalyticsValue& showType, const AnalyticsValue& showName,
                                                       const AnalyticsValue& showProduct) {
    FireIapStep(AnalyticsEventName::IapBuyResultFail, showType, showName, showProduct);
}

// Success and failure share this event and differ in PurchaseStatus. The source amounts are sent
// as passed, even when the status is false, so the caller decides what a failed purchase reports.
void AnalyticsMediator::FireIapEvent(const std::string& productID, bool purchaseStatus, int sourceGem, int sourceCoin) {
    Fire(AnalyticsEventName::Iap, [&](EventBuilder& add) {
        add("IAP_ProductID", productID)("PurchaseStatus", purchaseStatus)("session_num",
                                                                          EventBuilder::State().SessionNumber())
            .LevelTrio()("Source_Gem", sourceGem)("Source_Coin", sourceCoin);
    });
}

// Nothing here checks or records that this is the first purchase; two calls report it twice, so
// the caller must make that decision.
void AnalyticsMediator::Fire_First_Time_IAP_Purchases_Event(const std::string& productID) {
    Guard([&] {
        Fire(AnalyticsEventName::FirstTimeIapPurchases,
             [&](EventBuilder& add) { add.LevelTrio()("Product_id", productID); });
        // A second report on the attribution channel, with no parameters. It follows the analytics
        // event and shares its Guard, so both belong to the same call.
        AnalyticsManager::SendAttributionEvent("unique_pu", {});
    });
}

// Also relies on the caller to know that it is the first purchase. It adds the price as text and
// uses the key product_id in lower case, where the event above uses Product_id.
void AnalyticsMediator::Fire_First_Purchase_Event(const std::string& productID, const std::string& price) {
    Fire(AnalyticsEventName::FirstPurchase,
         [&](EventBuilder& add) { add.LevelId()("product_id", productID)("price", price); });
}

// Inbox, story points, rate-us, rewards without reward lists, the cloud save.

void AnalyticsMediator::Fire_First_Time_Mailbox_Opened() {
    // No mark is kept here, unlike the once-per-device steps, so the caller decides what counts as
    // the first opening.
    Fire(AnalyticsEventName::FirstTimeMailboxOpened, [](EventBuilder& add) { add.LevelId(); });
}
void AnalyticsMediator::Fire_Mailbox_Opened() {
    Fire(AnalyticsEventName::MailboxOpened, [](EventBuilder& add) { add.LevelId(); });
}
void AnalyticsMediator::Fire_Mailbox_Closed() {
    Fire(AnalyticsEventName::MailboxClosed, [](EventBuilder& add) { add.LevelId(); });
}
// The second argument is accepted but not sent; the same goes for the received event below.
void AnalyticsMediator::Fire_Inbox_Message_Opened(const std::string& message, const std::string&) {
    Fire(AnalyticsEventName::InboxMessageOpened, [&](EventBuilder& add) { add("message", message).LevelId(); });
}
void AnalyticsMediator::Fire_Inbox_Message_Received(const std::string& message, const std::string&) {
    Fire(AnalyticsEventName::InboxMessageReceived, [&](EventBuilder& add) { add("message", message).LevelId(); });
}

// The session number is read from the game state here, while Fire_Story_Point_Reward_Event takes
// it from its caller.
void AnalyticsMediator::Fire_StoryPoint_Event(const std::string& eventName, const std::string& storyPointID,
                                              int numberOfDialogues) {
    Fire(eventName, [&](EventBuilder& add) {
        add.LevelTrio()("story_point_id", storyPointID)("num_of_dialogues", numberOfDialogues)(
            "session_num", EventBuilder::State().SessionNumber());
    });
}

void AnalyticsMediator::Fire_Story_Point_Reward_Event(int sessionNum) {
    Fire(AnalyticsEventName::StoryPointReward, [&](EventBuilder& add) { add.LevelTrio()("session_num", sessionNum); });
}

// The events of the rating flow share the screen name and level trio from ScreenQuad, so they can
// be lined up by screen. Only the rated and feedback events add a value of their own.
void AnalyticsMediator::Rate_Us_Popup() {
    Fire(AnalyticsEventName::RateUsPopup, [](EventBuilder& add) { ScreenQuad(add); });
}
void AnalyticsMediator::Rate_Us_Closed() {
    Fire(AnalyticsEventName::RateUsClosed, [](EventBuilder& add) { ScreenQuad(add); });
}
void AnalyticsMediator::Rate_Us_Rated(const std::string& rating) {
    Fire(AnalyticsEventName::RateUsRated, [&](EventBuilder& add) { ScreenQuad(add)("Rating", rating); });
}
void AnalyticsMediator::Rate_Us_Feedback_Close() {
    Fire(AnalyticsEventName::RateUsFeedbackClose, [](EventBuilder& add) { ScreenQuad(add); });
}
// The text is passed on exactly as received, with no trimming or length limit here.
void AnalyticsMediator::Rate_Us_Feedback(const std::string& feedback) {
    Fire(AnalyticsEventName::RateUsFeedback, [&](EventBuilder& add) { ScreenQuad(add)("Feedback", feedback); });
}

void AnalyticsMediator::Fire_Fame_Reward_Event(const std::string& sourceName) {
    Fire(AnalyticsEventName::FameReward, [&](EventBuilder& add) { add.LevelTrio()("source_name", sourceName); });
}

// Has no reward details; the event name and the level trio are all it sends.
void AnalyticsMediator::Fire_Pre_Registration_Reward_Event() {
    Fire(AnalyticsEventName::PreRegistrationReward, [](EventBuilder& add) { add.LevelTrio(); });
}

void AnalyticsMediator::Cloud_Sync(const std::string& status, const std::string& emailId) {
    Fire(AnalyticsEventName::CloudSync,
         [&](EventBuilder& add) { add("Status", status).LevelTrio()("email_id", emailId); });
}

// Puts both sides of a save conflict into one event along with the choice made. All figures come
// from the two arguments and none from the current state, so the caller has to capture both sides
// before one overwrites the other.
void AnalyticsMediator::Cloud_Progress_Sync(const std::string& selectedProgress, const ProgressSide& local,
                                            const ProgressSide& cloud) {
    Fire(AnalyticsEventName::CloudProgressSync, [&](EventBuilder& add) {
        // The coin and gem parameters come in opposite order on the two sides; since every value
        // is tied to its own key, take care to match the Local and Cloud prefixes when editing,
        // not the position.
        add("Selected_Progress", selectedProgress)("Local_Level_number", local.levelNumber)(
            "Local_Cusine_ID", local.cuisineId)("Local_World_ID", local.worldNumber)(
            "Local_Coin_Balance", local.coinBalance)("Local_Gems_Balance", local.gemBalance)(
            "Cloud_Level_number", cloud.levelNumber)("Cloud_Cusine_ID", cloud.cuisineId)(
            "Cloud_World_ID", cloud.worldNumber)("Cloud_Gems_Balance", cloud.gemBalance)("Cloud_Coin_Balance",
                                                                                         cloud.coinBalance);
    });
}

// Upgrades and the spin wheel.

void AnalyticsMediator::FireKitchenUpgradeEvent(const UpgradeArgs& a) {
    Fire(AnalyticsEventName::KitchenUpgrade, [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        // Level and cuisine go in before the shared costs and the world at the very end, unlike
        // the interior event, which opens with the level trio. Any change to the shared upgrade
        // fields should be made in both.
        UpgradeHead(add.Level().Cuisine(), a.sinkGem, a.sinkCoin, a.videoAdUsed)("upgrade_type", a.upgradeType)(
            "upgrade_level", a.upgradeLevel)("Coin_Balance", state.Coins())("Gem_Balance", state.Gems())(
            "sink_gem_to_deliver", a.sinkGemToDeliver)("video_for_time_reduction", a.videoForTimeReduction)("item_id",
                                                                                                            a.itemID)
            .World();
    });
}

void AnalyticsMediator::FireInteriorUpgradeEvent(const UpgradeArgs& a) {
    Fire(AnalyticsEventName::InteriorUpgrade, [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        // The balances are read as the event is built, after the sink amounts have been added from
        // the arguments; nothing here subtracts one from the other.
        UpgradeHead(add.LevelTrio(), a.sinkGem, a.sinkCoin, a.videoAdUsed)("upgrade_type", a.upgradeType)(
            "upgrade_level", a.upgradeLevel)("Coin_Balance", state.Coins())("Gem_Balance", state.Gems())(
            "sink_gem_to_deliver", a.sinkGemToDeliver)("video_for_time_reduction", a.videoForTimeReduction)("item_id",
                                                                                                            a.itemID);
    });
}

// Takes separate arguments instead of UpgradeArgs, because a decor upgrade reports no delivery
// cost and no video for time reduction.
void AnalyticsMediator::FireDecorUpgradeEvent(int sinkGem, int sinkCoin, bool videoAdUsed,
                                              const std::string& upgradeType, int upgradeLevel,
                                              const std::string& itemID) {
    Fire(AnalyticsEventName::DecorUpgrade, [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        UpgradeHead(add.LevelTrio(), sinkGem, sinkCoin, videoAdUsed)("upgrade_type", upgradeType)(
            "upgrade_level", upgradeLevel)("Coin_Balance", state.Coins())("Gem_Balance", state.Gems())("item_id",
                                                                                                       itemID);
    });
}

// Reports a gem cost but neither a coin cost nor an upgrade level, so it does not replace the
// decor upgrade event.
void AnalyticsMediator::FireDecorInstalledEvent(int sinkGem, const std::string& upgradeType,
                                                const std::string& itemID) {
    Fire(AnalyticsEventName::DecorInstalled, [&](EventBuilder& add) {
        add.LevelTrio()("Sink_Gem", sinkGem)("upgrade_type", upgradeType)("item_id", itemID);
    });
}

void AnalyticsMediator::Fire_Upgrade(const std::string& upgradeType, const std::string& upgradeItem,
                                     const std::string& upgradeRecommendOrder, int upgradedItemLevelAfter,
                                     int currencyGems, int currencyCoins, int currencyBanknotes, int availableUpgrades,
                                     int completedUpgrades) {
    Guard([&] {
        std::string overall, last;
        // Fills both strings through reference parameters, overall progress first. The event below
        // sends them the other way round, so watch the order when changing either. It has to run
        // before Fire, whose function reads both.
        GetProgression(overall, last);
        Fire(AnalyticsEventName::Upgrades, [&](EventBuilder& add) {
            add("upgrade_type", upgradeType)("upgrade_item", upgradeItem)(
                "upgrade_recommend_order", upgradeRecommendOrder)("upgraded_item_level_after", upgradedItemLevelAfter)(
                "currency_gems", currencyGems)("currency_coins", currencyCoins)(
                "currency_banknotes", currencyBanknotes)("last_level_played", last)("user_overall_progress", overall)(
                "Available_Upgrades", availableUpgrades)("Completed_Upgrades", completedUpgrades);
        });
        // Refreshes after the upgrade has been reported, as the boost sourced and sink events do.
        RefreshEconomy();
    });
}

void AnalyticsMediator::Fire_Upgrade_Made_Event(const AnalyticsValue& upgradeID, const AnalyticsValue& upgradeRank,
                                                const AnalyticsValue& upgradeRecommendOrder,
                                                const AnalyticsValue& upgradeActualOrder) {
    Fire(AnalyticsEventName::UpgradeMade, [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        // recent_id_res and id_res are read from the same CuisineNumber(), and both tiers are a
        // fixed 0, so the recent and current groups can differ in the level alone. With a last
        // entered level of 7 and LevelNumber() of 9 they report 7 and 8.
        add("recent_level", state.LastEnteredLevelNumber())("recent_tier", 0)("recent_id_res", state.CuisineNumber())(
            "upgrade_id", upgradeID)("upgrade_rank", upgradeRank)("upgrade_recommend_order", upgradeRecommendOrder)(
            "upgrade_actual_order",
            upgradeActualOrder)("id_res", state.CuisineNumber())("level", state.LevelNumber() - 1)("tier", 0);
    });
}

// The reward quantity is text while the individual source amounts are numbers. All of them are
// passed in, so the caller has to fill the source that matches rewardType and give the others a
// neutral value.
void AnalyticsMediator::FireSpinWheelRewardClaim(const std::string& rewardType, const std::string& rewardQuantity,
                                                 int sourceCoin, int sourceGem, int sourceNote, int sourceBoostersCount,
                                                 const std::string& sourceBoostersName, int sourceUnlimitedLivesTime) {
    Fire(AnalyticsEventName::SpinWheelRewardClaim, [&](EventBuilder& add) {
        add("reward_Type", rewardType)("reward_quantity", rewardQuantity)
            .LevelTrio()("Source_Coin", sourceCoin)("Source_Gem", sourceGem)("Source_Note", sourceNote)(
                "Source_Boosters_Count", sourceBoostersCount)("Source_Boosters_Name", sourceBoostersName)(
                "Source_Unlimited_Lives_Time", sourceUnlimitedLivesTime);
    });
}

// The costs, the ad flag and the free spin flag are independent arguments, with no check that they
// fit together; a free spin with a cost would be sent as given.
void AnalyticsMediator::FireSpinWheelRotateEvent(int sinkCoin, int sinkGem, bool videoAdUsed, bool freeSpin) {
    Fire(AnalyticsEventName::SpinWheelRotate, [&](EventBuilder& add) {
        add.LevelTrio()("Sink_Coin", sinkCoin)("Sink_Gem", sinkGem)("Video_ad_used", videoAdUsed)("free_spin",
                                                                                                  freeSpin);
    });
}
