/*
 * Holds the authored parts of a list card, the item state copied in by Init and the callbacks
 * through which taps leave the card. Init has to come before any tap, since the listeners rely on
 * the stored id, kind and index. Later changes of status go through SetStatus, which redraws the
 * buttons.
 */
#pragma once
#include "engine/scene/Object.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <functional>
#include <string>

class Image;
class Label;

namespace UI {

/// One card of the decor tab's list: the item's picture, name, fame and price or video progress, and the button
/// its state calls for. The first tap on any of its buttons previews the item in the restaurant; a second tap on
/// the previewed item acts (buy, watch a video, use it, hang it).
class DecorScrollItemController : public Component {
public:
    // References set in the scene. The card tests them before use, so a layout may leave parts
    // out; buy is passed to the wobble callback as it is.
    Ref<Label> itemName;
    Ref<Image> icon;
    Ref<Image> costTypeIcon;
    Ref<Image> progressBar;
    Ref<Image> background;
    Ref<Label> _buyPrice;
    Ref<Object> fameBG;
    Ref<Label> fameText;
    Ref<Label> _adWatchProgress;
    Ref<Label> unlocksAtText;
    Ref<Object> installed;
    Ref<Object> buy;
    Ref<Object> install;
    Ref<Object> unlocksAt;
    Ref<Object> adWatch;
    Ref<Object> apply;
    Ref<Object> remove;
    // A locked card takes the locked background whether it is selected or not.
    std::string OnSelectBackGround = "list_row";
    std::string OnDeselectBackGround = "list_row";
    std::string OnLockedBackGround = "list_row";
    std::string coinSprite = "icon_coin";
    std::string gemSprite = "icon_gem";
    std::string bankNoteSprite = "icon_coin";
    Color unlockedColor = Color::FromHex("#4A2638");
    Color lockedColor = Color::FromHex("#9A8088");

    // Each callback may stay empty, because the card tests it before calling. The first int is the
    // card's index, except in wobble.
    struct Callbacks {
        std::function<void(int)> select;
        std::function<void(int, const std::string&)> ads;
        std::function<void(int)> preview;
        std::function<void(int)> buy;
        std::function<void(int)> install;
        std::function<void(int)> apply;
        // Coin, bank note and gem amounts, then the buy button.
        std::function<void(int, int, int, const Ref<Object>&)> wobble;
    };
    void Init(int index, const DecorUpgrade& item, int adsWatched, Callbacks callbacks);
    // Also takes the number of videos watched, so the progress is redrawn together with the
    // status.
    void SetStatus(DecorStatus status, int adsWatched);
    void PlayWobble();
    const std::string& GetItemID() const { return _itemID; }
    DecorStatus Status() const { return status; }
    INVENTORYTYPE InventoryType() const { return inventoryType; }
    int Index() const { return index; }
    void ToggleApplyButton(bool flag);
    // Acts only on unlocked cards whose item is bought or installed.
    void ToggleInstalledButton(bool flag);
    void SetSelected();
    void SetUnselected();

    void ButtonListener();
    void ImageClickListener();
    void BuyButtonListener();
    void AdsButtonClicked();
    void InstallButtonListener();
    void ApplyButtonListener();

    AUTHORED(DecorScrollItemController, itemName, icon, costTypeIcon, progressBar, background, _buyPrice, fameBG,
             fameText, _adWatchProgress, unlocksAtText, installed, buy, install, unlocksAt, adWatch, apply, remove,
             OnSelectBackGround, OnDeselectBackGround, OnLockedBackGround, coinSprite, gemSprite, bankNoteSprite,
             unlockedColor, lockedColor)
    FIELD_MARKS(DecorScrollItemController, Sprite(OnSelectBackGround), Sprite(OnDeselectBackGround),
                Sprite(OnLockedBackGround), Sprite(coinSprite), Sprite(gemSprite), Sprite(bankNoteSprite))
    OPERATIONS(DecorScrollItemController, ButtonListener, ImageClickListener, BuyButtonListener, AdsButtonClicked,
               InstallButtonListener, ApplyButtonListener)

private:
    void ShowState();
    // Compares item ids, not list positions.
    bool Previewed() const;
    void Preview();

    // Position in the list; 0 is treated specially by the remove button.
    int index = 0;
    DecorStatus status = DecorStatus::NotBought;
    INVENTORYTYPE inventoryType = INVENTORYTYPE::NA;
    bool _ifLocked = false;
    int _unlockLevel = 0;
    bool _ifAd = false;
    int _currentAdCount = 0;
    int _totalAdCount = 0;
    std::string _itemID;
    // Price per currency, set by Init; a currency missing from the price stays 0.
    int tempCoin = 0;
    int tempGem = 0;
    int tempBankNote = 0;
    Callbacks callbacks;
};

} // namespace UI
