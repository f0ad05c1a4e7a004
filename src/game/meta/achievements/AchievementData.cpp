/*
 * Turns the JSON text of an achievement list into the flat entries the rest of the game reads.
 * Parse fills the static record, ProcessData copies it into a fresh list, and that list replaces
 * the former one only once every entry is in. Numbers stay text here; their readers parse them
 * later.
 */
#include "game/meta/achievements/AchievementData.h"

#include "base/Json.h"
#include "base/Text.h"

namespace AchievementSystem {

List<AchievementDataRaw> AchievementParser::Parse(const std::string& text) {
    data = FromJson<AchivementData>(text);
    ProcessData();
    return _achievement;
}

void AchievementParser::ProcessData() {
    List<AchievementDataRaw> entries;
    for (const auto& e : data.Achievements) {
        AchievementDataRaw raw;
        raw.name = e.Name;
        raw.icon = e.Icon;
        raw.localizationKey = e.Name;
        raw.description = e.Description;
        raw.unlockKey = e.Unlock;
        raw.completeIn = e.CompleteIn;
        raw.RewardGems = e.Reward;
        raw.tierValue = e.Tier;
        raw.tierReward = e.TierReward;
        raw.tierTarget = e.TierTarget;
        raw.type = e.CompletionType.Type;
        raw.param = e.CompletionType.Param;
        raw.count = e.CompletionType.Count;
        raw.conditions = e.If;
        entries.Add(std::move(raw));
    }
    _achievement = std::move(entries);
}

bool TryParseIntList(const std::string& text, List<int>& out) {
    out.clear();
    for (const auto& part : Split(text, ',')) {
        int value = 0;
        // Elements before the bad one stay in out: "5,x" returns false with 5 in it.
        if (!TryParseInt(Trim(part), value)) return false;
        out.Add(value);
    }
    return true;
}

} // namespace AchievementSystem
