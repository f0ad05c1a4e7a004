/*
 * Builds the in-game store's cards from the served slots, sells them, and grants what was bought.
 * Opening the store builds the cards once and later only refreshes counters and the wheel card. A
 * tap leads through BuyProduct to the purchase service, whose answer comes back to the success or
 * failure handler registered by Listen. The canClick flag spans that round trip, so one purchase
 * runs at a time. A success grants and saves the goods first, then lets the reward screen
 * celebrate, and ResetScreen ends the cycle. The screen and popup variants differ in how they
 * close and where the player returns to.
 */
#include "game/store/iap/IAPUiController.h"
#include "game/meta/spinwheel/SpinWheelRules.h"

#include <optional>

#include "base/Json.h"
#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/screens/PrimaryLayoutView.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/ads/AdRewardController.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/iap/IAPRewardScreenController.h"
#include "game/store/iap/IapService.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "platform/files/FileStore.h"

#include <algorithm>

REGISTER(UI::IAPUiController)
REGISTER(UI::GemStoreScreenController)
REGISTER(UI::GemStorePopupController)

namespace UI {

namespace {
using GameRemoteData::IapSlot;

std::string Translate(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

void PlayClick() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

// Gives an empty reference while no popup flow exists, so callers test the result before showing
// or hiding anything.
Ref<Kelvane::Popup::GlobalPopupController> GlobalPopups() {
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    return flow ? flow->_globalPopups : Ref<Kelvane::Popup::GlobalPopupController>();
}

/// The store client's price of a product, else the slot's own text.
std::string PriceOf(const std::string& productId, const std::string& fallback) {
    // An unknown product and a product with an empty price both end in the fallback, so a card has
    // a price text even before the store client has answered.
    auto data = iap::IapService::GetProductDataById(productId);
    auto price = data ? data->CurrencyCodePrice() : std::string();
    return price.empty() ? fallback : price;
}

} // namespace

// Lower cardPriority comes first. The sort is stable, so slots of equal priority keep their served
// order and the cards do not swap places between sessions.
List<IapSlot> IAPUiController::SortedSlots(const List<IapSlot>& slots, const std::string& section) {
    List<IapSlot> picked;
    for (const auto& slot : slots)
        if (slot.iapType == section) picked.Add(slot);
    StableSort(picked.begin(), picked.end(),
               [](const IapSlot& a, const IapSlot& b) { return a.cardPriority < b.cardPriority; });
    return picked;
}

// Shows whole hours from 3600 seconds up and whole minutes below that, with the remainder dropped:
// 7200 gives 2, 1800 gives 30. The unit comes only from the postfix, so the slot's postfix has to
// match the range its seconds fall in.
std::string IAPUiController::LifeText(int seconds, const std::string& postfix) {
    int amount = seconds >= 3600 ? seconds / 3600 : seconds / 60;
    return ToText(amount) + " " + postfix;
}

// Registers this store for the result of a purchase. Both callbacks test the reference before use,
// because a result can arrive after the store is gone.
void IAPUiController::Listen() {
    Ref<IAPUiController> self(this);
    iap::IapService::SetPurchaseListener(
        self,
        [self](const std::string& id) {
            if (self) self->OnPurchaseSuccessful(id);
        },
        [self](const std::string& id) {
            if (self) self->OnPurchaseFailed(id);
        });
}

void IAPUiController::OnEnable() {
    // The wheel card says what a spin costs now: a free spin taken since the store was built leaves it priced.
    if (!built)
        Build();
    else if (isSpinWheelAdded)
        SetSpinWheelButton();
    // Undoes the lock set by OnDisable, or by a purchase still unanswered when the store was left.
    canClick = true;
    if (auto link = GameLink::instance) link->DisableCameraInput();
    updateGemsText();
    if (coinText) coinText->SetText(ToText(StoreReach::Coins()));
    if (bankNotesText) bankNotesText->SetText(ToText(StoreReach::BankNotes()));
    if (CoinHUDImage) CoinHUDImage->SetSprite(StoreReach::Sprites().GetWorldCoinHUDImage());
    Listen();
}

void IAPUiController::OnDisable() {
    // The store stays the purchase listener after it closes, until another selling screen takes over.
    Listen();
    canClick = false;
    // Left with the back key while a purchase was being celebrated: the goods were granted before it began, so it
    // ends here, and the store opened again shows its cards instead of the overlay of the last purchase.
    if (rewardScreenController && rewardScreenController->ObjectRef()->ActiveSelf()) {
        // Abandon hands nothing back to the store, so ResetScreen will not run for this
        // celebration. PutRewardAway is therefore called here directly; it restores the card icons
        // without calling OnReset.
        rewardScreenController->Abandon();
        PutRewardAway();
    }
}

void IAPUiController::updateGemsText() {
    if (gemText) gemText->SetText(ToText(StoreReach::Gems()));
}

bool IAPUiController::IsSpinWheelUnlocked() const {
    // The wheel's settings as served, as the hub, the map and the wheel itself read them; without settings that name
    // an unlock level the wheel stays locked.
    auto unlock = SpinWheel::CurrentSettings().UnlockAt;
    return !unlock.empty() && DataProvider::instance->CheckUnlockWithLevelID(unlock);
}

// A spin counts as free while no wheel timer is running. Without a timer manager it also counts as
// free. The unlock level is not looked at here; SetSpinWheelButton combines the two.
bool IAPUiController::ShouldShowFreeSpinCta() {
    auto timers = TimerFramework::TimerManager::instance;
    return !timers || !timers->CheckTimerExists("SpinWheelTimer", "SpnWhlGrp");
}

// Sprite 0 is the locked look and sprite 1 the unlocked one, so the list needs at least two
// entries before it is used. A locked wheel does not advertise a free spin, even when no timer is
// running.
void IAPUiController::SetSpinWheelButton() {
    bool unlocked = IsSpinWheelUnlocked();
    bool free = unlocked && ShouldShowFreeSpinCta();
    if (SpinWheelButton && SpinWheelButtonSprites.Count() > 1)
        SpinWheelButton->SetSprite(SpinWheelButtonSprites[unlocked ? 1 : 0]);
    if (SpinWheelButtonText)
        SpinWheelButtonText->SetText(Translate(free ? "QEL_SpinWheel_RestaurantScreenTooltip_Free" : "IAPRoot_Spin"));
    if (SpinWheelCTAIcon) SpinWheelCTAIcon->SetActive(free);
}

// Copies the template under the parent and fills it from one slot. Optional parts are hidden first
// and shown only when the slot has data for them, so nothing left visible in the template shows
// through. The card is also added to iapCards, where a successful purchase finds it again by
// product id. withPowerUps is set for bundles and governs both the power-up places and the name
// tag.
Ref<InAppTab> IAPUiController::MakeCard(const Ref<Object>& cardTemplate, const IapSlot& slot, const Ref<Object>& parent,
                                        const List<ProductItemData>& icons, bool withPowerUps) {
    auto price = PriceOf(slot.productID, slot.cost);
    auto object = Instantiate(cardTemplate, parent);
    object->SetName(slot.productID);
    auto card = object->GetComponent<InAppTab>();
    card->_productID = slot.productID;
    card->owner = Ref<IAPUiController>(this);
    iapCards.Add(card);
    for (auto& item : card->bundlePowerups)
        if (item) item->ObjectRef()->SetActive(false);
    if (withPowerUps && card->powerUpGroup) {
        const auto& catalog = StoreReach::Powerups();
        // Entry j goes to place j, and the shorter list ends the loop. With four entries and three
        // places the fourth is not drawn, though OnPurchaseSuccessful still grants it. An entry
        // the catalog does not know leaves its place hidden, and later entries do not move up.
        for (int j = 0; j < slot.bundlePowerUp.Count() && j < card->bundlePowerups.Count(); ++j) {
            const auto& entry = slot.bundlePowerUp[j];
            // An entry with both types set counts as a power-up. OnPurchaseSuccessful tests them
            // in the same order, so the icon matches what is granted; keep the two in step.
            auto icon = entry.powerUpType != POWERUP::NA   ? catalog.GetPowerup(entry.powerUpType)
                        : entry.boosterType != BOOSTER::NA ? catalog.GetInGamePowerup(entry.boosterType)
                                                           : std::nullopt;
            if (!icon || !card->bundlePowerups[j]) continue;
            card->bundlePowerups[j]->SetIconAndCount(icon->powerupIcon, "x" + ToText(entry.count));
            card->bundlePowerups[j]->ObjectRef()->SetActive(true);
        }
    }
    if (card->_cost) card->_cost->SetText(price);
    if (card->_slashedCost) {
        card->_slashedCost->object().SetActive(false);
        // The struck-out price belongs to a product of its own, so it too can come from the store
        // client, with the slot's text as fallback.
        if (!slot.slashProductID.empty()) {
            card->_slashedCost->SetText(PriceOf(slot.slashProductID, slot.Slashedcost));
            card->_slashedCost->object().SetActive(true);
        }
    }
    card->nameTag.Hide();
    if (withPowerUps && !slot.nameTag.empty()) card->nameTag.Show(Translate(slot.nameTag));
    card->saleTag.Hide();
    card->discountPercentTag.Hide();
    if (!slot.discountPercentTag.empty())
        card->discountPercentTag.Show(slot.discountPercentTag + " " + Translate(slot.discountSuffixTag));
    card->bestTag.Hide();
    if (!slot.bestTag.empty()) {
        card->bestTag.Show(Translate(slot.bestTag));
        if (card->bestTag.root)
            if (auto image = card->bestTag.root->GetComponent<Image>())
                image->SetSprite(slot.TagType == GameRemoteData::BundleExtraTag::Purple ? purpleTag : blueTag);
    }
    card->lifeTag.Hide();
    if (slot.unlimitedLifeInSeconds > 0)
        card->lifeTag.Show(LifeText(slot.unlimitedLifeInSeconds, slot.unlimitedLifePostfix));
    // quantityType is an index into the icon list. A value outside the list leaves the icon that
    // the template came with.
    if (slot.quantityType >= 0 && slot.quantityType < icons.Count())
        icons[slot.quantityType].RefreshIcon(card->iconSkel);
    if (card->_gemsCount) card->_gemsCount->SetText(ToText(slot.gemAmount));
    object->transform().localScale = Vec3::One();
    object->SetActive(true);
    return card;
}

// Runs once per store, guarded by the built flag in OnEnable. The wheel card must be placed first,
// since it decides how many bundles fit on the first page. Without served data both slot lists
// stay empty and no slot cards are made.
void IAPUiController::Build() {
    built = true;
    IapGemSlots.clear();
    IapBundleSlots.clear();
    if (spinWheelIAP) {
        isSpinWheelAdded = true;
        spinWheelIAP->SetParent(FirstPageBundleSlotParent, false);
        spinWheelIAP->SetAsFirstSibling();
        spinWheelIAP->transform().localScale = Vec3::One();
        spinWheelIAP->SetActive(true);
        SetSpinWheelButton();
        if (auto tab = spinWheelIAP->GetComponent<InAppTab>()) tab->owner = Ref<IAPUiController>(this);
    }
    auto facade = DataProvider::instance;
    auto remote = facade && facade->remoteDataHandler ? facade->remoteDataHandler->GetIAPData() : nullptr;
    if (remote) {
        IapBundleSlots = SortedSlots(remote->IapSlots, "bundle");
        IapGemSlots = SortedSlots(remote->IapSlots, "gem");
    }
    // The wheel card takes one of three places. With the wheel and five bundles, cards 0 and 1
    // stay visible while 2 to 4 are hidden and wait in iapBundleMoreCards for openScrollPage.
    int firstPageBundles = isSpinWheelAdded ? 2 : 3;
    for (int i = 0; i < IapBundleSlots.Count(); ++i) {
        auto card = MakeCard(bundleIAP, IapBundleSlots[i], FirstPageBundleSlotParent, bundleProductItemData, true);
        _bundleLIst.Add(card);
        if (i >= firstPageBundles) {
            card->ObjectRef()->SetActive(false);
            iapBundleMoreCards.Add(card->ObjectRef());
        }
    }
    for (int i = 0; i < IapGemSlots.Count(); ++i) {
        auto card = MakeCard(gemIAP, IapGemSlots[i], FirstPageGemSlotParent, gemProductItemData, false);
        _gemList.Add(card);
        // Only the first gem card shows on the first page, moved to the front of its parent. The
        // others wait in iapGemMoreCards.
        if (i == 0) {
            card->ObjectRef()->SetAsFirstSibling();
        } else {
            card->ObjectRef()->SetActive(false);
            iapGemMoreCards.Add(card->ObjectRef());
        }
    }
    if (ScrollSlotParent) ScrollSlotParent->horizontal = false;
    if (ContinueIAP)
        if (auto tab = ContinueIAP->GetComponent<InAppTab>()) tab->owner = Ref<IAPUiController>(this);
    // Started after the surplus cards were hidden, because the animation picks its cards by
    // whether they are active.
    StartRoutine(EntryAnimation());
    if (rewardScreenController) rewardScreenController->ObjectRef()->SetActive(false);
}

// Brings the first page in card by card. Scrolling is switched off and set to the left end
// meanwhile; ContinueAnimation switches it on again.
Routine IAPUiController::EntryAnimation() {
    if (ScrollSlotParent) {
        ScrollSlotParent->SetEnabled(false);
        ScrollSlotParent->SetHorizontalNormalizedPosition(0);
    }
    // Every visible card is put into its zeroScale state before the first wait, otherwise later
    // cards would stand at full size until their turn came.
    for (auto* list : {&_bundleLIst, &_gemList})
        for (auto& card : *list)
            if (card->ObjectRef()->ActiveInHierarchy()) card->Play("zeroScale");
    for (auto& card : _bundleLIst) {
        if (!card->ObjectRef()->ActiveInHierarchy()) continue;
        co_await WaitRealSeconds(slotGapTime);
        card->Play("BundleItem_IN");
    }
    co_await WaitRealSeconds(slotGapTime);
    // A list of fewer than two gem slots has fewer cards to bring in.
    for (int i = 0; i < 2 && i < _gemList.Count(); ++i)
        if (_gemList[i]->ObjectRef()->ActiveInHierarchy()) _gemList[i]->Play("BundleItem_IN");
    // Comes after the last card has been started. Cards still hidden are skipped, which is why
    // ContinueAnimation calls it again once they have been activated.
    DisableIAPTabLayouts();
}

void IAPUiController::DisableIAPTabLayouts() {
    for (auto* list : {&_bundleLIst, &_gemList})
        for (auto& card : *list)
            if (card->ObjectRef()->ActiveInHierarchy()) card->DisableLayoutComponents();
}

// Turns the first page into the full scrolling list: the continue card goes, the waiting cards
// appear, and horizontal dragging is allowed. The cards must be active before ContinueAnimation
// starts, since its first loop skips inactive ones.
void IAPUiController::openScrollPage() {
    // Puts the pivot at the middle of the left edge, so a change of width extends the content to
    // the right and its left edge stays put.
    if (auto rect = ScrollLayoutParent ? ScrollLayoutParent->GetComponent<RectTransform>() : Ref<RectTransform>())
        rect->pivot = {0, 0.5f};
    if (ContinueIAP) ContinueIAP->SetActive(false);
    for (auto* list : {&iapBundleMoreCards, &iapGemMoreCards})
        for (auto& card : *list)
            card->SetActive(true);
    if (ScrollSlotParent) ScrollSlotParent->horizontal = true;
    if (_gemList.Count() > 1) _gemList.RemoveAt(1);
    if (!_gemList.empty()) _gemList[0]->Play("bundleDef");
    StartRoutine(ContinueAnimation());
}

// Plays the active bundle cards out one after another, then brings all bundles in, and then the
// gem cards in pairs while the list scrolls to its far end.
Routine IAPUiController::ContinueAnimation() {
    for (auto& card : _bundleLIst) {
        if (!card->ObjectRef()->ActiveInHierarchy()) continue;
        co_await WaitRealSeconds(slotContinueTime);
        card->Play("BundleItem_OUT");
    }
    for (auto& card : _bundleLIst) {
        co_await WaitRealSeconds(slotGapTime);
        card->Play("BundleItem_IN");
    }
    // The list is walked as two halves side by side. With four entries half is 2: the first pass
    // plays 0 and 2, the second 1 and 3, and entry 0 is played on both passes. The body runs only
    // with two or more entries, so index 0 exists.
    int half = _gemList.Count() / 2;
    for (int k = 0; k < half; ++k) {
        co_await WaitRealSeconds(slotGapTime);
        if (ScrollSlotParent) {
            ScrollSlotParent->SetEnabled(true);
            // The tween keeps its own reference and tests it at each step, because it can outlive
            // this routine and the scroll view. It runs on unscaled time, like the real-time waits
            // around it.
            Ref<ScrollRect> scroll = ScrollSlotParent;
            Tween::Float(scroll->HorizontalNormalizedPosition(), 1, scrollSpeed, [scroll](float v) {
                if (scroll) scroll->SetHorizontalNormalizedPosition(v);
            }).SetUnscaled();
        }
        _gemList[0]->Play("BundleItem_IN");
        _gemList[k]->Play("BundleItem_IN");
        if (k + half < _gemList.Count()) _gemList[k + half]->Play("BundleItem_IN");
    }
    DisableIAPTabLayouts();
    // The groups and fitters had to stay on until the added cards were laid out. Once they are
    // off, cards keep their positions, and a card added later would not be arranged.
    if (ScrollLayoutParent) {
        for (auto& group : ScrollLayoutParent->GetComponents<HorizontalLayoutGroup>())
            group->SetEnabled(false);
        for (auto& group : ScrollLayoutParent->GetComponents<VerticalLayoutGroup>())
            group->SetEnabled(false);
        for (auto& fitter : ScrollLayoutParent->GetComponents<ContentSizeFitter>())
            fitter->SetEnabled(false);
    }
}

// Starts a purchase and locks buying until the result arrives. A second tap in between returns at
// the first line, before it can raise another popup or request. The product id is remembered for
// the failure events.
void IAPUiController::BuyProduct(const std::string& productId) {
    if (!canClick) return;
    if (auto popups = GlobalPopups()) popups->ShowPurchaseProcessingPopup();
    purchaseIDForAnalytics = productId;
    canClick = false;
    QelDebug::Log("Buy Pack Clicked :: Index = " + productId);
    // Another selling screen may have become the listener since this one opened. Registering
    // before PurchaseProduct means that even an immediate answer reaches this store.
    Listen();
    iap::PurchaseNote note;
    note.kind = iap::PurchaseKind::StoreSlot;
    if (const auto* slot = iap::IapService::FindSlot(productId)) note.dollarPrice = slot->dollarPrice;
    iap::IapService::PurchaseProduct(productId, note);
    AnalyticsMediator::Fire_IAP_Click_Buy_Event("CLICK_BUTTON", "SHOP", productId);
}

// Grants the slot's goods, saves, then celebrates. A product without a slot grants nothing here,
// but the purchase is still counted, saved and reported, and the screen resets at once.
void IAPUiController::OnPurchaseSuccessful(const std::string& productId) {
    QelDebug::Log("In Gem Screen :: Purchase Successful....." + productId);
    if (auto popups = GlobalPopups()) popups->HidePurchaseProcessingPopup();
    const auto* slot = iap::IapService::FindSlot(productId);
    // Has to be read before AddGems. The reward screen receives the old balance, as the stored one
    // already includes the purchase by the time it starts.
    int gemsBefore = StoreReach::Gems();
    auto& facade = *DataProvider::instance;
    // Held in an optional so that the hold can end in the middle of the function, right after
    // SaveGame, and not at the closing brace. Anything that must be part of the same save belongs
    // before the reset.
    std::optional<DataProvider::HeldSaves> held(std::in_place, facade);
    if (slot) {
        AnalyticsMediator::Fire_Gem_Sourced(slot->gemAmount, "location_iap", "type_purchase", slot->productID);
        StoreReach::AddGems(slot->gemAmount);
        if (slot->unlimitedLifeInSeconds > 0)
            StoreReach::UnlimitedLives()->StartUnlimitedLife(slot->unlimitedLifeInSeconds);
        for (const auto& entry : slot->bundlePowerUp) {
            if (entry.powerUpType != POWERUP::NA) {
                AnalyticsMediator::Fire_Boost_Sourced(entry.count, entry.powerUpType, "location_iap", "type_purchase",
                                                      slot->productID);
                facade.progressionHandler->AddPowerUp(entry.powerUpType, entry.count);
            } else if (entry.boosterType != BOOSTER::NA) {
                facade.progressionHandler->AddInGamePowerUp(entry.boosterType, entry.count);
            }
        }
        facade.AddDollarsSpent(slot->dollarPrice);
    }
    facade.incremetIAPCounter();
    facade.SaveGame(GameDataEnum::ECONOMY_DATA);
    held.reset(); // the goods and the money spent reach the disk as one save
    if (slot && rewardScreenController) {
        // Gem slots and bundles index different icon lists. When quantityType is outside its list,
        // the first bundle icon stands in, and if there is none the icon stays
        // default-constructed.
        const auto& icons = slot->iapType == "gem" ? gemProductItemData : bundleProductItemData;
        ProductItemData icon;
        if (slot->quantityType >= 0 && slot->quantityType < icons.Count())
            icon = icons[slot->quantityType];
        else if (!bundleProductItemData.empty())
            icon = bundleProductItemData[0];
        Ref<InAppTab> card;
        for (auto& each : iapCards)
            if (each->_productID == slot->productID) {
                card = each;
                break;
            }
        rewardScreenController->ObjectRef()->SetActive(true);
        Ref<IAPUiController> self(this);
        // Runs when the celebration closes, possibly long after this function has returned, hence
        // the test of the reference.
        rewardScreenController->Init(card, icon, *slot, gemsBefore, [self] {
            if (self) self->ResetScreen();
        });
    }
    AnalyticsMediator::FireIapEvent(productId, true, slot ? slot->gemAmount : 0, 0);
    AnalyticsMediator::Fire_IAP_Buy_Result_Success_Event("CLICK_BUTTON", "SHOP", productId);
    purchaseIDForAnalytics.clear();
    canClick = true;
    // incremetIAPCounter has already counted this purchase, so a count of 1 means it is the
    // player's first.
    if (facade.GetIAPCount() == 1) AnalyticsMediator::Fire_First_Time_IAP_Purchases_Event(productId);
    com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
    // The exact opposite of the condition that starts the celebration, so ResetScreen is called
    // either here or by the close callback, not by both.
    if (!slot || !rewardScreenController) ResetScreen();
}

// Grants nothing and reports the failure. Buying stays locked until the failure popup calls back;
// without popups it is unlocked at once, since no callback would come to do it.
void IAPUiController::OnPurchaseFailed(const std::string& productId) {
    if (auto popups = GlobalPopups()) popups->HidePurchaseProcessingPopup();
    QelDebug::Log("In Gem Screen :: Purchase Failed......" + productId);
    Ref<IAPUiController> self(this);
    if (auto popups = GlobalPopups())
        popups->ShowIapFailedPopup([self](int) {
            QelDebug::Log("Gem Store Popup...");
            if (self) self->canClick = true;
        });
    else
        canClick = true;
    // The events carry the id remembered by BuyProduct, so it may be cleared only after both have
    // been sent.
    AnalyticsMediator::FireIapEvent(purchaseIDForAnalytics, false, 0, 0);
    AnalyticsMediator::Fire_IAP_Buy_Result_Fail_Event("CLICK_BUTTON", "SHOP", purchaseIDForAnalytics);
    purchaseIDForAnalytics.clear();
}

// Turns the icon back on for every card, so it need not know which card the celebration started
// from. Shared by the normal end and by a store left early.
void IAPUiController::PutRewardAway() {
    for (auto& card : iapCards)
        if (card->iconSkel) card->iconSkel->object().SetActive(true);
    if (rewardScreenController) rewardScreenController->ObjectRef()->SetActive(false);
}

// The normal end of a purchase. Counters are read again from the saved balances, and OnReset comes
// last so that a variant can close itself once the store is back in order.
void IAPUiController::ResetScreen() {
    PutRewardAway();
    updateGemsText();
    if (coinText) coinText->SetText(ToText(StoreReach::Coins()));
    if (bankNotesText) bankNotesText->SetText(ToText(StoreReach::BankNotes()));
    OnReset();
}

// The popup store opens the wheel as another popup. The full-screen store switches screens and
// first records itself as the back element, so that leaving the wheel leads to the store. With any
// other back element nothing opens.
void IAPUiController::OpenWheelScreen() {
    if (auto link = UILink::instance)
        if (!link->CanOpenScreen()) return;
    PlayClick();
    if (isPopUP) {
        if (auto popups = Kelvane::Popup::VxPopupFlow::Instance()) popups->ShowPopup(popups->wheelPopUp);
        return;
    }
    auto flow = VxScreenFlow::_sMyscreenFlow;
    if (!flow) return;
    auto back = flow->backScreenElement;
    if (back && back == flow->worldScreen) {
        flow->backScreenElement = flow->gemStoreScreenWorld;
        flow->SwitchToScreen(flow->wheelScreenWorld);
    } else if (back && (back == flow->resturantScreen || back == flow->gameEventScreen)) {
        flow->backScreenElement = flow->gemStoreScreenMainMenu;
        flow->SwitchToScreen(flow->wheelScreenMainMenu);
    }
}

void IAPUiController::HideLater(Ref<Object> shown, float seconds) {
    StartRoutine(HideAfter(std::move(shown), seconds));
}

Routine IAPUiController::HideAfter(Ref<Object> shown, float seconds) {
    co_await WaitSeconds(seconds);
    // The object may have been destroyed during the wait, so the reference is tested only now.
    if (shown) shown->SetActive(false);
}

// Undoes what OpenWheelScreen did to the back element. Going from the world to the store to the
// wheel leaves it at the store itself; on the way back it is set to the world again, otherwise
// closing the store would lead to the store.
void GemStoreScreenController::Awake() {
    isPopUP = false;
    auto flow = VxScreenFlow::_sMyscreenFlow;
    if (!flow) return;
    if (flow->backScreenElement && flow->backScreenElement == flow->gemStoreScreenMainMenu)
        flow->backScreenElement = flow->resturantScreen;
    else if (flow->backScreenElement && flow->backScreenElement == flow->gemStoreScreenWorld)
        flow->backScreenElement = flow->worldScreen;
}

// Outside an event the back element decides where to go. Inside one the target is named directly,
// because Awake may have replaced the event screen with the restaurant as back element.
void GemStoreScreenController::Close() {
    PlayClick();
    auto flow = VxScreenFlow::_sMyscreenFlow;
    if (!EventManager::IsInsideEvent()) {
        if (auto link = GameLink::instance) link->EnableCameraInput(true);
        if (flow) flow->GoBack();
    } else if (flow) {
        flow->SwitchToScreen(flow->gameEventScreen);
        if (auto manager = GameManager::instance) manager->SetCameraToRestaurant();
    }
    AdRewardController::CheckStoreFreeGem();
}

// Keeps a single popup store. A second one destroys itself and returns before it can change
// Instance or the recorded back screen.
void GemStorePopupController::Awake() {
    if (Instance && Instance.TryGet() != this) {
        DestroyImmediate(Ref<Component>(this));
        return;
    }
    Instance = Ref<GemStorePopupController>(this);
    isPopUP = true;
    if (auto flow = VxScreenFlow::_sMyscreenFlow)
        if (flow->backScreenElement) flow->IAPBackScreenElement = flow->backScreenElement;
}

void GemStorePopupController::OnDestroy() {
    // A rejected duplicate passes through here too, and must not clear the reference to the popup
    // that is still in use.
    if (Instance.TryGet() == this) Instance.Reset();
}

// Called at the end of ResetScreen, so the popup closes by itself after a purchase. It is hidden
// before the return callback gives control back to whoever opened it.
void GemStorePopupController::OnReset() {
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    if (!flow) return;
    flow->HidePopup(flow->gemStorePopup);
    flow->_globalPopups->InvokeReturnCallback();
}

void GemStorePopupController::Close() {
    PlayClick();
    // The layout beneath the popup stayed alive while purchases changed the balances, so its HUD
    // is refreshed before control returns to it.
    if (auto* view = Customization::View::Layout::PrimaryLayoutView::current) view->RefreshHUD();
    if (auto popups = GlobalPopups()) popups->InvokeReturnCallback();
}

} // namespace UI
