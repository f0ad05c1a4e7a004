/*
 * Gives a social-login popup its text, button actions and back-button rule when it opens. OnEnable
 * first fills the references that were left unset, then takes a SocialPopupSetup from the front of
 * the popup's parameters and applies it through the public setters. Those setters skip a missing
 * reference, so the filling has to come first. A popup opened without a setup keeps its text and
 * listeners as they are.
 */
#include "game/online/social/FacebookCallbackHandler.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/online/social/SocialPopups.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

#include <algorithm>
#include <cctype>

namespace FacebookLoginSystem {

REGISTER(FacebookCallbackHandler)

namespace {

// The button is looked up on the label's direct parent; a missing label or parent gives an empty
// reference, which Confirmation and Cancellation skip.
Ref<Button> ButtonOf(const Ref<Label>& label) {
    if (!label || !label->object().Parent()) return {};
    return label->object().Parent()->GetComponent<Button>();
}

} // namespace

void FacebookCallbackHandler::OnEnable() {
    auto ui = ObjectRef()->GetComponent<Kelvane::Popup::PopupUI>();
    // Unset references are the popup's own: its body, its last button to confirm and its first to cancel.
    if (auto two = ObjectRef()->GetComponent<Kelvane::Popup::Popup2Btn>()) {
        if (!confirmationButton) confirmationButton = ButtonOf(two->_textBtn2);
        if (!cancellationButton) cancellationButton = ButtonOf(two->_textBtn1);
    } else if (auto one = ObjectRef()->GetComponent<Kelvane::Popup::Popup1Btn>()) {
        if (!confirmationButton) confirmationButton = ButtonOf(one->_textBtn1);
    }
    if (!descriptionText && ui) descriptionText = ui->_textBody;
    if (!ui || !ui->popupParamsData || ui->popupParamsData->empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so popups with
    // other parameters simply end here.
    const auto* setup = std::any_cast<Shared<SocialPopupSetup>>(&ui->popupParamsData->front());
    if (!setup || !*setup) return;
    const auto& s = **setup;
    if (!s.textKey.empty()) SetLocalizationData(s.textKey);
    if (s.loginTypeText) EnableButtonBasedOnType(*s.loginTypeText);
    if (s.lockBack) LockBack(true);
    // The action holds its own copies of the setup's values, because it runs on a later press,
    // when `s` is gone.
    Confirmation([self = Ref<FacebookCallbackHandler>(this), confirm = s.confirm, locked = s.lockBack] {
        if (locked && self) self->LockBack(false);
        if (confirm) confirm();
    });
    Cancellation(s.cancel);
}

void FacebookCallbackHandler::Bind(Button& button, std::function<void()> callback) {
    // Clearing first keeps a popup that opens again from running its callback and click sound
    // twice per press.
    button.onClick.RemoveAllListeners();
    if (callback) button.onClick.Add(*this, std::move(callback));
    button.onClick.Add(*this, [self = Ref<FacebookCallbackHandler>(this)] {
        if (self) self->PlayButtonSFX();
    });
}

void FacebookCallbackHandler::Confirmation(std::function<void()> callback) {
    if (confirmationButton) Bind(*confirmationButton, std::move(callback));
}

void FacebookCallbackHandler::Cancellation(std::function<void()> callback) {
    if (cancellationButton) Bind(*cancellationButton, std::move(callback));
}

void FacebookCallbackHandler::SetLocalizationData(const std::string& key) {
    if (descriptionText) descriptionText->SetText(LocalizationManager::GetTranslation(key, "Common_UI"));
}

void FacebookCallbackHandler::EnableButtonBasedOnType(const std::string& loginType) {
    std::string lower = loginType;
    // The unsigned char parameter matters, as tolower is undefined for negative char values.
    // "FaceBook" becomes "facebook" and shows the first button; "Google" or an empty string shows
    // the second.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool facebook = lower == "facebook";
    if (facebookButton) facebookButton->SetActive(facebook);
    if (googleButton) googleButton->SetActive(!facebook);
}

void FacebookCallbackHandler::PlayButtonSFX() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

void FacebookCallbackHandler::LockBack(bool locked) {
    if (auto ui = ObjectRef()->GetComponent<Kelvane::Popup::PopupUI>()) ui->SetDeviceBackButtonCancel(!locked);
}

} // namespace FacebookLoginSystem
