/*
 * Serves the avatar customization routes from three JSON documents in the served folder and from
 * what the store keeps per player. A shared wrapper checks the game and the player, loads the
 * catalogue and then runs the route's handler, so a handler starts with both at hand. Listed
 * decides which items a category shows; the counts of init and the pages of optimizedGetItems both
 * come from it and so agree. Buying grants item names in the store, and the owned names later
 * decide what the collection lists and what may be worn.
 */
#include "local/server/ServerContext.h"

#include "platform/files/AtomicFile.h"

#include <algorithm>

namespace local {

namespace {

using httplib::Request;
using httplib::Response;

// Items in one page of optimizedGetItems. The totals of init count all listed items, so a total of
// 23 means pages 1 to 3.
constexpr size_t PageSize = 10;

/// The customization API's own envelope, written compact: {"success", "statusCode", "message", "data"}.
void SendCustomization(Response& response, const Json& data, const std::string& message = "Success") {
    // The body carries the status as the text "200", while the HTTP status is a number. This
    // envelope always reports success: refusals go through SendError, and the failure of a single
    // bought item travels inside data.
    Json body{{"success", true}, {"statusCode", "200"}, {"message", message}, {"data", data}};
    response.status = 200;
    response.set_content(body.dump(), "application/json");
}

/// The served catalogue: the layout, the colour codes, every item with its sub-category and whether the store sells
/// it, the costume sets with their pieces, the new arrivals and the document versions.
struct Catalogue {
    // The categories and colorCodes documents are kept whole, because two routes send them back as
    // they were read. The other three are members taken out of catalogue.json.
    Json categories, colorCodes, items, manifest, newArrival;

