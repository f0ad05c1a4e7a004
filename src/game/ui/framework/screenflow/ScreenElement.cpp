#include "game/ui/framework/screenflow/ScreenElement.h"

#include "base/Text.h"
#include "engine/draw/Display.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/screenflow/ScreenFlow.h"

namespace Kelvane::ScreenFlow {

std::shared_ptr<ScreenElement> ScreenElement::CreateScreen(std::string screenName, std::string group) {
    auto element = std::make_shared<ScreenElement>();
    element->screenName = std::move(screenName);
    element->screenGroup = std::move(group);
    return element;
}

std::shared_ptr<ScreenElement> ScreenElement::Clone() const {
    auto copy = std::make_shared<ScreenElement>();
    copy->mDetails = mDetails;
    copy->screenUI = screenUI;
    copy->screenFlow = screenFlow;
    copy->screenName = screenName;
    copy->screenGroup = screenGroup;
    copy->cameraMotionBeforeScreenIn = cameraMotionBeforeScreenIn;
    copy->screenParams = screenParams;
    return copy;
}

namespace {
/// The last way back from a screen without its interface into another scene group: from which screen, and whether
/// it is still under way (no screen has been entered since).
struct WayBack {
    std::string from;
    bool underWay = false;
};
WayBack& LastWayBack() {
    static WayBack way;
    return way;
}
} // namespace

void ScreenElement::EnterState(const std::shared_ptr<StateMachine::IState>&, const std::any&) {
    auto* details = screenFlow->GetScreenDetails(screenName);
    if (!details) {
        // A scene without this screen: rather than an empty screen, the player goes back to the one shown before.
        mDetails.reset();
        QelDebug::LogError("No UI details for the screen " + screenName);
        screenFlow->isSwitchAnimPending = false;
        screenFlow->EnableInput(true);
        auto back = screenFlow->previousScreen();
        // The screen before may stand in the scenes loaded now, or in a group that the way back loads again. That
        // way is taken once for this screen, and not from a screen it led to: a group that still lacks the screen is
        // not gone back and forth for ever.
        bool reachable = false;
        auto& way = LastWayBack();
        if (back && back.get() != this) {
            if (screenFlow->GetScreenDetails(back->screenName)) {
                reachable = true;
            } else if (auto helper = screenFlow->screenSwitchHelper;
                       helper && !way.underWay && way.from != screenName &&
                       helper->SwitchingScreen(shared_from_this(), back)) {
                reachable = true;
                way = {screenName, true};
            }
        }
        if (reachable) {
            Ref<ScreenFlow> flow = screenFlow;
            flow->StartRoutine([](Ref<ScreenFlow> flow, std::shared_ptr<ScreenElement> back) -> Routine {
                // The switch in progress ends first; the way back is a switch of its own.
                co_await WaitFrame();
                if (flow) flow->SwitchToScreen(back);
            }(flow, back));
        }
        return;
    }
    mDetails = *details;
    LastWayBack().underWay = false;
    if (LastWayBack().from == screenName) LastWayBack().from.clear();
    // A screen without UI inside a live event is the event's own screen: it waits for it to load and takes it as
    // its UI before going on.
    auto link = GameLink::instance;
    if (!mDetails->_screenUI && EventManager::IsInsideEvent() && link) {
        auto self = shared_from_this();
        link->StartRoutine([](std::shared_ptr<ScreenElement> self) -> Routine {
            if (self->screenName == "GameEventScreen") {
                // The kitchen scene's references come with its start, a frame or two after the scene.
                auto findProvider = [] {
                    auto manager = GameManager::instance;
                    return manager ? manager->referenceProvider : Ref<DataReferenceProvider>();
                };
                for (int frame = 0; frame < 120 && !findProvider(); ++frame)
                    co_await WaitFrame();
                if (auto provider = findProvider()) {
                    provider->LoadEventScreen();
                    co_await WaitUntil([provider] { return !provider || provider->IsEventScreenLoadDone(); });
                    if (provider && provider->IsEventScreenAvailable() && self->screenFlow)
                        self->screenFlow->SetScreenDetails(self->screenName, provider->gameEventScreenUI);
                }
            }
            if (!self->screenFlow) co_return;
            if (auto* again = self->screenFlow->GetScreenDetails(self->screenName)) self->mDetails = *again;
            self->TakeUI();
        }(self));
        return;
    }
    TakeUI();
}

void ScreenElement::TakeUI() {
    // Without the screen's details there is nothing to show.
    if (!mDetails) return;
    switch (mDetails->_uiMode) {
    case UIMode::EnableDisable: screenUI = mDetails->_screenUI; break;
    case UIMode::InitintiateDestroy: {
        if (!mDetails->_screenUI) break;
        // Made straight under the screens' parent, the copy keeps the template's own anchors and scale; made at the
        // root first, it would take the canvas's scale as its own and cover only part of a screen of another size.
        auto copy = Instantiate(mDetails->_screenUI->ObjectRef(), screenFlow->GetUIParent());
        screenUI = copy->GetComponent<ScreenUI>();
        break;
    }
    case UIMode::None: break;
    }
    if (screenUI) {
        screenUI->mScreenFlow = screenFlow;
        screenUI->screenParams = screenParams;
    }
    if (cameraMotionBeforeScreenIn) {
        auto self = weak_from_this();
        cameraMotionBeforeScreenIn([self] {
            if (auto element = self.lock()) element->EnableScreen();
        });
    } else
        EnableScreen();
}

void ScreenElement::EnableScreen() {
    cameraMotionBeforeScreenIn = nullptr;
    if (screenUI) screenUI->ObjectRef()->SetActive(true);
    screenFlow->StartRoutine(screenFlow->PlayEnterAnimation());
}

void ScreenElement::ExitState(const std::shared_ptr<StateMachine::IState>&) {
    if (!screenUI) return;
    try {
        auto mode = mDetails ? mDetails->_uiMode : UIMode::None;
        // What the screen showed goes once the next one is shown, unless something shown then names it.
        if (auto* display = Display::Current(); display && screenFlow)
            screenFlow->pagesLeft.merge(display->PagesOf(*screenUI->ObjectRef()));
        if (mode == UIMode::EnableDisable)
            screenUI->ObjectRef()->SetActive(false);
        else if (mode == UIMode::InitintiateDestroy)
            Destroy(screenUI->ObjectRef());
        screenUI = {};
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("Exist State Fails {0}", e.what()));
        AnalyticsMediator::FireEvent("ScreenElement_ExitState", std::string(e.what()));
    }
}

} // namespace Kelvane::ScreenFlow
