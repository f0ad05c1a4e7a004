#pragma once
#include "base/Event.h"
#include "base/Handle.h"
#include "base/Json.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "game/avatar/AttachmentData.h"
#include "game/avatar/CustomisationImagesData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Customization {

struct MLIconLayerInfo {
    std::string catName, subcatName, folderName;
    int numLayers = 0;
    int colorLayer = -1, colorLayer1 = -1, colorLayer2 = -1;
    RECORD(MLIconLayerInfo, catName, subcatName, folderName, numLayers, colorLayer, colorLayer1, colorLayer2)
};

struct ExpressionName {
    std::string slotName;
    RECORD(ExpressionName, slotName)
};
struct ExpressionRoot {
    std::vector<ExpressionName> expression;
    RECORD(ExpressionRoot, expression)
};

/// The content folders of the avatar that are fetched with the first start.
struct PlayerCustomizationDefaultAssetLoaderData {
    std::vector<std::string> defaultAssetPath;
    RECORD(PlayerCustomizationDefaultAssetLoaderData, defaultAssetPath)
};

class AssetBundleDataHandler;

/// The queue of avatar content folders to fetch. Every avatar picture ships with the game, so a queued folder is
/// served at once: it moves to the fetched list and the completion event hears "Success".
class PlayerCustomisationAssetDownloadHandler {
public:
    PlayerCustomisationAssetDownloadHandler(PlayerCustomizationDefaultAssetLoaderData data,
                                            AssetBundleDataHandler* owner)
        : playerCustomizationDefaultAssetLoaderData(std::move(data)), owner(owner) {}

    /// Queues a path neither list holds; a path fetched before answers "Success" again.
    void AddUrlInQueue(const std::string& path);

    PlayerCustomizationDefaultAssetLoaderData playerCustomizationDefaultAssetLoaderData;
    AssetBundleDataHandler* owner = nullptr;
    static inline std::vector<std::string> assetToDownload;
    static inline std::vector<std::string> assetDownloaded;
    using Listener = Event<std::string>::Listener;
    static inline Event<std::string> OnAssetBundleDownloadCompleteCallback;

private:
    void Serve();
};

/// The avatar's content: its settings files, slot indexes, the shared rig, image data and placeholder pictures.
/// Reads the settings at the first Initialise and again after a reset.
class AssetBundleDataHandler {
public:
    /// The rig every avatar shares.
    static inline const std::string AvatarRig = "rigs/avatar.rig";

    static AssetBundleDataHandler& Instance();

    /// The template of the costume view that reward and offer screens place on their cards.
    std::string costumePrefabForOffersAndRewards = "ui/avatar/CostumeReward";

    /// Reads the settings files once; later calls do nothing until ResetCustomisationData.
    void Initialise();
    bool IsInitialised() const { return initialised; }
    /// Forgets the settings and the avatar's data in memory, so that the next Initialise reads them again.
    void ResetCustomisationData();

    /// Queues the content folder of a picture path ("customization/" and the path without its last segment, lower
    /// case) with the download handler; logged as an error before Initialise.
    void DownloadDataInQueue(const std::string& contentPath);
    PlayerCustomisationAssetDownloadHandler* downloadHandler() { return playerCustomisationAssetDownloadHandler.get(); }
    /// Gives back the atlas pages nothing has drawn since the last frame; they are read again when next drawn.
    static void ClearCacheAndUnusedAssets();

    /// The slot's index in the rig, or -1 for an unknown name or before the slot file was read.
    int GetCachedSlotIndex(const std::string& slotName) const;
    const AttachmentData& attachmentData() const { return attachments.Data(); }
    /// The first layered-thumbnail setting of exactly that sub-category name, or nullptr.
    const MLIconLayerInfo* GetMultiLayerIconSetting(const std::string& subCategoryName) const;
    const ExpressionRoot* GetEyeExpression() const { return eyes ? &*eyes : nullptr; }
    const ExpressionRoot* GetEyeBrowExpression() const { return eyebrows ? &*eyebrows : nullptr; }
    const ExpressionRoot* GetLipExpression() const { return lips ? &*lips : nullptr; }

    /// The content key of an item's image data.
    static std::string LoadImageDatasFromAssetBundlePath(PC_SubCategoryEnum subCategory, const std::string& name,
                                                         const std::string& version);
    static std::string GetTransparentPath();
    static std::string GetNonePath();
    static std::string GetAvatarBackground(const std::string& imageName);
    /// An item picture's thumbnail: ".png" and every "_1" to "_9" removed, "_thumb.png" appended
    /// ("face/hair/v1/12_2.png" gives "face/hair/v1/12_thumb.png").
    static std::string GetImageThumbnailWithNewPath(const std::string& imagePath);
    /// One layer of a layered thumbnail: ".png" and every "_0" to "_9" removed, "_<layer>.png" appended.
    static std::string GetImageThumbnailMLPath(const std::string& layer, const std::string& imagePath);
    /// The icons of a category tab and of a sub-category tab.
    static std::string GetLeftTabPath(const std::string& name);
    static std::string GetTopTabPath(const std::string& name);
    /// The picture of the background item of that name: "common/<version>/other/<name>.png" under the sprite base.
    static std::string GetAvatarBackgroundOfItem(const std::string& name, const std::string& version = "v1");
    /// The image data at a content key, or none (logged) when it is missing or does not read.
    std::optional<CustomisationImagesDataScriptableObject> LoadImageData(const std::string& key);
    /// The sprite that holds the picture of a content key, or "" when the build has none.
    std::string LoadSprite(const std::string& key) const;
    /// Whether the build holds a sprite of that name; the display's sprites unless set (tests).
    std::function<bool(const std::string&)> hasSprite;
    /// Reads a content file; the game's content folder unless set (tests).
    std::function<std::optional<std::string>(const std::string&)> readContent;
    /// The transparent picture's sprite once Initialise found it, else "".
    const std::string& transparentSprite() const { return transparent; }
    const std::string& noneSprite() const { return none; }
    /// The rig every avatar shares.
    Shared<const SkeletonData> skeletonDataAsset() const;
    /// The names of every item and costume set that has image data, read from the build at first use.
    const std::vector<std::string>& allCustomizationData();

    /// Reads the settings from these texts in place of the content folder's files (a missing text is a missing
    /// file).
    void ReadSettings(const std::function<std::optional<std::string>(const std::string&)>& read);

private:
    std::optional<std::string> Read(const std::string& path) const;
    void StartAvatarData();

    bool initialised = false;
    std::unique_ptr<PlayerCustomisationAssetDownloadHandler> playerCustomisationAssetDownloadHandler;
    AttachmentDataService attachments;
    std::map<std::string, int, std::less<>> cachedSlots;
    std::vector<MLIconLayerInfo> mlIcons;
    std::optional<ExpressionRoot> eyes, eyebrows, lips;
    std::map<std::string, CustomisationImagesDataScriptableObject, std::less<>> imageData;
    std::string transparent, none;
    std::optional<std::vector<std::string>> allItems;
};

} // namespace Customization
