/*
 * Runs a seated customer's patience from a full bar to walking out, and draws it as a row of
 * hearts. SetPatience or a Reactivated call loads the value and decay rate. Step then lowers the
 * value on physics steps, derives the mood from it, fires the mood reactions and ends the visit at
 * zero. Update separately turns the same value into heart fills and the pulsing rim, so drawing
 * goes on while a pause stops the decay. Timed pauses, forced pauses and the level's hold share
 * isPatiencePaused, and heldForLevel decides whether an expiring timed pause may clear it.
 */
#include "game/kitchen/customers/PatienceHandler.h"
#include "game/kitchen/level/FirstTimeEvents.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"

#include <cmath>

REGISTER(PatienceSlot)
REGISTER(PatienceHandler)

namespace {

// Gives an empty reference when no GameManager exists, so callers test the result before reporting
// to it.
Ref<LevelDataHandler> Rules() {
    auto manager = GameManager::instance;
    return manager ? manager->levelDataHandler : Ref<LevelDataHandler>();
}

} // namespace

// Takes the filler's present scale as its full size. This relies on OnDisable having restored that
// scale: a heart switched off half empty would otherwise come back with the half height as its
// full one.
void PatienceSlot::OnEnable() {
    if (fillerImage) {
        originalSize = fillerImage->transform().localScale.XY();
        fillerImage->color = baseColor;
    }
}

void PatienceSlot::OnDisable() {
    ResetValue();
}

void PatienceSlot::ResetValue() {
    fill = 1;
    if (fillerImage) fillerImage->transform().localScale = {originalSize.x, originalSize.y, 1};
}

// Scales the height only, always from originalSize, so repeated calls do not compound: a height of
// 2 at 0.25 becomes 0.5.
void PatienceSlot::SetValue(float value) {
    fill = value;
    if (fillerImage) fillerImage->transform().localScale = {originalSize.x, originalSize.y * value, 1};
}

void PatienceSlot::ResetColor() {
    if (fillerImage) fillerImage->color = baseColor;
}

void PatienceSlot::SetEffectColor() {
    if (fillerImage) fillerImage->color = effect;
}

void PatienceSlot::EnableOrDisableHeartBreak(bool on) {
    if (heartbreak) heartbreak->SetActive(on);
}

// The pointer leads into the seat's own data, so read it at once rather than keep it. It is null
// without a seat.
const CustomerTypeData* PatienceHandler::Type() const {
    return customerControl ? &customerControl->customerType : nullptr;
}

// Starts a visit with a full bar and clears the once-only mood flags. The face is set directly
// because AnimationAndIcon acts on a change of mood, and the cycle has just been put to HAPPY.
void PatienceHandler::SetPatience(float fillerValue, float decay) {
    exitingOfPatience = angryTriggerCalled = sadTriggerCalled = false;
    currentAnimationCycle = CHARACTEREMOTES::HAPPY;
    ShowFace("happy");
    basePatienceValue = currentPatienceValue = fillerValue;
    EnableTheHearts(patienceSlotList.Count());
    patienceDecayRate = decay;
    SetUIValue(fillerValue);
    setCustomerMoodIcon(true);
}

void PatienceHandler::SetPatience(float fillerValue, float initialFill, float decay) {
    int count = patienceSlotList.Count();
    // EnableTheHearts only switches hearts on, so the last two are switched off first and return
    // only if the fill reaches them. With five hearts, a fill of 60 lights three and leaves both
    // off; 80 brings the fourth back.
    for (int i = std::max(0, count - 2); i < count; ++i)
        if (patienceSlotList[i]) patienceSlotList[i]->object().SetActive(false);
    exitingOfPatience = angryTriggerCalled = sadTriggerCalled = false;
    currentAnimationCycle = CHARACTEREMOTES::HAPPY;
    ShowFace("happy");
    basePatienceValue = fillerValue;
    currentPatienceValue = initialFill;
    EnableHeartsFor(initialFill);
    patienceDecayRate = decay;
    SetUIValue(initialFill);
}

// Resumes a visit with the patience it had left. The mood flags and current cycle are kept, so
// threshold reactions that already fired do not fire again.
void PatienceHandler::Reactivated(const CustomerTypeData& type, float foodieRemainingPatience) {
    exitingOfPatience = false;
    currentPatienceValue = foodieRemainingPatience;
    basePatienceValue = type.basePatience;
    patienceDecayRate = type.rateOfPatienceDecay;
    if (type.customerTypeName == CustomerType::PICKYCUSTOMER || type.customerTypeName == CustomerType::PICKY_CUSTOMER)
        EnableTheHearts(patienceSlotList.Count());
    SetUIValue(currentPatienceValue);
}

