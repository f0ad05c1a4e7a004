// Technical events with their own parameters, the currency ledger and the economy's change events.
#include "game/analytics/AnalyticsMediator.h"

#include "game/analytics/AnalyticsNames.h"
#include "game/analytics/events/EventBuilder.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/services/Analytics.h"

using namespace analytics_events;

namespace {
// The currency decides the names (RowOf), the balance that is read (Balance) and the properties
// sent afterwards (RefreshAfter); a new one needs a case in both switches and a look at the
// conditions in RefreshAfter.
enum class Ledger { Coins, Gems, BankNotes };
// The first two are event names, of which FireLedger logs one depending on the direction; the last
// two are parameter names and go out together in both directions.
struct LedgerRow {
    const char* sourced;
    const char* sinked;
    const char* beforeCount;
    const char* afterCount;
};
LedgerRow RowOf(Ledger ledger) {
    switch (ledger) {
    case Ledger::Coins: return {"COINS_SOURCED", "COINS_SINKED", "before_coins_count", "after_coins_count"};
    case Ledger::Gems: return {"GEMS_SOURCED", "GEMS_SINKED", "before_gems_count", "after_gems_count"};
    case Ledger::BankNotes: return {"BANKNOTES_SOURCED", "BANKNOTES_SINKED", "before_notes_count", "after_notes_count"};
    }
    // The three currencies all return above; a value without a case would end here with null
    // names.
    return {};
}
std::int64_t Balance(Ledger ledger, int world) {
    auto& state = AnalyticsGameState::Current();
    switch (ledger) {
    // Any negative world selects the current one. Gems and bank notes ignore the argument.
    case Ledger::Coins: return world < 0 ? state.Coins() : state.Coins(world);
    case Ledger::Gems: return state.Gems();
    case Ledger::BankNotes: return state.BankNotes();
    }
    return 0;
}

/// The follow-ups after a ledger event: progress, the gem property when gems moved, then the refreshers in the
/// order the event's table gives; a ledger's own balance is not refreshed, except bank notes, which always are.
void RefreshAfter(Ledger ledger, bool sourced, std::int64_t after) {
    SetProgressProperties();
    // Sends the balance computed by FireLedger instead of reading the state, so the property
    // agrees with "after_gems_count" even while the state still holds the old balance.
    if (ledger == Ledger::Gems) SetProperty("GEM", ToText(after));
    AnalyticsMediator::SetCountIap();
    AnalyticsMediator::SetCountAds();
    AnalyticsMediator::SetPowerUps();
    // Skipped for gems because SetGems reads the live balance under the same property name and
    // would overwrite the computed value sent above.
    if (ledger != Ledger::Gems) AnalyticsMediator::SetGems();
    // Gems in both directions and bank notes spent refresh the coins; coin events and bank notes
    // received do not.
    bool coinsToo = ledger == Ledger::Gems || (ledger == Ledger::BankNotes && !sourced);
    if (coinsToo) AnalyticsMediator::SetCoins();
    AnalyticsMediator::SetBankNotes();
}

/// `world` names the world of a coin ledger; -1 is the current one.
void FireLedger(Ledger ledger, bool sourced, int quantity, const std::string& location, const std::string& type,
                const std::string& idType, int world = -1) {
    auto row = RowOf(ledger);
    // A failure before LogEvent, for example while reading the player state, drops the event
    // together with its refreshes; a failure after it costs only the remaining refreshes.
    Guard([&] {
        // The state is taken to hold the balance from before the movement, so a ledger event
        // belongs ahead of the change to the balance. FireCurrencyChange works the other way round
        // and reads the balance afterwards.
        std::int64_t before = Balance(ledger, world);
        // With a balance of 500 and a quantity of 120, a source reports 500 and 620, a sink 500
        // and 380. The quantity is a positive amount in both cases, and the sum is made in 64
        // bits. Nothing clamps a sink larger than the balance, which gives a negative count.
        std::int64_t after = sourced ? before + quantity : before - quantity;
        std::string overall, last;
        AnalyticsMediator::GetProgression(overall, last);
        auto& manager = AnalyticsManager::Instance();
        // The parameter set is shared by all events, so it is emptied first; no other event may be
        // fired between here and LogEvent, or the two would mix their parameters.
        manager.ResetParams()
            .AddParam("quantity", quantity)
            .AddParam("location", location)
            .AddParam(sourced ? "source_type" : "sink_type", type)
            .AddParam("last_level_played", last)
            .AddParam("user_overall_progress", overall)
            .AddParam(row.beforeCount, before)
            .AddParam(row.afterCount, after)
            .AddParam("id_type", idType);
        manager.LogEvent(sourced ? row.sourced : row.sinked);
        RefreshAfter(ledger, sourced, after);
    });
}

// Shared by power-ups and in-game boosters, which differ only in how the name and the count are
// found. It has no catch-all of its own and relies on the callers' Guard.
void FireBoostSourced(int quantity, const std::string& name, int before, const std::string& location,
                      const std::string& sourceType, const std::string& idType) {
    // GetProgression always fills both texts; this event sends only the last level, and the
    // overall progress follows as a user property through RefreshEconomy.
    std::string overall, last;
    AnalyticsMediator::GetProgression(overall, last);
    // `before` is the count ahead of the grant: 3 owned and 2 granted go out as 3 and 5. The name
    // is lower-cased for the event, whereas SetPowerUps uses the EnumName text unchanged as the
    // property name.
    AnalyticsManager::Instance()
        .ResetParams()
        .AddParam("quantity", quantity)
        .AddParam("boost_name", ToLower(name))
        .AddParam("location", location)
        .AddParam("source_type", sourceType)
        .AddParam("id_type", idType)
        .AddParam("before_boost_count", before)
        .AddParam("after_boost_count", before + quantity)
        .AddParam("last_level_played", last);
    AnalyticsManager::Instance().LogEvent(AnalyticsEventName::BoostsSourced);
    RefreshEconomy();
}

// The amount is positive for earned and spent credits alike; the event name carries the direction.
void SocialCredits(const char* eventName, int amount, const char* currency) {
    auto* social = AnalyticsServiceWrapper::Sinks().social;
    // The exception ends the guarded body of the calling On... method, so the steps that follow
    // this call there are skipped and the failure is logged.
    if (!social) throw NullReferenceError("Analytics has no social app events connected");
    social->LogAppEvent(eventName, {{"_valueToSum", static_cast<double>(amount)}, {"currency", std::string(currency)}});
}

// Common form of the coin, gem and whisk change events. The values go out as given, with no check
// that before, change and after fit together. A null restaurantId leaves "rest_id" out; the
// pointer is used only during the call.
void FireChange(const char* eventName, const AnalyticsValue& changeType, const AnalyticsValue& description,
                const AnalyticsValue& detail, const AnalyticsValue& valueChange, const AnalyticsValue& valueAfter,
                const AnalyticsValue& valueBefore, const AnalyticsValue& location, const AnalyticsValue* restaurantId) {
    Fire(eventName, [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        // "current_lvl" is one below the number that Level() sends as "Level_Number": at level
        // number 7 it is 6.
        add("current_lvl", state.LevelNumber() - 1)("last_lvl", state.LastEnteredLevelNumber())(
            "change_type", changeType)("desc", description)("detail", detail)("value_change", valueChange)(
            "value_after", valueAfter)("value_before", valueBefore)("location", location);
        if (restaurantId) add("rest_id", *restaurantId);
    });
}

/// The change event of coins or gems after the economy changed the balance by amount.
/// `world` names the world whose coins changed; -1 is the current one.
void FireCurrencyChange(bool coins, bool added, int amount, int world = -1) {
    auto& state = AnalyticsGameState::Current();
    // This is already the balance after the change, so the economy must have applied the amount
    // before calling.
    std::int64_t after = coins ? (world < 0 ? state.Coins() : state.Coins(world)) : state.Gems();
    // Undoes the change to recover the old balance: a balance of 500 after adding 120 gives 380,
    // after spending 120 gives 620.
    std::int64_t before = added ? after - amount : after + amount;
    AnalyticsValue cuisine = static_cast<std::int64_t>(state.CuisineNumber());
    // A text value, not the none alternative, which AnalyticsValueText would turn into "*".
    AnalyticsValue none = std::string();
    // "value_change" carries the bare amount for additions and deductions; the direction shows
    // only from comparing "value_before" with "value_after".
    FireChange(coins ? "CoinChange" : "GemChange", none, none, none, static_cast<std::int64_t>(amount), after, before,
               none, &cuisine);
}
} // namespace

