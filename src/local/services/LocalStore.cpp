/*
 * Sells products from a price list through a confirming dialog and keeps each bought transaction
 * in the pending map until the game confirms it. Construction reads the pending file, Initialize
 * fills the products and hands out what is still pending, and Purchase adds to the map. Every
 * change of the map by a purchase or a confirmation rewrites the file. The game's callbacks run
 * from answers, which Poll drives, so nothing is reported inside the call that caused it.
 */
#include "local/services/LocalStore.h"

#include "platform/device/RandomId.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace local {

using platform::PurchaseFailure;
using platform::StoreProduct;
using Kind = platform::ServiceMode::Kind;

LocalStore::LocalStore(platform::ServiceDialogs& dialogs, const platform::ServiceControl& control,
                       std::map<std::string, StoreProduct> priceList, platform::FileStore* folder)
    : dialogs(dialogs), control(control), priceList(std::move(priceList)), folder(folder) {
    // Needs the price list and the folder, both set by the initialisers above.
    ReadPending();
}

// A missing file is the normal first run and leaves Problem empty. A failed read or a text of
// another shape sets it, and the store starts with nothing pending.
void LocalStore::ReadPending() {
    if (!folder) return;
    std::optional<std::string> text;
    try {
        text = folder->Read(PendingFile);
    } catch (const std::exception& error) {
        problem = std::string("The store's pending purchases were not read: ") + error.what();
        return;
    }
    if (!text) return;
    // With false as the last argument the parser returns a discarded value on bad text where it
    // would otherwise throw.
    auto list = nlohmann::json::parse(*text, nullptr, false);
    if (list.is_discarded() || !list.is_object() || !list.contains("pending") || !list["pending"].is_array()) {
        problem = "The store's pending purchases are unreadable and were dropped";
        return;
    }
    for (const auto& entry : list["pending"]) {
        // One malformed entry is passed over and the rest still count; it is gone from the file
        // after the next write.
        if (!entry.is_object() || !entry.contains("transaction") || !entry["transaction"].is_string() ||
            !entry.contains("product") || !entry["product"].is_string())
            continue;
        std::string id = entry["product"].get<std::string>();
        auto listed = priceList.find(id);
        // The file holds only ids, so price and title come from the current price list. A product
        // no longer listed keeps just its id.
        StoreProduct product = listed != priceList.end() ? listed->second : StoreProduct{id};
        product.id = id;
        pending[entry["transaction"].get<std::string>()] = product;
    }
}

void LocalStore::WritePending() {
    if (!folder) return;
    // An explicit array, because an empty default value would be written as null, which
    // ReadPending rejects. With one purchase the file reads
    // {"pending":[{"product":"gems","transaction":"local-1"}]}.
    auto list = nlohmann::json::array();
    for (const auto& [transaction, product] : pending)
        list.push_back({{"transaction", transaction}, {"product", product.id}});
    try {
        folder->Write(PendingFile, nlohmann::json{{"pending", list}}.dump());
        // A successful write also clears a problem left from reading, as the file is whole again.
        problem.clear();
    } catch (const std::exception& error) {
        // The purchases stay pending in this process; only a later run would not see them again.
        problem = std::string("The store's pending purchases were not written: ") + error.what();
    }
}

std::string LocalStore::PriceText(double price, const std::string& currency) {
    char amount[32];
    // Rounds to two decimals, so 2.5 in EUR becomes "2.50 EUR"; snprintf cuts an amount that would
    // not fit the buffer.
    std::snprintf(amount, sizeof amount, "%.2f", price);
    return currency == "USD" ? std::string("$") + amount : std::string(amount) + " " + currency;
}

std::map<std::string, StoreProduct> LocalStore::ParsePriceList(const std::string& text) {
    auto list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_object() || !list.contains("products") || !list["products"].is_object())
        throw std::runtime_error("The price list is not an object with an object \"products\"");
    std::map<std::string, StoreProduct> products;
    for (const auto& [id, item] : list["products"].items()) {
        StoreProduct product;
        product.id = id;
        try {
            // The price is required and must be a number: a missing one or the string "1.99"
            // throws, and the whole list is refused. The other fields have defaults, the title
            // being the id.
            product.price = item.at("price").get<double>();
            product.currency = item.value("currency", "USD");
            product.title = item.value("title", id);
            product.description = item.value("description", "");
        } catch (const nlohmann::json::exception& error) {
            throw std::runtime_error("The price of " + id + " is unreadable: " + error.what());
        }
        product.priceText = PriceText(product.price, product.currency);
        products[id] = product;
    }
    return products;
}

