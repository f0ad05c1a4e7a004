#pragma once
#include "base/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/avatar/screens/AvatarSkin_UI.h"

#include <string>
#include <vector>

namespace Customization::View::Layout {

class PrimaryLayoutView;

/// A row of costume set cards on the customization screen: the store's sets on offer (with price and how long
/// they stay) or the sets the player owns. Each card dresses a small avatar of its own in its set, with the
/// player's face and colours. The row is built the first time it shows and refreshed when it shows again.
class CustomizableAvatarView : public Component {
public:
    /// The parent of the cards, and the template of one.
    Ref<Object> container, avatarTemplate;
    bool initialized = false;
    std::string catName, subCatName;
    /// The catalogue entry the row shows.
    JsonValue costumeShopData;
    AvatarViewType _view = AvatarViewType::AvatarViewStore;
    /// The cards, in the row's order.
    std::vector<Ref<AvatarSkin_UI>> costumeCharacterList;
    Ref<PrimaryLayoutView> primaryLayoutView;
    /// The rarity of the card set up last: "Exclusive", "Special" or "Regular".
    std::string eRarity;

    /// Shows the row: built at the first call (or after FetchWardrobeAgain, or when it was hidden before it was
    /// complete), refreshed afterwards.
    void Init(AvatarViewType view);
    /// The next Init builds the row anew (a set was bought in the store).
    void FetchWardrobeAgain() { initialized = false; }
    /// The glow goes to the card of that set.
    void UpdateSelectedGreenBG(const std::string& selectedItem);
    /// Whether the row's catalogue entry lists the set as bought, or else the device recorded it bought.
    bool IsItemPurachsed(const std::string& itemName) const;
    /// True while the row's cards are still being made.
    bool Building() const { return building; }

    void OnItemDataReceived();
    void CleanAllAvatars();
    /// Makes the cards one by one, a frame apart, each waiting for its small avatar to be dressed.
    Routine CreateAvatarSkinsOpitmized();
    /// Shown again: bought store cards go, the others take the player's colours and ticks again, and their faces
    /// when the player changed the face.
    void UpdateAvatarData();
    void UpdateAvatarColorsOnInit(const Ref<AvatarSkin_UI>& card);
    void SetRarityValue(const std::string& rarityData, const Ref<AvatarSkin_UI>& card, const std::string& name);

    AUTHORED(CustomizableAvatarView, container, avatarTemplate, primaryLayoutView)

private:
    Routine SetUpCard(Ref<AvatarSkin_UI> card, JsonValue item, int order);
    RoutineHandle buildRoutine;
    bool building = false;
    /// The face changed while the other row showed: this row's small avatars take it at the next showing.
    bool facePending = false;
};

} // namespace Customization::View::Layout
