#pragma once
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/online/backend/LoginService.h"

#include <string>

class Button;
class Label;

/// The connect panel: one pair of buttons per account kind, sign in or sign out by the current login type, and a
/// short toast explaining why a second kind cannot be linked while one is linked.
class FacebookConnectUI : public Component {
public:
    using LoginType = com::tarvo::qel::server::login::LoginType;

    /// Refresh the social network row from the current login type.
    static inline Event<> FacebookLoggedIn;
    static inline Event<bool> GpgsSignedIn;
    static inline Event<bool> AppleSignedIn;

    Ref<Object> FacebookLoginParent;
    Ref<Object> NativeLoginParent;
    Ref<Button> FacebookLoginButton;
    Ref<Button> FacebookLogoutButton;
    Ref<Button> GoogleSignInButton;
    Ref<Button> GoogleSignOutButton;
    Ref<Button> AppleSignInButton;
    Ref<Button> AppleSignOutButton;
    Ref<Object> facebookLogoutToolTip;
    Ref<Object> socialLogoutToolTip;
    Ref<Label> facebookLogoutText;
    Ref<Label> socialLogoutText;
    float tooltipTimer = 3;

    void ClosePopUp();
    void OnFacebookSignIn();
    void OnGoogleSignIn();
    void OnSignOut(LoginType type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetFacebookRow();
    void SetGoogleRow(bool signedIn);
    void ShowToast(const Ref<Object>& toast);
    Routine HideToastsLater();
    void HideToasts();

    ListenerId facebookListener = 0, gpgsListener = 0, appleListener = 0;

    AUTHORED(FacebookConnectUI, FacebookLoginParent, NativeLoginParent, FacebookLoginButton, FacebookLogoutButton,
             GoogleSignInButton, GoogleSignOutButton, AppleSignInButton, AppleSignOutButton, facebookLogoutToolTip,
             socialLogoutToolTip, facebookLogoutText, socialLogoutText, tooltipTimer)
    OPERATIONS(FacebookConnectUI, ClosePopUp)
};
