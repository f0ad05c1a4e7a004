/*
 * Turns the popup's toggle and step buttons into one request to UnlimitedLifeManager. Init takes a
 * snapshot of whether a period is running; the three predicates combine it with the toggle and the
 * chosen seconds to tell a start, a shift and an end apart. Handlers that change the amount finish
 * in ValidateAndDisaplyTime, which redraws the controls, and nothing reaches the manager until
 * OnUnlimitedValueSet.
 */
#include "game/devtools/cheats/DummyLivesSetter.h"

#include "base/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/devtools/cheats/CheatFields.h"
#include "game/devtools/cheats/GameCheatController.h"

#include <algorithm>

REGISTER(DummyLivesSetter)

namespace {
// Null while the timer manager or its component is absent, so callers test it before use.
UnlimitedLifeManager* Lives() {
    auto* timers = TimerFramework::TimerManager::instance.TryGet();
    if (!timers) return nullptr;
    return timers->object().GetComponent<UnlimitedLifeManager>().TryGet();
}
} // namespace

void DummyLivesSetter::OnEnable() {
    Init();
}

void DummyLivesSetter::Init() {
    selectedTimeValue = 0;
    auto* lives = Lives();
    isUnlimitedLivesOn = lives && lives->_isUnlimitedLifeOn;
    // Set without notifying, since this only mirrors the manager's state; the redraw follows once
    // below.
    if (unlimitedLivesToggleBtn) unlimitedLivesToggleBtn->SetIsOnWithoutNotify(isUnlimitedLivesOn);
    ValidateAndDisaplyTime();
}

bool DummyLivesSetter::ToggleOn() const {
    return unlimitedLivesToggleBtn && unlimitedLivesToggleBtn->isOn;
}

bool DummyLivesSetter::IsSettingNewTimer() const {
    return ToggleOn() && !isUnlimitedLivesOn && selectedTimeValue > 0;
}

// A running period accepts a negative amount: with the toggle on, -60 asks for a shift of one
// minute down, while 0 leaves nothing to set.
bool DummyLivesSetter::IsEditingTimer() const {
    return ToggleOn() && isUnlimitedLivesOn && selectedTimeValue != 0;
}

bool DummyLivesSetter::IsRemovingTimer() const {
    return !ToggleOn() && isUnlimitedLivesOn;
}

void DummyLivesSetter::ValidateAndDisaplyTime() {
    CheatFields::Enable(clearButton, selectedTimeValue != 0, 0.7f);
    CheatFields::Enable(setButton, IsSettingNewTimer() || IsEditingTimer() || IsRemovingTimer(), 0.7f);
    if (selectedTime) selectedTime->SetText(ToText(selectedTimeValue));
    bool on = ToggleOn();
    CheatFields::Enable(timeUpBtn, on, 0.7f);
    CheatFields::Enable(timeDownBtn, on, 0.7f);
    if (selectedTimeObject)
        if (auto group = selectedTimeObject->GetComponent<CanvasGroup>()) group->alpha = on ? 1.f : 0.7f;
}

void DummyLivesSetter::OnUnlimitedLivesToggled() {
    ValidateAndDisaplyTime();
}

void DummyLivesSetter::OnTimeUpClicked() {
    selectedTimeValue = std::clamp(selectedTimeValue + timeThreshold, -maxTimeLimit, maxTimeLimit);
    ValidateAndDisaplyTime();
}

// With 30 chosen for a new period, 30 - 30 gives 0 and the click is ignored; for a running period
// the same click goes on to 0, and the next one to -30.
void DummyLivesSetter::OnTimeDownClicked() {
    // A new period keeps at least one step.
    if (selectedTimeValue - timeThreshold <= 0 && IsSettingNewTimer()) return;
    selectedTimeValue = std::clamp(selectedTimeValue - timeThreshold, -maxTimeLimit, maxTimeLimit);
    ValidateAndDisaplyTime();
}

void DummyLivesSetter::OnTimeValueCleared() {
    selectedTimeValue = 0;
    ValidateAndDisaplyTime();
}

void DummyLivesSetter::OnUnlimitedValueSet() {
    if (auto* lives = Lives())
        lives->UnlimitedLifeEdited(ToggleOn(), IsEditingTimer(), !ToggleOn() && isUnlimitedLivesOn, selectedTimeValue);
    if (auto overlay = GameCheatController::Instance()) overlay->CloseUnlimitedLivesSetPopup();
}
