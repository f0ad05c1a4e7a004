/*
 * Keeps a flat list of customization records in memory and mirrors it to one JSON file. The Add
 * methods change or append records and end in SaveData, which rewrites the whole file through
 * Write; LoadData goes the other way through Read. The record type decides which fields count as
 * the key: sub-category for worn, tried and colour records, item name for bought and seen ones.
 * The Find methods hand out pointers into the list itself, so such a pointer must not be kept
 * across a call that may append.
 */
#include "game/avatar/LocalDataManager.h"

#include "base/Json.h"
#include "game/avatar/CustomizationAPIService.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/files/FileStore.h"

#include <algorithm>

namespace Customization::Data {

LocalDataManager& LocalDataManager::Instance() {
    static LocalDataManager instance;
    static bool loaded = false;
    // Read once, as soon as there is a data folder to read from.
    if (!loaded && GameServices::IsInstalled()) {
        // Set before the load, so a failed read is not tried again on every call. Until the
        // services are installed, callers get the same instance without a load.
        loaded = true;
        instance.LoadData();
    }
    return instance;
}

std::string LocalDataManager::Write(const std::vector<LDataItem>& items) {
    JsonValue list = JsonValue::Array();
    for (const auto& item : items) {
        JsonValue record = JsonValue::Object();
        record.Set("itemName", item.itemName);
        // The number is what the file keeps, so renumbering LDataType would change the meaning of
        // files already written.
        record.Set("type", static_cast<int>(item.type));
        record.Set("subCategoryName", item.subCategoryName);
        if (item.restrictionNames) {
            JsonValue names = JsonValue::Array();
            for (const auto& name : *item.restrictionNames)
                names.Add(name);
            record.Set("restrictionNames", names);
        } else {
            // Null and an empty array are different values here: Read turns null back into no list
            // and [] into an empty list.
            record.Set("restrictionNames", nullptr);
        }
        record.Set("colorRed", item.colorRed);
        record.Set("colorGreen", item.colorGreen);
        record.Set("colorBlue", item.colorBlue);
        list.Add(record);
    }
    return WriteJson(list);
}

std::vector<LDataItem> LocalDataManager::Read(const std::string& text) {
    JsonValue list = ParseJson(text);
    // Any throw in this method discards the whole text, including records already read, because
    // the caller receives no list at all.
    if (!list.IsArray()) throw std::runtime_error("the records are not a list");
    std::vector<LDataItem> items;
    for (const auto& record : list.Items()) {
        if (!record.IsObject()) throw std::runtime_error("a record is not an object");
        LDataItem item;
        // A missing field or one of another kind reads as an empty string, and likewise as 0 in
        // the number helper below, so a record lacking a field is still accepted.
        auto text = [&](const char* key) {
            const JsonValue* v = record.Find(key);
            return v && v->IsString() ? v->AsString() : std::string();
        };
        auto number = [&](const char* key) {
            const JsonValue* v = record.Find(key);
            return v && v->IsNumber() ? static_cast<float>(v->AsDouble()) : 0.f;
        };
        item.itemName = text("itemName");
        item.subCategoryName = text("subCategoryName");
        // The cast drops the fraction, so 2.9 reads as 2, a tried item. A record without a type
        // reads as 0, a bought item.
        int type = static_cast<int>(number("type"));
        // The upper bound is the last value of LDataType and has to grow with it, or records of a
        // new type would make the whole file unreadable.
        if (type < 0 || type > 4) throw std::runtime_error("unknown record type " + std::to_string(type));
        item.type = static_cast<LDataType>(type);
        const JsonValue* names = record.Find("restrictionNames");
        if (!names || names->IsNull()) {
            // The reset is needed because a fresh LDataItem starts with an empty list, not with
            // none. A value that is neither null nor an array leaves that empty list in place.
            item.restrictionNames.reset();
        } else if (names->IsArray()) {
            std::vector<std::string> read;
            for (const auto& name : names->Items())
                if (name.IsString()) read.push_back(name.AsString());
            item.restrictionNames = std::move(read);
        }
        item.colorRed = number("colorRed");
        item.colorGreen = number("colorGreen");
        item.colorBlue = number("colorBlue");
        items.push_back(std::move(item));
    }
    return items;
}

void LocalDataManager::LoadData() {
    try {
        // With no cached file, or no text from it, the method returns early and the records in
        // memory stay as they are.
        if (!CustomizationAPIService::IsCached(fileName)) return;
        auto text = CustomizationAPIService::ReadDataOnLocal(fileName);
        if (!text) return;
        // Assigned only once Read has returned, so a half-read list never gets into data.
        data = Read(*text);
    } catch (const std::exception& e) {
        // The rest of the avatar needs a usable list: start from an empty one.
        QelDebug::LogError(std::string("Local customization records do not read: ") + e.what());
        data.clear();
    }
}

void LocalDataManager::SaveData() {
    CustomizationAPIService::WriteDataOnFile(Write(data), fileName);
}

void LocalDataManager::ResetLocalData() {
    // Nothing is saved here. The next Add call writes a file holding only what was recorded since.
    data.clear();
}

void LocalDataManager::DeleteFile() {
    if (!GameServices::IsInstalled()) return;
    // The records in memory are untouched, so a later save creates the file again from them unless
    // ResetLocalData has emptied the list.
    std::string path = CustomizationAPIService::LOCALDATAPATH + "/" + fileName;
    if (GameServices::Files().Exists(path)) GameServices::Files().Delete(path);
}

void LocalDataManager::AddBuyItem(const std::string& itemid) {
    LDataItem item;
    item.itemName = itemid;
    item.type = LDataType::SHOP_ITEM;
    data.push_back(std::move(item));
    SaveData();
}

void LocalDataManager::AddWearItem(const std::string& itemName, const std::string& subCategoryName,
                                   const std::optional<std::vector<std::string>>& restrictionID) {
    // One worn record is kept per sub-category: wearing another item there overwrites the name and
    // restrictions in place instead of appending.
    if (LDataItem* worn = FindWearItemExist(subCategoryName)) {
        worn->itemName = itemName;
        worn->restrictionNames = restrictionID;
    } else {
        LDataItem item;
        item.itemName = itemName;
        item.type = LDataType::WEAR_ITEM;
        item.subCategoryName = subCategoryName;
        item.restrictionNames = restrictionID;
        data.push_back(std::move(item));
    }
    // This call also does the saving, through AddTryItemIDOnly. It may append and so move the
    // records, which is why the worn pointer is not used after it. Starting from an empty list,
    // wearing "shirt" as "Topwear" with "Bottom wear" restricted leaves six records: worn, tried
    // and seen for "shirt", then the same three for "null". The nested call goes no deeper, as its
    // sub-category is not "Topwear".
    AddTryItem(itemName, subCategoryName, restrictionID);
    // A top that covers the legs leaves no bottom wear.
    if (subCategoryName == "Topwear" && restrictionID &&
        std::find(restrictionID->begin(), restrictionID->end(), "Bottom wear") != restrictionID->end())
        AddWearItem("null", "Bottom wear", std::nullopt);
}

void LocalDataManager::AddTryItem(const std::string& itemName, const std::string& subcat,
                                  const std::optional<std::vector<std::string>>& restrictionID) {
    if (LDataItem* tried = FindTryItemExist(subcat)) {
        tried->itemName = itemName;
        tried->restrictionNames = restrictionID;
    } else {
        LDataItem item;
        item.itemName = itemName;
        item.type = LDataType::TRY_ITEM;
        item.subCategoryName = subcat;
        item.restrictionNames = restrictionID;
        data.push_back(std::move(item));
    }
    // Adds the record that isTried looks for. The per-category record above is overwritten by the
    // next item, while this one stays.
    AddTryItemIDOnly(itemName);
}

void LocalDataManager::AddTryItemIDOnly(const std::string& itemName) {
    if (!FindTryItemExistIdOnly(itemName)) {
        LDataItem item;
        item.itemName = itemName;
        item.type = LDataType::TRY_ITEM_IDONLY;
        data.push_back(std::move(item));
    }
    // Saves even when the item was already known, because AddTryItem relies on this call to store
    // the record it has just changed.
    SaveData();
}

void LocalDataManager::AddColorItem(const std::string& subcat, float color_r, float color_g, float color_b, float) {
    LDataItem* record = FindColorItemExist(subcat);
    if (!record) {
        LDataItem item;
        item.type = LDataType::COLOR_ITEM;
        item.subCategoryName = subcat;
        data.push_back(std::move(item));
        // Taken after push_back, since appending can move the records to new memory.
        record = &data.back();
    }
    record->colorRed = color_r;
    record->colorGreen = color_g;
    record->colorBlue = color_b;
    SaveData();
}

// Returns the first match. The pointer is good until the list next grows, is cleared or is
// reloaded.
LDataItem* LocalDataManager::FindWearItemExist(const std::string& subcat) {
    for (auto& record : data)
        if (record.type == LDataType::WEAR_ITEM && record.subCategoryName == subcat) return &record;
    return nullptr;
}

LDataItem* LocalDataManager::FindTryItemExist(const std::string& subcat) {
    for (auto& record : data)
        if (record.type == LDataType::TRY_ITEM && record.subCategoryName == subcat) return &record;
    return nullptr;
}

LDataItem* LocalDataManager::FindColorItemExist(const std::string& subcat) {
    for (auto& record : data)
        if (record.type == LDataType::COLOR_ITEM && record.subCategoryName == subcat) return &record;
    return nullptr;
}

LDataItem* LocalDataManager::FindTryItemExistIdOnly(const std::string& itemid) {
    for (auto& record : data)
        if (record.type == LDataType::TRY_ITEM_IDONLY && record.itemName == itemid) return &record;
    return nullptr;
}

bool LocalDataManager::isTried(const std::string& itemid) const {
    // Looks at the seen records, not the per-category ones, so an item still counts after another
    // has replaced it in its sub-category.
    return std::any_of(data.begin(), data.end(), [&](const LDataItem& r) {
        return r.type == LDataType::TRY_ITEM_IDONLY && r.itemName == itemid;
    });
}

bool LocalDataManager::IsBought(const std::string& itemid) const {
    // Only purchase records count; wearing or trying an item does not make it bought.
    return std::any_of(data.begin(), data.end(),
                       [&](const LDataItem& r) { return r.type == LDataType::SHOP_ITEM && r.itemName == itemid; });
}

} // namespace Customization::Data
