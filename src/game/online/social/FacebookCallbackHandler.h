#pragma once
#include "engine/scene/Object.h"

#include <functional>
#include <string>

class Label;
class Button;

namespace FacebookLoginSystem {

/// The confirm and cancel buttons and the body text of every social-login popup. When the popup opens with a
/// SocialPopupSetup as its first parameter, the setup's text, buttons and back lock are applied. References left
/// unset are the popup's own: its body text, its last button confirms and, with two buttons, its first cancels.
class FacebookCallbackHandler : public Component {
public:
    /// Replaces the confirm button's listeners with the callback (when given) and the click sound.
    void Confirmation(std::function<void()> callback);
    /// The same for the cancel button; a popup without one drops the callback.
    void Cancellation(std::function<void()> callback);
    void SetLocalizationData(const std::string& key);
    /// The social network's variant for "facebook" (any case), else the games service's.
    void EnableButtonBasedOnType(const std::string& loginType);
    void PlayButtonSFX();

    Ref<Label> descriptionText;
    Ref<Button> confirmationButton;
    Ref<Button> cancellationButton;
    Ref<Object> facebookButton;
    Ref<Object> googleButton;
    Ref<Object> appleButton;

private:
    void OnEnable() override;
    void Bind(Button& button, std::function<void()> callback);
    void LockBack(bool locked);

    AUTHORED(FacebookCallbackHandler, descriptionText, confirmationButton, cancellationButton, facebookButton,
             googleButton, appleButton)
};

} // namespace FacebookLoginSystem
