#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Json.h"
#include "game/avatar/CustomizationConstants.h"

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
/// The gated DELETE. `done` hears how it ended: success for an answer with status 200, with the answer's text;
/// a failure with the answer, the error or "ERROR". A request withheld for want of an access token ends at once as
/// a failure.
void Delete(const std::string& path, std::function<void(bool success, const std::string& answer)> done = {});
void Put(const std::string& path, const std::string& body, std::function<void(const std::string&)> done);
/// The path followed by "?page=" and the index, or the path alone for the index -1.
std::string WithPage(const std::string& path, int pageIndex, bool always = false);
/// A gated GET with the page query unless the index is -1; a valid answer goes to `done`. An invalid answer of the
/// single-item buy path is reported as a failed buy.
void FetchDirectUrl(const std::string& serverPath, std::function<void(const std::string&)> done, int pageIndex = -1);
/// A GET without the player's headers, never withheld, the page query always appended; every answer is offered to
/// the cache under `localName`, a valid one goes to `done`.
void FetchDirectUrlAndCacheWithoutUserID(const std::string& localName, const std::string& serverPath, int pageIndex,
                                         std::function<void(const std::string&)> done);
/// Writes a valid answer to the cache file; anything else is logged and not written.
void CacheData(const std::string& data, const std::string& localFileName);
/// An answer the catalogue can use: a JSON object whose "success" is true. "ERROR" is refused silently; other
/// refusals are logged.
bool IsValidResponseData(const std::string& text);
/// The cached copy of a document when it is valid, else the built-in copy at once, and then a request whose valid
/// answer refreshes the cache for the next start.
void FetchCached(const std::string& localName, const std::string& path,
                 const std::function<void(const std::string&)>& done);
/// A path segment of one name, every byte outside letters, digits and "-._~" percent-encoded.
std::string EncodeSegment(const std::string& name);
} // namespace CustomizationAPIClient

/// Counts of the new-arrival list ({"parentCategories": [{"name", "subCategories": [{"name", "Names"}]}]}).
namespace NewArrival {
/// Every new id of the category's sub-categories.
int GetTotalNewItemCount(const JsonValue& parentCategory);
/// The new ids of its first sub-category of that name, or 0.
int GetTotalNewItemCountForSubCategory(const JsonValue& parentCategory, const std::string& subCatId);
/// The count of the first category of that name, or -1 when the list has none.
int GetTotalNewItemCountForCategory(const JsonValue& arrivals, const std::string& catId);
/// The sub-category's count in the first category of that name, or 0.
int GetTotalNewItemCountForSubcategory(const JsonValue& arrivals, const std::string& catId,
                                       const std::string& subCatId);
} // namespace NewArrival

