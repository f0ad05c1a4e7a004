#include "game/ui/framework/popups/PopupUI.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/localization/Localize.h"
#include "game/ui/framework/popups/PopupHandler.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/ScreenUI.h"

namespace Kelvane::Popup {

REGISTER(PopupUI)
REGISTER(Popup1Btn)
REGISTER(Popup2Btn)
REGISTER(Popup3Btn)
REGISTER(PopupBackgroundClick)

using ScreenFlow::ScreenUI;

namespace {

/// A text handed to the popup with its showing stays: a translator authored on the same label would write its key's
/// text over it when it starts, or again at a change of language, so it is switched off.
void KeepGivenText(const Component& popup, const Ref<Label>& label) {
    for (auto& localize : popup.object().GetComponentsInChildren<::Localize>(true)) {
        bool writesLabel =
            localize->textComponent ? localize->textComponent == label : localize->GetComponent<Label>() == label;
        if (writesLabel) localize->SetEnabled(false);
    }
}

void SetGivenText(const Component& popup, const Ref<Label>& label, const std::string& text) {
    label->SetText(text);
    KeepGivenText(popup, label);
}

} // namespace

std::string PopupUI::textTitle() const {
    return _textTitle ? _textTitle->text : std::string();
}
void PopupUI::SetTextTitle(const std::string& text) {
    _textTitle->SetText(text);
}
std::string PopupUI::textBody() const {
    return _textBody ? _textBody->text : std::string();
}
void PopupUI::SetTextBody(const std::string& text) {
    _textBody->SetText(text);
}

void PopupUI::SetDictionaryData(const Dict<std::string, std::string>& data) {
    QelDebug::Log("Set Data from Dictionary.....!");
    if (data.Contains(KEY_TITLE_TEXT) && _textTitle) SetGivenText(*this, _textTitle, data[KEY_TITLE_TEXT]);
    if (data.Contains(KEY_BOBY_TEXT) && _textBody) SetGivenText(*this, _textBody, data[KEY_BOBY_TEXT]);
}

Routine PopupUI::PlayInAnim() {
    bool animated = _animator && _animator->IsActiveAndEnabled();
    // The animator takes the trigger now rather than at its next step, which may come after this frame is drawn:
    // the popup is drawn first at the entry's start (grown from nothing), never whole for a frame before it. Its
    // components have woken by now, at the template's own scale.
    auto startEntry = [this] {
        ScreenUI::SetTrigger(_animator, _inAnimCondition);
        if (_animator && _animator->IsActiveAndEnabled()) _animator->Advance(0);
    };
    if (pauseInAnimation && animated) {
        // While its content is being prepared (a copy of its button flying to it), the popup is held at the entry's
        // start, out of sight, and grows in from there once it is ready.
        startEntry();
        heldEntrySpeed = _animator->speed;
        _animator->speed = 0;
        co_await WaitWhile([this] { return pauseInAnimation; });
        ReleaseHeldEntry();
    } else {
        // A wait always takes a frame, so it is made only while the content is being prepared: the entry starts in
        // the frame the popup is shown.
        if (pauseInAnimation) co_await WaitWhile([this] { return pauseInAnimation; });
        startEntry();
    }
    co_await WaitUntil([this] { return ScreenUI::IsCurrentAnimatorStateName(_animator, _enterState); });
    co_await WaitWhile([this] { return ScreenUI::IsCurrentAnimatorStateTimeComplete(_animator); });
}

void PopupUI::ReleaseHeldEntry() {
    if (!heldEntrySpeed) return;
    if (_animator) _animator->speed = *heldEntrySpeed;
    heldEntrySpeed.reset();
}

Routine PopupUI::PlayOutAnim() {
    // Closed while its entry was held: the exit plays at the animator's own speed.
    ReleaseHeldEntry();
    ScreenUI::SetTrigger(_animator, _outAnimCondition);
    co_await WaitUntil([this] { return ScreenUI::IsCurrentAnimatorStateName(_animator, _exitState); });
    co_await WaitWhile([this] { return ScreenUI::IsCurrentAnimatorStateTimeComplete(_animator); });
}

void PopupUI::CloseWith(int action) {
    uiPopupHandler->OnPopupbuttonclick(action);
}

void Popup1Btn::CancelPopUp() {
    CloseWith(0);
}

void Popup1Btn::playBackgroundButtonSound() {
    uiPopupHandler->playBackgroundButtonSound();
}

void Popup1Btn::SetDictionaryData(const Dict<std::string, std::string>& data) {
    if (data.Contains(KEY_BTN_1_NAME) && _textBtn1) SetGivenText(*this, _textBtn1, data[KEY_BTN_1_NAME]);
    PopupUI::SetDictionaryData(data);
}

void Popup1Btn::ClickSound() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

void Popup2Btn::CancelPopUp() {
    CloseWith(0);
}

void Popup2Btn::SetDictionaryData(const Dict<std::string, std::string>& data) {
    QelDebug::Log("Set Data from Dictionary..");
    if (data.Contains(KEY_BTN_2_NAME) && _textBtn2) SetGivenText(*this, _textBtn2, data[KEY_BTN_2_NAME]);
    Popup1Btn::SetDictionaryData(data);
}

void Popup2Btn::SecondAction() {
    CloseWith(1);
}

void Popup2Btn::PlayClickSFX() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

void Popup3Btn::CancelPopUp() {
    CloseWith(0);
}

void Popup3Btn::SetDictionaryData(const Dict<std::string, std::string>& data) {
    QelDebug::Log("Set Data from Dictionary");
    if (data.Contains(KEY_BTN_3_NAME) && _textBtn3) SetGivenText(*this, _textBtn3, data[KEY_BTN_3_NAME]);
    Popup2Btn::SetDictionaryData(data);
}

void Popup3Btn::SecondAction() {
    QelDebug::Log("Second action of PopUp3btn");
    CloseWith(1);
}

void Popup3Btn::ThirdAction() {
    QelDebug::Log("Third action");
    CloseWith(2);
}

void PopupBackgroundClick::OnBackgroundClickCall() {
    QelDebug::Log("Bg click");
    if (popUpHandler) popUpHandler->PopUPbackgroundHandle();
}

} // namespace Kelvane::Popup
