#pragma once
#include "engine/scene/Object.h"

class Button;
class Image;
class Label;

namespace FacebookLoginSystem {

/// The promotion popup: the reward of a first social login and the button that starts it.
class FacebookPromotionUI : public Component {
public:
    Ref<Label> rewardAmount;
    Ref<Image> rewardImage;
    Ref<Button> FacebookConnectButton;
    Ref<Object> FBButton;
    Ref<Object> AppleButton;
    Ref<Button> AppleSignInButton;

private:
    void Start() override;

    AUTHORED(FacebookPromotionUI, rewardAmount, rewardImage, FacebookConnectButton, FBButton, AppleButton,
             AppleSignInButton)
};

} // namespace FacebookLoginSystem
