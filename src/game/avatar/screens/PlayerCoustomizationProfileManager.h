#pragma once
#include "engine/scene/Object.h"
#include "game/core/persistence/records/CompletionData.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/store/offers/OfferCountDownItem.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Image;
class Label;

namespace Customization::View::Layout {

/// One restaurant of the profile: its icon and name, the levels completed there, its smiles and one indicator
/// per fame level.
class PlayerCustomisationResturantDetailsView : public Component {
public:
    Ref<Image> icon;
    Ref<Label> resturantName, completedLevels, smilesCount;
    List<Ref<Image>> fameFillIndicator;
    List<Ref<Object>> fameFillTick;
    /// The restaurants' name keys, indexed by world × 4 + cuisine.
    List<std::string> resturantNameLocalisationKey;
    /// The restaurants' icons; entry 0 is not a restaurant, so restaurant i takes entry i + 1.
    Offers::CuisineIconsData cuisineIconData;

    void SetResturantData(int worldId, int cuisineId, int levelId, int smilesData);

    /// The restaurant's number within the whole game.
    static int RestaurantIndex(int world, int cuisine) { return world * 4 + cuisine; }
    /// The fill of each of `count` fame indicators: full below the current level, the progress toward the next
    /// threshold at the current one (empty without fame data, full once every threshold is reached), empty
    /// beyond.
    static std::vector<float> FameFills(int fameLevel, int fame, int requiredFame, int count);

    AUTHORED(PlayerCustomisationResturantDetailsView, icon, resturantName, completedLevels, smilesCount,
             fameFillIndicator, fameFillTick, resturantNameLocalisationKey, cuisineIconData)
};

/// The player's profile: the picture (the social login's, else the avatar), the name with its edit button, the
/// totals of stars and smiles, and a row for each restaurant the player has been to.
class PlayerCoustomizationProfileManager : public Component {
public:
    Ref<Image> userProfilePic;
    Ref<Object> userSelectedAvatar;
    /// The template of one restaurant row and the rows' parent.
    Ref<Object> rowTemplate, resturantScrollViewParent;
    Ref<Label> playerNameText, smiliesCountText, starsCountText;
    std::string entryClip;

    /// A restaurant the player has been to: its place, the levels completed there and its smiles.
    struct Row {
        int world = 0, cuisine = 0, level = 0, smiles = 0;
    };
    /// The rows in stored order, with the smiles of the restaurant's leaderboard record (0 without one).
    static std::vector<Row> Rows(const List<CompletionData>& completion,
                                 const List<SaveSpace::LeaderboardStatus>& leaderboard,
                                 const std::function<std::string(int, int)>& cuisineId);
    /// The totals: every row's smiles, and the levels of the rows that hold one.
    static std::pair<int, int> Totals(const std::vector<Row>& rows);

    /// Opens the name popup; its close shows the stored name again.
    void OpenSaveNamePopup();
    /// Shows the customization screen's avatar again.
    void ShowCharacter();

    AUTHORED(PlayerCoustomizationProfileManager, userProfilePic, userSelectedAvatar, rowTemplate,
             resturantScrollViewParent, playerNameText, smiliesCountText, starsCountText, entryClip)
    FIELD_MARKS(PlayerCoustomizationProfileManager, Sound(entryClip))
    OPERATIONS(PlayerCoustomizationProfileManager, OpenSaveNamePopup, ShowCharacter)

protected:
    void OnEnable() override;

private:
    void ShowPicture();
    void Fill();
    bool filled = false;
};

} // namespace Customization::View::Layout
