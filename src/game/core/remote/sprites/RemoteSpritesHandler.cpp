/*
 * Downloads linked images, caches them as PNG files and turns them into named sprites on demand. A
 * remote-configuration callback reads the applied records and starts a routine for each food-truck
 * image not yet on disk, and one for the community picture. Finished routines append their entry
 * to a group shared with offersImagesList. Decoding of cached files waits for a lookup by group
 * id, which stores the sprite name in the entry, so a lookup made before a download ends returns
 * nothing and a later one may succeed.
 */
#include "game/core/remote/sprites/RemoteSpritesHandler.h"

#include "engine/draw/Display.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/logging/PendingHttp.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/files/RemoteFilesDownloadController.h"
#include "game/core/remote/paths/SafeNames.h"
#include "platform/files/FileStore.h"

#include <exception>
#include <filesystem>

REGISTER(RemoteSpritesHandler)

namespace {

// Both parts count: an exchange that completes with status 404 must not have its body decoded as
// an image.
bool IsSuccess(const platform::HttpResponse& response) {
    return response.result == platform::HttpResult::Success && response.status >= 200 && response.status < 300;
}

/// Decodes downloaded bytes through a scratch file of the writable data folder.
std::optional<render::Image> Decode(const std::string& bytes, const std::string& scratch) {
    auto& files = GameServices::Files();
    try {
        // LoadImage takes a path, so the bytes go to disk first. It catches its own exceptions, so
        // bytes that are no image come back as an empty result and the scratch file is still
        // deleted.
        files.Write(scratch, bytes);
        auto image = RemoteSpritesHandler::LoadImage(scratch);
        files.Delete(scratch);
        return image;
    } catch (const std::exception& e) {
        Debug2::LogColRed(std::string("Error Occured...") + e.what());
        return std::nullopt;
    }
}

std::shared_ptr<PendingHttp> RequestImage(const std::string& link) {
    platform::HttpRequest request;
    // A link without a scheme names a file of the game's own backend, as the listed remote files do.
    request.url = RemoteFilesDownloadController::ResolveUrl(link);
    request.service = "cdn";
    return PendingHttp::Send(GameServices::Http(), std::move(request));
}

/// The image of a finished request; a failure is logged.
std::optional<render::Image> ImageOf(const PendingHttp& pending, const std::string& scratch) {
    const auto& response = pending.Response();
    if (IsSuccess(response)) return Decode(response.body, scratch);
    Debug2::LogColRed("Error Occured..." +
                      (response.error.empty() ? Format("HTTP {0}", response.status) : response.error));
    return std::nullopt;
}

/// The records this launch applied.
Shared<GameRemoteData::RemoteData> AppliedRecords() {
    // The player-state facade holds the set that the remote-configuration controller installs.
    auto provider = DataProvider::instance.TryGet();
    // The controller's installed set is used only when the provider, its handler or the handler's
    // data is absent.
    if (provider && provider->remoteDataHandler && provider->remoteDataHandler->GetRemoteData())
        return provider->remoteDataHandler->GetRemoteData();
    auto holder = ThirdPartyController::Instance();
    if (!holder || !holder->_remoteConfigManager) return nullptr;
    return holder->_remoteConfigManager->InstalledData();
}

} // namespace

void RemoteSpritesHandler::Awake() {
    ClaimSingleInstance(instance, *this);
}

void RemoteSpritesHandler::Start() {
    fetchedListener = RemoteConfigController::RegisterRemoteDataFetchedCallback(
        Delegate<bool>(this, &RemoteSpritesHandler::RemoteConfigDataFetched));
}

void RemoteSpritesHandler::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
    RemoteConfigController::UnRegisterRemoteDataFetchedCallback(
        Delegate<bool>(this, &RemoteSpritesHandler::RemoteConfigDataFetched));
}

