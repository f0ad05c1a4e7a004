#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/store/rewards/RewardItem.h"
#include "game/upgrades/fame/FameProgress.h"

#include <optional>
#include <string>

class Image;
class Label;
namespace RewardFramework {
class RewardContainer;
struct RewardCollection;
} // namespace RewardFramework
namespace GameEventData {
struct KitchenUpgradeData;
struct DecorUpgradeData;
} // namespace GameEventData

namespace UI {

/// The restaurant with a fame header, after upgrades were delivered or decor bought: the post-upgrade shows
/// play (the camera visits each item), each one's fame flies to the bar, and a bar that reaches a fame
/// threshold opens the level-up page, whose collect grants the level's chest. The pending level-up is kept in
/// the preferences until its chest is granted, and rewritten or deleted in the same save as the grant, so a
/// chest is paid once wherever the game is left. Ends on the restaurant hub.
class DeliveryScreenController : public Component {
public:
    /// A fame effect landed on the bar.
    void UpdateFameData();
    /// Every post-upgrade show has played.
    void FameRewardFireEventsCompleted();
    void OnCollectButtonClick();

    Ref<Object> fameVFXTarget;
    Ref<Object> fameVFXOrigin;
    std::string fameFlyTemplate = "ui/upgrades/FameFly";
    Ref<Label> fameLevel;
    Ref<Label> fameCountRatio;
    Ref<Image> lightFameFg;
    Ref<Image> fameFg;
    Ref<Object> fameIcon;
    Ref<Object> addFameParent;
    float addFameRise = 90;
    std::string fameFillAudio = "coin";
    Ref<Object> levelUpPage;
    Ref<Image> blackBarBg;
    Ref<Label> levelUpTitle;
    Ref<Label> rewardsPageFameValue;
    Ref<RewardFramework::RewardContainer> fameRewardsContainer;
    Ref<Object> yourPrizeText;
    Ref<Label> kitchenSpecificDescription;
    Ref<Object> collectButton;
    List<std::string> keyforDescription{List<std::string>{"QEL_FAME_C1", "QEL_FAME_C2", "QEL_FAME_C3", "QEL_FAME_C4",
                                                          "QEL_FAME_C5", "QEL_FAME_C6", "QEL_FAME_C7", "QEL_FAME_C8"}};
    /// Seconds of a bar run from one landing.
    float barSeconds = 0.25f;

    bool LevelUpShown() const { return isShowLevelUp; }
    const FameProgress* Progress() const { return progress ? &*progress : nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDataOnStart();
    void QueueExit();
    void SetShows();
    void KitchenShow(const GameEventData::KitchenUpgradeData& data, std::function<void()> done);
    void FlyFame(int fame);
    void ShowBar();
    void ShowFloatingGain(int gain);
    void RunBar(float seconds);
    void OnBarArrived();
    Routine OpeningRoutine();
    Routine OpenLevelUpPage();
    Routine AfterCollect();
    Routine CloseAfterShows();
    /// The chest's analytics: the reward collection, "Chest_Collected" with its coins and gems, and the fame
    /// reward.
    static void SendRewardAnalyticsData(const List<RewardFramework::RewardItem>& rewards);
    void SavePending();
    void Finish();
    std::string Translate(const std::string& key) const;

    std::optional<FameProgress> progress;
    List<int> increases;
    int shownFame = 0;
    bool isShowLevelUp = false;
    bool barRunning = false;
    bool showsEnded = false;
    bool finished = false;
    List<int> pendingFlights;
    std::string chestName;

public:
    AUTHORED(DeliveryScreenController, fameVFXTarget, fameVFXOrigin, fameFlyTemplate, fameLevel, fameCountRatio,
             lightFameFg, fameFg, fameIcon, addFameParent, addFameRise, fameFillAudio, levelUpPage, blackBarBg,
             levelUpTitle, rewardsPageFameValue, fameRewardsContainer, yourPrizeText, kitchenSpecificDescription,
             collectButton, keyforDescription, barSeconds)
    OPERATIONS(DeliveryScreenController, OnCollectButtonClick)
};

} // namespace UI
