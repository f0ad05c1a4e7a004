#include "engine/ui/Button.h"

REGISTER(Button)

Event<const std::string&>& Button::ClickSounds() {
    static Event<const std::string&> sounds;
    return sounds;
}

void Button::Press() {
    if (!IsInteractable()) return;
    ClickSounds()(clickSound);
    onClick.Invoke(*this);
}

void Button::OnPointerClick(PointerEvent&) {
    Press();
}
