#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/ui/settings/TokenHandover.h"

#include <memory>
#include <string>

class Button;
class Label;
class PopUpToast;
namespace CTA {
class CTAReference;
}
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
/// the community popup, the social-login block (the way to the connect panel), the player id (copied on a tap), the
/// version text, help (a prepared support mail), the credits and the publisher's pages. Close goes back to the screen
/// it was opened from; in the intro scene that is the login screen.
class SettingsScreenController : public Component {
public:
    static constexpr float URL_OPENING_WAITING_TIME = 0.5f;
    /// How far the button column moves down while the social-login block shows above it.
    static constexpr float SocialBlockShift = -107.06f;

    /// Raised to redraw the social-login block of an open settings screen.
    static inline Event<> FacebookLoginStatus;

    /// Whether the social-login block shows: the unlock level reached, the feature on and an account kind enabled.
    static bool SocialLoginShown();
    /// The connect button's text key: connected after a social network, games-service or platform login.
    static std::string ConnectTextKey();

    /// The social-login block: shown or hidden, the button column placed below it, the connect button wired.
    void SetLoginUI();
    /// The connect button's text.
    void CheckIfConnected();

    void UpdateSettingScreen();
    void ToggleSound();
    void ToggleMusic();
    void MusicToggled();
    void OpenCreditsScreen();
    void ChangeLanguage();
    /// The community popup, opened by the player.
    void Community();
    void TermsOfService();
    void PrivacyPolicy();
    void RedirectToStore();
    void CopySupportID();
    void Help();
    void Close();
    /// The developer toggle: shows or hides the cheat overlay and the developer status panel.
    void ToggleCheatVisibility(bool isOn);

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
    /// The column of buttons below the social-login block.
    Ref<Object> ButtonGroup;
    /// The panel, authored as tall as it is with the social-login block; while the block is hidden it is shorter
    /// by the block's room, so that no empty band stays above the player id.
    Ref<Object> frame;
    Ref<Object> FacebookContainer;
    Ref<Object> FacebookLoginButton;
    Ref<Object> FacebookLogoutButton;
    Ref<Button> ConnectButton;
    Ref<Label> connectButtonText;
    /// The developer toggle, shown only in a cheat-enabled run.
    Ref<Object> cheatControlButton;
    /// Hides the social-login block whatever the remote settings say.
    bool disableFaceBookUIForcefully = false;
    /// One privacy page serves both the terms and the privacy buttons.
    std::string privacyPolicyUrl;
    std::string supportEmail;
    std::string appInstanceToken;
    /// The badge on the help button while support's answer waits.
    Ref<CTA::CTAReference> supportCTARef;

protected:
    void Awake() override;
    void OnEnable() override;
    /// The store page, when the in-app review could not be shown.
    void OnReviewFailedToOpen();
    /// Rebuilds the support badge.
    void OnSupportNewAlertAvaliable();
    void OnDisable() override;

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
    /// The authored height of `frame`, read the first time the block is placed.
    float frameHeight = -1;
    bool tokenReady = false;
    ListenerId loginStatusListener = 0;
    /// The connect text follows a change of language while the screen is open.
    ListenerId localizedListener = 0;
    ListenerId supportListener = 0;

public:
    AUTHORED(SettingsScreenController, soundBtn, musicBtn, _versionText, _playerUniqueIDText, popUpToast, creditsButton,
             ButtonGroup, frame, FacebookContainer, FacebookLoginButton, FacebookLogoutButton, ConnectButton,
             connectButtonText, cheatControlButton, disableFaceBookUIForcefully, privacyPolicyUrl, supportEmail,
             supportCTARef)
    OPERATIONS(SettingsScreenController, SetLoginUI, CheckIfConnected, ToggleSound, ToggleMusic, OpenCreditsScreen,
               ChangeLanguage, Community, TermsOfService, PrivacyPolicy, RedirectToStore, CopySupportID, Help, Close,
               ToggleCheatVisibility)
};