// The ids come from the caller, unlike those of LevelTrio(), which reads the player state at the
// moment of firing.
void AnalyticsMediator::Fire_Low_FPS_Thresold_Reach(int levelNo, int cuisineID, int worldID) {
    Fire("Low_FPS_Auditing",
         [&](EventBuilder& add) { add("Level_Number", levelNo)("Cuisine_ID", cuisineID)("World_id", worldID); });
}

void AnalyticsMediator::FireNulOrderException(const std::string& itemName, const std::string& customerNumber,
                                              const std::string& customerType) {
    Fire("Null_Order_Exception_Triggered", [&](EventBuilder& add) {
        add.LevelTrio()("food_item", itemName)("customer_number", customerNumber)("customer_type", customerType);
    });
}

// "last_level_played" is the current level id here, while the ledger and boost events send the
// "CURRENT_W..." text of GetProgression under the same name.
void AnalyticsMediator::Fire_NoSubGoalSpriteError(const std::string& subGoalType) {
    Fire("no_sub_goal_sprite_custom_dev_error", [&](EventBuilder& add) {
        add("sub_goal_type", subGoalType)("last_level_played", EventBuilder::State().CurrentLevelId());
    });
}

// Overwrites both arguments. World 1, cuisine 2, level 7 gives "OVERALL_W1_C2_L7"; the numbers are
// used as the state returns them, without the added one that SetCoins puts into its property name.
// Failures pass on to the caller, so it belongs inside a Guard.
void AnalyticsMediator::GetProgression(std::string& userOverallProgress, std::string& lastLevelPlayed) {
    auto& state = AnalyticsGameState::Current();
    userOverallProgress =
        Format("OVERALL_W{0}_C{1}_L{2}", state.WorldNumber(), state.CuisineNumber(), state.LevelNumber());
    int world = 0, cuisine = 0, level = 0;
    // Filled through references; the text starts with "CURRENT" but describes the level played
    // last, not the one the overall progress stands at.
    state.LastPlayed(world, cuisine, level);
    lastLevelPlayed = Format("CURRENT_W{0}_C{1}_L{2}", world, cuisine, level);
}

