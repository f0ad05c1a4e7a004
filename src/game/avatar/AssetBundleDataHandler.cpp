/*
 * Loads the avatar's settings from content files, keeps them in memory and turns item names into
 * content keys and sprite names. Initialise drives the start: it creates the download handler,
 * reads the settings, looks up the placeholder sprites and then starts the avatar systems. Content
 * reads and sprite lookups each pass through one method that a test can redirect. A settings file
 * that is missing or does not parse is logged and leaves its part short, while the others still
 * load. ResetCustomisationData empties this state so that Initialise can run again.
 */
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/LocalDataManager.h"

#include "engine/animation/data/AnimationAssets.h"
#include "engine/draw/Display.h"
#include "game/avatar/AvatarMigration.h"
#include "game/avatar/BootStrapAvatarSystem.h"
#include "game/avatar/CustomizationSync.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/files/FileStore.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <cctype>

namespace Customization {
namespace {

namespace C = CustomizationConstants;

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char outside ASCII can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as it would match at every position
// without end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

struct CachedSlot {
    std::string slotName;
    // The file holds the index as text; ReadSettings converts it to a number.
    std::string slotIndex;
    RECORD(CachedSlot, slotName, slotIndex)
};
struct CachedSlotsRoot {
    std::vector<CachedSlot> cachedSlots;
    RECORD(CachedSlotsRoot, cachedSlots)
};
struct MLIconsInfo {
    std::vector<MLIconLayerInfo> layerInfo;
    RECORD(MLIconsInfo, layerInfo)
};

} // namespace

AssetBundleDataHandler& AssetBundleDataHandler::Instance() {
    static AssetBundleDataHandler handler;
    return handler;
}

void AssetBundleDataHandler::Initialise() {
    if (initialised) return;
    // Set before the work starts, so a call that comes back in from one of the steps below returns
    // at once instead of starting over.
    initialised = true;
    PlayerCustomizationDefaultAssetLoaderData defaults;
    if (auto text = Read(C::SettingsFolder + "defaultAssetLoaderData.json")) {
        try {
            defaults = FromJson<PlayerCustomizationDefaultAssetLoaderData>(*text);
        } catch (const std::exception& e) {
            QelDebug::LogError(std::string("Read file failed :defaultAssetLoaderData ") + e.what());
        }
    }
    // Created even when the defaults could not be read; the list of default folders is then empty,
    // but DownloadDataInQueue still works.
    playerCustomisationAssetDownloadHandler =
        std::make_unique<PlayerCustomisationAssetDownloadHandler>(std::move(defaults), this);
    ReadSettings([this](const std::string& path) { return Read(path); });
    // Both names stay empty if no display exists yet, and later Initialise calls do not look again
    // until a reset.
    transparent = LoadSprite(GetTransparentPath());
    none = LoadSprite(GetNonePath());
    // Comes last so that the avatar systems start with the settings and placeholder sprites
    // already in place.
    StartAvatarData();
}

void AssetBundleDataHandler::StartAvatarData() {
    auto& system = Controller::BootStrapAvatarSystem::Instance();
    if (auto* prefs = system.PrefHandler())
        AvatarMigration::MigrateCustomizationOldData(*prefs, allCustomizationData(), [] {
            if (GameServices::IsInstalled()) GameServices::Preferences().SetInt("pc_avatarMigrationDone", 0);
        });
    // A new save wears the default look, written at once.
    system.GetAppliedCostumeDetails();
    system.GetAppliedColorDetails();
    CatalogueSync::Instance().Initialize();
}

// Expects empty settings, as at the first Initialise or after a reset, because slot names are
// appended to their lists. Each file has its own try block, so an error in one does not keep the
// next from being read.
void AssetBundleDataHandler::ReadSettings(const std::function<std::optional<std::string>(const std::string&)>& read) {
    auto file = [&](const std::string& name) -> std::optional<std::string> {
        auto text = read(C::SettingsFolder + name);
        if (!text) QelDebug::LogError("Avatar settings file missing : " + name);
        return text;
    };
    auto& data = attachments.Data();
    if (auto text = file(C::SlotsInfoJsonName)) {
        try {
            JsonValue json = ParseJson(*text);
            // Ties each key of the file to the list it fills. The pointers lead into the
            // attachment data itself, so the loop below writes there directly.
            std::pair<const char*, std::vector<std::string>*> keys[] = {
                {"glasses", &data.EyeWears}, {"hat", &data.HeadGears},       {"face", &data.Faces},
                {"hair", &data.Hairs},       {"apron", &data.Aprons},        {"nose", &data.Nose},
                {"eye", &data.Eye},          {"arms", &data.Arms},           {"body", &data.Body},
                {"legs", &data.Legs},        {"eyebrows", &data.Eyebrows},   {"lips", &data.Lips},
                {"shoes", &data.Shoes},      {"upperwear", &data.Upperwear}, {"lowerwear", &data.Lowerwear}};
            for (auto& [key, list] : keys)
                for (const auto& name : json[key].Items())
                    list->push_back(name.AsString());
            // Reached only when every list was read; an exception midway keeps the names added so
            // far but skips this flag.
            data.isReady = true;
        } catch (const std::exception& e) {
            QelDebug::LogError(Format("Avatar slot file does not read: {0}", e.what()));
        }
    }
    if (auto text = file(C::MLayerSettingsJsonName)) {
        try {
            mlIcons = FromJson<MLIconsInfo>(*text).layerInfo;
        } catch (const std::exception& e) {
            QelDebug::LogError(Format("Avatar thumbnail settings do not read: {0}", e.what()));
        }
    }
    if (auto text = file(C::CachedSlotsJsonName)) {
        try {
            // The loop keeps the whole temporary root alive, because its range is bound to a
            // member of it.
            for (const auto& slot : FromJson<CachedSlotsRoot>(*text).cachedSlots) {
                // A name twice is a fault of the file: what came before it stays, the rest is not read.
                if (cachedSlots.contains(slot.slotName)) {
                    QelDebug::LogError("Avatar slot named twice : " + slot.slotName);
                    break;
                }
                // Text that does not start with a number makes stoi throw, which ends the reading;
                // slots stored before it remain.
                cachedSlots[slot.slotName] = std::stoi(slot.slotIndex);
            }
        } catch (const std::exception& e) {
            QelDebug::LogError(Format("Avatar slot indexes do not read: {0}", e.what()));
        }
    }
    std::pair<const std::string*, std::optional<ExpressionRoot>*> expressions[] = {
        {&C::Exp_Eye_JsonName, &eyes}, {&C::Exp_EyeBrow_JsonName, &eyebrows}, {&C::Exp_Lip_JsonName, &lips}};
    // A set whose file is missing or does not parse stays unset, and its getter then returns
    // nullptr.
    for (auto& [name, set] : expressions)
        if (auto text = file(*name)) {
            try {
                *set = FromJson<ExpressionRoot>(*text);
            } catch (const std::exception& e) {
                QelDebug::LogError(Format("Avatar expression file {0} does not read: {1}", *name, e.what()));
            }
        }
}

// The readContent and hasSprite overrides survive the reset, and the two placeholder names remain
// until the next Initialise replaces them. The queue's lists are static, so a folder fetched
// before the reset still counts as fetched afterwards.
void AssetBundleDataHandler::ResetCustomisationData() {
    Data::LocalDataManager::Instance().ResetLocalData();
    Controller::BootStrapAvatarSystem::Instance().ResetData();
    CatalogueSync::Instance().ResetData();
    CatalogueSync::Instance().isInitialised = false;
    cachedSlots.clear();
    mlIcons.clear();
    eyes.reset();
    eyebrows.reset();
    lips.reset();
    attachments = AttachmentDataService();
    imageData.clear();
    allItems.reset();
    // From here until the next Initialise, downloadHandler returns nullptr and DownloadDataInQueue
    // only logs an error.
    playerCustomisationAssetDownloadHandler.reset();
    initialised = false;
}

void AssetBundleDataHandler::DownloadDataInQueue(const std::string& contentPath) {
    if (!playerCustomisationAssetDownloadHandler) {
        QelDebug::LogError("Asset Download handler not initilased");
        return;
    }
    // "Face/Hair/12_2.png" has the last segment "12_2.png"; removing it leaves "Face/Hair/",
    // dropping the slash gives "Face/Hair", and "customization/face/hair" is queued.
    std::string path = contentPath;
    auto slash = path.rfind('/');
    std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path ending in a slash has an empty last segment, and searching for an empty text would
    // never stop matching. Such a path only loses its slash below.
    if (!last.empty())
        for (auto at = path.find(last); at != std::string::npos; at = path.find(last))
            path.erase(at, last.size());
    // A path without any slash has been erased completely by now, and pop_back on an empty string
    // is undefined.
    if (!path.empty()) path.pop_back();
    for (auto& c : path)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    playerCustomisationAssetDownloadHandler->AddUrlInQueue("customization/" + path);
}

void AssetBundleDataHandler::ClearCacheAndUnusedAssets() {
    if (Display* display = Display::Current()) {
        std::uint64_t frame = render::Texture::Frame();
        // At frame 10 the limit is 9. The frame number is unsigned, so the condition also keeps 0
        // - 1 from wrapping to a huge limit.
        display->Sprites().ReleaseUnusedSince(frame > 1 ? frame - 1 : 0);
    }
}

void PlayerCustomisationAssetDownloadHandler::AddUrlInQueue(const std::string& path) {
    auto holds = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), path) != list.end();
    };
    if (holds(assetDownloaded)) {
        // Listeners run inside this call, before AddUrlInQueue returns, so a caller must subscribe
        // before it queues a path.
        OnAssetBundleDownloadCompleteCallback.Invoke(std::string("Success"));
        return;
    }
    if (!holds(assetToDownload)) assetToDownload.push_back(path);
    Serve();
}

