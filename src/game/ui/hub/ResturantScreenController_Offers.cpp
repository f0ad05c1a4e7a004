/*
 * Keeps the hub's list of offer countdown badges in step with the offers whose timers are running.
 * A check waits for the screen switch to end, drops stale badges, picks the packs to show and
 * loads a prefab for each one that has no badge yet. Loading is asynchronous, so its result is
 * checked again before it joins offerCountDownItems. From then on timer ticks, timer completion
 * and successful purchases find a badge by comparing its offerTimerID with the name they are
 * given.
 */
#include "game/ui/hub/ResturantScreenController.h"

#include "base/time/TimerUtility.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/store/offers/OfferCountDownItem.h"
#include "game/store/offers/OfferManager.h"
#include "game/store/offers/TriggeredTimedOfferManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/framework/widgets/ScrollItemController.h"

// An inactive hub starts no check, so the call has to be repeated once the hub is active.
void ResturantScreenController::InitOfferPackCountDownTimer() {
    if (!ObjectRef()->ActiveInHierarchy()) return;
    StartRoutine(CheckOfferSystemCountDown());
}

// Without a provider or its remote handler an empty record is returned, so the bundle search in
// CreateOfferCountDownTimer finds nothing instead of meeting a null record.
Shared<GameRemoteData::ROffersData> ResturantScreenController::offersData() const {
    auto* provider = DataProvider::instance.TryGet();
    if (provider && provider->remoteDataHandler) return provider->remoteDataHandler->GetOffersData();
    return MakeShared<GameRemoteData::ROffersData>();
}

Routine ResturantScreenController::CheckOfferSystemCountDown() {
    // The flow is read afresh at each poll. A flow that has disappeared ends the wait instead of
    // holding the routine for good.
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        return flow && flow->isSwitchAnimPending;
    });
    // The check is put off to the end of the frame, and the tour test comes after both waits, so a
    // tour that began meanwhile still holds the badges back.
    co_await WaitEndOfFrame();
    // The social promotion was offered when the hub was shown (FacebookRewardHandler::OnRestaurantShown).
    if (!UITutorialManager::TourActive()) CheckTheOfferPackExsits();
}

// Rebuilds the set of badges in three passes: choose the wanted packs, clear out old badges, then
// create what is missing. Repeated calls add no duplicates, because existing badges are matched by
// timer name.
void ResturantScreenController::CheckTheOfferPackExsits() {
    runningTimers = Offers::OfferManager::Instance().SaveData().runningTimers;
    List<RunningTimersDetails> starter, special, loss, cuisine, specialDay;
    for (const auto& entry : runningTimers) {
        // Packs are sorted by popup position because cuisine packs need a further choice.
        // Positions outside these five get no badge.
        switch (entry.offerPopupPosition) {
        case OfferPopup::STARTER_PACK: starter.Add(entry); break;
        case OfferPopup::SPECIAL_PACK: special.Add(entry); break;
        case OfferPopup::LOSS_PACK: loss.Add(entry); break;
        case OfferPopup::CUISINE_PACK: cuisine.Add(entry); break;
        case OfferPopup::SPECIALDAY_PACK: specialDay.Add(entry); break;
        default: break;
        }
    }
    List<RunningTimersDetails> wanted;
    // These groups keep their stored order and come before the cuisine packs, which sets the order
    // in which badges are requested.
    for (auto* group : {&starter, &special, &loss, &specialDay})
        for (const auto& entry : *group)
            wanted.Add(entry);
    for (const auto& entry : SortCuisineOfferPacks(cuisine))
        wanted.Add(entry);

    // Walks backwards so that RemoveAt does not shift entries still to be visited. A badge with a
    // blank timer ID is taken off the list before its instance is released; an empty reference is
    // just dropped.
    for (int i = offerCountDownItems.Count() - 1; i >= 0; --i) {
        auto item = offerCountDownItems[i];
        if (!item || item->offerTimerID.empty()) {
            offerCountDownItems.RemoveAt(i);
            if (item) AddressableService::ReleaseInstance(item->ObjectRef());
        }
    }
    // The pass above removed the empty references, so the items are used here without a test. A
    // badge whose pack has left runningTimers is taken out of the scroll list and its timer
    // disabled.
    for (auto& item : offerCountDownItems) {
        bool running = false;
        for (const auto& entry : runningTimers)
            running = running || entry.timerName == item->offerTimerID;
        if (!running) {
            if (rightScrollItemContainer) rightScrollItemContainer->RemoveItem(item->ObjectRef(), false, false);
            item->DisableTimer();
        }
    }
    auto* timers = TimerFramework::TimerManager::instance.TryGet();
    // A saved entry alone is not enough: the timer must also exist in the offer group. Without a
    // timer manager no new badge is requested.
    for (const auto& pack : wanted)
        if (timers && timers->CheckTimerExists(pack.timerName, Offers::OfferManager::offerTimerGroup))
            CreateOfferCountDownTimer(pack);
}

