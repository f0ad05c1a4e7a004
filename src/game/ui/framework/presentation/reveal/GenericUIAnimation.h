#pragma once
#include "base/Maths.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"

class Animator;

/// Reveals interface items one after another when it starts: each grows to a common scale (and back, when set),
/// optionally fading in its image and the label under it; after the last item an optional call-to-action stage
/// shows a final object and makes the last label pulse. Authored on a screen; no code calls it.
class GenericUIAnimation : public Component {
public:
    enum class UIAnimationType : std::int32_t { scaleUpAnimation = 0, scaleUpDownAnimation = 1 };

    List<Ref<Object>> imagesToAnimate;
    List<Ref<Object>> textToAnimate;
    List<Ref<Object>> transformsToAnimate;
    bool enableObjectTransparency = false;
    float initialTransparency = 1;
    UIAnimationType animationType = UIAnimationType::scaleUpAnimation;
    float scalingFactor = 1;
    float singleObjectScaleDuration = 0.5f;
    float delayBetweenTwoAnimations = 0;
    bool canLastObjecCTA = false;
    bool canLastObjecDisable = false;
    int imageIndex = 0;
    int textIndex = 0;
    Vec3 targetScale;
    UIAnimationType objectAnimation = UIAnimationType::scaleUpAnimation;
    Ref<Animator> _animator;

protected:
    void Start() override;

private:
    const List<Ref<Object>>& ActiveList() const;
    void SetTransparency();
    void SetImageTransparency(const Ref<Object>& item, float alpha);
    void SetTextTransparency(const Ref<Object>& item, float alpha);
    void SetTransformScale(const Ref<Object>& item);
    void ObjectTransparencyAnimation();
    Routine ScaleObject();
    Routine ImageTransparencyAnimation(Ref<Object> image);
    Routine TextTransparencyAnimation(Ref<Object> text, bool advance);
    Routine GotoNextObject();
    Routine LastObjectAnimation();

    AUTHORED(GenericUIAnimation, imagesToAnimate, textToAnimate, transformsToAnimate, enableObjectTransparency,
             initialTransparency, animationType, scalingFactor, singleObjectScaleDuration, delayBetweenTwoAnimations,
             canLastObjecCTA, canLastObjecDisable, _animator)
};

ENUM_NAMES(GenericUIAnimation::UIAnimationType, scaleUpAnimation, scaleUpDownAnimation)
