#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/remote/records/RAdRecords.h"

#include <optional>
#include <string>

class Label;
class Image;
class CanvasGroup;
class Slider;
class AdVideoPlayer;

namespace Pantrova {

/// One card of the reward-streak ladder.
class StreakReward : public Component {
public:
    Ref<CanvasGroup> CompletedState;
    Ref<::Image> Icon;
    Ref<::Image> Image;
    Ref<Label> Count;
    Ref<Object> WatchNow;
    Ref<Object> Watch;

    AUTHORED(StreakReward, CompletedState, Icon, Image, Count, WatchNow, Watch)
};

/// The reward-streak screen: a set of rewards drawn from the remote list and kept in the save, one card per video
/// of a cycle of the screen's capped ad button. Each video grants the card of the button's new count. The cycle
/// ends with the video that brings the count to the placement's `maxAdsPerCycle`: that video grants its own card,
/// and a new set is drawn once the countdown of the cap has run out.
class RewardStreakAdScreenController : public Component {
public:
    static constexpr const char* rewardSetKey = "Streak_Set_Key";
    static constexpr const char* rewardResetKey = "Streak_Reset_Key";

    Ref<Label> coinText, gemText, bankNotesText, lifeText, lifeTimerText;
    Ref<Label> statusText;
    Ref<Object> statusObject;
    Ref<Image> coinIcon;
    Ref<Slider> progressionScrollbar;
    Ref<AdVideoPlayer> adVideoPlayer;
    List<Ref<CanvasGroup>> CompletedMileStones;
    List<Ref<StreakReward>> StreakRewards;
    List<Ref<Object>> locks;
    std::string gemSprite;
    List<std::string> worldCoins;
    Ref<Object> unlimitedLifeSymbol;
    Ref<Object> gemTarget, bankNotesTarget, coinTarget, lifeTarget, powerupTarget;

    /// The drawn set, or none when the remote list holds no set.
    std::optional<GameRemoteData::StreakAdReward> streakAdReward;

    void OnVideoComplete();
    void OnVideoClosed();
    void OnVideoFailed();
    void Close();
    void Refresh(bool performTween);
    std::optional<GameRemoteData::StreakAdReward> GetStreakAdRewards();
    void SetStatus(float remainingTime);
    void LifeUpdate(const std::string& lifeText, const std::string& timerText, bool isUnlimitedLifeOn,
                    const std::string& unlimitedTimerText);
    /// The cards earned in the cycle as the ladder shows them: all of them once the cycle has ended.
    int ShownCount() const;

    AUTHORED(RewardStreakAdScreenController, coinText, gemText, bankNotesText, lifeText, lifeTimerText, statusText,
             statusObject, coinIcon, progressionScrollbar, adVideoPlayer, CompletedMileStones, StreakRewards, locks,
             gemSprite, worldCoins, unlimitedLifeSymbol, gemTarget, bankNotesTarget, coinTarget, lifeTarget,
             powerupTarget)
    OPERATIONS(RewardStreakAdScreenController, OnVideoComplete, OnVideoClosed, OnVideoFailed, Close)

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine StartSequence();
    int CycleLength() const;
    void FlyVFX(int index);
    void FireAdEvent(const std::string& eventName);
    ListenerId lifeListener{};
    /// The running sequence; a new one replaces it, while the counters' count-ups go on.
    RoutineHandle sequence;
};

} // namespace Pantrova
