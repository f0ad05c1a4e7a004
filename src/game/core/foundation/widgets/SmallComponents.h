#pragma once
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <string>

/// A toast that hides itself after deactivateTime seconds of game time.
class PopUpToast : public Component {
public:
    float deactivateTime = 2;
    float timer = 0;

    void IncrementTimer() { deactivateTime += 1; }
    /// Writes the text into the first label among the children; the caller shows the toast.
    void ShowUpWithtext(const std::string& text);

protected:
    void Update() override;

    AUTHORED(PopUpToast, deactivateTime)
};

/// Makes the button's image invisible at start while it stays tappable, then removes itself.
class HideButton : public Component {
protected:
    void Start() override;
    AUTHORED(HideButton)
};

/// Enables another image whenever this object is enabled.
class ActivateOtherIfActive : public Component {
public:
    Ref<Image> thingToActivate_;

protected:
    void OnEnable() override;
    AUTHORED(ActivateOtherIfActive, thingToActivate_)
};

namespace Tarvo {

/// Spins its object about the axis facing the viewer, in degrees per second of game time.
class Rotate : public Component {
public:
    float rotateSpeed = 200;

protected:
    void Update() override;
    AUTHORED(Rotate, rotateSpeed)
};

} // namespace Tarvo

/// A reward line that counts "+1" up to "+count" after a second.
class MiscProgressionItem : public Component {
public:
    int count = 0;
    Ref<Image> catImage;
    Ref<Image> subCatImage;
    Ref<Label> countText;

    /// Waits a second of real time, then counts one step each 0.08 seconds of real time.
    Routine RunCounter();

    AUTHORED(MiscProgressionItem, count, catImage, subCatImage, countText)
};

/// Pulses the alpha of the image on its object, up to 1 and back, for ever once Fade is called.
class AlphaFadeEffectScript : public Component {
public:
    float timeToFade = 0;
    Ref<Image> fadeImage;

    /// Finishes any tween on the image at once, then fades it to 1 over timeToFade seconds and back, repeating.
    void Fade();

    AUTHORED(AlphaFadeEffectScript, timeToFade)
    OPERATIONS(AlphaFadeEffectScript, Fade)

protected:
    void OnEnable() override;
};

/// Does nothing; content may carry it.
class LocalizeDataHolder : public Component {
    AUTHORED(LocalizeDataHolder)
};
