/*
 * Carries purchases, new-item badges and wear requests between the player's data, the held
 * catalogue pages and the customization service. A buy is written to a saved queue, put into the
 * wardrobe and store pages, then posted; the answer takes finished names off the queue and asks
 * for the touched pages again. The replay at the end sends leftover queue entries through the same
 * buy path. Badge counts are rebuilt from the new-arrival lists minus what is bought or tried, so
 * those records must be current before a recount. Wear changes are gathered per sub-category and
 * sent in batches.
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
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <cstdio>

namespace Customization {

using namespace CatalogueJson;

namespace {

/// The item name of a queue entry: the part before the first "/" (a reward costume is queued with its version,
/// key and rarity).
std::string QueuedName(const std::string& entry) {
    // Without a "/" the search gives npos and the whole entry is returned, so both entry shapes
    // compare by name: "Robe" and "Robe/3/robe_key/2" both give "Robe".
    return entry.substr(0, entry.find('/'));
}

// Empty parts are kept, so positions stay fixed: "a//b" gives "a", "" and "b". Text without a
// slash gives one part, which is why parts[0] can be read without a check, while higher indexes
// need a size test first.
std::vector<std::string> SplitSlash(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        auto at = text.find('/', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

} // namespace

::List<std::string>* CatalogueSync::Queue() {
    // The hook wins over the player data when it is set. The result points at the live list, so
    // changes made through it need SaveQueue afterwards, and it is null while there is neither a
    // hook nor player data.
    if (purchaseQueue) return purchaseQueue();
    auto provider = DataProvider::instance;
    return provider && provider->GetPlayerData() ? &provider->GetPlayerData()->playerCustomisationLocalPurchaseData
                                                 : nullptr;
}

// This hook is separate from the one in Queue. Setting only purchaseQueue would change the
// replacement list but still save the real player data, so set both together.
void CatalogueSync::SaveQueue() {
    if (savePurchaseQueue) return savePurchaseQueue();
    if (auto provider = DataProvider::instance) provider->SaveGame(GameDataEnum::PLAYER_DATA);
}

// Accepts either a sub-category name or the service's id for it. The name is tried first;
// otherwise the matching id's key is cut after its first "_", so the key "Store_Eyewear" leads to
// a lookup of "Eyewear". The result is -1 when neither matches, and callers must test for that
// before casting it to the enum.
int CatalogueSync::GetEnumBasedOnData(const std::string& subCategory) const {
    PC_SubCategoryEnum value;
    if (CustomizationConstants::SubCategoryFromName(subCategory, value)) return static_cast<int>(value);
    for (const auto& [key, id] : ids) {
        auto cut = key.find('_');
        if (id == subCategory && cut != std::string::npos &&
            CustomizationConstants::SubCategoryFromName(key.substr(cut + 1), value))
            return static_cast<int>(value);
    }
    return -1;
}

// Starts a store purchase: records it, finds the item in the held store page and passes it on to
// be granted and posted. A name already in the queue ends the call at once, so a repeated call
// sends nothing and does not run done.
void CatalogueSync::OnBuySuccessForItems(const std::string& itemName, const std::string& subCategoryName,
                                         const std::function<void()>& done) {
    auto* queue = Queue();
    if (!queue) return;
    for (const auto& entry : *queue)
        if (QueuedName(entry) == itemName) return;
    // Recorded and saved before the lookups below, so the purchase stays queued even when the
    // sub-category is unknown or the store page is not held yet.
    queue->Add(itemName);
    SaveQueue();
    int k = GetEnumBasedOnData(subCategoryName);
    if (k < 0) return;
    // Turning the number back into a name gives the page key its standard spelling, even when the
    // caller passed a service id.
    std::string s = CustomizationConstants::CategoryNamesBasedOnSubCategoryType(static_cast<PC_SubCategoryEnum>(k));
    auto entry = storeDictonaryData.find(Key(STORE_NAME, s));
    if (entry == storeDictonaryData.end()) return;
    for (const auto& item : List(entry->second, "responseData").Items())
        if (Text(item, "name") == itemName) {
            // The item is handed over by value because UpdateStoreData rebuilds the very list this
            // loop walks. For the same reason the loop must be left right after the call.
            SetBuyItemsInData(item, s, k, done);
            return;
        }
}

// Grants a costume that is described by its text instead of by a store page. With
// "Robe/3/robe_key" and rarity 2, the item gets the name "Robe", version "3", key "robe_key" and
// rarity "Special", and it is queued as "Robe/3/robe_key/2". Text with fewer than three parts is
// logged and dropped before anything is queued.
void CatalogueSync::OnBuySuccesForRewardsCostume(const std::string& costumeName, int rarityType,
                                                 const std::function<void()>& done) {
    auto parts = SplitSlash(costumeName);
    if (parts.size() < 3) {
        QelDebug::LogError("Reward costume text needs a name, a version and a key : " + costumeName);
        return;
    }
    JsonValue item = JsonValue::Object();
    item.Set("name", parts[0]);
    item.Set("assestBundleUrl", parts[1]);
    item.Set("localisationKey", parts[2]);
    item.Set("rarityType", rarityType == 1 ? "Regular" : (rarityType == 2 ? "Special" : "Exclusive"));
    auto* queue = Queue();
    if (!queue) return;
    // Only the name part is compared, so a costume already queued with another version or rarity
    // also counts as queued.
    for (const auto& entry : *queue)
        if (QueuedName(entry) == parts[0]) return;
    // Queued with its text and rarity: the store lists no reward costume, so a replay must be able to grant it
    // again by itself.
    queue->Add(parts[0] + "/" + parts[1] + "/" + parts[2] + "/" + std::to_string(rarityType));
    SaveQueue();
    // The 0 selects the costume path in SetBuyItemsInData, where the costume's pieces are granted
    // along with it.
    SetBuyItemsInData(item, "Costume", 0, done);
}

// Applies a purchase to the held pages first and posts it afterwards, so the item shows as owned
// without waiting for the service. k is the sub-category number, with 0 meaning a costume made of
// pieces. done runs once the request has been handed over, whatever the answer turns out to be; it
// may be empty.
void CatalogueSync::SetBuyItemsInData(JsonValue item, const std::string& subCatName, int k,
                                      const std::function<void()>& done) {
    // The item's own sub-category can differ from the one it was bought under. It names the
    // wardrobe copy and, outside the costume path, goes into the request; k is used only when it
    // cannot be resolved.
    int own = GetEnumBasedOnData(Text(item, "subCategory"));
    JsonValue copy = JsonValue::Object();
    for (const char* key : {"assestBundleUrl", "identifier", "name", "rarityType", "localisationKey", "isOffer"})
        if (const JsonValue* v = Member(item, key)) copy.Set(key, *v);
    copy.Set("subCategory", own >= 0 ? CustomizationConstants::CategoryNamesBasedOnSubCategoryType(
                                           static_cast<PC_SubCategoryEnum>(own))
                                     : std::string());
    copy.Set("itemId", Text(item, "_id"));
    // The copy goes to the category the sub-category belongs to: a hair style sold in the store is kept under
    // "Face".
    PC_SubCategoryEnum value;
    // "Wardrobe" stays the category when the name is not a known sub-category.
    std::string category = "Wardrobe";
    if (CustomizationConstants::SubCategoryFromName(subCatName, value))
        category = GetCategoryBasedOnSubCategoryString(value);
    UpdateWardrobeData(category, subCatName, copy);
    UpdateStoreData(STORE_NAME, subCatName, item);
    if (k != 0) {
        // Items outside the costume path have no pieces, so the request is sent at once and no
        // asset data needs loading.
        CallBuyApi(item, own >= 0 ? own : k, nullptr);
        if (done) done();
        return;
    }
    std::string path = AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
        PC_SubCategoryEnum::CostumeSets, Text(item, "name"), Text(item, "assestBundleUrl"));
    auto data = AssetBundleDataHandler::Instance().LoadImageData(path);
    // Starts as an empty array, not as an absent value, so a costume whose asset data failed to
    // load is still posted with a valid costumeData list.
    JsonValue pieces = JsonValue::Array();
    if (!data) {
        // The buy still goes out, without its pieces.
        QelDebug::LogError("Asset not loaded - " + path + " ");
    } else {
        // Every piece is described twice: p becomes an item in the wardrobe page of the piece's
        // own category, and section is the shorter form sent to the service. Version and rarity
        // come from the costume, while the name is the piece's image index.
        for (const auto& piece : data->imageDetailsList) {
            std::string sub = CustomizationConstants::CategoryNamesBasedOnSubCategoryType(piece.subCategoryEnumValue);
            JsonValue p = JsonValue::Object();
            p.Set("assestBundleUrl", Text(item, "assestBundleUrl"));
            p.Set("identifier", Text(item, "identifier"));
            p.Set("rarityType", Text(item, "rarityType"));
            p.Set("name", piece.imageIndex);
            p.Set("subCategory", sub);
            p.Set("itemId", "");
            UpdateWardrobeData(GetCategoryBasedOnSubCategoryString(piece.subCategoryEnumValue), sub, p);
            JsonValue section = JsonValue::Object();
            section.Set("name", piece.imageIndex);
            section.Set("subCategory", sub);
            section.Set("rarityType", Text(item, "rarityType"));
            section.Set("assestBundleUrl", Text(item, "assestBundleUrl"));
            section.Set("parentCategory",
                        piece.subCategoryEnumValue == PC_SubCategoryEnum::Hairstyle ? "Face" : "Store");
            pieces.Add(section);
        }
    }
    CallBuyApi(item, 0, &pieces);
    if (done) done();
}

// Builds a body with a single entry in "items" and posts it. costumeData is filled only when k is
// 0 and pieces were passed; otherwise it holds a default JsonValue.
void CatalogueSync::CallBuyApi(const JsonValue& item, int k, const JsonValue* costumeData) {
    JsonValue it = JsonValue::Object();
    // Copied as raw JSON, so a numeric id stays a number; Text would turn it into a string.
    it.Set("_id", Member(item, "_id") ? *Member(item, "_id") : JsonValue());
    it.Set("name", Text(item, "name"));
    it.Set("subCategory",
           CustomizationConstants::CategoryNamesBasedOnSubCategoryType(static_cast<PC_SubCategoryEnum>(k)));
    it.Set("rarityType", Text(item, "rarityType"));
    it.Set("assestBundleUrl", Text(item, "assestBundleUrl"));
    it.Set("identifier", Text(item, "identifier"));
    it.Set("localisationKey", Text(item, "localisationKey"));
    it.Set("parentCategory", k == static_cast<int>(PC_SubCategoryEnum::Hairstyle) ? "Face" : "Store");
    it.Set("costumeData", k == 0 && costumeData ? *costumeData : JsonValue());
    JsonValue body = JsonValue::Object();
    JsonValue items = JsonValue::Array();
    items.Add(it);
    body.Set("items", items);
    std::string text = WriteJson(body);
    if (onBuySent) onBuySent(text);
    // The answer handler keeps a bare this, so the object must outlive the request.
    CustomizationAPIClient::Post("optimizedBuyItem", text, [this](const std::string& answer) { OnBuyAnswer(answer); });
}

// Settles the queue against the service's answer. An invalid or unparsable answer leaves the queue
// untouched, so its purchases can be replayed later. Names reported with status 200 are removed,
// and their pages, together with those of their costume pieces, are requested again in one call.
void CatalogueSync::OnBuyAnswer(const std::string& text) {
    if (!CustomizationAPIClient::IsValidResponseData(text)) return;
    JsonValue json;
    try {
        json = ParseJson(text);
    } catch (const std::exception&) {
        return;
    }
    auto* queue = Queue();
    std::vector<GetItemsData> refresh;
    auto refreshOf = [&](const std::string& sub) {
        if (sub.empty()) return;
        // A hair style is refreshed only under the category it belongs to. Other sub-categories
        // are refreshed both in the store and in their own category, since a purchase changes both
        // pages.
        if (sub != "Hair style") refresh.push_back({STORE_NAME, sub, 1});
        PC_SubCategoryEnum value;
        refresh.push_back({CustomizationConstants::SubCategoryFromName(sub, value)
                               ? GetCategoryBasedOnSubCategoryString(value)
                               : "Wardrobe",
                           sub, 1});
    };
    for (const auto& result : List(json, "data").Items()) {
        // Text also converts integers, so 200 and "200" both pass. Other results keep their names
        // in the queue.
        if (Text(result, "statusCode") != "200") continue;
        const JsonValue* item = Member(result, "item");
        if (!item) continue;
        std::string name = Text(*item, "name");
        if (queue) {
            // Walked from the back because RemoveAt shifts the later entries down; going forward
            // would skip the entry after a removed one.
            for (int i = queue->Count() - 1; i >= 0; --i)
                if (QueuedName((*queue)[i]) == name) queue->RemoveAt(i);
        }
        refreshOf(Text(*item, "subCategory"));
        if (const JsonValue* pieces = Member(*item, "costumeData"); pieces && pieces->IsArray())
            for (const auto& piece : pieces->Items())
                refreshOf(Text(piece, "subCategory"));
    }
    if (queue) SaveQueue();
    if (!refresh.empty()) GetRequestedItemsData(refresh);
}

std::string CatalogueSync::GetCategoryBasedOnSubCategoryString(PC_SubCategoryEnum value) {
    using E = PC_SubCategoryEnum;
    // This is an inclusive range test, so it depends on the order of the enum: a value inserted
    // between HeadShape and Nose becomes part of "Face".
    if (value >= E::HeadShape && value <= E::Nose) return "Face";
    if (value == E::BackgroundColor) return "Avatar";
    return "Wardrobe";
}

std::vector<std::string> CatalogueSync::GetSlotsFromAttachmentData(int subCategory) {
    // Numbers outside 1 to 13, such as 0 or 14, use the slots of UPPERWEAR, which also keeps them
    // from being cast to the enum.
    auto type = subCategory >= 1 && subCategory <= 13
                    ? AttachmentData::TypeOfSubCategory(static_cast<PC_SubCategoryEnum>(subCategory))
                    : AttachmentTypes::UPPERWEAR;
    return AssetBundleDataHandler::Instance().attachmentData().GetSlots(type);
}

// Returns null when the page is not held. Otherwise the pointer leads into the held page itself,
// so later updates show through it, and item references taken from it do not survive a rebuild by
// PutItem.
const JsonValue* CatalogueSync::GetStoreData(const std::string& catName, const std::string& subCatName) const {
    auto it = storeDictonaryData.find(Key(catName, subCatName));
    return it == storeDictonaryData.end() ? nullptr : &it->second;
}

const JsonValue* CatalogueSync::GetWardrobeData(const std::string& catName, const std::string& subCatName) const {
    auto it = wardrobeDictonaryData.find(Key(catName, subCatName));
    return it == wardrobeDictonaryData.end() ? nullptr : &it->second;
}

namespace {
/// Removes the first item of the same name from the entry's items and appends this one.
void PutItem(JsonValue& entry, const JsonValue& item) {
    JsonValue* items = entry.Find("responseData");
    if (!items || !items->IsArray()) items = &entry.Set("responseData", JsonValue::Array());
    std::string name = Text(item, "name");
    // The list is rebuilt, so a replaced item moves to the end: putting B into A, B, C gives A, C,
    // B. If the name is new, nothing is dropped and the list grows by one.
    JsonValue kept = JsonValue::Array();
    bool removed = false;
    for (const auto& held : items->Items()) {
        if (!removed && Text(held, "name") == name) {
            removed = true;
            continue;
        }
        kept.Add(held);
    }
    kept.Add(item);
    *items = std::move(kept);
}
} // namespace

// Marks an item as bought on a store page that is already held. Its name goes into purchaseData
// once, where UpdateNewItemsCount later finds it and stops counting it as new. A missing page is
// reported and not created; the caller carries on regardless.
void CatalogueSync::UpdateStoreData(const std::string& catName, const std::string& subCatName, const JsonValue& item) {
    std::string key = Key(catName, subCatName);
    auto held = storeDictonaryData.find(key);
    if (held == storeDictonaryData.end()) {
        QelDebug::LogError("Store Category not present in list: " + key);
        QelTechEvents::FireEvent("CustomisationDataError", "Store Category not present in list: " + key);
        return;
    }
    PutItem(held->second, item);
    JsonValue* purchases = held->second.Find("purchaseData");
    if (!purchases || !purchases->IsArray()) purchases = &held->second.Set("purchaseData", JsonValue::Array());
    std::string name = Text(item, "name");
    for (const auto& p : purchases->Items())
        if (p.IsString() && p.AsString() == name) return;
    purchases->Add(name);
}

// Like the store version, this changes only pages already held, but it keeps no list of bought
// names.
void CatalogueSync::UpdateWardrobeData(const std::string& catName, const std::string& subCatName,
                                       const JsonValue& item) {
    std::string key = Key(catName, subCatName);
    auto held = wardrobeDictonaryData.find(key);
    if (held == wardrobeDictonaryData.end()) {
        QelDebug::LogError("Wardrobe not present in list: " + key);
        QelTechEvents::FireEvent("CustomisationDataError", "Wardrobe not present in list: " + key);
        return;
    }
    PutItem(held->second, item);
}

namespace NewArrival {

// Adds up the listed names as they stand, without taking out bought or tried items as
// UpdateNewItemsCount does. Two sub-categories with 2 and 3 names give 5; one without a proper
// "Names" array adds 0.
int GetTotalNewItemCount(const JsonValue& parentCategory) {
    int count = 0;
    for (const auto& sub : List(parentCategory, "subCategories").Items())
        count += List(sub, "Names").Size();
    return count;
}

int GetTotalNewItemCountForSubCategory(const JsonValue& parentCategory, const std::string& subCatId) {
    for (const auto& sub : List(parentCategory, "subCategories").Items())
        if (Text(sub, "name") == subCatId) return List(sub, "Names").Size();
    return 0;
}

// -1 means the category is not listed at all, which callers can tell apart from a listed category
// with 0 names. The sub-category version below returns 0 in both cases.
int GetTotalNewItemCountForCategory(const JsonValue& arrivals, const std::string& catId) {
    for (const auto& parent : List(arrivals, "parentCategories").Items())
        if (Text(parent, "name") == catId) return GetTotalNewItemCount(parent);
    return -1;
}

int GetTotalNewItemCountForSubcategory(const JsonValue& arrivals, const std::string& catId,
                                       const std::string& subCatId) {
    for (const auto& parent : List(arrivals, "parentCategories").Items())
        if (Text(parent, "name") == catId) return GetTotalNewItemCountForSubCategory(parent, subCatId);
    return 0;
}

} // namespace NewArrival

::List<std::string>* CatalogueSync::RewardBadges() const {
    if (rewardBadges) return rewardBadges();
    auto provider = DataProvider::instance;
    return provider && provider->GetPlayerData()
               ? &provider->GetPlayerData()->playerCustomisationRewardsNotificationCountData
               : nullptr;
}

// An item stops being new once it is in the page's bought names, or once the local records say it
// was bought or tried. purchaseData may be null, in which case only the records decide.
bool CatalogueSync::IsItemRemoveFromNewItem(const JsonValue* purchaseData, const std::string& itemID) {
    if (purchaseData && purchaseData->IsArray())
        for (const auto& name : purchaseData->Items())
            if (name.IsString() && name.AsString() == itemID) return true;
    auto& records = Data::LocalDataManager::Instance();
    return records.IsBought(itemID) || records.isTried(itemID);
}

// Recounts the badges of all listed categories and fills newItemIds with ids that still count as
// new. If there is no arrival data, the earlier counts are kept. It adds to newItemIds but never
// takes ids out; that is the job of RemoveNewItemId.
void CatalogueSync::UpdateNewItemsCount() {
    if (!newArrivalArray.IsObject() || !newArrivalArray.Find("parentCategories")) return;
    for (const auto& parent : List(newArrivalArray, "parentCategories").Items()) {
        std::string category = Text(parent, "name");
        int categoryCount = 0;
        for (const auto& sub : List(parent, "subCategories").Items()) {
            std::string subName = Text(sub, "name");
            const JsonValue& names = List(sub, "Names");
            const JsonValue* purchaseData = nullptr;
            // Bought names are looked up only for the store tab. Elsewhere purchaseData stays null
            // and the local records decide.
            if (names.Size() > 0 && category == STORE_NAME)
                if (auto entry = storeDictonaryData.find(Key(STORE_NAME, subName)); entry != storeDictonaryData.end())
                    purchaseData = entry->second.Find("purchaseData");
            int subCount = 0;
            for (const auto& id : names.Items()) {
                if (!id.IsString() || IsItemRemoveFromNewItem(purchaseData, id.AsString())) continue;
                // An id listed under two sub-categories is held once in newItemIds but counted in
                // both places.
                if (std::find(newItemIds.begin(), newItemIds.end(), id.AsString()) == newItemIds.end())
                    newItemIds.push_back(id.AsString());
                ++subCount;
                ++categoryCount;
            }
            notificationData[Key(category, subName)] = subCount;
        }
        // The same map holds both levels: the plain category name for the total, and the combined
        // key for each sub-category.
        notificationData[category] = categoryCount;
    }
}

bool CatalogueSync::CustomisationBadgeShown(bool marketUnlocked) {
    // The recount comes before the lock test, so the per-category counts are current even while
    // the market is locked and the badge is hidden.
    UpdateNewItemsCount();
    if (!marketUnlocked) return false;
    return GetNotificationCountForCategory(STORE_NAME) + GetNotificationCountForRewardsCategory("Wardrobe") +
               GetNotificationCountForRewardsCategory("Face") >
           0;
}

bool CatalogueSync::CustomisationBadgeShown() {
    // Stays locked when the provider or its configuration is not available.
    bool unlocked = false;
    if (auto provider = DataProvider::instance.TryGet(); provider && provider->remoteDataHandler)
        if (auto config = provider->remoteDataHandler->GetPlayerCustomizationConfigData())
            unlocked = provider->CheckUnlockWithLevelID(config->marketUnlockLevel);
    return CustomisationBadgeShown(unlocked);
}

int CatalogueSync::GetNotificationCountForSubCategory(const std::string& CatName, const std::string& SubCatName) const {
    auto it = notificationData.find(Key(CatName, SubCatName));
    return it == notificationData.end() ? 0 : it->second;
}

int CatalogueSync::GetNotificationCountForCategory(const std::string& CatName) const {
    auto it = notificationData.find(CatName);
    return it == notificationData.end() ? 0 : it->second;
}

int CatalogueSync::GetNotificationCountForRewardsCategory(const std::string& catName) const {
    auto* badges = RewardBadges();
    if (!badges) return 0;
    return static_cast<int>(std::count_if(badges->begin(), badges->end(), [&](const std::string& entry) {
        return entry.find(catName) != std::string::npos;
    }));
}

// An item is new either through the arrival lists, matched by id alone, or through a reward badge,
// matched by the full category, sub-category and item text.
bool CatalogueSync::IsNewItem(const std::string& catName, const std::string& subCatName,
                              const std::string& itemId) const {
    if (std::find(newItemIds.begin(), newItemIds.end(), itemId) != newItemIds.end()) return true;
    auto* badges = RewardBadges();
    std::string reward = catName + "_" + subCatName + "_" + itemId;
    return badges && std::find(badges->begin(), badges->end(), reward) != badges->end();
}

// Takes away one new mark, looking at the arrival ids first and at the reward badges only if the
// id is not there. Returns false when neither holds it. Record the item as tried or bought before
// this call: the recount at the end puts an arrival id back if it still counts as new.
bool CatalogueSync::RemoveNewItemId(const std::string& catNam, const std::string& subCatName,
                                    const std::string& itemId) {
    if (auto it = std::find(newItemIds.begin(), newItemIds.end(), itemId); it != newItemIds.end()) {
        newItemIds.erase(it);
    } else {
        auto* badges = RewardBadges();
        std::string reward = catNam + "_" + subCatName + "_" + itemId;
        // The empty iterator only gives the expression a value when there is no badge list. The
        // next line tests badges first, so that iterator is never compared.
        auto at = badges ? std::find(badges->begin(), badges->end(), reward) : decltype(badges->begin()){};
        if (!badges || at == badges->end()) return false;
        badges->erase(at);
        // Only this branch saves, because reward badges are part of the player data while
        // newItemIds is not.
        if (auto provider = DataProvider::instance) provider->SaveGame(GameDataEnum::PLAYER_DATA);
    }
    UpdateNewItemsCount();
    return true;
}

// Keeps just the latest choice per sub-category, but counts every call. With an interval of 10,
// ten changes of the same sub-category reach the limit and send one request, for the last name
// chosen.
void CatalogueSync::WearItem(const std::string& itemName, PC_SubCategoryEnum itemSubCategory) {
    auto waiting = std::find_if(wearItemDatasDic.begin(), wearItemDatasDic.end(),
                                [&](const auto& entry) { return entry.first == itemSubCategory; });
    if (waiting != wearItemDatasDic.end())
        waiting->second = itemName;
    else
        wearItemDatasDic.emplace_back(itemSubCategory, itemName);
    ++wearApiCallCount;
    // The override comes first, then the remote configuration, and 10 applies when neither is
    // available.
    int interval = wearApiCallIntervalOverride.value_or(10);
    if (!wearApiCallIntervalOverride)
        if (auto provider = DataProvider::instance.TryGet(); provider && provider->remoteDataHandler)
            if (auto config = provider->remoteDataHandler->GetPlayerCustomizationConfigData())
                interval = config->wearApiCallInterval;
    if (wearApiCallCount >= interval) CallWearItemApi();
}

// Sends the waiting choices, whether or not the interval is reached, and does nothing if no choice
// was made since the last send. onWearSent must not call WearItem, which would change the list
// while it is being walked.
void CatalogueSync::CallWearItemApi() {
    if (wearApiCallCount < 1) return;
    wearApiCallCount = 0;
    for (const auto& [sub, name] : wearItemDatasDic) {
        // The name comes from the server's catalogue: it travels as one path segment, whatever it holds.
        std::string path = "wearItem/" + CustomizationAPIClient::EncodeSegment(name);
        if (onWearSent) onWearSent(path);
        CustomizationAPIClient::Get(path, {});
    }
    wearItemDatasDic.clear();
}

void CatalogueSync::FetchCatalogData(const std::function<void(const std::string&)>& callback) {
    CustomizationAPIClient::FetchCached("categories", "categories", callback);
}

void CatalogueSync::FetchDefaultItems(const std::function<void(const std::string&)>& callback) {
    CustomizationAPIClient::FetchCached("defaultItems", "defaultItems", callback);
}

void CatalogueSync::FetchDefaultItemDirectUrl(const std::function<void(const std::string&)>& callBack) {
    if (onRequestSent) onRequestSent("defaultItems");
    CustomizationAPIClient::FetchDirectUrl("defaultItems", [callBack](const std::string& answer) {
        // Stored under the name FetchDefaultItems uses, and before callBack runs.
        CustomizationAPIService::WriteDataOnFile(answer, "defaultItems");
        if (callBack) callBack(answer);
    });
}

void CatalogueSync::FetchCurrentlyWearingItems(const std::function<void(const std::string&)>& callback) {
    if (onRequestSent) onRequestSent("currentlyWearingItems");
    CustomizationAPIClient::FetchDirectUrl("currentlyWearingItems", callback);
}

namespace {

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

/// "items/<tab>/<cat>/": the ids come from the server's catalogue and each travels as one path segment.
std::string ItemsPath(const std::string& tab, const std::string& cat) {
    return "items/" + CustomizationAPIClient::EncodeSegment(tab) + "/" + CustomizationAPIClient::EncodeSegment(cat) +
           "/";
}

std::string InfoLocalName(const std::string& catName, const std::string& subCatName) {
    // Spaces are dropped from both names, so "Face" and "Hair style" give
    // "data_Face_Hairstyle.json".
    return "data_" + WithoutSpaces(catName) + "_" + WithoutSpaces(subCatName) + ".json";
}

} // namespace

void CatalogueSync::FetchInfoService(const std::string& tab, const std::string& cat, const std::string& catName,
                                     const std::string& subCatName,
                                     const std::function<void(const std::string&)>& callback) {
    if (onRequestSent) onRequestSent(ItemsPath(tab, cat));
    CustomizationAPIClient::FetchCached(InfoLocalName(catName, subCatName), ItemsPath(tab, cat), callback);
}

// Asks the service directly for one page and hands the answer to callBack together with the local
// file name, without storing it here. The name does not contain the page index, so all pages of a
// sub-category share it.
void CatalogueSync::FetchInfoServiceDirectUrl(
    const std::string& tab, const std::string& cat, const std::string& catName, const std::string& subCatName,
    int pageIndex, const std::function<void(const std::string&, const std::string&)>& callBack) {
    std::string localName = InfoLocalName(catName, subCatName);
    if (onRequestSent) onRequestSent(CustomizationAPIClient::WithPage(ItemsPath(tab, cat), pageIndex));
    CustomizationAPIClient::FetchDirectUrl(
        ItemsPath(tab, cat),
        [callBack, localName](const std::string& answer) {
            if (callBack) callBack(answer, localName);
        },
        pageIndex);
}

// pageIndex matters only for a direct fetch; the cached fetch ignores it.
void CatalogueSync::FetchRewardsOffersData(bool isDirectFetch, int pageIndex,
                                           const std::function<void(const std::string&)>& callback) {
    const std::string name = "multipleOfferAndRewardItems";
    if (onRequestSent) onRequestSent(isDirectFetch ? CustomizationAPIClient::WithPage(name, pageIndex, true) : name);
    if (isDirectFetch)
        CustomizationAPIClient::FetchDirectUrlAndCacheWithoutUserID(name, name, pageIndex, callback);
    else
        CustomizationAPIClient::FetchCached(name, name, callback);
}

// The id is noted before the request goes out, so a second call for the same item sends nothing,
// and its callback is not run.
void CatalogueSync::BuyItem(const std::string& itemId, const std::function<void(const std::string&)>& callback) {
    if (std::find(buyItemIds.begin(), buyItemIds.end(), itemId) != buyItemIds.end()) return;
    buyItemIds.push_back(itemId);
    std::string path = "buyItem/" + CustomizationAPIClient::EncodeSegment(itemId);
    if (onRequestSent) onRequestSent(path);
    CustomizationAPIClient::FetchDirectUrl(path, callback);
}

void CatalogueSync::BuyItemForRewardsAndOffers(const std::string& itemId) {
    BuyItem(itemId, [this](const std::string& answer) { OnBuyItemResponseForRewardOfferCostumeReceived(answer); });
}

void CatalogueSync::OnBuyItemResponseForRewardOfferCostumeReceived(const std::string& text) {
    try {
        (void)ParseJson(text);
    } catch (const std::exception& e) {
        QelDebug::LogError(std::string("Customization reward buy answer is not JSON : ") + e.what());
    }
}

void CatalogueSync::UnwearItem(const std::string& putData, const std::function<void(const std::string&)>& callback) {
    if (onRequestSent) onRequestSent("unwearItem/");
    CustomizationAPIClient::Put("unwearItem/", putData, callback);
}

void CatalogueSync::AddLocalNotificationIds(const std::string& parentID, const std::string& subCat,
                                            const std::string& itemId) {
    auto* badges = RewardBadges();
    if (!badges) return;
    // This must keep the same layout as the text built in IsNewItem and RemoveNewItemId, or the
    // badge could be neither found nor removed.
    std::string key = parentID + "_" + subCat + "_" + itemId;
    for (const auto& entry : *badges)
        if (entry == key) return;
    // Changes the list in memory; this method does not save the player data itself.
    badges->Add(key);
}

// Registers what the avatar wears in the local records, in two passes: the first loads the asset
// data, the second records the items with the sub-categories they restrict. Nothing is recorded
// until the first pass has succeeded for all items that need data. done runs only after a complete
// registration, not after an early return.
void CatalogueSync::UpdateWearItem(const std::function<void()>& done) {
    auto items = Controller::BootStrapAvatarSystem::Instance().GetAppliedCostumeDetails();
    std::vector<CustomisationImagesDataScriptableObject> loaded;
    for (const auto& item : items) {
        std::string lower = item.appliedCostumeName;
        for (auto& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Blank names, "none" in any letter case and background colours have no asset data to
        // load. They are skipped here but still recorded in the second pass, with an empty
        // restriction list.
        bool blank = item.appliedCostumeName.find_first_not_of(" \t\r\n") == std::string::npos;
        if (blank || lower == "none" || item.subCategoryEnum == PC_SubCategoryEnum::BackgroundColor) continue;
        auto data =
            AssetBundleDataHandler::Instance().LoadImageData(AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
                item.subCategoryEnum, item.appliedCostumeName, item.assetBundleVersion));
        // One load for all of them: when any fails the registration waits for the next complete download.
        if (!data) return;
        loaded.push_back(std::move(*data));
    }
    if (loaded.empty()) return;
    auto& records = Data::LocalDataManager::Instance();
    for (const auto& item : items) {
        std::vector<std::string> restrictions;
        for (const auto& asset : loaded)
            if (asset.costumeName == item.appliedCostumeName) {
                for (auto value : asset.restrictionsList)
                    if (value != PC_SubCategoryEnum::BackgroundColor)
                        restrictions.push_back(CustomizationConstants::CategoryNamesBasedOnSubCategoryType(value));
                break;
            }
        records.AddWearItem(item.appliedCostumeName,
                            CustomizationConstants::CategoryNamesBasedOnSubCategoryType(item.subCategoryEnum),
                            restrictions);
    }
    CostumePreload::DownloadWearItemAssetBundle();
    if (done) done();
}

// Sends purchases left in the queue through the buy methods again. Entries with four or more parts
// carry all that a reward costume needs; plain names are looked up in the held store pages to
// recover their sub-category.
void CatalogueSync::UpdatedUnPurchasedCostumesDataOnBackend() {
    auto* queue = Queue();
    if (!queue) return;
    std::vector<std::string> purchased;
    if (auto entry = storeDictonaryData.find(Key(STORE_NAME, "Eyewear")); entry != storeDictonaryData.end())
        for (const auto& name : List(entry->second, "purchaseData").Items())
            if (name.IsString()) purchased.push_back(name.AsString());
    ::List<std::string> copy = *queue;
    // The queue is emptied before the replay because the buy methods return early for a name that
    // is still queued. They add the entry again themselves, so the loop has to run over the copy.
    queue->clear();
    SaveQueue();
    for (const auto& entry : copy) {
        std::string name = QueuedName(entry);
        if (std::find(purchased.begin(), purchased.end(), name) != purchased.end()) continue;
        auto parts = SplitSlash(entry);
        if (parts.size() >= 4) {
            // atoi gives 0 for text that is not a number, which the reward method then maps to
            // "Exclusive".
            int rarity = std::atoi(parts[3].c_str());
            OnBuySuccesForRewardsCostume(parts[0] + "/" + parts[1] + "/" + parts[2], rarity);
            continue;
        }
        bool found = false;
        for (const auto& [key, page] : storeDictonaryData) {
            if (!key.starts_with(STORE_NAME + "_")) continue;
            for (const auto& item : List(page, "responseData").Items())
                if (Text(item, "name") == name) {
                    // This call rebuilds the list being walked, so both loops are left straight
                    // after it. That also keeps a name found on several pages from being bought
                    // twice.
                    OnBuySuccessForItems(name, Text(item, "subCategory"));
                    found = true;
                    break;
                }
            if (found) break;
        }
    }
}

} // namespace Customization