// Limits the cuisine packs to two and, besides sorting, removes surplus packs from the offer
// manager. In the current world just the pack with the highest cuisine number survives; other
// worlds fill the remaining places in input order. With world 2 current, packs for (world,
// cuisine) (2,1), (2,3), (1,4), (1,5) give (2,3) and (1,4), and the data of (2,1) is removed.
List<RunningTimersDetails>
ResturantScreenController::SortCuisineOfferPacks(const List<RunningTimersDetails>& cuisinePacks) {
    List<RunningTimersDetails> result;
    auto* provider = DataProvider::instance.TryGet();
    if (cuisinePacks.empty() || !provider) return result;
    // Filled in the same order as cuisinePacks, so one index serves both lists; keep relies on
    // this.
    List<Offers::CuisineOfferPackLevelID> levels;
    for (const auto& pack : cuisinePacks) {
        int world = 0, cuisine = 0, level = 0;
        provider->ConvertLevelIDToNumber(pack.levelIDList, world, cuisine, level);
        levels.Add(Offers::CuisineOfferPackLevelID(world, cuisine, pack.offerID));
    }
    int currentWorld = provider->worldNumber();
    // Stays -1 when no pack belongs to the current world; both places can then go to other worlds.
    // On equal cuisine numbers the strict comparison keeps the earlier pack.
    int keep = -1;
    for (int i = 0; i < levels.Count(); ++i)
        if (levels[i].worldNumber == currentWorld && (keep < 0 || levels[i].cuisineNumber > levels[keep].cuisineNumber))
            keep = i;
    if (keep >= 0) {
        for (int i = 0; i < levels.Count(); ++i)
            if (i != keep && levels[i].worldNumber == currentWorld)
                Offers::OfferManager::Instance().RemoveOfferPackData(levels[i].offerID, true, true, true);
        result.Add(cuisinePacks[keep]);
    }
    // Other worlds' packs beyond the limit are left out of the result, but their offer data is not
    // removed.
    for (int i = 0; i < levels.Count() && result.Count() < 2; ++i)
        if (levels[i].worldNumber != currentWorld) result.Add(cuisinePacks[i]);
    return result;
}

// Shows the existing badge for this timer if there is one and otherwise starts a load. A pack
// whose usedBundleId matches no bundle in the record gets no badge.
void ResturantScreenController::CreateOfferCountDownTimer(const RunningTimersDetails& pack) {
    for (auto& item : offerCountDownItems)
        if (item && item->offerTimerID == pack.timerName) {
            item->ObjectRef()->SetActive(true);
            return;
        }
    auto record = offersData();
    for (const auto& bundle : record->offerBundleData)
        if (bundle.bundleId == pack.usedBundleId) {
            QelDebug::Log("#Offerpack - Load Bundle - " + bundle.bundleId + " - offerID - " + pack.offerID);
            LoadOfferBundle(bundle, pack);
            return;
        }
}

void ResturantScreenController::LoadOfferBundle(const GameRemoteData::OfferBundleData& bundle,
                                                const RunningTimersDetails& pack) {
    // The prefab's address is built from the bundle, so each offer bundle has its own badge under
    // a shared prefab name: bundle "b1" gives "b1/", that name, then ".prefab".
    auto key = bundle.bundleId + "/" + Offers::OfferManager::offerPackTimerPrefab + ".prefab";
    // Made straight inside the list, so that the badge is the content service's own instance and goes with it.
    Ref<Object> parent = rightScrollItemContainer ? rightScrollItemContainer->itemContainer : Ref<Object>();
    // The pack is captured by copy because the caller's list may be gone when loading ends. If the
    // hub itself is gone by then, nobody would take over the instance, so it is released on the
    // spot.
    AddressableService::InstantiateAddressable(key, parent, [self = Ref(this), pack](Ref<Object> made) {
        if (auto* hub = self.TryGet())
            hub->OnOfferBundleLoad(made, pack);
        else
            AddressableService::ReleaseInstance(made);
    });
}