// The flag is not read: whatever records are applied get used, and without any nothing is started.
void RemoteSpritesHandler::RemoteConfigDataFetched(bool) {
    auto records = AppliedRecords();
    if (!records) return;
    if (records->communityPopupData) AssignCommunityPageImages(*records->communityPopupData);
    DownloadAllFoodTruckSystemSprites(records->foodTruckSpriteData);
}

void RemoteSpritesHandler::AssignCommunityPageImages(const GameRemoteData::RCommunityData& record) {
    // The link is copied because the callback can run after the record is gone, and the handler is
    // held by a Ref that is checked for the same reason. The link also serves as the path part of
    // the sprite's name.
    StartRoutine(FetchImage(
        record.imageURL, [self = Ref<RemoteSpritesHandler>(this), link = record.imageURL](const render::Image& image) {
            if (self) self->communityPageImage = MakeSprite(image, link);
        }));
}

void RemoteSpritesHandler::DownloadAllFoodTruckSystemSprites(
    const Shared<GameRemoteData::RFoodTruckSpriteData>& record) {
    if (!record) return;
    for (const auto& group : record->foodTruckSpriteData) {
        auto images = MakeShared<OffersImageData>();
        images->offerID = group.objectGroupID;
        DownloadSprites(images, group.spriteDownloadInfo);
    }
}

// Fills one group from the cache and the network. A sprite with a refused path is skipped and the
// rest of the group goes on.
void RemoteSpritesHandler::DownloadSprites(Shared<OffersImageData> group, const List<SpriteDownloadURL>& sprites) {
    for (const auto& sprite : sprites) {
        auto path = CachePath(group->offerID, sprite.spriteID, sprite.spriteVersion);
        if (!path) continue;
        QelDebug::Log(*path, "");
        bool cached = false;
        try {
            cached = GameServices::Files().Exists(*path);
        } catch (const std::invalid_argument& e) {
            QelDebug::LogError(std::string("Refused the sprite path: ") + e.what());
            continue;
        }
        if (cached) {
            // The asset name stays empty here; getRemoteImageData decodes the file at the first
            // lookup.
            group->downloadedSprites.push_back({sprite.spriteID, *path, sprite.spriteVersion, {}});
            continue;
        }
        // The lambda owns copies of the sprite and path, since it may run after this method
        // returns, and its shared pointer adds to the same group object that the list holds. A
        // failed download adds no entry.
        StartRoutine(FetchImage(
            sprite.spriteURL, *path, [group, sprite, path = *path](const std::optional<render::Image>& image) {
                QelDebug::Log(Format("Download Sprite {0} ", sprite.spriteID), "");
                if (image) group->downloadedSprites.push_back({sprite.spriteID, path, sprite.spriteVersion, {}});
            }));
    }
    // The group is listed while its downloads may still be running. The move must follow the loop,
    // which still reads the group and copies it into the callbacks.
    offersImagesList.push_back(std::move(group));
}

void RemoteSpritesHandler::AssignOfferSystemImages() {
    auto records = AppliedRecords();
    auto offers = GameRemoteData::RemoteDataHandler(records).GetOffersData();
    for (const auto& offer : offers->offersData) {
        auto group = MakeShared<OffersImageData>();
        // Only the trigger id is set; offerID stays empty, so getRemoteImageData does not find
        // these groups by their trigger position.
        group->offerPopupTriggerID = offer.triggerPositionID;
        offersImagesList.push_back(std::move(group));
    }
}

std::optional<std::string> RemoteSpritesHandler::CachePath(const std::string& groupId, const std::string& spriteId,
                                                           const std::string& version) {
    // All three parts come from data and end up in a file path, so each is checked before joining.
    // Group "truck", sprite "01" and version "3" give "truck/truck013"; a new version therefore
    // means a new file and a new download.
    if (!SafeNames::IsSafeId(groupId) || !SafeNames::IsSafeId(spriteId) || !SafeNames::IsSafeId(version)) {
        QelDebug::LogError("Refused the sprite " + spriteId + " of group " + groupId + ", version " + version);
        return std::nullopt;
    }
    return groupId + "/" + groupId + spriteId + version;
}

