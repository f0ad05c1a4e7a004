#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>

class Label;
class Image;
class Button;
class HorizontalLayoutGroup;

namespace Scripts::MilestoneSystem {

/// The cuisine milestone meter: the cuisine's name and picture, the stage, the completed levels against the current
/// milestone, a fill bar and the milestone's chest. On the hub and the power-up selection screen it draws the count
/// as it is; in the status popup of a milestone just reached it counts up to it and then starts the chest.
class MilestoneUIHandler : public Component {
public:
    enum class MilestoneTooltip : std::int32_t { InProgress = 0, Completed = 1 };

    struct RewardUIItem {
        Ref<Object> RewardObject;
        Ref<Image> RewardImage;
        Ref<Label> RewardAmountText;
        RECORD(RewardUIItem, RewardObject, RewardImage, RewardAmountText)
    };

    MilestoneTooltip tooltipState = MilestoneTooltip::InProgress;
    Ref<Object> MilestoneProgressionUI;
    Ref<Label> MilestoneStagesProgressText;
    Ref<Label> MilestoneLevelProgressText;
    Ref<Label> CuisineNameText;
    Ref<Image> CuisineImage;
    Ref<Image> MilestoneRewardImage;
    Ref<Image> MilestoneProgressionFill;
    Ref<Object> MilestonesTick;
    /// The cuisine tooltip while the cuisine is in progress, and once it is completed.
    Ref<Object> MilestoneProgressTooltip;
    Ref<Object> MilestoneInteractiveDialogueTooltip;
    /// The cuisine tooltip in use: one of the two above once a cuisine tooltip was shown.
    Ref<Object> MilestoneCuisineTooltip;
    Ref<Object> MilestoneRewardTooltip;
    Ref<HorizontalLayoutGroup> MilestoneRewardUIPanel;
    Ref<Label> MilestoneCuisineTooltipText;
    bool IsTooltipsEnabled = true;
    Ref<Object> persistentTooltip;
    int currentLevel = 0;
    int totalLevels = 0;
    Ref<Image> DialogueBoxImage;
    std::string MainDialogueSprite, AltDialogueSprite;
    std::string AltProgressFillSprite;
    /// Shown while a later cuisine than this one has been reached: it travels there.
    Ref<Button> CompletionGoButton;
    /// Catches taps beside a shown tooltip, and only then.
    Ref<Image> TooltipTrigger;
    /// Indexed by world number × 4 + cuisine number, both from 0.
    List<std::string> CuisineImages;
    List<std::string> CuisineKeys;
    /// By chest variant.
    List<std::string> MilestoneRewardChestSprites;
    List<RewardUIItem> RewardUiItems;

    void SetMilestoneMeter();
    void SetMilestoneProgressionUI(int mVal, float offset);
    void SetRewardSprites();
    void SetMilestoneRewardDialogueBox();
    /// This cuisine lies before the latest one the player reached.
    bool GetGoButtonState();
    /// The cuisine tooltip; `icon` picks the main bubble on the hub, else the other one.
    void ShowMilestoneTooltip(bool icon);
    void ForceCuisineTooltip() { ShowMilestoneTooltip(false); }
    void ShowMilestoneRewardTooltip();
    void SetMilestoneCuisineTooltipBox(const Ref<Label>& text, int curr, int next);
    void EnableTooltip(const Ref<Object>& go);
    void DisableTooltip();
    /// Travels to the latest cuisine reached.
    void GoToCurrentCuisine();
    /// Travels to the first cuisine of the first world.
    void OpenDefaultCuisine();
    void RewardSequence();
    /// The translation of `key`, filled with `param1` and `param2` where it has their places and they are not -1.
    static std::string GetTranslation(const std::string& key, int param1 = -1, int param2 = -1);
    /// A life time as its non-zero day, hour and minute parts: 3600 s reads "1h ", 5400 s "1h 30m".
    static std::string LifeTimeText(int seconds);

    AUTHORED(MilestoneUIHandler, tooltipState, MilestoneProgressionUI, MilestoneStagesProgressText,
             MilestoneLevelProgressText, CuisineNameText, CuisineImage, MilestoneRewardImage, MilestoneProgressionFill,
             MilestonesTick, MilestoneProgressTooltip, MilestoneInteractiveDialogueTooltip, MilestoneCuisineTooltip,
             MilestoneRewardTooltip, MilestoneRewardUIPanel, MilestoneCuisineTooltipText, IsTooltipsEnabled,
             DialogueBoxImage, MainDialogueSprite, AltDialogueSprite, AltProgressFillSprite, CompletionGoButton,
             TooltipTrigger, CuisineImages, CuisineKeys, MilestoneRewardChestSprites, RewardUiItems)
    FIELD_MARKS(MilestoneUIHandler, Sprite(MainDialogueSprite), Sprite(AltDialogueSprite),
                Sprite(AltProgressFillSprite), Sprite(CuisineImages), Sprite(MilestoneRewardChestSprites))
    OPERATIONS(MilestoneUIHandler, ShowMilestoneTooltip, ForceCuisineTooltip, ShowMilestoneRewardTooltip,
               DisableTooltip, GoToCurrentCuisine, OpenDefaultCuisine, RewardSequence)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CompletedCuisineTooltip();
    void TravelTo(int world, int cuisine);
    void SetTrigger(bool on);
    Routine CountUp(int start, int target, int index, int count);
    void Refresh();

    /// The meter counts up to the milestone just reached, after a level.
    bool countingUp = false;
};

} // namespace Scripts::MilestoneSystem
