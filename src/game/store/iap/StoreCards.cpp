/*
 * Drives the cards of the store: it fills item counts, banners and icons, and turns button presses
 * into calls on the store screen that owns the card. The card itself sells nothing; it passes its
 * product id to the owner, which must be set before a press can lead anywhere. Missing labels,
 * images and owners are skipped, so a card may be authored without some of its parts.
 */
#include "game/store/iap/StoreCards.h"

#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/iap/IAPUiController.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

REGISTER(PowerUpInApp)
REGISTER(InAppTab)

namespace {
void PlayClick() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}
} // namespace

void PowerUpInApp::SetIconAndCount(const std::string& sprite, const std::string& amount) {
    if (imageIcon) imageIcon->SetSprite(sprite);
    if (countFromIAP) countFromIAP->SetText(amount);
}

void IapTags::Show(const std::string& text) const {
    if (displayString) displayString->SetText(text);
    if (root) root->SetActive(true);
}

void IapTags::Hide() const {
    if (root) root->SetActive(false);
}

void ProductItemData::RefreshIcon(const Ref<Image>& icon) const {
    if (!icon) return;
    icon->object().transform().localScale = Vec3(iconScale.x, iconScale.y, 1);
    if (auto rect = icon->ObjectRef()->GetComponent<RectTransform>()) rect->anchoredPosition += _offset;
    // An empty asset name leaves the sprite that the image already has, while scale and offset are
    // still applied.
    if (!skelDataAsset.empty()) icon->SetSprite(skelDataAsset);
}

std::string InAppTab::GetTranslation(const std::string& key, int number) {
    auto text = LocalizationManager::GetTranslation(key, "Common_UI");
    // -1 means that there is no number, and the text keeps any "{0}" it holds. With 9, "Level {0}"
    // would become "Level 9"; only the first "{0}" is replaced.
    if (number == -1) return text;
    auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, ToText(number));
    return text;
}

void InAppTab::Play(const std::string& state) {
    if (_animator) _animator->Play(state);
}

void InAppTab::OnPurchaseClicked() {
    PlayClick();
    // The connection is tested before the owner, so an offline press shows the popup and starts no
    // purchase.
    if (!StoreReach::InternetAvailable()) {
        if (auto popups = Kelvane::Popup::VxPopupFlow::Instance()) popups->_globalPopups->ShowNoInternetPopup();
        return;
    }
    if (!owner) return;
    owner->BuyProduct(_productID);
    if (owner->SpinWheelDialogueBox) owner->SpinWheelDialogueBox->SetActive(false);
}

void InAppTab::openSpinWheel() {
    // While the wheel is locked, a press toggles the tooltip instead of opening the wheel: the
    // first shows it and asks the owner to hide it after 3, a second press before that hides it at
    // once. This path returns before the click sound.
    if (owner && !owner->IsSpinWheelUnlocked()) {
        if (SpinWheelTooltipText) SpinWheelTooltipText->SetText(GetTranslation("QEL_SpinWheel_FTUE_LockedTooltip", 9));
        if (SpinWheelTooltip) {
            bool show = !SpinWheelTooltip->ActiveSelf();
            SpinWheelTooltip->SetActive(show);
            if (show) owner->HideLater(SpinWheelTooltip, 3);
        }
        return;
    }
    PlayClick();
    if (owner) owner->OpenWheelScreen();
}

void InAppTab::onContinue() {
    PlayClick();
    if (owner) owner->openScrollPage();
}

void InAppTab::DisableLayoutComponents() {
    for (auto& group : ObjectRef()->GetComponentsInChildren<HorizontalLayoutGroup>(true))
        group->SetEnabled(false);
    for (auto& group : ObjectRef()->GetComponentsInChildren<VerticalLayoutGroup>(true))
        group->SetEnabled(false);
    for (auto& fitter : ObjectRef()->GetComponentsInChildren<ContentSizeFitter>(true))
        fitter->SetEnabled(false);
}
