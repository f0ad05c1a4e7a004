#pragma once
#include "engine/scene/Object.h"
#include "game/store/rewards/RewardItem.h"

#include <string>

class Label;
class Image;
class CanvasGroup;
class Tooltip;
namespace Customization::View::Layout {
class CostumeSetsForRewards;
}

namespace RewardFramework {

/// One shown reward of a reward container: its icon, its amount and its description key.
class RewardSlot : public Component {
public:
    Ref<Label> textComp;
    Ref<Image> iconImage;
    Ref<Image> BgImg;
    Ref<CanvasGroup> canvasGroup;
    /// Optional: its key follows the reward's description.
    Ref<Tooltip> tooltip;

    RewardType pRewardType = RewardType::None;
    RewardItem pRewardItem;
    /// The key of the reward's description, for the slot's tooltip.
    std::string descriptionKey;
    /// The costume shown in a costume slot.
    Ref<Customization::View::Layout::CostumeSetsForRewards> costumeSetsForRewards;

    void SetRewardSlot(const std::string& sprite, const std::string& text);
    void SetLocaizationTextBasedOnRewardType(const std::string& key);

    AUTHORED(RewardSlot, textComp, iconImage, BgImg, canvasGroup, tooltip)
};

} // namespace RewardFramework
