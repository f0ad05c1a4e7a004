/*
 * Follows an avatar's look from the saved text to the pictures on its skeleton.
 * BootStrapAvatarSystem keeps the worn items and colours in the preferences,
 * AssetBundleDataHandler turns an item name into image data and slot indexes, and AvatarSkin with
 * AvatarDataApplier puts the pictures and tints on the rig's slots. Expressions, preloading, timer
 * texts and the conversion of old saves are tested beside this. The handler's shared instance, the
 * replacement system and the static hooks outlive a single test, so tests that set them also have
 * to reset them.
 */
#include "base/Json.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/data/YamlData.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarExpressionHandler.h"
#include "game/avatar/AvatarSkin.h"
#include "game/avatar/BootStrapAvatarSystem.h"
#include "game/avatar/CostumePreload.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "support/SourceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using namespace Customization;
using Controller::BootStrapAvatarSystem;
using E = PC_SubCategoryEnum;

// Both callbacks capture the address of this object, so it must stay where it was built: a copy
// would go on reading and counting in the original. The system comes last because its callbacks
// use the two members before it.
struct Prefs {
    GamePrefHandler prefs;
    int saves = 0;
    BootStrapAvatarSystem system{[this] { return &prefs; }, [this] { ++saves; }};
};

TEST(AvatarLook, AFreshSaveWearsTheTwelveDefaultItemsAndWritesThemAtOnce) {
    Prefs p;
    auto items = p.system.GetAppliedCostumeDetails();
    // Backgrounds and costume sets have no default entry, which the loop below checks. A
    // sub-category with nothing on still has its item in the list, so positions stay fixed.
    ASSERT_EQ(items.size(), 12u);
    std::vector<std::string> names;
    for (const auto& item : items) {
        EXPECT_EQ(item.assetBundleVersion, "v1");
        EXPECT_NE(item.subCategoryEnum, E::BackgroundColor);
        EXPECT_NE(item.subCategoryEnum, E::CostumeSets);
        names.push_back(item.appliedCostumeName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"", "S_T_R_7", "", "S_B_R_7", "S_S_R_7", "", "F_H_R_2", "F_E_R_1",
                                               "F_M_R_1", "F_N_R_1", "F_HS_R_1", "F_EB_R_1"}));
    // Twelve defaults cause one save, not twelve.
    EXPECT_EQ(p.saves, 1);
    std::string stored = p.prefs.GetString("pc_avatarData");
    // Pins the stored form: the field order and the sub-category as a number. Players' saves hold
    // this text, so renumbering the enum would change what they wear.
    EXPECT_EQ(stored.substr(0, 80),
              R"([{"subCategoryEnum":1,"appliedCostumeName":"","assetBundleVersion":"v1"},{"subCa)");
    // Read back, the stored list gives the same items; a costume is appended as a thirteenth.
    EXPECT_EQ(p.system.GetAppliedCostumeDetails(), items);
    // No default belongs to CostumeSets, so there is nothing to replace and the list grows from 12
    // to 13.
    p.system.AddAppliedAvatarItemOrReplace(E::CostumeSets, "Chef Set", "v1");
    EXPECT_EQ(p.system.appliedCostumeDetails().size(), 13u);
}

TEST(AvatarLook, AStoredListThatDoesNotReadGivesTheDefaultsWrittenBack) {
    Prefs p;
    p.prefs.SetString("pc_avatarData", "[{not json");
    auto items = p.system.GetAppliedCostumeDetails();
    EXPECT_EQ(items.size(), 12u);
    // Reads the preference and not the system, which shows that the broken text itself has been
    // overwritten.
    EXPECT_EQ(FromJson<std::vector<AvatarItem>>(p.prefs.GetString("pc_avatarData")), items);
}

TEST(AvatarLook, ColoursDefaultReadBackAndFallBackToTheDefaults) {
    Prefs p;
    // Before any item is read the list is empty, so the default colours are not written.
    auto colors = p.system.GetAppliedColorDetails();
    ASSERT_EQ(colors.size(), 5u);
    EXPECT_EQ(colors[0].subCategoryEnum, E::HeadShape);
    EXPECT_EQ(colors[0].slotColor, Color::FromHex("#ffcaae"));
    EXPECT_EQ(colors[4].slotColor, Color::FromHex("#34ddff"));
    EXPECT_FALSE(p.prefs.keyExists("pc_avatarColorData"));

    // Reading the items fills the worn list, and from then on the default colours are stored as
    // well. They are written as eight hex digits with alpha and without the leading sign.
    p.system.GetAppliedCostumeDetails();
    EXPECT_EQ(p.prefs.GetString("pc_avatarColorData").substr(0, 52),
              R"([{"subCategoryEnum":8,"slotColorInString":"FFCAAEFF")");

    // The change must be saved before it is read back, because GetAppliedColorDetails goes by the
    // stored text. The blue of 0.5 is 127.5 of 255 and is rounded up to 128, hex 80.
    p.system.AddAppliedAvatarColor(E::Hairstyle, 1, 0, 0.5f, 1);
    p.system.SaveDressesData();
    colors = p.system.GetAppliedColorDetails();
    EXPECT_EQ(colors[1].slotColor, Color::FromHex("#ff0080"));

    // A stored list or a colour in it that does not read gives the default colours rather than no tint.
    for (const char* broken : {"{nope", R"([{"subCategoryEnum":9,"slotColorInString":"XYZ"}])"}) {
        // The second text is valid JSON with one unreadable colour. That single entry discards the
        // whole stored list: five defaults come back, hair included.
        p.prefs.SetString("pc_avatarColorData", broken);
        colors = p.system.GetAppliedColorDetails();
        ASSERT_EQ(colors.size(), 5u) << broken;
        EXPECT_EQ(colors[1].slotColor, Color::FromHex("#7f3a1e")) << broken;
    }
}