/// The colours offered for one sub-category (by its `_id` in the layout), as hex colour texts in display order.
struct ColorSubCategory {
    std::string subCategory;
    std::vector<std::string> hexCodes;
    RECORD(ColorSubCategory, subCategory, hexCodes)
};
struct ColorData {
    std::vector<ColorSubCategory> subCategories;
    std::string parentCategory;
    RECORD(ColorData, subCategories, parentCategory)
};
/// The colour-code document.
struct ColorRoot {
    bool success = false;
    std::string statusCode;
    std::string message;
    std::vector<ColorData> data;
    std::string traceId;
    RECORD(ColorRoot, success, statusCode, message, data, traceId)
};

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
    /// Keeps the colour codes for the colour swatches; a text that does not read keeps the ones held.
    void OnColorDataReceived(const std::string& text);
    /// The colours offered for a sub-category's `_id`, empty when the document has none.
    std::vector<std::string> ColorCodesOf(const std::string& subCategoryId) const;
    void OnLayoutDataReceived(const std::string& text);
    void InitDataOnServer();
    void OnInitDataResponse(const std::string& text);
    void GetAllItems();
    /// Asks for page 1 of these sub-categories again (a key already asked for goes back to page 1).
    void GetRequestedItemsData(const std::vector<GetItemsData>& entries);
    /// Merges the answer of a pass that asked for `asked` (a copy: the fetch list changes meanwhile).
    void ParseGetItemsData(const std::string& text, int generation, std::vector<GetItemsData> asked);

    // Buying and the offline purchase queue.
    /// Records a bought catalogue item (its price already taken) and sends it; nothing when it is queued already.
    void OnBuySuccessForItems(const std::string& itemName, const std::string& subCategoryName,
                              const std::function<void()>& done = {});
    /// Grants a reward costume ("set name/version/localisation key") of rarity 1 (Regular), 2 (Special) or any
    /// other (Exclusive). It is queued with its rarity, so that a grant the server has not confirmed is sent again.
    void OnBuySuccesForRewardsCostume(const std::string& costumeName, int rarityType,
                                      const std::function<void()>& done = {});
    /// Sends every queued purchase the server's purchase list lacks.
    void UpdatedUnPurchasedCostumesDataOnBackend();
    /// The server's answer to a purchase: confirmed names leave the queue and their entries are refreshed.
    void OnBuyAnswer(const std::string& text);
    /// Registers the worn items, with what each blocks, in the local records; the completion runs only when the
    /// items' image data loaded.
    void UpdateWearItem(const std::function<void()>& done);
    // Reporting the worn look to the server.
    /// Remembers the item as the one worn in its sub-category (replacing an earlier one) and reports the waiting
    /// items once `wearApiCallInterval` wears have gathered; an interval of 0 or less reports every wear at once.
    void WearItem(const std::string& itemName, PC_SubCategoryEnum itemSubCategory);
    /// Sends "wearItem/<name>" for each waiting item, in the order its sub-category first waited; nothing waits
    /// afterwards. The answers are not read.
    void CallWearItemApi();
    /// The interval when no remote configuration is there (tests set it).
    std::optional<int> wearApiCallIntervalOverride;
    /// Sent wear paths, for checks.
    std::function<void(const std::string&)> onWearSent;
    std::vector<std::pair<PC_SubCategoryEnum, std::string>> wearItemDatasDic;
    int wearApiCallCount = 0;

    // The other requests of the customization API.
    void FetchCatalogData(const std::function<void(const std::string&)>& callback);
    void FetchDefaultItems(const std::function<void(const std::string&)>& callback);
    /// "defaultItems" asked for anew; a valid answer is cached, then handed on.
    void FetchDefaultItemDirectUrl(const std::function<void(const std::string&)>& callBack);
    void FetchCurrentlyWearingItems(const std::function<void(const std::string&)>& callback);
    /// One sub-category's items ("items/<tab>/<cat>/"), cached as "data_<category>_<sub-category>.json".
    void FetchInfoService(const std::string& tab, const std::string& cat, const std::string& catName,
                          const std::string& subCatName, const std::function<void(const std::string&)>& callback);
    /// The same page by page, not cached: a valid answer comes with the local name it would be cached under.
    void FetchInfoServiceDirectUrl(const std::string& tab, const std::string& cat, const std::string& catName,
                                   const std::string& subCatName, int pageIndex,
                                   const std::function<void(const std::string&, const std::string&)>& callBack);
    /// The costumes of offers and rewards: asked for directly (without the player's headers) or through the cache.
    void FetchRewardsOffersData(bool isDirectFetch, int pageIndex,
                                const std::function<void(const std::string&)>& callback);
    /// Buys one item by id on the server, once per id in a run.
    void BuyItem(const std::string& itemId, const std::function<void(const std::string&)>& callback);
    void BuyItemForRewardsAndOffers(const std::string& itemId);
    /// Reads the answer of a reward or offer buy; nothing depends on it.
    void OnBuyItemResponseForRewardOfferCostumeReceived(const std::string& text);
    void UnwearItem(const std::string& putData, const std::function<void(const std::string&)>& callback);
    /// Adds a reward badge key ("category_sub-category_item") unless it is there.
    void AddLocalNotificationIds(const std::string& parentID, const std::string& subCat, const std::string& itemId);
    static GetItemsData GetItemsDataForApiCall(const std::string& parent, const std::string& subCat) {
        return {parent, subCat, 1};
    }
    /// The item ids sent to the single-item buy path in this run.
    std::vector<std::string> buyItemIds;
    /// Sent request paths of these operations, for checks.
    std::function<void(const std::string&)> onRequestSent;
    /// The local records were empty when "init" went out: the worn items are registered after the download.
    bool isUpdateWearData = false;
    /// The queue of purchases the server has not confirmed; the player record's unless set (tests).
    std::function<List<std::string>*()> purchaseQueue;
    std::function<void()> savePurchaseQueue;
    /// Sent purchase bodies, for checks.
    std::function<void(const std::string&)> onBuySent;

    // The catalogue model.
    /// The store or wardrobe entry of a catalogue key, or nullptr.
    const JsonValue* GetStoreData(const std::string& catName, const std::string& subCatName) const;
    const JsonValue* GetWardrobeData(const std::string& catName, const std::string& subCatName) const;
    /// Puts the item in place of the first one of its name (appended); the store entry also lists it as bought.
    /// An entry that is not there is reported and nothing changes.
    void UpdateStoreData(const std::string& catName, const std::string& subCatName, const JsonValue& item);
    void UpdateWardrobeData(const std::string& catName, const std::string& subCatName, const JsonValue& item);
    /// "Face" for the face's sub-categories, "Avatar" for the background, "Wardrobe" for the rest.
    static std::string GetCategoryBasedOnSubCategoryString(PC_SubCategoryEnum value);
    /// The rig's slots of a sub-category's kind of attachment.
    static std::vector<std::string> GetSlotsFromAttachmentData(int subCategory);

    // New-item badges.
    /// Recounts the new arrivals that are neither bought nor tried, per sub-category and per category.
    void UpdateNewItemsCount();
    /// Whether an item no longer counts as new: in the page's purchase list, or bought or tried on this device.
    static bool IsItemRemoveFromNewItem(const JsonValue* purchaseData, const std::string& itemID);
    int GetNotificationCountForSubCategory(const std::string& CatName, const std::string& SubCatName) const;
    int GetNotificationCountForCategory(const std::string& CatName) const;
    /// The reward entries ("category_sub-category_item") that contain the name anywhere.
    int GetNotificationCountForRewardsCategory(const std::string& catName) const;
    bool IsNewItem(const std::string& catName, const std::string& subCatName, const std::string& itemId) const;
    /// Clears an item's badge and recounts; false when the item had none.
    bool RemoveNewItemId(const std::string& catNam, const std::string& subCatName, const std::string& itemId);
    /// The customization button's badge after a recount: the market is open and the new items of "Store" plus the
    /// reward badges of "Wardrobe" and "Face" are above 0.
    bool CustomisationBadgeShown(bool marketUnlocked);
    /// The same for the player of the save, whose market is open once its unlock level is reached.
    bool CustomisationBadgeShown();
    std::vector<std::string> newItemIds;
    /// The player put another face part on: the costume cards' small avatars take the face at their next showing.
    bool isFaceDataChanged = false;
    /// Catalogue key or category name to its count of new items.
    std::map<std::string, int> notificationData;
    /// The player's reward badges, kept with the save; the player record's unless set (tests).
    std::function<List<std::string>*()> rewardBadges;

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
    /// The colour-code document last read at a synchronisation.
    ColorRoot colorInfo;
    /// The server ids of the categories and sub-categories, by name ("Store", "Store_Topwear").
    std::map<std::string, std::string> ids;
    /// Raised when a download has written both catalogue files.
    Event<> onCatalogueSaved;

private:
    void SetBuyItemsInData(JsonValue item, const std::string& subCatName, int subCategoryEnum,
                           const std::function<void()>& done);
    void CallBuyApi(const JsonValue& item, int subCategoryEnum, const JsonValue* costumeData);
    List<std::string>* Queue();
    List<std::string>* RewardBadges() const;
    void SaveQueue();
    /// The sub-category of a catalogue name or server id, or -1.
    int GetEnumBasedOnData(const std::string& subCategory) const;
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
