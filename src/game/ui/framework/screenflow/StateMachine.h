#pragma once
#include <any>
#include <memory>

namespace Kelvane::StateMachine {

/// One state of a state machine. The info object is passed through untouched from the switch request.
class IState {
public:
    virtual ~IState() = default;
    virtual void EnterState(const std::shared_ptr<IState>& previous, const std::any& info) = 0;
    virtual void UpdateState() = 0;
    virtual void ExitState(const std::shared_ptr<IState>& next) = 0;
};

/// Decides whether a new state is entered at once (true) or later, once the helper calls
/// `StateMachine::cbStateSwitchHelperFinished` (false).
class IStateSwitchHelper {
public:
    virtual ~IStateSwitchHelper() = default;
    virtual bool StateSwitching(const std::shared_ptr<IState>& from, const std::shared_ptr<IState>& to) = 0;
};

/// A current state, the state left last, and a switch that a helper may hold back.
class StateMachine {
public:
    /// Current and previous become `start`, which is entered with no previous state.
    void InitWithState(std::shared_ptr<IState> start, const std::any& info = {});
    /// Updates the current state unless a switch is pending.
    void UpdateMachine();
    /// Exits the current state and makes `next` current; answers whether it was entered at once.
    bool SwitchState(std::shared_ptr<IState> next, const std::any& info = {});
    bool SwitchToPreviousState(const std::any& info = {});
    /// Enters the state a helper held back.
    void cbStateSwitchHelperFinished();

    /// None while a switch is pending.
    std::shared_ptr<IState> currentState() const { return mSwitchPending ? nullptr : mCurrState; }
    const std::shared_ptr<IState>& previousState() const { return mPrevState; }
    /// The state a helper holds back, to be entered when it has finished; none when no switch is pending.
    std::shared_ptr<IState> pendingState() const { return mSwitchPending ? mCurrState : nullptr; }
    bool isSwitchPending() const { return mSwitchPending; }
    const std::shared_ptr<IStateSwitchHelper>& StateSwitcherHelper() const { return mSwitcherHelper; }
    void SetStateSwitcherHelper(std::shared_ptr<IStateSwitchHelper> helper) { mSwitcherHelper = std::move(helper); }

private:
    std::shared_ptr<IState> mCurrState;
    std::shared_ptr<IState> mPrevState;
    bool mSwitchPending = false;
    std::shared_ptr<IStateSwitchHelper> mSwitcherHelper;
    std::any mNewStateInfo;
};

} // namespace Kelvane::StateMachine
