/*
 * Sells the pass of the current event and shows what it brings. The EventPass functions look up
 * the price tier, start the purchase and record its success; the offer popup uses them and gets
 * the outcome back through the purchase listener, then raises an event for the next step. The
 * popups that follow a purchase grant nothing themselves: they show rewards and raise static
 * events, with a `delegateDone` flag that lets a close without Collect still notify the listeners.
 */
#include "game/events/ui/UIEventPassPopups.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"
#include "game/avatar/screens/CostumeSetsForRewards.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/views/UIWidgets.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/events/EventManager.h"
#include "game/events/event_system/RewardRows.h"
#include "game/events/ui/UIReward.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/store/iap/IapService.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

REGISTER(Pantrova::EventSystem::UIEventKeyRewardsPopup)
REGISTER(Pantrova::EventSystem::UIEventPassRewardsPopup)
REGISTER(Pantrova::EventSystem::UIEvenPassCollectPopup)
REGISTER(Pantrova::EventSystem::UIEventLevelRewardInfoPopup)

namespace Pantrova::EventSystem {

using Customization::View::Layout::CostumeSetsForRewards;

using RewardFramework::RewardItem;
using RewardFramework::RewardType;

namespace {

void ClickSound() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

Ref<Kelvane::Popup::GlobalPopupController> GlobalPopups() {
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    return flow ? flow->_globalPopups : Ref<Kelvane::Popup::GlobalPopupController>();
}

// Callers take a null result to mean that the current event is not a pass event, and the same goes
// for the record below.
Shared<DideziviEventProgression> PassEvent() {
    return EventManager::CurrentEventProgression().As<DideziviEventProgression>();
}

Shared<DideziviPlayerProgression> PassRecord() {
    return EventManager::CurrentPlayerProgression().As<DideziviPlayerProgression>();
}

bool IsCostume(const RewardItem& item) {
    return item.type == RewardType::Global_Customization_Item;
}

void Log(const std::string& message) {
    QelDebug::Log("[EVENT] " + message);
}

} // namespace

namespace EventPass {

std::optional<KeyDetails> CurrentKey() {
    auto event = PassEvent();
    if (!event) return std::nullopt;
    // The tier is looked up by the days the event has run and returned as a copy, so popups can
    // keep it without holding on to the event.
    const KeyDetails* key = event->KeyPricingFor(EventManager::DaysOver);
    if (!key) return std::nullopt;
    return *key;
}

void Purchase(const KeyDetails& key) {
    auto record = PassRecord();
    if (!record) return;
    // The note says which record the pass belongs to, so that the store can record it without this popup.
    iap::PurchaseNote note = iap::IapService::NoteFor(key.KeyProductID);
    note.kind = iap::PurchaseKind::EventPass;
    note.eventProgressionID = record->name;
    iap::IapService::PurchaseProduct(key.KeyProductID, note);
}

// Builds the same note as Purchase, from the record current now. An empty list stands both for no
// pass record and for a store answer without a value, so callers can't tell these apart.
List<RewardItem> OnPurchased(const std::string& productID, bool currentLevelWon) {
    auto record = PassRecord();
    if (!record) return {};
    iap::PurchaseNote note = iap::IapService::NoteFor(productID);
    note.kind = iap::PurchaseKind::EventPass;
    note.eventProgressionID = record->name;
    return iap::IapService::RecordEventPass(note, currentLevelWon).value_or(List<RewardItem>{});
}

bool RefusedWithoutBackend(int costumeRewardsCount, const std::string& info) {
    // An offer without costumes is never refused here, even with no access token. With one costume
    // and an empty token the player gets the no-internet popup, `info` is logged as an event and
    // the caller must stop.
    if (costumeRewardsCount <= 0 || !com::tarvo::qel::server::common::ServiceConfig::ConnectAccessTokenValue().empty())
        return false;
    if (auto popups = GlobalPopups()) popups->ShowNoInternetPopup();
    QelTechEvents::FireEvent("Customization_OfferReward_NoInternet", info);
    return true;
}

void ShowPrice(const KeyDetails& key, const Ref<Label>& price, const Ref<Label>& slashPrice,
               const Ref<Tarvo::MVVM::UIBadgeView>& badge) {
    if (badge) badge->SetCount(key.KeyPriceDropPercent);
    auto product = iap::IapService::GetProductDataById(key.KeyProductID);
    auto slash = iap::IapService::GetProductDataById(key.KeyProductSlashID);
    if (slashPrice) {
        // The struck-through label is hidden when its product is unknown, while the normal price
        // label just keeps the text it had.
        slashPrice->ObjectRef()->SetActive(slash.has_value());
        if (slash) slashPrice->SetText(slash->CurrencyCodePrice());
    }
    if (price && product) price->SetText(product->CurrencyCodePrice());
}

} // namespace EventPass

// ---- the pass offer ----

void UIEventKeyRewardsPopup::OnEnable() {
    showrewards.clear();
    failureWatch = FailureWatch::None;
    auto event = PassEvent();
    if (!event || !PassRecord()) return;
    // From level 5 on the offer lists the pass purchase rewards in scrolling rows. Below that the
    // generic list is left alone, and the special rewards of the complete event serve only to find
    // the costumes to show.
    if (EventManager::CurrentLevel() >= 5) {
        rewards = event->GetPassPurchaseRewards().value_or(List<RewardItem>{});
        showrewards = generateDisplayList(rewards);
        if (GetButton) GetButton->ObjectRef()->SetActive(true);
        if (EventRewardList) EventRewardList->Clear();
        if (EventPassGenericReward) EventPassGenericReward->SetActive(true);
        if (ScrollArrows) ScrollArrows->SetActive(true);
        if (EventPassDefaultReward) EventPassDefaultReward->SetActive(false);
        List<RewardItem> rows;
        // Costumes get their own panels in ShowCostumes, so they are left out of the rows and of
        // the count given to the effect.
        for (const auto& row : showrewards)
            if (!IsCostume(row)) rows.Add(row);
        if (EventRewardVFX) EventRewardVFX->totalItemCount = rows.Count();
        if (EventRewardList) EventRewardList->AddChildren(RewardModels(rows));
    } else {
        rewards = event->GetSpecialRewardsForCompleteEvent();
        showrewards = generateDisplayList(rewards);
    }
    // Has to come after `showrewards` is filled, because the routine reads that list one frame
    // later.
    StartRoutine(ShowCostumes());
    if (CoinsImages)
        CoinsImages->SetSprite(GameLink::GetCommonSpriteDirectory().GetNewRewardSprite(RewardType::Coin, 0));
    // Without a tier the price labels and `keyDetails` keep their earlier values.
    if (auto key = EventPass::CurrentKey()) {
        keyDetails = *key;
        EventPass::ShowPrice(keyDetails, keyPrice, keySlashPrice, DiscountBadgeRewardScreen);
        passIAPCostData = iap::IapService::GetProductDataById(keyDetails.KeyProductID);
        passIAPSlashCostData = iap::IapService::GetProductDataById(keyDetails.KeyProductSlashID);
    }
    EventPass::ListenForPurchases(Ref<UIEventKeyRewardsPopup>(this));
    Log("keyDetails.KeyProductID = " + keyDetails.KeyProductID);
    Log("keyDetails.KeyProductSlashID = " + keyDetails.KeyProductSlashID);
    Log("-IAPCostData-");
}

Routine UIEventKeyRewardsPopup::ShowCostumes() {
    auto facade = DataProvider::instance.TryGet();
    // A missing configuration is only logged; the costumes are shown all the same.
    if (!facade || !facade->remoteDataHandler || !facade->remoteDataHandler->GetPlayerCustomizationConfigData())
        QelDebug::LogError("failed to get constume load delay from remote");
    co_await WaitFrame();
    costumeRewardsCount = 0;
    for (const auto& row : showrewards) {
        if (!IsCostume(row)) continue;
        // There are two panels, so a second costume and any after it share the second one.
        auto panel = costumeRewardsCount == 0 ? GlobalCustomisationCostume_01 : GlobalCustomisationCostume_02;
        // Counted before the panel is tested, so the total is the number of costumes offered, not
        // of panels found. BuyPass relies on it to decide whether the backend is required.
        ++costumeRewardsCount;
        if (!panel) continue;
        panel->SetActive(true);
        // The costume view is created under the second child, so a panel with fewer than two
        // children is shown without one.
        if (panel->ChildCount() < 2) continue;
        if (auto view = CostumeSetsForRewards::Create(panel->Child(1))) {
            view->ObjectRef()->transform().localScale = Vec3::One();
            // The number passed rises with each costume: the count is already raised here, so the
            // first gets 21 + 1 - 1 = 21 and the second 22.
            view->OnShowCostumeSetsAsRewards(row.valID, row.val3, false, 21 + costumeRewardsCount - 1, true, false);
        }
    }
}

void UIEventKeyRewardsPopup::BuyPass() {
    ClickSound();
    // Checked before the button is disabled, so that a refused tap leaves it usable for another
    // try.
    if (EventPass::RefusedWithoutBackend(costumeRewardsCount, "Event_LS_PassBuy")) return;
    if (GetButton) GetButton->interactable = false;
    if (!PassEvent()) return;
    Log("key product ID: " + keyDetails.KeyProductID);
    EventPass::Purchase(keyDetails);
    if (IAPFeedbackScreen) IAPFeedbackScreen->SetActive(true);
}

void UIEventKeyRewardsPopup::OnPurchaseSuccess(const std::string& productID) {
    if (IAPFeedbackScreen) IAPFeedbackScreen->SetActive(false);
    Log("key product ID (purchase successful): " + productID);
    // The pass is recorded before `OnPassPurchase` is raised, so listeners that move on to the
    // reward popup find it in place.
    EventPass::OnPurchased(productID);
    AnalyticsMediator::Fire_FT_Special_Key_Purchase_Event(EventManager::CurrentLevel(), productID);
    OnPassPurchase.Invoke();
    if (GetButton) GetButton->interactable = true;
}

void UIEventKeyRewardsPopup::OnPurchaseFailed(const std::string&) {
    if (IAPFeedbackScreen) IAPFeedbackScreen->SetActive(false);
    Ref<UIEventKeyRewardsPopup> self(this);
    // Buy comes back once the failure popup is dismissed, however it goes.
    if (auto popups = GlobalPopups())
        popups->ShowIapFailedPopup([self](int) {
            if (self && self->GetButton) self->GetButton->interactable = true;
            if (self) self->failureWatch = FailureWatch::None;
        });
    // Arms Update as a second way to bring the button back, for a failure popup that goes away
    // without calling the callback above.
    failureWatch = FailureWatch::WaitForPopup;
}

void UIEventKeyRewardsPopup::Update() {
    if (failureWatch == FailureWatch::None) return;
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    if (!flow || !GetButton) return;
    const bool failureOnTop = flow->mActivePopupRef() && flow->mActivePopupRef() == flow->iapFailedPopup;
    // Two stages are needed because the failure popup may not be on top in the first frame.
    // Testing only for its absence would enable the button before the popup appeared; so it must
    // first be seen on top, and only its disappearance after that counts as dismissal.
    if (failureWatch == FailureWatch::WaitForPopup) {
        if (failureOnTop && !GetButton->interactable) failureWatch = FailureWatch::WaitForDismissal;
    } else if (!failureOnTop && !GetButton->interactable) {
        GetButton->interactable = true;
        failureWatch = FailureWatch::None;
    }
}

void UIEventKeyRewardsPopup::ClosePassScreen() {
    ClickSound();
    if (popup) popup->CancelPopUp();
}

// ---- the pass rewards ----

void UIEventPassRewardsPopup::OnEnable() {
    Showrewards.clear();
    if (PassEvent() && PassRecord()) {
        // The type is written with its namespace because this class has a member called
        // `RewardItem` that hides the short name.
        rewards = PassEvent()->GetPassPurchaseRewards().value_or(List<RewardFramework::RewardItem>{});
        Showrewards = generateDisplayList(rewards);
        if (EventRewardList) {
            EventRewardList->Clear();
            auto rows = EventRewardList->AddChildren(RewardModels(Showrewards));
            // `k` rises only for rows that have a costume view and a model, so those rows get 22,
            // 23 and so on without gaps, whatever other rows lie between them.
            int k = 0;
            for (const auto& row : rows)
                if (row && row->costumeSetsForRewards && row->model)
                    row->costumeSetsForRewards->OnShowCostumeSetsAsRewards(row->model->valID, row->model->val3, true,
                                                                           22 + k++, true, true);
        }
        if (EventRewardVFX) EventRewardVFX->isLevelRewardPopup = true;
    }
    delegateDone = false;
    if (passObject) passObject->SetActive(true);
}

void UIEventPassRewardsPopup::CollectButtonOnRewardPass() {
    // At level 0 the reward stage is skipped: the button on the pass artwork collects and closes
    // directly.
    if (EventManager::CurrentLevel() == 0) {
        Collect();
        return;
    }
    ShowRewardsUI();
}

void UIEventPassRewardsPopup::ShowRewardsUI() {
    if (passObject) passObject->SetActive(false);
    if (RewardItem) RewardItem->SetActive(true);
    if (rewardScreenCollectButton) rewardScreenCollectButton->SetActive(true);
}

void UIEventPassRewardsPopup::Collect() {
    ClickSound();
    // Keeps `OnCollectPassRewards` to one call per showing, however often Collect is pressed and
    // whether or not OnDisable follows.
    if (!delegateDone) {
        delegateDone = true;
        OnCollectPassRewards.Invoke();
    }
    if (EventManager::CurrentLevel() == 0) {
        ClosePassRewardsPopUp();
        return;
    }
    // Above level 0 the popup stays open here; only the animator is told to go on, and the close
    // comes through ClosePassRewardsPopUp.
    if (valentinePassRewardPopUp) valentinePassRewardPopUp->SetBool("TopHUDIn", true);
}

void UIEventPassRewardsPopup::ClosePassRewardsPopUp() {
    OnPassRewardPopUpClose.Invoke();
    if (auto flow = Kelvane::Popup::VxPopupFlow::Instance()) flow->CancelTopmostPopUp();
}

void UIEventPassRewardsPopup::OnDisable() {
    // A showing that ends uncollected raises both events here, in the order a collected one at
    // level 0 would, so listeners are not left waiting.
    if (!delegateDone) {
        delegateDone = true;
        OnCollectPassRewards.Invoke();
        OnPassRewardPopUpClose.Invoke();
    }
}

// ---- the small pass popup ----

void UIEvenPassCollectPopup::OnEnable() {
    delegateDone = false;
}

void UIEvenPassCollectPopup::Collect() {
    ClickSound();
    OnCollectPass.Invoke();
    // Set before the popup is cancelled, since the close disables it and OnDisable would otherwise
    // raise the event a second time.
    delegateDone = true;
    if (auto flow = Kelvane::Popup::VxPopupFlow::Instance()) flow->CancelTopmostPopUp();
}

void UIEvenPassCollectPopup::OnDisable() {
    if (!delegateDone) OnCollectPass.Invoke();
}

// ---- the pass info ----

void UIEventLevelRewardInfoPopup::OpenHalloweenPassScreen() {
    // This popup is cancelled before the next one is shown; without a popup flow it just closes.
    if (popup) popup->CancelPopUp();
    if (auto flow = Kelvane::Popup::VxPopupFlow::Instance()) flow->ShowPopup(flow->eventPassPurchasedPopup);
}

void UIEventLevelRewardInfoPopup::Close() {
    if (popup) popup->CancelPopUp();
}

} // namespace Pantrova::EventSystem
