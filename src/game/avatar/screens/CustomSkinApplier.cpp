#include "game/avatar/screens/CustomSkinApplier.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarSkin.h"
#include "game/avatar/BootStrapAvatarSystem.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <algorithm>
#include <cctype>

REGISTER(Customization::View::Layout::CustomSkinApplier)

namespace Customization::View::Layout {

namespace {

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

const std::vector<CustomisationImageConfiguration>& CustomSkinApplier::Pieces() const {
    static const std::vector<CustomisationImageConfiguration> none;
    return dataScriptableObject ? dataScriptableObject->imageDetailsList : none;
}

Routine CustomSkinApplier::ApplyDataSkeletonAnimationSkinData(bool, int orderInLayer, bool isVisible) {
    visibility = isVisible;
    orderLayer = orderInLayer;
    loading = false;
    auto& handler = AssetBundleDataHandler::Instance();
    const std::string version = responseData.assestBundleUrl;
    auto set = handler.LoadImageData(AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
        PC_SubCategoryEnum::CostumeSets, responseData.name, version));
    co_await WaitFrame();
    if (!set) {
        QelDebug::LogError("Download data failed :" + responseData.name);
        co_return;
    }
    dataScriptableObject = *set;
    for (const auto& piece : set->imageDetailsList) {
        std::string address = AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(piece.subCategoryEnumValue,
                                                                                        piece.imageIndex, version);
        auto data = handler.LoadImageData(address);
        // A piece that does not load leaves the small avatar undressed.
        if (!data) co_return;
        custImagesDataList[Lowered(address)] = *data;
    }
    std::vector<AvatarItem> items;
    for (const auto& piece : set->imageDetailsList) {
        template_.push_back(piece.subCategoryEnumValue);
        items.push_back({piece.subCategoryEnumValue, piece.imageIndex, version});
    }
    loading = true;
    ThumbCostumeFaceDataUpdate(false, &items);
    Ref<CustomSkinApplier> self(this);
    if (targetSkelAnim) {
        Ref<AvatarSkin> avatar = targetSkelAnim;
        avatar->ApplySelectedImageOnAvatar(items, false, [self, avatar, orderInLayer, isVisible] {
            if (auto renderer = avatar->GetComponent<SkeletonRenderer>()) renderer->sortingOrder = orderInLayer;
            avatar->RepackSkeletonAnimation(isVisible);
            if (self) self->loading = false;
        });
    } else {
        loading = false;
    }
    co_await WaitWhile([self] { return self && self->loading; });
}

void CustomSkinApplier::ThumbCostumeFaceDataUpdate(bool repack, std::vector<AvatarItem>* avatarItems) {
    std::vector<AvatarItem> own;
    std::vector<AvatarItem>& list = avatarItems ? *avatarItems : own;
    auto applied = Controller::BootStrapAvatarSystem::Instance().GetAppliedCostumeDetails();
    auto add = [&](PC_SubCategoryEnum sub) {
        for (const auto& item : applied)
            if (item.subCategoryEnum == sub) {
                SkeletonViewUpdate(item, list);
                return;
            }
    };
    if (std::find(template_.begin(), template_.end(), PC_SubCategoryEnum::Hairstyle) == template_.end())
        add(PC_SubCategoryEnum::Hairstyle);
    for (auto sub :
         {PC_SubCategoryEnum::Nose, PC_SubCategoryEnum::Eye, PC_SubCategoryEnum::EyeBrows, PC_SubCategoryEnum::Lips})
        add(sub);
    if (!repack || !targetSkelAnim) return;
    Ref<AvatarSkin> avatar = targetSkelAnim;
    int order = orderLayer;
    bool visible = visibility;
    avatar->ApplySelectedImageOnAvatar(list, false, [avatar, order, visible] {
        if (auto renderer = avatar->GetComponent<SkeletonRenderer>()) renderer->sortingOrder = order;
        avatar->RepackSkeletonAnimation(visible);
    });
}

void CustomSkinApplier::SkeletonViewUpdate(const AvatarItem& item, std::vector<AvatarItem>& avatarItems) const {
    avatarItems.push_back(item);
}

void CustomSkinApplier::ApplyColorsBasedOnEnum() {
    if (targetSkelAnim) targetSkelAnim->RepackSkeletonAnimation(true);
}

bool CustomSkinApplier::HasFirstEmptyItem(const JsonValue* catalogue) {
    if (!catalogue || !catalogue->IsObject()) return false;
    const JsonValue* items = catalogue->Find("responseData");
    if (!items || !items->IsArray() || items->Items().empty()) return false;
    const JsonValue& first = items->Items().front();
    const JsonValue* name = first.IsObject() ? first.Find("name") : nullptr;
    return name && name->IsString() && Lowered(name->AsString()) == "none";
}

void CustomSkinApplier::GetBannedIdsList(const std::string& itemName, const std::string& assetUrl,
                                         PC_SubCategoryEnum subCategory,
                                         const std::function<void(std::optional<std::vector<std::string>>)>& callback) {
    if (!callback) return;
    if (Lowered(itemName) == "none") {
        callback(std::vector<std::string>());
        return;
    }
    auto data = AssetBundleDataHandler::Instance().LoadImageData(
        AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(subCategory, itemName, assetUrl));
    if (!data) {
        callback(std::vector<std::string>());
        return;
    }
    callback(data->GetRestrictionsData());
}

} // namespace Customization::View::Layout
