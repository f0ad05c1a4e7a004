#pragma once
#include "engine/scene/Object.h"

#include <string>

/// Opens and closes a popup of the interface kit: the frame's animator grows it in (0 > 108% >
/// 100% in 280 ms) and shrinks it out, and the exit clip's "Closed" event hides `popup`, the
/// object holding the frame and its dim. Sits on the frame, beside its Animator.
class PopupFrame : public Component {
public:
    void Open();
    void Close();
    /// The end of the exit animation.
    void Closed();
    bool IsOpen() const;

    Ref<Object> popup;
    std::string openSound = "popup_open";
    std::string closeSound = "popup_close";

    AUTHORED(PopupFrame, popup, openSound, closeSound)
    OPERATIONS(PopupFrame, Open, Close, Closed)
    FIELD_MARKS(PopupFrame, Required(popup), Sound(openSound), Sound(closeSound))
};