    // Searches from the front, so the first of two items with the same name wins. The pointer
    // leads into items and holds only as long as this Catalogue lives unchanged; null means no
    // such item.
    const Json* Item(const std::string& name) const {
        for (const auto& item : items)
            if (item.value("name", "") == name) return &item;
        return nullptr;
    }
    // Same search by id, with the same lifetime of the pointer.
    const Json* ItemById(const std::string& id) const {
        for (const auto& item : items)
            if (item.value("_id", "") == id) return &item;
        return nullptr;
    }
    /// The sub-category names of a category of the layout, or none for a category it lacks.
    std::vector<std::string> SubCategories(const std::string& category) const {
        std::vector<std::string> names;
        for (const auto& c : categories["data"]["categoryStruct"])
            if (c.value("name", "") == category)
                for (const auto& s : c["subCategories"])
                    names.push_back(s.value("name", ""));
        return names;
    }
};

// A missing file and one that does not parse both give nothing, so callers cannot tell them apart.
// Any valid JSON passes, whatever its type; the shape is for the caller to check.
std::optional<Json> ReadServed(const std::string& path) {
    auto text = platform::ReadWholeFile(path);
    if (!text) return std::nullopt;
    Json json = ParseJsonText(*text);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

// Reads all three documents or gives nothing: one that is missing or broken makes the whole
// catalogue fail.
std::optional<Catalogue> LoadCatalogue(const std::string& servedFolder) {
    auto folder = servedFolder + "/customization/";
    auto categories = ReadServed(folder + "categories.json");
    auto colorCodes = ReadServed(folder + "colorCodes.json");
    auto catalogue = ReadServed(folder + "catalogue.json");
    // The object check has to come before the value() calls below, which throw on JSON of another
    // type.
    if (!categories || !colorCodes || !catalogue || !catalogue->is_object()) return std::nullopt;
    // Members that catalogue.json lacks become empty ones, so a file without "items" loads as a
    // catalogue that lists nothing.
    Catalogue c{*categories, *colorCodes, catalogue->value("items", Json::array()),
                catalogue->value("manifest", Json::array()), catalogue->value("newArrival", Json::object())};
    if (!c.items.is_array()) return std::nullopt;
    return c;
}

/// The items a page of a category lists: the store's items for sale, or the items of the player's own
/// collection (owned, default or free).
std::vector<const Json*> Listed(const Catalogue& catalogue, const std::string& category, const std::string& subCategory,
                                const std::vector<std::string>& owned) {
    // Holds pointers into the given catalogue, in its order, so paging is stable while the file
    // stays the same. The catalogue must outlive the list.
    std::vector<const Json*> listed;
    for (const auto& item : catalogue.items) {
        if (item.value("subCategory", "") != subCategory) continue;
        bool keep;
        // The category name "Store" alone switches to the shop view, where ownership plays no
        // part. Any other name, known or not, gives the view of the player's collection.
        if (category == "Store") {
            keep = item.value("store", false);
        } else {
            std::string name = item.value("name", "");
            // Ownership goes by name, not by id, matching what optimizedBuyItem grants. A default
            // or free item is listed even when the player owns nothing.
            keep = item.value("isDefault", false) || item.value("isFree", false) ||
                   std::find(owned.begin(), owned.end(), name) != owned.end();
            // Costume sets are sold in the store; the collection lists their pieces.
            if (item.contains("pieces")) keep = keep && subCategory == "Costume";
        }
        if (keep) listed.push_back(&item);
    }
    return listed;
}

/// An item as the catalogue pages carry it, without the server's own members.
Json Wire(const Json& item) {
    // Works on a copy, since the catalogue's own item must keep both members: Listed reads them to
    // filter and optimizedBuyItem reads the pieces.
    Json out = item;
    out.erase("store");
    out.erase("pieces");
    return out;
}

} // namespace

// Registers the routes on the HTTP server. The handlers run later, so they capture this and the
// Impl must outlive them.
void LocalServer::Impl::AddCustomizationRoutes() {
    // Every route acts for the player of the access token only.
    auto route = [this](std::function<void(const Request&, Response&, const std::string&, const Catalogue&)> handler) {
        // The handler is captured by value because the returned function is called long after this
        // lambda's argument is gone.
        return Guarded([this, handler](const Request& request, Response& response) {
            // When either check fails, the wrapper stops before the catalogue is read and the
            // handler never runs.
            if (!RequireGame(request, response)) return;
            auto player = RequirePlayer(request, response);
            if (!player) return;
            // Loaded anew per request, so edited files count from the next request on. This local
            // owns the data that the handler's item pointers lead into; a handler must not keep
            // them after it returns.
            auto catalogue = LoadCatalogue(options.servedFolder);
            if (!catalogue) return SendError(response, 500, "The served avatar catalogue does not read");
            handler(request, response, *player, *catalogue);
        });
    };
    const std::string base = "/api/customization/";

    // This route and the next send their document bare, without the envelope of SendCustomization.
    http.Get(base + "colorCodes", route([](const Request&, Response& response, const std::string&, const Catalogue& c) {
                 response.set_content(c.colorCodes.dump(), "application/json");
             }));
    http.Get(base + "categories", route([](const Request&, Response& response, const std::string&, const Catalogue& c) {
                 response.set_content(c.categories.dump(), "application/json");
             }));

    http.Post(
        base + "init", route([this](const Request&, Response& response, const std::string& player, const Catalogue& c) {
            // Fetched once and used for all the counts as well as for purchaseData, so both parts
            // of the answer show the same ownership.
            auto owned = store->OwnedItems(player);
            Json categories = Json::array();
            for (const auto& category : c.categories["data"]["categoryStruct"]) {
                std::string name = category.value("name", "");
                Json subs = Json::array();
                for (const auto& sub : category["subCategories"]) {
                    std::string subName = sub.value("name", "");
                    // Only the number of items is given here and the list stays empty; the items
                    // themselves come page by page from optimizedGetItems.
                    subs.push_back(Json{{"_id", sub.value("_id", "")},
                                        {"name", subName},
                                        {"totalItems", Listed(c, name, subName, owned).size()},
                                        {"items", Json::array()}});
                }
                categories.push_back(Json{{"_id", category.value("_id", "")}, {"name", name}, {"subCategories", subs}});
            }
            SendCustomization(response, Json{{"responseData", categories},
                                             {"manifest", c.manifest},
                                             {"purchaseData", owned},
                                             {"newArrival", c.newArrival}});
        }));

    http.Post(base + "optimizedGetItems",
              route([this](const Request& request, Response& response, const std::string& player, const Catalogue& c) {
                  Json body = ParseJsonText(request.body);
                  if (body.is_discarded() || !body.is_array())
                      return SendError(response, 400, "The body must be a JSON array");
                  auto owned = store->OwnedItems(player);
                  Json entries = Json::array();
                  // Answers keep the order of the questions, one entry for each, and the same
                  // question asked twice is answered twice. An entry that is not an object refuses
                  // the whole request.
                  for (const auto& asked : body) {
                      if (!asked.is_object()) return SendError(response, 400, "Each entry must be an object");
                      std::string category = asked.value("parentCategory", "");
                      std::string subCategory = asked.value("subCategory", "");
                      // A page that is missing or not a JSON integer counts as 1, so the text "2"
                      // also gives the first page.
                      int page =
                          asked.contains("page") && asked["page"].is_number_integer() ? asked["page"].get<int>() : 1;
                      auto listed = Listed(c, category, subCategory, owned);
                      // Pages count from 1. With 23 listed items, page 3 starts at index 20 and
                      // stops after 22, where the list ends. Page 4, page 0 and negative pages
                      // give an empty list rather than an error.
                      Json pageItems = Json::array();
                      if (page >= 1)
                          for (size_t i = (static_cast<size_t>(page) - 1) * PageSize;
                               i < listed.size() && i < static_cast<size_t>(page) * PageSize; ++i)
                              pageItems.push_back(Wire(*listed[i]));
                      entries.push_back(
                          Json{{"parentCategory", category}, {"subCategory", subCategory}, {"items", pageItems}});
                  }
                  SendCustomization(response, Json{{"responseData", entries}, {"purchaseData", owned}});
              }));

    http.Post(base + "optimizedBuyItem",
              route([this](const Request& request, Response& response, const std::string& player, const Catalogue& c) {
                  auto body = ReadJsonObject(request, response);
                  if (!body) return;
                  auto items = body->find("items");
                  if (items == body->end() || !items->is_array())
                      return SendError(response, 400, "\"items\" must be an array");
                  // One result per sent item, in the order sent. Each has its own statusCode, so
                  // the answer as a whole can be a success while some items were not found.
                  Json results = Json::array();
                  for (const auto& sent : *items) {
                      if (!sent.is_object()) return SendError(response, 400, "Each item must be an object");
                      // A reward costume comes without its id and is found by name. Prices are the client's.
                      const Json* item = nullptr;
                      // The id goes first; the name is tried only when the id is absent, is not
                      // text or matches nothing.
                      if (sent.contains("_id") && sent["_id"].is_string()) item = c.ItemById(sent["_id"]);
                      if (!item && sent.contains("name") && sent["name"].is_string()) item = c.Item(sent["name"]);
                      if (!item) {
                          // An unknown item is reported with what the client sent, and the loop
                          // goes on with the others.
                          results.push_back(Json{{"statusCode", "404"}, {"message", "Item not found"}, {"item", sent}});
                          continue;
                      }
                      // A set is granted under its own name together with its pieces, and pieces
                      // the catalogue lacks are skipped. A set A with pieces B and C, where C is
                      // unknown, grants A and B.
                      std::vector<std::string> grant{item->value("name", "")};
                      if (item->contains("pieces"))
                          for (const auto& piece : (*item)["pieces"])
                              if (piece.is_string() && c.Item(piece)) grant.push_back(piece);
                      // Buying again is no error: both outcomes carry "200" and only the message
                      // differs. One newly added name is enough for "Item bought", as when a set
                      // is bought by a player who has some of its pieces.
                      int added = store->GrantItems(player, grant);
                      results.push_back(Json{{"statusCode", "200"},
                                             {"message", added > 0 ? "Item bought" : "Item already owned"},
                                             {"item", sent}});
                  }
                  SendCustomization(response, results);
              }));

    http.Get(base + "wearItem/(.+)",
             route([this](const Request& request, Response& response, const std::string& player, const Catalogue& c) {
                 std::string name = request.matches[1];
                 const Json* item = c.Item(name);
                 if (!item) return SendError(response, 404, "Item not found");
                 // Only what the wardrobe would list may be worn: the player's own items, the defaults and the free.
                 auto owned = store->OwnedItems(player);
                 // The same three conditions as in Listed: default, free or owned by name. Keep
                 // the two in step, or the wardrobe would show items that cannot be worn.
                 if (!item->value("isDefault", false) && !item->value("isFree", false) &&
                     std::find(owned.begin(), owned.end(), name) == owned.end())
                     return SendError(response, 403, "Item not owned");
                 // The sub-category comes from the catalogue and not from the request, so a client
                 // cannot put an item under another one.
                 store->WearItem(player, item->value("subCategory", ""), name);
                 SendCustomization(response, Json{{"wearItemId", item->value("_id", "")}});
             }));

    http.Get(base + "customizationDataMigration",
             route([](const Request&, Response& response, const std::string&, const Catalogue&) {
                 // Touches neither the store nor the catalogue; the client just gets a success
                 // with empty data.
                 SendCustomization(response, Json::object(), "Migration done");
             }));

    http.Delete(base + "deleteCustomizationData",
                route([this](const Request&, Response& response, const std::string& player, const Catalogue&) {
                    store->DeleteCustomization(player);
                    SendCustomization(response, Json::object(), "Customization data deleted");
                }));
}

} // namespace local
