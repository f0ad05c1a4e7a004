// Rewards reported as sourced events, and the events that sum up a reward list.
#include "base/Errors.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/AnalyticsNames.h"
#include "game/analytics/events/EventBuilder.h"
#include "game/core/persistence/records/PowerUpData.h"

using namespace analytics_events;
using RewardFramework::RewardItem;

namespace {
// These numbers are compared with the integer value of a reward item's type, so they have to stay
// equal to it. A type with no entry here lands in the default branch of the switches below and is
// left out without an error.
enum Kind {
    Coin = 1,
    Gem = 2,
    Powerup = 5,
    SpinPowerupBooster = 6,
    SpinJackpot = 7,
    CustomizationItem = 10,
    BankCash = 11,
    Booster = 14
};

// The cast to int lets the type be compared with the Kind constants, which belong to a different
// enum.
int KindOf(const RewardItem& item) {
    return static_cast<int>(item.type);
}

// A plain cast with no range check, for values that are already a POWERUP number. Entry numbers
// are a different thing and go through PowerUpEntryType instead.
POWERUP PowerUpOf(int powerUpValue) {
    return static_cast<POWERUP>(powerUpValue);
}

BOOSTER BoosterOf(int boosterValue) {
    return static_cast<BOOSTER>(boosterValue);
}

// Keeps an empty lookup result from going out as a blank booster name.
std::string NameOrNA(const std::string& name) {
    return name.empty() ? "NA" : name;
}

// Returns the builder so that callers can chain their own parameters after these five. Events that
// use other key names, such as the inbox and streak ones, write their sources out themselves.
EventBuilder& Sources(EventBuilder& add, const AnalyticsMediator::RewardSources& s) {
    return add("Source_Gem", s.gems)("Source_Coin", s.coins)("Source_Note", s.notes)(
        "Source_Booster_Name", s.boostName)("Source_Booster_Qty", s.boostQuantity);
}

/// The last item of each kind; nothing is added up. powerUpName names a power-up item's kind.
template <class Name>
AnalyticsMediator::RewardSources LastOfEachKind(const AnalyticsMediator::Rewards& rewards, Name powerUpName) {
    AnalyticsMediator::RewardSources s;
    // Whatever name a fresh RewardSources holds is emptied, so a list without a power-up reports
    // an empty name here.
    s.boostName.clear();
    for (const auto& item : rewards) {
        // Assignment, not addition: coin items of 50 and then 20 give 20, where
        // GetSourceFromRewards would give 50. Boosters fall into the default branch and leave no
        // trace in the result.
        switch (KindOf(item)) {
        case Coin: s.coins = item.val1; break;
        case Gem: s.gems = item.val1; break;
        case BankCash: s.notes = item.val1; break;
        case Powerup:
            s.boostQuantity = item.val1;
            // The name is looked up for each power-up item, even one that a later item overwrites,
            // so every val2 in the list must be acceptable to powerUpName.
            s.boostName = powerUpName(item.val2);
            break;
        default: break;
        }
    }
    return s;
}

void FireInbox(const char* eventName, const AnalyticsMediator::Rewards& rewards, const std::string& rewardType) {
    Fire(eventName, [&](EventBuilder& add) {
        // Here val2 is taken as the POWERUP number itself and the enum name keeps its case; the
        // daily challenge event reads val2 as an entry number and lowers the name.
        auto s = LastOfEachKind(rewards, [](int value) { return EnumName(PowerUpOf(value)); });
        add("reward_type", rewardType)("source_coin", s.coins)("source_gem", s.gems)("source_bank_note", s.notes)(
            "source_booster_name", s.boostName)("source_booster_amount", s.boostQuantity)
            .LevelId();
    });
}
} // namespace

void AnalyticsMediator::Fire_RewardCollection(const Rewards& items, const std::string& location,
                                              const std::string& sourceType, const std::string& idType) {
    Guard([&] {
        // Items are reported one by one in list order, so duplicates give separate events and an
        // empty list sends nothing. Fire_Reward has a Guard of its own, which deals with a bad
        // item inside that item's call.
        for (const auto& item : items)
            Fire_Reward(item, location, sourceType, idType);
    });
}

