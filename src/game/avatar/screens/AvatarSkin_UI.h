#pragma once
#include "base/Json.h"
#include "engine/scene/Object.h"

#include <optional>
#include <string>

class Image;
class Label;

namespace Customization::View::Layout {

class CustomSkinApplier;
class PrimaryLayoutView;

/// Which costume row a card belongs to.
enum class AvatarViewType { AvatarViewStore = 0, AvatarViewWardrobe = 1 };

/// A costume set's card in a row of the customization screen: its rarity over the rarity's background, its own
/// small avatar dressed in the set (by its controller), the set's name, and its price (store) or put on
/// (wardrobe); a badge while the set is new, a tick while the player wears the whole set, a glow on the card tried
/// last. It buys the set and keeps the screen's new-item counts up to date.
class AvatarSkin_UI : public Component {
public:
    /// A price: the currency ("GEM", "BANK NOTE" or "BANK_NOTE") and the amount.
    struct Economy {
        std::string currencyType;
        int currencyAmount = 0;
    };

    /// The card's controller: it dresses the small avatar and tries or puts the set on.
    Ref<CustomSkinApplier> csView;
    std::string itemName, itemId;
    std::string assetBundleUrl = "V1";
    /// The set's catalogue entry.
    JsonValue responseData;
    AvatarViewType viewType = AvatarViewType::AvatarViewStore;
    Ref<Object> ButtonApply, ButtonBuy, BuyLoading, timerObj, greenTick;
    bool isPurchased = false;
    Ref<PrimaryLayoutView> primaryLayoutView;
    std::optional<Economy> economy;
    /// The price on the buy button: its currency's icon and the amount.
    Ref<Image> priceIcon;
    Ref<Label> priceAmount;
    /// Shown while the small avatar is being dressed.
    Ref<Object> loader;
    /// The small avatar.
    Ref<Object> smallAvatar;
    /// The rarity's background, its name, and the set's name.
    Ref<Image> rarityBg;
    Ref<Label> rarityType, costumeNameLabel;
    Ref<Object> NewItemNotification, selectedGreenMark;
    /// The set's name as the card shows it.
    std::string CostumeName;

    bool IsNewItem() const { return isNewItem; }
    /// Also shows or hides the badge.
    void IsNewItem(bool value);

    /// Ready for another set: not bought, the buy button taking taps, nothing loading.
    void Reset();
    /// The rarity's background and name; the card's title is the translation of `name`.
    void ApplyExclusive(const std::string& name, const std::string& type);
    void ApplySpecial(const std::string& name, const std::string& type);
    void ApplyNormal(const std::string& name, const std::string& type);
    /// The text of a key of the common texts; "" for an empty or blank key.
    static std::string GetTranslation(const std::string& key);

    /// The buy button: the price is charged (or more currency offered), then the purchase recorded.
    void OnBuy();
    void OnBuyItemCostDebited(bool status);
    void CallBuyItemAPI();
    void OnBuyItemResponseReceived();

    /// The set counts as seen: its badge and the tabs' counts go down.
    void UpdateNewItemsCount();
    /// The row's glow moves to this card.
    void UpdateGreenSelector();
    void ShowSelection();
    void ShowDeSelection();
    /// The tick shows when every piece of the set is worn.
    void CheckForEnablingGreenTickIconOnStart();
    /// Whether every piece of the set is worn (a set without pieces counts as worn).
    static bool AllPiecesWorn(const std::string& setName, const std::string& version);

    AUTHORED(AvatarSkin_UI, csView, ButtonApply, ButtonBuy, BuyLoading, timerObj, greenTick, priceIcon, priceAmount,
             loader, smallAvatar, rarityBg, rarityType, costumeNameLabel, NewItemNotification, selectedGreenMark)

protected:
    void Awake() override;

private:
    void ApplyRarity(const std::string& frame, const std::string& name, const std::string& type);
    bool isNewItem = false;
};

} // namespace Customization::View::Layout
