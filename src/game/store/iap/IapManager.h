#pragma once
#include "base/Containers.h"
#include "game/store/iap/ProductData.h"
#include "game/store/iap/PurchaseFailureCustomReason.h"
#include "platform/services/Store.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace iap {

/// One sellable thing: a store slot or an offer pack.
struct PurchasableData {
    std::string ProductId;
    std::string SlashProductId;
    platform::ProductKind ProductType = platform::ProductKind::Consumable;
};

/// The game's side of the platform's purchase store: registers the products, runs one purchase at a time and turns
/// every answer of the store into a product and an outcome for the outcome callback. A processed purchase is
/// confirmed to the store once the outcome callback has returned, that is once the grant or the pending entry has
/// been saved. Created on first use; lives for the process.
class IapManager {
public:
    using Outcome = std::function<void(const ProductData&, PurchaseFailureCustomReason)>;

    static IapManager& Instance();
    /// The store client of this platform; it must outlive its use. None leaves purchasing unavailable.
    static void UseStore(platform::StoreClient* store);

    bool IsInitializationInProcess() const { return initializing; }
    bool IsInitialized() const;
    static bool CanRetryIapInitialization();

    void InitializePurchasing(const List<PurchasableData>& products, Outcome onPurchaseProcess);
    void IntializeNewProduct(const List<PurchasableData>& products);
    void BuyProductById(const std::string& productId);
    PurchaseFailureCustomReason HandleMakePurchaseError(const std::string& productId);
    std::optional<platform::StoreProduct> GetProductById(const std::string& productId) const;
    std::optional<ProductData> GetProductDataById(const std::string& productId) const;

    const List<std::string>& RequestedProductIds() const { return _requestedProductIds; }
    bool IsPurchaseInProgress() const { return _isPurchaseInProgress; }

    static void Log(const std::string& message);
    static void LogError(const std::string& message);

private:
    IapManager() = default;
    std::vector<platform::StoreClient::ProductRequest> AddProductInBuilder(const List<PurchasableData>& products);
    platform::StoreCallbacks Callbacks();
    void OnInitialized();
    void OnInitializeFailed(platform::StoreInitFailure reason);
    void OnPurchased(const platform::StoreProduct& product, const std::string& transactionId);
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailure reason);
    void HandleInitializeProductsErrors();

    platform::StoreClient* store = nullptr;
    List<std::string> _requestedProductIds;
    bool initializing = false;
    bool initialized = false;
    bool _isPurchaseInProgress = false;
    Outcome _onPurchaseProcess;
};

} // namespace iap
