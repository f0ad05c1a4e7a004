/*
 * Reveals a list of interface items one at a time through a chain of routines. Each item is
 * scaled, then a delay runs, then the index moves on and the next item starts; after the last one
 * an optional closing stage runs. Images and labels have separate indexes, because an image need
 * not carry a label. The starting look must be set before the chain begins, since each item grows
 * from the scale it has at that moment.
 */
#include "game/ui/framework/presentation/reveal/GenericUIAnimation.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <cmath>

REGISTER(GenericUIAnimation)

namespace {

constexpr float pulseScale = 1.2f;

template <class T>
void SetAlpha(const Ref<Object>& item, float alpha) {
    if (!item) return;
    if (auto graphic = item->GetComponent<T>()) {
        Color c = graphic->color;
        c.a = alpha;
        graphic->SetColor(c);
    }
}

} // namespace

// Images take precedence: the transforms are stepped through only when there are no images.
const List<Ref<Object>>& GenericUIAnimation::ActiveList() const {
    return imagesToAnimate.empty() ? transformsToAnimate : imagesToAnimate;
}

void GenericUIAnimation::Start() {
    imageIndex = 0;
    textIndex = 0;
    targetScale = {scalingFactor, scalingFactor, scalingFactor};
    objectAnimation = animationType;
    if (enableObjectTransparency) SetTransparency();
    StartRoutine(ScaleObject());
    // The last transform stays hidden until LastObjectAnimation shows it, which also needs
    // canLastObjecCTA.
    if (canLastObjecDisable && !transformsToAnimate.empty() && transformsToAnimate.back())
        transformsToAnimate.back()->SetActive(false);
}

void GenericUIAnimation::SetTransparency() {
    for (const auto& image : imagesToAnimate)
        SetImageTransparency(image, initialTransparency);
    for (const auto& text : textToAnimate)
        SetTextTransparency(text, initialTransparency);
    for (const auto& item : transformsToAnimate)
        SetTransformScale(item);
}

void GenericUIAnimation::SetImageTransparency(const Ref<Object>& item, float alpha) {
    SetAlpha<Image>(item, alpha);
}

void GenericUIAnimation::SetTextTransparency(const Ref<Object>& item, float alpha) {
    SetAlpha<Label>(item, alpha);
}

// Only the exact values 0 and 1 change the scale; anything between leaves the item at its authored
// size.
void GenericUIAnimation::SetTransformScale(const Ref<Object>& item) {
    if (!item) return;
    QelDebug::Log(object().Name());
    if (initialTransparency == 0)
        item->transform().localScale = Vec3{0, 0, 0};
    else if (initialTransparency == 1)
        item->transform().localScale = Vec3::One();
}

void GenericUIAnimation::ObjectTransparencyAnimation() {
    const auto& image = imagesToAnimate[static_cast<size_t>(imageIndex)];
    if (!image || !image->GetComponent<Image>()) return;
    StartRoutine(ImageTransparencyAnimation(image));
    if (textIndex >= static_cast<int>(textToAnimate.size())) return;
    const auto& text = textToAnimate[static_cast<size_t>(textIndex)];
    // The label fades only if it sits on this image or beneath it. Otherwise textIndex stays put
    // and the same label is tried with the next image.
    if (text && text->GetComponent<Label>() && (text.TryGet() == image.TryGet() || text->IsChildOf(image)))
        StartRoutine(TextTransparencyAnimation(text, true));
}

Routine GenericUIAnimation::ImageTransparencyAnimation(Ref<Object> image) {
    // t is tested before it is used, so the last alpha written is below 1. With frames of 0.125 s
    // and a duration of 0.5 s the values are 0, 0.25, 0.5 and 0.75.
    for (float t = 0; t < 1; t += Time::DeltaTime() / singleObjectScaleDuration) {
        SetImageTransparency(image, t);
        co_await WaitFrame();
    }
}

Routine GenericUIAnimation::TextTransparencyAnimation(Ref<Object> text, bool advance) {
    for (float t = 0; t < 1; t += Time::DeltaTime() / singleObjectScaleDuration) {
        SetTextTransparency(text, t);
        co_await WaitFrame();
    }
    if (advance) ++textIndex;
}

Routine GenericUIAnimation::ScaleObject() {
    if (enableObjectTransparency && !imagesToAnimate.empty()) ObjectTransparencyAnimation();
    Ref<Object> item = ActiveList()[static_cast<size_t>(imageIndex)];
    if (item) {
        Vec3 start = item->transform().localScale;
        for (float t = 0; t < 1; t += Time::DeltaTime() / singleObjectScaleDuration) {
            item->transform().localScale = Lerp(start, targetScale, t);
            co_await WaitFrame();
        }
        if (objectAnimation == UIAnimationType::scaleUpDownAnimation) {
            for (float t = 0; t < 1; t += Time::DeltaTime() / singleObjectScaleDuration) {
                item->transform().localScale = Lerp(targetScale, start, t);
                co_await WaitFrame();
            }
        }
    }
    // Runs for an empty entry too, so a gap in the list does not stop the sequence.
    StartRoutine(GotoNextObject());
}

Routine GenericUIAnimation::GotoNextObject() {
    co_await WaitSeconds(delayBetweenTwoAnimations);
    ++imageIndex;
    int count = static_cast<int>(ActiveList().size());
    // With three items the index becomes 1 and 2 for further reveals, then 3, which equals the
    // count and starts the closing stage.
    if (imageIndex < count)
        StartRoutine(ScaleObject());
    else if (imageIndex == count && canLastObjecCTA)
        StartRoutine(LastObjectAnimation());
}

Routine GenericUIAnimation::LastObjectAnimation() {
    if (canLastObjecDisable && !transformsToAnimate.empty() && transformsToAnimate.back())
        transformsToAnimate.back()->SetActive(true);
    int labels = static_cast<int>(textToAnimate.size());
    // Passing false keeps textIndex on this label when the fade ends, as no further image follows.
    if (enableObjectTransparency && textIndex < labels)
        StartRoutine(TextTransparencyAnimation(textToAnimate[static_cast<size_t>(textIndex)], false));
    if (_animator) _animator->SetBool("canWobble", true);
    // The pulse needs a label that the reveal has not already counted off, although the object
    // that pulses is the last in the list.
    if (textIndex >= labels) co_return;
    const auto& current = textToAnimate[static_cast<size_t>(textIndex)];
    if (!current || !current->GetComponent<Label>()) co_return;
    Ref<Object> last = textToAnimate.back();
    // The loop has no end of its own. The remainder folds t into a triangle wave: t of 0, 0.5, 1
    // and 1.5 gives scales of 1, 1.1, 1.2 and 1.1.
    for (float t = 0;; t += Time::DeltaTime() / singleObjectScaleDuration) {
        float pingPong = 1 - std::fabs(std::fmod(t, 2.0f) - 1);
        float s = Lerp(1.0f, pulseScale, pingPong);
        if (last) last->transform().localScale = Vec3{s, s, s};
        co_await WaitFrame();
    }
}
