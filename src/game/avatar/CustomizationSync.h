#pragma once
#include "base/Event.h"
#include "base/Json.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Customization {

/// One page of one sub-category still to ask for.
struct GetItemsData {
    std::string parentCategory;
    std::string subCategory;
    int page = 1;
    RECORD(GetItemsData, parentCategory, subCategory, page)
};

/// The customization API of the backend: its address, the access-token gate, the validity test of its answers
/// and the cached documents.
namespace CustomizationAPIClient {
/// The backend address followed by "api/customization/".
std::string BaseUrl();
/// A compact text answer, or "ERROR" without one. Requests made without an access token are dropped: no
/// callback comes.
void Get(const std::string& path, std::function<void(const std::string&)> done);
void Post(const std::string& path, const std::string& body, std::function<void(const std::string&)> done);
void Delete(const std::string& path);
/// An answer the catalogue can use: a JSON object whose "success" is true. "ERROR" is refused silently; other
/// refusals are logged.
bool IsValidResponseData(const std::string& text);
/// The cached copy of a document when it is valid, else the built-in copy at once, and then a request whose valid
/// answer refreshes the cache for the next start.
void FetchCached(const std::string& localName, const std::string& path, const std::function<void(const std::string&)>& done);
/// A path segment of one name, every byte outside letters, digits and "-._~" percent-encoded.
std::string EncodeSegment(const std::string& name);
} // namespace CustomizationAPIClient

/// The catalogue synchronisation: colour codes and layout from the cache or the built-in copies, the local
/// catalogue files, the server's migration, "init" and the paged download of every sub-category.
class CatalogueSync {
public:
    static CatalogueSync& Instance();

    /// Runs the synchronisation once per run (again after ResetData).
    void Initialize();
    void FetchServerDataAndUpdate();
    void ResetData();
    /// After the save was replaced by the cloud copy or uploaded over it, the catalogue is synchronised again.
    void CloudSaveCallback(int dataState);

    // The steps, each started by the answer of the one before.
    void OnLayoutDataReceived(const std::string& text);
    void InitDataOnServer();
    void OnInitDataResponse(const std::string& text);
    void GetAllItems();
    /// Asks for page 1 of these sub-categories again (a key already asked for goes back to page 1).
    void GetRequestedItemsData(const std::vector<GetItemsData>& entries);
    /// Merges the answer of a pass that asked for `asked` (a copy: the fetch list changes meanwhile).
    void ParseGetItemsData(const std::string& text, int generation, std::vector<GetItemsData> asked);

    static std::string Key(const std::string& category, const std::string& subCategory) {
        return category + "_" + subCategory;
    }

    /// The download the next answers belong to.
    int Generation() const { return generation; }

    bool isInitialised = false;
    /// Catalogue key to {"responseData": [...], "purchaseData": [...]}.
    std::map<std::string, JsonValue> storeDictonaryData, wardrobeDictonaryData;
    std::map<std::string, int> paginatonCount;
    std::vector<GetItemsData> datasToFetchList;
    JsonValue newArrivalArray;
    JsonValue layout;
    /// The server ids of the categories and sub-categories, by name ("Store", "Store_Topwear").
    std::map<std::string, std::string> ids;
    /// Raised when a download has written both catalogue files.
    Event<> onCatalogueSaved;

private:
    void ReadDataFile(const std::string& fileName, bool isStore);
    void LocalDataFetchForNewArrival();
    void ApiCallForGetItems();
    static JsonValue ObjectOrEmpty(const std::string& text, const std::string& what);

    /// Bumped by every new download: answers of an older one are dropped.
    int generation = 0;
    /// A pass is out; entries added meanwhile go with the next pass.
    bool passOut = false;
};

} // namespace Customization
