/*
 * Shows one offer pack, sells it and closes it again. OfferPackPannel takes the offer from its
 * popup parameters, loads the bundle's prefab and hands the offer to the controller inside through
 * Init, which must happen before Start builds the screen. While open, the popup follows its own
 * timer through the events of OfferManager and closes when that runs out. A purchase passes
 * through IapService and comes back to a success or failure handler; buying and giving up both
 * mark the pack as taken. Closing goes through Hide, which works once, and OnDisable undoes the
 * remaining subscriptions.
 */
#include "game/store/offers/OffersPopupController.h"
#include "game/store/offers/CooldownTimerOfferManager.h"
#include "game/store/offers/OfferManager.h"
#include "game/store/offers/TriggeredTimedOfferManager.h"

#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"
#include "game/avatar/screens/CostumeSetsForRewards.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/iap/IapService.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"

REGISTER(Offers::OfferRewardItemUI)
REGISTER(Offers::OffersPopupController)
REGISTER(Offers::OfferPackPannel)

namespace Offers {

namespace {
using Customization::View::Layout::CostumeSetsForRewards;
using RewardFramework::RewardItem;
using RewardFramework::RewardType;

// Without a popup flow this gives an empty reference, so callers test it before showing or hiding
// a popup.
Ref<Kelvane::Popup::GlobalPopupController> GlobalPopups() {
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    return flow ? flow->_globalPopups : Ref<Kelvane::Popup::GlobalPopupController>();
}

// Like Write below, it accepts an unset reference, so a pack's prefab may leave out parts of the
// layout.
void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Translate(const std::string& key) {
    // An empty key means the pack has no such text and yields an empty label without a lookup.
    return key.empty() ? std::string() : LocalizationManager::GetTranslation(key, "Common_UI");
}

std::string RewardSprite(const RewardItem& item) {
    // A powerup brings its own icon, found through the id in val2. If the id is unknown or the
    // reward is of another type, the common sprite directory decides.
    if (item.type == RewardType::Powerup)
        if (auto entry = StoreReach::Powerups().GetPowerup(static_cast<POWERUP>(item.val2))) return entry->powerupIcon;
    return StoreReach::Sprites().GetNewRewardSprite(item.type, item.val2);
}
} // namespace

void OfferRewardItemUI::Set(const std::string& sprite, const std::string& quantity, bool showGlitterVFX, bool showX) {
    if (image) image->SetSprite(sprite);
    // A quantity of "5" is written as "x5" with showX and as "5" without it.
    if (quanity) quanity->SetText(showX ? "x" + quantity : quantity);
    if (glitterVFX) glitterVFX->SetActive(showGlitterVFX);
}

void OffersPopupController::Awake() {
    Instance = Ref(this);
}

void OffersPopupController::OnDestroy() {
    // A newer popup may have taken the slot before this one is destroyed, so it is cleared only
    // while it still points here.
    if (Instance.SameAs(Ref(this))) Instance = {};
}

// Called from OfferPackPannel's load callback. The camera is held from here until OnDisable gives
// it back.
void OffersPopupController::Init(const CurrentOfferDetails& details) {
    currentOfferDetails = details;
    if (auto* game = GameLink::instance.TryGet()) game->DisableCameraInput();
    if (auto* link = PopupLink::instance.TryGet()) link->currentOfferPopup = Ref(this);
    initialised = true;
    InitFillData();
    // InitFillData may have closed the popup already. Hide has then unregistered the hub and
    // cooldown callbacks, and registering them now would leave them behind.
    if (hiding) return;
    if (auto* hub = ResturantScreenController::resturant.TryGet()) hub->RegisterPopupCallbacks();
    OfferManager::Instance().cooldownTimerManager->RegisterPopupCallbacks();
    RegisterTimerListeners();
}

void OffersPopupController::InitFillData() {
    canClick = true;
    // Both ids are needed: one names the pack, the other its content. If either is missing the
    // popup closes before anything is drawn.
    if (currentOfferDetails.currentOffer.offerID.empty() || currentOfferDetails.currentBundleData.bundleId.empty()) {
        Hide();
        return;
    }
    // A pack bought or given up while its popup waited to open is over.
    auto* provider = DataProvider::instance.TryGet();
    // The value 1 is what SavePopupAction and OfferManager::OnOfferGrantedWithoutPopup write for a
    // pack that is over.
    if (provider && provider->GetPlayer_PrefNew(
                        TriggeredTimedOfferManager::GetOfferDataUniqueID(currentOfferDetails.currentOffer)) == 1) {
        Hide();
        return;
    }
    currentOfferTimer = currentOfferDetails.currentOfferTimer;
    // The timer's name identifies this popup in the tick and completion events, and
    // SavePopupAction uses it as the preference key.
    currentOfferUniqueID = currentOfferTimer.timerName;
    currentOffer = currentOfferDetails.currentOffer;
    auto* timers = OfferManager::timerManager();
    // Fractions of a second are cut off, so 59.9 becomes 59. Without a timer service the countdown
    // starts at 0.
    timeRemainingInSeconds = timers ? static_cast<int>(timers->GetTimer(currentOfferUniqueID, offerTimerGroup)) : 0;
}

void OffersPopupController::Start() {
    // Does nothing for a controller that never got an offer or that Init has already closed.
    if (!initialised || hiding) return;
    ConstructOfferScreen();
}

void OffersPopupController::ConstructOfferScreen() {
    if (built) return;
    if (currentOffer.offerID.empty()) {
        QelDebug::Log("CurentOffer == NULL !!!");
        return;
    }
    built = true;
    QelDebug::Log(Format("Current Offer - {0}", currentOffer.offerID));
    // Raised only when the screen is really built; Hide or OnDisable lowers it again.
    OfferManager::Instance().isOfferPopupOn = true;
    triggerTimeOffer = currentOffer.triggerTimeOffer;
    // Must come before the labels below, which are chosen by whether a price was found.
    SetProductIdSlotsAndPrice();

    moreTagVisibility = currentOffer.moreTagVisibility;
    Show(moreTag, moreTagVisibility);
    Write(tagValueText, currentOffer.moreTagMainText);
    Write(tagValueSuffixtext, Translate(currentOffer.moreTagTitleText));
    Write(offerTitle, Translate(currentOffer.offerTitle));
    Write(offerDescription, Translate(currentOffer.offerDescription));
    Show(countDownObject, triggerTimeOffer);
    if (OfferCountDownText) OfferCountDownText->SetText(TimerUtility::GetFormattedTime(timeRemainingInSeconds, false));

    // An empty price means the store has no such product. The price labels are then hidden and the
    // "not available" label takes their place.
    bool noPrice = _priceTimed.empty();
    if (_offerNAText) _offerNAText->ObjectRef()->SetActive(noPrice);
    if (_offerPrice) {
        _offerPrice->ObjectRef()->SetActive(!noPrice);
        _offerPrice->SetText(_priceTimed);
    }
    if (_offerSlashedPrice) {
        // The struck-out price needs the real one beside it, so it shows only when both are known.
        _offerSlashedPrice->ObjectRef()->SetActive(!noPrice && !_priceTimedSlashed.empty());
        _offerSlashedPrice->SetText(_priceTimedSlashed);
    }

    // These are the default rewards. They stay in force unless the goal rule below finds a better
    // match.
    rewardCollection = currentOffer.offerRewards;
    const auto& rule = currentOffer.levelDataForOfferPack;
    if (rule.useGoalTypeBasedReward && rule.levelResult != LevelResult::NA) {
        auto byPriority = rule.goalTypeRewardCollection;
        // Sorts a copy from the highest priority down, with ties kept in their configured order.
        // Priorities 1, 3, 3 become 3, 3, 1, the two threes in the order they were listed.
        StableSort(byPriority.begin(), byPriority.end(),
                   [](const auto& a, const auto& b) { return a.goalPriority > b.goalPriority; });
        const RunningTimersDetails* entry = nullptr;
        for (const auto& running : OfferManager::Instance().SaveData().runningTimers)
            if (running.offerID == currentOffer.offerID) {
                entry = &running;
                break;
            }
        // The saved running entry holds the goals the player failed. The first set in priority
        // order whose goal is among them replaces the default rewards; if none matches, the
        // defaults remain.
        if (entry && entry->levelDataForOfferPack._levelResult != LevelResult::NA)
            for (const auto& goalSet : byPriority)
                if (entry->levelDataForOfferPack._goalsFailed.Contains(goalSet.goalType)) {
                    rewardCollection = goalSet.offerRewards;
                    break;
                }
    }

    // Costumes are shown in views of their own, so they are kept apart and do not count when a
    // slot layout is chosen.
    List<RewardItem> costumes, normal;
    for (const auto& item : rewardCollection.list)
        (item.type == RewardType::Global_Customization_Item ? costumes : normal).Add(item);
    const SetOfRewards* chosen = nullptr;
    // With useSingleRewardSet the first layout serves any number of rewards. Otherwise the count
    // must match exactly: three normal rewards and one costume pick the layout for 3. Without a
    // match no slots are shown, but rewardCollection still holds what will be granted.
    if (useSingleRewardSet && !setOfRewards.empty())
        chosen = &setOfRewards[0];
    else
        for (const auto& set : setOfRewards)
            if (set.numberOfRewards == normal.Count()) {
                chosen = &set;
                break;
            }
    if (chosen) {
        for (const auto& set : setOfRewards)
            Show(set.setOfRewardParent, false);
        for (int i = 0; i < chosen->RewardList.Count(); ++i) {
            auto* slot = chosen->RewardList[i].TryGet();
            if (!slot) continue;
            // Each slot is switched off first and on again only if it has a reward. Six slots with
            // four rewards show four and hide two.
            slot->ObjectRef()->SetActive(false);
            if (i >= normal.Count()) continue;
            const auto& item = normal[i];
            slot->ObjectRef()->SetActive(true);
            // The last two flags give coins and gems their glitter and leave the "x" off infinite
            // life, whose quantity is a length of time.
            slot->Set(RewardSprite(item), QuantityText(item),
                      item.type == RewardType::Coin || item.type == RewardType::Gem,
                      item.type != RewardType::Infinite_Life);
        }
        Show(chosen->setOfRewardParent, true);
    } else {
        for (const auto& set : setOfRewards)
            Show(set.setOfRewardParent, false);
    }
    // This list is later handed to the reward screen. It starts with the reward collection, and
    // OnPurchaseSuccessful appends the title, so the order matters to whoever reads it by
    // position.
    screenParams.clear();
    screenParams.Add(rewardCollection);
    UIExtension(currentOffer);
    FireOffersPopupAnalytics("", false);
    SetCostumeSetsAsRewards(costumes);
}

std::string OffersPopupController::QuantityText(const RewardItem& item) {
    // For infinite life val1 is a number of seconds and is shown as a time; for other rewards it
    // is a plain amount.
    if (item.type == RewardType::Infinite_Life) return TimerUtility::GetFormattedTime(item.val1, false);
    return ToText(item.val1);
}

void OffersPopupController::SetProductIdSlotsAndPrice() {
    productIdTimed = currentOffer.productId;
    productIdTimedSlashed = currentOffer.productIdSlashed;
    // The slashed product only supplies a price to compare with. The product that gets bought is
    // the regular one.
    _priceTimed = SetCost(productIdTimed);
    _priceTimedSlashed = SetCost(productIdTimedSlashed);
    _productIdToBuy = productIdTimed;
}

// Returns an empty text for an empty or unknown product id, which ConstructOfferScreen takes as
// having no price.
std::string OffersPopupController::SetCost(const std::string& productId) {
    std::string price;
    if (!productId.empty())
        if (auto product = iap::IapService::GetProductDataById(productId)) price = product->CurrencyCodePrice();
    QelDebug::Log("#Offerpack - SetPrice = Prodcut - " + productId + " :: Price - " + price);
    return price;
}

void OffersPopupController::SetCostumeSetsAsRewards(const List<RewardItem>& costumeRewards) {
    // Costumes and prefabs are paired by position and the shorter list sets the limit. An unset
    // prefab skips the costume at its place and does not shift the others.
    for (int i = 0; i < costumeRewards.Count() && i < costumeSetsPrefab.Count(); ++i) {
        if (!costumeSetsPrefab[i]) continue;
        auto view = CostumeSetsForRewards::Create(costumeSetsPrefab[i]);
        if (!view) continue;
        view->ObjectRef()->transform().localScale = Vec3(1.25f, 1.25f, 1.25f);
        view->OnShowCostumeSetsAsRewards(costumeRewards[i].valID, costumeRewards[i].val3, true, 21, true, false);
    }
}

void OffersPopupController::FireOffersPopupAnalytics(const std::string&, bool isPurchase) {
    auto id = currentOffer.triggerPositionID + "-" + currentOffer.offerID;
    std::string type = triggerTimeOffer ? "TriggertimedOffer" : "";
    // Whole minutes, rounded down: 150 seconds left are reported as 2. Packs without a triggered
    // timer report 0 and an empty type.
    int minutes = triggerTimeOffer ? timeRemainingInSeconds / 60 : 0;
    std::string starter = isPurchase ? "Starter_pack_purchased" : "Starter_pack_appeared";
    if (isPurchase)
        AnalyticsMediator::FireOffersPurchased(currentOffer.triggerPositionID, type, id, minutes, _priceTimed,
                                               _priceTimedSlashed);
    else
        AnalyticsMediator::FireOffersClicked(currentOffer.triggerPositionID, type, id, minutes, _priceTimed,
                                             _priceTimedSlashed);
    if (currentOffer.offerPopup == OfferPopup::STARTER_PACK)
        AnalyticsMediator::FireStarterPack(_priceTimed, _priceTimedSlashed, starter);
}

// Called at the end of Init; OnDisable calls the counterpart.
void OffersPopupController::RegisterTimerListeners() {
    auto& manager = OfferManager::Instance();
    manager.RegisterTimerUpdateCallback(
        OfferManager::TimerUpdateListener(this, &OffersPopupController::OfferTimerUpdate));
    manager.RegisterTimerCompleteCallback(
        OfferManager::TimerCompleteListener(this, &OffersPopupController::OfferTimerComplete));
}

void OffersPopupController::UnRegisterTimerListeners() {
    auto& manager = OfferManager::Instance();
    // Remove gets a newly built delegate, so it has to name the same object and method as the one
    // registered above. Change both functions together.
    manager.UnRegisterTimerUpdateCallback(
        OfferManager::TimerUpdateListener(this, &OffersPopupController::OfferTimerUpdate));
    manager.UnRegisterTimerCompleteCallback(
        OfferManager::TimerCompleteListener(this, &OffersPopupController::OfferTimerComplete));
}

void OffersPopupController::OfferTimerUpdate(const std::string& name, const std::string&, const std::string& formatted,
                                             float seconds) {
    // The event carries the ticks of all offer timers, so those of other packs are dropped here.
    if (name != currentOfferUniqueID) return;
    timeRemainingInSeconds = static_cast<int>(seconds);
    Write(OfferCountDownText, formatted);
}

void OffersPopupController::OfferTimerComplete(const std::string& name, float) {
    if (name == currentOfferUniqueID) Hide();
}

void OffersPopupController::RegisterForUIExtension(Delegate<const OffersData&> listener) {
    UIExtension.Add(std::move(listener));
}

void OffersPopupController::UnRegisterForUIExtension(const Delegate<const OffersData&>& listener) {
    UIExtension.Remove(listener);
}

void OffersPopupController::BuyProduct() {
    using com::tarvo::qel::server::core::InternetChecker;
    auto popups = GlobalPopups();
    if (!InternetChecker::isInternetAvailable) {
        if (popups) popups->ShowNoInternetPopup();
        return;
    }
    // A costume reward also needs a service access token. Without one the purchase is refused
    // before any money is involved, with the same popup as for a missing connection.
    for (const auto& item : currentOffer.offerRewards.list)
        if (item.type == RewardType::Global_Customization_Item &&
            com::tarvo::qel::server::common::ServiceConfig::ConnectAccessTokenValue().empty()) {
            if (popups) popups->ShowNoInternetPopup();
            QelTechEvents::FireEvent("Customization_OfferReward_NoInternet",
                                     "Res_OfferBuyClick_" + currentOffer.offerBundleId);
            return;
        }
    if (!canClick) return;
    // Blocks a second purchase while one is running. It comes after the checks above, so a refused
    // attempt leaves the button usable.
    canClick = false;
    purchaseIDForAnalytics = _productIdToBuy;
    // The listener is set before PurchaseProduct is called, so that even an immediate answer finds
    // it. The callbacks hold a reference that is tested on arrival, since the popup may be gone by
    // then.
    iap::IapService::SetPurchaseListener(
        Ref<Component>(this),
        [self = Ref(this)](const std::string& id) {
            if (auto* popup = self.TryGet()) popup->OnPurchaseSuccessful(id);
        },
        [self = Ref(this)](const std::string& id) {
            if (auto* popup = self.TryGet()) popup->OnPurchaseFailed(id);
        });
    if (popups) popups->ShowPurchaseProcessingPopup();
    // The note records what was sold, so the purchase can be granted without this popup. It
    // carries rewardCollection, the set actually shown, which the goal rule may have changed from
    // the offer's defaults.
    iap::PurchaseNote note;
    note.kind = iap::PurchaseKind::Offer;
    note.offerID = currentOffer.offerID;
    note.offerRewards = rewardCollection;
    note.dollarPrice = currentOffer.dollarPrice;
    iap::IapService::PurchaseProduct(_productIdToBuy, note);
}

void OffersPopupController::OnPurchaseSuccessful(const std::string& productId) {
    if (auto popups = GlobalPopups()) popups->HidePurchaseProcessingPopup();
    const OffersData* found = nullptr;
    // The popup's own offer first: newer remote data may have dropped or changed it during the purchase.
    if (currentOffer.productId == productId)
        found = &currentOffer;
    else
        found = iap::IapService::FindOffer(productId);
    if (!found) {
        QelDebug::LogError("OFFER IAP REWARD ERROR!!! " + currentOffer.triggerPositionID + " " + productId);
        return;
    }
    // Copied because found may point at currentOffer, which Hide resets.
    OffersData bought = *found;
    screenParams.Add(bought.offerTitle);
    int coins = 0, gems = 0;
    // This loop only reports the rewards and notes the amounts for the purchase event. The
    // granting is done by GiveRewards further down.
    for (const auto& item : rewardCollection.list) {
        switch (item.type) {
        case RewardType::Coin:
            AnalyticsMediator::Fire_Coin_Sourced(item.val1, "location_iap", "type_purchase", bought.productId);
            coins = item.val1;
            break;
        case RewardType::Gem:
            AnalyticsMediator::Fire_Gem_Sourced(item.val1, "location_iap", "type_purchase", bought.productId);
            gems = item.val1;
            break;
        case RewardType::Powerup:
            AnalyticsMediator::Fire_Boost_Sourced(item.val1, static_cast<POWERUP>(item.val2), "location_iap",
                                                  "type_purchase", bought.productId);
            break;
        case RewardType::Global_Customization_Item:
            // The first part of the id is reported: "hat/red" is sent as "hat".
            AnalyticsMediator::FireCustomisationPurchasedEvent(Split(item.valID, '/')[0], "Offers",
                                                               EnumName(bought.offerPopup), bought.productId, 0, 0, 0);
            break;
        default: break;
        }
    }
    {
        // The guard lives until the closing brace, so the rewards, the taken mark and the spending
        // counters all fall within its scope. The upload to the cloud comes after it has ended.
        DataProvider::HeldSaves held(*DataProvider::instance);
        RewardFramework::RewardHandler::GiveRewards(rewardCollection);
        AnalyticsMediator::FireIapEvent(productId, true, gems, coins);
        FireOffersPopupAnalytics("", true);
        // Listeners hear of the purchase before SavePopupAction marks the pack and removes its
        // timers, the same order as in OfferManager::OnOfferGrantedWithoutPopup.
        _purchaseStatus(true, bought.offerPopup, currentOfferTimer.timerName);
        SavePopupAction();
        purchaseSuccessfulEvent.Invoke(*this);
        purchaseIDForAnalytics.clear();
        canClick = true;
        DataProvider::instance->AddDollarsSpent(bought.dollarPrice);
        DataProvider::instance->incremetIAPCounter();
    }
    com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
    // The screen switch is passed as the completion of the closing. It can still use screenParams,
    // because Hide resets only the offer.
    Hide([self = Ref(this)] {
        if (auto* popup = self.TryGet()) popup->SwitchScreenAfterPurchase();
    });
}

// The pack is not marked and its timer runs on, so the player can try again while the offer lasts.
void OffersPopupController::OnPurchaseFailed(const std::string&) {
    auto popups = GlobalPopups();
    if (popups) popups->HidePurchaseProcessingPopup();
    _purchaseStatus(false, currentOfferTimer.offerPopupPosition, currentOfferTimer.timerName);
    if (popups)
        popups->ShowIapFailedPopup([self = Ref(this)](int action) {
            if (auto* popup = self.TryGet()) popup->abcd(action);
        });
    purchaseIDForAnalytics.clear();
    canClick = true;
}

void OffersPopupController::abcd(int) {
    // The action is not read: however the failure popup is answered, buying is possible again.
    canClick = true;
}

// Shared by buying and giving up, so a pack the player declined counts as taken just like a bought
// one.
void OffersPopupController::SavePopupAction() {
    // The timer's name is the usual key. A pack opened without a timer has none, and its key is
    // then worked out from the offer, which must not have been reset by Hide yet.
    auto key = currentOfferUniqueID.empty() ? TriggeredTimedOfferManager::GetOfferDataUniqueID(currentOffer)
                                            : currentOfferUniqueID;
    if (auto* provider = DataProvider::instance.TryGet()) provider->SetPlayer_PrefNew(key, 1);
    OfferManager::SaveGame();
    if (triggerTimeOffer) OfferManager::Instance().triggerTimedOfferManager->RemoveOfferTimers(key);
}

void OffersPopupController::SwitchScreenAfterPurchase() {
    auto* flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow || !flow->OfferPackRewardScreen) return;
    // Set so that going back from the reward screen leads to the restaurant.
    flow->backScreenElement = flow->resturantScreen;
    // The parameters are put on a clone, so the shared screen element does not keep the rewards of
    // this purchase.
    auto element = flow->OfferPackRewardScreen->Clone();
    element->screenParams = MakeShared<List<std::any>>(screenParams);
    flow->SwitchToScreen(element);
}

