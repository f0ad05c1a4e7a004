/*
 * Sends the customization requests to the backend and keeps the avatar catalogue in step with it.
 * A synchronisation starts from cached or built-in documents, so the catalogue maps can be filled
 * before the server answers. Each later step starts from the one before: layout, optional
 * migration, "init", then repeated passes that fetch one page of each unfinished sub-category.
 * When the fetch list is empty, both catalogue files are written and listeners are told. A
 * generation number ties "init" and page answers to the download that asked for them, so a reset
 * in between makes late answers harmless to the new maps.
 */
#include "game/avatar/CustomizationSync.h"
#include "game/avatar/CustomizationSyncJson.h"

#include "game/analytics/QelTechEvents.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/BootStrapAvatarSystem.h"
#include "game/avatar/CostumePreload.h"
#include "game/avatar/CustomizationAPIService.h"
#include "game/avatar/CustomizationConstants.h"
#include "game/avatar/LocalDataManager.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/GlobalConfigData.h"
#include "game/online/backend/ServiceConfig.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <cstdio>

namespace Customization {

using com::tarvo::qel::init::GlobalConfigData;
using com::tarvo::qel::server::common::ServiceConfig;
using com::tarvo::qel::server::core::CloudSaveController;
using namespace CatalogueJson;

namespace CustomizationAPIClient {
namespace {

/// False when the request was withheld: no services or no access token.
bool SendGated(platform::HttpMethod method, const std::string& path, const std::string& body,
               platform::HttpCallback done) {
    // A false return means that `done` will not be called, so a caller that must report an outcome
    // has to do so itself, as Delete does. True only means the request was handed over, not that
    // it was answered.
    if (!GameServices::IsInstalled()) return false;
    std::string token = ServiceConfig::ConnectAccessTokenValue();
    if (token.empty()) return false;
    platform::HttpRequest request;
    request.method = method;
    request.url = BaseUrl() + path;
    request.service = "backend";
    request.body = body;
    request.headers = {{"Content-Type", "application/json"},
                       {"game-token", ServiceConfig::GameTokenValue()},
                       {"connect-access-token", token}};
    GameServices::Http().Send(std::move(request), std::move(done));
    return true;
}

// Drops the result of the gate, so a withheld request stays silent. The HTTP status is not looked
// at: an error status with a body reaches `done` as that body, and an empty body becomes "ERROR",
// the text IsValidResponseData refuses first.
void Send(platform::HttpMethod method, const std::string& path, const std::string& body,
          std::function<void(const std::string&)> done) {
    SendGated(method, path, body, [done = std::move(done)](const platform::HttpResponse& response) {
        if (!done) return;
        done(response.body.empty() ? std::string("ERROR") : response.body);
    });
}

} // namespace

// Plain concatenation without a slash added in between: the server address has to end in one, and
// paths are passed without a leading one, as in "colorCodes".
std::string BaseUrl() {
    return GlobalConfigData::ServerUrl() + "api/customization/";
}

void Get(const std::string& path, std::function<void(const std::string&)> done) {
    Send(platform::HttpMethod::Get, path, {}, std::move(done));
}

void Post(const std::string& path, const std::string& body, std::function<void(const std::string&)> done) {
    Send(platform::HttpMethod::Post, path, body, std::move(done));
}

void Delete(const std::string& path, std::function<void(bool success, const std::string& answer)> done) {
    // `done` is copied into the callback, not moved, because the line after the call still needs
    // it when the request was withheld. The two uses exclude each other, so `done` runs at most
    // once per outcome.
    bool sent = SendGated(platform::HttpMethod::Delete, path, {}, [done](const platform::HttpResponse& response) {
        if (!done) return;
        std::string answer = !response.body.empty()    ? response.body
                             : !response.error.empty() ? response.error
                                                       : "ERROR";
        done(response.IsOk(), answer);
    });
    if (!sent && done) done(false, "no access token");
}

void Put(const std::string& path, const std::string& body, std::function<void(const std::string&)> done) {
    Send(platform::HttpMethod::Put, path, body, std::move(done));
}

// For the path "items", index 2 gives "items?page=2" and index -1 gives "items", or
// "items?page=-1" with `always`. The path must not carry a query already, since the "?" is added
// unconditionally.
std::string WithPage(const std::string& path, int pageIndex, bool always) {
    if (pageIndex == -1 && !always) return path;
    return path + "?page=" + std::to_string(pageIndex);
}

void FetchDirectUrl(const std::string& serverPath, std::function<void(const std::string&)> done, int pageIndex) {
    std::string path = WithPage(serverPath, pageIndex);
    QelDebug::Log("Customization FetchDirectUrl url - " + BaseUrl() + path);
    // The callback keeps `serverPath` without the page query to recognise a buy. After an invalid
    // answer `done` is not called, so a caller cannot wait on it for failures.
    Get(path, [serverPath, done = std::move(done)](const std::string& answer) {
        if (IsValidResponseData(answer)) {
            if (done) done(answer);
            return;
        }
        if (serverPath.find("buyItem/") == std::string::npos) return;
        QelTechEvents::FireEvent("Cust_Buy_Fail", "Eror-" + answer);
        QelDebug::LogToServer("Cust_Buy_Fail => " + answer, LogType::Log, "");
    });
}

void FetchDirectUrlAndCacheWithoutUserID(const std::string& localName, const std::string& serverPath, int pageIndex,
                                         std::function<void(const std::string&)> done) {
    if (!GameServices::IsInstalled()) return;
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Get;
    request.url = BaseUrl() + WithPage(serverPath, pageIndex, true);
    request.service = "backend";
    QelDebug::Log("Customization FetchDirectUrlAndCacheWithoutUserID url - " + request.url);
    // Goes to the HTTP service directly instead of through SendGated, which is why a missing
    // access token does not hold it back.
    GameServices::Http().Send(std::move(request),
                              [localName, done = std::move(done)](const platform::HttpResponse& response) {
                                  // The cache is written before `done` runs, so a callback that
                                  // reads the local file finds the new answer there. CacheData
                                  // makes its own validity test, hence the second one below for
                                  // the callback.
                                  CacheData(response.body, localName);
                                  if (done && IsValidResponseData(response.body)) done(response.body);
                              });
}

void CacheData(const std::string& data, const std::string& localFileName) {
    if (IsValidResponseData(data))
        CustomizationAPIService::WriteDataOnFile(data, localFileName);
    else
        QelDebug::LogError("Local data issue :" + data);
}

bool IsValidResponseData(const std::string& text) {
    if (text == "ERROR") return false;
    try {
        JsonValue json = ParseJson(text);
        const JsonValue* success = json.IsObject() ? json.Find("success") : nullptr;
        // Only a JSON boolean counts: {"success": true} passes, while the text "true" or the
        // number 1 is refused.
        if (success && success->IsBool() && success->AsBool()) return true;
        const JsonValue* message = json.IsObject() ? json.Find("message") : nullptr;
        QelDebug::LogError("Customization api failed : " +
                           (message && message->IsString() ? message->AsString() : std::string(text.substr(0, 200))));
    } catch (const std::exception& e) {
        QelDebug::LogError(std::string("Customization api answer is not JSON : ") + e.what());
    }
    QelDebug::Log("CustomisationDataFetchError", "Analytics");
    return false;
}

// `done` runs before this returns, at most once, and must be callable since it is not tested. A
// valid cached copy ends the work without a request; newer versions of the colour codes and the
// layout then arrive through the manifest check in OnInitDataResponse.
void FetchCached(const std::string& localName, const std::string& path,
                 const std::function<void(const std::string&)>& done) {
    if (CustomizationAPIService::IsCached(localName)) {
        auto cached = CustomizationAPIService::ReadDataOnLocal(localName);
        if (cached && IsValidResponseData(*cached)) {
            done(*cached);
            return;
        }
    }
    // The built-in copy is handed on without the validity test, so the receiver has to cope with
    // text that does not read. With neither copy present, `done` is not called at all.
    auto builtIn = CustomizationAPIService::LoadDataFromStreamingPath(
        CustomizationAPIService::streamingAssetFolderPath + "/" + localName);
    if (builtIn) done(*builtIn);
    // The answer goes to the cache only. Handing it to `done` as well would run the receiver a
    // second time, and for the layout that would start the whole chain again.
    Get(path, [localName](const std::string& answer) {
        if (IsValidResponseData(answer)) CustomizationAPIService::WriteDataOnFile(answer, localName);
    });
}

// Works byte by byte: "Red Hat" becomes "Red%20Hat", and a slash becomes "%2F", so a name cannot
// split into two segments. A character of several UTF-8 bytes gives one escape per byte.
std::string EncodeSegment(const std::string& name) {
    std::string out;
    // The bytes are read as unsigned because std::isalnum is undefined for negative values, and a
    // negative value would also print as more than two hex digits.
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    // "." and ".." are no names: they would climb the path.
    if (out == "." || out == "..") {
        std::string dots;
        for (std::size_t i = 0; i < out.size(); ++i)
            dots += "%2E";
        return dots;
    }
    return out;
}

} // namespace CustomizationAPIClient

namespace {

// An absent key reads as version 0, so a manifest version of 0 matches a device that has stored
// nothing.
int StoredVersion(const std::string& key) {
    auto& prefs = GameServices::Preferences();
    return prefs.HasKey(key) ? prefs.GetInt(key, 0) : 0;
}

} // namespace

CatalogueSync& CatalogueSync::Instance() {
    static CatalogueSync sync;
    // A function-local static is initialised once, so the cloud-save handler is added a single
    // time however often Instance is called. A second handler would synchronise twice for one
    // event.
    static const bool subscribed = [] {
        CloudSaveController::OnGameDataChanged.Add(Delegate<CloudSaveController::DataState>(
            [](CloudSaveController::DataState state) { Instance().CloudSaveCallback(static_cast<int>(state)); }));
        return true;
    }();
    (void)subscribed;
    return sync;
}

void CatalogueSync::Initialize() {
    // The services are tested before the flag is set, so a call that comes too early does not use
    // up the one run.
    if (isInitialised || !GameServices::IsInstalled()) return;
    isInitialised = true;
    FetchServerDataAndUpdate();
}

void CatalogueSync::CloudSaveCallback(int dataState) {
    // The worn look lives in the save: a save replaced from either side synchronises again; a reset does not.
    if (dataState == 1 || dataState == 2) FetchServerDataAndUpdate();
}

// Empties the catalogue maps, the fetch list and the badges. Layout, ids, colour codes and new
// arrivals stay, which is what lets an unreadable layout or colour text fall back on the one held.
void CatalogueSync::ResetData() {
    storeDictonaryData.clear();
    wardrobeDictonaryData.clear();
    datasToFetchList.clear();
    paginatonCount.clear();
    newItemIds.clear();
    notificationData.clear();
    // Answers to "init" and to page requests already on their way carry the old number and are
    // dropped. Clearing `passOut` goes with it, because the dropped answer will not clear it.
    ++generation;
    passOut = false;
    Controller::BootStrapAvatarSystem::Instance().ResetData();
}

void CatalogueSync::FetchServerDataAndUpdate() {
    if (!GameServices::IsInstalled()) return;
    ResetData();
    // FetchCached delivers an available local document before it returns, so the colour codes are
    // read before the layout step starts the rest of the chain.
    CustomizationAPIClient::FetchCached("colorCodes", "colorCodes",
                                        [this](const std::string& text) { OnColorDataReceived(text); });
    CustomizationAPIClient::FetchCached("categories", "categories",
                                        [this](const std::string& text) { OnLayoutDataReceived(text); });
}

JsonValue CatalogueSync::ObjectOrEmpty(const std::string& text, const std::string& what) {
    // Text that does not parse reads as an empty object, like one that is no object.
    JsonValue json;
    try {
        json = ParseJson(text);
    } catch (const std::exception&) {
        json = JsonValue();
    }
    if (json.IsObject()) return json;
    QelDebug::LogError("Read file failed :" + what);
    return JsonValue::Object();
}

void CatalogueSync::OnColorDataReceived(const std::string& text) {
    try {
        colorInfo = FromJson<ColorRoot>(text);
    } catch (const std::exception&) {
        QelDebug::LogError("Read file failed :colorCodes");
    }
}

// Takes the server id from `ids`, not the sub-category's name; the first match over the parent
// categories wins.
std::vector<std::string> CatalogueSync::ColorCodesOf(const std::string& subCategoryId) const {
    for (const auto& category : colorInfo.data)
        for (const auto& sub : category.subCategories)
            if (sub.subCategory == subCategoryId) return sub.hexCodes;
    return {};
}

void CatalogueSync::OnLayoutDataReceived(const std::string& text) {
    JsonValue parsed = ObjectOrEmpty(text, "categories");
    // A layout that does not read keeps the one held before.
    if (Member(parsed, "data")) layout = parsed;
    // The map is rebuilt from the layout in use. Categories are stored under their name and
    // sub-categories under the joined key, such as "Store" and "Store_Topwear"; of duplicates the
    // first keeps its id.
    ids.clear();
    const JsonValue* layoutData = Member(layout, "data");
    for (const auto& category : List(layoutData ? *layoutData : layout, "categoryStruct").Items()) {
        std::string name = Text(category, "name");
        if (!ids.contains(name)) ids[name] = Text(category, "_id");
        for (const auto& sub : List(category, "subCategories").Items()) {
            std::string key = Key(name, Text(sub, "name"));
            if (!ids.contains(key)) ids[key] = Text(sub, "_id");
        }
    }
    for (const char* needed : {"Store", "Wardrobe", "Face", "Avatar"})
        if (!ids.contains(needed)) QelDebug::LogError(std::string("Customization layout lacks the category ") + needed);
    ReadDataFile("custWardrope", false);
    ReadDataFile("custStore", true);
    LocalDataFetchForNewArrival();
    auto& prefs = GameServices::Preferences();
    // Migration is asked for only when the key exists and holds 0. An absent key counts as done,
    // and a stored 1 skips the request.
    if (!prefs.HasKey("pc_avatarMigrationDone") || prefs.GetInt("pc_avatarMigrationDone", 1) != 0) {
        InitDataOnServer();
        return;
    }
    CustomizationAPIClient::Get("customizationDataMigration", [this](const std::string& answer) {
        QelDebug::Log("migration responce - " + answer);
        // This is a text search, so it relies on compact JSON: a space after the colon would not
        // match. Without a match the flag stays 0 and the migration is asked for again at the next
        // synchronisation.
        if (answer.find("success\":true") != std::string::npos) {
            QelDebug::Log("migration responce saved success !!!");
            GameServices::Preferences().SetInt("pc_avatarMigrationDone", 1);
        }
        // Called whether or not the migration succeeded, but only from its answer, so "init" does
        // not overtake the migration on the server.
        InitDataOnServer();
    });
}

// Fills one catalogue map from the cached file, or from the built-in one when the cached text is
// missing, does not parse or is no object. If neither reads, the map ends up empty.
void CatalogueSync::ReadDataFile(const std::string& fileName, bool isStore) {
    std::optional<std::string> text;
    if (CustomizationAPIService::IsCached(fileName)) text = CustomizationAPIService::ReadDataOnLocal(fileName);
    JsonValue json = JsonValue::Object();
    bool read = false;
    if (text) {
        try {
            json = ParseJson(*text);
            read = json.IsObject();
        } catch (const std::exception&) {
            // Text that does not parse counts as not read: the file is fetched again below.
            read = false;
        }
        if (!read) QelDebug::LogError("Read file failed :" + fileName);
    }
    if (!read) {
        auto builtIn = CustomizationAPIService::LoadDataFromStreamingPath(
            CustomizationAPIService::streamingAssetFolderPath + "/" + fileName);
        json = builtIn ? ObjectOrEmpty(*builtIn, fileName) : JsonValue::Object();
    }
    auto& map = isStore ? storeDictonaryData : wardrobeDictonaryData;
    map.clear();
    // The file has the shape that ParseGetItemsData writes: one member per catalogue key, such as
    // "Store_Topwear", holding its item and purchase lists.
    for (int i = 0; i < json.Size(); ++i)
        map[json.KeyAt(i)] = json.At(i);
    // Waits until the store map is filled, since its entries carry the purchase lists.
    if (isStore) UpdatedUnPurchasedCostumesDataOnBackend();
}

// The built-in list is used only when there is no cached text; cached text that does not read
// gives an empty object. Either way the list holds until an "init" answer brings "newArrival".
void CatalogueSync::LocalDataFetchForNewArrival() {
    std::optional<std::string> text;
    if (CustomizationAPIService::IsCached("newArrival")) text = CustomizationAPIService::ReadDataOnLocal("newArrival");
    if (!text)
        text = CustomizationAPIService::LoadDataFromStreamingPath(CustomizationAPIService::streamingAssetFolderPath +
                                                                  "/newArrival");
    newArrivalArray = text ? ObjectOrEmpty(*text, "newArrival") : JsonValue::Object();
}

void CatalogueSync::InitDataOnServer() {
    // Sampled before the request goes out and used only after the last page is in, when
    // ParseGetItemsData registers the worn items.
    isUpdateWearData = Data::LocalDataManager::Instance().IsWearItemDataEmpty();
    CustomizationAPIClient::Post("init", R"({"feature":"DefaultFreeItem","version":0})",
                                 [this, gen = generation](const std::string& answer) {
                                     if (gen == generation) OnInitDataResponse(answer);
                                 });
}

void CatalogueSync::OnInitDataResponse(const std::string& text) {
    QelDebug::Log("Customization data responce - " + text);
    if (!CustomizationAPIClient::IsValidResponseData(text)) return;
    JsonValue data = JsonValue::Object();
    try {
        JsonValue json = ParseJson(text);
        // Member points into `json`, which ends with this block, so the value is copied out.
        if (const JsonValue* d = Member(json, "data")) data = *d;
    } catch (const std::exception&) {
        return;
    }
    for (const auto& category : List(data, "responseData").Items())
        for (const auto& sub : List(category, "subCategories").Items()) {
            std::string key = Key(Text(category, "name"), Text(sub, "name"));
            // These totals are the stopping point for store pages in ParseGetItemsData, so they
            // have to be in place before GetAllItems sends the first pass.
            if (!paginatonCount.contains(key)) paginatonCount[key] = Number(sub, "totalItems");
        }
    const int storedColors = StoredVersion(CustomizationConstants::pc_colorCodesPref);
    const int storedLayout = StoredVersion(CustomizationConstants::pc_layOutPref);
    std::map<std::string, std::optional<int>> versions{{"ColorCode", {}}, {"Layout", {}}, {"DefaultFreeItem", {}}};
    for (const auto& entry : List(data, "manifest").Items()) {
        auto it = versions.find(Text(entry, "featureName"));
        // The first manifest entry of a feature counts and later duplicates are ignored. Features
        // not listed in `versions` are skipped.
        if (it != versions.end() && !it->second) it->second = Number(entry, "version");
    }
    for (const auto& [feature, version] : versions)
        if (!version) QelDebug::LogError("Customization manifest lacks " + feature);
    auto& prefs = GameServices::Preferences();
    if (auto v = versions["DefaultFreeItem"]) prefs.SetInt(CustomizationConstants::pc_defaultPref, *v);
    // A refetched document is used at the next synchronisation, when the cache holds it.
    auto refetch = [](const std::string& name, const std::string& pref, int version) {
        CustomizationAPIClient::Get(name, [name, pref, version](const std::string& answer) {
            if (!CustomizationAPIClient::IsValidResponseData(answer)) return;
            CustomizationAPIService::WriteDataOnFile(answer, name);
            // The version is stored only after a valid document was written. With 3 stored and 4
            // in the manifest, a failed request leaves 3, so the next "init" answer asks again.
            GameServices::Preferences().SetInt(pref, version);
        });
    };
    // Any difference triggers the request, a lower server version included. A feature the manifest
    // lacks is left alone.
    if (auto v = versions["ColorCode"]; v && *v != storedColors)
        refetch("colorCodes", CustomizationConstants::pc_colorCodesPref, *v);
    if (auto v = versions["Layout"]; v && *v != storedLayout)
        refetch("categories", CustomizationConstants::pc_layOutPref, *v);
    if (const JsonValue* arrivals = Member(data, "newArrival")) {
        newArrivalArray = *arrivals;
        CustomizationAPIService::WriteDataOnFile(WriteJson(newArrivalArray), "newArrival");
    }
    GetAllItems();
    UpdatedUnPurchasedCostumesDataOnBackend();
}

void CatalogueSync::GetAllItems() {
    // Starts a fresh download: the new number drops a pass that is still out, and clearing
    // `passOut` lets the next one go without waiting for it.
    ++generation;
    passOut = false;
    datasToFetchList.clear();
    const JsonValue* data = Member(layout, "data");
    for (const auto& category : List(data ? *data : layout, "categoryStruct").Items())
        for (const auto& sub : List(category, "subCategories").Items())
            datasToFetchList.push_back({Text(category, "name"), Text(sub, "name"), 1});
    ApiCallForGetItems();
}

// Joins the running download instead of starting a new one: the generation stays, and other
// entries keep their pages. If a pass is out, the call below does nothing and the entries go with
// the next pass.
void CatalogueSync::GetRequestedItemsData(const std::vector<GetItemsData>& entries) {
    for (const auto& entry : entries) {
        auto it = std::find_if(datasToFetchList.begin(), datasToFetchList.end(), [&](const GetItemsData& held) {
            return held.parentCategory == entry.parentCategory && held.subCategory == entry.subCategory;
        });
        if (it != datasToFetchList.end())
            it->page = 1;
        else
            datasToFetchList.push_back({entry.parentCategory, entry.subCategory, 1});
    }
    ApiCallForGetItems();
}

void CatalogueSync::ApiCallForGetItems() {
    // One pass at a time; a request the access-token gate withholds is not out.
    if (passOut || datasToFetchList.empty() || !GameServices::IsInstalled()) return;
    // SendGated tests the token too, but too late for this method: `passOut` would already be set,
    // no answer would come to clear it, and later passes would be blocked.
    if (ServiceConfig::ConnectAccessTokenValue().empty()) return;
    passOut = true;
    // One request covers the whole list, one page per sub-category, so the number of passes
    // follows the sub-category with the most pages.
    std::vector<GetItemsData> asked = datasToFetchList;
    CustomizationAPIClient::Post(
        "optimizedGetItems", ToJson(asked),
        [this, gen = generation, asked](const std::string& answer) { ParseGetItemsData(answer, gen, asked); });
}

void CatalogueSync::ParseGetItemsData(const std::string& text, int gen, std::vector<GetItemsData> asked) {
    // The answer of a download that a later one superseded is dropped.
    if (gen != generation) return;
    // Cleared only after the generation test, so a stale answer cannot mark a newer pass as
    // finished.
    passOut = false;
    // A refused answer leaves the fetch list and its pages as they are and writes no file. Nothing
    // is sent again from here; the next call of ApiCallForGetItems resumes at the same pages.
    if (!CustomizationAPIClient::IsValidResponseData(text)) return;
    JsonValue data;
    try {
        JsonValue json = ParseJson(text);
        if (const JsonValue* d = Member(json, "data")) data = *d;
    } catch (const std::exception&) {
        return;
    }
    JsonValue purchases = List(data, "purchaseData");
    // Parallel to `asked`. Each asked entry can be matched once, so a sub-category repeated in the
    // answer is not merged twice.
    std::vector<bool> answered(asked.size(), false);
    for (const auto& entry : List(data, "responseData").Items()) {
        std::string category = Text(entry, "parentCategory"), sub = Text(entry, "subCategory");
        int askedPage = 0;
        for (std::size_t i = 0; i < asked.size(); ++i)
            if (asked[i].parentCategory == category && asked[i].subCategory == sub && !answered[i]) {
                answered[i] = true;
                askedPage = asked[i].page;
                break;
            }
        // Pages start at 1, so 0 means the entry was not asked for or was already answered.
        if (askedPage == 0) continue;
        const JsonValue& items = List(entry, "items");
        std::string key = Key(category, sub);
        auto& map = category == STORE_NAME ? storeDictonaryData : wardrobeDictonaryData;
        auto held = map.find(key);
        // Page 1 replaces the held entry, which also clears out what came from the local file.
        // Later pages add only their items, and the purchase list stays the one set with page 1.
        if (held == map.end() || askedPage == 1) {
            JsonValue page = JsonValue::Object();
            page.Set("responseData", items);
            page.Set("purchaseData", purchases);
            map[key] = page;
        } else {
            JsonValue* list = held->second.Find("responseData");
            if (!list || !list->IsArray()) list = &held->second.Set("responseData", JsonValue::Array());
            for (const auto& item : items.Items())
                list->Add(item);
        }
        // The page rule: a short or empty page ends a sub-category, a store one also ends at its total.
        auto it =
            std::find_if(datasToFetchList.begin(), datasToFetchList.end(), [&category, &sub](const GetItemsData& e) {
                return e.parentCategory == category && e.subCategory == sub;
            });
        if (it == datasToFetchList.end()) continue;
        // A key that "init" gave no total for counts as 0, which ends a store sub-category after
        // its first page.
        int total = paginatonCount.contains(key) ? paginatonCount[key] : 0;
        int count;
        // The store counts the items gathered so far, other categories only the page just
        // received. A store total of 23 gives 10, 20, then 23 and stops. A wardrobe of 20 items
        // gives 10, 10, then an empty page that ends it.
        if (category == STORE_NAME)
            count = List(map[key], "responseData").Size();
        else
            count = items.Size();
        if (count % 10 != 0 || count == 0 || (category == STORE_NAME && count >= total))
            datasToFetchList.erase(it);
        else
            ++it->page;
    }
    // An entry that the answer left out would be asked for again without end: it is dropped.
    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (answered[i]) continue;
        QelDebug::LogError("Customization page not answered : " + Key(asked[i].parentCategory, asked[i].subCategory));
        // The page has to match as well: an entry asked for at page 3 and set back to page 1 by
        // GetRequestedItemsData in the meantime stays in the list.
        std::erase_if(datasToFetchList, [&](const GetItemsData& e) {
            return e.parentCategory == asked[i].parentCategory && e.subCategory == asked[i].subCategory &&
                   e.page == asked[i].page;
        });
    }
    // The files are written only when nothing is left to fetch, so a download that stops halfway
    // leaves the previous files in place.
    if (datasToFetchList.empty()) {
        auto write = [](const std::map<std::string, JsonValue>& map, const std::string& name) {
            JsonValue json = JsonValue::Object();
            for (const auto& [key, value] : map)
                json.Set(key, value);
            CustomizationAPIService::WriteDataOnFile(WriteJson(json), name);
        };
        write(storeDictonaryData, "custStore");
        write(wardrobeDictonaryData, "custWardrope");
        // The flag is cleared by the completion, not here, so it stays set while the worn items
        // are not registered. The event below is raised without waiting for that.
        if (isUpdateWearData) UpdateWearItem([this] { isUpdateWearData = false; });
        onCatalogueSaved.Invoke();
        return;
    }
    // Each handled entry has either left the list or moved to its next page, so this pass asks for
    // something new.
    ApiCallForGetItems();
}

} // namespace Customization