// The one ledger method that can name a world, for coins credited outside the current one; the
// before and after counts are then those of that world.
void AnalyticsMediator::Fire_Coin_Sourced(int quantity, const std::string& location, const std::string& sourceType,
                                          const std::string& idType, int world) {
    FireLedger(Ledger::Coins, true, quantity, location, sourceType, idType, world);
}
void AnalyticsMediator::Fire_Gem_Sourced(int quantity, const std::string& location, const std::string& sourceType,
                                         const std::string& idType) {
    FireLedger(Ledger::Gems, true, quantity, location, sourceType, idType);
}
void AnalyticsMediator::Fire_BankNotes_Sourced(int quantity, const std::string& location, const std::string& sourceType,
                                               const std::string& idType) {
    FireLedger(Ledger::BankNotes, true, quantity, location, sourceType, idType);
}
// Has no world argument, so the counts are those of the current world.
void AnalyticsMediator::Fire_Coin_Sinked(int quantity, const std::string& location, const std::string& sinkType,
                                         const std::string& idType) {
    FireLedger(Ledger::Coins, false, quantity, location, sinkType, idType);
}
void AnalyticsMediator::Fire_Gem_Sinked(int quantity, const std::string& location, const std::string& sinkType,
                                        const std::string& idType) {
    FireLedger(Ledger::Gems, false, quantity, location, sinkType, idType);
}
void AnalyticsMediator::Fire_BankNotes_Sinked(int quantity, const std::string& location, const std::string& sinkType,
                                              const std::string& idType) {
    FireLedger(Ledger::BankNotes, false, quantity, location, sinkType, idType);
}