TEST(AvatarLook, ConstantsBuildPathsAndPrefixes) {
    // The flag changes the first letter: with true the prefix starts with C. The letters after it
    // name the sub-category.
    EXPECT_EQ(CustomizationConstants::GetInitialsForCategory(E::Top, false), "S_T");
    EXPECT_EQ(CustomizationConstants::GetInitialsForCategory(E::Hairstyle, true), "C_H");
    EXPECT_EQ(CustomizationConstants::GetInitialsForCategory(E::BackgroundColor, false), "");
    EXPECT_EQ(CustomizationConstants::imagePathSyntax(E::Eye), "face/eye/{assetbundle}/");
    EXPECT_EQ(CustomizationConstants::imagePathSyntax(E::CostumeSets), CustomizationConstants::imagePathSyntax(E::Top));
    // The lookup ignores case, as the three spellings here show.
    EXPECT_EQ(CustomizationConstants::GetCategoryData("Hair"), "face");
    EXPECT_EQ(CustomizationConstants::GetCategoryData("OTHER"), "common");
    EXPECT_EQ(CustomizationConstants::GetCategoryData("top"), "wardrobe");
    // The version folder comes after the sub-category for wardrobe items but before it for common
    // ones, so the two kinds of path cannot be built by one simple join.
    EXPECT_EQ(CustomizationConstants::GetPathData("top/3_1.png", ""), "wardrobe/top/V1/3_1.png");
    EXPECT_EQ(CustomizationConstants::GetPathData("other/bg.png", ""), "common/V1/other/bg.png");
    EXPECT_EQ(AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(E::Top, "S_T_R_7", "v1"),
              "playercustomization/character/wardrobe/top/v1/s_t_r_7.asset");
    // The leading folders shrink to "pc", the extension goes, and slashes and spaces both become
    // underscores. A sprite's file has to carry exactly this name.
    EXPECT_EQ(CustomizationConstants::SpriteNameForKey("playercustomization/character/face/eye/v1/sad eyes.png"),
              "pc_face_eye_v1_sad_eyes");
}

AttachmentData Slots() {
    AttachmentData slots;
    slots.Upperwear = {"TOP BODY", "SLEEVE L", "SLEEVE R"};
    slots.Faces = {"HEAD BASIC", "HEAD BACK"};
    return slots;
}

TEST(AvatarLook, ImageDataGivesOnePicturePerSlotOfItsSubCategory) {
    // The pictures are numbered from 1 in slot order, so index 7 gives 7_1, 7_2 and 7_3 for the
    // three slots. The number comes from the path pattern of the sub-category: the head shape
    // below, with index 2, stays 2.png for both of its slots.
    CustomisationImagesDataScriptableObject top{"S_T_R_7", {{E::Top, "7"}}, {}};
    auto details = top.GetCustomisationImageDetails("v1", Slots());
    ASSERT_EQ(details.size(), 3u);
    EXPECT_EQ(details[0].imageName, "playercustomization/character/wardrobe/top/v1/7_1.png");
    EXPECT_EQ(details[2].imageName, "playercustomization/character/wardrobe/top/v1/7_3.png");
    EXPECT_EQ(details[2].slot, "SLEEVE R");
    EXPECT_FALSE(top.GetRestrictionsData());

    // A pattern without a slot number gives every slot the same picture; a background gives one without a slot.
    CustomisationImagesDataScriptableObject set{
        "Set", {{E::HeadShape, "2"}, {E::BackgroundColor, "bg"}}, {E::HeadGear, E::BackgroundColor, E::Bottom}};
    details = set.GetCustomisationImageDetails("v2", Slots());
    // Two face slots and one background make three pictures. The background's index "bg" does not
    // appear in its path.
    ASSERT_EQ(details.size(), 3u);
    EXPECT_EQ(details[0].imageName, "playercustomization/character/face/head/v2/2.png");
    EXPECT_EQ(details[1].imageName, details[0].imageName);
    EXPECT_EQ(details[2].imageName, "common/v2/other/");
    EXPECT_EQ(details[2].slot, "");
    // Restrictions come back as display names, in list order. The background colour among the
    // three is left out, so two names remain.
    EXPECT_EQ(*set.GetRestrictionsData(), (std::vector<std::string>{"Headgear", "Bottom wear"}));
}

