#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/render/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/kitchen/customers/CustomerTypeData.h"

#include <cstdint>

class CustomerControl;
class SpriteRenderer;

/// Moods and reactions of the characters.
enum class CHARACTEREMOTES : std::int32_t { HAPPY = 0, GRUMPY = 1, ANGRY = 2, PISSEDOFF = 3, TRASH = 4, BURN = 5 };
ENUM_NAMES(CHARACTEREMOTES, HAPPY, GRUMPY, ANGRY, PISSEDOFF, TRASH, BURN)

/// One heart of the patience bar; its filler shrinks from the top as the heart empties.
class PatienceSlot : public Component {
public:
    Ref<SpriteRenderer> bgImage;
    Ref<SpriteRenderer> fillerImage;
    Ref<Object> heartbreak;
    Color baseColor{0.9372549f, 0.32156864f, 0.38039216f, 1};
    Color effect{0, 0.5647f, 1, 1};
    Vec2 originalSize{1, 1};
    /// The fill last set: 1 full, 0 empty.
    float fill = 1;

    void ResetValue();
    void SetValue(float value);
    void ResetColor();
    void SetEffectColor();
    void EnableOrDisableHeartBreak(bool on);
    Ref<SpriteRenderer> GetFillerImage() const { return fillerImage; }

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    AUTHORED(PatienceSlot, bgImage, fillerImage, heartbreak, baseColor, effect)
};

/// A customer's patience: decays every physics step, sets the mood, reports the first grumpy and angry moments,
/// sends the customer away when it runs out and draws the hearts.
class PatienceHandler : public Component {
public:
    List<Ref<PatienceSlot>> patienceSlotList;
    float basePatienceValue = 0;
    float currentPatienceValue = 0;
    float patienceDecayRate = 0;
    bool exitingOfPatience = false;
    bool isPatiencePaused = false;
    Ref<CustomerControl> customerControl;
    bool angryTriggerCalled = false;
    bool sadTriggerCalled = false;
    CHARACTEREMOTES currentAnimationCycle = CHARACTEREMOTES::HAPPY;
    float decimalVal = 0, multVal = 0;
    int dividend = 0;
    float fraction = 0;
    Event<bool> patiencePausedCallback;
    Event<float> patienceValueUpdate;
    float TimeIter = 0;
    /// The red rim behind the order bubble of a guest about to leave: shown while the guest is angry, it pulses
    /// twice a second.
    Ref<SpriteRenderer> dangerRim;

    void SetPatience(float fillerValue, float decay);
    void SetPatience(float fillerValue, float initialFill, float decay);
    void Reactivated(const CustomerTypeData& type, float foodieRemainingPatience);
    void ReactivatedYeti(const CustomerTypeData& type, float yetiRemainingPatience);
    void RefillPatience();
    void RefillPatience(const CustomerTypeData& type, float percentValue);
    void RefillPatience(const CustomerTypeData& type, int val);
    void RefillPatience(float percentValue);
    void ResetHeartsAccordingToFill();
    void EnableTheHearts(int count);
    void HeartBreak(int i);
    void PausePatience(float delay);
    void ForcePausePatience();
    void ResumePatience();
    /// The level holds the patience while a lesson takes the screen: a timed pause that ends meanwhile leaves it
    /// held, and the release leaves a timed pause still under way to run to its end.
    void HoldForLevel();
    void ReleaseForLevel();
    bool IsHeldForLevel() const { return heldForLevel; }
    void ResetCustomerAnimations();
    CHARACTEREMOTES GetCurrentMood() const;
    int GetPatienceRemainingSlots() const;
    float GetCurrentPatience() const { return currentPatienceValue; }
    bool IsExistingOfPatience() const { return exitingOfPatience; }
    bool IsPatiencePaused() const { return isPatiencePaused; }
    void SetUIValue(float value);
    void setCustomerMoodIcon(bool state);
    void DoFreezeEffect(float time);
    void DoFillEffect() {}

    /// One physics step of `seconds`.
    void Step(float seconds);
    /// Draws the hearts for the current value.
    void DrawBar();

protected:
    void FixedUpdate() override;
    void Update() override;
    /// The hearts hide with the order, once it is served or its guest has gone: the rim goes with them.
    void OnDisable() override;

private:
    Routine WaitAndResumePatience(float delay);
    Routine DoFadeInFadeOut(float delay, Ref<PatienceSlot> slot);
    Routine ResetColorAfter(float delay);
    void AnimationAndIcon(CHARACTEREMOTES mood);
    /// Shows the face of that mood on the seat's guest.
    void ShowFace(const std::string& face);
    const CustomerTypeData* Type() const;
    void EnableHeartsFor(float value);
    /// Shows the danger rim while the guest is angry and moves its pulse on by `seconds`.
    void PulseDanger(float seconds);
    float dangerClock = 0;
    bool heldForLevel = false;
    /// The game time at which the last timed pause ends.
    float timedPauseEnd = 0;

public:
    AUTHORED(PatienceHandler, patienceSlotList, customerControl, dangerRim)
};
