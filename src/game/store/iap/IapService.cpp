/*
 * Decides what happens to a purchase result: the screen that started it handles it, the goods are
 * granted from a note, or it waits in the pending list. PurchaseProduct copies the current
 * listener and a PurchaseNote into `active` and calls IapManager, whose answer returns through
 * OnPurchaseProcessCallback. When no suitable screen is loaded, the result is stored with its
 * note, and ProcessPendingReward settles it later. The grant functions here hold saves back while
 * they work, so that goods and money spent are written together.
 */
#include "game/store/iap/IapService.h"
#include "game/analytics/AnalyticsServiceWrapper.h"
#include "platform/services/Analytics.h"

#include "base/Text.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RStoreRecords.h"
#include "game/events/EventManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/iap/UIIAPPendingPurchase.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

namespace iap {

namespace {
using GameRemoteData::IapSlot;
using GameRemoteData::OffersData;

/// The screen that wrote the listener slots, and the purchase it started with that screen's handlers.
Ref<Component> listenerOwner;
// A copy taken when the purchase starts, so a screen that calls SetPurchaseListener meanwhile does
// not receive the answer to someone else's purchase.
struct ActivePurchase {
    Ref<Component> owner;
    IapService::ProductAction success;
    IapService::ProductAction failed;
    PurchaseNote note;
};
// Stays filled after the purchase has ended, which is why readers compare the product id before
// they use it.
ActivePurchase active;
RoutineSubscription pendingTimer;

// An empty owner counts as closed. Purchases started under the default listener therefore never
// take the screen's own path and are granted from their note.
bool IsOpen(const Ref<Component>& owner) {
    return owner && owner->ObjectRef()->ActiveInHierarchy();
}

Ref<Kelvane::Popup::GlobalPopupController> GlobalPopups() {
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    return flow ? flow->_globalPopups : Ref<Kelvane::Popup::GlobalPopupController>();
}

int PurchaseCount() {
    auto facade = DataProvider::instance;
    return facade && facade->playerData ? facade->GetIAPCount() : 0;
}

Routine ProcessPendingAfter(float seconds) {
    co_await WaitSeconds(seconds);
    IapService::ProcessPendingReward();
}

// 1 and 2 select the two special kinds; any other number, 0 included, is treated as consumable.
platform::ProductKind KindOf(int productType) {
    switch (productType) {
    case 1: return platform::ProductKind::NonConsumable;
    case 2: return platform::ProductKind::Subscription;
    default: return platform::ProductKind::Consumable;
    }
}
} // namespace

void IapService::Log(const std::string& message) {
    QelDebug::Log("IapService : " + message, "");
}

void IapService::LogError(const std::string& message) {
    QelDebug::Log("IapService : " + message, "");
}

// Affects purchases started from now on; a running one keeps the handlers copied into `active`.
void IapService::SetPurchaseListener(const Ref<Component>& owner, ProductAction success, ProductAction failed) {
    listenerOwner = owner;
    OnPurchaseSuccessAction = std::move(success);
    OnPurchaseFailedAction = std::move(failed);
}

// Registers no owner, so StartingScreenOpen is false for purchases started under it. The success
// handler set here is then reached only through PurchaseSuccess.
void IapService::UseDefaultListener() {
    SetPurchaseListener({}, &IapService::OnPurchaseSuccessful, &IapService::OnPurchaseFailed);
}

// Slots go in before offers, and IapManager keeps the first entry for an id, so an id present in
// both is registered with the slot's kind. NoteFor prefers the slot too. If one source is missing,
// the other is still returned; without remote data the list is empty and InitializePurchasing
// refuses it.
List<PurchasableData> IapService::GetAllPurchasableDataList() {
    List<PurchasableData> products;
    auto facade = DataProvider::instance;
    if (!facade || !facade->remoteDataHandler) return products;
    if (auto slots = facade->remoteDataHandler->GetIAPData()) {
        for (const auto& slot : slots->IapSlots) {
            Log("GetAllPurchasableDataList IAP : " + slot.productID + " : " + slot.slashProductID);
            products.Add({slot.productID, slot.slashProductID, KindOf(slot.productType)});
        }
    } else {
        LogError("GetAllPurchasableDataList : IAP Slots Is Null");
    }
    if (auto offers = facade->remoteDataHandler->GetOffersData()) {
        for (const auto& offer : offers->offersData) {
            Log("GetAllPurchasableDataList OfferPack : " + offer.productId + " : " + offer.productIdSlashed);
            products.Add({offer.productId, offer.productIdSlashed, KindOf(offer.productType)});
        }
    } else {
        LogError("GetAllPurchasableDataList : Offer Data Is Null");
    }
    return products;
}

void IapService::InitIap() {
    // Leaving before UseDefaultListener matters: a repeated call would otherwise replace the
    // handlers of a screen that is open.
    if (!CanRetryIapInitialization()) return;
    Log("InitIap");
    UseDefaultListener();
    IapManager::Instance().InitializePurchasing(GetAllPurchasableDataList(), &IapService::OnPurchaseProcessCallback);
}

// Passes the whole current list; IntializeNewProduct filters out what was registered at
// initialisation.
void IapService::ReInitIap() {
    auto products = GetAllPurchasableDataList();
    Log(Format("Re - InitIap - count -{0}", products.Count()));
    IapManager::Instance().IntializeNewProduct(products);
}

// ReInitIap only adds products to an initialised store, while InitIap does the first registration
// and installs the default listener.
void IapService::RemoteConfigDataFetched(bool isLatest) {
    IsIapInitByGameManagerFirst = true;
    if (isLatest)
        ReInitIap();
    else
        InitIap();
}

// The order decides. An installed validScreenCheck answers alone; being inside an event wins even
// while a scene switch is pending; otherwise a pending switch means no, and one of the two UI
// scenes must be loaded.
bool IapService::IsValidScreenToShowReward() {
    if (validScreenCheck) return validScreenCheck();
    if (EventManager::IsInsideEvent()) return true;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (flow && flow->isSceneSwitchPending()) return false;
    auto loaded = [](const std::string& name) {
        auto scene = SceneManager::SceneByName(name);
        return scene.IsValid() && scene.IsLoaded();
    };
    // The literal names stand in when there is no screen flow to ask.
    std::string game = flow ? flow->gameUISceneName : "Game_UI_Scene";
    std::string world = flow ? flow->worldUISceneName : "World_UI_Scene";
    return loaded(game) || loaded(world);
}

void IapService::PurchaseProduct(const std::string& productID, PurchaseNote note) {
    // A caller's note is kept, since it can hold details that NoteFor cannot find, such as the
    // event of a pass. Only a note without a kind is filled from the remote data.
    if (note.kind == PurchaseKind::None) note = NoteFor(productID);
    note.productId = productID;
    Log("PurchaseProduct : " + productID);
    // A purchase already in the store keeps its screen; this one can only fail at once, to its own screen.
    auto inStore = IapManager::Instance().IsPurchaseInProgress() ? std::optional<ActivePurchase>(active) : std::nullopt;
    // Set before the buy call, because a refusal runs OnPurchaseProcessCallback inside that call
    // and reads `active`.
    active = {listenerOwner, OnPurchaseSuccessAction, OnPurchaseFailedAction, std::move(note)};
    IapManager::Instance().BuyProductById(productID);
    // Example: A is in the store and B is tapped. B becomes active, is refused and is reported to
    // its own screen; then A is put back, so that its later answer finds its screen and note
    // again.
    if (inStore) active = std::move(*inStore);
}

std::optional<ProductData> IapService::GetProductDataById(const std::string& productID) {
    return IapManager::Instance().GetProductDataById(productID);
}

// The id check keeps an answer for another product away from the active handlers; the owner check
// keeps them from running for a closed screen.
bool IapService::StartingScreenOpen(const std::string& productID) {
    return active.note.productId == productID && IsOpen(active.owner);
}

void IapService::OnPurchaseProcessCallback(const ProductData& productData, PurchaseFailureCustomReason purchaseError) {
    Log("OnPurchaseProcessCallback : Start ");
    try {
        const auto& id = productData.ID();
        // The active note is preferred because an event pass cannot be rebuilt: NoteFor knows only
        // slots and offers.
        PurchaseNote note = active.note.productId == id ? active.note : NoteFor(id);
        note.productId = id;
        if (purchaseError != PurchaseFailureCustomReason::None || productData.IsNull()) {
            LogError(Format("OnPurchaseProcessCallback : Fails : {0} : {1} : {2}", EnumName(purchaseError), id,
                            productData.LocalizedPrice()));
            // With no suitable screen the failure is stored, to be shown later. Otherwise the
            // screen that started the purchase hears of it, and if that has closed, the current
            // listener does.
            if (!IsValidScreenToShowReward())
                OnPurchaseProcessInPending(productData, true, note);
            else if (StartingScreenOpen(id))
                active.failed(id);
            else
                PurchaseFailed(id);
            return;
        }
        // Nothing is granted on this path; the goods follow when ProcessPendingReward reaches the
        // entry.
        if (!IsValidScreenToShowReward()) {
            OnPurchaseProcessInPending(productData, false, note);
            return;
        }
        Log("OnPurchaseProcessCallback : Success : " + id + " : " + productData.LocalizedPrice());
        Success(productData, note);
    } catch (const std::exception& e) {
        LogError(Format("OnPurchaseProcessCallback Fails {0}", e.what()));
    }
}

void IapService::Success(const ProductData& productData, PurchaseNote note) {
    const auto& id = productData.ID();
    // Read before the grant, which raises the counter. On a first purchase this is 0; read
    // afterwards it would be 1 and the first-purchase event would not fire.
    int before = PurchaseCount();
    // An open screen grants through its own handler, so the grant from the note is its
    // alternative. Running both would give the goods twice.
    if (StartingScreenOpen(id)) {
        active.success(id);
    } else if (!GrantNoted(note, id)) {
        LogError("OnPurchaseProcessCallback : Nothing To Grant : " + id);
        // Goods that cannot be matched now are kept. An entry whose note has no kind is looked up
        // again on each pending pass, so it can succeed once the remote data contains the product.
        OnPurchaseProcessInPending(productData, false, note);
        return;
    }
    TriggerIapAnalytics(productData, before);
}

// The note is stored with the product because `active` exists only in memory, and the offer may be
// gone from the remote data by the time the entry is processed.
void IapService::OnPurchaseProcessInPending(const ProductData& productData, bool failed, const PurchaseNote& note) {
    Log(Format("OnPurchaseProcessInPending : {0} : {1} : {2}", productData.ID(), productData.LocalizedPrice(), failed));
    ProductPendingReward entry;
    entry.currentProductData = productData;
    entry.error = failed;
    entry.note = note;
    DataProvider::instance->AddPendingPurchase(entry);
}

void IapService::ProcessPendingReward(float waitTime) {
    Log(Format("ProcessPendingReward : Wait Time : {0}", waitTime));
    pendingTimer = RunRoutine(ProcessPendingAfter(waitTime));
}

// Settles at most one entry per call, either reporting a failure or granting goods. Entries that
// cannot be granted are stepped over and stay in the list. With X unknown and Y and Z store slots,
// the list X, Y, Z has Y granted, X kept, and Z left for the next call.
void IapService::ProcessPendingReward() {
    Log("ProcessPendingReward : Start ");
    auto& list = DataProvider::instance->GetPendingPurchase();
    if (list.empty()) {
        Log(Format("ProcessPendingReward : Complete : {0}", list.Count()));
        return;
    }
    for (int i = 0; i < list.Count(); ++i) {
        // Copied, because the list element is removed below while `id` and the note are still
        // needed; `id` refers into this copy.
        ProductPendingReward entry = list[i];
        const auto& id = entry.currentProductData.ID();
        try {
            if (entry.error || entry.currentProductData.IsNull()) {
                LogError(Format("ProcessPendingReward Fails : {0} : {1} ", id, entry.error));
                // Removed before the handler runs, so the failure is shown once even if the
                // handler starts another pending pass.
                list.RemoveAt(i);
                PurchaseFailed(id);
                return;
            }
            // A note stored without a kind is looked up again, since newer remote data may know
            // the product by now.
            PurchaseNote note = entry.note.kind == PurchaseKind::None ? NoteFor(id) : entry.note;
            note.productId = id;
            // Without a kind, only the open screen that started the purchase could grant it, so
            // the entry waits in the list.
            if (note.kind == PurchaseKind::None && !StartingScreenOpen(id)) {
                LogError("ProcessPendingReward : No Product Matches : " + id);
                continue;
            }
            Log("ProcessPendingReward Success : " + id);
            int before = PurchaseCount();
            // The entry leaves the pending list in the same save that holds its goods.
            DataProvider::HeldSaves held(*DataProvider::instance);
            // Taken out ahead of the grant, so that a handler which processes pending rewards
            // again does not meet the same entry and grant it twice.
            list.RemoveAt(i);
            bool granted = true;
            try {
                if (StartingScreenOpen(id))
                    active.success(id);
                else
                    granted = GrantNoted(note, id);
            } catch (...) {
                granted = false;
                // Goes back to its old index while `held` is still alive, so the removal is not
                // saved on its own. The rethrow then reaches the outer catch, which ends this
                // pass.
                list.Insert(i, entry);
                throw;
            }
            if (!granted) {
                // The entry is back at index i, so the loop moves on to the one after it.
                list.Insert(i, entry);
                continue;
            }
            TriggerIapAnalytics(entry.currentProductData, before);
            return;
        } catch (const std::exception& e) {
            LogError(Format("ProcessPendingReward : Fails : {0}", e.what()));
            return;
        }
    }
}

// Uses the current listener rather than the one copied into `active`. The test is needed because
// calling an empty std::function throws.
void IapService::PurchaseSuccess(const std::string& productID) {
    if (OnPurchaseSuccessAction) OnPurchaseSuccessAction(productID);
}

void IapService::PurchaseFailed(const std::string& productID) {
    if (OnPurchaseFailedAction) OnPurchaseFailedAction(productID);
}

// Returns a pointer into the remote data, not a copy, so use it at once and do not keep it across
// a refresh. Null means either no data or no match.
const IapSlot* IapService::FindSlot(const std::string& productID) {
    auto facade = DataProvider::instance;
    if (!facade || !facade->remoteDataHandler) return nullptr;
    auto slots = facade->remoteDataHandler->GetIAPData();
    if (!slots) return nullptr;
    for (const auto& slot : slots->IapSlots)
        if (slot.productID == productID) return &slot;
    return nullptr;
}

const OffersData* IapService::FindOffer(const std::string& productID) {
    auto facade = DataProvider::instance;
    if (!facade || !facade->remoteDataHandler) return nullptr;
    auto offers = facade->remoteDataHandler->GetOffersData();
    if (!offers) return nullptr;
    for (const auto& offer : offers->offersData)
        if (offer.productId == productID) return &offer;
    return nullptr;
}

// Offer rewards are copied into the note so that they outlast the remote offer. A slot's contents
// are not, because GrantStoreSlot looks the slot up again. An id that is empty or matches nothing
// keeps the kind None.
PurchaseNote IapService::NoteFor(const std::string& productID) {
    PurchaseNote note;
    note.productId = productID;
    if (productID.empty()) return note;
    if (const auto* slot = FindSlot(productID)) {
        note.kind = PurchaseKind::StoreSlot;
        note.dollarPrice = slot->dollarPrice;
    } else if (const auto* offer = FindOffer(productID)) {
        note.kind = PurchaseKind::Offer;
        note.offerID = offer->offerID;
        note.offerRewards = offer->offerRewards;
        note.dollarPrice = offer->dollarPrice;
    }
    return note;
}

bool IapService::GrantNoted(const PurchaseNote& note, const std::string& productID) {
    switch (note.kind) {
    case PurchaseKind::StoreSlot: return GrantStoreSlot(productID, true);
    case PurchaseKind::Offer: return GrantOffer(note);
    case PurchaseKind::EventPass: return GrantEventPass(note);
    // A note without a kind ends here; false tells the callers to keep the purchase pending.
    default: return false;
    }
}

bool IapService::GrantEventPass(const PurchaseNote& note) {
    // An empty list still counts as success, since it can mean that the pass was already recorded.
    // Only nullopt, for a missing event run, is a failure.
    return RecordEventPass(note).has_value();
}

std::optional<List<RewardFramework::RewardItem>> IapService::RecordEventPass(const PurchaseNote& note,
                                                                             bool currentLevelWon) {
    Log("OnPurchaseSuccessful Event Pass : " + note.eventProgressionID);
    auto record = EventManager::FindPlayerProgression(note.eventProgressionID)
                      .As<Pantrova::EventSystem::DideziviPlayerProgression>();
    if (!record) {
        LogError("ProcessPendingReward : no event run for the pass : " + note.eventProgressionID);
        return std::nullopt;
    }
    // A pass already recorded was granted by an earlier delivery of the same purchase.
    if (record->KeyPurchased) return List<RewardFramework::RewardItem>{};
    // Keeps the pass, the money spent and the purchase counter in one save.
    DataProvider::HeldSaves held(*DataProvider::instance);
    // A level won whose result the event screen has not applied yet counts as won.
    auto granted = EventManager::GrantPass(note.eventProgressionID, currentLevelWon || record->isLevelWon);
    DataProvider::instance->AddDollarsSpent(note.dollarPrice);
    DataProvider::instance->incremetIAPCounter();
    // By now the money is counted, so even a grant without rewards returns a list. Returning
    // nullopt would make GrantEventPass report failure and the purchase would be tried again.
    return granted.value_or(List<RewardFramework::RewardItem>{});
}

bool IapService::GrantOffer(const PurchaseNote& note) {
    Log("OnPurchaseSuccessful Offer : " + note.offerID);
    DataProvider::HeldSaves held(*DataProvider::instance);
    // Taken from the note, so an offer that has since left the remote data can still be granted.
    RewardFramework::RewardHandler::GiveRewards(note.offerRewards);
    auto& facade = *DataProvider::instance;
    facade.AddDollarsSpent(note.dollarPrice);
    facade.incremetIAPCounter();
    if (offerGrantedFromNote) offerGrantedFromNote(note.offerID);
    // Written before the popup is shown, since the call that opens it passes no product.
    UIIAPPendingPurchase::popupTriggerProductId = note.productId;
    if (auto popups = GlobalPopups()) popups->ShowIapPendingPopup([](int) {});
    AnalyticsMediator::FireIapEvent(note.productId, true, 0, 0);
    return true;
}

// The slot is looked up before anything changes, so a missing one returns false with nothing
// granted. `celebrate` controls only the popup; analytics and the cloud upload happen either way.
bool IapService::GrantStoreSlot(const std::string& productID, bool celebrate) {
    Log("OnPurchaseSuccessful Success : " + productID);
    const auto* slot = FindSlot(productID);
    if (!slot) {
        LogError("OnPurchaseSuccessful : Fails : Reward Data Null : " + productID);
        return false;
    }
    // The goods and the money spent reach the disk as one save.
    DataProvider::HeldSaves held(*DataProvider::instance);
    Log(Format("OnPurchaseSuccessful Gem : {0}", slot->gemAmount));
    AnalyticsMediator::Fire_Gem_Sourced(slot->gemAmount, "location_iap", "type_purchase", slot->productID);
    StoreReach::AddGems(slot->gemAmount);
    Log(Format("OnPurchaseSuccessful UnlimitedLifeInSeconds : {0}", slot->unlimitedLifeInSeconds));
    if (slot->unlimitedLifeInSeconds > 0)
        StoreReach::UnlimitedLives()->StartUnlimitedLife(slot->unlimitedLifeInSeconds);
    auto& facade = *DataProvider::instance;
    for (const auto& entry : slot->bundlePowerUp) {
        // An entry gives one kind of item: a set power-up type wins over a booster type, and an
        // entry with both at NA gives nothing. An entry with count 3, power-up NA and a booster
        // set adds 3 of that booster.
        if (entry.powerUpType != POWERUP::NA) {
            Log(Format("OnPurchaseSuccessful PowerUp : {0} {1} {2}", entry.count, EnumName(entry.powerUpType),
                       entry.count));
            AnalyticsMediator::Fire_Boost_Sourced(entry.count, entry.powerUpType, "location_iap", "type_purchase",
                                                  slot->productID);
            facade.progressionHandler->AddPowerUp(entry.powerUpType, entry.count);
        } else if (entry.boosterType != BOOSTER::NA) {
            Log(Format("OnPurchaseSuccessful Booster : {0} {1}", entry.count, EnumName(entry.boosterType)));
            facade.progressionHandler->AddInGamePowerUp(entry.boosterType, entry.count);
        }
    }
    Log(Format("OnPurchaseSuccessful AddDollarsSpent : {0}", slot->dollarPrice));
    facade.AddDollarsSpent(slot->dollarPrice);
    facade.incremetIAPCounter();
    facade.SaveGame(GameDataEnum::ECONOMY_DATA);
    if (celebrate) {
        UIIAPPendingPurchase::popupTriggerProductId = productID;
        if (auto popups = GlobalPopups()) popups->ShowIapPendingPopup([](int) {});
    }
    AnalyticsMediator::FireIapEvent(productID, true, slot->gemAmount, 0);
    AnalyticsMediator::Fire_IAP_Buy_Result_Success_Event("CLICK_BUTTON", "SHOP", productID);
    com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
    return true;
}

void IapService::OnPurchaseSuccessful(const std::string& purchasedProductID) {
    GrantStoreSlot(purchasedProductID, true);
}

// The default listener's failure handler, also reached through PurchaseFailed when the starting
// screen has closed.
void IapService::OnPurchaseFailed(const std::string& productId) {
    Log("OnPurchaseFailed : " + productId);
    if (auto popups = GlobalPopups()) popups->ShowIapFailedPopup([](int) {});
    AnalyticsMediator::FireIapEvent(productId, false, 0, 0);
    AnalyticsMediator::Fire_IAP_Buy_Result_Fail_Event("CLICK_BUTTON", "SHOP", productId);
}

// Runs after the grant, so an exception is logged here and does not reach the callers, whose catch
// blocks would log a granted purchase as failed.
void IapService::TriggerIapAnalytics(const ProductData& productData, int purchasesBefore) {
    try {
        const auto& id = productData.ID();
        if (purchasesBefore == 0) {
            Log("TriggerIapAnalytics : Fire First Purchase Event");
            AnalyticsMediator::Fire_First_Purchase_Event(id, productData.LocalizedPrice());
        }
        if (auto* social = AnalyticsServiceWrapper::Sinks().social)
            social->LogPurchase(productData.LocalizedPriceValue(), productData.CurrencyCode(), {{"product_id", id}});
        AnalyticsManager::SendAttributionEvent("af_purchase", {{"af_currency", productData.CurrencyCode()},
                                                               {"af_revenue", productData.LocalizedPrice()},
                                                               {"af_quantity", "1"},
                                                               {"af_content_type", id}});
        // Counts again after the grant, so the first purchase already marks the player as paying.
        AnalyticsMediator::SetUserProperty("paying_user", PurchaseCount() > 0 ? "true" : "false");
    } catch (const std::exception& e) {
        LogError(Format("TriggerIapAnalytics Fails : {0}", e.what()));
    }
}

// Drives the current listener without the store: 1 means success and any other number failure.
void IapService::DummyPurchaseCallback(int actionNum, const std::string& productId) {
    if (actionNum == 1)
        PurchaseSuccess(productId);
    else
        PurchaseFailed(productId);
}

} // namespace iap
