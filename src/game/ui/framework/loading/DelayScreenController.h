#pragma once
#include "engine/scene/Object.h"

#include <memory>

namespace Kelvane::ScreenFlow {
class ScreenElement;
}

/// The short pause between the end of a level and its result screen: waits the delay the UI link set, then asks
/// once per showing for the switch to the screen the UI link named.
class DelayScreenController : public Component {
public:
    float _delay = 0;
    float _timer = 0;
    std::shared_ptr<Kelvane::ScreenFlow::ScreenElement> _postDelayScreen;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool switchAsked = false;

    AUTHORED(DelayScreenController)
};
