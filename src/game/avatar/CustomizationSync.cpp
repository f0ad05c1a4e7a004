#include "game/avatar/CustomizationSync.h"

#include "game/avatar/BootStrapAvatarSystem.h"
#include "game/avatar/CustomizationAPIService.h"
#include "game/avatar/CustomizationConstants.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/GlobalConfigData.h"
#include "game/online/backend/ServiceConfig.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/Preferences.h"

#include <cstdio>

namespace Customization {

using com::tarvo::qel::server::common::ServiceConfig;
using com::tarvo::qel::server::core::CloudSaveController;
using com::tarvo::qel::init::GlobalConfigData;

namespace CustomizationAPIClient {
namespace {

void Send(platform::HttpMethod method, const std::string& path, const std::string& body,
          std::function<void(const std::string&)> done) {
    if (!GameServices::IsInstalled()) return;
    std::string token = ServiceConfig::ConnectAccessTokenValue();
    if (token.empty()) return;
    platform::HttpRequest request;
    request.method = method;
    request.url = BaseUrl() + path;
    request.service = "backend";
    request.body = body;
    request.headers = {{"Content-Type", "application/json"},
                       {"game-token", ServiceConfig::GameTokenValue()},
                       {"connect-access-token", token}};
    GameServices::Http().Send(std::move(request), [done = std::move(done)](const platform::HttpResponse& response) {
        if (!done) return;
        done(response.body.empty() ? std::string("ERROR") : response.body);
    });
}

} // namespace

std::string BaseUrl() {
    return GlobalConfigData::ServerUrl() + "api/customization/";
}

void Get(const std::string& path, std::function<void(const std::string&)> done) {
    Send(platform::HttpMethod::Get, path, {}, std::move(done));
}

void Post(const std::string& path, const std::string& body, std::function<void(const std::string&)> done) {
    Send(platform::HttpMethod::Post, path, body, std::move(done));
}

void Delete(const std::string& path) {
    Send(platform::HttpMethod::Delete, path, {}, {});
}

bool IsValidResponseData(const std::string& text) {
    if (text == "ERROR") return false;
    try {
        JsonValue json = ParseJson(text);
        const JsonValue* success = json.IsObject() ? json.Find("success") : nullptr;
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

void FetchCached(const std::string& localName, const std::string& path,
                 const std::function<void(const std::string&)>& done) {
    if (CustomizationAPIService::IsCached(localName)) {
        auto cached = CustomizationAPIService::ReadDataOnLocal(localName);
        if (cached && IsValidResponseData(*cached)) {
            done(*cached);
            return;
        }
    }
    auto builtIn = CustomizationAPIService::LoadDataFromStreamingPath(CustomizationAPIService::streamingAssetFolderPath +
                                                                      "/" + localName);
    if (builtIn) done(*builtIn);
    Get(path, [localName](const std::string& answer) {
        if (IsValidResponseData(answer)) CustomizationAPIService::WriteDataOnFile(answer, localName);
    });
}

std::string EncodeSegment(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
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

const std::string STORE_NAME = "Store";

const JsonValue* Member(const JsonValue& json, std::string_view key) {
    return json.IsObject() ? json.Find(key) : nullptr;
}

std::string Text(const JsonValue& json, std::string_view key) {
    const JsonValue* v = Member(json, key);
    if (!v) return {};
    if (v->IsString()) return v->AsString();
    if (v->IsInt()) return std::to_string(v->AsInt());
    return {};
}

int Number(const JsonValue& json, std::string_view key) {
    const JsonValue* v = Member(json, key);
    return v && v->IsInt() ? static_cast<int>(v->AsInt()) : 0;
}

const JsonValue& List(const JsonValue& json, std::string_view key) {
    static const JsonValue empty = JsonValue::Array();
    const JsonValue* v = Member(json, key);
    return v && v->IsArray() ? *v : empty;
}

int StoredVersion(const std::string& key) {
    auto& prefs = GameServices::Preferences();
    return prefs.HasKey(key) ? prefs.GetInt(key, 0) : 0;
}

} // namespace

CatalogueSync& CatalogueSync::Instance() {
    static CatalogueSync sync;
    static const bool subscribed = [] {
        CloudSaveController::OnGameDataChanged.Add(Delegate<CloudSaveController::DataState>(
            [](CloudSaveController::DataState state) { Instance().CloudSaveCallback(static_cast<int>(state)); }));
        return true;
    }();
    (void)subscribed;
    return sync;
}

void CatalogueSync::Initialize() {
    if (isInitialised || !GameServices::IsInstalled()) return;
    isInitialised = true;
    FetchServerDataAndUpdate();
}

void CatalogueSync::CloudSaveCallback(int dataState) {
    // The worn look lives in the save: a save replaced from either side synchronises again; a reset does not.
    if (dataState == 1 || dataState == 2) FetchServerDataAndUpdate();
}

void CatalogueSync::ResetData() {
    storeDictonaryData.clear();
    wardrobeDictonaryData.clear();
    datasToFetchList.clear();
    paginatonCount.clear();
    ++generation;
    passOut = false;
    Controller::BootStrapAvatarSystem::Instance().ResetData();
}

void CatalogueSync::FetchServerDataAndUpdate() {
    if (!GameServices::IsInstalled()) return;
    ResetData();
    // TODO(avatar): the colour swatches of the customization screen read the colour codes.
    CustomizationAPIClient::FetchCached("colorCodes", "colorCodes", [](const std::string&) {});
    CustomizationAPIClient::FetchCached("categories", "categories",
                                        [this](const std::string& text) { OnLayoutDataReceived(text); });
}

JsonValue CatalogueSync::ObjectOrEmpty(const std::string& text, const std::string& what) {
    try {
        JsonValue json = ParseJson(text);
        if (json.IsObject()) return json;
    } catch (const std::exception&) {
    }
    QelDebug::LogError("Read file failed :" + what);
    return JsonValue::Object();
}

void CatalogueSync::OnLayoutDataReceived(const std::string& text) {
    JsonValue parsed = ObjectOrEmpty(text, "categories");
    // A layout that does not read keeps the one held before.
    if (Member(parsed, "data")) layout = parsed;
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
    if (!prefs.HasKey("pc_avatarMigrationDone") || prefs.GetInt("pc_avatarMigrationDone", 1) != 0) {
        InitDataOnServer();
        return;
    }
    CustomizationAPIClient::Get("customizationDataMigration", [this](const std::string& answer) {
        QelDebug::Log("migration responce - " + answer);
        if (answer.find("success\":true") != std::string::npos) {
            QelDebug::Log("migration responce saved success !!!");
            GameServices::Preferences().SetInt("pc_avatarMigrationDone", 1);
        }
        InitDataOnServer();
    });
}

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
        }
        if (!read) QelDebug::LogError("Read file failed :" + fileName);
    }
    if (!read) {
        auto builtIn = CustomizationAPIService::LoadDataFromStreamingPath(CustomizationAPIService::streamingAssetFolderPath +
                                                                          "/" + fileName);
        json = builtIn ? ObjectOrEmpty(*builtIn, fileName) : JsonValue::Object();
    }
    auto& map = isStore ? storeDictonaryData : wardrobeDictonaryData;
    map.clear();
    for (int i = 0; i < json.Size(); ++i)
        map[json.KeyAt(i)] = json.At(i);
    // TODO(avatar): UpdatedUnPurchasedCostumesDataOnBackend replays the offline purchase queue here.
}

void CatalogueSync::LocalDataFetchForNewArrival() {
    std::optional<std::string> text;
    if (CustomizationAPIService::IsCached("newArrival")) text = CustomizationAPIService::ReadDataOnLocal("newArrival");
    if (!text)
        text = CustomizationAPIService::LoadDataFromStreamingPath(CustomizationAPIService::streamingAssetFolderPath +
                                                                  "/newArrival");
    newArrivalArray = text ? ObjectOrEmpty(*text, "newArrival") : JsonValue::Object();
}

void CatalogueSync::InitDataOnServer() {
    // TODO(avatar): isUpdateWearData from the local item records once they exist.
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
        if (const JsonValue* d = Member(json, "data")) data = *d;
    } catch (const std::exception&) {
        return;
    }
    for (const auto& category : List(data, "responseData").Items())
        for (const auto& sub : List(category, "subCategories").Items()) {
            std::string key = Key(Text(category, "name"), Text(sub, "name"));
            if (!paginatonCount.contains(key)) paginatonCount[key] = Number(sub, "totalItems");
        }
    const int storedColors = StoredVersion(CustomizationConstants::pc_colorCodesPref);
    const int storedLayout = StoredVersion(CustomizationConstants::pc_layOutPref);
    std::map<std::string, std::optional<int>> versions{{"ColorCode", {}}, {"Layout", {}}, {"DefaultFreeItem", {}}};
    for (const auto& entry : List(data, "manifest").Items()) {
        auto it = versions.find(Text(entry, "featureName"));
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
            GameServices::Preferences().SetInt(pref, version);
        });
    };
    if (auto v = versions["ColorCode"]; v && *v != storedColors)
        refetch("colorCodes", CustomizationConstants::pc_colorCodesPref, *v);
    if (auto v = versions["Layout"]; v && *v != storedLayout)
        refetch("categories", CustomizationConstants::pc_layOutPref, *v);
    if (const JsonValue* arrivals = Member(data, "newArrival")) {
        newArrivalArray = *arrivals;
        CustomizationAPIService::WriteDataOnFile(WriteJson(newArrivalArray), "newArrival");
    }
    GetAllItems();
    // TODO(avatar): UpdatedUnPurchasedCostumesDataOnBackend replays the offline purchase queue here.
}

