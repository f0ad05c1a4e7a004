/*
 * Writes one reward's icon, amount and description key into the slot's widgets, skipping widgets
 * that are not set.
 */
#include "game/store/rewards/RewardSlot.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/tooltips/Tooltip.h"

REGISTER(RewardFramework::RewardSlot)

namespace RewardFramework {

void RewardSlot::SetRewardSlot(const std::string& sprite, const std::string& text) {
    if (iconImage) iconImage->SetSprite(sprite);
    if (textComp) textComp->SetText(text);
}

// The key is kept in the slot even without a tooltip.
void RewardSlot::SetLocaizationTextBasedOnRewardType(const std::string& key) {
    descriptionKey = key;
    if (tooltip) tooltip->localizationKey = key;
}

} // namespace RewardFramework
