#pragma once
#include "engine/scene/Object.h"

class Graphic;

/// Switches a group of interface graphics between their coloured and their grey look, for buttons that become
/// unavailable. A look asked for before the group is ready is kept and applied once it is; the last one wins. A look
/// asked for while the group is inactive waits until it is enabled.
class ToggleGrayscaleGroup : public Component {
public:
    void Init();
    void GrayscaleOn();
    void GrayscaleOff();
    bool IsReady() const { return ifInit; }

    List<Ref<Graphic>> canvasElements;
    bool _ifOn = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DelayedInit();
    void Apply(bool grey);
    void Request(bool grey);

    bool ifInit = false;
    bool preparing = false;
    bool pending = false;

    AUTHORED(ToggleGrayscaleGroup, canvasElements)
    OPERATIONS(ToggleGrayscaleGroup, Init, GrayscaleOn, GrayscaleOff)
};
