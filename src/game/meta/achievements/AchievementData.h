#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/meta/achievements/ACSaveData.h"

#include <string>

namespace AchievementSystem {

/// What counts for an achievement: the event type, the parameter that picks among events of that type, and the
/// target of an untiered achievement (of the first tier of a tiered one).
struct CompletionType {
    std::string Type;
    std::string Param;
    std::string Count;
    RECORD(CompletionType, Type, Param, Count)
};

/// One condition on a key of the event: "=", "!=", "<", "<=", ">" or ">=" against `value`.
struct AchievementConditionRaw {
    std::string varName;
    std::string comparison;
    std::string value;
    RECORD(AchievementConditionRaw, varName, comparison, value)
};

/// One entry of the achievement list file.
struct Achivements {
    std::string Name;
    std::string Description;
    std::string Reward;
    std::string Icon;
    std::string Unlock;
    std::string CompleteIn;
    std::string Tier;
    std::string TierReward;
    std::string TierTarget;
    AchievementSystem::CompletionType CompletionType;
    List<AchievementConditionRaw> If;
    RECORD(Achivements, Name, Description, Reward, Icon, Unlock, CompleteIn, Tier, TierReward, TierTarget,
           CompletionType, If)
};

/// The achievement list file.
struct AchivementData {
    List<Achivements> Achievements;
    RECORD(AchivementData, Achievements)
};

/// Declared beside the list; nothing reads or writes it.
struct AchivemntSettingsRaw {
    std::string Name;
    std::string Difficulty;
    std::string Reward;
    RECORD(AchivemntSettingsRaw, Name, Difficulty, Reward)
};

/// One achievement as the game uses it, in list order.
struct AchievementDataRaw {
    std::string name;
    std::string icon;
    std::string localizationKey;
    std::string description;
    std::string unlockKey;
    std::string completeIn;
    std::string RewardGems;
    std::string tierValue;
    std::string tierReward;
    std::string tierTarget;
    /// The target just reached when a tiered achievement completed a tier; the completion toast shows it.
    int tierTargetRecentlyCompleted = 0;
    std::string type;
    std::string param;
    std::string count;
    AchievementStatus status = AchievementStatus::None;
    /// The card key the achievement screen gave the entry.
    std::string LocalizedText;
    List<AchievementConditionRaw> conditions;

    bool IsTiered() const { return !tierValue.empty(); }
};

/// Reads the achievement list. The last parsed file and its entries stay in the static fields.
class AchievementParser {
public:
    static inline AchivementData data;
    static inline List<AchievementDataRaw> _achievement;

    /// Throws a format error when the text is not an achievement list; the fields keep their earlier values then.
    static List<AchievementDataRaw> Parse(const std::string& text);
    static void ProcessData();
};

/// A comma-separated list of decimal integers; false when an element is not one.
bool TryParseIntList(const std::string& text, List<int>& out);

} // namespace AchievementSystem
