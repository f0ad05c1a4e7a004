/*
 * Plays a screen's enter and exit animations as routines and turns the escape key into a back
 * request to the flow. Both animations run through PlayAnim, which sets a trigger, waits for the
 * named state and then waits for that state to play through. After an exception the two state
 * queries answer with the value that ends the wait, so the routine goes on.
 */
#include "game/ui/framework/screenflow/ScreenUI.h"

#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/input/Input.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/screenflow/ScreenFlow.h"

namespace Kelvane::ScreenFlow {

REGISTER(ScreenUI)
REGISTER(ScreenController)
REGISTER(UILinker)

void ScreenUI::SetTrigger(const Ref<Animator>& animator, const std::string& trigger) {
    try {
        animator->SetTrigger(trigger);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("SetTrigger Fails {0} {1}", trigger, e.what()));
    }
}

namespace {
/// An animator without a controller, or one that does not run, never reaches a state: nothing to wait for.
bool Idle(const Ref<Animator>& animator) {
    return !animator->Controller() || !animator->IsActiveAndEnabled();
}
} // namespace

bool ScreenUI::IsCurrentAnimatorStateName(const Ref<Animator>& animator, const std::string& state) {
    // No animator counts as never arrived, so PlayAnim needs one; the default inAnimExists and
    // outAnimExists check this before it is called.
    if (!animator) return false;
    try {
        if (Idle(animator)) return true;
        return animator->IsInState(state);
    } catch (const std::exception&) {
        QelDebug::LogError(Format("IsCurrentAnimatorStateName {0}", state));
        return true;
    }
}

bool ScreenUI::IsCurrentAnimatorStateTimeComplete(const Ref<Animator>& animator) {
    if (!animator) return false;
    try {
        // Idle means finished here but arrived in the query above, so PlayAnim passes both waits
        // when the animator is switched off midway.
        if (Idle(animator)) return false;
        return animator->NormalizedTime() < 1;
    } catch (const std::exception& e) {
        QelDebug::LogError(e.what());
        return false;
    }
}

Routine ScreenUI::PlayAnim(std::string trigger, std::string state) {
    SetTrigger(animator, trigger);
    // The state must be reached first: just after the trigger the animator may still be in the
    // former state, whose time may be past 1 and would end the second wait at once.
    co_await WaitUntil([this, state] { return IsCurrentAnimatorStateName(animator, state); });
    co_await WaitWhile([this] { return IsCurrentAnimatorStateTimeComplete(animator); });
}

Routine ScreenUI::PlayInAnim() {
    if (!inAnimExists()) co_return;
    co_await PlayAnim(enterAnimTrigger, enterState);
}

Routine ScreenUI::PlayOutAnim() {
    if (!outAnimExists()) co_return;
    co_await PlayAnim(exitAnimTrigger, exitState);
}

void ScreenUI::Update() {
    if (!Input::GetKeyDown(Key::Escape) || !mScreenFlow) return;
    if (mScreenFlow->isSwitchPending()) return;
    // A tutorial holding the back key keeps every screen where it is, but for the level's pause and its way back.
    if (GameLink::IsBackBlockedByTutorial() && !mScreenFlow->BackPassesTutorial()) return;
    GoBack();
}

void ScreenUI::GoBack() {
    if (!mScreenFlow) return;
    try {
        mScreenFlow->BackKey();
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("Go Back Fails {0}", e.what()));
    }
}

void ScreenController::OnInanimComplete() {
    QelDebug::Log(" On ANim Complete,,");
}

UIDetails* UILinker::GetUIScreenDetails(const std::string& screenName) {
    // The result points into _screens, so it holds only until that list is changed.
    for (auto& details : _screens)
        if (details._name == screenName) return &details;
    return nullptr;
}

void UILinker::SetScreenUI(const std::string& screenName, const Ref<ScreenUI>& ui) {
    for (auto& details : _screens)
        if (details._name == screenName) details._screenUI = ui;
}

} // namespace Kelvane::ScreenFlow
