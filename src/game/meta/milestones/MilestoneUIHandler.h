#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>

class Label;
class Image;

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
    Ref<Object> MilestoneRewardTooltip;
    bool IsTooltipsEnabled = true;
    Ref<Object> persistentTooltip;
    int currentLevel = 0;
    int totalLevels = 0;
    std::string AltProgressFillSprite;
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
    void ShowMilestoneRewardTooltip();
    void EnableTooltip(const Ref<Object>& go);
    void DisableTooltip();
    void RewardSequence();
    /// A life time as its non-zero day, hour and minute parts: 3600 s reads "1h ", 5400 s "1h 30m".
    static std::string LifeTimeText(int seconds);

    AUTHORED(MilestoneUIHandler, tooltipState, MilestoneProgressionUI, MilestoneStagesProgressText,
             MilestoneLevelProgressText, CuisineNameText, CuisineImage, MilestoneRewardImage, MilestoneProgressionFill,
             MilestonesTick, MilestoneRewardTooltip, IsTooltipsEnabled, AltProgressFillSprite, CuisineImages,
             CuisineKeys, MilestoneRewardChestSprites, RewardUiItems)
    OPERATIONS(MilestoneUIHandler, ShowMilestoneRewardTooltip, DisableTooltip, RewardSequence)

private:
    Routine CountUp(int start, int target, int index, int count);
    void Refresh();
};

} // namespace Scripts::MilestoneSystem
