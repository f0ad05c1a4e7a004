#include "game/ui/framework/widgets/ToggleGrayscaleGroup.h"

#include "engine/ui/Graphic.h"

REGISTER(ToggleGrayscaleGroup)

void ToggleGrayscaleGroup::Init() {
    if (preparing) return;
    // An inactive group can run no routine: it prepares once it is enabled.
    pending = !IsActiveAndEnabled();
    if (pending) return;
    preparing = true;
    StartRoutine(DelayedInit());
}

Routine ToggleGrayscaleGroup::DelayedInit() {
    // The graphics take their look from the drawing of a later frame; wait until each one is there.
    for (const auto& element : canvasElements)
        co_await WaitUntil([element] { return static_cast<bool>(element); });
    co_await WaitFrame();
    preparing = false;
    ifInit = true;
    Apply(_ifOn);
}

void ToggleGrayscaleGroup::Apply(bool grey) {
    for (const auto& element : canvasElements)
        if (element) element->grey = grey;
}

void ToggleGrayscaleGroup::Request(bool grey) {
    if (ifInit) {
        Apply(grey);
        return;
    }
    _ifOn = grey;
    Init();
}

void ToggleGrayscaleGroup::GrayscaleOn() {
    Request(true);
}

void ToggleGrayscaleGroup::GrayscaleOff() {
    Request(false);
}

void ToggleGrayscaleGroup::OnEnable() {
    if (pending) Init();
}

void ToggleGrayscaleGroup::OnDisable() {
    ifInit = false;
    preparing = false;
}
