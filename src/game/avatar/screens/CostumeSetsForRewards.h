#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/avatar/screens/CustomSkinApplier.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class Image;

namespace Customization::View::Layout {

/// One piece of a costume set as a small tile: its thumbnail layers in drawing order, and the hat drawn over a
/// hair thumbnail.
class PutItem_UI : public Component {
public:
    Ref<Image> HeadGearFront;
    List<Ref<Image>> icons;
    AUTHORED(PutItem_UI, HeadGearFront, icons)
};

/// The worn colour of a sub-category (opaque), else the default given as "#rrggbb".
Color StoredPieceColour(PC_SubCategoryEnum sub, const std::string& fallback);
/// Tints the icons at the positions given that the list holds.
void TintIcons(const List<Ref<Image>>& icons, std::initializer_list<int> which, Color colour);
/// The first picture of a piece at its version: the base every thumbnail is named after.
std::string PieceBaseImage(const CustomisationImagesDataScriptableObject& data, const std::string& version);
/// The thumbnail of a piece other than a hairstyle; a piece drawn without a thumbnail of its own shows its first
/// picture, as the screen's tiles do.
std::string PieceThumbnail(const std::string& base);
/// How many layers a hairstyle's thumbnail is drawn in (the "Hair style" icon setting; 0 without it).
int HairThumbnailLayers();
/// The sprite of one layer of a hairstyle's thumbnail, from the layered thumbnails beside the hair's base picture.
/// The head's layer lies under the hair's, so files 0 and 1 change places; without its layered pictures the first
/// layer shows the hair's own first picture.
std::string HairThumbnailLayer(const std::string& base, const std::string& version, int layer);
/// Tints a hairstyle thumbnail's layers in the worn colours: the head's (1 and 2) skin, the hair's (0 and 3) hair.
void TintHairThumbnail(const List<Ref<Image>>& icons);

/// A costume set on a reward or offer card: an avatar dressed in the set, over the background of the set's rarity
/// when asked, and on collection the set's pieces flying one after another from the card to a target.
class CostumeSetsForRewards : public Component {
public:
    /// The pause between the starts of two pieces' flights.
    static constexpr float FlightSpacing = 0.075f;

    Ref<CustomSkinApplier> csView;
    Ref<Object> loader;
    RoutineHandle iDisposableShowAvatar;
    Ref<Object> exclusiveBG, specialBG, regularBG;
    Ref<Object> characterParentForRewards;
    bool isShowBG = false, isFlipX = false;
    int orderInLayer = 0;
    bool isVisible = true;
    /// The template of one piece tile (a `PutItem_UI`).
    Ref<Object> spawnObj;
    std::optional<CustomisationShopResponseData> responseDataFSkin;
    Ref<PutItem_UI> pui;
    List<Ref<Object>> itemsToDisplayOnReward;
    Vec3 targetPos;
    Ref<Object> animParent;

    /// Shows the costume set of `costumeID` ("<set name>/<version>/<text key>") on the card; rarity 1 is
    /// "Regular", 2 "Special", any other "Exclusive". A new call replaces the set and restarts the build.
    void OnShowCostumeSetsAsRewards(const std::string& costumeID, int rarityType, bool isFlipX, int orderInLayer,
                                    bool isVisible, bool showBG);
    /// A copy of the costume view template for offers and rewards under `parent`, or none when it does not load.
    static Ref<CostumeSetsForRewards> Create(const Ref<Object>& parent);
    /// The player's colours again on the dressed avatar, once a set was given.
    void UpdateCharacterOnEnable();
    /// Flies the shown set's pieces to the world position `targetPosRef`, under `parentObj`.
    void ShowCostumePartsInRewardsPage(Vec3 targetPosRef, const Ref<Object>& parentObj);

    /// The rarity's name for its number.
    static std::string RarityName(int rarityType);
    /// The costume record of an id: name, version and text key, in that order, with the rarity's name.
    static CustomisationShopResponseData ParseCostumeId(const std::string& costumeID, int rarityType);

    /// When each piece's flight steps start, in seconds after the fly begins.
    struct PieceFlight {
        float grow, move, shrink, gone;
    };
    static std::vector<PieceFlight> FlightTimes(int pieces);

    AUTHORED(CostumeSetsForRewards, csView, loader, exclusiveBG, specialBG, regularBG, characterParentForRewards,
             spawnObj)

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool pendingShow = false;
    Routine ShowAvatar(bool showBG);
    Routine LoadPieces();
    /// An arriving image for icon `index` of the current tile: icon 0 starts a new tile.
    void PlaceImage(int index, const std::string& sprite);
    void Fly();
};

} // namespace Customization::View::Layout
