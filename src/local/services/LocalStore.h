#pragma once
#include "local/services/Deferred.h"
#include "platform/files/FileStore.h"
#include "platform/services/ServiceDialogs.h"
#include "platform/services/Store.h"

#include <map>
#include <memory>

namespace local {

/// The store of the desktop: every purchase is confirmed or cancelled in a small dialog that says no money is
/// charged. Prices come from a price list (see ParsePriceList); a product the list does not name costs 0.99 USD.
/// A purchase stays pending until the game confirms it, as a phone's store keeps it: with a folder given, the
/// pending purchases are written to PendingFile there, and after the next Initialize, also that of a later run,
/// they are handed out again.
///
/// The ServiceControl under "store" changes it: fail makes initialisation and purchases fail (purchasing
/// unavailable, payment declined), cancel cancels purchases as the player would, late delays every answer.
class LocalStore : public platform::StoreClient {
public:
    /// The file of the pending purchases: {"pending": [{"transaction": "local-...", "product": "<id>"}]}.
    static constexpr const char* PendingFile = "store-pending.json";

    /// The dialogs, the control and the folder must outlive the store. Without a folder the pending purchases
    /// last as long as this object. A pending file that can't be read is reported in Problem() and then replaced.
    LocalStore(platform::ServiceDialogs& dialogs, const platform::ServiceControl& control,
               std::map<std::string, platform::StoreProduct> priceList = {}, platform::FileStore* folder = nullptr);

    /// Reads {"products": {"<id>": {"price": 1.99, "currency": "USD", "title": "...", "description": "..."}}};
    /// throws std::runtime_error when the text is not of that form.
    static std::map<std::string, platform::StoreProduct> ParsePriceList(const std::string& text);
    /// "$1.99" for USD, "1.99 EUR" for other currencies.
    static std::string PriceText(double price, const std::string& currency);

    void Initialize(const std::vector<ProductRequest>& products, platform::StoreCallbacks callbacks) override;
    bool IsInitialized() const override { return initialized; }
    std::optional<platform::StoreProduct> Product(const std::string& id) const override;
    void Purchase(const std::string& id) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void FetchAdditionalProducts(const std::vector<ProductRequest>& products,
                                 std::function<void(bool fetched)> onDone) override;
    void Poll() override { answers.Poll(); }

    /// Why the pending purchases could not be read or written last; empty when they could.
    const std::string& Problem() const { return problem; }

private:
    void AddProducts(const std::vector<ProductRequest>& products);
    void Fail(const platform::StoreProduct& product, platform::PurchaseFailure failure);
    void ReadPending();
    void WritePending();

    platform::ServiceDialogs& dialogs;
    const platform::ServiceControl& control;
    std::map<std::string, platform::StoreProduct> priceList;
    std::map<std::string, platform::StoreProduct> products;
    /// By transaction.
    std::map<std::string, platform::StoreProduct> pending;
    platform::FileStore* folder;
    std::string problem;
    platform::StoreCallbacks callbacks;
    bool initialized = false;
    bool purchasing = false;
    Deferred answers;
    /// Answers of the dialogs that come after the store has gone are dropped.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace local
