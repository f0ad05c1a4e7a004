/*
 * Runs one state at a time and lets a helper split a switch in two: SwitchState exits the old
 * state and records the new one, which is entered there or later in cbStateSwitchHelperFinished.
 */
#include "game/ui/framework/screenflow/StateMachine.h"

namespace Kelvane::StateMachine {

void StateMachine::InitWithState(std::shared_ptr<IState> start, const std::any& info) {
    mCurrState = start;
    mPrevState = start;
    mSwitchPending = false;
    if (start) start->EnterState(nullptr, info);
}

void StateMachine::UpdateMachine() {
    if (!mSwitchPending && mCurrState) mCurrState->UpdateState();
}

bool StateMachine::SwitchState(std::shared_ptr<IState> next, const std::any& info) {
    auto old = mCurrState;
    if (old) old->ExitState(next);
    mPrevState = old;
    mCurrState = next;
    if (!mSwitcherHelper || mSwitcherHelper->StateSwitching(old, next)) {
        if (next) next->EnterState(old, info);
        return true;
    }
    mNewStateInfo = info;
    mSwitchPending = true;
    return false;
}

bool StateMachine::SwitchToPreviousState(const std::any& info) {
    return SwitchState(mPrevState, info);
}

void StateMachine::cbStateSwitchHelperFinished() {
    mSwitchPending = false;
    // Flag and info are cleared before the call, because EnterState may itself start a switch that
    // sets them again.
    auto info = std::move(mNewStateInfo);
    mNewStateInfo.reset();
    if (mCurrState) mCurrState->EnterState(mPrevState, info);
}

} // namespace Kelvane::StateMachine
