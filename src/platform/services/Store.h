#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class ProductKind { Consumable, NonConsumable, Subscription };

struct StoreProduct {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::string title;
    std::string description;
    /// The price as the store shows it, with its currency sign.
    std::string priceText;
    double price = 0.0;
    /// ISO 4217 code.
    std::string currency;
    bool availableToPurchase = true;
};

/// Why a purchase failed; the numbers are part of the game's records.
enum class PurchaseFailure {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

/// What the store tells its client. Every call comes in a later frame, from Poll.
struct StoreCallbacks {
    std::function<void()> initialized;
    std::function<void(StoreInitFailure)> initializeFailed;
    /// A purchase to hand out; it comes again after the next Initialize until ConfirmPendingPurchase.
    std::function<void(const StoreProduct&, const std::string& transactionId)> purchased;
    std::function<void(const StoreProduct&, PurchaseFailure)> purchaseFailed;
};

/// The in-app purchase store.
class StoreClient {
public:
    using ProductRequest = std::pair<std::string, ProductKind>;

    virtual ~StoreClient() = default;
    virtual void Initialize(const std::vector<ProductRequest>& products, StoreCallbacks callbacks) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::optional<StoreProduct> Product(const std::string& id) const = 0;
    /// Runs the store's purchase dialogue; the answer comes through the callbacks.
    virtual void Purchase(const std::string& id) = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    virtual void FetchAdditionalProducts(const std::vector<ProductRequest>& products,
                                         std::function<void(bool fetched)> onDone) = 0;
    virtual void Poll() = 0;
};

} // namespace platform