TEST(AvatarLook, SettingsFilesFillTheSlotTables) {
    AssetBundleDataHandler handler;
    std::map<std::string, std::string> files = {
        {"PlayerCustomization/slots_info.json", R"({"glasses":["G"],"hat":["H"],"face":["F"],"hair":["H1","H2"]})"},
        {"PlayerCustomization/cached_slots.json",
         R"({"cachedSlots":[{"slotName":"A","slotIndex":"12"},{"slotName":"B","slotIndex":"3"},
             {"slotName":"A","slotIndex":"5"},{"slotName":"C","slotIndex":"7"}]})"},
        {"PlayerCustomization/mlthumb_settings.json", R"({"layerInfo":[{"subcatName":"Hair style","numLayers":2}]})"},
        {"PlayerCustomization/expressionDataEye.json", R"({"expression":[{"slotName":"SAD EYES"}]})"},
    };
    // Stands in for the game's content. A path that is not in the map counts as a missing file,
    // which is how the lip expressions come to be absent below.
    handler.ReadSettings([&](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    });
    // Indexes are stored as text and read as numbers. The second A, with 5, does not replace the
    // 12.
    EXPECT_EQ(handler.GetCachedSlotIndex("A"), 12);
    EXPECT_EQ(handler.GetCachedSlotIndex("B"), 3);
    // A name given twice stops the reading there.
    EXPECT_EQ(handler.GetCachedSlotIndex("C"), -1);
    // The slot file lacks "apron": the lists before it keep their names, the later ones stay empty.
    EXPECT_EQ(handler.attachmentData().Hairs, (std::vector<std::string>{"H1", "H2"}));
    EXPECT_TRUE(handler.attachmentData().Lowerwear.empty());
    EXPECT_FALSE(handler.attachmentData().isReady);
    // The fixed face lists do not depend on the file.
    EXPECT_EQ(handler.attachmentData().GetAttachmentSlotsFromCatSubCat(E::HeadShape).size(), 44u);
    EXPECT_EQ(handler.attachmentData().GetAttachmentSlotsFromCatSubCat(E::Lips).size(), 12u);
    EXPECT_EQ(handler.attachmentData().GetSlots(AttachmentTypes::NOTHING), handler.attachmentData().EyeWears);
    // The name must match exactly, capitals included: the same words in lower case find nothing.
    ASSERT_NE(handler.GetMultiLayerIconSetting("Hair style"), nullptr);
    EXPECT_EQ(handler.GetMultiLayerIconSetting("hair style"), nullptr);
    ASSERT_NE(handler.GetEyeExpression(), nullptr);
    EXPECT_EQ(handler.GetLipExpression(), nullptr);
}

// The shipped avatar: every slot the settings name is in the rig, at the index the slot cache gives, and every
// default item's image data and pictures are in the build.
TEST(AvatarLook, TheShippedRigSettingsAndDefaultItemsAgree) {
    // Read from the source tree, so this test fails when shipped content drifts apart, even if no
    // code has changed.
    auto rig =
        SkeletonData::FromJson(ParseYaml(testing_support::ReadSourceFile("content/rigs/avatar.rig.yaml")), "rig");
    AssetBundleDataHandler handler;
    handler.ReadSettings([](const std::string& path) -> std::optional<std::string> {
        std::string text = testing_support::ReadSourceFile("content/" + path);
        return text.empty() ? std::nullopt : std::optional(text);
    });
    ASSERT_TRUE(handler.attachmentData().isReady);
    // The slot cache repeats the order of the rig's slots. Inserting a slot in the middle of the
    // rig shifts the index of those behind it, so cached_slots.json has to change together with
    // the rig.
    for (int i = 0; i < rig.slots.Count(); ++i)
        EXPECT_EQ(handler.GetCachedSlotIndex(rig.slots[i].name), i) << rig.slots[i].name;
    const auto& data = handler.attachmentData();
    for (auto* list :
         {&data.EyeWears, &data.HeadGears, &data.Faces, &data.Hairs, &data.Aprons, &data.Nose, &data.Eye, &data.Arms,
          &data.Body, &data.Legs, &data.Eyebrows, &data.Lips, &data.Shoes, &data.Upperwear, &data.Lowerwear}) {
        // Up to nine slots, the picture numbers keep to one digit. A tenth picture would end in
        // "_10", from which the thumbnail path cuts only the "_1".
        EXPECT_LE(list->size(), 9u);
        for (const auto& slot : *list)
            EXPECT_GE(rig.SlotIndex(slot), 0) << slot;
    }
    for (auto value : {E::HeadShape, E::Hairstyle, E::Eye, E::EyeBrows, E::Lips})
        for (const auto& slot : data.GetAttachmentSlotsFromCatSubCat(value))
            EXPECT_GE(rig.SlotIndex(slot), 0) << slot;
    auto svg = [](const std::string& sprite) {
        return std::filesystem::exists(std::string(PANTROVA_SOURCE_DIR) + "/content/art/avatar/" + sprite + ".svg");
    };
    for (const auto& item : CustomizationConstants::defaultCostumeValues()) {
        // An item without a name has no image data to look for, and the background is not read
        // from an asset of this kind.
        if (!*item.name || item.subCategory == E::BackgroundColor) continue;
        auto key = AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(item.subCategory, item.name, "v1");
        std::string text = testing_support::ReadSourceFile("content/" + key);
        // Stops here on a missing asset, since the parse below needs text.
        ASSERT_FALSE(text.empty()) << key;
        auto asset = FromJson<CustomisationImagesDataScriptableObject>(text);
        EXPECT_EQ(asset.costumeName, item.name);
        // Default items hold plain picture numbers. An index with underscores, such as C_T_R_1, is
        // how a costume set names one of its pieces, and that is not a picture.
        for (const auto& config : asset.imageDetailsList)
            EXPECT_EQ(config.imageIndex.find('_'), std::string::npos) << key;
        for (const auto& detail : asset.GetCustomisationImageDetails("v1", data))
            EXPECT_TRUE(svg(CustomizationConstants::SpriteNameForKey(detail.imageName))) << detail.imageName;
    }
    // These two pictures belong to no item, so the loop above does not reach them.
    EXPECT_TRUE(svg(CustomizationConstants::SpriteNameForKey(AssetBundleDataHandler::GetTransparentPath())));
    EXPECT_TRUE(svg(CustomizationConstants::SpriteNameForKey(AssetBundleDataHandler::GetNonePath())));
    // Clips are found by name, and one that the rig lacks gives null.
    for (const char* clip :
         {"Idle_UI", "Idle_Nar", "Succeed", "Fist_Bump", "Interactive_Dress_2", "Interactive_Bottom",
          "Interaction_Apron", "Interaction_Top", "Interactive_Hat", "Interactive_Shoes", "Interaction_Glasses"})
        EXPECT_NE(rig.Clip(clip), nullptr) << clip;
}

} // namespace

