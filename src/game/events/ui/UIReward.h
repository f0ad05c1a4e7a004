#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/foundation/views/UIListViewModel.h"
#include "game/store/rewards/RewardItem.h"

#include <string>

namespace Customization::View::Layout {
class CostumeSetsForRewards;
}

class Image;
class Label;
class Animator;

namespace Pantrova::EventSystem {

/// One reward as a row view sees it.
struct RewardItemModel : Tarvo::MVVM::IViewModel, RewardFramework::RewardItem {
    RewardItemModel() = default;
    explicit RewardItemModel(const RewardFramework::RewardItem& item) : RewardFramework::RewardItem(item) {}
};

/// Rows for a list of rewards, in order.
List<Shared<RewardItemModel>> RewardModels(const List<RewardFramework::RewardItem>& items);

/// One reward row of the event popups and level items: its icon and amount. A costume reward hides the row's
/// own look and shows the costume on the chef above it.
class UIReward : public Tarvo::MVVM::UIViewModelOf<RewardItemModel> {
public:
    Ref<Image> ItemIcon;
    Ref<Label> ItemQuantity;
    Ref<Image> TickMarkIcon;
    /// The costume view of a costume reward.
    Ref<Customization::View::Layout::CostumeSetsForRewards> costumeSetsForRewards;

    AUTHORED(UIReward, ItemIcon, ItemQuantity, TickMarkIcon)

protected:
    void InitializeControls() override;
};

/// A list of reward rows, with the currency counters and fly targets of its popup. `preLayoutChildren` are
/// rows placed in the layout itself, which the level reward popup binds in place.
class UIRewardList : public Tarvo::MVVM::UIListViewModel<RewardItemModel, UIReward> {
public:
    Ref<Label> coinText, gemText, bankText;
    Ref<Object> coinTransform, gemTransform, bankTransform;
    List<Ref<UIReward>> preLayoutChildren;

    /// Flies each row's coins, gems or bank notes to their counter and counts the counter up.
    void PlayVFX();
    /// Every counter shows the current balance.
    void ShowBalances();

    AUTHORED(UIRewardList, m_Content, m_Template, coinText, gemText, bankText, coinTransform, gemTransform,
             bankTransform, preLayoutChildren)
    OPERATIONS(UIRewardList, PlayVFX)

protected:
    void ListOf() override {}
    void OnEnable() override;
};

} // namespace Pantrova::EventSystem

/// The reveal, fly and count-up of an event reward popup: the rows appear one by one, then the collect button;
/// collecting flies each reward to its counter, counts the counters up and slides the head-up display away.
/// The popups fill `EventRewardList` and set the flags before this component starts.
class UIRewardVFX : public Component {
public:
    Ref<Label> coinText, gemText, bankNotesText;
    Ref<Object> coinTransform, gemTransform, bankTransform;
    Ref<Object> playerProfileTransform;
    float delayRewardsDisplay = 0.7f;
    float DurationFlyVFX = 1.25f;
    Ref<Object> collectButton;
    int totalItemCount = 0;
    bool isPassPurchased = false;
    bool isLevelRewardPopup = false;
    Ref<Animator> valentineRewardScreen;
    Ref<Animator> buttonAnimator;
    Ref<Pantrova::EventSystem::UIRewardList> EventRewardList;
    Ref<Pantrova::EventSystem::UIRewardList> PassRewardList1, PassRewardList2, PassRewardList3, PassRewardList4,
        PassRewardList5, PassRewardList6, PassRewardList7;
    List<Ref<Object>> costumeRewardsList;
    bool triggerShowRewardOnStart = true;
    std::string rewardChestOpenAudio;
    Ref<Object> _playButton;
    Ref<Object> _powerUpTransform;

    void SetCollectButtonActive(bool isbuttonActive);
    /// Shows or hides one row without changing the layout: its own image, its icon and its amount.
    void SetActive(const Ref<Pantrova::EventSystem::UIReward>& item, bool status);
    void PlayRewardAnimation(const Ref<Pantrova::EventSystem::UIReward>& item);
    void StartButtonWobble();
    /// Flies the rows (and, with the pass, the pass rows) to their counters, then counts the counters up.
    void PlayRewardTrailVFX();
    /// The flight of one row; nothing for a reward without a counter.
    void PlayVFX(const Ref<Pantrova::EventSystem::UIReward>& item);
    /// The pass layouts in order, those that are set.
    List<Ref<Pantrova::EventSystem::UIRewardList>> PassLists() const;

    AUTHORED(UIRewardVFX, coinText, gemText, bankNotesText, coinTransform, gemTransform, bankTransform,
             playerProfileTransform, delayRewardsDisplay, DurationFlyVFX, collectButton, valentineRewardScreen,
             buttonAnimator, EventRewardList, PassRewardList1, PassRewardList2, PassRewardList3, PassRewardList4,
             PassRewardList5, PassRewardList6, PassRewardList7, costumeRewardsList, triggerShowRewardOnStart,
             rewardChestOpenAudio, _playButton, _powerUpTransform)
    FIELD_MARKS(UIRewardVFX, Required(EventRewardList), Sound(rewardChestOpenAudio))
    OPERATIONS(UIRewardVFX, PlayRewardTrailVFX)

protected:
    void OnEnable() override;
    void Start() override;

private:
    Routine DelayedShowRewardItem();
    Routine PlayRewardIncrementEffect();
    void SetRewardCollectUIVFX(const Ref<Pantrova::EventSystem::UIRewardList>& list);
    void ShowBalances();
    /// The costume's pieces fly to the chef of the popup, on the fly-effect canvas.
    void FlyCostume(const Ref<Customization::View::Layout::CostumeSetsForRewards>& costume);
};
