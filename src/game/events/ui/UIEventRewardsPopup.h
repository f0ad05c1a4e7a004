#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Maths.h"
#include "base/Reflect.h"
#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"
#include "game/events/EventSchedule.h"
#include "game/store/rewards/RewardCollection.h"

#include <functional>
#include <string>

class Animator;
class Button;
class CanvasGroup;
class UIRewardVFX;

namespace Kelvane::Popup {
class Popup1Btn;
}

namespace Pantrova::EventSystem {

class UIRewardList;

/// The rewards of a won level of a pass event: the free column and the pass column. Without the pass the pass
/// column lists the special rewards of every level so far and the pass can be bought here; with it, this level's
/// special rewards come with the free ones. Collect grants; closing fades out, tells the event screen and goes
/// back to it. The back key never closes it, and a showing that ends without Collect grants what is left.
class UIEventRewardsPopup : public Component {
public:
    /// Raised once per showing when the popup closes; the event screen applies the won level.
    static inline Event<> OnCollectRewards;

    /// The quantity colours of the two columns.
    static constexpr Color FreeQuantityColor{6 / 255.f, 107 / 255.f, 189 / 255.f, 1};
    static constexpr Color PassQuantityColor{202 / 255.f, 52 / 255.f, 100 / 255.f, 1};

    Ref<UIRewardList> FreeRewardList;
    Ref<UIRewardList> PassRewardList1, PassRewardList2, PassRewardList3, PassRewardList4, PassRewardList5,
        PassRewardList6, PassRewardList7;
    List<RewardFramework::RewardItem> passRewards, showPassRewards;
    Ref<UIRewardVFX> EventRewardVFX;
    bool delegateDone = false;
    Ref<Kelvane::Popup::Popup1Btn> popup;
    Ref<Animator> valentineRewardScreen;
    Ref<CanvasGroup> canvasGroup;
    Tween fadeTween;
    Ref<Object> BottomObj;
    Ref<Object> GlobalCustomizationReward01, GlobalCustomizationReward02;
    Ref<Button> FreeButton, BuyPassButton, CommonCollectRewardButton;
    RewardFramework::RewardCollection rc;
    std::string collectRewardAudio;
    KeyDetails keyDetails;
    Ref<Object> IAPFeedbackScreen;
    int costumeRewardsCount = 0;

    /// The pass layout for that many non-costume pass rows: 2 to 7 rows have their own, any other count the first.
    static int LayoutFor(int rows);
    /// The pass layouts in order, as set (unset ones are empty).
    List<Ref<UIRewardList>> PassLists() const;

    void Collect();
    void BuyPass();
    void CloseRewardScreen();
    void OnPurchaseSuccess(const std::string& productID);
    void OnPurchaseFailed(const std::string& productID);

    AUTHORED(UIEventRewardsPopup, FreeRewardList, PassRewardList1, PassRewardList2, PassRewardList3, PassRewardList4,
             PassRewardList5, PassRewardList6, PassRewardList7, EventRewardVFX, popup, valentineRewardScreen,
             canvasGroup, BottomObj, GlobalCustomizationReward01, GlobalCustomizationReward02, FreeButton,
             BuyPassButton, CommonCollectRewardButton, collectRewardAudio, IAPFeedbackScreen)
    FIELD_MARKS(UIEventRewardsPopup, Sound(collectRewardAudio))
    OPERATIONS(UIEventRewardsPopup, Collect, BuyPass, CloseRewardScreen)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void FadeEffect(float target, float seconds, std::function<void()> onEnd);
    void Fadeout();
    void SetBackKeyCloses(bool closes);
    /// Grants what `rc` still holds and empties it.
    void GrantLeft();
    bool closing = false;
};

} // namespace Pantrova::EventSystem