namespace {

const char* MiniRig = R"(
bones:
  - { name: root }
  - { name: face, parent: root, y: -100 }
slots:
  - { name: "TOP BODY", bone: root, attachment: "TOP BODY" }
  - { name: "HEAD BASIC", bone: face, attachment: "HEAD BASIC" }
  - { name: "HAIR BASIC FRONT", bone: face, attachment: "HAIR BASIC FRONT" }
  - { name: "GLASSES", bone: face, attachment: "GLASSES" }
  - { name: "EYES BASIC", bone: face, attachment: "EYES BASIC" }
  - { name: "SAD EYES", bone: face, attachment: "SAD EYES" }
skins:
  default:
    "TOP BODY": { "TOP BODY": { sprite: tpl_body, x: 3, y: -4 } }
    "HEAD BASIC": { "HEAD BASIC": tpl_head }
    "HAIR BASIC FRONT": { "HAIR BASIC FRONT": clear }
    "GLASSES": { "GLASSES": clear }
    "EYES BASIC": { "EYES BASIC": { sprite: tpl_eyes, y: 6 } }
    "SAD EYES": { "SAD EYES": clear }
animations:
  Idle_UI: { bones: { face: { rotate: [[0, 0], [1, 5]] } } }
)";

/// An avatar of a four-slot rig with its settings and pictures, dressed through the shared handler.
class AvatarSkinTest : public testing::Test {
protected:
    // The shared handler is reset first, so that nothing from an earlier test remains. Content,
    // sprite lookup and rig must be in place before the object is created, because its components
    // use them when they start.
    AvatarSkinTest() {
        BootStrapAvatarSystem::replacement = &prefs.system;
        auto& handler = AssetBundleDataHandler::Instance();
        handler.ResetCustomisationData();
        files = {
            {"PlayerCustomization/slots_info.json",
             R"({"glasses":["GLASSES"],"hat":[],"face":["HEAD BASIC"],"hair":["HAIR BASIC FRONT"],"apron":[],
                 "nose":[],"eye":[],"arms":[],"body":[],"legs":[],"eyebrows":[],"lips":[],"shoes":[],
                 "upperwear":["TOP BODY"],"lowerwear":[]})"},
            {"PlayerCustomization/cached_slots.json",
             R"({"cachedSlots":[{"slotName":"TOP BODY","slotIndex":"0"},{"slotName":"HEAD BASIC","slotIndex":"1"},
                 {"slotName":"HAIR BASIC FRONT","slotIndex":"2"},{"slotName":"GLASSES","slotIndex":"3"},
                 {"slotName":"EYES BASIC","slotIndex":"4"},{"slotName":"SAD EYES","slotIndex":"5"}]})"},
            {"PlayerCustomization/expressionDataEye.json",
             R"({"expression":[{"slotName":"EYES BASIC"},{"slotName":"SAD EYES"},{"slotName":"NO SUCH SLOT"}]})"},
            {"PlayerCustomization/expressionDataEyeBrows.json", R"({"expression":[]})"},
            {"PlayerCustomization/expressionDataLip.json", R"({"expression":[]})"},
            {"playercustomization/character/wardrobe/top/v1/s_t_r_7.asset",
             R"({"costumeName":"S_T_R_7","imageDetailsList":[{"subCategoryEnumValue":2,"imageIndex":"7"}],
                 "restrictionsList":[6]})"},
            {"playercustomization/character/face/hair/v1/f_h_r_2.asset",
             R"({"costumeName":"F_H_R_2","imageDetailsList":[{"subCategoryEnumValue":9,"imageIndex":"2"}]})"},
        };
        // Captures the fixture, so the destructor has to clear it. It looks in the map at the time
        // of the call, which lets a test add files after construction.
        handler.readContent = [this](const std::string& path) -> std::optional<std::string> {
            auto it = files.find(path);
            return it == files.end() ? std::nullopt : std::optional(it->second);
        };
        // Reports one sprite name as missing and the rest as present.
        handler.hasSprite = [](const std::string& name) { return name != "pc_face_hair_v1_2_9"; };
        AnimationAssets::Put<SkeletonData>(
            AssetBundleDataHandler::AvatarRig,
            MakeShared<const SkeletonData>(SkeletonData::FromJson(ParseYaml(MiniRig), "rig")));
        object = Object::Create("Avatar");
        object->AddComponent<SkeletonAnimation>()->rig = AssetBundleDataHandler::AvatarRig;
        avatar = object->AddComponent<AvatarSkin>();
        applier = object->AddComponent<AvatarDataApplier>();
        // Has to be switched off before the first frame; otherwise the applier would dress the
        // avatar at start and the tests would not begin from the template's pictures.
        applier->isLoadDataAtStart = false;
        Engine::RunFrame(0.1f);
    }
    ~AvatarSkinTest() override {
        // The object goes first, while the handler and the rig it uses are still there. The hooks
        // and the replacement pointer refer to this fixture and must be emptied before its members
        // are destroyed.
        DestroyImmediate(object);
        auto& handler = AssetBundleDataHandler::Instance();
        handler.readContent = {};
        handler.hasSprite = {};
        handler.ResetCustomisationData();
        AnimationAssets::Clear();
        BootStrapAvatarSystem::replacement = nullptr;
    }
    Skeleton& Pose() { return object->GetComponent<SkeletonAnimation>()->Pose(); }
    // Gives the sprite that a slot shows at the moment, and an empty text when it shows no
    // attachment.
    std::string Shown(const char* slot) {
        auto* a = Pose().ShownAttachment(Pose().Data().SlotIndex(slot));
        return a ? a->sprite : "";
    }

    Prefs prefs;
    std::map<std::string, std::string> files;
    Ref<Object> object;
    Ref<AvatarSkin> avatar;
    Ref<AvatarDataApplier> applier;
};

