/*
 * Fills in and answers four small popups: a code entry, a yes/no dialog, a processing message and
 * a community page. The dialog's and the processing popup's content is handed over before the
 * popup exists, and each Start reads it into the labels, so it must be in place before the popup
 * is shown. The code entry and the community page close through the button popup component on
 * their own object, which passes an action number to the popup handler.
 */
#include "game/ui/framework/popups/SmallPopups.h"

#include "engine/animation/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/localization/Localize.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace Kelvane::Popup {

REGISTER(ConfirmationPopup)
REGISTER(DialogBoxPopup)
REGISTER(ProcessingPopupController)
REGISTER(CommunityPopupController)

namespace {

constexpr float keypadGlide = 0.2f;

// Only the height moves: x is taken from the current position. A popup without a RectTransform
// stays where it is.
void GlideTo(Component& popup, float y) {
    auto rect = popup.GetComponent<RectTransform>();
    if (!rect) return;
    Tween::AnchorPos(rect, Vec2{rect->anchoredPosition.x, y}, keypadGlide);
}

} // namespace

void ConfirmationPopup::OnEnable() {
    if (auto audio = AudioController::instance; audio && !confirmationPopupSfx.empty())
        audio->PlaySFX(confirmationPopupSfx, 1);
}

void ConfirmationPopup::MoveScreenToAvoidOverlap() {
    GlideTo(*this, popupOffsetWhenKeypadActive);
}

void ConfirmationPopup::MoveScreenToInitialPosition() {
    GlideTo(*this, popupInitialPosition);
}

void ConfirmationPopup::UpdateInputText() {
    const std::string& typed = userInput->text;
    // The okay button needs at least five characters: "1234" leaves it disabled, "12345" enables
    // it.
    UpdateOkayButtonVisibility(typed.size() > 4);
    // Only the boxes that exist are written, and those past the typed length are blanked.
    for (std::ptrdiff_t i = 0; i < inputUI.Count(); ++i) {
        if (!inputUI[i]) continue;
        auto at = static_cast<std::size_t>(i);
        inputUI[i]->SetText(at < typed.size() ? std::string(1, typed[at]) : std::string());
    }
}

void ConfirmationPopup::ValidateCombination() {
    // On a match the input is already empty when the success callback runs, and the popup closes
    // after it, with action 0.
    if (userInput->text == combination) {
        if (auto audio = AudioController::instance) audio->PlayClickSound();
        Clear();
        if (successCallback) successCallback();
        if (auto popup = GetComponent<Popup1Btn>()) popup->CancelPopUp();
        return;
    }
    // The failure callback comes before Clear, so the rejected input can still be read there. The
    // popup stays open for another try.
    if (failureCallback) failureCallback();
    Clear();
    Tween::ShakePosition(ObjectRef(), 1, Vec3{static_cast<float>(shakeTh), 0, 0}, 10);
}

void ConfirmationPopup::Clear() {
    if (userInput) userInput->SetText("");
    for (auto& box : inputUI)
        if (box) box->SetText("");
}

void ConfirmationPopup::UpdateOkayButtonVisibility(bool enabled) {
    if (OkayButtonEnabled) OkayButtonEnabled->SetActive(enabled);
    if (OkayButtonDisabled) OkayButtonDisabled->SetActive(!enabled);
}

// The texts and the callback are stored first because the new instance's Start picks them up.
// Without a popup flow they are stored but nothing is shown, and no answer comes.
void DialogBoxPopup::Show(std::string message, std::string title, std::string yes, std::string no,
                          std::function<void(bool)> answer) {
    DialogBoxPopup::message = std::move(message);
    DialogBoxPopup::title = std::move(title);
    DialogBoxPopup::yes = std::move(yes);
    DialogBoxPopup::no = std::move(no);
    DialogBoxPopup::callback = std::move(answer);
    if (auto flow = VxPopupFlow::Instance()) flow->ShowPopup(flow->dialogBoxPopUp);
}

void DialogBoxPopup::Start() {
    if (Txt_Title) Txt_Title->SetText(title);
    if (Txt_Message) Txt_Message->SetText(message);
    if (TxtYes) TxtYes->SetText(yes);
    if (TxtNo) TxtNo->SetText(no);
    // The instance keeps its own copy, so a later Show doesn't change whom this dialog answers.
    mCallback = callback;
    // An empty "no" text makes a dialog with a single button.
    if (BtnNo) BtnNo->ObjectRef()->SetActive(!no.empty());
}

void DialogBoxPopup::OnCommand(bool answer) {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    if (mCallback) mCallback(answer);
}

void ProcessingPopupController::Start() {
    std::string key = messageLocalizeKey;
    // The key may come as the second parameter. With fewer than two, or a second one that is empty
    // or not a std::string, the authored key stays.
    if (auto popup = GetComponent<PopupUI>(); popup && popup->popupParamsData && popup->popupParamsData->Count() >= 2) {
        const std::any& given = (*popup->popupParamsData)[1];
        if (const auto* text = std::any_cast<std::string>(&given); text && !text->empty()) key = *text;
    }
    if (messageText) messageText->SetText(LocalizationManager::GetTranslation(key, "Common_UI"));
}

void CommunityPopupController::Start() {
    auto provider = DataProvider::instance.TryGet();
    auto record = provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetCommunityData() : nullptr;
    // Without a record or a title text the label keeps its authored text.
    if (!record || record->titleText.empty() || !title) return;
    // The record names a text key; the label's translator keeps it in the current language.
    if (auto localize = title->GetComponent<Localize>())
        localize->Translate(record->titleText);
    else
        title->SetText(LocalizationManager::GetTranslation(record->titleText, "Common_UI"));
}

void CommunityPopupController::OpenCommunityPage() {
    if (!pageUrl.empty() && !GameServices::Device().OpenUrl(pageUrl))
        QelDebug::LogWarning("The page could not be opened: " + pageUrl);
    // The popup closes with action 1 even when the page was not opened.
    if (auto popup = GetComponent<Popup2Btn>()) popup->SecondAction();
}

} // namespace Kelvane::Popup
