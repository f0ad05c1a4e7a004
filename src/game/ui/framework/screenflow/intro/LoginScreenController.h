#pragma once
#include "engine/scene/Object.h"

#include <string>

class Label;

namespace UI {

/// The login screen: the consent panel on the first launch, Play, and the "Logging in" state until start-up is
/// complete. Returning players go on without pressing Play, unless a forced update or the debug gesture asks
/// for the buttons.
class LoginScreenController : public Component {
public:
    static constexpr const char* consentKey = "GDPRPopupCount";
    static constexpr const char* upgradeStatusKey = "UpgradeStatus";
    static constexpr const char* firstOpenKey = "user_app_firstopen_key";

    /// The Play button: its click sound and report, then the automatic press's road.
    void OnPlayButtonClick();
    void OpenSettingsScreen();
    /// The Story button: the first time the intro timeline tells the story (and marks it told), afterwards the
    /// intro video screen plays the film again.
    void OpenIntroStory();
    /// Shows the status text; the buttons, settings and consent panel take `showButtons`, the two loading
    /// indicators its opposite.
    void SetState(const std::string& text, bool showButtons);

    Ref<Object> buttons;
    Ref<Object> loadingObject;
    Ref<Object> loadingbar;
    Ref<Label> info;
    Ref<Object> gdprPanel;
    Ref<Object> settingbutton;
    std::string _playButtonClick;

protected:
    void OnEnable() override;
    void Start() override;

private:
    Routine Decide();
    void Play();

    bool playing = false;

    AUTHORED(LoginScreenController, buttons, loadingObject, loadingbar, info, gdprPanel, settingbutton,
             _playButtonClick)
    OPERATIONS(LoginScreenController, OnPlayButtonClick, OpenSettingsScreen, OpenIntroStory)
    FIELD_MARKS(LoginScreenController, Required(buttons), Required(loadingObject), Required(loadingbar), Required(info),
                Required(gdprPanel), Required(settingbutton), Sound(_playButtonClick))
};

} // namespace UI
