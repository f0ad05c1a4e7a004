#pragma once
#include "engine/scene/Object.h"
#include "game/ui/settings/TokenHandover.h"

#include <memory>
#include <string>

class Label;
class PopUpToast;
namespace Tarvo::MVVM {
class UIToggle;
}
namespace UI {
class VxScreenFlow;
}
namespace Kelvane::ScreenFlow {
class ScreenElement;
}

/// The settings screen, shown in the intro, game and world scene groups: sound and music, the language popup,
/// the player id (copied on a tap), the version text, help (a prepared support mail), the credits and the
/// publisher's pages. Close goes back to the screen it was opened from; in the intro scene that is the login
/// screen.
class SettingsScreenController : public Component {
public:
    static constexpr float URL_OPENING_WAITING_TIME = 0.5f;

    void UpdateSettingScreen();
    void ToggleSound();
    void ToggleMusic();
    void MusicToggled();
    void OpenCreditsScreen();
    void ChangeLanguage();
    void TermsOfService();
    void PrivacyPolicy();
    void RedirectToStore();
    void CopySupportID();
    void Help();
    void Close();

    /// The back screen the settings take when they open: the login screen in the intro scene, where no hub
    /// has been shown yet, else the home screen.
    static std::shared_ptr<Kelvane::ScreenFlow::ScreenElement> BackScreenOnOpen(const UI::VxScreenFlow& flow,
                                                                                bool inIntroScene);
    bool InIntroScene() const;

    Ref<Tarvo::MVVM::UIToggle> soundBtn;
    Ref<Tarvo::MVVM::UIToggle> musicBtn;
    Ref<Label> _versionText;
    Ref<Label> _playerUniqueIDText;
    Ref<PopUpToast> popUpToast;
    /// Hidden in the intro scene, whose group has no credits screen.
    Ref<Object> creditsButton;
    /// One privacy page serves both the terms and the privacy buttons.
    std::string privacyPolicyUrl;
    std::string supportEmail;
    std::string appInstanceToken;

protected:
    void OnEnable() override;

private:
    Routine OpenUrlLater(std::string url);
    Routine HelpLater();
    Routine feedbackTask();
    Routine CopyAccessToken();
    /// Asks for the installation token; the answer arrives through the handover.
    void GetFirebaseTokenID();
    /// Waits, a frame at a time, until the token request has ended; a failed one leaves the empty token.
    Routine WaitForToken();

    TokenHandover tokenHandover;
    bool tokenReady = false;

public:
    AUTHORED(SettingsScreenController, soundBtn, musicBtn, _versionText, _playerUniqueIDText, popUpToast, creditsButton,
             privacyPolicyUrl, supportEmail)
    OPERATIONS(SettingsScreenController, ToggleSound, ToggleMusic, OpenCreditsScreen, ChangeLanguage, TermsOfService,
               PrivacyPolicy, RedirectToStore, CopySupportID, Help, Close)
};
