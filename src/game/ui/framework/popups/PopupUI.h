#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <any>
#include <optional>
#include <string>

#include "engine/animation/animator/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Kelvane::Popup {

class PopupHandler;

/// The root component of every popup template: its background behaviour, texts and animations.
class PopupUI : public Component {
public:
    static inline const std::string KEY_TITLE_TEXT = "title_text";
    static inline const std::string KEY_BOBY_TEXT = "body_text";

    bool isBackgroundVisible = true;
    bool _isBackgroundTapCancel = false;
    bool _isDeviceBackButtonCancel = false;
    Ref<Label> _textTitle;
    Ref<Label> _textBody;
    Ref<Animator> _animator;
    std::string _inAnimCondition = "OnEnter";
    std::string _outAnimCondition = "OnExit";
    std::string _enterState = "Enter";
    std::string _exitState = "Exit";
    /// While set the enter animation waits: the popup's content is being prepared.
    bool pauseInAnimation = false;
    Ref<PopupHandler> uiPopupHandler;
    std::string backgroundTapClickSound;
    Ref<AudioSource> backgroundTapClickSource;
    Shared<List<std::any>> popupParamsData = MakeShared<List<std::any>>();

    bool isBackGroundVisible() const { return isBackgroundVisible; }
    bool isBackgroundTapCancel() const { return _isBackgroundTapCancel; }
    bool isDeviceBackButtonCancel() const { return _isDeviceBackButtonCancel; }
    void SetDeviceBackButtonCancel(bool value) { _isDeviceBackButtonCancel = value; }
    bool animExists() const { return static_cast<bool>(_animator); }
    std::string textTitle() const;
    void SetTextTitle(const std::string& text);
    std::string textBody() const;
    void SetTextBody(const std::string& text);

    virtual void CancelPopUp() = 0;
    virtual void playBackgroundButtonSound() = 0;
    virtual void Init() {}
    virtual void SetDictionaryData(const Dict<std::string, std::string>& data);

    Routine PlayInAnim();
    Routine PlayOutAnim();

protected:
    /// The handler's action number, then its cancel.
    void CloseWith(int action);

private:
    /// The animator's speed while the entry is held at its start for the content being prepared; none otherwise.
    std::optional<float> heldEntrySpeed;
    void ReleaseHeldEntry();

public:
    AUTHORED(PopupUI, isBackgroundVisible, _isBackgroundTapCancel, _isDeviceBackButtonCancel, _textTitle, _textBody,
             _animator, _inAnimCondition, _outAnimCondition, _enterState, _exitState, pauseInAnimation,
             backgroundTapClickSound, backgroundTapClickSource)
};

/// A popup with one button: action 0.
class Popup1Btn : public PopupUI {
public:
    static inline const std::string KEY_BTN_1_NAME = "btn1_name";
    Ref<Label> _textBtn1;

    void CancelPopUp() override;
    void playBackgroundButtonSound() override;
    void SetDictionaryData(const Dict<std::string, std::string>& data) override;
    void ClickSound();

    AUTHORED(Popup1Btn, _textBtn1)
    OPERATIONS(Popup1Btn, CancelPopUp, playBackgroundButtonSound, ClickSound)
};

/// A popup with two buttons: actions 0 and 1.
class Popup2Btn : public Popup1Btn {
public:
    static inline const std::string KEY_BTN_2_NAME = "btn2_name";
    Ref<Label> _textBtn2;

    void CancelPopUp() override;
    void SetDictionaryData(const Dict<std::string, std::string>& data) override;
    virtual void SecondAction();
    void PlayClickSFX();

    AUTHORED(Popup2Btn, _textBtn2)
    OPERATIONS(Popup2Btn, CancelPopUp, SecondAction, PlayClickSFX)
};

/// A popup with three buttons: actions 0, 1 and 2.
class Popup3Btn : public Popup2Btn {
public:
    static inline const std::string KEY_BTN_3_NAME = "btn3_name";
    Ref<Label> _textBtn3;

    void CancelPopUp() override;
    void SetDictionaryData(const Dict<std::string, std::string>& data) override;
    void SecondAction() override;
    virtual void ThirdAction();

    AUTHORED(Popup3Btn, _textBtn3)
    OPERATIONS(Popup3Btn, CancelPopUp, SecondAction, ThirdAction)
};

/// The shared dim behind open popups; a tap on it goes to the handler.
class PopupBackgroundClick : public Component {
public:
    Ref<PopupHandler> popUpHandler;
    Ref<Image> background;

    void OnBackgroundClickCall();

    AUTHORED(PopupBackgroundClick, background)
    OPERATIONS(PopupBackgroundClick, OnBackgroundClickCall)
};

} // namespace Kelvane::Popup
