/*
 * Fills a dialog with one tile for each piece of a costume set and lets the player put the set on.
 * Show takes the set's data from the applier, clears the previous tiles and starts LoadAndShow,
 * which loads the pieces one after another across frames. It hands each picture to PlaceImage, and
 * the two share pui, the tile being filled: index 0 creates it, and other indices add to it.
 * ApplySkin and CloseDialog both end in Hide.
 */
#include "game/avatar/screens/PutOnDialog_View.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/CustomizationConstants.h"
#include "game/avatar/screens/CostumeSetsForRewards.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

REGISTER(Customization::View::Layout::PutOnDialog_View)

namespace Customization::View::Layout {

/// The hat in front of a hair piece's thumbnail.
constexpr int HatIcon = -1;

void PutOnDialog_View::Awake() {
    current = this;
    if (itemParent) itemParent->SetActive(false);
}

void PutOnDialog_View::OnDisable() {
    loadRoutine.Stop();
}

void PutOnDialog_View::OnDestroy() {
    // Another dialog may have taken over current in its Awake, and that one must stay registered.
    if (current == this) current = nullptr;
}

std::string PutOnDialog_View::Title(const std::string& translatedTitle, const std::string& costumeName) {
    return "<color=#CC463D>" + translatedTitle + "</color> <color=#E76049>" + costumeName + " </color>";
}

void PutOnDialog_View::ApplyListScrolling(int pieceCount) {
    // Each set decides for itself, so a set of 4 after one of 3 scrolls again.
    bool scrolls = pieceCount > 3;
    if (SliderView) SliderView->SetActive(scrolls);
    if (scroll) scroll->horizontal = scrolls;
    if (SliderBgImage) SliderBgImage->SetEnabled(scrolls);
}

void PutOnDialog_View::Show(const Ref<CustomSkinApplier>& customSkinApplier, const std::string& costumeName) {
    skinApplier = customSkinApplier;
    if (skinApplier) responseData = skinApplier->responseData;
    if (dialog) dialog->SetActive(true);
    if (itemParent) itemParent->SetActive(false);
    if (titleText)
        titleText->SetText(
            Title(LocalizationManager::GetTranslation(CustomizationConstants::CostumePurchasedPopupTitle, "Common_UI"),
                  costumeName));
    for (const auto& item : _items)
        if (item) DestroyImmediate(item);
    _items.clear();
    // The tiles are gone, so pui must not keep pointing into one of them.
    pui = {};
    // A load still running for the previous set would otherwise go on adding its tiles to the new
    // list.
    loadRoutine.Stop();
    loadRoutine = StartRoutine(LoadAndShow());
}

Routine PutOnDialog_View::LoadAndShow() {
    auto& handler = AssetBundleDataHandler::Instance();
    const std::string name = responseData.name;
    // The field serves as the version in the asset paths, and an empty one falls back to "v1".
    const std::string version = responseData.assestBundleUrl.empty() ? "v1" : responseData.assestBundleUrl;
    auto set = handler.LoadImageData(
        AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(PC_SubCategoryEnum::CostumeSets, name, version));
    co_await WaitFrame();
    if (!set) co_return;
    // Counts the pieces the set lists, not the tiles built: a set of 5 scrolls even if loading
    // ends after 2.
    ApplyListScrolling(static_cast<int>(set->imageDetailsList.size()));
    for (const auto& piece : set->imageDetailsList) {
        auto data = handler.LoadImageData(AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
            piece.subCategoryEnumValue, piece.imageIndex, version));
        co_await WaitFrame();
        // A piece that does not load, or has no pictures, ends the list there; its tiles so far stay.
        if (!data) co_return;
        auto details = data->GetCustomisationImageDetails(version, handler.attachmentData());
        if (details.empty()) co_return;
        std::string base = details.front().imageName;
        // PlaceImage leaves pui alone when it cannot create a tile. Without this reset, the later
        // layers of this piece would land on the previous piece's tile.
        pui = {};
        if (piece.subCategoryEnumValue == PC_SubCategoryEnum::Hairstyle) {
            const int count = HairThumbnailLayers();
            for (int i = 0; i < count; ++i) {
                // With 3 layers, i = 0 creates the tile and fills icons[0], then 1 and 2 fill
                // icons[1] and icons[2] of that same tile.
                PlaceImage(i, HairThumbnailLayer(base, version, i));
                if (pui) TintHairThumbnail(pui->icons);
                co_await WaitFrame();
            }
            for (const auto& detail : details)
                if (detail.slot == "Hat_01") {
                    PlaceImage(HatIcon, handler.LoadSprite(detail.imageName));
                    break;
                }
        } else {
            PlaceImage(0, PieceThumbnail(base));
        }
    }
}

void PutOnDialog_View::PlaceImage(int index, const std::string& sprite) {
    if (index == 0) {
        if (!itemParent || !contentContainer) return;
        auto tile = Instantiate(itemParent, contentContainer);
        if (!tile) return;
        tile->transform().localScale = {1, 1, 1};
        tile->SetActive(true);
        _items.Add(tile);
        pui = tile->GetComponent<PutItem_UI>();
    }
    if (!pui) return;
    // An index beyond the tile's icons yields an empty reference, so a surplus layer is dropped
    // below.
    Ref<Image> image = index == HatIcon                           ? pui->HeadGearFront
                       : index >= 0 && index < pui->icons.Count() ? pui->icons[index]
                                                                  : Ref<Image>();
    if (!image) return;
    // A picture that did not load leaves its image empty.
    if (!sprite.empty()) image->SetSprite(sprite);
    image->ObjectRef()->SetActive(true);
}

void PutOnDialog_View::ApplySkin() {
    if (skinApplier) skinApplier->CALL_ApplyThisSkin();
    Hide();
    // Runs last, so the listener finds the dialog already hidden.
    if (onApplied) onApplied();
}

void PutOnDialog_View::CloseDialog() {
    if (auto* audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    Hide();
}

void PutOnDialog_View::Hide() {
    if (dialog) dialog->SetActive(false);
}

bool PutOnDialog_View::IsVisible() const {
    // Also false while a parent of the dialog is inactive, even if the dialog itself was never
    // hidden.
    return dialog && dialog->ActiveInHierarchy();
}

} // namespace Customization::View::Layout
