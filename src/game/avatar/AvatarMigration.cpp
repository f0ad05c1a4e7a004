/*
 * Rewrites worn items and colours that were stored as text per skeleton slot into JSON lists per
 * sub-category. MigrateCustomizationOldData reads both preferences, recognises the old form by
 * slot names that occur in it, and stores what the two converters return. Old texts are entries
 * parted by ";" with fields parted by ",". An empty result from a converter means that the text
 * was not old, while an exception from either one makes the caller clear both preferences.
 */
#include "game/avatar/AvatarMigration.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarItem.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/GamePrefHandler.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Customization::AvatarMigration {
namespace {

namespace C = CustomizationConstants;

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Empty parts are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty part.
// Callers must therefore expect empty entries, such as the one after a closing separator.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Letter case is ignored, and an empty folder stands for the background colour. The exception for
// an unknown folder is not caught by the converter, so a single such entry ends the whole
// migration.
PC_SubCategoryEnum FolderSubCategory(const std::string& folder) {
    using E = PC_SubCategoryEnum;
    static const std::pair<const char*, E> mapping[] = {
        {"headgear", E::HeadGear}, {"top", E::Top},         {"apron", E::Apron},    {"bottom", E::Bottom},
        {"shoes", E::Shoes},       {"glasses", E::Glasses}, {"hair", E::Hairstyle}, {"eye", E::Eye},
        {"lips", E::Lips},         {"nose", E::Nose},       {"head", E::HeadShape}, {"eyebrows", E::EyeBrows},
        {"", E::BackgroundColor}};
    std::string key = Lower(folder);
    for (const auto& [name, value] : mapping)
        if (key == name) return value;
    throw std::runtime_error("no sub-category for the folder " + folder);
}

} // namespace

// Many slots can belong to one item, so the entries are reduced to one item per sub-category, and
// the defaults then fill the sub-categories that got none. Entries with a transparent picture or
// fewer than three fields are passed over.
std::string MigrationDataDressData(const std::string& text, const std::vector<std::string>& knownItems) {
    if (!Contains(text, "APRON UPPER") && !Contains(text, "HEAD BASIC")) return {};
    std::vector<AvatarItem> items;
    auto has = [&](PC_SubCategoryEnum value) {
        return std::any_of(items.begin(), items.end(), [&](const AvatarItem& i) { return i.subCategoryEnum == value; });
    };
    for (const auto& entry : Split(text, ';')) {
        if (entry.empty() || Contains(entry, "transparent.png")) continue;
        auto fields = Split(entry, ',');
        if (fields.size() < 3) continue;
        // The second field is "folder/file". Without a slash the whole field is the folder and the
        // file stays empty; the folder is still looked up and can throw before the entry is
        // dropped.
        auto slash = fields[1].find('/');
        std::string folder = fields[1].substr(0, slash);
        std::string file = slash == std::string::npos ? std::string() : fields[1].substr(slash + 1);
        PC_SubCategoryEnum value = FolderSubCategory(folder);
        if (file.empty()) continue;
        // A leading "c" marks a costume piece and moves the id one character on: "c7.png" and
        // "7.png" both have the id 7, but their prefixes are asked for with a different costume
        // flag.
        bool costume = file[0] == 'c';
        if (costume && file.size() < 2) continue;
        char id = costume ? file[1] : file[0];
        std::string prefix = C::GetInitialsForCategory(value, costume);
        // The first entry that yields a known item wins; later slots of the same sub-category are
        // ignored.
        if (value == PC_SubCategoryEnum::BackgroundColor || has(value)) continue;
        // The old text does not hold the middle letter, so it is found by trial. With the prefix
        // "S_T" and the id 7, "S_T_R_7" is tried first, then "S_T_E_7" and "S_T_S_7". If none is
        // known, nothing is added and a later entry or the default can fill the place.
        for (const char* letter : {"R", "E", "S"}) {
            std::string name = prefix + "_" + letter + "_" + id;
            if (std::find(knownItems.begin(), knownItems.end(), name) != knownItems.end()) {
                items.push_back({value, name, fields[2]});
                break;
            }
        }
    }
    for (const auto& item : C::defaultCostumeValues()) {
        if (item.subCategory == PC_SubCategoryEnum::BackgroundColor || has(item.subCategory)) continue;
        QelDebug::Log(Format("migration added default data for - {0}", C::EnumName(item.subCategory)));
        items.push_back({item.subCategory, item.name, C::DefaultAssetBundleVersionData});
    }
    return ToJson(items);
}