// Takes over a loaded badge. Two loads of one pack can overlap, since a badge enters
// offerCountDownItems only here, after loading; the list is therefore searched again.
void ResturantScreenController::OnOfferBundleLoad(const Ref<Object>& loaded, const RunningTimersDetails& pack) {
    QelDebug::Log("#Offerpack - End Load Bundle  - offerID - " + pack.offerID);
    if (!loaded) return;
    bool exists = false;
    for (auto& item : offerCountDownItems)
        exists = exists || (item && item->offerTimerID == pack.timerName);
    // An earlier load of the same pack has won: this instance is not used.
    if (exists || !rightScrollItemContainer) {
        AddressableService::ReleaseInstance(loaded);
        return;
    }
    rightScrollItemContainer->AddItem(loaded, false, false);
    if (auto item = loaded->GetComponent<Offers::OfferCountDownItem>()) {
        offerCountDownItems.Add(item);
        // The badge is already in the list when its timer is set up, so a tick that arrives for it
        // can find it.
        item->InitOfferCountDownTimer(pack);
    }
}

// Just the name and the remaining seconds are used; the text is formatted here, and the two
// ready-made strings are ignored.
void ResturantScreenController::OfferTimerUpdate(const std::string& timerName, const std::string&, const std::string&,
                                                 float secondsLeft) {
    for (auto& item : offerCountDownItems)
        if (item && item->offerTimerID == timerName && item->offerCountDownText)
            item->offerCountDownText->SetText(TimerUtility::GetFormattedTime(secondsLeft, false));
}

// DestroyCountDownTimer does not alter offerCountDownItems, so calling it inside this index loop
// skips no entries.
void ResturantScreenController::OfferTimerComplete(const std::string& timerName, float) {
    for (int i = 0; i < offerCountDownItems.Count(); ++i)
        if (offerCountDownItems[i] && offerCountDownItems[i]->offerTimerID == timerName)
            DestroyCountDownTimer(timerName);
}

void ResturantScreenController::RegisterPopupCallbacks() {
    if (auto* link = PopupLink::instance.TryGet())
        link->RegisterPurchaseStatusCallback(
            PopupLink::PurchaseStatusListener(this, &ResturantScreenController::PurchaseStatus));
}

// The listener is built again from the same object and method, so this pair must match the one in
// RegisterPopupCallbacks for the entry to be found.
void ResturantScreenController::UnRegisterPopupCallbacks() {
    if (auto* link = PopupLink::instance.TryGet())
        link->UnRegisterPurchaseStatusCallback(
            PopupLink::PurchaseStatusListener(this, &ResturantScreenController::PurchaseStatus));
}

void ResturantScreenController::PurchaseStatus(bool purchaseStatus, OfferPopup timerPosition,
                                               const std::string& offerUniqueID) {
    QelDebug::Log(Format("purchaseStatus = {0}", purchaseStatus) + "\ttimerPosition = " + EnumName(timerPosition) +
                  " Timer ID => " + offerUniqueID);
    // A failed purchase leaves the badge and its countdown running, as the offer can still be
    // bought.
    if (purchaseStatus) DestroyCountDownTimer(offerUniqueID);
}

// Takes the first matching badge out of the scroll list. Its entry stays in offerCountDownItems;
// CheckTheOfferPackExsits drops it once the reference is empty or the timer ID is blank.
void ResturantScreenController::DestroyCountDownTimer(const std::string& offerUniqueID) {
    for (auto& item : offerCountDownItems)
        if (item && item->offerTimerID == offerUniqueID) {
            item->DisableTimer();
            if (rightScrollItemContainer) rightScrollItemContainer->RemoveItem(item->ObjectRef(), false, false);
            return;
        }
}

void ResturantScreenController::PopForCountDown() {
    QelDebug::Log("wait for count down to finish.......");
}