void AnalyticsMediator::Fire_Boost_Sourced(int quantity, POWERUP boostType, const std::string& location,
                                           const std::string& sourceType, const std::string& idType) {
    // The count is read inside the Guard, so a failing lookup is caught too. It serves as the
    // count before the grant, so the power-ups must not have been added yet.
    Guard([&] {
        FireBoostSourced(quantity, EnumName(boostType), AnalyticsGameState::Current().PowerUpCount(boostType), location,
                         sourceType, idType);
    });
}

void AnalyticsMediator::Fire_InGameBooster_Sourced(int quantity, BOOSTER boostType, const std::string& location,
                                                   const std::string& sourceType, const std::string& idType) {
    // Logs the same event as Fire_Boost_Sourced, so "boost_name" alone tells a booster from a
    // power-up. The booster must likewise not have been added to the count yet.
    Guard([&] {
        FireBoostSourced(quantity, EnumName(boostType), AnalyticsGameState::Current().BoosterCount(boostType), location,
                         sourceType, idType);
    });
}

void AnalyticsMediator::FireCustomisationPurchasedEvent(const std::string& itemName, const std::string& mainCategory,
                                                        const std::string& subCategory, const std::string& currencyType,
                                                        int gemVal, int bankNotesValue, int coinsValue) {
    // All three currency amounts are sent whatever the currency type says, and the colour is a
    // constant text.
    Fire("Customization_PurchaseSuccess", [&](EventBuilder& add) {
        add("Style_selected", itemName)("Main_Category", mainCategory)("Sub_Category", subCategory)("Sink_type",
                                                                                                    currencyType)(
            "Sink_Gem", gemVal)("Sink_Notes", bankNotesValue)("Sink_Coins", coinsValue)("Color_of_Style", "NA");
    });
}

// Sends the coins of the current world only, under a name that counts worlds from one: world
// number 0 becomes "WORLD1_COINS". Its own catch keeps a std::exception from stopping a caller's
// remaining refreshes.
void AnalyticsMediator::SetCoins() {
    try {
        auto& state = AnalyticsGameState::Current();
        int world = state.WorldNumber();
        SetProperty("WORLD" + ToText(world + 1) + "_COINS", ToText(state.Coins(world)));
    } catch (const std::exception& error) {
        QelDebug::Log(std::string("ERROR!!!   ") + error.what());
    }
}

// This setter and the three below read the live state and carry their own Guard, so one that fails
// is logged and the next in a refresh still runs.
void AnalyticsMediator::SetGems() {
    Guard([] { SetProperty("GEM", ToText(AnalyticsGameState::Current().Gems())); });
}

void AnalyticsMediator::SetBankNotes() {
    Guard([] { SetProperty("BANK_NOTES", ToText(AnalyticsGameState::Current().BankNotes())); });
}

void AnalyticsMediator::SetCountIap() {
    Guard([] { SetProperty("COUNT_IAP", ToText(AnalyticsGameState::Current().IapCount())); });
}

void AnalyticsMediator::SetCountAds() {
    Guard([] { SetProperty("COUNT_ADS", ToText(AnalyticsGameState::Current().AdCount())); });
}