void LocalStore::AddProducts(const std::vector<ProductRequest>& requested) {
    for (const auto& [id, kind] : requested) {
        StoreProduct product;
        if (auto listed = priceList.find(id); listed != priceList.end())
            product = listed->second;
        else
            product = {id, kind, id, "", PriceText(0.99, "USD"), 0.99, "USD", true};
        product.id = id;
        // The price list carries no kind, so the request decides it. Asking again for a known id
        // replaces its entry.
        product.kind = kind;
        products[id] = product;
    }
}

void LocalStore::Initialize(const std::vector<ProductRequest>& requested, platform::StoreCallbacks given) {
    callbacks = std::move(given);
    platform::ServiceMode mode = control.Get("store");
    if (mode.kind == Kind::Fail || mode.kind == Kind::Cancel) {
        answers.Next([this] {
            if (callbacks.initializeFailed)
                callbacks.initializeFailed(platform::StoreInitFailure::PurchasingUnavailable);
        });
        return;
    }
    // Entered before the answer, but Product returns nothing until initialized is set.
    AddProducts(requested);
    answers.After(Deferred::DelayOf(mode), [this] {
        initialized = true;
        // Comes before any pending purchase, so the game knows the store is ready when it receives
        // them.
        if (callbacks.initialized) callbacks.initialized();
        // A handler confirms as it goes, which takes the entry off the list: hand out from a copy.
        auto waiting = pending;
        for (const auto& [transaction, product] : waiting) {
            // Skips a transaction that a handler confirmed while an earlier one was being handed
            // out.
            if (!pending.contains(transaction) || !callbacks.purchased) continue;
            // The requested product is preferred since it has its kind; one not requested this
            // time goes out as it was kept.
            auto known = products.find(product.id);
            callbacks.purchased(known != products.end() ? known->second : product, transaction);
        }
    });
}

std::optional<StoreProduct> LocalStore::Product(const std::string& id) const {
    auto it = products.find(id);
    if (!initialized || it == products.end()) return std::nullopt;
    return it->second;
}

// Takes the product by copy into the queued answer and leaves purchasing alone, so a refused
// second purchase does not release the first.
void LocalStore::Fail(const StoreProduct& product, PurchaseFailure failure) {
    answers.After(Deferred::DelayOf(control.Get("store")), [this, product, failure] {
        if (callbacks.purchaseFailed) callbacks.purchaseFailed(product, failure);
    });
}

void LocalStore::Purchase(const std::string& id) {
    auto it = products.find(id);
    // An unknown id still gets a product with that id, so that purchaseFailed can name it.
    StoreProduct product = it != products.end() ? it->second : StoreProduct{id};
    platform::ServiceMode mode = control.Get("store");
    // The first matching check decides the failure: an unknown id before initialisation reports
    // PurchasingUnavailable, not ProductUnavailable.
    if (!initialized) return Fail(product, PurchaseFailure::PurchasingUnavailable);
    if (it == products.end() || !product.availableToPurchase) return Fail(product, PurchaseFailure::ProductUnavailable);
    if (purchasing) return Fail(product, PurchaseFailure::ExistingPurchasePending);
    if (mode.kind == Kind::Fail) return Fail(product, PurchaseFailure::PaymentDeclined);
    if (mode.kind == Kind::Cancel) return Fail(product, PurchaseFailure::UserCancelled);
    purchasing = true;
    platform::ServiceDialogs::Question question{
        "store", product.title,
        product.title + " for " + product.priceText + ". This is a test store: no money is charged.", "Buy", "Cancel"};
    dialogs.Ask(question, [this, product, alive = std::weak_ptr<int>(lifetime)](bool confirmed) {
        if (alive.expired()) return;
        // Only the open dialog blocks other purchases; a transaction waiting for its confirmation
        // does not.
        purchasing = false;
        if (!confirmed) return Fail(product, PurchaseFailure::UserCancelled);
        std::string transaction = "local-" + platform::RandomHex(12);
        // Recorded and written before the game hears of it: if the program ends in between, the
        // next run hands the purchase out from the file.
        pending[transaction] = product;
        WritePending();
        answers.After(Deferred::DelayOf(control.Get("store")), [this, product, transaction] {
            // Another Initialize during the delay may already have handed it out and seen it
            // confirmed; then it is not reported again.
            if (pending.contains(transaction) && callbacks.purchased) callbacks.purchased(product, transaction);
        });
    });
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    // An unknown or already confirmed transaction erases nothing and causes no write.
    if (pending.erase(transactionId) > 0) WritePending();
}

void LocalStore::FetchAdditionalProducts(const std::vector<ProductRequest>& requested,
                                         std::function<void(bool fetched)> onDone) {
    // Needs an initialised store in Normal mode; otherwise no product is added and onDone gets
    // false.
    bool fetched = initialized && control.Get("store").kind == Kind::Normal;
    if (fetched) AddProducts(requested);
    answers.Next([onDone = std::move(onDone), fetched] {
        if (onDone) onDone(fetched);
    });
}

} // namespace local
