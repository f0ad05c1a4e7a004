#pragma once
#include "game/core/persistence/GameData.h"

namespace com::tarvo::qel::server::core {

class AsyncLoginController;

/// The decision between the downloaded cloud copy and the local save, once per download.
///
/// A login that is not silent takes the cloud copy. A silent one asks the player when the saves differ by a
/// threshold or the cloud copy has more purchases or a pending forced update; otherwise it decides alone. A local
/// save without gems and levels never overwrites a cloud copy that has progress: the cloud copy wins.
class CloudDataCompare {
public:
    struct Figures {
        int gems = 0;
        int bankNotes = 0;
        int levels = 0;
        int purchases = 0;
    };
    enum class Outcome { Cloud, Local, Ask };

    static void Decide(AsyncLoginController& controller, GameData cloud);
    /// The silent rule alone; `cloudFirst` is H: more purchases in the cloud or a pending forced update.
    static Outcome SilentOutcome(const Figures& local, const Figures& cloud, bool forceUpdate);

    /// The comparison popup's choices, after their confirmation.
    static void ChooseLocal(AsyncLoginController& controller);
    static void ChooseCloud(AsyncLoginController& controller);

    /// The comparison waits for the player's choice.
    static inline bool isAwaitingChoice = false;

    /// The analytics of a choice, sent when it is made, before its confirmation.
    static void SendChoiceAnalytics(const char* choice);

private:
    static Figures LocalFigures();
    static Figures CloudFigures();
};

} // namespace com::tarvo::qel::server::core