void AnalyticsMediator::SetPowerUps() {
    try {
        auto& state = AnalyticsGameState::Current();
        // Relies on the enumerators running from 0 without gaps and on LIVES being the last to
        // report; one added after it would be left out until this bound moves.
        for (int p = 0; p <= static_cast<int>(POWERUP::LIVES); ++p)
            SetProperty(EnumName(static_cast<POWERUP>(p)), ToText(state.PowerUpCount(static_cast<POWERUP>(p))));
        // The same reliance on order applies here with AUTOSERVECUSTOMERS. An exception in either
        // loop skips everything after it, so a failing power-up also leaves the boosters unsent.
        for (int b = 0; b <= static_cast<int>(BOOSTER::AUTOSERVECUSTOMERS); ++b)
            SetProperty(EnumName(static_cast<BOOSTER>(b)), ToText(state.BoosterCount(static_cast<BOOSTER>(b))));
    } catch (const std::exception& error) {
        QelDebug::Log(std::string("ERROR!!!   ") + error.what());
    }
}

// Expects the coins to be credited already. The two events have inner Guards and cannot stop the
// later steps, but an exception from reading the total or from SocialCredits reaches this outer
// Guard and ends the sequence.
void AnalyticsMediator::OnCoinsAdded(int amount, int world) {
    Guard([&] {
        auto& state = AnalyticsGameState::Current();
        // Sends the running total of the current world, not the amount just added; the event name
        // stays the same whichever world is current.
        Fire_CoinEvent("Total_World1_Source_Coin", state.TotalEarnedCoins(state.WorldNumber()));
        FireCurrencyChange(true, true, amount, world);
        SocialCredits("fb_mobile_earned_credits", amount, "COINS");
        SetCoins();
    });
}

// Mirrors OnCoinsAdded for a deduction already made: the total is that of spent coins, and the
// false flag makes FireCurrencyChange add the amount back to find the old balance.
void AnalyticsMediator::OnCoinsSpent(int amount, int world) {
    Guard([&] {
        auto& state = AnalyticsGameState::Current();
        Fire_CoinEvent("Total_World1_Sink_Coin", state.TotalSpentCoins(state.WorldNumber()));
        FireCurrencyChange(true, false, amount, world);
        SocialCredits("fb_mobile_spent_credits", amount, "COINS");
        SetCoins();
    });
}

// Expects the gems to be in the balance already, since both the change event and the property read
// it live. Unlike coins, gems have no event for a running total.
void AnalyticsMediator::OnGemAdded(int amount) {
    Guard([&] {
        FireCurrencyChange(false, true, amount);
        SocialCredits("fb_mobile_earned_credits", amount, "GEMS");
        SetProperty("GEM", ToText(AnalyticsGameState::Current().Gems()));
    });
}

void AnalyticsMediator::OnGemSpent(int amount) {
    Guard([&] {
        FireCurrencyChange(false, false, amount);
        SocialCredits("fb_mobile_spent_credits", amount, "GEMS");
        SetProperty("GEM", ToText(AnalyticsGameState::Current().Gems()));
    });
}

// "Amount" is whatever the caller passes; the coin handlers above pass lifetime totals, which is
// why it is 64 bits wide.
void AnalyticsMediator::Fire_CoinEvent(const std::string& eventName, std::int64_t amount) {
    Fire(eventName, [&](EventBuilder& add) { add.Level()("Amount", amount); });
}

// For callers that know the reason and place of a change and supply the balances themselves,
// whereas OnCoinsAdded and OnCoinsSpent derive them from the state. "rest_id" is sent in any case.
void AnalyticsMediator::Fire_CoinChange_Event(const AnalyticsValue& changeType, const AnalyticsValue& description,
                                              const AnalyticsValue& detail, const AnalyticsValue& valueChange,
                                              const AnalyticsValue& valueAfter, const AnalyticsValue& valueBefore,
                                              const AnalyticsValue& location, const AnalyticsValue& restaurantId) {
    FireChange(AnalyticsEventName::CoinChange, changeType, description, detail, valueChange, valueAfter, valueBefore,
               location, &restaurantId);
}

void AnalyticsMediator::Fire_GemChange_Event(const AnalyticsValue& changeType, const AnalyticsValue& description,
                                             const AnalyticsValue& detail, const AnalyticsValue& valueChange,
                                             const AnalyticsValue& valueAfter, const AnalyticsValue& valueBefore,
                                             const AnalyticsValue& location, const AnalyticsValue& restaurantId) {
    FireChange(AnalyticsEventName::GemChange, changeType, description, detail, valueChange, valueAfter, valueBefore,
               location, &restaurantId);
}

