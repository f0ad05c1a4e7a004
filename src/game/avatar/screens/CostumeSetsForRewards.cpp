/*
 * Shows a costume set as a reward card with a dressed avatar, and can send the set's pieces flying
 * to a target as small tiles. OnShowCostumeSetsAsRewards parses the costume id into the record
 * that both the avatar build and the piece load read, so it has to come first. A card hidden at
 * that time puts the build off until OnEnable. LoadPieces makes a tile for each piece with
 * PlaceImage and hands them to Fly, which moves, shrinks and destroys them. The free functions
 * pick the thumbnails and colours for the tiles.
 */
#include "game/avatar/screens/CostumeSetsForRewards.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/Image.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarSkin.h"
#include "game/avatar/BootStrapAvatarSystem.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <string_view>

REGISTER(Customization::View::Layout::PutItem_UI)
REGISTER(Customization::View::Layout::CostumeSetsForRewards)

namespace Customization::View::Layout {

namespace {

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// Gives at least one part, even for empty text, and keeps empty parts: "a//b" becomes "a", "" and
// "b". ParseCostumeId relies on this when it reads the first part unchecked.
std::vector<std::string> SplitSlash(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find('/'); at != std::string::npos; at = text.find('/', from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

} // namespace

// Takes the first applied colour of that sub-category and makes it fully opaque, whatever alpha
// was stored. The fallback hex colour serves when none is applied.
Color StoredPieceColour(PC_SubCategoryEnum sub, const std::string& fallback) {
    for (const auto& item : Controller::BootStrapAvatarSystem::Instance().GetAppliedColorDetails())
        if (item.subCategoryEnum == sub) {
            Color c = item.slotColor;
            c.a = 1;
            return c;
        }
    return Color::FromHex(fallback);
}

// Positions past the end and empty icons are skipped, so one list of positions serves tiles with
// fewer icons.
void TintIcons(const List<Ref<Image>>& icons, std::initializer_list<int> which, Color colour) {
    for (int i : which)
        if (i < icons.Count() && icons[i]) icons[i]->SetColor(colour);
}

// The first image of the piece for this version, used as the base for thumbnail paths; empty when
// the piece has none.
std::string PieceBaseImage(const CustomisationImagesDataScriptableObject& data, const std::string& version) {
    auto& handler = AssetBundleDataHandler::Instance();
    auto details = data.GetCustomisationImageDetails(version, handler.attachmentData());
    return details.empty() ? std::string() : details.front().imageName;
}

// Prefers the small thumbnail and falls back to the base picture when no thumbnail loads.
std::string PieceThumbnail(const std::string& base) {
    auto& handler = AssetBundleDataHandler::Instance();
    std::string sprite = handler.LoadSprite(AssetBundleDataHandler::GetImageThumbnailWithNewPath(base));
    return sprite.empty() ? handler.LoadSprite(base) : sprite;
}

// 0 when there is no layer setting for hair; LoadPieces then shows the plain base picture instead
// of layers.
int HairThumbnailLayers() {
    const MLIconLayerInfo* layers = AssetBundleDataHandler::Instance().GetMultiLayerIconSetting("Hair style");
    return layers ? layers->numLayers : 0;
}

// Builds the layer's path from the base picture's. With version "V1", "Hair/V1/long_03" first
// becomes "Hair/V1/mlthumbs/long_03" and then, cut at the first underscore of the whole path,
// "Hair/V1/mlthumbs/long". A path without an underscore stays whole.
std::string HairThumbnailLayer(const std::string& base, const std::string& version, int layer) {
    auto& handler = AssetBundleDataHandler::Instance();
    std::string layered = base;
    std::string from = "/" + version + "/";
    if (auto at = layered.find(from); at != std::string::npos)
        layered.replace(at, from.size(), "/" + version + "/mlthumbs/");
    layered = layered.substr(0, layered.find('_'));
    // The first two layers are swapped against their file numbers: layer 0 reads file 1 and layer
    // 1 reads file 0. From 2 on the numbers agree.
    int file = layer == 0 ? 1 : layer == 1 ? 0 : layer;
    std::string sprite =
        handler.LoadSprite(AssetBundleDataHandler::GetImageThumbnailMLPath(std::to_string(file), layered));
    // Only the bottom layer falls back to the base picture; doing so for the others would draw the
    // whole hair again on top.
    if (layer == 0 && sprite.empty()) sprite = handler.LoadSprite(base);
    return sprite;
}

// Icons 1 and 2 take the skin colour stored for the head shape, icons 0 and 3 the hair colour.
void TintHairThumbnail(const List<Ref<Image>>& icons) {
    TintIcons(icons, {1, 2},
              StoredPieceColour(PC_SubCategoryEnum::HeadShape, CustomizationConstants::DefaultSkinColor));
    TintIcons(icons, {0, 3},
              StoredPieceColour(PC_SubCategoryEnum::Hairstyle, CustomizationConstants::DefaultHairColor));
}

// Values other than 1 and 2, 0 included, count as "Exclusive".
std::string CostumeSetsForRewards::RarityName(int rarityType) {
    if (rarityType == 1) return "Regular";
    if (rarityType == 2) return "Special";
    return "Exclusive";
}

// Splits "name/version/key": "Chef/V1/chef_title" gives the name "Chef", the version "V1" and the
// key "chef_title". Missing parts become empty and parts after the third are ignored.
CustomisationShopResponseData CostumeSetsForRewards::ParseCostumeId(const std::string& costumeID, int rarityType) {
    auto parts = SplitSlash(costumeID);
    CustomisationShopResponseData record;
    record.name = parts[0];
    record.assestBundleUrl = parts.size() > 1 ? parts[1] : std::string();
    record.localisationKey = parts.size() > 2 ? parts[2] : std::string();
    record.rarityType = RarityName(rarityType);
    return record;
}

// Each piece starts FlightSpacing after the one before. The offsets follow the tween lengths in
// Fly: 0.1 and the 1.25 of the move make 1.35, and the 0.05 of the shrink makes 1.4. Change both
// places together, or a tile shrinks before it arrives or waits at the target.
std::vector<CostumeSetsForRewards::PieceFlight> CostumeSetsForRewards::FlightTimes(int pieces) {
    std::vector<PieceFlight> times;
    for (int i = 0; i < pieces; ++i) {
        float d = FlightSpacing * static_cast<float>(i);
        times.push_back({d, d + 0.1f, d + 1.35f, d + 1.4f});
    }
    return times;
}

void CostumeSetsForRewards::OnShowCostumeSetsAsRewards(const std::string& costumeID, int rarityType, bool flipX,
                                                       int order, bool visible, bool showBG) {
    // The settings are kept in members because the build may start only later, from OnEnable.
    orderInLayer = order;
    isShowBG = showBG;
    isVisible = visible;
    isFlipX = flipX;
    QelDebug::Log("Costume offer :" + costumeID);
    responseDataFSkin = ParseCostumeId(costumeID, rarityType);
    // A build still running for an earlier costume is stopped, so that two never dress the same
    // avatar at once.
    iDisposableShowAvatar.Stop();
    // A card built while its screen is still hidden starts the build when it first shows.
    pendingShow = !ObjectRef()->ActiveInHierarchy();
    if (!pendingShow) iDisposableShowAvatar = StartRoutine(ShowAvatar(showBG));
}

void CostumeSetsForRewards::OnEnable() {
    if (!pendingShow) return;
    // Cleared first, so that later enables do not build the avatar again.
    pendingShow = false;
    iDisposableShowAvatar = StartRoutine(ShowAvatar(isShowBG));
}

Routine CostumeSetsForRewards::ShowAvatar(bool showBG) {
    // Started only once a costume is set, which nothing takes away again.
    if (!responseDataFSkin) co_return;
    Show(loader, true);
    if (csView) csView->responseData = *responseDataFSkin;
    // The card can be hidden again after the routine starts; the dressing waits until it is on
    // screen.
    co_await WaitUntil([this] { return ObjectRef()->ActiveInHierarchy(); });
    if (csView) co_await csView->ApplyDataSkeletonAnimationSkinData(isFlipX, orderInLayer, isVisible);
    if (csView) csView->ObjectRef()->SetActive(true);
    Show(loader, false);
    auto avatar = csView ? csView->targetSkelAnim : Ref<AvatarSkin>();
    // A skeleton without this animation is left as it is.
    if (avatar)
        if (auto graphic = avatar->GetComponent<SkeletonGraphic>(); graphic && graphic->HasAnimation("Idle_Nar"))
            graphic->SetAnimation(0, "Idle_Nar", false);
    // The view's own frame neither clips the avatar nor backs it.
    if (csView)
        if (auto parent = csView->ObjectRef()->Parent()) {
            if (auto mask = parent->GetComponent<Mask>()) mask->SetEnabled(false);
            if (auto image = parent->GetComponent<Image>()) image->SetEnabled(false);
        }
    if (showBG) {
        if (characterParentForRewards) {
            characterParentForRewards->transform().localPosition = {0, 65, 0};
            characterParentForRewards->transform().localScale = {0.75f, 0.75f, 0.75f};
        }
        const std::string& rarity = responseDataFSkin->rarityType;
        // A rarity other than the two named gets the regular background.
        Show(rarity == "Exclusive" ? exclusiveBG : rarity == "Special" ? specialBG : regularBG, true);
    }
    // The colours go on last, over the skin that the dressing applied.
    if (csView) csView->ApplyColorsBasedOnEnum();
    co_await WaitEndOfFrame();
}

// Gives an empty reference when the prefab does not load or has no such component. In the second
// case the object is destroyed, so nothing unusable stays under the parent.
Ref<CostumeSetsForRewards> CostumeSetsForRewards::Create(const Ref<Object>& parent) {
    const std::string& path = AssetBundleDataHandler::Instance().costumePrefabForOffersAndRewards;
    Ref<Object> made;
    try {
        made = SceneLoader::Instantiate(path, parent);
    } catch (const std::exception& error) {
        QelDebug::LogError("The costume view does not load : " + std::string(error.what()));
        return {};
    }
    if (!made) return {};
    auto view = made->GetComponent<CostumeSetsForRewards>();
    if (!view) Destroy(made);
    return view;
}

void CostumeSetsForRewards::UpdateCharacterOnEnable() {
    if (responseDataFSkin && csView) csView->ApplyColorsBasedOnEnum();
}

void CostumeSetsForRewards::ShowCostumePartsInRewardsPage(Vec3 targetPosRef, const Ref<Object>& parentObj) {
    // Kept for Fly, which runs only after the pieces have loaded over several frames.
    animParent = parentObj;
    targetPos = targetPosRef;
    if (!responseDataFSkin) {
        QelDebug::LogError("Costume parts asked before a costume was shown");
        return;
    }
    // A hidden card has nothing on screen to fly from.
    if (!ObjectRef()->ActiveInHierarchy()) return;
    StartRoutine(LoadPieces());
}

Routine CostumeSetsForRewards::LoadPieces() {
    if (!responseDataFSkin) co_return;
    auto& handler = AssetBundleDataHandler::Instance();
    // Copies, because another costume may replace the record during the waits below.
    const std::string name = responseDataFSkin->name;
    const std::string version = responseDataFSkin->assestBundleUrl;
    auto set = handler.LoadImageData(
        AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(PC_SubCategoryEnum::CostumeSets, name, version));
    // A frame passes after each load, which spreads the work instead of holding up one frame.
    co_await WaitFrame();
    if (!set) co_return;
    for (const auto& piece : set->imageDetailsList) {
        auto data = handler.LoadImageData(AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
            piece.subCategoryEnumValue, piece.imageIndex, version));
        co_await WaitFrame();
        // A piece that does not load ends the load here; the tiles made so far never fly.
        if (!data) co_return;
        std::string base = PieceBaseImage(*data, version);
        // Each piece starts without a tile. PlaceImage makes one at index 0, and higher indices
        // fill further icons of that same tile.
        pui = {};
        if (piece.subCategoryEnumValue == PC_SubCategoryEnum::Hairstyle) {
            const int count = HairThumbnailLayers();
            for (int i = 0; i < count; ++i) {
                PlaceImage(i, HairThumbnailLayer(base, version, i));
                if (pui) TintHairThumbnail(pui->icons);
            }
            if (count == 0) PlaceImage(0, handler.LoadSprite(base));
            // A hat that belongs to the hairstyle takes the icon after the hair layers: with four
            // layers, 0 to 3, it goes to icon 4. The search ends at the first hat.
            for (const auto& detail : data->GetCustomisationImageDetails(version, handler.attachmentData()))
                if (detail.slot == "Hat_01") {
                    PlaceImage(count, handler.LoadSprite(
                                          AssetBundleDataHandler::GetImageThumbnailWithNewPath(detail.imageName)));
                    break;
                }
        } else {
            PlaceImage(0, PieceThumbnail(base));
        }
    }
    co_await WaitSeconds(0.1f);
    Fly();
}

// Index 0 makes a new tile and remembers it in pui, so it has to come before the piece's other
// indices. An index the tile has no icon for is ignored.
void CostumeSetsForRewards::PlaceImage(int index, const std::string& sprite) {
    if (index == 0) {
        if (!spawnObj) return;
        auto tile = Instantiate(spawnObj, ObjectRef());
        // Made at scale zero, so the tile stays unseen until Fly lets it grow.
        tile->transform().localScale = {0, 0, 0};
        tile->SetActive(true);
        itemsToDisplayOnReward.Add(tile);
        pui = tile->GetComponent<PutItem_UI>();
    }
    if (!pui) return;
    if (index < pui->icons.Count() && pui->icons[index]) {
        // An empty sprite name leaves the icon with the picture it already has.
        if (!sprite.empty()) pui->icons[index]->SetSprite(sprite);
        pui->icons[index]->ObjectRef()->SetActive(true);
    }
}

void CostumeSetsForRewards::Fly() {
    auto times = FlightTimes(itemsToDisplayOnReward.Count());
    // The loop uses a copy, since each tile takes itself off the member list when its flight ends.
    List<Ref<Object>> tiles = itemsToDisplayOnReward;
    Ref<CostumeSetsForRewards> self(this);
    for (int i = 0; i < tiles.Count(); ++i) {
        Ref<Object> tile = tiles[i];
        if (!tile) continue;
        // Under the other parent a tile no longer depends on this card and can finish its flight
        // after the card is destroyed.
        if (animParent) tile->SetParent(animParent, true);
        const auto& t = times[static_cast<std::size_t>(i)];
        Tween::Scale(tile, 1.0f, 0.15f).SetDelay(t.grow).SetEase(Ease::OutBack);
        Tween::Move(tile, targetPos, 1.25f).SetDelay(t.move).SetEase(Ease::InOutSine);
        Tween::Scale(tile, 0.0f, 0.05f).SetDelay(t.shrink).OnComplete([self, tile] {
            // The card may be gone by the time the tile lands, so only the list update depends on
            // it; the tile is destroyed either way.
            if (self) self->itemsToDisplayOnReward.Remove(tile);
            Destroy(tile);
        });
    }
}

void CostumeSetsForRewards::OnDestroy() {
    // Pieces already on their way under another parent finish their flight and go by themselves.
    iDisposableShowAvatar.Stop();
}

} // namespace Customization::View::Layout
