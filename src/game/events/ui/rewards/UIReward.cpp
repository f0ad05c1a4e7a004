/*
 * Binds rewards to rows: AddRewards copies each reward into a model, and each row then sets its
 * icon and amount from it.
 */
#include "game/events/ui/rewards/UIReward.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/store/common/PlayerReach.h"

REGISTER(Pantrova::EventSystem::UIReward)
REGISTER(Pantrova::EventSystem::UIRewardList)

namespace Pantrova::EventSystem {

using RewardFramework::RewardType;

std::string UIReward::IconOf(const RewardFramework::RewardItem& item) {
    // Only coins, boosters and power-ups pass val2 on to choose the sprite; the other types look
    // theirs up with 0.
    const int kind =
        item.type == RewardType::Coin || item.type == RewardType::Booster || item.type == RewardType::Powerup
            ? item.val2
            : 0;
    return StoreReach::RewardSprite(static_cast<int>(item.type), kind);
}

void UIReward::InitializeControls() {
    if (ItemIcon) {
        auto icon = IconOf(*model);
        // When no sprite is found, the row keeps the icon it already has.
        if (!icon.empty()) ItemIcon->SetSprite(icon);
    }
    if (ItemQuantity) ItemQuantity->SetText(model->ToStringCustom(false));
    // Binding hides the tick, so a tick for a collected row has to be shown after the row is
    // bound.
    if (TickMarkIcon) TickMarkIcon->object().SetActive(false);
}

List<Ref<UIReward>> UIRewardList::AddRewards(const List<RewardFramework::RewardItem>& items) {
    List<Shared<RewardModel>> models;
    for (const auto& item : items)
        models.push_back(MakeShared<RewardModel>(item));
    return AddChildren(models);
}

} // namespace Pantrova::EventSystem
