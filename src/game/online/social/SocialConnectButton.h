#pragma once
#include "engine/scene/Object.h"

/// The settings screens' button to the connect panel; it shows only while linking an account is offered.
class SocialConnectButton : public Component {
public:
    /// The social feature is on, one account kind is enabled and its unlock level is reached.
    static bool IsOffered();
    void OpenConnectPanel();

    Ref<Object> button;

private:
    void OnEnable() override;

    AUTHORED(SocialConnectButton, button)
    OPERATIONS(SocialConnectButton, OpenConnectPanel)
};