void PlayerCustomisationAssetDownloadHandler::Serve() {
    while (!assetToDownload.empty()) {
        // Copied before the erase, which would destroy a string held only by reference.
        std::string path = assetToDownload.front();
        assetToDownload.erase(assetToDownload.begin());
        // Recorded as fetched before the event fires, so a listener that asks for the same path
        // finds it there. A listener may also queue other paths: the loop tests the list afresh on
        // each pass.
        assetDownloaded.push_back(path);
        OnAssetBundleDownloadCompleteCallback.Invoke(std::string("Success"));
    }
}

std::optional<std::string> AssetBundleDataHandler::Read(const std::string& path) const {
    // The override replaces the content folder entirely; when it returns nothing, the folder is
    // not tried.
    if (readContent) return readContent(path);
    return GameServices::Content().Read(path);
}

int AssetBundleDataHandler::GetCachedSlotIndex(const std::string& slotName) const {
    auto it = cachedSlots.find(slotName);
    return it == cachedSlots.end() ? -1 : it->second;
}

// The pointer leads into the settings list and is valid only until that list is read again or
// reset.
const MLIconLayerInfo* AssetBundleDataHandler::GetMultiLayerIconSetting(const std::string& subCategoryName) const {
    for (const auto& info : mlIcons)
        if (info.subcatName == subCategoryName) return &info;
    return nullptr;
}

