#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

#include <functional>

namespace Kelvane::Popup {

/// The typed code of the cloud-save conflict popup: OK wakes at five characters; a wrong code shakes the popup.
/// The code only guards against a slip.
class ConfirmationPopup : public Component {
public:
    Ref<Object> OkayButtonDisabled;
    Ref<Object> OkayButtonEnabled;
    Ref<Button> OkayButton;
    std::string combination = "80629";
    Ref<InputField> userInput;
    std::function<void()> successCallback;
    std::function<void()> failureCallback;
    List<Ref<Label>> inputUI;
    int shakeTh = 15;
    /// The popup's vertical anchored position, normally and while the on-screen keypad is open.
    float popupInitialPosition = 0;
    float popupOffsetWhenKeypadActive = 0;
    /// Played each time the popup is enabled.
    std::string confirmationPopupSfx;

    /// One box per typed character; boxes past the typed length are blank.
    void UpdateInputText();
    void ValidateCombination();
    void Clear();
    void UpdateOkayButtonVisibility(bool enabled);
    /// Glide the popup up above the keypad, and back down, in 0.2 s.
    void MoveScreenToAvoidOverlap();
    void MoveScreenToInitialPosition();

protected:
    void OnEnable() override;

public:
    AUTHORED(ConfirmationPopup, OkayButtonDisabled, OkayButtonEnabled, OkayButton, combination, userInput, inputUI,
             shakeTh, popupInitialPosition, popupOffsetWhenKeypadActive, confirmationPopupSfx)
    OPERATIONS(ConfirmationPopup, UpdateInputText, ValidateCombination, Clear, MoveScreenToAvoidOverlap,
               MoveScreenToInitialPosition)
};

/// A yes/no dialog: `Show` stores the request, and the dialog takes it when it starts.
class DialogBoxPopup : public Component {
public:
    Ref<Label> Txt_Title;
    Ref<Label> Txt_Message;
    Ref<Label> TxtYes;
    Ref<Label> TxtNo;
    Ref<Button> BtnNo;
    std::function<void(bool)> mCallback;

    static inline std::function<void(bool)> callback;
    static inline std::string message, title, yes, no;

    static void Show(std::string message, std::string title, std::string yes, std::string no,
                     std::function<void(bool)> answer);
    void OnCommand(bool answer);

protected:
    void Start() override;

public:
    AUTHORED(DialogBoxPopup, Txt_Title, Txt_Message, TxtYes, TxtNo, BtnNo)
    OPERATIONS(DialogBoxPopup, OnCommand)
};

/// The message of the purchase-processing popup: its authored key, or the text key given as the popup's second
/// parameter.
class ProcessingPopupController : public Component {
public:
    Ref<Label> messageText;
    std::string messageLocalizeKey;

protected:
    void Start() override;

public:
    AUTHORED(ProcessingPopupController, messageText, messageLocalizeKey)
};

/// The community invitation: its title is the text the remote community settings name, when they name one; the
/// button opens the community's page and closes the popup with action 1.
class CommunityPopupController : public Component {
public:
    Ref<Label> title;
    std::string pageUrl;

    void OpenCommunityPage();

protected:
    void Start() override;

public:
    AUTHORED(CommunityPopupController, title, pageUrl)
    OPERATIONS(CommunityPopupController, OpenCommunityPage)
};

} // namespace Kelvane::Popup