void AnalyticsMediator::Fire_Reward(const RewardItem& item, const std::string& location, const std::string& sourceType,
                                    const std::string& idType) {
    Guard([&] {
        // A lambda rather than a reference, so the game state is looked up just in the branches
        // that need it; a coin or gem item gets through this switch without it.
        auto state = []() -> AnalyticsGameState& { return AnalyticsGameState::Current(); };
        switch (KindOf(item)) {
        // The world is passed on counted from 0: val2 of 2 gives 1, while 0 or 3 gives -1.
        case Coin:
            // A coin item that names world 1 or 2 in val2 pays that world's coins, as the grant does.
            Fire_Coin_Sourced(item.val1, location, sourceType, idType,
                              item.val2 >= 1 && item.val2 <= 2 ? item.val2 - 1 : -1);
            break;
        case Gem: Fire_Gem_Sourced(item.val1, location, sourceType, idType); break;
        // The accepted range excludes NA and includes LIVES, so a power-up numbered above LIVES
        // would be rejected until this check is widened.
        case Powerup: {
            // The grant adds the power-up whose type is val2; the report names that same power-up. A value that is
            // no power-up is a bad item, skipped with its error.
            if (item.val2 <= static_cast<int>(POWERUP::NA) || item.val2 > static_cast<int>(POWERUP::LIVES))
                throw ArgumentError("No power-up of type " + std::to_string(item.val2), "item");
            Fire_Boost_Sourced(item.val1, static_cast<POWERUP>(item.val2), location, sourceType, idType);
            break;
        }
        // The power-up is an entry number in pVal1, not a POWERUP value in val2 as in the branch
        // above.
        case SpinPowerupBooster:
            Fire_Boost_Sourced(item.val1, state().PowerUpEntryType(item.pVal1), location, sourceType, idType);
            break;
        // One item can give up to three events. With val1 100, val2 0 and val3 5, the entry for 0
        // is still looked up, then 100 coins and 5 gems are reported and the power-up is not.
        case SpinJackpot: {
            auto powerUp = state().PowerUpEntryType(item.val2); // must exist, whatever val2 is
            if (item.val2 >= 1) Fire_Boost_Sourced(0, powerUp, location, sourceType, idType);
            if (item.val1 >= 1) Fire_Coin_Sourced(item.val1, location, sourceType, idType);
            if (item.val3 >= 1) Fire_Gem_Sourced(item.val3, location, sourceType, idType);
            break;
        }
        // The part of valID before the first slash is the reported item: "hat/3" gives "hat".
        // Without a slash, find returns npos and substr keeps the whole string.
        case CustomizationItem:
            FireCustomisationPurchasedEvent(item.valID.substr(0, item.valID.find('/')), "Rewards", location, sourceType,
                                            0, 0, 0);
            break;
        case BankCash: Fire_BankNotes_Sourced(item.val1, location, sourceType, idType); break;
        // val2 is resolved as an entry number here, whereas RewardAnalytics casts it straight to
        // BOOSTER.
        case Booster:
            Fire_InGameBooster_Sourced(item.val1, state().BoosterEntryType(item.val2), location, sourceType, idType);
            break;
        default: break;
        }
    });
}

// Takes the first item of each kind and ignores the rest, with no summing. There is no Guard here,
// so an error reaches the caller; the callers in this file run it inside the function they hand to
// Fire.
AnalyticsMediator::RewardSources AnalyticsMediator::GetSourceFromRewards(const Rewards& rewardItems) {
    RewardSources s;
    // The pointer refers into rewardItems and is null when the list has no item of that kind.
    auto first = [&](int kind) -> const RewardItem* {
        for (const auto& item : rewardItems)
            if (KindOf(item) == kind) return &item;
        return nullptr;
    };
    auto& state = AnalyticsGameState::Current();
    if (auto* item = first(Gem)) s.gems = item->val1;
    if (auto* item = first(Coin)) s.coins = item->val1;
    if (auto* item = first(BankCash)) s.notes = item->val1;
    if (auto* item = first(Powerup)) {
        s.boostName = NameOrNA(state.PowerUpAnalyticsName(PowerUpOf(item->val2)));
        s.boostQuantity = item->val1;
    }
    // Power-ups and boosters share one name and one quantity, and the booster is handled last, so
    // it wins: a power-up of 2 with a booster of 3 reports the booster's name and 3.
    if (auto* item = first(Booster)) {
        s.boostName = NameOrNA(state.BoosterAnalyticsName(BoosterOf(item->val2)));
        s.boostQuantity = item->val1;
    }
    return s;
}

// Unlike the list version, this uses the power-up's display name, and a booster item falls into
// the default branch, leaving the result as constructed.
AnalyticsMediator::RewardSources AnalyticsMediator::GetSourceFromReward(const RewardItem& item) {
    RewardSources s;
    switch (KindOf(item)) {
    case Gem: s.gems = item.val1; break;
    case Coin: s.coins = item.val1; break;
    case BankCash: s.notes = item.val1; break;
    case Powerup:
        s.boostName = NameOrNA(AnalyticsGameState::Current().PowerUpDisplayName(PowerUpOf(item.val2)));
        s.boostQuantity = item.val1;
        break;
    default: break;
    }
    return s;
}

void AnalyticsMediator::Fire_Daily_Challenges_Reward(const std::string& challengeId, const std::string& difficulty,
                                                     const Rewards& rewards) {
    Fire("Daily_Challenges_Reward", [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        for (const auto& item : rewards) // a booster entry must exist, though it adds nothing
            if (KindOf(item) == Booster) state.BoosterEntryType(item.val2);
        // Each val2 is read as an entry number, turned into a POWERUP and reported by its
        // lowercase enum name.
        auto sums =
            LastOfEachKind(rewards, [&](int entry) { return ToLower(EnumName(state.PowerUpEntryType(entry))); });
        add("Challenge_ID", challengeId)("Challenge_Difficulty_Level", difficulty)
            .LevelTrio()("Challenges_Completed",
                         state.CompletedDailyChallenges())("Source_Gem", sums.gems)("Source_Coin", sums.coins)(
                "Powerup_Reward", sums.boostName)("Powerup_Count", sums.boostQuantity)("Source_Note", sums.notes);
    });
    // The summary goes first, then this sends the separate sourced events for the same rewards.
    RewardAnalytics(rewards);
}

