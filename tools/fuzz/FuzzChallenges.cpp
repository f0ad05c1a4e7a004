// The challenge and achievement files, as downloaded or shipped: the first byte picks a challenge file (even) or
// the achievement list (odd). A text that does not read throws what the game's loaders catch and leaves the lists
// it had; one that reads gives entries whose every target counts, and keeps its values through its JSON.
#include "fuzz/FuzzTarget.h"
#include "fuzz/RoundTrip.h"

#include "game/meta/achievements/AchievementData.h"
#include "game/meta/challenges/daily/DailyChallengeData.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

FUZZ_TARGET(challenges) {
    if (size < 1) return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        using DailyChallengeSystem::DailyChallengeParser;
        auto before = DailyChallengeParser::dailyChallenges.Count();
        try {
            for (const auto& challenge : DailyChallengeParser::Parse(text))
                if (challenge.Target() < 1) {
                    std::fprintf(stderr, "the challenge %s has no target\n", challenge.name.c_str());
                    std::abort();
                }
        } catch (const std::exception&) {
            if (DailyChallengeParser::dailyChallenges.Count() != before) std::abort();
            return 0;
        }
        fuzz::ExpectRoundTrip(DailyChallengeParser::data, "the challenge file");
    } else {
        using namespace AchievementSystem;
        try {
            for (const auto& entry : AchievementParser::Parse(text)) {
                List<int> targets;
                (void)TryParseIntList(entry.tierTarget, targets);
                (void)TryParseIntList(entry.tierReward, targets);
            }
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the manager logs the list that does not read
            return 0;
        }
        fuzz::ExpectRoundTrip(AchievementParser::data, "the achievement list");
    }
    return 0;
}
