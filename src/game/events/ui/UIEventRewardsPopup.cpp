/*
 * Shows the rewards of a level in the event, free ones beside those of the pass, and grants them.
 * OnEnable fills the lists and puts what is owed into `rc.list`; GrantLeft empties that list
 * exactly once, whether Collect, a disable or an application quit gets there first. A pass bought
 * from here is recorded and granted through EventPass, apart from `rc.list`. Closing fades the
 * popup out, raises `OnCollectRewards` and, after a won level, returns to the event screen.
 */
#include "game/events/ui/UIEventRewardsPopup.h"

#include "engine/animation/animator/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/screens/CostumeSetsForRewards.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/events/EventManager.h"
#include "game/events/event_system/RewardRows.h"
#include "game/events/ui/UIEventPassPopups.h"
#include "game/events/ui/UIReward.h"
#include "game/kitchen/level/GameManager.h"
#include "game/store/iap/IapService.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

REGISTER(Pantrova::EventSystem::UIEventRewardsPopup)

namespace Pantrova::EventSystem {

using Customization::View::Layout::CostumeSetsForRewards;

using RewardFramework::RewardItem;
using RewardFramework::RewardType;

namespace {

void Log(const std::string& message) {
    QelDebug::Log("[EVENT] " + message);
}

// Switches the button's whole object on or off, not just whether it can be pressed; a null
// reference is ignored, as in the overload below.
void Show(const Ref<Button>& button, bool shown) {
    if (button) button->ObjectRef()->SetActive(shown);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Colour(const List<Ref<UIReward>>& rows, Color color) {
    for (const auto& row : rows)
        if (row && row->ItemQuantity) row->ItemQuantity->color = color;
}

bool IsCostume(const RewardItem& item) {
    return item.type == RewardType::Global_Customization_Item;
}

} // namespace

int UIEventRewardsPopup::LayoutFor(int rows) {
    // Layouts exist for one to seven rows and anything else falls back to the first: 5 gives 5,
    // while 0, 1 and 8 all give 1. The result is therefore always a valid position in PassLists
    // once 1 is subtracted.
    return rows >= 2 && rows <= 7 ? rows : 1;
}

List<Ref<UIRewardList>> UIEventRewardsPopup::PassLists() const {
    // The order matters: the list at index i is the layout for i + 1 rows.
    return {PassRewardList1, PassRewardList2, PassRewardList3, PassRewardList4,
            PassRewardList5, PassRewardList6, PassRewardList7};
}

void UIEventRewardsPopup::OnEnable() {
    closing = false;
    auto event = EventManager::CurrentEventProgression().As<DideziviEventProgression>();
    auto record = EventManager::CurrentPlayerProgression().As<DideziviPlayerProgression>();
    if (event && record) {
        const bool purchased = record->KeyPurchased;
        const int level = EventManager::CurrentLevel();
        Show(FreeButton, !purchased);
        Show(BuyPassButton, !purchased);
        Show(CommonCollectRewardButton, purchased);

        if (FreeRewardList) FreeRewardList->Clear();
        auto lists = PassLists();
        for (int i = 0; i < lists.Count(); ++i)
            if (lists[i]) {
                if (i == 0)
                    lists[i]->Reset();
                else
                    lists[i]->Clear();
            }
        Show(GlobalCustomizationReward01, false);
        Show(GlobalCustomizationReward02, false);

        auto free = event->GetLevelCompleteRewards(level, false);
        if (FreeRewardList) Colour(FreeRewardList->AddChildren(RewardModels(free)), FreeQuantityColor);

        // With the pass, only this level's special reward is due. Without it, the popup shows the
        // special rewards up to this level, as what buying now would bring.
        passRewards = purchased ? event->GetSpecialReward(level) : event->GetSpecialRewardsTillLevel(level);
        showPassRewards = generateDisplayList(passRewards);
        int costumesMet = 0;
        for (const auto& reward : passRewards)
            if (IsCostume(reward))
                Show(costumesMet++ == 0 ? GlobalCustomizationReward01 : GlobalCustomizationReward02, true);

        if (PassRewardList2) PassRewardList2->ObjectRef()->SetActive(false);
        List<RewardItem> rows;
        costumeRewardsCount = 0;
        for (const auto& row : showPassRewards) {
            // Costumes are drawn in the slots and kept out of `rows`, so they don't affect which
            // layout is chosen. The first is passed 21 + 0 = 21, the second 22; the count also
            // tells BuyPass whether the backend is needed.
            if (IsCostume(row)) {
                auto slot = costumeRewardsCount == 0 ? GlobalCustomizationReward01 : GlobalCustomizationReward02;
                if (auto view = slot ? CostumeSetsForRewards::Create(slot) : Ref<CostumeSetsForRewards>())
                    view->OnShowCostumeSetsAsRewards(row.valID, row.val3, false, 21 + costumeRewardsCount, true, false);
                ++costumeRewardsCount;
                continue;
            }
            rows.Add(row);
        }

        // Each layout shows its own number of rows; with more rows than its views, those that fit are shown and
        // every row is still granted.
        const int layout = LayoutFor(rows.Count());
        for (int i = 0; i < lists.Count(); ++i)
            if (lists[i] && i != layout - 1) lists[i]->ObjectRef()->SetActive(false);
        if (auto chosen = lists[layout - 1]) {
            chosen->ObjectRef()->SetActive(true);
            auto models = RewardModels(rows);
            // Models and views are cut to the same length. With 9 rows the first layout is chosen,
            // and if it holds 4 views only the first 4 models are bound.
            const int fits = std::min<int>(models.Count(), chosen->preLayoutChildren.Count());
            models.resize(fits);
            List<Ref<UIReward>> views(chosen->preLayoutChildren.begin(), chosen->preLayoutChildren.begin() + fits);
            // All views are hidden before binding, so that those left without a model don't show
            // through.
            for (const auto& view : chosen->preLayoutChildren)
                if (view) view->ObjectRef()->SetActive(false);
            auto bound = chosen->SetChildrens(models, views);
            Colour(bound, PassQuantityColor);
            for (const auto& view : bound)
                if (view->ItemQuantity) view->ItemQuantity->SetText(view->ItemQuantity->text);
        }

        // This is what GrantLeft will hand out. Pass rewards go in only if the pass was already
        // owned, and from the full list, so costumes and rows that did not fit are included.
        rc.list = free;
        if (purchased) rc.list.AddRange(showPassRewards);
        if (EventRewardVFX) {
            EventRewardVFX->totalItemCount = rc.list.Count();
            EventRewardVFX->isPassPurchased = purchased;
            EventRewardVFX->isLevelRewardPopup = true;
        }

        if (auto key = EventPass::CurrentKey()) keyDetails = *key;
        EventPass::ListenForPurchases(Ref<UIEventRewardsPopup>(this));
    }
    delegateDone = false;
    // The back key never closes this popup: a close that way would skip the collection and the way back.
    SetBackKeyCloses(false);
    // Starts fully transparent, so the half-second fade to 1 is seen from the beginning.
    if (canvasGroup) canvasGroup->alpha = 0;
    FadeEffect(1, 0.5f, {});
}

void UIEventRewardsPopup::SetBackKeyCloses(bool closes) {
    if (auto ui = GetComponent<Kelvane::Popup::PopupUI>()) ui->SetDeviceBackButtonCancel(closes);
}

void UIEventRewardsPopup::FadeEffect(float target, float seconds, std::function<void()> onEnd) {
    // With nothing to fade, the end action runs at once; Fadeout depends on it to close the popup
    // and leave the screen.
    if (!canvasGroup) {
        if (onEnd) onEnd();
        return;
    }
    // A close during the fade-in would otherwise leave two tweens driving the same alpha in
    // opposite directions.
    if (fadeTween.IsActive()) fadeTween.Kill();
    fadeTween = Tween::Fade(Ref<Component>(canvasGroup), target, seconds);
    if (onEnd) fadeTween.OnComplete(std::move(onEnd));
}

void UIEventRewardsPopup::GrantLeft() {
    if (rc.list.empty()) return;
    // The list is copied and emptied before the grant, so a call that arrives during or after it
    // finds nothing left and can't grant twice.
    auto left = rc;
    rc.list.clear();
    // Each reward is reported as sourced just before its own grant, so that its balances are those around it.
    RewardFramework::RewardHandler::GiveRewardsReported(left, EventManager::RewardLocation, EventManager::RewardSource,
                                                        "carnivalrewards");
}

void UIEventRewardsPopup::Collect() {
    if (auto audio = AudioController::instance.TryGet()) {
        if (!collectRewardAudio.empty()) audio->PlaySFX(collectRewardAudio, 1);
        audio->PlayClickSound();
    }
    Show(FreeButton, false);
    if (EventRewardVFX && EventRewardVFX->collectButton) EventRewardVFX->collectButton->SetActive(false);
    // Looked up before GrantLeft, which empties the list.
    const bool powerUp = std::any_of(rc.list.begin(), rc.list.end(),
                                     [](const RewardItem& item) { return item.type == RewardType::Powerup; });
    if (powerUp && BottomObj) BottomObj->SetActive(true);
    GrantLeft();
    // Collect does not close the popup; it only moves the animator on, and the close goes through
    // CloseRewardScreen.
    if (valentineRewardScreen) valentineRewardScreen->SetBool("TopHUDIn", true);
}

void UIEventRewardsPopup::BuyPass() {
    Log("BUYING THE PASS");
    Log("key product ID: " + keyDetails.KeyProductID);
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    // The refusal comes first, so neither the purchase nor the feedback screen starts when
    // costumes are offered without a backend token.
    if (EventPass::RefusedWithoutBackend(costumeRewardsCount, "Event_LC_PassBuy")) return;
    if (!EventManager::CurrentEventProgression().As<DideziviEventProgression>()) return;
    EventPass::Purchase(keyDetails);
    Show(IAPFeedbackScreen, true);
}

// Swaps the free and buy buttons for the common collect button. `rc.list` is deliberately not
// extended with the pass rewards: the purchase has granted them, and adding them would grant them
// again on Collect.
void UIEventRewardsPopup::OnPurchaseSuccess(const std::string& productID) {
    Log("key product ID (purchase successful): " + productID);
    Show(IAPFeedbackScreen, false);
    Show(FreeButton, false);
    Show(BuyPassButton, false);
    Show(CommonCollectRewardButton, true);
    // The pass and the special rewards of the levels up to this one are recorded, granted and saved now; the
    // popup only shows them, and Collect grants the free rewards.
    EventPass::OnPurchased(productID, true);
    if (EventRewardVFX) EventRewardVFX->isPassPurchased = true;
    AnalyticsMediator::Fire_FT_Special_Key_Purchase_Event(EventManager::CurrentLevel(), productID);
}

// The buttons were not touched by BuyPass, so nothing has to be restored and the callback stays
// empty.
void UIEventRewardsPopup::OnPurchaseFailed(const std::string&) {
    Log("purchase of event pass was unsuccessful");
    Show(IAPFeedbackScreen, false);
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    if (flow && flow->_globalPopups) flow->_globalPopups->ShowIapFailedPopup([](int) {});
}

void UIEventRewardsPopup::CloseRewardScreen() {
    // The fade takes half a second, during which a second press would start the whole close again.
    if (closing) return;
    closing = true;
    Fadeout();
}

void UIEventRewardsPopup::Fadeout() {
    // The shared dim and the costume slots are switched off at once instead of fading along with
    // the popup.
    if (auto flow = Kelvane::Popup::VxPopupFlow::Instance())
        if (auto dim = flow->SharedBackground()) dim->ObjectRef()->SetActive(false);
    Show(GlobalCustomizationReward01, false);
    Show(GlobalCustomizationReward02, false);
    Ref<UIEventRewardsPopup> self(this);
    FadeEffect(0, 0.5f, [self] {
        // The popup may be gone before the fade ends, so the callback holds a reference and tests
        // it.
        if (!self) return;
        if (self->popup) self->popup->CancelPopUp();
        // Cancelling the popup can bring OnDisable in first, and that raises the same event; the
        // flag lets only one of them do so.
        if (!self->delegateDone) {
            self->delegateDone = true;
            OnCollectRewards.Invoke();
        }
        EventManager::isResultScreen = false;
        auto record = EventManager::CurrentPlayerProgression();
        // Read after the listeners have run, so it sees any change they made to the record.
        // Without a won level the screen and camera stay as they are.
        if (record && record->isLevelWon) {
            if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) flow->SwitchToScreen(flow->gameEventScreen);
            if (auto game = GameManager::instance.TryGet()) game->SetCameraToRestaurant();
        }
    });
}

void UIEventRewardsPopup::OnDisable() {
    if (fadeTween.IsActive()) fadeTween.Kill();
    // A showing that ends without Collect still grants what it showed as won.
    GrantLeft();
    // Comes after the grant, so listeners find the rewards already given even when the popup was
    // closed from elsewhere.
    if (!delegateDone) {
        delegateDone = true;
        OnCollectRewards.Invoke();
    }
}

void UIEventRewardsPopup::OnApplicationQuit() {
    // Quitting before Collect must not lose the rewards; if the popup is disabled as well, the
    // emptied list keeps the second call from granting.
    GrantLeft();
}

} // namespace Pantrova::EventSystem