void AnalyticsMediator::RewardAnalytics(const Rewards& rewards) {
    // Static, so the three labels are built once, on the first call.
    static const std::string location = "DailyChallenge", type = "type_reward", id = "dailychallenge_rewards";
    Guard([&] {
        for (const auto& item : rewards) {
            switch (KindOf(item)) {
            case Coin: Fire_Coin_Sourced(item.val1, location, type, id); break;
            case Gem: Fire_Gem_Sourced(item.val1, location, type, id); break;
            // Amount and entry come from pVal1 and pVal2, while the summary event reads val1 and
            // val2, so a daily challenge power-up needs both pairs filled in.
            case Powerup:
                // Without an instance the item is skipped; the coin and gem branches do not make
                // this test.
                if (Instance())
                    Fire_Boost_Sourced(item.pVal1, AnalyticsGameState::Current().PowerUpEntryType(item.pVal2), location,
                                       type, id);
                break;
            case BankCash:
                if (Instance()) Fire_BankNotes_Sourced(item.val1, location, type, id);
                break;
            case Booster:
                if (Instance()) Fire_InGameBooster_Sourced(item.val1, BoosterOf(item.val2), location, type, id);
                break;
            default: break;
            }
        }
    });
}

void AnalyticsMediator::FT_Reward_Event(const Rewards& rewards, int ftLevelNumber, bool specialKeyPass,
                                        int liveBalance) {
    Guard([&] {
        auto& state = AnalyticsGameState::Current();
        // Balances are read before Fire is entered, inside the Guard, so a failed state lookup
        // ends the report before the event is begun.
        std::int64_t gems = state.Gems(), coins = state.Coins(), notes = state.BankNotes();
        Fire("FT_Reward", [&](EventBuilder& add) {
            add.LevelId()("Gem_Balance", gems)("Coin_Balance", coins)("Note_Balance", notes);
            Sources(add, GetSourceFromRewards(rewards))("FT_Level_Number", ftLevelNumber)(
                "Special_Key_Purchaser", ToText(specialKeyPass))("Live_Balance", liveBalance);
        });
    });
}

void AnalyticsMediator::FT_Special_Reward_Event(int ftLevelNumber, int ftLevelReward, const Rewards& rewardItems) {
    Fire("FT_Special_Reward", [&](EventBuilder& add) {
        // The two arguments may be evaluated in either order, which does not matter because
        // GetSourceFromRewards does not touch the builder.
        Sources(add.LevelId(), GetSourceFromRewards(rewardItems))("FT_Level_Number", ftLevelNumber)("FT_Level_Reward",
                                                                                                    ftLevelReward);
    });
}

void AnalyticsMediator::Fire_Inbox_Reward_Claimed(const Rewards& rewards, const std::string& rewardType) {
    FireInbox(AnalyticsEventName::InboxRewardClaimed, rewards, rewardType);
}

void AnalyticsMediator::Fire_Inbox_Reward_Collected(const Rewards& rewards, const std::string& rewardType) {
    FireInbox(AnalyticsEventName::InboxRewardCollected, rewards, rewardType);
}

void AnalyticsMediator::Fire_Daily_Reward_Event(int day, const RewardItem& rewardItem) {
    Fire(AnalyticsEventName::DailyReward,
         [&](EventBuilder& add) { Sources(add.LevelTrio(), GetSourceFromReward(rewardItem))("Day", day); });
}

void AnalyticsMediator::Fire_Streak_Event_Reward_Event(const Rewards& rewards, int streakNumber, int milestoneNumber) {
    Guard([&] {
        auto& state = AnalyticsGameState::Current();
        std::int64_t gems = state.Gems(), coins = state.Coins(), notes = state.BankNotes();
        Fire(AnalyticsEventName::SteakEventReward, [&](EventBuilder& add) {
            auto s = GetSourceFromRewards(rewards);
            // Source_Booster carries the name here and no quantity is sent; the cuisine milestone
            // event uses the same key for the quantity.
            add.LevelTrio()("Source_Gem", s.gems)("Source_Coin", s.coins)("Source_Note", s.notes)(
                "Source_Booster", s.boostName)("Gem_Balance", gems)("Coin_Balance", coins)("Note_Balance", notes)(
                "StreakEvent_StreakNumber", streakNumber)("Milestone_Number", milestoneNumber);
        });
    });
}

void AnalyticsMediator::Fire_Cuisine_Milestone_Reward_Event(int milestoneNumber, const Rewards& rewardItems) {
    Fire(AnalyticsEventName::CuisineMilestoneReward, [&](EventBuilder& add) {
        auto s = GetSourceFromRewards(rewardItems);
        add.World().Cuisine()("Milestone_number", milestoneNumber)("Source_Coin", s.coins)("Source_Gem", s.gems)(
            "Source_Note", s.notes)("Source_Booster_Name", s.boostName)("Source_Booster", s.boostQuantity);
    });
}
