/*
 * Registers products with a platform::StoreClient, starts purchases and reports every result to
 * one outcome callback. InitializePurchasing comes first: it keeps the callback, builds the
 * request list and passes the store the handlers made by Callbacks(). BuyProductById then checks
 * the request and either starts the store's purchase, answered later through OnPurchased or
 * OnPurchaseFailed, or reports the refusal itself. The busy flag goes up just before the store is
 * called and comes down with its answer, which keeps purchases to one at a time.
 */
#include "game/store/iap/IapManager.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveSystem.h"
#include "platform/net/Reachability.h"

#include <algorithm>

namespace iap {

namespace {
bool Contains(const List<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Without installed game services the network counts as unreachable; the first test also keeps
// Reachability() from being called then.
bool NetworkReachable() {
    return GameServices::IsInstalled() && GameServices::Reachability().Status() != platform::NetworkReach::None;
}

const char* InitFailureName(platform::StoreInitFailure reason) {
    switch (reason) {
    case platform::StoreInitFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case platform::StoreInitFailure::NoProductsAvailable: return "NoProductsAvailable";
    case platform::StoreInitFailure::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}
} // namespace

IapManager& IapManager::Instance() {
    static IapManager manager;
    return manager;
}

// Puts the manager back to its uninitialised state for the new store, since flags and registered
// ids belong to the previous one. The outcome callback is left alone because InitializePurchasing
// replaces it. Null is accepted: IsInitialized() then stays false and InitializePurchasing
// refuses.
void IapManager::UseStore(platform::StoreClient* given) {
    auto& manager = Instance();
    manager.store = given;
    manager.initializing = false;
    manager.initialized = false;
    manager._isPurchaseInProgress = false;
    manager._requestedProductIds.clear();
}

void IapManager::Log(const std::string& message) {
    QelDebug::Log("IapManager : " + message, "");
}

void IapManager::LogError(const std::string& message) {
    QelDebug::Log("IapManager : " + message, "");
}

// Needs both the flag set by OnInitialized and the store's own word; the null test sits between
// them so that the store is not called without one.
bool IapManager::IsInitialized() const {
    return initialized && store && store->IsInitialized();
}

// A failed initialisation clears both flags, so it can be tried again; a running or finished one
// cannot.
bool IapManager::CanRetryIapInitialization() {
    auto& manager = Instance();
    return !manager.initializing && !manager.IsInitialized();
}

std::vector<platform::StoreClient::ProductRequest>
IapManager::AddProductInBuilder(const List<PurchasableData>& products) {
    // Starting from an empty list lets a retry after a failed initialisation register the same ids
    // again instead of dropping them as duplicates.
    _requestedProductIds.clear();
    std::vector<platform::StoreClient::ProductRequest> requests;
    if (products.empty()) {
        LogError(Format("AddProductInBuilder : Fails : {0}", products.Count()));
        return requests;
    }
    for (const auto& entry : products) {
        // Main and slash ids share one list, so a duplicate of either kind is caught. With the
        // entries {a, b} and {b, c}, the first registers a and b; the second is skipped whole,
        // because b is already known.
        bool known = Contains(_requestedProductIds, entry.ProductId);
        if (entry.ProductId.empty() || known) {
            LogError(Format("AddProductInBuilder Fails : {0} : {1}", entry.ProductId, known));
            continue;
        }
        Log("AddProductInBuilder : ProductId : " + entry.ProductId);
        requests.emplace_back(entry.ProductId, entry.ProductType);
        _requestedProductIds.Add(entry.ProductId);
        // Looked up after the main id was added, so an entry with the same id in both fields makes
        // one request. An empty or known slash id leaves the main id registered.
        bool slashKnown = Contains(_requestedProductIds, entry.SlashProductId);
        if (entry.SlashProductId.empty() || slashKnown) {
            LogError(Format("AddSlashProductInBuilder Fails : {0} : {1}", entry.SlashProductId, slashKnown));
            continue;
        }
        Log("AddProductInBuilder : SlashProductId : " + entry.SlashProductId);
        requests.emplace_back(entry.SlashProductId, entry.ProductType);
        _requestedProductIds.Add(entry.SlashProductId);
    }
    return requests;
}

void IapManager::InitializePurchasing(const List<PurchasableData>& products, Outcome onPurchaseProcess) {
    Log("InitializePurchasing : Start");
    // Returning here also keeps the callback of the first initialisation, since the new one has
    // not been stored yet.
    if (initializing || IsInitialized()) {
        LogError(Format("InitializePurchasing Already In Process Or Done : {0}", IsInitialized()));
        return;
    }
    if (products.empty()) {
        LogError(Format("InitializePurchasing Fails : No Product To Purchase {0}", products.Count()));
        return;
    }
    if (!store) {
        LogError("InitializePurchasing Fails : No Store Client");
        return;
    }
    // The callback, the ids and the flag are all set before the store is called, because the store
    // may answer inside Initialize. Raising the flag afterwards would overwrite the reset done by
    // OnInitialized and block every later attempt.
    _onPurchaseProcess = std::move(onPurchaseProcess);
    auto requests = AddProductInBuilder(products);
    initializing = true;
    store->Initialize(requests, Callbacks());
}

// The handlers capture `this`, which stays valid because the manager is a function-local static
// and not an object that a caller can drop.
platform::StoreCallbacks IapManager::Callbacks() {
    platform::StoreCallbacks callbacks;
    callbacks.initialized = [this] { OnInitialized(); };
    callbacks.initializeFailed = [this](platform::StoreInitFailure reason) { OnInitializeFailed(reason); };
    callbacks.purchased = [this](const platform::StoreProduct& product, const std::string& transaction) {
        OnPurchased(product, transaction);
    };
    callbacks.purchaseFailed = [this](const platform::StoreProduct& product, platform::PurchaseFailure reason) {
        OnPurchaseFailed(product, reason);
    };
    return callbacks;
}

void IapManager::OnInitialized() {
    initializing = false;
    initialized = true;
    Log("OnInitialized : Done");
    HandleInitializeProductsErrors();
}

void IapManager::OnInitializeFailed(platform::StoreInitFailure reason) {
    initializing = false;
    initialized = false;
    LogError(std::string("OnInitializeFailed : ") + InitFailureName(reason));
}

// Only reports problems to the log. A product the store does not know stays in the requested list,
// and HandleMakePurchaseError turns it down when someone tries to buy it.
void IapManager::HandleInitializeProductsErrors() {
    for (const auto& id : _requestedProductIds) {
        auto product = store->Product(id);
        if (!product) {
            LogError("HandleInitializeProductsErrors : Product : " + id + " doesn't exist");
            continue;
        }
        if (product->price == 0 || product->priceText.empty())
            LogError(Format("HandleInitializeProductsErrors : Product Price : {0} : {1}", product->price,
                            product->priceText));
    }
}

// Compares main ids with those registered at initialisation and asks the store for the rest.
// Nothing is fetched when no id is new or the store is not initialised.
void IapManager::IntializeNewProduct(const List<PurchasableData>& products) {
    std::vector<platform::StoreClient::ProductRequest> fresh;
    for (const auto& entry : products)
        if (!Contains(_requestedProductIds, entry.ProductId)) fresh.emplace_back(entry.ProductId, entry.ProductType);
    if (fresh.empty() || !IsInitialized()) return;
    store->FetchAdditionalProducts(fresh, [](bool fetched) {
        if (fetched)
            Log("Re-init product successful");
        else
            LogError("Re-init products failed - Unknown");
    });
}

// Returns nothing before initialisation, which also covers a null store.
std::optional<platform::StoreProduct> IapManager::GetProductById(const std::string& productId) const {
    if (!IsInitialized()) return std::nullopt;
    return store->Product(productId);
}

// Unlike GetProductById it refuses an empty id before asking the store, logs each miss and wraps
// the result in ProductData.
std::optional<ProductData> IapManager::GetProductDataById(const std::string& productId) const {
    Log("GetProductData : " + productId);
    if (!IsInitialized() || productId.empty()) {
        LogError("GetProductById : Fails : Not Initialized : " + productId);
        return std::nullopt;
    }
    auto product = store->Product(productId);
    if (!product) {
        LogError("GetProductData Fails : " + productId);
        return std::nullopt;
    }
    return ProductData(product);
}

// The first failing check decides the reason, so the order matters: offline with an empty id gives
// NetworkDoesNotReachable. IsInitialized() has to be tested before GetProductDataById, which
// returns nothing both for an uninitialised store and for an unknown product.
PurchaseFailureCustomReason IapManager::HandleMakePurchaseError(const std::string& productId) {
    if (!NetworkReachable()) {
        LogError("Purchase failed: network does ot reachable : " + productId);
        return PurchaseFailureCustomReason::NetworkDoesNotReachable;
    }
    if (productId.empty()) {
        LogError("Purchase failed: product does not exist  : " + productId);
        return PurchaseFailureCustomReason::ProductDoesNotExist;
    }
    if (!IsInitialized()) {
        LogError("IAP Initialization failed: service is not initialised : " + productId);
        return PurchaseFailureCustomReason::InAppPurchasingServiceInitializationFailed;
    }
    auto data = GetProductDataById(productId);
    if (!data) {
        LogError("Purchase failed: platform product does not exist : " + productId);
        return PurchaseFailureCustomReason::PlatformProductDesNotExist;
    }
    if (!data->IsAvailableToPurchase()) {
        LogError("Purchase failed: platform product does not available to purchase : " + productId);
        return PurchaseFailureCustomReason::PlatformProductDesNotAvailableToPurchase;
    }
    // Tested last, so a second request during a running purchase gets StoreIsBusy only if its own
    // product could be bought.
    if (_isPurchaseInProgress) {
        LogError(Format("Purchase failed: store service is busy {0} @{1} @ {2} ", productId, Time::FrameCount(),
                        Time::RealtimeSinceStartup()));
        return PurchaseFailureCustomReason::StoreIsBusy;
    }
    return PurchaseFailureCustomReason::None;
}

void IapManager::BuyProductById(const std::string& productId) {
    std::optional<platform::StoreProduct> product;
    try {
        Log("BuyProductId Start : " + productId);
        // Looked up before the checks so that a refusal can still hand the product's details to
        // the callback.
        product = GetProductById(productId);
        auto result = HandleMakePurchaseError(productId);
        if (result == PurchaseFailureCustomReason::None) {
            // Raised before the call because the store may answer within it; raised afterwards,
            // the flag could stay up with no purchase running and each later one would be refused
            // as busy.
            _isPurchaseInProgress = true;
            store->Purchase(productId);
            return;
        }
        ProductData data(product);
        // With no store product the data has no id of its own, so the requested one is filled in
        // for the callback to match.
        if (!product) data.productId = productId;
        if (_onPurchaseProcess) _onPurchaseProcess(data, result);
    } catch (const std::exception& e) {
        // If store->Purchase throws, no answer may follow to lower the flag, so it is lowered here
        // and the callback gets Unknown.
        _isPurchaseInProgress = false;
        LogError(Format("BuyProductById : Fails : {0} : {1}", productId, e.what()));
        ProductData data(product);
        if (!product) data.productId = productId;
        if (_onPurchaseProcess) _onPurchaseProcess(data, PurchaseFailureCustomReason::Unknown);
    }
}

void IapManager::OnPurchased(const platform::StoreProduct& product, const std::string& transactionId) {
    // Lowered before the callback runs, so that the callback may start another purchase.
    _isPurchaseInProgress = false;
    Log("ProcessPurchase : " + product.id + " : " + transactionId);
    if (_onPurchaseProcess) _onPurchaseProcess(ProductData(product, transactionId), PurchaseFailureCustomReason::None);
    Log("ProcessPurchase Complete : " + transactionId);
    // The store forgets a confirmed purchase: the goods it granted must be on disk first.
    if (auto* facade = DataProvider::instance.TryGet()) facade->saveSystem().Settle();
    // An exception from the callback or from Settle() skips this step and leaves the purchase
    // unconfirmed at the store.
    store->ConfirmPendingPurchase(transactionId);
}

// The store's reason is converted by its number, not by its name, so reordering the values of
// either enum changes what the callback is told.
void IapManager::OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailure reason) {
    _isPurchaseInProgress = false;
    Log(Format("OnPurchaseFailed : {0} : {1}", product.id, static_cast<int>(reason)));
    if (_onPurchaseProcess)
        _onPurchaseProcess(ProductData(product), static_cast<PurchaseFailureCustomReason>(static_cast<int>(reason)));
}

} // namespace iap
