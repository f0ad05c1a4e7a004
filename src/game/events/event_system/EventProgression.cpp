/*
 * Works out which reward items a live event grants for one level, a run of levels, a pass purchase
 * or the whole event. Each query copies items out of the level table in level order without
 * merging equal ones, so the caller may change the result freely. Only the pass purchase looks at
 * the player's progress, which it takes from EventManager.
 */
#include "game/events/event_system/EventProgression.h"
#include "game/events/EventManager.h"

#include <algorithm>

namespace Pantrova::EventSystem {

using RewardFramework::RewardItem;
using RewardFramework::RewardType;

namespace {

void Append(EventProgression::Rewards& into, const RewardFramework::RewardCollection& from) {
    for (const auto& item : from.list)
        into.Add(item);
}

RewardItem Reward(RewardType type, int amount) {
    RewardItem item;
    item.type = type;
    item.val1 = amount;
    return item;
}

} // namespace

bool PlayerProgression::HasPlayNarration(const std::string& narration) const {
    return narration.empty() || completedNarration.Contains(narration);
}

// Checkpoint is the window's length, the won level included. With Checkpoint 3, level 5 starts at
// 3 and covers 3, 4 and 5, while level 1 starts at 0 instead of -1. With a Checkpoint below 1 the
// window is the won level alone.
int EventProgression::WindowStart(int level) const {
    return Checkpoint < 1 ? level : std::max(0, level - Checkpoint + 1);
}

Shared<PlayerProgression> DideziviEventProgression::CreatePlayerProgression() const {
    return MakeShared<DideziviPlayerProgression>();
}

EventProgression::Rewards DideziviEventProgression::GetSpecialReward(int level) const {
    Rewards rewards;
    if (level >= 0 && level < Level.Count()) Append(rewards, Level[level].SpecialRewards);
    return rewards;
}

EventProgression::Rewards DideziviEventProgression::GetSpecialRewardsTillLevel(int level) const {
    Rewards rewards;
    for (int k = 0; k <= std::min(level, Level.Count() - 1); ++k)
        Append(rewards, Level[k].SpecialRewards);
    return rewards;
}

EventProgression::Rewards DideziviEventProgression::GetLevelCompleteRewards(int level, bool includeSpecial) const {
    Rewards rewards;
    // Levels past the table add nothing: with 20 levels and Checkpoint 3, level 20 collects only
    // 18 and 19.
    for (int k = WindowStart(level); k <= level && k < Level.Count(); ++k) {
        Append(rewards, Level[k].NormalRewards);
        if (includeSpecial) Append(rewards, Level[k].SpecialRewards);
    }
    return rewards;
}

std::optional<EventProgression::Rewards> DideziviEventProgression::GetPassPurchaseRewards() const {
    Rewards rewards;
    // The number is used as a count, not an index: 3 pays for levels 0, 1 and 2. A count of 0
    // gives an empty list, which still differs from the nullopt of an event without a pass.
    int completed = std::min(EventManager::CurrentLevel(), Level.Count());
    for (int k = 0; k < completed; ++k)
        Append(rewards, Level[k].SpecialRewards);
    return rewards;
}

EventProgression::Rewards DideziviEventProgression::GetSpecialRewardsForCompleteEvent() const {
    Rewards rewards;
    for (const auto& level : Level)
        Append(rewards, level.SpecialRewards);
    return rewards;
}

const KeyDetails* DideziviEventProgression::KeyPricingFor(int daysOver) const {
    if (KeyPricing.empty()) return nullptr;
    // With 4 entries, day 6 reads entry 3 and day -1 reads entry 0. The pointer leads into
    // KeyPricing and is good only until that list changes.
    return &KeyPricing[std::clamp(daysOver, 0, KeyPricing.Count() - 1)];
}

void DideziviEventProgression::FillDefault() {
    Level.clear();
    for (int k = 0; k < 20; ++k) {
        CarnivelEventLevel level;
        // The amounts grow with the level: the first gets 5 coins, 2 gems and 5 Bank_Cash, the
        // twentieth 100, 40 and 100.
        level.NormalRewards.list.Add(Reward(RewardType::Coin, 5 * (k + 1)));
        level.SpecialRewards.list.Add(Reward(RewardType::Gem, 2 * (k + 1)));
        level.SpecialRewards.list.Add(Reward(RewardType::Bank_Cash, 5 * (k + 1)));
        Level.Add(level);
    }
}

Shared<PlayerProgression> BrennickEventProgression::CreatePlayerProgression() const {
    return MakeShared<BrennickPlayerProgression>();
}

EventProgression::Rewards BrennickEventProgression::GetSpecialReward(int level) const {
    Rewards rewards;
    if (level >= 0 && level < Level.Count()) Append(rewards, Level[level].Rewards);
    return rewards;
}

// The flag has no effect, as a level here has a single reward collection.
EventProgression::Rewards BrennickEventProgression::GetLevelCompleteRewards(int level, bool) const {
    Rewards rewards;
    for (int k = WindowStart(level); k <= level && k < Level.Count(); ++k)
        Append(rewards, Level[k].Rewards);
    return rewards;
}

void BrennickEventProgression::FillDefault() {
    Level.clear();
    for (int k = 0; k < 9; ++k) {
        BrennickEventLevel level;
        level.Rewards.list.Add(Reward(RewardType::Coin, 5 * (k + 1)));
        Level.Add(level);
    }
}

} // namespace Pantrova::EventSystem
