/*
 * Keeps the worn items and tints as two lists in memory and reads and writes them as JSON text in
 * the save's preferences. The two Get calls parse the stored text, fall back to the default tables
 * when it is blank or does not parse, and return a copy of the list. Their first run with local
 * records present also copies entries missing there. The Add calls change memory alone, and
 * SaveDressesData writes both lists together, so changes are made first and saved once.
 */
#include "game/avatar/BootStrapAvatarSystem.h"

#include "base/Json.h"
#include "game/avatar/LocalDataManager.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/GamePrefHandler.h"

#include <cctype>
#include <cstdio>

namespace Customization {

ColorItemForSaving ColorItemForSaving::From(const ColorItem& item) {
    auto byte = [](float v) {
        // Clamping comes first so that each channel stays within 0 to 255 and fits two hex digits.
        // For example (1, 0.5, 0, 1) gives 255, 128, 0, 255 and the text "FF8000FF".
        int b = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        return b;
    };
    // Eight hex digits and the terminating zero. The text has no leading "#";
    // ReadAppliedColorsData adds it before parsing.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(item.slotColor.r), byte(item.slotColor.g),
                  byte(item.slotColor.b), byte(item.slotColor.a));
    return {static_cast<int>(item.subCategoryEnum), text};
}

namespace Controller {
namespace {

bool IsBlank(const std::string& text) {
    // The characters are taken as unsigned because isspace is undefined for negative values, which
    // bytes of non-ASCII text can be.
    for (unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

} // namespace

BootStrapAvatarSystem& BootStrapAvatarSystem::Instance() {
    if (replacement) return *replacement;
    // Both functions look the provider up at each call, so the instance may be created before a
    // provider or its preferences exist and picks them up later.
    static BootStrapAvatarSystem instance(
        [] {
            auto provider = DataProvider::instance;
            return provider && provider->prefHandler ? &provider->prefHandler.Get()
                                                     : static_cast<GamePrefHandler*>(nullptr);
        },
        [] {
            if (auto provider = DataProvider::instance) provider->SaveGame(GameDataEnum::PREF_STORAGE);
        });
    instance.localRecords = &Data::LocalDataManager::Instance();
    return instance;
}

BootStrapAvatarSystem::BootStrapAvatarSystem(std::function<GamePrefHandler*()> prefsValue,
                                             std::function<void()> saveValue)
    : prefs(std::move(prefsValue)), save(std::move(saveValue)) {}

GamePrefHandler* BootStrapAvatarSystem::Prefs() const {
    return prefs ? prefs() : nullptr;
}

std::vector<AvatarItem> BootStrapAvatarSystem::GetAppliedCostumeDetails() {
    std::string stored = GetApplieditemList();
    if (IsBlank(stored))
        ResetAppliedCostumesData();
    else
        ReadAppliedDressesData(stored);
    if (isCheckLocalData && localRecords) {
        // The flag is cleared only when there are local records to fill, so a read without them
        // leaves the mirroring for a later one.
        isCheckLocalData = false;
        for (const auto& item : applied) {
            std::string sub = CustomizationConstants::CategoryNamesBasedOnSubCategoryType(item.subCategoryEnum);
            // A record that already exists is left alone: the device's own entry wins over the
            // save's.
            if (!localRecords->FindWearItemExist(sub)) localRecords->AddWearItem(item.appliedCostumeName, sub, {});
        }
        if (!localRecords->FindWearItemExist("Background"))
            localRecords->AddWearItem(DefaultBackground, "Background", {});
    }
    return applied;
}

void BootStrapAvatarSystem::ReadAppliedDressesData(const std::string& stored) {
    try {
        applied = FromJson<std::vector<AvatarItem>>(stored);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("customization parse pref data error - {0} :: data -> {1}", e.what(), stored));
        ResetAppliedCostumesData();
    }
}

// Defaults replace entries of the same sub-category and are appended otherwise; entries already in
// memory for other sub-categories stay. The background colour is left out of the item list.
void BootStrapAvatarSystem::ResetAppliedCostumesData() {
    for (const auto& item : CustomizationConstants::defaultCostumeValues())
        if (item.subCategory != PC_SubCategoryEnum::BackgroundColor)
            AddAppliedAvatarItemOrReplace(item.subCategory, item.name,
                                          CustomizationConstants::DefaultAssetBundleVersionData);
    SaveDressesData();
}

std::string BootStrapAvatarSystem::GetApplieditemList() {
    auto* p = Prefs();
    // Without preferences the empty text counts as blank, so the caller builds the defaults in
    // memory, and SaveDressesData then returns without writing.
    return p ? p->GetString(AvatarDataPref) : std::string();
}

void BootStrapAvatarSystem::AddAppliedAvatarItemOrReplace(PC_SubCategoryEnum subCategoryEnum, const std::string& name,
                                                          const std::string& assetBundleVersion) {
    for (auto& item : applied)
        if (item.subCategoryEnum == subCategoryEnum) {
            item.appliedCostumeName = name;
            item.assetBundleVersion = assetBundleVersion;
            return;
        }
    applied.push_back({subCategoryEnum, name, assetBundleVersion});
}

void BootStrapAvatarSystem::SaveDressesData() {
    auto* p = Prefs();
    // An empty item list stops the colours from being written too, so default colours made before
    // the items are read stay in memory.
    if (!p || applied.empty()) return;
    p->SetString(AvatarDataPref, ToJson(applied));
    // Colours may not have been read yet when the items are saved. Skipping an empty list keeps
    // the stored colours from being overwritten with nothing.
    if (!colors.empty()) {
        std::vector<ColorItemForSaving> stored;
        for (const auto& c : colors)
            stored.push_back(ColorItemForSaving::From(c));
        p->SetString(AvatarColorDataPref, ToJson(stored));
    }
    if (save) save();
}

std::vector<ColorItem> BootStrapAvatarSystem::GetAppliedColorDetails() {
    auto* p = Prefs();
    std::string stored = p ? p->GetString(AvatarColorDataPref) : std::string();
    if (IsBlank(stored))
        ResetAppliedAvatarColor();
    else
        ReadAppliedColorsData(stored);
    if (isCheckLocalColorData && localRecords) {
        isCheckLocalColorData = false;
        for (const auto& c : colors) {
            std::string sub = CustomizationConstants::CategoryNamesBasedOnSubCategoryType(c.subCategoryEnum);
            if (!localRecords->FindColorItemExist(sub))
                localRecords->AddColorItem(sub, c.slotColor.r, c.slotColor.g, c.slotColor.b, c.slotColor.a);
        }
    }
    return colors;
}

void BootStrapAvatarSystem::ReadAppliedColorsData(const std::string& stored) {
    // A stored list that does not read, or one colour in it that does not, gives the default colours rather than a
    // face without any tint.
    try {
        // Entries are collected in a local list and moved over at the end, so an entry that throws
        // midway never leaves a half-read list in colors.
        std::vector<ColorItem> read;
        for (const auto& entry : FromJson<std::vector<ColorItemForSaving>>(stored))
            read.push_back({static_cast<PC_SubCategoryEnum>(entry.subCategoryEnum),
                            Color::FromHex("#" + entry.slotColorInString)});
        colors = std::move(read);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("customization parse colour data error - {0} :: data -> {1}", e.what(), stored));
        // Adding merges by sub-category, so older tints without a default would survive the reset
        // if the list were not emptied first.
        colors.clear();
        ResetAppliedAvatarColor();
    }
}

void BootStrapAvatarSystem::ResetAppliedAvatarColor() {
    for (const auto& c : CustomizationConstants::defaultColors()) {
        // The try is inside the loop so that one unreadable default does not keep the rest from
        // being added.
        try {
            Color color = Color::FromHex(c.color);
            AddAppliedAvatarColor(c.subCategory, color.r, color.g, color.b, color.a);
        } catch (const std::exception& e) {
            // A default that does not read leaves its slot untinted; the table is ours, so say which one.
            QelDebug::LogError(Format("customization default colour {0} does not read - {1}", c.color, e.what()));
        }
    }
    SaveDressesData();
}

// Replaces the first colour of the sub-category or appends one, in memory; the channels are kept
// as given and clamped only when saved.
void BootStrapAvatarSystem::AddAppliedAvatarColor(PC_SubCategoryEnum subCategoryEnum, float red, float green,
                                                  float blue, float alpha) {
    for (auto& c : colors)
        if (c.subCategoryEnum == subCategoryEnum) {
            c.slotColor = {red, green, blue, alpha};
            return;
        }
    colors.push_back({subCategoryEnum, {red, green, blue, alpha}});
}

std::string BootStrapAvatarSystem::GetAppliedCostumeNameBasedOnEnum(PC_SubCategoryEnum subCategoryEnum) {
    // Searches the list in memory of the current instance, so the items must have been read or
    // added before; otherwise the error is logged and the name is empty.
    for (const auto& item : Instance().applied)
        if (item.subCategoryEnum == subCategoryEnum) return item.appliedCostumeName;
    QelDebug::LogError("Requsted item not present in list :" + CustomizationConstants::EnumName(subCategoryEnum));
    return {};
}

// The stored preferences are not touched, so the next Get call reads them again. Emptying the
// lists matters because the defaults merge into what is there, and setting the flags lets the
// local records be filled for the new save.
void BootStrapAvatarSystem::ResetData() {
    applied.clear();
    colors.clear();
    isCheckLocalData = true;
    isCheckLocalColorData = true;
}

} // namespace Controller
} // namespace Customization
