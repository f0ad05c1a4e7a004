#pragma once
#include "base/Event.h"
#include "engine/render/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <string>

class Image;
class Animator;
class Tooltip;

namespace com::tarvo::qel::server::core {

/// The small sync indicator of the hub screens: its colour and tooltip follow the login controller's sync state,
/// and after a successful sync it blinks and hides 5 s later, until the next change shows it again.
class CloudSyncViewController : public Component {
public:
    static constexpr float HideAfterSuccessSeconds = 5.0f;

    void PlayAnimation(const std::string& trigger);
    /// The tooltip key the current state shows.
    const std::string& TooltipKey() const { return tooltipKey; }

    Ref<Image> wifiBG;
    Ref<Image> wifiImage;
    Ref<Animator> wifiIndicatorAnimator;
    Color syncInProgressColor{1.0f, 0.8f, 0.2f, 1};
    Color syncFailedColor{0.9f, 0.3f, 0.2f, 1};
    Color syncSuccessColor{0.3f, 0.8f, 0.4f, 1};
    Color syncNoInternetColor{0.6f, 0.6f, 0.6f, 1};
    Ref<Tooltip> tooltip;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void ShowImages(bool shown);
    Routine HideLater();

    ListenerId syncListener = 0;
    RoutineHandle hiding;
    std::string tooltipKey;

    AUTHORED(CloudSyncViewController, wifiBG, wifiImage, wifiIndicatorAnimator, syncInProgressColor, syncFailedColor,
             syncSuccessColor, syncNoInternetColor, tooltip)
};

} // namespace com::tarvo::qel::server::core
