/*
 * Moves a fame bar from threshold to threshold: landed gains push the target out, Arrive brings
 * the bar to RunEnd, and Collect opens the next level.
 */
#include "game/upgrades/fame/FameProgress.h"

#include "base/Text.h"

#include <algorithm>

namespace UI {

FameProgress::FameProgress(List<int> thresholds_, int fame_, int level_, int required_)
    : thresholds(std::move(thresholds_)), fame(fame_), level(std::max(1, level_)), required(required_), target(fame_) {}

int FameProgress::RequiredFor(const List<int>& thresholds, int level) {
    return level >= 1 && level <= thresholds.Count() ? thresholds[level - 1] : 0;
}

int FameProgress::Land(const List<int>& increases) {
    if (landed >= increases.Count()) return 0;
    int gain = increases[landed++];
    target += gain;
    return gain;
}

void FameProgress::RunTo(int value) {
    target = std::max(target, value);
}

// With fame 80, 100 required and a target of 130, the run ends at 100. After Collect the next
// threshold applies, say 250, and the run ends at 130.
int FameProgress::RunEnd() const {
    if (Full() || required <= 0) return target;
    return std::min(target, std::max(fame, required));
}

void FameProgress::Arrive() {
    fame = std::max(fame, RunEnd());
}

void FameProgress::Collect() {
    if (!LevelUpPending()) return;
    fame = required;
    ++level;
    required = RequiredFor(thresholds, level);
}

std::optional<std::string> FameProgress::PendingEntry() const {
    if (!LevelUpPending() && target <= fame) return std::nullopt;
    return ToText(fame) + "/" + ToText(level) + "/" + ToText(required) + "/" + ToText(target);
}

// Reads PendingEntry's order, so "80/1/100/130" resumes at fame 80, level 1, with 100 required and
// target 130. RunTo never pulls the target below the fame shown.
std::optional<FameProgress> FameProgress::FromEntry(List<int> thresholds, const std::string& entry) {
    auto parts = Split(entry, '/');
    int values[4] = {};
    if (parts.size() != 4) return std::nullopt;
    for (int i = 0; i < 4; ++i)
        if (!TryParseInt(parts[i], values[i])) return std::nullopt;
    FameProgress progress(std::move(thresholds), values[0], values[1], values[2]);
    progress.RunTo(values[3]);
    return progress;
}

} // namespace UI
