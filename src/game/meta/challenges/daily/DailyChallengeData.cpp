/*
 * Turns the JSON text of a challenge file into a flat list of challenge records. Parse fills the
 * shared static data, then ProcessData joins each entry with the file-wide difficulty and reward
 * and drops entries whose target is below 1. Both results stay in static members, so a successful
 * call replaces those of the call before.
 */
#include "game/meta/challenges/daily/DailyChallengeData.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"

namespace DailyChallengeSystem {

DAILYQUEST_CATEGORIES ParseCategory(const std::string& text) {
    // Exact member names only: no numbers, blanks or lists.
    for (int i = 0; i <= static_cast<int>(DAILYQUEST_CATEGORIES::SNACKS); ++i)
        if (EnumName(static_cast<DAILYQUEST_CATEGORIES>(i)) == text) return static_cast<DAILYQUEST_CATEGORIES>(i);
    return DAILYQUEST_CATEGORIES::NOBURN;
}

// A Count of "12" gives 12; "many" gives 0, which ProcessData then rejects as below 1.
int DailyChallengeDataRaw::Target() const {
    int target = 0;
    return TryParseInt(completionType.Count, target) ? target : 0;
}

std::string DCVar::ToString() const {
    return "DC: Name: " + name + ", Complete: " + (count >= target ? "True" : "False") + ", Category: " + category +
           ", Count: " + ::ToText(count) + ", Target: " + ::ToText(target) + ", Status: " + ::ToText(status);
}

List<DailyChallengeDataRaw> DailyChallengeParser::Parse(const std::string& text) {
    // Cleared first because the overlay writes onto what is there: a field absent from this text
    // would otherwise keep the previous file's value.
    data = DailyChallengeData{};
    FromJsonOverlay(data, text);
    ProcessData();
    return dailyChallenges;
}

void DailyChallengeParser::ProcessData() {
    List<DailyChallengeDataRaw> list;
    const auto& settings = data.DailyChallengeSettingsRaw;
    for (const auto& entry : data.ChallengeList) {
        DailyChallengeDataRaw raw;
        raw.name = entry.Name;
        raw.localizationKey = entry.Name;
        raw.unlockKey = entry.Unlock;
        raw.completeIn = entry.CompleteIn;
        raw.difficulty = settings.Difficulty;
        raw.rewardKey = settings.Reward;
        raw.category = entry.Category;
        raw.completionType = entry.CompletionType;
        raw.conditions = entry.If;
        // A target that is not a whole number above 0 would be reached by nothing or at once.
        if (raw.Target() < 1) {
            QelDebug::LogWarning("Challenge without a countable target left out. Name: " + raw.name);
            continue;
        }
        list.Add(std::move(raw));
    }
    dailyChallenges = std::move(list);
}

} // namespace DailyChallengeSystem
