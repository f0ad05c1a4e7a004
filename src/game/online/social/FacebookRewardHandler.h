#pragma once
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/online/social/FacebookRewardData.h"

namespace FacebookLoginSystem {

class FacebookRewardUI;

/// Shows the one-time reward of a linked account when the restaurant opens, until it is collected.
class FacebookRewardHandler : public Component {
public:
    static inline Event<> ShowReward;

    Ref<FacebookRewardUI> facebookRewardUI;
    FacebookRewardData socialLoginRewardRefHolder{
        {{SocialRewardType::Gems, "icon_gem"}, {SocialRewardType::BankNotes, "icon_note"}},
        {{"W01", "icon_coin"}, {"W02", "icon_coin"}}};

    /// The restaurant screen has opened: after its switch animation and one more frame, the reward and the
    /// promotion are offered.
    static void OnRestaurantShown();
    /// Whether the reward popup is due now.
    static bool IsRewardDue();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowReward();
    Routine AfterRestaurantSwitch();

    ListenerId listener = 0;

    AUTHORED(FacebookRewardHandler, socialLoginRewardRefHolder)
};

} // namespace FacebookLoginSystem
