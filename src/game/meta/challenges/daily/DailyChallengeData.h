#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/meta/challenges/DCSaveData.h"
#include "game/meta/challenges/RerollCost.h"
#include "game/store/rewards/RewardCollection.h"

#include <cstdint>
#include <string>

/// The categories of the daily quests: they pick a quest's icon and label its line after a level.
enum class DAILYQUEST_CATEGORIES : std::int32_t {
    NOBURN = 0,
    SUPERSHOES = 1,
    LEVELS = 2,
    CUSTOMERLEAVING = 3,
    NOTRASH = 4,
    INSTACOOK = 5,
    DRINKS = 6,
    CUSTOMERS = 7,
    PATIENCE = 8,
    MAINDISHES = 9,
    SNACKS = 10,
};
ENUM_NAMES(DAILYQUEST_CATEGORIES, NOBURN, SUPERSHOES, LEVELS, CUSTOMERLEAVING, NOTRASH, INSTACOOK, DRINKS, CUSTOMERS,
           PATIENCE, MAINDISHES, SNACKS)

namespace DailyChallengeSystem {

/// The exact member name of a category; `NOBURN` for any other text.
DAILYQUEST_CATEGORIES ParseCategory(const std::string& text);

/// One extra condition on a counted event: the event's value of `varName` compared with `value`.
struct DailyChallengeConditionRaw {
    std::string varName;
    std::string comparison;
    std::string value;
    RECORD(DailyChallengeConditionRaw, varName, comparison, value)
};

/// What counts for a challenge: events of `Type` carrying `Param`, `Count` of them (a decimal integer as text).
struct CompletionType {
    std::string Type;
    std::string Param;
    std::string Count;
    RECORD(CompletionType, Type, Param, Count)
};

/// One challenge of a challenge file.
struct DailyChallenges {
    std::string Name;
    std::string Unlock;
    std::string CompleteIn;
    std::string Category;
    DailyChallengeSystem::CompletionType CompletionType;
    List<DailyChallengeConditionRaw> If;
    RECORD(DailyChallenges, Name, Unlock, CompleteIn, Category, CompletionType, If)
};

/// The settings a challenge file gives every challenge in it.
struct DailyChallengeSettingsRaw {
    std::string Name;
    std::string Difficulty;
    std::string Reward;
    RECORD(DailyChallengeSettingsRaw, Name, Difficulty, Reward)
};

/// One challenge file: "easy.txt", "medium.txt" or "hard.txt".
struct DailyChallengeData {
    DailyChallengeSystem::DailyChallengeSettingsRaw DailyChallengeSettingsRaw;
    List<DailyChallenges> ChallengeList;
    RECORD(DailyChallengeData, DailyChallengeSettingsRaw, ChallengeList)
};

/// A challenge of the pool as the game uses it; never saved.
struct DailyChallengeDataRaw {
    std::string name;
    std::string localizationKey;
    std::string unlockKey;
    std::string completeIn;
    std::string difficulty;
    std::string rewardKey;
    std::string category;
    CompletionType completionType;
    List<DailyChallengeConditionRaw> conditions;

    /// The target: `Count` read as a decimal integer, 0 when it does not read as one.
    int Target() const;
};

/// Reads a challenge file into the pool's records.
class DailyChallengeParser {
public:
    static inline DailyChallengeData data;
    static inline List<DailyChallengeDataRaw> dailyChallenges;

    /// A new list with one entry per challenge of the text, in file order. A challenge whose `Count` is not a
    /// whole number above 0 is left out with a warning: it could never be counted. Text that does not parse
    /// throws.
    static List<DailyChallengeDataRaw> Parse(const std::string& text);

private:
    static void ProcessData();
};

/// One challenge that advanced since the level-completed screen last showed the progress.
struct DailyChallengeStateUpdate {
    std::string identifier;
    std::string category;
    int count = 0;
};

/// What the challenge screen shows for one slot.
struct DailyChallengeUIData {
    std::string name;
    std::string difficulty;
    std::string rewardKey;
    std::string completeIn;
    DailyChallengeStatus status = DailyChallengeStatus::None;
    std::string countText;
    int count = 0;
    int Previouscount = 0;
    int target = 0;
    float fill = 0;
    RerollCost rerollCost;
    int freeRerollCount = 0;
    RewardFramework::DailyQuestRewardCollection reward;
};

} // namespace DailyChallengeSystem