std::string AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(PC_SubCategoryEnum subCategory,
                                                                      const std::string& name,
                                                                      const std::string& version) {
    std::string path = C::AssetBundleSpriteBasePath + C::imagePathSyntax(subCategory) + name + ".asset";
    ReplaceAll(path, "{assetbundle}", version);
    // Lower case is applied last so that it covers the inserted version too: "V2" ends up as "v2".
    return Lower(path);
}

std::string AssetBundleDataHandler::GetTransparentPath() {
    return C::AssetBundleSpriteBasePath + C::TransparentImage;
}

std::string AssetBundleDataHandler::GetNonePath() {
    return C::AssetBundleSpriteBasePath + C::NoneImageName;
}

namespace {

// Works on its own copy of the text. The part must not be empty, since erasing nothing would find
// the same match forever.
std::string EraseAll(std::string text, const std::string& part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

std::string WithoutPng(std::string path) {
    return EraseAll(std::move(path), ".png");
}

} // namespace

std::string AssetBundleDataHandler::GetImageThumbnailWithNewPath(const std::string& imagePath) {
    std::string path = WithoutPng(imagePath);
    // Starts at 1, so "_0" is kept: "12_0.png" gives "12_0_thumb.png".
    for (char digit = '1'; digit <= '9'; ++digit)
        path = EraseAll(path, std::string("_") + digit);
    return path + "_thumb.png";
}

std::string AssetBundleDataHandler::GetImageThumbnailMLPath(const std::string& layer, const std::string& imagePath) {
    std::string path = WithoutPng(imagePath);
    // Starts at 0, unlike the plain thumbnail. The layer is appended after the erasing, so its own
    // digit survives: "12_0.png" with layer "2" gives "12_2.png".
    for (char digit = '0'; digit <= '9'; ++digit)
        path = EraseAll(path, std::string("_") + digit);
    return path + "_" + layer + ".png";
}

std::string AssetBundleDataHandler::GetLeftTabPath(const std::string& name) {
    return C::AssetBundleUIImagePath + "cat/" + name + ".png";
}

std::string AssetBundleDataHandler::GetTopTabPath(const std::string& name) {
    return C::AssetBundleUIImagePath + "subcat/" + name + ".png";
}

std::string AssetBundleDataHandler::GetAvatarBackground(const std::string& imageName) {
    return C::AssetBundleSpriteBasePath + imageName;
}

std::string AssetBundleDataHandler::GetAvatarBackgroundOfItem(const std::string& name, const std::string& version) {
    // An explicitly empty version counts as "v1": the name "sky" then gives
    // "common/v1/other/sky.png" under the sprite base.
    return GetAvatarBackground("common/" + (version.empty() ? std::string("v1") : version) + "/other/" + name + ".png");
}

std::optional<CustomisationImagesDataScriptableObject> AssetBundleDataHandler::LoadImageData(const std::string& key) {
    if (key.empty()) {
        QelDebug::LogError("Asset address key is empty !!!");
        return std::nullopt;
    }
    // Cache and file use the same lower-case key, so spellings that differ only in case share one
    // entry.
    std::string lower = Lower(key);
    if (auto it = imageData.find(lower); it != imageData.end()) return it->second;
    auto text = Read(lower);
    if (!text) return std::nullopt;
    try {
        auto data = FromJson<CustomisationImagesDataScriptableObject>(*text);
        // Only data that parsed is kept; after a missing or malformed file the next call reads it
        // again. The caller gets a copy, so changing it leaves the cache as it was.
        imageData[lower] = data;
        return data;
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("Avatar image data {0} does not read: {1}", lower, e.what()));
        return std::nullopt;
    }
}