void AnalyticsMediator::Fire_WhiskChange_Event(const AnalyticsValue& changeType, const AnalyticsValue& description,
                                               const AnalyticsValue& detail, const AnalyticsValue& valueChange,
                                               const AnalyticsValue& valueAfter, const AnalyticsValue& valueBefore,
                                               const AnalyticsValue& location) {
    // The null pointer leaves out "rest_id", the only difference in parameters from the coin and
    // gem change events.
    FireChange("WhiskChange", changeType, description, detail, valueChange, valueAfter, valueBefore, location, nullptr);
}

void AnalyticsMediator::Fire_Currency_Conversion_Popup_Shown_Event(const std::string& popUpType) {
    Fire("Currency_Conversion_pop_up", [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        // Balances at the moment of the call; the coins are those of the current world.
        std::int64_t gems = state.Gems(), coins = state.Coins(), notes = state.BankNotes();
        add("pop_up_type", popUpType)("Gem_Balance", gems)("Coin_Balance", coins)("Note_Balance", notes);
    });
}

// Shares its event name with the bank note conversion below; the presence of "Source_Coin" or
// "Source_Note" tells them apart.
void AnalyticsMediator::Fire_Currency_Conversion_Event(int sinkGem, int sourceCoin, const std::string& screenName) {
    Fire(AnalyticsEventName::CurrencyConversion, [&](EventBuilder& add) {
        add.LevelTrio()("Sink_Gem", sinkGem)("Source_Coin", sourceCoin)("screen_name", screenName);
    });
}

void AnalyticsMediator::Fire_Bank_Notes_Conversion_Event(int sinkGem, int sourceBankNotes,
                                                         const std::string& screenName) {
    Fire(AnalyticsEventName::CurrencyConversion, [&](EventBuilder& add) {
        add.LevelTrio()("Sink_Gem", sinkGem)("Source_Note", sourceBankNotes)("screen_name", screenName);
    });
}

void AnalyticsMediator::Fire_BankNotes_Conversion_Event(int, int, const std::string&) {}

void AnalyticsMediator::FireIdleEarningEvent(int level, int worldID, int cuisineID, int sourceCoin) {
    Fire("Idle_Earning", [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        add("Level_Number", level)("World_id", worldID)("Cuisine_ID", cuisineID)("Source_Coin", sourceCoin)(
            "Restaurant_Level", state.FameLevel(state.WorldNumber(), state.CuisineNumber()));
    });
}

// Takes everything except the coins from the player state, so the ids and the restaurant level
// describe the same restaurant.
void AnalyticsMediator::FireIdleEarningEvent(int sourceCoin) {
    Fire("Idle_Earning", [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        add.Level()
            .Cuisine()("Source_Coin", sourceCoin)
            .World()("Restaurant_Level", state.FameLevel(state.WorldNumber(), state.CuisineNumber()));
    });
}

// Only reports the speed-up; it neither logs a gem ledger event nor refreshes the "GEM" property.
void AnalyticsMediator::Fire_SinkGems_Reduce_DeliveryTime(int quantity, const std::string& upgradeItem,
                                                          const std::string& upgradeType) {
    Fire("SinkGems_Reduce_DeliveryTime", [&](EventBuilder& add) {
        add("Sink_Gem", quantity)("upgrade_item", upgradeItem)("upgrade_type", upgradeType);
    });
}

// Both language events send just the caller's text and never read the player state.
void AnalyticsMediator::FireLanguageTabOpened(const std::string& currentLanguage) {
    Fire("Language_opened", [&](EventBuilder& add) { add("current_language", currentLanguage); });
}

void AnalyticsMediator::FireLanguageChanged(const std::string& changedLanguageId) {
    Fire("Language_changed", [&](EventBuilder& add) { add("changed_language", changedLanguageId); });
}
