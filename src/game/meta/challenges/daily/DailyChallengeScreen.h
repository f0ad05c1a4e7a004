#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Maths.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/meta/challenges/daily/DailyChallengeData.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

#include <string>

class Button;
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
class RectTransform;

namespace RewardFramework {
class RewardContainer;
}

namespace DailyChallengeSystem {

class DailyChallengeScreenController;
class DailyChallengeMilestoneManager;
class DailyChallengeSystemManager;

/// One slot's card: the challenge's name, icon, bar and count, its reward and the buttons its status allows (play
/// and reroll while active, collect when ready), or the finished face once collected. A challenge that became
/// ready during the last level replays that progress before the collect button shows.
class DailyChallengePanel : public Component {
public:
    Ref<Object> RerollObject;
    Ref<Object> comeLaterPanel;
    Ref<Object> TickMark;
    Ref<Object> detailPanel;
    Ref<Label> nameLoc;
    Ref<Label> completeTextLoc;
    Ref<Label> countText;
    Ref<Object> completeButtonGO;
    Ref<Object> collectButtonGO;
    Ref<Image> fillFGRectTrans;
    Ref<RewardFramework::RewardContainer> rewardContainer;
    Ref<Object> cheatButtons;
    Ref<Label> cheatText;
    Ref<ParticleSystem> cardVFX;
    Ref<Image> questSpecificIcon;
    Ref<Image> questSpecificIconTwo;
    /// The price label and icon of the reroll button, and the pill behind them.
    Ref<Label> rerollCostLabel;
    Ref<Image> rerollCostIcon;
    Ref<Image> rerollCostBack;

    void Init(const Ref<DailyChallengeScreenController>& screen, int index);
    void FillData();
    void Complete();
    void Collect(bool isForced);
    void CollectTap() { Collect(false); }
    void Reroll();
    void UpdateRerollCost(int rerollCount, const std::string& difficulty);
    void PlayChangeCardVFX();
    void TryForceCollect();
    bool ForceCollectAvaliable() const { return _status == DailyChallengeStatus::ReadyToClaim; }
    void CheatAdd();
    void CheatReset();

    int Index() const { return _index; }
    DailyChallengeStatus Status() const { return _status; }
    const RerollCost& Cost() const { return _rerollCost; }
    /// The bar as shown, 0 .. 1.
    float Fill() const;

    AUTHORED(DailyChallengePanel, RerollObject, comeLaterPanel, TickMark, detailPanel, nameLoc, completeTextLoc,
             countText, completeButtonGO, collectButtonGO, fillFGRectTrans, rewardContainer, cheatButtons, cheatText,
             cardVFX, questSpecificIcon, questSpecificIconTwo, rerollCostLabel, rerollCostIcon, rerollCostBack)
    OPERATIONS(DailyChallengePanel, Complete, CollectTap, Reroll, CheatAdd, CheatReset)

private:
    void FillActiveQuest(const DailyChallengeUIData& data);
    Routine ReadySequence(DailyChallengeUIData data);
    void SetFill(float value);
    void ShowRerollCost();

    Ref<DailyChallengeScreenController> _screenController;
    int _index = 0;
    RerollCost _rerollCost;
    RewardFramework::DailyQuestRewardCollection _reward;
    std::string _completeIn;
    DailyChallengeStatus _status = DailyChallengeStatus::None;
    RoutineHandle readySequence;
};

/// The screen of the day's challenges, on the hub and on the world map: a card per slot, the countdown to the
/// next day, the counters and the milestone strip. The day rolls over here: its timer ticks only while the screen
/// is open, so a day that ended while it was closed rolls over when it next opens.
class DailyChallengeScreenController : public Component {
public:
    static constexpr const char* _timerName = "DailyChallengeTimer";

    Ref<Label> goldText, gemText, bankNotesText;
    Ref<Image> CoinHUDImage;
    Ref<DailyChallengeMilestoneManager> milestoneManager;
    List<Ref<DailyChallengePanel>> panels;
    Ref<Label> timerText, tutorialTimerText;
    Ref<Object> cheatButtons;
    Ref<CanvasGroup> mainCanvas;
    VFX::FlyVFXSettings coinVFX, gemVFX, bankVFX, powerup_boosterVFX, lifeVFX;
    Ref<Object> coinFlyTarget, gemFlyTarget, bankNotesFlyTarget, playbuttonTarget;
    Ref<RectTransform> topHud, botHud;

    bool freeReRollInProgress = false;
    int _indexForReroll = 0;
    bool vfxInProgress = false;
    List<int> forceindex;
    bool isCompleteButtonTapped = false;
    float slotGapTime = 0.25f;
    float slotAnimTime = 0.3f;

    void InfoButtonTap();
    void Close();
    void CheatResetAll();
    void TryRerollChallenge(int index);
    void Complete(int index, const std::string& completeIn);
    /// A card's collect: everything the collect changes is granted and saved at once; the flights, the milestone
    /// and the next card only show it.
    void Collect(int index, const RewardFramework::DailyQuestRewardCollection& reward, Vec3 position, bool isForced);
    void NewQuest(int index, bool isTimerReset, bool allowVFX);
    void NewDayCards();
    void RerollChallenge();
    void ReRollPopUpCallBack();
    void GiveRewards(const RewardFramework::DailyQuestRewardCollection& reward);
    void SetCardStatus(int index, const RewardFramework::DailyQuestRewardCollection& reward);
    void MileStoneVFX(const RewardFramework::DailyQuestRewardCollection& reward, Vec3 position);
    Routine StartCollectVFXSequence(RewardFramework::DailyQuestRewardCollection reward, Vec3 position,
                                    std::function<void()> action);
    void PlayFlyVFX(Vec3 position, const RewardFramework::DailyQuestRewardCollection& reward);
    VFX::FlyVFXSettings* GetVFXObject(RewardFramework::RewardType type);
    void SetUpHUdAccordingToRewards(const RewardFramework::DailyQuestRewardCollection& reward);
    void ResetHud();
    void TimerUpdateCallback(const std::string& text, float remaining);
    void TimerCompleteCallback(const std::string& name, const std::string& group, float remaining);
    void OnCoinsUpdatedCallback();
    void OnGemsUpdatedCallback();
    void OnBankNotesUpdatedCallback();

    AUTHORED(DailyChallengeScreenController, goldText, gemText, bankNotesText, CoinHUDImage, milestoneManager, panels,
             timerText, tutorialTimerText, cheatButtons, mainCanvas, coinVFX, gemVFX, bankVFX, powerup_boosterVFX,
             lifeVFX, coinFlyTarget, gemFlyTarget, bankNotesFlyTarget, playbuttonTarget, topHud, botHud)
    OPERATIONS(DailyChallengeScreenController, InfoButtonTap, Close, CheatResetAll)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine EntryAnimation();
    Routine MilestoneTour();
    Routine CollectCoRo(int index, RewardFramework::DailyQuestRewardCollection reward, Vec3 position);
    Routine NewQuestWait(int index, float delay);
    Routine MilestoneRoutine(RewardFramework::DailyQuestRewardCollection reward, Vec3 position);
    void SetUpTimer();
    void RefreshCounters();
    void FillAll();
    /// Every card's swap price, read again from the free swaps left today and its quest's difficulty.
    void ShowRerollCosts();
    bool QuestsDone() const;
    ListenerId timerListener = 0;
    bool listening = false;
    /// The counters keep their numbers while a collect's reward is on its way to them.
    bool countersHeld = false;
};

} // namespace DailyChallengeSystem
