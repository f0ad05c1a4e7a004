#pragma once
#include "game/core/remote/records/RLevelData.h"
#include "game/kitchen/level/RunTimeLevelData.h"

#include <functional>

/// What one showing of the continue offer asks and gives. The price comes from the sub-goal-fail entry of the
/// attempt number (the larger of the two fail counts); the grace shown is that of the main-goal-fail entry for
/// the main-goal fail count, because that is the grace a continue grants.
struct GoalNotMetOffer {
    using CostLookup = std::function<GameRemoteData::AttemptCount(int retryCount)>;

    int attempt = 0;
    int retryCost = 0;
    int graceExtraTime = 0;
    int graceExtraCustomers = 0;

    static GoalNotMetOffer For(const LevelNotCompletedData& data, const CostLookup& mainGoalFailCost,
                               const CostLookup& subGoalFailCost);
};

/// How a goal ended, as a result row shows it.
struct GoalRowResult {
    int reached = 0;
    bool countsShown = true;
    bool complete = false;

    /// The main goal: reached (never below 0) against its target.
    static GoalRowResult Main(int finalCount, int requiredCount);
    /// A sub-goal or tertiary goal: positive goals count up to their target, the others are limits that the
    /// reached count must stay below, and only positive goals show their counts.
    static GoalRowResult Side(GOALTYPE type, int finalCount, int requiredCount);
    /// One, two or three rows by the goals the level has.
    static int RowCount(const LevelNotCompletedData& data);
};

/// The decision of one showing of the continue offer. Once a continue or the final give-up press is accepted,
/// every later press of that showing is refused: the popup's buttons stay live during its exit animation, and a
/// second tap must neither charge nor resume again.
class GoalNotMetDecision {
public:
    enum class ClosePress { Ignored, Warned, Closed };

    /// A new showing: nothing is decided and the first give-up press warns.
    void Begin();
    bool IsDecided() const { return decided; }
    /// Accepts a continue (gems or video); false when this showing is already decided.
    bool TryAcceptContinue();
    /// Outside live events a player without unlimited lives needs two presses (warning, then close), with
    /// unlimited lives one; inside live events the first press always warns.
    ClosePress PressClose(bool insideEvent, bool unlimitedLivesOn);

private:
    bool decided = false;
    bool closeClicked = true;
};

/// Replay on the level-failed screen needs a life, except outside live events while unlimited lives are on, as
/// on the hub's Play and the pause screen's replay.
bool ReplayNeedsLowLifePopup(int lives, bool insideEvent, bool unlimitedLivesOn);
