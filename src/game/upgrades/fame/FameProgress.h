#pragma once
#include "base/Containers.h"

#include <optional>
#include <string>

namespace UI {

/// What the delivery screen's fame bar shows, over the cuisine's fame thresholds (absolute fame values; level 1
/// before the first, one level more for each reached). Gains land one at a time from the list of increases; the
/// bar stops at each threshold until its reward is collected.
class FameProgress {
public:
    FameProgress(List<int> thresholds, int fame, int level, int required);

    /// A fame effect landed: the next entry of the increases is added to the target, and is what the "+N" label
    /// shows. With no entry left, nothing is added and the answer is 0.
    int Land(const List<int>& increases);
    /// The bar may run on to that fame (a resumed level-up, or the real fame once every show has played).
    void RunTo(int fame);

    /// Where the bar's run ends now: the target, or the next threshold when that comes first.
    int RunEnd() const;
    /// The bar has arrived at RunEnd.
    void Arrive();
    /// The bar stands at a threshold whose reward waits.
    bool LevelUpPending() const { return !Full() && required > 0 && fame >= required; }
    /// The reward of the level being left is collected: the bar goes on from the threshold in the next level.
    void Collect();

    /// The pending level-up entry while the bar stands at a threshold or has farther to run than it shows:
    /// fame shown, level shown, fame needed, fame to run to. Empty when nothing remains to be shown.
    std::optional<std::string> PendingEntry() const;
    /// Reads a pending level-up entry; nothing when it does not hold four numbers.
    static std::optional<FameProgress> FromEntry(List<int> thresholds, const std::string& entry);

    bool Full() const { return level > thresholds.Count(); }
    int Fame() const { return fame; }
    int Level() const { return level; }
    int Required() const { return required; }
    int Target() const { return target; }
    int LandedCount() const { return landed; }
    /// The fame needed to leave a level; 0 once the last level is reached.
    static int RequiredFor(const List<int>& thresholds, int level);

private:
    List<int> thresholds;
    int fame = 0;
    int level = 1;
    int required = 0;
    int target = 0;
    int landed = 0;
};

} // namespace UI
