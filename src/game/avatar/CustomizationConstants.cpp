/*
 * Holds one table of names and path patterns per sub-category and builds image paths, item
 * prefixes and sprite names. The enumeration's number is the index into Rows, so the enumeration,
 * the rows and SubCategoryCount must change together. Get copies the rows into strings once, and
 * the small accessors return references into that copy. The path functions differ in letter case:
 * folder patterns and sprite names are lower case, while GetPathData puts the version in upper
 * case.
 */
#include "game/avatar/CustomizationConstants.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/paths/S3Client.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Customization::CustomizationConstants {
namespace {

// `member` is the enumerator's own spelling and `catalogueName` the text used by the catalogue;
// the two often differ, as with Top and "Topwear". An empty pathSuffix marks a sub-category
// without a file pattern. The initials are not unique: Glasses and Eye both have "E".
struct Row {
    const char* member;
    const char* catalogueName;
    const char* pathSyntax;
    const char* pathSuffix;
    const char* initials;
};

// One row per value, in the enumeration's order.
const std::array<Row, SubCategoryCount> Rows = {{
    {"CostumeSets", "Costume", "Wardrobe/Top/{assetbundle}/", "", ""},
    {"HeadGear", "Headgear", "Wardrobe/Headgear/{assetbundle}/", "{v}_{x}.png", "HG"},
    {"Top", "Topwear", "Wardrobe/Top/{assetbundle}/", "{v}_{x}.png", "T"},
    {"Apron", "Apron", "Wardrobe/apron/{assetbundle}/", "{v}_{x}.png", "A"},
    {"Bottom", "Bottom wear", "Wardrobe/Bottom/{assetbundle}/", "{v}_{x}.png", "B"},
    {"Shoes", "Shoes", "Wardrobe/shoes/{assetbundle}/", "{v}_{x}.png", "S"},
    {"Glasses", "Eyewear", "Wardrobe/glasses/{assetbundle}/", "{v}.png", "E"},
    {"BackgroundColor", "Background", "common/{assetbundle}/other/", "", ""},
    {"HeadShape", "Head Shape", "face/head/{assetbundle}/", "{v}.png", "HS"},
    {"Hairstyle", "Hair style", "face/hair/{assetbundle}/", "{v}_{x}.png", "H"},
    {"Eye", "Eye Style", "face/Eye/{assetbundle}/", "{v}_{x}.png", "E"},
    {"EyeBrows", "Eyebrow", "face/Eyebrows/{assetbundle}/", "{v}.png", "EB"},
    {"Lips", "Mouth", "face/lips/{assetbundle}/", "{v}_{x}.png", "M"},
    {"Nose", "Nose", "face/nose/{assetbundle}/", "{v}.png", "N"},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: passing a negative char to std::tolower is undefined
    // behaviour. The same holds for Upper.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

// Owning strings let the accessors return const references instead of building a new string per
// call. Only the folder pattern is lowered; names, suffixes and initials keep their spelling,
// which SubCategoryFromName depends on.
struct Tables {
    std::array<std::string, SubCategoryCount> names, syntax, suffix, initials;
    Tables() {
        for (int i = 0; i < SubCategoryCount; ++i) {
            names[i] = Rows[i].catalogueName;
            syntax[i] = Lower(Rows[i].pathSyntax);
            suffix[i] = Rows[i].pathSuffix;
            initials[i] = Rows[i].initials;
        }
    }
};

const Tables& Get() {
    // Built on the first call, so the table is ready whenever an accessor is used, and the
    // references handed out stay valid until the program ends.
    static const Tables tables;
    return tables;
}

// A number outside the enumeration falls back to row 0, CostumeSets, which keeps the array access
// in range. Such a value therefore reads as "Costume" and has an empty suffix.
int Index(PC_SubCategoryEnum value) {
    int i = static_cast<int>(value);
    return i >= 0 && i < SubCategoryCount ? i : 0;
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // Continuing behind the replacement keeps inserted text from being searched again; `what` must
    // not be empty.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

// Uses its own range check instead of Index, so an unknown value shows its number, such as "99",
// and is not mistaken for CostumeSets.
std::string EnumName(PC_SubCategoryEnum value) {
    int i = static_cast<int>(value);
    return i >= 0 && i < SubCategoryCount ? Rows[i].member : std::to_string(i);
}

const std::string& CategoryNamesBasedOnSubCategoryType(PC_SubCategoryEnum value) {
    return Get().names[Index(value)];
}

// The comparison is case-sensitive and uses the catalogue spelling: "Topwear" matches and "Top"
// does not. `value` is left untouched when nothing matches.
bool SubCategoryFromName(std::string_view name, PC_SubCategoryEnum& value) {
    for (int i = 0; i < SubCategoryCount; ++i)
        if (Get().names[i] == name) {
            value = static_cast<PC_SubCategoryEnum>(i);
            return true;
        }
    return false;
}

const std::string& imagePathSyntax(PC_SubCategoryEnum value) {
    return Get().syntax[Index(value)];
}

const std::string& imagePathSuffix(PC_SubCategoryEnum value) {
    return Get().suffix[Index(value)];
}

const std::string& subCatInitials(PC_SubCategoryEnum value) {
    return Get().initials[Index(value)];
}

// Covers each sub-category except CostumeSets, because the default look is put together from
// single items.
const std::vector<DefaultItem>& defaultCostumeValues() {
    using E = PC_SubCategoryEnum;
    static const std::vector<DefaultItem> items = {
        {E::HeadGear, ""},
        {E::Top, "S_T_R_7"},
        {E::Apron, ""},
        {E::Bottom, "S_B_R_7"},
        {E::Shoes, "S_S_R_7"},
        {E::Glasses, ""},
        {E::Hairstyle, "F_H_R_2"},
        {E::Eye, "F_E_R_1"},
        {E::Lips, "F_M_R_1"},
        {E::Nose, "F_N_R_1"},
        {E::HeadShape, "F_HS_R_1"},
        {E::EyeBrows, "F_EB_R_1"},
        {E::BackgroundColor, "bluebackground"},
    };
    return items;
}

const std::vector<DefaultColor>& defaultColors() {
    using E = PC_SubCategoryEnum;
    // The entries point into the Default...Color strings and do not copy them, so those strings
    // must stay unchanged for as long as this list is used.
    static const std::vector<DefaultColor> colors = {
        {E::HeadShape, DefaultSkinColor.c_str()},   {E::Hairstyle, DefaultHairColor.c_str()},
        {E::EyeBrows, DefaultEyeBrowColor.c_str()}, {E::Lips, DefaultLipsColor.c_str()},
        {E::Eye, DefaultEyesColor.c_str()},
    };
    return colors;
}

// The first letter depends on the group and on isCostume: Top gives "S_T", or "C_T" for a costume,
// and Eye gives "F_E". The group letter separates Glasses, "S_E", from Eye, "F_E", which share
// their initials.
std::string GetInitialsForCategory(PC_SubCategoryEnum subCat, bool isCostume) {
    using E = PC_SubCategoryEnum;
    std::string prefix;
    switch (subCat) {
    case E::Eye:
    case E::Lips:
    case E::Nose:
    case E::HeadShape:
    case E::EyeBrows:
    case E::Hairstyle: prefix = isCostume ? "C_" : "F_"; break;
    case E::HeadGear:
    case E::Top:
    case E::Apron:
    case E::Bottom:
    case E::Shoes:
    case E::Glasses: prefix = isCostume ? "C_" : "S_"; break;
    // CostumeSets, BackgroundColor and numbers outside the enumeration end here.
    default: QelDebug::LogError(Format("migration error cat not found - {0}", EnumName(subCat))); return {};
    }
    return prefix + subCatInitials(subCat);
}

// The comparison ignores case. A folder name that is not recognised, including an empty one,
// counts as "wardrobe".
std::string GetCategoryData(std::string_view pathBase) {
    std::string base = Lower(pathBase);
    if (base == "head" || base == "eye" || base == "eyebrows" || base == "lips" || base == "nose" || base == "hair")
        return "face";
    if (base == "other") return "common";
    return "wardrobe";
}

// Inserts the category and the version into a path of the form folder/file. "head/a.png" at "v1"
// becomes "face/head/V1/a.png". Except for the transparent image, the result does not start with
// the character base folder.
std::string GetPathData(std::string_view imgPath, std::string assetPath) {
    // The transparent image already names its version and folder, so it only gets the base folder
    // and assetPath is ignored.
    if (imgPath == TransparentImage) return AssetBundleSpriteBasePath + std::string(imgPath);
    if (assetPath.empty()) assetPath = DefaultAssetBundleVersionData;
    // Only the first slash splits the path, so deeper folders stay in `second`. Without a slash
    // the whole text becomes the folder and the result ends in "/".
    auto slash = imgPath.find('/');
    std::string first(imgPath.substr(0, slash));
    std::string second(slash == std::string_view::npos ? std::string_view{} : imgPath.substr(slash + 1));
    std::string category = GetCategoryData(first);
    // Common pictures have the version before the folder, the others after it: "other/a.png" at
    // "v1" becomes "common/V1/other/a.png".
    if (category == "common") return category + "/" + Upper(assetPath) + "/" + first + "/" + second;
    return category + "/" + first + "/" + Upper(assetPath) + "/" + second;
}

// The keys are lower case and a map lookup is exact, so a folder name must be lowered before it is
// looked up. The empty name stands for the background, and CostumeSets has no entry.
const std::map<std::string, PC_SubCategoryEnum>& folderMapping() {
    using E = PC_SubCategoryEnum;
    static const std::map<std::string, PC_SubCategoryEnum> mapping{
        {"headgear", E::HeadGear}, {"top", E::Top},         {"apron", E::Apron},    {"bottom", E::Bottom},
        {"shoes", E::Shoes},       {"glasses", E::Glasses}, {"hair", E::Hairstyle}, {"eye", E::Eye},
        {"lips", E::Lips},         {"nose", E::Nose},       {"head", E::HeadShape}, {"eyebrows", E::EyeBrows},
        {"", E::BackgroundColor}};
    return mapping;
}

std::string GetPlatformConstant() {
    return "Android";
}

std::string ServerAssetBundlePath() {
    return com::tarvo::qel::build::S3Client::PlayerCustomisationServerPath();
}

// Neither the base folder nor a file extension is added, and the asset name keeps its case:
// "S_T_R_7" at "v1" for Top gives "wardrobe/top/v1/S_T_R_7". The name is appended before the
// replacement, so a "{assetbundle}" inside it is filled in too.
std::string GetDownloadPath(std::string_view assetName, std::string_view assetBundle, PC_SubCategoryEnum value) {
    std::string path = imagePathSyntax(value) + std::string(assetName);
    ReplaceAll(path, "{assetbundle}", assetBundle);
    return path;
}

std::string SpriteNameForKey(std::string_view key) {
    // Lowering comes first so that the base folder and the extensions are recognised in any case.
    std::string name = Lower(key);
    if (name.starts_with(AssetBundleSpriteBasePath)) name.erase(0, AssetBundleSpriteBasePath.size());
    // The extension has to go before dots become underscores, otherwise "a.png" would end as
    // "a_png". The two are tried in order, so "a.asset.png" loses both endings and "a.png.asset"
    // only the last.
    for (const char* extension : {".png", ".asset"})
        if (name.ends_with(extension)) name.resize(name.size() - std::string_view(extension).size());
    // Slashes, spaces and dots all become the same character, so keys that differ only in these
    // give the same sprite name: "a/b" and "a b" both end as "pc_a_b".
    for (char& c : name)
        if (c == '/' || c == ' ' || c == '.') c = '_';
    return "pc_" + name;
}

} // namespace Customization::CustomizationConstants