void PatienceHandler::ReactivatedYeti(const CustomerTypeData& type, float yetiRemainingPatience) {
    exitingOfPatience = false;
    currentPatienceValue = yetiRemainingPatience;
    basePatienceValue = type.basePatience;
    patienceDecayRate = type.rateOfPatienceDecay;
    SetUIValue(currentPatienceValue);
}

// One heart stands for 20 points, and a started heart counts whole: 41 / 20 = 2.05 gives 3. Zero
// or less enables none.
void PatienceHandler::EnableHeartsFor(float value) {
    EnableTheHearts(static_cast<int>(std::ceil(value / 20)));
}

void PatienceHandler::RefillPatience() {
    currentPatienceValue = basePatienceValue;
    EnableHeartsFor(basePatienceValue);
}

// Adds a share of the type's base patience: 30 left, base 100 and 25 percent give 55. The upper
// bound is kept at zero or more because std::clamp needs its low bound not to exceed its high one.
void PatienceHandler::RefillPatience(const CustomerTypeData& type, float percentValue) {
    currentPatienceValue = std::clamp(currentPatienceValue + type.basePatience * percentValue / 100, 0.f,
                                      std::max(0.f, type.basePatience));
    EnableHeartsFor(currentPatienceValue);
}

// Adds plain points with no upper limit and ignores the type. The argument's type picks the
// overload: an int 25 adds 25 points, a float 25 adds 25 percent of the base.
void PatienceHandler::RefillPatience(const CustomerTypeData&, int val) {
    currentPatienceValue += static_cast<float>(val);
    EnableHeartsFor(currentPatienceValue);
}

// Stores the argument as the new value itself, without scaling it by the base.
void PatienceHandler::RefillPatience(float percentValue) {
    currentPatienceValue = percentValue;
    EnableHeartsFor(currentPatienceValue);
}

void PatienceHandler::ResetHeartsAccordingToFill() {
    EnableHeartsFor(currentPatienceValue);
}

