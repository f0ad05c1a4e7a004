#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/core/remote/records/REventRecords.h"
#include "game/events/EventSchedule.h"
#include "game/events/event_system/PlayerProgression.h"
#include "game/store/rewards/RewardCollection.h"

#include <memory>
#include <optional>
#include <string>

namespace Pantrova::EventSystem {

/// One level of a map event: the rewards of its win.
struct BrennickEventLevel {
    RewardFramework::RewardCollection Rewards;

    RECORD(BrennickEventLevel, Rewards)
};

/// What a live event contains: the authored description of the remote record (scenes, level table, currency,
/// decorations, narrations) and per level its rewards. Levels are addressed by zero-based index; index k is the
/// level the player sees as k + 1.
class EventProgression : public REventProgression {
public:
    using Rewards = List<RewardFramework::RewardItem>;
    virtual ~EventProgression() = default;

    /// The event name the schedules refer to.
    std::string name;

    // Looked up by name when the event is entered.
    std::string LiveIcon;
    std::string GoalDecorationObject;
    std::string LevelCompletedDecorationObject;
    std::string PowerUpSelectDecorationObject;
    std::string PowerUpSelectPlayButtonSprite;
    /// Seconds left of the schedule, refreshed by the manager.
    float pRemainingSeconds = 0;

    virtual int NoofLevels() const = 0;
    virtual Shared<PlayerProgression> CreatePlayerProgression() const = 0;
    virtual Rewards GetSpecialReward(int level) const = 0;
    virtual Rewards GetSpecialRewardsTillLevel(int level) const = 0;
    virtual Rewards GetLevelCompleteRewards(int level, bool includeSpecial) const = 0;
    /// Nothing for an event without a pass.
    virtual std::optional<Rewards> GetPassPurchaseRewards() const = 0;
    virtual Rewards GetSpecialRewardsForCompleteEvent() const = 0;
    virtual bool CanReward(int /*level*/) const { return true; }

protected:
    /// The first level of the reward window of a win at `level`.
    int WindowStart(int level) const;

public:
    RECORD(EventProgression)
};

/// A pass event: normal and special rewards per level, and a pass that unlocks the special ones.
class DideziviEventProgression final : public EventProgression {
public:
    std::string KeyName = "Event key";
    /// The pass price for each day of the event, index 0 on the start day.
    List<KeyDetails> KeyPricing;
    List<CarnivelEventLevel> Level;

    int NoofLevels() const override { return Level.Count(); }
    Shared<PlayerProgression> CreatePlayerProgression() const override;
    Rewards GetSpecialReward(int level) const override;
    Rewards GetSpecialRewardsTillLevel(int level) const override;
    Rewards GetLevelCompleteRewards(int level, bool includeSpecial) const override;
    std::optional<Rewards> GetPassPurchaseRewards() const override;
    Rewards GetSpecialRewardsForCompleteEvent() const override;

    /// The pass price entry of `daysOver` days after the start, clamped to the table; nothing for an empty table.
    const KeyDetails* KeyPricingFor(int daysOver) const;
    /// The authored default table of 20 levels.
    void FillDefault();

    RECORD(DideziviEventProgression, KeyName, KeyPricing, Level)
};

/// A map event: one reward collection per level and no pass.
class BrennickEventProgression final : public EventProgression {
public:
    List<BrennickEventLevel> Level;

    int NoofLevels() const override { return Level.Count(); }
    Shared<PlayerProgression> CreatePlayerProgression() const override;
    Rewards GetSpecialReward(int level) const override;
    Rewards GetSpecialRewardsTillLevel(int) const override { return {}; }
    Rewards GetLevelCompleteRewards(int level, bool includeSpecial) const override;
    std::optional<Rewards> GetPassPurchaseRewards() const override { return std::nullopt; }
    Rewards GetSpecialRewardsForCompleteEvent() const override { return {}; }
    /// The authored default table of 9 levels.
    void FillDefault();

    RECORD(BrennickEventProgression, Level)
};

} // namespace Pantrova::EventSystem