void OffersPopupController::OnOfferPopupClosed() {
    if (auto* audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    // A prefab with a confirmation panel asks first. One without it closes at once, and the pack
    // is then not marked as given up.
    if (closeConfirmation)
        closeConfirmation->SetActive(true);
    else
        Hide();
}

void OffersPopupController::ClosePurchaseSuccessfulPopUp() {
    Hide();
}

void OffersPopupController::OfferCloseConfirmAction(int action) {
    // Action 1 gives the pack up. Any other choice only puts the question away and leaves the
    // offer open.
    if (action == 1) {
        SavePopupAction();
        // The pack is given up: its badge goes with its timer.
        if (auto* hub = ResturantScreenController::resturant.TryGet()) hub->DestroyCountDownTimer(currentOfferUniqueID);
        Hide();
    } else if (closeConfirmation) {
        closeConfirmation->SetActive(false);
    }
}

void OffersPopupController::Hide(std::function<void()> completion) {
    // Several paths lead here, such as the timer running out during a purchase. Only the first
    // call counts; a later one returns at once and its completion is not run.
    if (hiding) return;
    hiding = true;
    if (auto* hub = ResturantScreenController::resturant.TryGet()) hub->UnRegisterPopupCallbacks();
    OfferManager::Instance().cooldownTimerManager->UnRegisterPopupCallbacks();
    OfferManager::Instance().isOfferPopupOn = false;
    if (auto* link = PopupLink::instance.TryGet()) link->HideOfferPopup(std::move(completion));
    // Reset last, because the steps that work out a key or report the sale need the offer. Its
    // empty id also keeps ConstructOfferScreen from building a closed popup.
    currentOffer = OffersData();
}

void OffersPopupController::OnDisable() {
    // Runs however the popup goes away, so the camera and the timer events are released even when
    // Hide was never called.
    if (auto* game = GameLink::instance.TryGet()) game->EnableCameraInput(true);
    canClick = false;
    UnRegisterTimerListeners();
    // Another popup may have registered itself in the meantime, and its link must stay.
    if (auto* link = PopupLink::instance.TryGet(); link && link->currentOfferPopup.SameAs(Ref(this)))
        link->currentOfferPopup = {};
    // Covers a popup that is switched off without Hide. If the screen was never built, this popup
    // did not raise the flag and leaves it alone.
    if (!hiding && built) OfferManager::Instance().isOfferPopupOn = false;
}

void OfferPackPannel::OnEnable() {
    auto ui = ObjectRef()->GetComponent<Kelvane::Popup::PopupUI>();
    const CurrentOfferDetails* details = nullptr;
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
    // so wrong and missing data end in the same branch below.
    if (ui && ui->popupParamsData && !ui->popupParamsData->empty())
        details = std::any_cast<CurrentOfferDetails>(&ui->popupParamsData->front());
    if (!details) {
        QelDebug::LogError(Format("#offerpack - Current Offer data is null - {0}", ObjectRef()->Name()));
        if (auto* link = PopupLink::instance.TryGet()) link->HideOfferPopup({});
        return;
    }
    currentOfferData = *details;
    auto key = currentOfferData.currentBundleData.bundleId + "/" + OfferManager::offerPackMainPrefab + ".prefab";
    AddressableService::InstantiateAddressable(
        key, offerpackParentObject ? offerpackParentObject : ObjectRef(), [self = Ref(this)](Ref<Object> made) {
            auto* panel = self.TryGet();
            // The panel may be destroyed while the prefab loads. The new instance then has no
            // owner and is released here.
            if (!panel) {
                AddressableService::ReleaseInstance(made);
                return;
            }
            // A failed load leaves nothing to show, so the empty popup frame is closed.
            if (!made) {
                if (auto* link = PopupLink::instance.TryGet()) link->HideOfferPopup({});
                return;
            }
            // OnEnable can run more than once for a panel. The instance from an earlier run is
            // released before the new one takes its place.
            if (panel->offerpackBundlePrefab) AddressableService::ReleaseInstance(panel->offerpackBundlePrefab);
            panel->offerpackBundlePrefab = made;
            if (auto popup = made->GetComponentInChildren<OffersPopupController>())
                popup->Init(panel->currentOfferData);
        });
}

// The panel owns the loaded instance and gives it back to the content service when it goes.
void OfferPackPannel::OnDestroy() {
    if (offerpackBundlePrefab) AddressableService::ReleaseInstance(offerpackBundlePrefab);
}

} // namespace Offers