// The default costume list serves here as the list of sub-categories to look for. A sub-category
// without slots, or whose slots occur in no entry, gets no colour and is left out of the result.
std::string MigrateColorData(const std::string& text) {
    if (!Contains(text, "EYEBROWS") && !Contains(text, "HEAD BASIC")) return {};
    auto entries = Split(text, ';');
    const AttachmentData& slots = AssetBundleDataHandler::Instance().attachmentData();
    std::vector<ColorItemForSaving> colors;
    for (const auto& item : C::defaultCostumeValues()) {
        std::string found;
        bool any = false;
        for (const auto& slot : slots.GetAttachmentSlotsFromCatSubCat(item.subCategory)) {
            // The slot name may stand anywhere in the entry, and the first slot with a match
            // decides the colour for its whole sub-category.
            auto it =
                std::find_if(entries.begin(), entries.end(), [&](const std::string& e) { return Contains(e, slot); });
            if (it == entries.end()) continue;
            auto comma = it->find(',');
            // An entry ending in ",#FFCC00FF" gives "FFCC00FF", the stored form without "#". An
            // entry without a comma gives an empty colour, which is still recorded.
            found = comma == std::string::npos ? std::string() : it->substr(comma + 1);
            found.erase(std::remove(found.begin(), found.end(), '#'), found.end());
            any = true;
            break;
        }
        // Keeps one colour per sub-category even if the default list names one twice.
        bool held = std::any_of(colors.begin(), colors.end(), [&](const ColorItemForSaving& c) {
            return c.subCategoryEnum == static_cast<int>(item.subCategory);
        });
        if (any && !held) colors.push_back({static_cast<int>(item.subCategory), found});
    }
    return ToJson(colors);
}

bool MigrateCustomizationOldData(GamePrefHandler& prefs, const std::vector<std::string>& knownItems,
                                 const std::function<void()>& migrationDue) {
    // Both texts are copied before anything is written, so the failure message can still show the
    // player's original data.
    const std::string dress = prefs.GetString("pc_avatarData");
    const std::string color = prefs.GetString("pc_avatarColorData");
    bool old = false;
    try {
        if (!dress.empty() && (Contains(dress, "APRON UPPER") || Contains(dress, "HEAD BASIC"))) {
            QelDebug::Log("customization migration required - " + dress);
            // Set before the conversion, so the result is true even if that then fails. Old
            // colours alone do not set it.
            old = true;
            if (migrationDue) migrationDue();
            std::string converted = MigrationDataDressData(dress, knownItems);
            prefs.SetString("pc_avatarData", converted);
            QelDebug::Log("migration data found - " + converted);
        }
        if (!color.empty()) {
            std::string converted = MigrateColorData(color);
            if (!converted.empty()) {
                QelDebug::Log("customization migration required colors - " + color);
                prefs.SetString("pc_avatarColorData", converted);
                QelDebug::Log("migration color data found - " + converted);
            }
        }
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("Customization migration failed - {0} :: player data Dress - {1} \n Color - {2}",
                                  e.what(), dress, color));
        // Both are cleared even if the worn items had already been converted and stored, so no
        // half-migrated pair remains.
        prefs.SetString("pc_avatarData", "");
        prefs.SetString("pc_avatarColorData", "");
    }
    return old;
}

} // namespace Customization::AvatarMigration
