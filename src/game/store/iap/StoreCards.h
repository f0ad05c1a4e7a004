#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"

#include <string>

class Label;
class Image;
class Animator;

/// One item with its count: a power-up on a bundle card, or a reward in the purchase reward row.
class PowerUpInApp : public Component {
public:
    Ref<Label> countFromIAP;
    Ref<Image> imageIcon;

    void SetIconAndCount(const std::string& sprite, const std::string& amount);

    AUTHORED(PowerUpInApp, countFromIAP, imageIcon)
};

/// A banner of a store card: shown or hidden, with its text.
struct IapTags {
    Ref<Object> root;
    Ref<Label> displayString;

    void Show(const std::string& text) const;
    void Hide() const;

    RECORD(IapTags, root, displayString)
};

/// The look of one pack size of a section: its icon and how it sits on the card and at the end of the reward
/// screen's fly-in.
struct ProductItemData {
    std::string skelDataAsset;
    Vec2 iconScale{1, 1};
    Vec2 iconFinalScale{1, 1};
    Vec2 _offset;

    /// Puts the icon on the card's image.
    void RefreshIcon(const Ref<Image>& icon) const;

    RECORD(ProductItemData, skelDataAsset, iconScale, iconFinalScale, _offset)
};

namespace UI {
class IAPUiController;
}

/// One product card of the store (or its wheel or continue card): buying, the wheel and the scroll page.
class InAppTab : public Component {
public:
    Ref<Object> powerUpGroup;
    Ref<Label> _cost, _slashedCost, _gemsCount;
    std::string _productID;
    Ref<Image> iconSkel;
    IapTags bestTag, saleTag, discountPercentTag, nameTag, lifeTag;
    List<Ref<PowerUpInApp>> bundlePowerups;
    Ref<Animator> _animator;
    Ref<Object> SpinWheelTooltip;
    Ref<Label> SpinWheelTooltipText;
    Ref<UI::IAPUiController> owner;

    void OnPurchaseClicked();
    void openSpinWheel();
    void onContinue();
    /// The translation of a key; a number other than -1 replaces its "{0}".
    static std::string GetTranslation(const std::string& key, int number);
    void DisableLayoutComponents();
    void Play(const std::string& state);

    AUTHORED(InAppTab, powerUpGroup, _cost, _slashedCost, _gemsCount, iconSkel, bestTag, saleTag, discountPercentTag,
             nameTag, lifeTag, bundlePowerups, _animator, SpinWheelTooltip, SpinWheelTooltipText)
    OPERATIONS(InAppTab, OnPurchaseClicked, openSpinWheel, onContinue)
};