// Returns a name, not a picture. With hasSprite set the display is not consulted; otherwise,
// without a current display, the result is empty whatever the build holds.
std::string AssetBundleDataHandler::LoadSprite(const std::string& key) const {
    if (key.empty()) {
        QelDebug::LogError("Asset address key is empty !!!");
        return {};
    }
    std::string name = C::SpriteNameForKey(key);
    if (hasSprite) return hasSprite(name) ? name : std::string();
    Display* display = Display::Current();
    if (!display || !display->Sprites().TryFind(name)) return {};
    return name;
}

const std::vector<std::string>& AssetBundleDataHandler::allCustomizationData() {
    if (!allItems) {
        // The list exists from here on, so a missing or malformed file leaves it empty and is not
        // read again before a reset. That reset also ends the life of the returned reference.
        allItems.emplace();
        if (auto text = Read(C::SettingsFolder + "allCustomizationData.json")) {
            try {
                *allItems = FromJson<std::vector<std::string>>(*text);
            } catch (const std::exception& e) {
                QelDebug::LogError(Format("Avatar item list does not read: {0}", e.what()));
            }
        }
    }
    return *allItems;
}

Shared<const SkeletonData> AssetBundleDataHandler::skeletonDataAsset() const {
    return AnimationAssets::Load<SkeletonData>(AvatarRig);
}

} // namespace Customization