// Mends and shows the first hearts, leaving the rest as they are. Refills need this because
// DrawBar refills a visible broken heart's filler but does not take its break off.
void PatienceHandler::EnableTheHearts(int count) {
    // Patience above 100 asks for more hearts than there are; the bar simply shows them all.
    count = std::min(count, patienceSlotList.Count());
    for (int i = 0; i < count; ++i) {
        auto& slot = patienceSlotList[i];
        if (!slot) continue;
        slot->EnableOrDisableHeartBreak(false);
        if (auto sprite = slot->GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
        slot->object().SetActive(true);
    }
}

// The index must lie within the list. DrawBar repeats this each frame for hearts past the current
// one, so it only sets states and starts nothing.
void PatienceHandler::HeartBreak(int i) {
    auto& slot = patienceSlotList[i];
    if (!slot) return;
    slot->EnableOrDisableHeartBreak(true);
    if (auto sprite = slot->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
}

void PatienceHandler::PausePatience(float delay) {
    // Started on the seat, which stays active when the bar is hidden, so the timed pause always ends.
    if (customerControl)
        customerControl->StartRoutine(WaitAndResumePatience(delay));
    else
        StartRoutine(WaitAndResumePatience(delay));
    for (auto& slot : patienceSlotList)
        if (slot && slot->object().ActiveInHierarchy()) StartRoutine(DoFadeInFadeOut(delay, slot));
}

Routine PatienceHandler::WaitAndResumePatience(float delay) {
    ForcePausePatience();
    // Keeps the latest end, so a shorter pause begun later does not shorten what ReleaseForLevel
    // will still grant.
    timedPauseEnd = std::max(timedPauseEnd, Time::GameTime() + delay);
    while (delay > 0) {
        delay -= Time::DeltaTime();
        co_await WaitFrame();
    }
    // While the level holds the guest, the pause expires silently and ReleaseForLevel does the
    // resuming.
    if (!heldForLevel) ResumePatience();
}

Routine PatienceHandler::DoFadeInFadeOut(float delay, Ref<PatienceSlot> slot) {
    slot->SetEffectColor();
    bool toHalf = true;
    // Alternates between half and full opacity at each wait. The waited 0.7 seconds are taken off
    // by hand, so a delay of 2 gives three changes. The slot is tested again because it may be
    // gone after a wait.
    while (delay > 0 && slot) {
        delay -= Time::DeltaTime();
        if (slot->fillerImage) slot->fillerImage->color.a = toHalf ? 0.5f : 1.f;
        toHalf = !toHalf;
        co_await WaitSeconds(0.7f);
        delay -= 0.7f;
    }
    if (slot && slot->fillerImage) {
        slot->fillerImage->color.a = 1;
        slot->ResetColor();
    }
}

void PatienceHandler::ForcePausePatience() {
    isPatiencePaused = true;
    patiencePausedCallback(true);
}

void PatienceHandler::ResumePatience() {
    isPatiencePaused = false;
    patiencePausedCallback(false);
}

void PatienceHandler::HoldForLevel() {
    heldForLevel = true;
    ForcePausePatience();
}

// Without a hold it returns at once, so it cannot end a pause set by something else. For a timed
// pause ending at game time 17, a release at 14 pauses 3 seconds more, and one at 20 resumes
// immediately.
void PatienceHandler::ReleaseForLevel() {
    if (!heldForLevel) return;
    heldForLevel = false;
    float left = timedPauseEnd - Time::GameTime();
    if (left <= 0) {
        ResumePatience();
        return;
    }
    // The freeze that was under way when the level held the guest runs on for its last seconds.
    if (customerControl)
        customerControl->StartRoutine(WaitAndResumePatience(left));
    else
        StartRoutine(WaitAndResumePatience(left));
}

// Thresholds belong to the better mood: with 60 and 30, a value of 60 is happy, 45 grumpy and 29
// angry. Without a seat both are zero, so only a negative value is angry.
CHARACTEREMOTES PatienceHandler::GetCurrentMood() const {
    const CustomerTypeData* type = Type();
    float happy = type ? type->happyThreshold : 0, angry = type ? type->angryThreshold : 0;
    if (currentPatienceValue >= happy) return CHARACTEREMOTES::HAPPY;
    if (currentPatienceValue >= angry) return CHARACTEREMOTES::GRUMPY;
    return CHARACTEREMOTES::ANGRY;
}

// Rounds a started heart up and is not capped: with five hearts, 41 gives 3 and 120 gives 6.
int PatienceHandler::GetPatienceRemainingSlots() const {
    return static_cast<int>(std::ceil(currentPatienceValue * static_cast<float>(patienceSlotList.Count()) / 100));
}

void PatienceHandler::SetUIValue(float value) {
    currentPatienceValue = value;
    patienceValueUpdate(value);
}

void PatienceHandler::setCustomerMoodIcon(bool state) {
    if (customerControl) customerControl->SetCustomerMoodIcon(state);
}

// Changes colour only; the decay goes on unless it is paused separately.
void PatienceHandler::DoFreezeEffect(float time) {
    for (auto& slot : patienceSlotList)
        if (slot && slot->fillerImage) slot->fillerImage->color = Color::White();
    StartRoutine(ResetColorAfter(time));
}

Routine PatienceHandler::ResetColorAfter(float delay) {
    co_await WaitSeconds(delay);
    for (auto& slot : patienceSlotList)
        if (slot) slot->ResetColor();
}

void PatienceHandler::ShowFace(const std::string& face) {
    if (customerControl && customerControl->customer) customerControl->customer->SetFace(face);
}

void PatienceHandler::AnimationAndIcon(CHARACTEREMOTES mood) {
    CharacterHandler* character = customerControl && customerControl->customer ? &*customerControl->customer : nullptr;
    const CustomerData* look = customerControl ? &customerControl->customerData : nullptr;
    // Step calls this on each running step, so the loop is restarted only on a change. The stored
    // cycle is also what PulseDanger reads.
    if (mood != currentAnimationCycle) {
        currentAnimationCycle = mood;
        if (character && look) {
            const auto& cycle = mood == CHARACTEREMOTES::HAPPY    ? look->idleCycleList
                                : mood == CHARACTEREMOTES::GRUMPY ? look->sadCycleList
                                                                  : look->angryCycleList;
            character->LoopAnimations(cycle, 1, 0, 1);
            // Moods change only the face of a rig that has one.
            character->SetFace(mood == CHARACTEREMOTES::HAPPY    ? "happy"
                               : mood == CHARACTEREMOTES::GRUMPY ? "worried"
                                                                 : "cross");
        }
        if (mood == CHARACTEREMOTES::HAPPY) setCustomerMoodIcon(true);
    }
    if (mood != CHARACTEREMOTES::HAPPY) setCustomerMoodIcon(false);
}

// Applies a value changed outside Step to mood and listeners, even during a pause.
void PatienceHandler::ResetCustomerAnimations() {
    AnimationAndIcon(GetCurrentMood());
    SetUIValue(currentPatienceValue);
}

void PatienceHandler::FixedUpdate() {
    Step(Time::FixedDeltaTime());
}

void PatienceHandler::Step(float seconds) {
    if (isPatiencePaused) return;
    if (!exitingOfPatience) {
        // The rate is a percentage of the base per second: base 100 and rate 2 lose 2 points a
        // second, or 0.04 in a step of 0.02.
        currentPatienceValue += seconds * (basePatienceValue * (patienceDecayRate / -100));
        CHARACTEREMOTES mood = GetCurrentMood();
        auto rules = Rules();
        // Each flag lets its reaction through once until SetPatience clears it, even if a refill
        // lifts the mood in between. A drop straight from happy to angry skips the grumpy report.
        if (!sadTriggerCalled && mood == CHARACTEREMOTES::GRUMPY) {
            if (rules) rules->SadThresholdReached();
            sadTriggerCalled = true;
        }
        if (!angryTriggerCalled && mood == CHARACTEREMOTES::ANGRY) {
            if (rules && customerControl) rules->AngryThresholdReached(customerControl->ObjectRef());
            angryTriggerCalled = true;
            if (customerControl) customerControl->PlaySeatAudio(customerControl->angryAudio);
            ReportFirstTimeKitchenEvent("First_Time_Customer_Angry");
        }
        AnimationAndIcon(mood);
        float now = Time::RealtimeSinceStartup();
        // This block runs about once per second of real time, and at once while TimeIter is zero.
        // Running out is noticed only here, so the value may dip below zero first and is then set
        // back to 0.
        if (now - TimeIter > 1 || TimeIter == 0) {
            TimeIter = now;
            if (currentPatienceValue > 0 && customerControl) customerControl->CurrentPatience();
            if (currentPatienceValue <= 0) {
                currentPatienceValue = 0;
                SetUIValue(0);
                // Set before the seat is told, so later steps skip the decay and the guest is sent
                // off once.
                exitingOfPatience = true;
                if (customerControl) {
                    if (customerControl->customerType.customerTypeName == CustomerType::PICKYCUSTOMER)
                        customerControl->TweenOver();
                    else
                        customerControl->ExitCustomer(EXITCONDITION::OUTOFPATIENCE);
                }
            }
        }
    }
    SetUIValue(currentPatienceValue);
}

void PatienceHandler::Update() {
    DrawBar();
    PulseDanger(Time::DeltaTime());
}

// Update stops with this component, so PulseDanger could no longer hide the rim, which is an
// object of its own.
void PatienceHandler::OnDisable() {
    if (dangerRim) dangerRim->object().SetActive(false);
    dangerClock = 0;
}

void PatienceHandler::PulseDanger(float seconds) {
    if (!dangerRim) return;
    // The cycle stays ANGRY after patience runs out, so the exit flag is what puts the rim out
    // then.
    bool angry = currentAnimationCycle == CHARACTEREMOTES::ANGRY && !exitingOfPatience;
    if (dangerRim->object().ActiveSelf() != angry) dangerRim->object().SetActive(angry);
    if (!angry) {
        dangerClock = 0;
        return;
    }
    dangerClock += seconds;
    // Two beats a second, strongest at the start of each, so the rim never fades out of sight.
    float beat = 0.5f + 0.5f * std::cos(dangerClock * 4 * Pi);
    // At clock 0 the beat is 1, giving opacity 1 and scale 1.05; a quarter second later it is 0,
    // giving 0.45 and 1.
    dangerRim->color.a = 0.45f + 0.55f * beat;
    float grow = 1 + 0.05f * beat;
    dangerRim->transform().localScale = {grow, grow, 1};
}

// Splits the value into whole hearts and a remainder. With five hearts, 50 gives 2.5: two full,
// the third at half, the last two empty and broken.
void PatienceHandler::DrawBar() {
    int count = patienceSlotList.Count();
    decimalVal = currentPatienceValue / 100;
    multVal = decimalVal * static_cast<float>(count);
    dividend = static_cast<int>(multVal);
    fraction = std::fmod(multVal, 1.f);
    for (int i = 0; i < count; ++i) {
        auto& slot = patienceSlotList[i];
        if (!slot) continue;
        if (i < dividend) {
            slot->ResetValue();
            // A heart that is hidden though the value fills it is brought back during a pause,
            // with its own blinking. Once active it fails this test, so the routine is not started
            // every frame.
            if (!slot->object().ActiveInHierarchy() && isPatiencePaused) {
                slot->EnableOrDisableHeartBreak(false);
                if (auto sprite = slot->GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
                slot->object().SetActive(true);
                StartRoutine(DoFadeInFadeOut(7, slot));
            }
        } else if (i == dividend) {
            // A heart drained to exactly zero is empty but unbroken: at 40 of 100 with five
            // hearts, the third breaks only once the second begins to drain.
            slot->SetValue(fraction);
        } else {
            slot->SetValue(0);
            HeartBreak(i);
        }
    }
}
