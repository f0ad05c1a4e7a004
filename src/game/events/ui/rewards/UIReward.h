#pragma once
#include "base/Containers.h"
#include "game/core/foundation/views/UIListViewModel.h"
#include "game/store/rewards/RewardItem.h"

class Image;
class Label;
class RectTransform;

namespace Pantrova::EventSystem {

/// A reward as the event's reward views bind it.
struct RewardModel : RewardFramework::RewardItem, Tarvo::MVVM::IViewModel {
    RewardModel() = default;
    explicit RewardModel(const RewardFramework::RewardItem& item) : RewardFramework::RewardItem(item) {}
};

/// One reward row of the event screens and popups: the reward's icon and amount.
class UIReward : public Tarvo::MVVM::UIViewModelOf<RewardModel> {
public:
    Ref<Image> ItemIcon;
    Ref<Label> ItemQuantity;
    /// The tick on a collected row; optional.
    Ref<Image> TickMarkIcon;

    /// The icon of a reward kind, as the shop and the wheel show it.
    static std::string IconOf(const RewardFramework::RewardItem& item);

    AUTHORED(UIReward, ItemIcon, ItemQuantity, TickMarkIcon)

protected:
    void InitializeControls() override;
};

/// A list of reward rows, one per reward, copied from the row template; the counters and fly targets are for the
/// popups that fly the rewards home.
class UIRewardList : public Tarvo::MVVM::UIListViewModel<RewardModel, UIReward> {
public:
    Ref<Label> coinText;
    Ref<Label> gemText;
    Ref<Label> bankText;
    Ref<RectTransform> coinTransform;
    Ref<RectTransform> gemTransform;
    Ref<RectTransform> bankTransform;
    /// Rows placed in the layout, bound in place by a popup.
    List<Ref<UIReward>> preLayoutChildren;

    /// One row per reward, in order.
    List<Ref<UIReward>> AddRewards(const List<RewardFramework::RewardItem>& items);

    AUTHORED(UIRewardList, m_Content, m_Template, coinText, gemText, bankText, coinTransform, gemTransform,
             bankTransform, preLayoutChildren)

protected:
    void ListOf() override {}
};

} // namespace Pantrova::EventSystem
