/*
 * Steps through popups chosen by the flow's active screen, or moves on to a queued screen when no
 * trigger matches. Enabling the stack screen looks up the trigger, then ExecuteStackTrigger shows
 * one popup and returns. The index and active flag stay on the runner, so the next call resumes
 * behind the last element taken.
 */
#include "game/ui/framework/screenflow/ScreenStack.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/ui/framework/links/GameLink.h"

#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <algorithm>

REGISTER(NewScreenStackManager)

bool NewScreenStackManager::CheckForAvailableScreenTrigger(Screens screen) {
    // A running stack keeps its list, since currentStackIndex counts into that list.
    if (isStackSystemActive) return true;
    bool found = false;
    for (const auto& trigger : _triggerData.screenTriggerStackData)
        if (trigger._triggerScreen != Screens::None && trigger._triggerScreen == screen) {
            _currentTriggerStack = trigger._triggerStack;
            found = true;
        }
    return found;
}

// Changes state as well as answering: with two elements, index 2 gives true, rewinds to 0 and
// clears isStackSystemActive; a lower index sets the flag.
bool NewScreenStackManager::IsStackFinished() {
    bool finished = currentStackIndex >= _currentTriggerStack.Count();
    if (finished) currentStackIndex = 0;
    isStackSystemActive = !finished;
    return finished;
}

TriggerProperties NewScreenStackManager::GetNextStackElement() {
    TriggerProperties next;
    if (!IsStackFinished()) next = _currentTriggerStack[currentStackIndex];
    ++currentStackIndex;
    return next;
}

// The index must lie inside the stack. After GetNextStackElement it names the element behind the
// one taken.
PopUpName NewScreenStackManager::GetCurrentStackTriggerPopup() const {
    return _currentTriggerStack[currentStackIndex]._triggerPopUpName;
}

void NewScreenStackManager::ExecuteStackTrigger() {
    if (IsStackFinished()) return;
    // Only a popup the game has can be shown over the stack screen. An element that shows nothing (an empty one,
    // a popup the game lacks, a screen, whose switch would only come back here) is skipped; when none is left the
    // stack screen gives way to the anchored screen, instead of standing blank for good.
    while (!IsStackFinished()) {
        isStackSystemActive = true;
        auto next = GetNextStackElement();
        // The index has already moved on, so skipping cannot loop: for SCREEN then OFFER, 0 is
        // passed over, OFFER shows and the index stands at 2.
        if (next._triggerTypeVar != TriggerType::POPUP) continue;
        auto popups = Kelvane::Popup::VxPopupFlow::Instance();
        auto record = popups ? popups->GetPopUpFromEnum(next._triggerPopUpName) : nullptr;
        if (!record) continue;
        popups->ShowPopup(record);
        return;
    }
    StartRoutine(GoToAnchoredScreen());
}

Routine NewScreenStackManager::GoToAnchoredScreen() {
    // The stack screen's own entry ends first.
    co_await WaitFrame();
    // A stack that became active during the wait keeps the screen.
    if (isStackSystemActive) co_return;
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow)
        if (auto anchored = flow->GetScreenElement(GetAnchoredScreen())) flow->SwitchToScreen(anchored);
}

namespace UI {

REGISTER(ScreenStackManager)
REGISTER(StackScreenController)

void ScreenStackManager::Awake() {
    if (!ClaimSingleInstance(instance, *this)) return;
}

void ScreenStackManager::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void ScreenStackManager::AddScreenToStack(const std::shared_ptr<Kelvane::ScreenFlow::ScreenElement>& element) {
    // Pointers are compared, so a clone of a queued element gets its own place.
    if (std::find(screens.begin(), screens.end(), element) == screens.end()) screens.push_back(element);
}

// Takes the screen off the queue: with A and B queued, three calls give A, B, then the restaurant
// screen, or null without a flow.
std::shared_ptr<Kelvane::ScreenFlow::ScreenElement> ScreenStackManager::GetQueuedScreen() {
    if (screens.empty()) return VxScreenFlow::_sMyscreenFlow ? VxScreenFlow::_sMyscreenFlow->resturantScreen : nullptr;
    auto next = screens.front();
    screens.pop_front();
    return next;
}

void StackScreenController::OnEnable() {
    auto manager = ScreenStackManager::instance;
    auto flow = VxScreenFlow::_sMyscreenFlow;
    if (!manager || !manager->_updatedScreenStackManager || !flow) return;
    auto& runner = *manager->_updatedScreenStackManager;
    // Until OnDisable clears this flag, another enable neither advances the stack nor takes a
    // queued screen.
    if (runner.isStackScreenActive) return;
    runner.isStackScreenActive = true;
    if (!runner.isStackSystemActive && !runner.CheckForAvailableScreenTrigger(flow->currentActiveScreen)) {
        if (auto link = GameLink::instance.TryGet()) link->StartUpgradeTimers();
        if (auto next = manager->GetQueuedScreen()) flow->SwitchToScreen(next);
        return;
    }
    runner.isStackSystemActive = true;
    runner.ExecuteStackTrigger();
    runner.executedByStackScreen = true;
}

void StackScreenController::OnDisable() {
    // The index and isStackSystemActive are left alone, so a stack with elements to go resumes on
    // the next enable.
    if (auto manager = ScreenStackManager::instance; manager && manager->_updatedScreenStackManager)
        manager->_updatedScreenStackManager->isStackScreenActive = false;
    if (auto link = GameLink::instance.TryGet()) link->StopUpgradeTimers();
}

} // namespace UI
