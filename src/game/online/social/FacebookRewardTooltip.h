#pragma once
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/online/backend/LoginService.h"

class Image;
class Label;

namespace FacebookLoginSystem {

/// A small bubble next to a sign-in button of the connect panel that advertises the reward of a first link, at
/// the remote rhythm of won levels, until the reward is given.
class FacebookRewardTooltip : public Component {
public:
    using LoginType = com::tarvo::qel::server::login::LoginType;
    static constexpr const char* FrequencyKey = "socialTTFreq";

    /// Hides every reward tooltip; raised when a login succeeds.
    static inline Event<> DisableTooltipUI;
    /// A reward tooltip was shown; each won level past the unlock level clears it.
    static inline bool tooltipShown = false;

    /// The account kind of the button it stands by; a platform account counts as the games service.
    LoginType tooltipType = LoginType::Skip;
    Ref<Object> rewardTooltip;
    Ref<Label> rewardAmount;
    Ref<Image> rewardImage;
    bool facebookRewardGiven = false;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowLater();

    ListenerId listener = 0;

    AUTHORED(FacebookRewardTooltip, tooltipType, rewardTooltip, rewardAmount, rewardImage)
};

} // namespace FacebookLoginSystem
