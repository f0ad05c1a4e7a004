#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"
#include "engine/scene/Object.h"
#include "game/core/remote/sprites/SpriteDownloadURL.h"

#include <functional>
#include <optional>
#include <string>

namespace render {
struct Image;
}
namespace GameRemoteData {
struct RCommunityData;
struct RFoodTruckSpriteData;
} // namespace GameRemoteData

/// One downloaded group of images, found by its group id. Sprites are named as in the sprite library; a
/// downloaded picture is added to it under a name of its own when first looked up.
struct OffersImageData {
    struct DownloadedSprites {
        std::string _spriteID;
        std::string _spritePath;
        std::string _spriteVersion;
        /// Empty until the file is first decoded.
        std::string _spriteAsset;
    };

    std::string offerPopupTriggerID;
    std::string mainBG, gemIcon, coinIcon, powerupIcon;
    int totalImagesCounter = 4;
    std::string offerID;
    List<DownloadedSprites> downloadedSprites;
    bool isFetched = false;
    int currentImageCounter = 0;

    int totalSpritesCounter() const { return static_cast<int>(downloadedSprites.size()); }
};

/// Downloads the images that the remote configuration names by link, keeps them as PNG files in the writable
/// data folder (<group>/<group><sprite><version>) and hands them to screens by group and sprite id. Lives across
/// scene loads; a second handler destroys itself.
class RemoteSpritesHandler : public Component {
public:
    static Ref<RemoteSpritesHandler> Instance() { return instance; }
    static void SetInstance(Ref<RemoteSpritesHandler> value) { instance = std::move(value); }

    /// The community popup's picture; nothing reads it yet.
    std::string communityPageImage;
    /// Group records in the order they were added; the first of a group id counts.
    List<Shared<OffersImageData>> offersImagesList;

    void RemoteConfigDataFetched(bool fetched);
    void AssignCommunityPageImages(const GameRemoteData::RCommunityData& record);
    /// Nothing when the record is absent.
    void DownloadAllFoodTruckSystemSprites(const Shared<GameRemoteData::RFoodTruckSpriteData>& record);
    void DownloadSprites(Shared<OffersImageData> group, const List<SpriteDownloadURL>& sprites);
    /// Appends one empty group per offer of the applied offers record, named by the offer's trigger position.
    void AssignOfferSystemImages();

    /// A GET of an image into memory; the callback runs only when an image came.
    Routine FetchImage(std::string link, std::function<void(const render::Image&)> callback);
    /// A GET of an image written as PNG to the cache file; the callback gets nothing on a failure, and does not
    /// run when the file exists by the time the routine starts.
    Routine FetchImage(std::string link, std::string savePath,
                       std::function<void(const std::optional<render::Image>&)> callback);
    /// Decodes a file of the writable data folder; nothing when it is missing or no image.
    static std::optional<render::Image> LoadImage(const std::string& path);

    Shared<OffersImageData> getRemoteImageData(const std::string& groupId);
    /// Empty when the group, the sprite id or its file is missing.
    std::string getRemoteSpriteByID(const std::string& groupId, const std::string& spriteId);
    static bool IsAllImagesFetched(const OffersImageData& group);
    /// Adds a decoded picture to the sprite library of the open display; its name either way.
    static std::string MakeSprite(const render::Image& image, const std::string& path);

    /// The cache file of a sprite, relative to the writable data folder; nothing when an id or the version is
    /// not a safe file name.
    static std::optional<std::string> CachePath(const std::string& groupId, const std::string& spriteId,
                                                const std::string& version);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static inline Ref<RemoteSpritesHandler> instance;
    ListenerId fetchedListener = 0;

    AUTHORED(RemoteSpritesHandler)
};