void CatalogueSync::GetAllItems() {
    ++generation;
    passOut = false;
    datasToFetchList.clear();
    const JsonValue* data = Member(layout, "data");
    for (const auto& category : List(data ? *data : layout, "categoryStruct").Items())
        for (const auto& sub : List(category, "subCategories").Items())
            datasToFetchList.push_back({Text(category, "name"), Text(sub, "name"), 1});
    ApiCallForGetItems();
}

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
    if (ServiceConfig::ConnectAccessTokenValue().empty()) return;
    passOut = true;
    std::vector<GetItemsData> asked = datasToFetchList;
    CustomizationAPIClient::Post("optimizedGetItems", ToJson(asked),
                                 [this, gen = generation, asked](const std::string& answer) {
                                     ParseGetItemsData(answer, gen, asked);
                                 });
}

void CatalogueSync::ParseGetItemsData(const std::string& text, int gen, std::vector<GetItemsData> asked) {
    // The answer of a download that a later one superseded is dropped.
    if (gen != generation) return;
    passOut = false;
    if (!CustomizationAPIClient::IsValidResponseData(text)) return;
    JsonValue data;
    try {
        JsonValue json = ParseJson(text);
        if (const JsonValue* d = Member(json, "data")) data = *d;
    } catch (const std::exception&) {
        return;
    }
    JsonValue purchases = List(data, "purchaseData");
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
        if (askedPage == 0) continue;
        const JsonValue& items = List(entry, "items");
        std::string key = Key(category, sub);
        auto& map = category == STORE_NAME ? storeDictonaryData : wardrobeDictonaryData;
        auto held = map.find(key);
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
        auto it = std::find_if(datasToFetchList.begin(), datasToFetchList.end(),
                               [&category, &sub](const GetItemsData& e) {
                                   return e.parentCategory == category && e.subCategory == sub;
                               });
        if (it == datasToFetchList.end()) continue;
        int total = paginatonCount.contains(key) ? paginatonCount[key] : 0;
        int count;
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
        std::erase_if(datasToFetchList, [&](const GetItemsData& e) {
            return e.parentCategory == asked[i].parentCategory && e.subCategory == asked[i].subCategory &&
                   e.page == asked[i].page;
        });
    }
    if (datasToFetchList.empty()) {
        auto write = [](const std::map<std::string, JsonValue>& map, const std::string& name) {
            JsonValue json = JsonValue::Object();
            for (const auto& [key, value] : map)
                json.Set(key, value);
            CustomizationAPIService::WriteDataOnFile(WriteJson(json), name);
        };
        write(storeDictonaryData, "custStore");
        write(wardrobeDictonaryData, "custWardrope");
        // TODO(avatar): the worn-item registration (UpdateWearItem) of a device whose local records were empty.
        onCatalogueSaved.Invoke();
        return;
    }
    ApiCallForGetItems();
}

} // namespace Customization