TEST_F(AvatarSkinTest, DressingPutsEachPictureInTheTemplatesPlaceAndBlanksEmptyItems) {
    EXPECT_EQ(Shown("TOP BODY"), "tpl_body");
    int done = 0;
    // Three items and one callback: it reports the end of the whole list, not of single items. The
    // top has a template picture to take its place from, and the hair slot's template is the clear
    // sprite.
    applier->ApplyDressesOnCharacter(
        {{E::Top, "S_T_R_7", "v1"}, {E::Hairstyle, "F_H_R_2", "v1"}, {E::Glasses, "", "v1"}}, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Shown("TOP BODY"), "pc_wardrobe_top_v1_7_1");
    // The clone keeps the template attachment's place.
    EXPECT_EQ(Pose().ShownAttachment(0)->position, (Vec2{3, 4}));
    EXPECT_EQ(Shown("HAIR BASIC FRONT"), "pc_face_hair_v1_2_1");
    // An item with nothing on puts a transparent picture in the slot instead of removing the
    // attachment.
    EXPECT_EQ(Shown("GLASSES"), "pc_common_v1_other_transparent");
    // The top forbids eyewear: it is collected once, for the second pass.
    ASSERT_EQ(avatar->restrictionAvatarItems.size(), 1u);
    EXPECT_EQ(avatar->restrictionAvatarItems[0].appliedCostumeName, "S_T_R_7");

    // An item without image data keeps what its slots showed; the skeleton reading its rig again keeps the look.
    applier->ApplyDressesOnCharacter({{E::Hairstyle, "F_H_R_404", "v1"}});
    EXPECT_EQ(Shown("HAIR BASIC FRONT"), "pc_face_hair_v1_2_1");
    object->GetComponent<SkeletonAnimation>()->Initialize(true);
    avatar->SetColorsForAvatar(true, 0);
    EXPECT_EQ(Shown("TOP BODY"), "pc_wardrobe_top_v1_7_1");
}

// A costume set is worn as an entry of its own beside its pieces: the pieces bring the pictures, and the set's
// data, which names the pieces, is not read as pictures.
TEST_F(AvatarSkinTest, ACostumeSetDressesThroughItsPiecesAlone) {
    // The set's imageIndex is the name of a piece, while the piece's own is the picture number
    // 101. Both files are keyed in lower case because asset paths are built that way.
    files["playercustomization/character/wardrobe/top/v1/set_baker.asset"] =
        R"({"costumeName":"SET_BAKER","imageDetailsList":[{"subCategoryEnumValue":2,"imageIndex":"C_T_R_1"}]})";
    files["playercustomization/character/wardrobe/top/v1/c_t_r_1.asset"] =
        R"({"costumeName":"C_T_R_1","imageDetailsList":[{"subCategoryEnumValue":2,"imageIndex":"101"}]})";
    // Records the sprite names that are looked up. If the set's data were read as pictures, a
    // second name made from C_T_R_1 would be in this list.
    std::vector<std::string> asked;
    AssetBundleDataHandler::Instance().hasSprite = [&](const std::string& name) {
        asked.push_back(name);
        return true;
    };
    avatar->ApplySelectedImageOnAvatar({{E::CostumeSets, "SET_BAKER", "v1"}, {E::Top, "C_T_R_1", "v1"}}, false);
    EXPECT_EQ(asked, std::vector<std::string>{"pc_wardrobe_top_v1_101_1"});
    EXPECT_EQ(Shown("TOP BODY"), "pc_wardrobe_top_v1_101_1");
}

