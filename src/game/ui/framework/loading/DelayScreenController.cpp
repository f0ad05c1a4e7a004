#include "game/ui/framework/loading/DelayScreenController.h"

#include "engine/core/Time.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

REGISTER(DelayScreenController)

void DelayScreenController::OnEnable() {
    if (auto link = UILink::instance) {
        _postDelayScreen = link->postDelayScreen;
        _delay = link->delayScreenDelay;
    }
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) flow->backScreenElement.reset();
    _timer = 0;
    switchAsked = false;
}

void DelayScreenController::Update() {
    _timer += Time::DeltaTime();
    if (switchAsked || _timer <= _delay) return;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow || flow->isSwitchPending()) return;
    // One request per showing: a request made while a popup is open is queued, and asking again each frame
    // would enter the result screen, and pay its rewards, once per request.
    switchAsked = true;
    flow->SwitchToScreen(_postDelayScreen);
}
