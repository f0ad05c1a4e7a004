#pragma once
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace FacebookLoginSystem {

/// Offers a guest the social login reward at the remote rhythm of won levels, once the player has reached the
/// remote level: the promotion popup, at most once per won level.
class FacebookPromotionHandler : public Component {
public:
    static constexpr const char* FrequencyKey = "socialPromoFreq";
    static constexpr const char* ShownKey = "socialPromoShown";

    /// Raised by the restaurant screen when it has opened.
    static inline Event<> ShowPromotion;

    /// The show decision once nothing else is on screen; sets the shown flag when it shows.
    static bool DecideToShow();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShowPromotion();
    Routine WaitAndShow();

    ListenerId listener = 0;
    RoutineHandle waiting;

    AUTHORED(FacebookPromotionHandler)
};

} // namespace FacebookLoginSystem
