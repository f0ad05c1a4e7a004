#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/store/iap/IapManager.h"
#include "game/store/iap/ProductPendingReward.h"
#include "game/store/rewards/RewardItem.h"

#include <functional>
#include <optional>
#include <string>

namespace GameRemoteData {
struct IapSlot;
struct OffersData;
} // namespace GameRemoteData

namespace iap {

/// The purchase layer between the selling screens and the store client. One purchase runs at a time.
///
/// A selling screen writes its handlers into the listener slots (`SetPurchaseListener`) and starts a purchase
/// with a note of what it sells. The outcome goes to the handlers of the screen that started the purchase while
/// that screen is open; otherwise a success is granted from its note without the screen (a store slot through the
/// default handler), and a failure goes to the handlers in the slots. Outcomes that arrive while neither the hub
/// nor the world map is shown (a scene change), and successes that match no product, wait in the save's pending
/// list; the hub hands them out one at a time when it is shown. An entry leaves the list just before its grant,
/// whose own save writes the removal, and comes back when nothing was granted.
class IapService {
public:
    using ProductAction = std::function<void(const std::string& productId)>;

    static inline ProductAction OnPurchaseSuccessAction;
    static inline ProductAction OnPurchaseFailedAction;

    /// The handlers of a selling screen; an empty owner puts the default handlers back.
    static void SetPurchaseListener(const Ref<Component>& owner, ProductAction success, ProductAction failed);
    static void UseDefaultListener();

    static void InitIap();
    static void ReInitIap();
    /// The remote configuration has been applied: the first report initialises, the newest data adds products.
    static void RemoteConfigDataFetched(bool isLatest);
    static inline bool IsIapInitByGameManagerFirst = false;
    static List<PurchasableData> GetAllPurchasableDataList();
    static bool CanRetryIapInitialization() { return IapManager::CanRetryIapInitialization(); }
    /// The hub or the world map is shown, no scene change is under way, or a live event is entered.
    static bool IsValidScreenToShowReward();
    /// Replaces the test of IsValidScreenToShowReward; empty restores it.
    static inline std::function<bool()> validScreenCheck;

    static void PurchaseProduct(const std::string& productID, PurchaseNote note = {});
    static std::optional<ProductData> GetProductDataById(const std::string& productID);

    static void OnPurchaseProcessCallback(const ProductData& productData, PurchaseFailureCustomReason purchaseError);
    static void OnPurchaseProcessInPending(const ProductData& productData, bool failed, const PurchaseNote& note);
    /// Hands out the next pending entry that can be handed out, after the wait.
    static void ProcessPendingReward(float waitTime);
    static void ProcessPendingReward();

    static void PurchaseSuccess(const std::string& productID);
    static void PurchaseFailed(const std::string& productID);
    /// The default handlers: grant a store slot with the pending-purchase popup, or show the failed popup.
    static void OnPurchaseSuccessful(const std::string& purchasedProductID);
    static void OnPurchaseFailed(const std::string& productId);
    /// Purchase analytics; `purchasesBefore` is the purchase count before the success handler ran.
    static void TriggerIapAnalytics(const ProductData& productData, int purchasesBefore);
    static void DummyPurchaseCallback(int actionNum, const std::string& productId);

    /// The note that a purchase of that product would carry: its store slot, else its offer, else none.
    static PurchaseNote NoteFor(const std::string& productID);
    static const GameRemoteData::IapSlot* FindSlot(const std::string& productID);
    static const GameRemoteData::OffersData* FindOffer(const std::string& productID);

    /// Told the offer id of an offer purchase granted from its note, its popup being gone, so that the offer
    /// ends as a bought one.
    static inline std::function<void(const std::string& offerID)> offerGrantedFromNote;

    /// Records the event pass of the note's player record and grants, once, the special rewards it unlocks for the
    /// levels won, saving at once: the selling popup's success and a success granted from its note alone both
    /// come here. The record's current level counts as won with `currentLevelWon` or while the record holds a won
    /// level not yet applied. Answers the rewards granted (none when the pass was recorded before), nothing when
    /// the record is unknown.
    static std::optional<List<RewardFramework::RewardItem>> RecordEventPass(const PurchaseNote& note,
                                                                            bool currentLevelWon = false);

    static void Log(const std::string& message);
    static void LogError(const std::string& message);

private:
    /// Grants a success without its screen; false when the note names nothing that can be granted.
    static bool GrantNoted(const PurchaseNote& note, const std::string& productID);
    static bool GrantStoreSlot(const std::string& productID, bool celebrate);
    static bool GrantOffer(const PurchaseNote& note);
    static bool GrantEventPass(const PurchaseNote& note);
    static bool StartingScreenOpen(const std::string& productID);
    static void Success(const ProductData& productData, PurchaseNote note);
};

} // namespace iap
