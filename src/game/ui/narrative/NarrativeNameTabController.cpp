/*
 * Opens and closes the name tab by setting animator triggers. The simple calls set the text and
 * the trigger and return at once, while Show and Hide run the Animate routine and share
 * `_isAnimating`, so that a second animation cannot start over a running one.
 */
#include "game/ui/narrative/NarrativeNameTabController.h"

#include "engine/animation/animator/Animator.h"
#include "engine/ui/Label.h"

namespace UI {

REGISTER(NarrativeNameTabController)

bool NarrativeNameTabController::IsOpen() const {
    return animator && animator->IsInState("Idle");
}

void NarrativeNameTabController::ShowSimple(const std::string& name) {
    if (IsOpen()) return;
    if (nameText) nameText->SetText(name);
    if (animator) animator->SetTrigger("OnEnter");
}

void NarrativeNameTabController::HideSimple() {
    if (nameText) nameText->SetText("");
    if (animator) animator->SetTrigger("OnExit");
}

void NarrativeNameTabController::HideIfOpenSimple() {
    if (IsOpen()) HideSimple();
}

void NarrativeNameTabController::Show(const std::string& name) {
    _name = name;
    // The running routine holds its own copy of the text, so a name given now is stored but not
    // shown by it.
    if (_isAnimating) return;
    StartRoutine(Animate(_name, "OnEnter", "Enter"));
}

void NarrativeNameTabController::Hide() {
    if (_isAnimating) return;
    StartRoutine(Animate("", "OnExit", "Exit"));
}

void NarrativeNameTabController::HideIfOpen() {
    if (IsOpen()) Hide();
}

Routine NarrativeNameTabController::Animate(std::string text, std::string trigger, std::string state) {
    _isAnimating = true;
    if (nameText) nameText->SetText(text);
    if (animator) animator->SetTrigger(trigger);
    Ref<Animator> watched = animator;
    // A trigger does not change the state at once. Without this first wait the second one would
    // find the state not yet entered and end immediately.
    co_await WaitUntil([watched, state] { return !watched || watched->IsInState(state); });
    // A normalized time of 1 is the end of the clip; leaving the state or losing the animator ends
    // the wait too.
    co_await WaitWhile(
        [watched, state] { return watched && watched->IsInState(state) && watched->NormalizedTime() < 1; });
    _isAnimating = false;
}

} // namespace UI