// The link and callback are taken by value so that they live in the coroutine across the wait;
// references to the caller's arguments could dangle by then.
Routine RemoteSpritesHandler::FetchImage(std::string link, std::function<void(const render::Image&)> callback) {
    auto pending = RequestImage(link);
    co_await pending;
    auto image = ImageOf(*pending, ".download-community");
    if (image && callback) callback(*image);
}

Routine RemoteSpritesHandler::FetchImage(std::string link, std::string savePath,
                                         std::function<void(const std::optional<render::Image>&)> callback) {
    auto& files = GameServices::Files();
    if (files.Exists(savePath)) co_return;
    auto pending = RequestImage(link);
    co_await pending;
    // The scratch name derives from the cache path, so downloads for different sprites use
    // different scratch files.
    auto image = ImageOf(*pending, savePath + ".download");
    if (image) {
        // Written as PNG beside the file, then moved into place whole.
        const std::string scratch = savePath + ".png";
        try {
            // A file at savePath is what later calls take as cached, so encoding goes to another
            // name: a Save that fails partway leaves nothing at savePath.
            image->Save(files.FullPath(scratch));
            files.Write(savePath, files.Read(scratch).value_or(""));
            files.Delete(scratch);
        } catch (const std::exception& e) {
            Debug2::LogColRed(std::string("Error Occured...") + e.what());
            files.Delete(scratch);
            // Clearing the image turns the failed save into a failed fetch for the callback, so
            // DownloadSprites lists no entry for it.
            image.reset();
        }
    }
    if (callback) callback(image);
}

std::optional<render::Image> RemoteSpritesHandler::LoadImage(const std::string& path) {
    try {
        auto& files = GameServices::Files();
        if (!files.Exists(path)) return std::nullopt;
        return render::Image::Load(files.FullPath(path));
    } catch (const std::exception& e) {
        Debug2::LogColRed(std::string("Error Occured...") + e.what());
        return std::nullopt;
    }
}

std::string RemoteSpritesHandler::MakeSprite(const render::Image& image, const std::string& path) {
    std::string name = "remote/" + path;
    // A name already in the library keeps its sprite, and the new image is not uploaded. Path
    // "truck/truck013" becomes "remote/truck/truck013". Without an open display nothing is added.
    if (Display* display = Display::Current(); display && !display->Sprites().TryFind(name)) {
        auto sprite = render::Sprite::WholeTexture(std::make_shared<render::Texture>(image), name);
        sprite.pivot = {0.5f, 0.5f};
        display->Sprites().Add(std::move(sprite));
    }
    return name;
}

Shared<OffersImageData> RemoteSpritesHandler::getRemoteImageData(const std::string& groupId) {
    for (const auto& group : offersImagesList) {
        if (group->offerID != groupId) continue;
        List<OffersImageData::DownloadedSprites> decoded;
        for (auto entry : group->downloadedSprites) {
            // Entries already named skip the disk. One whose file cannot be decoded is kept with
            // an empty asset and tried again at the next lookup.
            if (entry._spriteAsset.empty())
                if (auto image = LoadImage(entry._spritePath))
                    entry._spriteAsset = MakeSprite(*image, entry._spritePath);
            decoded.push_back(std::move(entry));
        }
        group->downloadedSprites = std::move(decoded);
        return group;
    }
    return nullptr;
}

std::string RemoteSpritesHandler::getRemoteSpriteByID(const std::string& groupId, const std::string& spriteId) {
    // The first lookup decodes every pending file of the group, not just the sprite asked for.
    auto group = getRemoteImageData(groupId);
    if (!group) return {};
    for (const auto& entry : group->downloadedSprites)
        if (entry._spriteID == spriteId) return entry._spriteAsset;
    return {};
}

bool RemoteSpritesHandler::IsAllImagesFetched(const OffersImageData& group) {
    // Compares the two counters and ignores downloadedSprites: the defaults, 0 of 4, give false,
    // and 4 of 4 gives true.
    return group.currentImageCounter >= group.totalImagesCounter;
}