TEST_F(AvatarSkinTest, ColoursTintTheirSlotsAndOutliveTheIdleClip) {
    // Both lists have to be read before a colour is changed: without items the colours are not
    // stored, and the defaults are what give the head its tint below.
    prefs.system.GetAppliedCostumeDetails();
    prefs.system.GetAppliedColorDetails();
    prefs.system.AddAppliedAvatarColor(E::Hairstyle, 1, 0, 0, 1);
    prefs.system.SaveDressesData();
    auto renderer = object->GetComponent<SkeletonAnimation>();
    // The clip turns the face bone and has no colours of its own. The frames let it run over the
    // tints, which have to be there afterwards.
    renderer->SetAnimation(0, "Idle_UI", true);
    avatar->SetColorsForAvatar(true, 0);
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(0.1f);
    // Slot 2 is the hair with the colour just chosen, and slot 1 is the head with its default.
    EXPECT_EQ(Pose().Slots()[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Pose().Slots()[1].color, Color::FromHex("#ffcaae"));
    // Hidden keeps the colours and takes every slot to alpha 0.
    avatar->RepackSkeletonAnimation(false);
    // The pose is read after another frame, so the running clip has had its chance to bring the
    // slots back. Slot 0, which was given no check of its tint above, is hidden like the others.
    Engine::RunFrame(0.1f);
    EXPECT_EQ(Pose().Slots()[2].color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(Pose().Slots()[0].color.a, 0);
}

TEST_F(AvatarSkinTest, PuttingItemsOnSavesTheWornListAtOnce) {
    prefs.system.GetAppliedCostumeDetails();
    int saves = prefs.saves;
    // The flag asks for saving; the costume set test passes false. No image data exists for
    // S_T_R_9, so the worn list is saved whether or not its pictures can be shown.
    avatar->ApplySelectedImageOnAvatar({{E::Top, "S_T_R_9", "v2"}}, true);
    EXPECT_EQ(prefs.saves, saves + 1);
    // A re-dressing with the worn look before anything else saved still wears the new top.
    auto worn = prefs.system.GetAppliedCostumeDetails();
    // Index 1 is where the default top stood: the new item replaces it in place and brings its own
    // version, v2.
    EXPECT_EQ(worn[1], (AvatarItem{E::Top, "S_T_R_9", "v2"}));
    EXPECT_EQ(AvatarSkin::CurrentAppliedSkin, prefs.prefs.GetString("pc_avatarData"));
}

} // namespace

#include "game/avatar/AvatarMigration.h"

namespace {

// Stores families for eyes and eyebrows but none for the lips, then restores them through one
// avatar while a second one of the same rig is present. The worn picture put on the first avatar
// has to win there, while the second, without it, shows the family's.
TEST_F(AvatarSkinTest, StoredExpressionFamiliesAreAllRestoredOnEveryAvatarOfTheRig) {
    GamePrefHandler stored;
    int saves = 0;
    stored.SetString("pc_Applied_Eyes", "African");
    stored.SetString("pc_Applied_EyeBrow", "CHINESE");
    // A worn picture of the avatar's own skin stays over what the template shows.
    avatar->Replace_WithImageSingleSlot("SAD EYES", "item_sad");
    Ref<Object> other = Object::Create("Other avatar");
    other->AddComponent<SkeletonAnimation>()->rig = AssetBundleDataHandler::AvatarRig;
    other->AddComponent<AvatarSkin>();
    other->AddComponent<AvatarDataApplier>()->isLoadDataAtStart = false;
    // Lets the second avatar's components start before the expression is applied.
    Engine::RunFrame(0.1f);

    AvatarExpressionHandler handler([&] { return &stored; }, [&] { ++saves; });
    // The eye list of the fixture also names a slot that the rig does not have; it is passed over
    // and the others are still set.
    handler.AddExpressionForSkeletonAnimation(avatar, std::nullopt, "");
    EXPECT_EQ(Shown("EYES BASIC"), "pc_expression_v1_3_african_eyes_eyes_basic");
    EXPECT_EQ(Shown("SAD EYES"), "item_sad");
    Skeleton& second = other->GetComponent<SkeletonAnimation>()->Pose();
    const auto* shown = second.ShownAttachment(second.Data().SlotIndex("SAD EYES"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->sprite, "pc_expression_v1_3_african_eyes_sad_eyes");
    // Every stored family is read before the first application writes all three back.
    EXPECT_EQ(stored.GetString("pc_Applied_Eyes"), "AFRICAN");
    EXPECT_EQ(stored.GetString("pc_Applied_EyeBrow"), "CHINESE");
    EXPECT_EQ(stored.GetString("pc_Applied_Lip"), "BASIC");
    EXPECT_EQ(handler.FetchAppliedEyeBrowType(), ExpressionTypeCountry::CHINESE);

    // Putting on eyes of a family applies it; an unknown family or another sub-category changes nothing.
    handler.ApplySavedOrDefaultTypeExpression("chinese", "Eye Style");
    EXPECT_EQ(Shown("EYES BASIC"), "pc_expression_v1_2_chinese_eyes_eyes_basic");
    // Taken after the valid change, so the two calls below have to add no save at all.
    int before = saves;
    handler.ApplySavedOrDefaultTypeExpression("purple", "Eye Style");
    handler.ApplySavedOrDefaultTypeExpression("AFRICAN", "Nose");
    EXPECT_EQ(saves, before);
    EXPECT_EQ(stored.GetString("pc_Applied_Eyes"), "CHINESE");
    // The fixture destroys only its own avatar. This one has to go before the destructor clears
    // the rig.
    DestroyImmediate(other);
}

TEST_F(AvatarSkinTest, ThePreloadAnnouncesTheLookOnlyWhenEveryWornItemLoadedOutsideALevel) {
    std::vector<std::function<void()>> checks;
    // Collects the delayed checks instead of waiting, so the test can run them at once and verify
    // the delay of 0.1 seconds on the way.
    CostumePreload::schedule = [&](float seconds, std::function<void()> check) {
        EXPECT_FLOAT_EQ(seconds, 0.1f);
        checks.push_back(std::move(check));
    };
    bool inLevel = false;
    CostumePreload::isInsideLevel = [&] { return inLevel; };
    int announced = 0;
    // Adds the flag itself, so only an announcement made with true raises the count.
    auto listener = AvatarDataApplier::CharacterUpdated.Add([&](bool changed) { announced += changed; });
    auto run = [&] {
        checks.clear();
        // The checks exist only once the download has been started, so they are run afterwards, by
        // hand.
        CostumePreload::DownloadWearItemAssetBundle();
        for (auto& check : checks)
            check();
    };
    // Only the top and the hair have image data here: the rest of the default look never calls back.
    run();
    EXPECT_EQ(announced, 0);
    // Two items with image data and one whose name is only spaces. The blank one has nothing to
    // load and does not hold up the announcement.
    prefs.prefs.SetString("pc_avatarData",
                          R"([{"subCategoryEnum":2,"appliedCostumeName":"S_T_R_7","assetBundleVersion":"v1"},
        {"subCategoryEnum":1,"appliedCostumeName":"  ","assetBundleVersion":"v1"},
        {"subCategoryEnum":9,"appliedCostumeName":"F_H_R_2","assetBundleVersion":"v1"}])");
    // Without the reset the system would go on using the list it has already read, not the text
    // just stored.
    prefs.system.ResetData();
    run();
    EXPECT_EQ(announced, 1);
    inLevel = true;
    run();
    EXPECT_EQ(announced, 1) << "not while a level is played";
    // The listener and both hooks refer to locals of this test, so they must be gone before it
    // ends.
    AvatarDataApplier::CharacterUpdated.Remove(listener);
    CostumePreload::schedule = {};
    CostumePreload::isInsideLevel = {};
}

TEST(AvatarLook, ThumbnailAndTabIconPathsFollowTheItemPictures) {
    // The picture number after the underscore is replaced, so the pictures of one item lead to a
    // single thumbnail.
    EXPECT_EQ(AssetBundleDataHandler::GetImageThumbnailWithNewPath("face/hair/v1/12_2.png"),
              "face/hair/v1/12_thumb.png");
    // "_1" also starts "_10": an item of ten pictures loses its "_1" and keeps the "0".
    EXPECT_EQ(AssetBundleDataHandler::GetImageThumbnailWithNewPath("wardrobe/top/v1/7_10.png"),
              "wardrobe/top/v1/70_thumb.png");
    // The layer is appended to the name, or takes the place of a trailing "_0": 12 and 12_0 both
    // give 12_1.
    EXPECT_EQ(AssetBundleDataHandler::GetImageThumbnailMLPath("1", "a/v1/mlthumbs/12.png"), "a/v1/mlthumbs/12_1.png");
    EXPECT_EQ(AssetBundleDataHandler::GetImageThumbnailMLPath("1", "a/v1/mlthumbs/12_0.png"), "a/v1/mlthumbs/12_1.png");
    EXPECT_EQ(AssetBundleDataHandler::GetLeftTabPath("Store"), "playercustomization/ui/cat/Store.png");
    EXPECT_EQ(AssetBundleDataHandler::GetTopTabPath("Topwear"), "playercustomization/ui/subcat/Topwear.png");
}

TEST(AvatarTimerTexts, DurationsShowTheirLargestUnitsWithTwoDigits) {
    using namespace Helpers::TimerUtility;
    // The duration overload shows at most two units, beginning with the largest that is not zero.
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and only the day and the hour
    // appear.
    EXPECT_EQ(GetFormattedTime(std::chrono::seconds(90)), "01m 30s");
    EXPECT_EQ(GetFormattedTime(std::chrono::seconds(0)), "00s");
    EXPECT_EQ(GetFormattedTime(std::chrono::seconds(90061)), "01d 01h");
    struct Case {
        double seconds;
        const char *full, *pair, *highest, *plain;
    };
    // The overload for plain seconds shows the units from the largest down: 3725 is 1 hour, 2
    // minutes and 5 seconds. The last column has no unit letters, so its meaning shifts with the
    // size: 01:02 is hours and minutes, 00:59 minutes and seconds, and 01:01 for 90000 is a day
    // and an hour.
    for (const Case& c :
         {Case{3725, "01h:02m:05s", "01h : 02m", "01h", "01:02"}, Case{59, "59s", "00m : 59s", "59s", "00:59"},
          Case{90000, "01d:01h:00m:00s", "01d : 01h", "01d", "01:01"}, Case{0.5, "", "", "", ""}}) {
        EXPECT_EQ(GetFormattedTime(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(GetDoubleStringFormattedTime(c.seconds), c.pair) << c.seconds;
        EXPECT_EQ(GetHighestSplittedTime(c.seconds), c.highest) << c.seconds;
        EXPECT_EQ(GetTimeWithoutSuffix(c.seconds), c.plain) << c.seconds;
    }
}

TEST(AvatarExpressions, AFreshSaveRestoresAndStoresNothing) {
    GamePrefHandler stored;
    int saves = 0;
    AvatarExpressionHandler handler([&] { return &stored; }, [&] { ++saves; });
    // With no family passed in and none stored there is nothing to restore, and the defaults are
    // not written either. In the fixture test above, stored families cause all three to be
    // written.
    handler.ApplySavedOrDefaultTypeExpression(std::nullopt, "");
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(stored.GetString("pc_Applied_Eyes"), "");
    // The path keeps capitals and the space in the slot's name. They disappear only when it is
    // turned into a sprite name, as in the fixture test above.
    EXPECT_EQ(
        AvatarExpressionHandler::ExpressionPath(ExpressionTypeCountry::CHINESE, ExpressionTypeFace::EYE, "SAD EYES"),
        "playercustomization/character/Expression/v1/2_Chinese/Eyes/SAD EYES.png");
}

// The old form is a list of slot, picture path and version, separated by semicolons. Conversion
// looks for a known asset whose name fits the folder and the number, then fills up to the twelve
// default sub-categories.
TEST(AvatarMigration, OldWornItemsBecomeTheCurrentListWithDefaultsForTheRest) {
    using namespace Customization;
    const std::vector<std::string> known = {"S_T_R_7", "C_T_E_3", "F_H_S_4"};
    // Text that is already in the current JSON form is not converted.
    EXPECT_EQ(AvatarMigration::MigrationDataDressData(R"([{"subCategoryEnum":2}])", known), "");
    std::string old = "TOP BODY,Top/7.png,v1;HEAD BASIC,head/1.png,v1;TOP SLEEVE,Top/c3.png,v2;"
                      "HAIR BASIC FRONT,hair/4.png,v3;BG,/bg.png,v1;GLASSES,glasses/transparent.png,v1";
    auto items = FromJson<std::vector<AvatarItem>>(AvatarMigration::MigrationDataDressData(old, known));
    // The first top wins over the second; hair is found under its third letter; a head without an asset and every
    // sub-category without an entry take the default; the background is dropped.
    ASSERT_EQ(items.size(), 12u);
    // The folder Top and the number 7 lead to S_T_R_7. A leading c, as in c3, stands for the names
    // beginning with C, but that second top is not used.
    EXPECT_EQ(items[0], (AvatarItem{E::Top, "S_T_R_7", "v1"}));
    // The version is carried over from the old entry, while items filled in from the defaults have
    // v1.
    EXPECT_EQ(items[1], (AvatarItem{E::Hairstyle, "F_H_S_4", "v3"}));
    EXPECT_EQ(items[2], (AvatarItem{E::HeadGear, "", "v1"}));
    // Searched by sub-category, so the test does not depend on where the defaults are placed in
    // the list.
    auto head =
        std::find_if(items.begin(), items.end(), [](const AvatarItem& i) { return i.subCategoryEnum == E::HeadShape; });
    EXPECT_EQ(head->appliedCostumeName, "F_HS_R_1");
    // An unknown folder is an error and throws, unlike an unknown asset in a known folder, which
    // quietly takes the default.
    EXPECT_THROW(AvatarMigration::MigrationDataDressData("HEAD BASIC,attic/1.png,v1", known), std::exception);
}

TEST(AvatarMigration, OldColoursTakeTheFirstEntryOfTheirSlots) {
    using namespace Customization;
    EXPECT_EQ(AvatarMigration::MigrateColorData("[]"), "");
    // Three entries give two colours, and the black of TORSO_01 does not appear. The result
    // follows the sub-categories and not the input, so the head comes first although the eyebrows
    // were listed before it.
    auto colors = FromJson<std::vector<ColorItemForSaving>>(
        AvatarMigration::MigrateColorData("EYEBROWS BASIC,#481505FF;HEAD BASIC,#FFCAAE;TORSO_01,#000000"));
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0].subCategoryEnum, static_cast<int>(E::HeadShape));
    // Only the leading sign is removed. Six digits stay six, and alpha is kept where the old text
    // had it.
    EXPECT_EQ(colors[0].slotColorInString, "FFCAAE");
    EXPECT_EQ(colors[1].subCategoryEnum, static_cast<int>(E::EyeBrows));
    EXPECT_EQ(colors[1].slotColorInString, "481505FF");
}

TEST(AvatarMigration, InPlaceConversionMarksTheServerMigrationDueAndClearsOnFailure) {
    using namespace Customization;
    GamePrefHandler prefs;
    int due = 0;
    prefs.SetString("pc_avatarData", "HEAD BASIC,head/1.png,v1");
    prefs.SetString("pc_avatarColorData", "HEAD BASIC,#FFCAAE");
    // True means that old data was found and dealt with, and the callback marks the server
    // migration as due. The stored text is then in the new form, so the second call finds nothing
    // old, returns false and leaves the count at 1.
    EXPECT_TRUE(AvatarMigration::MigrateCustomizationOldData(prefs, {"F_HS_R_1"}, [&] { ++due; }));
    EXPECT_EQ(due, 1);
    EXPECT_EQ(FromJson<std::vector<AvatarItem>>(prefs.GetString("pc_avatarData")).size(), 12u);
    // Converted once, nothing is left to convert.
    EXPECT_FALSE(AvatarMigration::MigrateCustomizationOldData(prefs, {"F_HS_R_1"}, [&] { ++due; }));
    EXPECT_EQ(due, 1);

    prefs.SetString("pc_avatarData", "HEAD BASIC,attic/1.png,v1");
    // The unknown folder makes the conversion fail, yet the result is still true, because old data
    // was found. Both preferences are cleared, the colours too, although only the items could not
    // be read.
    EXPECT_TRUE(AvatarMigration::MigrateCustomizationOldData(prefs, {}, {}));
    EXPECT_EQ(prefs.GetString("pc_avatarData"), "");
    EXPECT_EQ(prefs.GetString("pc_avatarColorData"), "");
}

} // namespace
