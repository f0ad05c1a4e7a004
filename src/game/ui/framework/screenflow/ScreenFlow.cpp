#include "game/ui/framework/screenflow/ScreenFlow.h"

#include "engine/draw/Display.h"
#include "engine/input/EventSystem.h"

namespace Kelvane::ScreenFlow {

REGISTER(ScreenFlow)

void ScreenFlow::BuildScreens() {
    if (_screenInfos.empty()) return;
    mScreens.clear();
    for (const auto& info : _screenInfos)
        mScreens.push_back(info.CreateScreen());
}

void ScreenFlow::InitScreenFlow(const std::string& startScreenName) {
    BuildScreens();
    InitScreenFlow(GetScreen(startScreenName));
}

void ScreenFlow::InitScreenFlow(std::shared_ptr<ScreenElement> start) {
    BuildScreens();
    if (!screenSwitcher) screenSwitcher = std::make_shared<ScreenSwitcher>();
    if (!screenSwitcher->screenSwitchHelper) screenSwitcher->screenSwitchHelper = screenSwitchHelper;
    mStateMachine = std::make_shared<StateMachine::StateMachine>();
    screenSwitcher->stateMachine = mStateMachine;
    screenSwitcher->screenFlow = Ref(this);
    mStateMachine->SetStateSwitcherHelper(screenSwitcher);
    SetupNewScene();
    if (start) start->screenFlow = Ref(this);
    mStateMachine->InitWithState(start);
}

std::shared_ptr<ScreenElement> ScreenFlow::GetScreen(const std::string& screenName) const {
    for (const auto& element : mScreens)
        if (element->screenName == screenName) return element;
    return nullptr;
}

void ScreenFlow::SwitchToScreen(const std::string& screenName) {
    SwitchToScreen(GetScreen(screenName));
}

void ScreenFlow::SwitchToScreen(std::shared_ptr<ScreenElement> element) {
    if (!element) throw ArgumentError("No screen to switch to", "element");
    element->screenFlow = Ref(this);
    StartRoutine(PlayExitAnimation(std::move(element)));
}

void ScreenFlow::SwitchToPreviousScreen() {
    if (mStateMachine) mStateMachine->SwitchToPreviousState();
}

std::shared_ptr<ScreenElement> ScreenFlow::currentScreen() const {
    return mStateMachine ? std::dynamic_pointer_cast<ScreenElement>(mStateMachine->currentState()) : nullptr;
}

std::shared_ptr<ScreenElement> ScreenFlow::previousScreen() const {
    return mStateMachine ? std::dynamic_pointer_cast<ScreenElement>(mStateMachine->previousState()) : nullptr;
}

void ScreenFlow::SetupNewScene() {
    mUILinker = FindObjectOfType<UILinker>();
    mEventSystem = FindObjectsOfType<EventSystem>();
}

UIDetails* ScreenFlow::GetScreenDetails(const std::string& screenName) {
    return mUILinker ? mUILinker->GetUIScreenDetails(screenName) : nullptr;
}

void ScreenFlow::PrefetchScreen(const std::string& screenName, bool afterScreenChange) const {
    auto* display = Display::Current();
    if (!display) return;
    // The scene that has the screen: a loading scene about to go may stand beside it.
    for (const auto& linker : FindObjectsOfType<UILinker>())
        if (auto* details = linker->GetUIScreenDetails(screenName); details && details->_screenUI) {
            display->PrefetchPagesOf(details->_screenUI->object(), afterScreenChange);
            return;
        }
}

void ScreenFlow::SetScreenDetails(const std::string& screenName, const Ref<ScreenUI>& ui) {
    mUILinker->SetScreenUI(screenName, ui);
}

Ref<Object> ScreenFlow::GetUIParent() const {
    return mUILinker ? mUILinker->UIParent() : Ref<Object>();
}

Ref<Object> ScreenFlow::GetPopupUIParent() const {
    return mUILinker ? mUILinker->PopupUIParent() : Ref<Object>();
}

void ScreenFlow::EnableInput(bool enabled) {
    for (auto& system : mEventSystem)
        if (system) system->SetEnabled(enabled);
}

Routine ScreenFlow::PlayExitAnimation(std::shared_ptr<ScreenElement> next) {
    isSwitchAnimPending = true;
    EnableInput(false);
    if (auto current = currentScreen();
        current && current->screenUI && current->screenUI->outAnimExists() && !current->screenUI->dontPlayOutAnim)
        co_await current->screenUI->PlayOutAnim();
    mStateMachine->SwitchState(std::move(next));
}

Routine ScreenFlow::PlayEnterAnimation() {
    // A screen that replaces another: what the screens left behind showed, nothing names now and the last few frames
    // did not draw goes before this one reads its own pages, rather than stay beside them until the sweep of idle
    // pages (the way back to the hub from a level lets the level's HUD go so); and what the screens left named and
    // nothing shown now names goes whatever the last frames drew (the hub's own pages on the way into a level).
    if (auto* display = Display::Current(); display && previousScreen()) {
        display->ReleaseLeft(pagesLeft);
        display->ReleasePagesNotShown(3);
    }
    pagesLeft.clear();
    EnableInput(false);
    auto current = currentScreen();
    if (current && current->screenUI && current->screenUI->inAnimExists()) co_await current->screenUI->PlayInAnim();
    isSwitchAnimPending = false;
    EnableInput(true);
    current = currentScreen();
    if (current && current->screenUI)
        if (auto controller = current->screenUI->GetComponent<ScreenController>()) controller->OnInanimComplete();
}

void ScreenFlow::Update() {
    if (mStateMachine) mStateMachine->UpdateMachine();
}

} // namespace Kelvane::ScreenFlow
