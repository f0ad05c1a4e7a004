/*
 * Fills one card from an item, shows the button that its status calls for and turns taps into
 * callbacks. Init stores the item's data and calls SetStatus, which hides the buttons, lets
 * ShowState bring up the fitting one and then triggers the wobble callback. The id of the
 * previewed item is kept in the data provider and shared by the cards; it decides whether a tap
 * previews or acts. The card itself buys and installs nothing, it hands its index to the
 * callbacks.
 */
#include "game/upgrades/decor/DecorScrollItemController.h"

#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"

REGISTER(UI::DecorScrollItemController)

namespace UI {

namespace {

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// Returns a reference so that callers can also write the id. Without a data provider the static
// string takes its place, and the cards still share one value.
std::string& Previewing() {
    static std::string none;
    auto* facade = DataProvider::instance.TryGet();
    return facade ? facade->decorItemInPreview : none;
}

} // namespace

void DecorScrollItemController::Init(int index_, const DecorUpgrade& item, int adsWatched, Callbacks callbacks_) {
    index = index_;
    if (itemName) itemName->SetText(LocalizationManager::GetTranslation(item.nameKey, "Common_UI"));
    if (icon && !item.icon.empty()) icon->SetSprite(item.icon);
    if (fameText) fameText->SetText("+" + std::to_string(item.fame));
    _unlockLevel = item.unlockAtLevel;
    status = item.decorStatus;
    _ifLocked = item.ifLocked;
    // Callbacks have to be stored before SetStatus below, which calls the wobble callback.
    callbacks = std::move(callbacks_);
    _ifAd = item.ifAd;
    _itemID = item.itemID;
    _currentAdCount = adsWatched;
    _totalAdCount = item.adCount;
    inventoryType = item.inventoryType;
    if (item.fame == 0) Show(fameBG, false);
    // The label shows the last priced entry; the affordability check takes every currency.
    tempCoin = tempGem = tempBankNote = 0;
    std::string price = LocalizationManager::GetTranslation("UpgradeScreen_Free", "Common_UI");
    // With 300 world coins followed by 5 gems, tempCoin is 300 and tempGem 5, while the label
    // shows "5" with the gem icon. An empty list leaves the translated free text.
    for (const auto& entry : item.upgradeCost.CurrencyCost) {
        switch (entry.currencyType) {
        case CurrencyType::BankNotes:
            tempBankNote = entry.currencyAmount;
            if (costTypeIcon) costTypeIcon->SetSprite(bankNoteSprite);
            break;
        case CurrencyType::Gems:
            tempGem = entry.currencyAmount;
            if (costTypeIcon) costTypeIcon->SetSprite(gemSprite);
            break;
        case CurrencyType::WorldCoin:
            tempCoin = entry.currencyAmount;
            if (costTypeIcon) costTypeIcon->SetSprite(coinSprite);
            break;
        // Moves on to the next entry, so another currency changes neither the label nor the icon.
        default: continue;
        }
        price = std::to_string(entry.currencyAmount);
    }
    if (_buyPrice) _buyPrice->SetText(price);
    // A free item has no amount in any of the three currencies, which hides the icon.
    if (costTypeIcon) costTypeIcon->object().SetActive(tempCoin > 0 || tempGem > 0 || tempBankNote > 0);
    SetStatus(status, adsWatched);
    if (itemName) itemName->color = _ifLocked ? lockedColor : unlockedColor;
    if (icon) icon->grey = _ifLocked;
    SetUnselected();
}

void DecorScrollItemController::ShowState() {
    // The lock goes before the status: a locked card shows its unlock level and none of the action
    // buttons.
    if (_ifLocked) {
        Show(unlocksAt, true);
        // The stored level is shown one higher: 4 reads as 5.
        if (unlocksAtText)
            unlocksAtText->SetText(
                Format(LocalizationManager::GetTranslation("UpgradeScreen_UnlocksAt", "Common_UI"), _unlockLevel + 1));
        return;
    }
    switch (status) {
    case DecorStatus::Installed:
        Show(installed, true);
        Show(fameBG, false);
        break;
    case DecorStatus::Bought:
        // The first poster and the first curtains are expected to be the empty choice, so that
        // card offers to remove instead of install.
        if ((inventoryType == INVENTORYTYPE::POSTER || inventoryType == INVENTORYTYPE::CURTAINS) && index == 0)
            Show(remove, true);
        else
            Show(install, true);
        Show(fameBG, false);
        break;
    case DecorStatus::NotBought:
        if (_ifAd) {
            Show(adWatch, true);
            // With 1 of 4 videos watched the text is "1/4" and the bar is a quarter full.
            if (_adWatchProgress)
                _adWatchProgress->SetText(std::to_string(_currentAdCount) + "/" + std::to_string(_totalAdCount));
            // No ads needed is all of them watched: the bar stands full.
            if (progressBar)
                progressBar->fillAmount =
                    _totalAdCount > 0 ? std::clamp(float(_currentAdCount) / float(_totalAdCount), 0.0f, 1.0f) : 1;
        } else {
            Show(buy, true);
        }
        break;
    }
}

void DecorScrollItemController::SetStatus(DecorStatus status_, int adsWatched) {
    status = status_;
    _currentAdCount = adsWatched;
    // Everything is hidden first; otherwise a card going from not bought to bought would keep its
    // buy button beside the new one.
    for (const auto& object : {buy, install, remove, installed, adWatch, apply, unlocksAt})
        Show(object, false);
    Show(fameBG, status == DecorStatus::NotBought && !_ifLocked);
    ShowState();
    PlayWobble();
}

void DecorScrollItemController::PlayWobble() {
    // The callback takes three plain ints in the order coins, bank notes, gems. A swapped pair
    // would still compile.
    if (status == DecorStatus::NotBought && callbacks.wobble) callbacks.wobble(tempCoin, tempBankNote, tempGem, buy);
}

void DecorScrollItemController::ToggleApplyButton(bool flag) {
    Show(apply, flag);
    if (flag) {
        Show(install, false);
        Show(remove, false);
    }
    // On an installed card the apply button and the installed mark replace each other.
    if (status == DecorStatus::Installed) Show(installed, !flag);
}

void DecorScrollItemController::ToggleInstalledButton(bool flag) {
    // Cards that are locked or not yet bought keep the button ShowState gave them.
    if (_ifLocked || (status != DecorStatus::Bought && status != DecorStatus::Installed)) return;
    for (const auto& object : {install, remove, installed, apply})
        Show(object, false);
    // The first card has no installed mark here: with the flag set, none of its four buttons is
    // shown.
    if (index == 0) {
        Show(remove, !flag);
    } else {
        Show(apply, !flag);
        Show(installed, flag);
    }
}

void DecorScrollItemController::SetSelected() {
    if (background) background->SetSprite(_ifLocked ? OnLockedBackGround : OnSelectBackGround);
    if (background && !_ifLocked) background->color = Color::FromHex("#FFE9A8");
}

void DecorScrollItemController::SetUnselected() {
    if (background) {
        background->SetSprite(_ifLocked ? OnLockedBackGround : OnDeselectBackGround);
        background->color = _ifLocked ? Color::FromHex("#E6DCD2") : Color::White();
    }
    // An apply button left over from the selection is taken away here, which brings the installed
    // mark back on an installed card.
    if (apply && apply->ActiveSelf()) ToggleApplyButton(false);
}

bool DecorScrollItemController::Previewed() const {
    return Previewing() == _itemID;
}

void DecorScrollItemController::Preview() {
    // The id is stored before the callback, because DecorPreview::Preview reads it at its start
    // and puts it back after its own reset.
    Previewing() = _itemID;
    if (callbacks.preview) callbacks.preview(index);
}

void DecorScrollItemController::ButtonListener() {
    if (callbacks.select) callbacks.select(index);
}

void DecorScrollItemController::ImageClickListener() {
    // Another tap on the picture of the previewed item does nothing.
    if (!Previewed()) Preview();
}

void DecorScrollItemController::BuyButtonListener() {
    Show(apply, false);
    // The first tap only previews. The purchase is passed on when this item is already the
    // previewed one.
    if (!Previewed()) {
        Preview();
        return;
    }
    if (callbacks.buy) callbacks.buy(index);
}

void DecorScrollItemController::AdsButtonClicked() {
    Show(apply, false);
    if (!Previewed()) {
        Preview();
        return;
    }
    if (callbacks.ads) callbacks.ads(index, _itemID);
}

void DecorScrollItemController::InstallButtonListener() {
    // Posters are hung through the apply callback, so their install button shares that path and
    // never reaches the install callback.
    if (inventoryType == INVENTORYTYPE::POSTER || inventoryType == INVENTORYTYPE::INTERIOR_POSTER) {
        ApplyButtonListener();
        return;
    }
    Show(apply, false);
    if (!Previewed()) {
        Preview();
        return;
    }
    if (callbacks.install) callbacks.install(index);
    // Once installed, the item no longer counts as previewed, so the next tap starts a preview
    // again.
    Previewing().clear();
}

void DecorScrollItemController::ApplyButtonListener() {
    // Like the other buttons, this one acts only on the item already in preview.
    if (!Previewed()) {
        Preview();
        return;
    }
    ToggleApplyButton(false);
    if (callbacks.apply) callbacks.apply(index);
}

} // namespace UI
