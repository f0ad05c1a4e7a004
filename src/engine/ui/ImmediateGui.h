#pragma once
#include "engine/scene/Object.h"

#include "base/Maths.h"

#include <string>
#include <vector>

/// A component that draws debug controls in code, every frame: derive, override `OnGUI`, and call `Gui::Button`
/// and `Gui::Label` there. Rectangles are screen pixels from the top left. The controls are ordinary interface
/// objects on an overlay canvas of the component's own, kept from frame to frame by their place in the calls, so
/// they draw, take taps and show in pictures like the rest of the interface. Only for developer scenes.
class ImmediateGui : public Component {
public:
    virtual void OnGUI() = 0;

    /// The overlay holding the controls, made on the first frame.
    Ref<Object> Overlay() const { return overlay; }

    AUTHORED(ImmediateGui)

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class Gui;
    struct Control {
        Ref<Object> object;
        bool button = false;
        bool clicked = false;
    };
    Control& Next(bool button);
    void MakeOverlay();

    Ref<Object> overlay;
    std::vector<Control> controls;
    std::size_t used = 0;
};

/// The controls of the `OnGUI` that is running; outside one they throw.
class Gui {
public:
    /// True once for each tap on it since the last frame.
    static bool Button(Rect rect, const std::string& text);
    static void Label(Rect rect, const std::string& text);

private:
    friend class ImmediateGui;
    static ImmediateGui*& Current();
};
