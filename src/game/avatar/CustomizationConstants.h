#pragma once
#include "base/Maths.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Customization {

/// A sub-category of the avatar's catalogue; stored and sent as its number.
enum class PC_SubCategoryEnum {
    CostumeSets = 0,
    HeadGear = 1,
    Top = 2,
    Apron = 3,
    Bottom = 4,
    Shoes = 5,
    Glasses = 6,
    BackgroundColor = 7,
    HeadShape = 8,
    Hairstyle = 9,
    Eye = 10,
    EyeBrows = 11,
    Lips = 12,
    Nose = 13,
};

/// The shared vocabulary of the avatar: names, defaults, image path patterns, colours and animations.
namespace CustomizationConstants {

inline constexpr int SubCategoryCount = 14;

/// The member name of a value ("Top"), or its number for one outside the enumeration.
std::string EnumName(PC_SubCategoryEnum value);
/// The sub-category's name as the catalogue writes it ("Topwear", "Bottom wear", "Hair style").
const std::string& CategoryNamesBasedOnSubCategoryType(PC_SubCategoryEnum value);
/// The value whose catalogue name is exactly `name`; false when none is.
bool SubCategoryFromName(std::string_view name, PC_SubCategoryEnum& value);
/// The folder pattern of a sub-category's images, lower case, "{assetbundle}" standing for the version folder.
const std::string& imagePathSyntax(PC_SubCategoryEnum value);
/// The file pattern of an item's images: "{v}" the image index, "{x}" the slot number from 1.
const std::string& imagePathSuffix(PC_SubCategoryEnum value);
const std::string& subCatInitials(PC_SubCategoryEnum value);

struct DefaultItem {
    PC_SubCategoryEnum subCategory;
    const char* name;
};
/// What the avatar wears when the player chose nothing, in order; an empty name wears nothing.
const std::vector<DefaultItem>& defaultCostumeValues();
struct DefaultColor {
    PC_SubCategoryEnum subCategory;
    const char* color;
};
/// The colours of a fresh avatar, in order.
const std::vector<DefaultColor>& defaultColors();

/// The prefix of old item names of a sub-category ("S_T" for a top); empty, with an error logged, for a
/// sub-category that has none.
std::string GetInitialsForCategory(PC_SubCategoryEnum subCat, bool isCostume);
/// "face", "common" or "wardrobe" for the first folder of an image path.
std::string GetCategoryData(std::string_view pathBase);
std::string GetPathData(std::string_view imgPath, std::string assetPath);
std::string GetDownloadPath(std::string_view assetName, std::string_view assetBundle, PC_SubCategoryEnum value);

inline const std::string CachedSlotsJsonName = "cached_slots.json";
inline const std::string SlotsInfoJsonName = "slots_info.json";
inline const std::string MLayerSettingsJsonName = "mlthumb_settings.json";
inline const std::string Exp_Eye_JsonName = "expressionDataEye.json";
inline const std::string Exp_EyeBrow_JsonName = "expressionDataEyeBrows.json";
inline const std::string Exp_Lip_JsonName = "expressionDataLip.json";
/// The folder of the avatar's setting files in the read-only data folder.
inline const std::string SettingsFolder = "PlayerCustomization/";
/// The folders of the slot cache, the expression files and the thumbnail settings, in the read-only content.
inline const std::string CachedSlotsJsonPath = SettingsFolder;
inline const std::string ExpressionJsonPath = SettingsFolder;
inline const std::string MLayerSettingsJsonPath = SettingsFolder;
inline const std::string NoneImageName = "common/v1/none.png";
inline const std::string TransparentImage = "common/v1/other/transparent.png";
inline const std::string AssetBundleSpriteBasePath = "playercustomization/character/";
inline const std::string AssetBundleUIImagePath = "playercustomization/ui/";
inline const std::string DefaultAssetBundleVersionData = "v1";
inline const std::string Expression_basic = "Expression/1_Basic/";
inline const std::string Expression_chinese = "Expression/2_Chinese/";
inline const std::string Expression_african = "Expression/3_African/";
inline const std::string Expression_Eye = "Eyes";
inline const std::string Expression_Eyebrow = "Eyebrow";
inline const std::string Expression_Lip = "Lips";
inline const std::string HairThumbFirstSlotName = "HAIR BASIC FRONT";

inline const std::string DefaultSkinColor = "#ffcaae";
inline const std::string DefaultHairColor = "#7f3a1e";
inline const std::string DefaultEyesColor = "#34ddff";
inline const std::string DefaultEyeBrowColor = "#481505";
inline const std::string DefaultLipsColor = "#fe5b7b";

inline const std::string CostumePurchasedPopupTitle = "Customization_Costume_Purchase_InfoTitle_qel";
inline const std::string NoAvailableCostumeText = "Customization_Store_No_Costume_Avail_qel";
/// Said by the wardrobe's outfit row while the player owns no outfit.
inline const std::string NoOwnedCostumeText = "Customization_Wardrobe_No_Costume_qel";
inline const std::string OnboardingLaunchInfoText = "FTUE_Customization_01_qel";
inline const std::string AfterMarketUnlockCostumeFTUE_1 = "FTUE_Customization_AfterMarket_01_qel";
inline const std::string AfterMarketUnlockCostumeFTUE_2 = "FTUE_Customization_AfterMarket_02_qel";
inline const std::string Player_Idle = "Idle_UI";
inline const std::string Player_Idle_Nar = "Idle_Nar";
inline const std::string AnimNameHappy = "Succeed";
inline const std::string AnimNameFistBump = "Fist_Bump";
inline const std::string AnimNameDress = "Interactive_Dress_2";
inline const std::string AnimNameApron = "Interaction_Apron";
inline const std::string AnimNameTop = "Interaction_Top";
inline const std::string AnimNameBottom = "Interactive_Bottom";
inline const std::string AnimNameHat = "Interactive_Hat";
inline const std::string AnimNameShoes = "Interactive_Shoes";
inline const std::string AnimNameEyewear = "Interaction_Glasses";

inline const std::string FaceExpressionBasicID = "Basic";
inline const std::string FaceExpressionChineseID = "Chinese";
inline const std::string FaceExpressionAfricanID = "African";

inline const std::string pc_colorCodesPref = "cust_CC";
inline const std::string pc_layOutPref = "cust_Layout";
inline const std::string pc_defaultPref = "cust_Default";

/// Where the customization screen puts the avatar (local position and scale): close up for the face tabs and whole
/// for the others, both in the stage's window from its centre, and in the background card's window for the
/// background tab. The screen sets the face and other values from its own settings when it opens.
inline Vec3 CharacterPositionForFaceCategory{0, -545, 0}, CharacterScaleForFaceCategory{1.8f, 1.8f, 1};
inline Vec3 CharacterPositionForOtherCategories{0, -310, 0}, CharacterScaleForOtherCategories{1.25f, 1.25f, 1};
inline Vec3 CharacterPositionForAvatarCat{0, -380, 0}, CharacterScaleForAvatarCat{1.4f, 1.4f, 1};

/// The image folder names of the older avatar data and their sub-categories.
const std::map<std::string, PC_SubCategoryEnum>& folderMapping();
/// The platform name of the content-network folders.
std::string GetPlatformConstant();
/// The content-network folder of the avatar's downloadable pictures.
std::string ServerAssetBundlePath();

/// Runs while the first-run avatar onboarding shows the customization screen.
inline bool IsOnBoardingPaying = false;
inline bool isNewUser = false;
inline bool IsOnboarding = true;

/// The sprite that the content build makes of the image at a content key
/// ("playercustomization/character/face/nose/v1/f_n_r_1.png" is the sprite pc_face_nose_v1_f_n_r_1).
std::string SpriteNameForKey(std::string_view key);

} // namespace CustomizationConstants
} // namespace Customization
